// The story script: every location block of every story event, step by step.
//
// The words of StoryScript.h: one row a step, its speaker, its actions in the order
// they happen (portraits, then backdrop and sound, then the other actions), its line.
// Blocks are listed in the order they are played; the exam talks are blocks of the
// event "battle_exam" named by their grade, whose everyTap column is the exam preamble.
//
// The chapters are still to be written here; until then every event opens on its
// backdrop and music and the skip button takes it to its end.
#include "story/StoryScript.h"

namespace numeria::story {

std::vector<Block> gameStoryBlocks() { return {}; }

}  // namespace numeria::story
