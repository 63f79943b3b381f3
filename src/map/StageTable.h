// StageTable: what battle each stage and level gives, as fixed rows.
//
// A row holds the operator rates (summing to 100), exp and gold at "Easy" and whether
// they follow the difficulty, the three enemy keys, the card tier of each slot (its
// current chance, from StageAccess's DropRates, becomes the slot's card rate), the
// fragment tier of slot 3, the rare encounter that may replace the third enemy, the
// caption and the six preview icons of the stage popup with their marks, and the
// species of the large encounter picture.
//
// Story stages have levels 1 to 8 (8 the boss). A row marked `andAbove` serves every
// level from its own up: "Island" 7+, "Portal" 2+, "Castle" 4+, "Stadium" 1+. Any
// other stage, level or text has no row; the map then writes only the fixed part of
// the hand-over (StageInfoEngine::LevelSelect).
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "map/StageAccess.h"

namespace numeria {

// Preview icons: a species id, or one of the fixed pictures below.
inline constexpr int kIconBlank = -1;         // "blankSummon", the empty icon
inline constexpr int kIconPlusSlime = -2;     // "plusSlime"
inline constexpr int kIconPlusCat = -3;       // "plusCat"
inline constexpr int kIconSupremeCalcu = -4;  // "supremeCalcu"
std::string_view fixedIconSprite(int icon);   // the picture of a negative icon

// The rare-encounter roll of a row: r in 1..100 hits when r <= the threshold.
struct EncounterRule {
    char threshold;    // 'R' Rare chance, 'S' S.Rare chance, 'H' half the S.Rare chance, '-' no roll
    char hitTier;      // card tier of the rare enemy
    bool hitFragment;  // the rare enemy also gets the A-tier fragment chance
    int hitGem;        // gems of a hit...
    bool hitAddsGem;   // ...added to what the row already wrote (boss levels) or written as is
};

struct StageRow {
    std::string_view stage;
    int level;
    bool andAbove;
    std::array<int, 4> rates;  // +, -, ×, ÷ in percent
    int exp;
    int gold;
    bool scaled;
    std::array<std::string_view, 3> enemies;
    std::string_view cardTiers;  // three of 'D', 'C', 'B', 'A', 'S', by slot
    char fragmentTier;           // slot 3: 'A', 'S' or '-' (none)
    std::string_view rareKey;    // "" where there is no roll
    const EncounterRule* encounter;
    std::string_view caption;    // "" keeps "Rare Encounter!"
    std::array<int, 6> icons;
    // Per icon: '.' no mark; 'R' "Rare", 'S' "S.Rare", 'U' "U.Rare"; lower case also
    // shows the icon's fragment mark.
    std::string_view marks;
    int encounterSpecies;        // the large picture; -1 leaves it as it was
};

// Every row, in stage order and by level within a stage.
std::span<const StageRow> stageTable();

// The row for a stage and level, or null.
const StageRow* findStageRow(std::string_view stage, int level);

// A row's exp or gold on a difficulty: scaled rows take ceil(value × 1.5) on "Normal"
// and value × 2 on "Hard"; unscaled rows and unknown difficulties keep the value.
int scaledReward(int value, bool scaled, std::string_view difficulty);

// The current chance of a card tier ('D'..'S') or of a fragment tier ('A', 'S'); 0 for
// '-' or anything else.
int cardTierRate(const DropRates& rates, char tier);
int fragmentTierRate(const DropRates& rates, char tier);

// The roll's threshold for the component's two chances, or none when the row has no
// roll.
std::optional<int> encounterThreshold(const StageRow& row, int rateRare, int rateSRare);

// The boss level of a story stage: it carries the first-clear gem bonus.
bool isStoryBoss(const StageRow& row);
inline constexpr int kFirstClearGem = 200;

// The label of a mark code, "" for '.'.
std::string_view markLabel(char mark);

}  // namespace numeria
