// StoryEventChoice: which story event a visit of the dialog scene plays.
//
// Chosen once, at the scene's start, from the stored game progress and "cur_scene":
//
//   progress 0, 1, 2            "begining", "beginingAfterTutor", "beginingAfterSummonPhi"
//   other, "cur_scene" exam     an exam talk: "battle_exam", the talk chosen by
//                               "sel_nextGrade"
//   3 to 20                     stage + kind: stage (progress - 3) div 3 of grassland,
//                               forest, river, desert, ruins, volcano; kind (progress - 3)
//                               mod 3 of Enter, BeforeBoss, AfterBoss
//   anything else (21 and up,   no story event: the key stays the text of "cur_scene"
//   or below 0)
//
// So an exam talk never replaces the opening events, and 21 (after the last chapter)
// plays nothing.
#pragma once

#include <string>
#include <string_view>

namespace numeria {

std::string chooseStoryEvent(int progress, std::string_view curScene);

}  // namespace numeria
