// StoryChapters: the story script split by chapter, one table file each.
//
// The opening (its three events with the tutorials between them) and the six story
// stages each write their location blocks in StoryScript<Chapter>Table.cpp;
// gameStoryBlocks() (StoryScriptTable.cpp) joins them in the order the story is told.
#pragma once

#include <vector>

#include "story/StoryScript.h"

namespace numeria::story {

std::vector<Block> openingBlocks();    // "begining", "beginingAfterTutor", "beginingAfterSummonPhi"
std::vector<Block> grasslandBlocks();  // "grasslandEnter", "grasslandBeforeBoss", "grasslandAfterBoss"
std::vector<Block> forestBlocks();
std::vector<Block> riverBlocks();
std::vector<Block> desertBlocks();
std::vector<Block> ruinsBlocks();
std::vector<Block> volcanoBlocks();
std::vector<Block> examBlocks();       // the grade-exam talks, "D" .. "SWIN" (StoryScriptExamsTable.cpp)

}  // namespace numeria::story
