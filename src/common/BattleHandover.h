// BattleHandover: the stored settings that describe a battle to the battle scene.
//
// No object lives from one scene into the next, so whoever starts a battle (the quest
// map, the academy, the story dialog) writes these keys just before it loads
// "BattleScene", and the battle reads them back. A key nobody wrote reads 0 or "";
// nothing is ever deleted, so a key a writer skips keeps the previous writer's value.
//
//   key                       type  meaning for the battle                       writers
//   sel_stage                 text  backdrop and music; result popup; stage      map table, tutorials,
//                                   rule on a win; "Stadium" = academy battle    academy
//   sel_level                 int   1..8 (8 boss); result popup; stage rule      map table, tutorials,
//                                                                                academy
//   sel_difficulty            text  "Easy"/"Normal"/"Hard": number ranges        map table, tutorials,
//                                                                                academy
//   sel_enemy1..3             text  enemy keys of slots 1..3, fought in order    map table, tutorials,
//                                                                                academy
//   number_enemy              int   1: only slot 3 fights; else all three        map table, tutorials,
//                                                                                academy
//   en1_rate..en3_rate        int   card chance % of each slot                   map table, tutorials,
//                                                                                academy
//   en1_frate..en3_frate      int   fragment chance %, same draw, no card only   map table, academy
//   sel_rate{plus,minus,      int   share % of each operator; the four sum       map table, tutorials,
//     multiply,divide}              to 100                                       academy
//   sel_exp, sel_gold, sel_gem int  paid once on a win                           map table, tutorials,
//                                                                                academy
//   rareGuardian              text  "none": no rare encounter; ANY other text    map table, tutorials,
//                                   (even "") makes the third enemy rare         academy scene start
//   cur_scene                 text  "map" on the map; "battle", "battle_exam",   map start, battle
//                                   "battle_match", "battle_training"            button, dialog, academy
//   sel_nextGrade             text  "" or the grade examined; the battle         battle button, dialog,
//                                   appends "WIN" on a won exam; "-" after S     academy, battle
//
// Because an empty "rareGuardian" counts as a rare encounter, every battle set-up
// writes "none" itself. The two reading rules below are what every writer relies on.
#pragma once

#include <array>
#include <string_view>

#include "data/SettingKeys.h"

namespace numeria {

namespace handover {
// The keys themselves, typed and with their defaults, are in data/SettingKeys.h.

// Values with a fixed meaning.
inline constexpr std::string_view kNoRare = "none";
inline constexpr std::string_view kSceneMap = "map";
inline constexpr std::string_view kSceneBattle = "battle";
inline constexpr std::string_view kSceneExam = "battle_exam";
inline constexpr std::string_view kSceneMatch = "battle_match";
inline constexpr std::string_view kSceneTraining = "battle_training";
inline constexpr int kAllThreeEnemies = 3;
inline constexpr int kOnlyLastEnemy = 1;
}  // namespace handover

// Whether a stored "rareGuardian" makes the third enemy a rare encounter: every text
// but "none", the empty text of a never-written key included.
bool isRareEncounter(std::string_view rareGuardian);

// The operator code (1 "+", 2 "-", 3 "×", 4 "÷") of a question for a draw r in 1..100
// and the four operator rates: the first operator whose running sum of rates reaches
// r. Rates that sum below r give the last operator, so a question is always asked.
int operatorForDraw(int r, const std::array<int, 4>& rates);

// What one defeated enemy drops for its draw r in 1..100: "card" when r <= card rate +
// bonus, else "fragment" when r <= fragment rate + bonus, else "none". One draw serves
// both, so a fragment rate at or below the card rate never yields a fragment.
std::string_view dropForDraw(int r, int cardRate, int fragmentRate, int bonus);

}  // namespace numeria
