// The story script: every location block of every story event, step by step.
//
// The words of StoryScript.h: one row a step, its speaker, its actions in the order
// they happen (portraits, then backdrop and sound, then the other actions), its line.
// Each chapter writes its blocks in a table file of its own (StoryChapters.h); here
// they are joined in the order the story is told, the exam talks last. The exam talks
// are blocks of the event "battle_exam" named by their grade, whose everyTap column is
// the exam preamble.
#include <iterator>

#include "story/StoryChapters.h"

namespace numeria::story {

std::vector<Block> gameStoryBlocks() {
    std::vector<Block> blocks;
    for (std::vector<Block> (*chapter)() : {openingBlocks, grasslandBlocks, forestBlocks, riverBlocks, desertBlocks,
                                             ruinsBlocks, volcanoBlocks, examBlocks}) {
        std::vector<Block> written = chapter();
        blocks.insert(blocks.end(), std::make_move_iterator(written.begin()), std::make_move_iterator(written.end()));
    }
    return blocks;
}

}  // namespace numeria::story
