/*
 * Checks the stage table as data, so that a wrong entry in a new or changed row fails here. The
 * loops walk stageTable() and hold the rows to rules on rates, tiers, marks and icons, looking
 * monsters up by slot and key in the catalogue. Other tests cover findStageRow(),
 * encounterThreshold() and scaledReward(), which turn a stage and level into what a selection
 * shows and pays. A few rows have their icons and marks spelled out, because the general rules
 * would accept more than one arrangement.
 */
#include "map/StageTable.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "data/MonsterCatalogue.h"

namespace numeria {
namespace {

// Looks the key up for one enemy slot. It returns -100 when no entry is found or the entry has no
// id, so callers compare plain numbers and need not handle an empty optional.
int speciesOf(int slot, std::string_view key) {
    const MonsterEntry* m = findMonster(slot, key);
    return m && m->id ? *m->id : -100;
}

std::string where(const StageRow& row) { return std::string(row.stage) + " " + std::to_string(row.level); }

// The icons a row must show: its enemies' species and its rare key's, by the kind of
// row (ordinary story level, story boss, Island level).
std::vector<int> expectedIcons(const StageRow& row) {
    const int e1 = speciesOf(1, row.enemies[0]), e2 = speciesOf(2, row.enemies[1]), e3 = speciesOf(3, row.enemies[2]);
    const int rare = speciesOf(3, row.rareKey);
    std::vector<int> icons;
    // Keeps the order of first appearance and drops repeats, so a row whose first two enemies are
    // the same species shows that icon once.
    const auto addOnce = [&icons](int id) {
        for (int seen : icons)
            if (seen == id) return;
        icons.push_back(id);
    };
    // In these three stages an ordinary level shows the rare icon twice, in the other story stages
    // once.
    const bool late = row.stage == "Desert" || row.stage == "Ruins" || row.stage == "Volcano";
    if (row.stage == "Island") {
        // Island rows do not drop repeats: the six places are fixed, with the third enemy and the
        // rare one doubled.
        icons = {e1, e2, e3, e3, rare, rare};
    } else if (isStoryBoss(row)) {
        addOnce(e1);
        addOnce(e2);
        // Added without the repeat check, because the third enemy and the rare one each take two
        // places. Ruins 8 gives 90, 92, 130, 130, 129, 129.
        icons.insert(icons.end(), {e3, e3, rare, rare});
    } else {
        addOnce(e1);
        addOnce(e2);
        addOnce(e3);
        icons.push_back(rare);
        if (late) icons.push_back(rare);
    }
    // This pads with blanks and never cuts: an ordinary row has at most 3 enemies and 2 rare
    // icons, and the other kinds reach at most 6.
    icons.resize(6, kIconBlank);
    return icons;
}

TEST(StageTableInvariants, EveryRowIsWholeAndNamesRealMonsters) {
    const std::set<char> tiers = {'D', 'C', 'B', 'A', 'S'};
    for (const StageRow& row : stageTable()) {
        SCOPED_TRACE(where(row));
        // An operator is drawn from 1 to 100 against the running sum of these rates, so a total
        // below 100 would leave some draws without an operator.
        int sum = 0;
        for (int rate : row.rates) {
            EXPECT_GE(rate, 0);
            sum += rate;
        }
        EXPECT_EQ(sum, 100);
        EXPECT_GT(row.exp, 0);
        EXPECT_GT(row.gold, 0);
        // There is one tier letter for each enemy and, further down, one mark for each of the six
        // icons. The marks are read by icon position elsewhere, so a shorter text would be indexed
        // past its end.
        ASSERT_EQ(row.cardTiers.size(), 3u);
        for (char t : row.cardTiers) EXPECT_TRUE(tiers.contains(t)) << t;
        EXPECT_TRUE(row.fragmentTier == '-' || row.fragmentTier == 'A' || row.fragmentTier == 'S');
        ASSERT_EQ(row.marks.size(), 6u);
        EXPECT_EQ(row.marks.find_first_not_of(".RSUrsu"), std::string_view::npos);
        // Monster slots count from 1 and the enemies array from 0, hence the minus one. A key has
        // to exist for the slot it is used in.
        for (int slot = 1; slot <= 3; ++slot)
            EXPECT_NE(findMonster(slot, row.enemies[static_cast<std::size_t>(slot - 1)]), nullptr)
                << "slot " << slot << " " << row.enemies[static_cast<std::size_t>(slot - 1)];
        // Asserted before the reads through this pointer. A row that never rolls has an encounter
        // too, only one without a threshold.
        ASSERT_NE(row.encounter, nullptr);
        const bool rolls = encounterThreshold(row, 15, 8).has_value();
        EXPECT_EQ(rolls, !row.rareKey.empty()) << "a row rolls exactly when it has a rare key";
        if (rolls) {
            EXPECT_NE(findMonster(3, row.rareKey), nullptr) << row.rareKey;
            EXPECT_EQ(row.encounterSpecies, speciesOf(3, row.rareKey)) << "the large picture is the rare one";
            EXPECT_TRUE(tiers.contains(row.encounter->hitTier));
            EXPECT_EQ(row.encounter->hitAddsGem, isStoryBoss(row)) << "only a boss adds to its first-clear gems";
        }
    }
}

TEST(StageTableInvariants, StoryStagesHaveEightScaledLevelsAndNothingAround) {
    for (std::string_view stage : kStoryStages) {
        // Story stages have no row just outside 1 to 8, unlike the extra stages, where a level
        // past the end gets the last row.
        EXPECT_EQ(findStageRow(stage, 0), nullptr) << stage;
        EXPECT_EQ(findStageRow(stage, 9), nullptr) << stage;
        for (int level = 1; level <= 8; ++level) {
            const StageRow* row = findStageRow(stage, level);
            ASSERT_NE(row, nullptr) << stage << " " << level;
            EXPECT_EQ(row->level, level);
            EXPECT_TRUE(row->scaled);
            EXPECT_EQ(row->fragmentTier != '-', level == kBossLevel) << stage << " " << level;
        }
    }
    EXPECT_EQ(findStageRow("grassland", 1), nullptr) << "names are compared exactly";
    EXPECT_EQ(findStageRow("", 1), nullptr);
}

TEST(StageTableInvariants, TheExtraStagesShareTheirLastRowUpwards) {
    const struct {
        const char* stage;
        int asked, served;
    } cases[] = {{"Island", 6, 6}, {"Island", 7, 7}, {"Island", 500, 7}, {"Portal", 2, 2}, {"Portal", 3, 2},
                 {"Castle", 3, 3}, {"Castle", 9, 4}, {"Stadium", 1, 1}, {"Stadium", 40, 1}};
    // The level asked for is capped at the stage's last row: Island 500 gets row 7 and Castle 9
    // gets row 4. Level 0 still finds nothing.
    for (const auto& c : cases) {
        const StageRow* row = findStageRow(c.stage, c.asked);
        ASSERT_NE(row, nullptr) << c.stage << " " << c.asked;
        EXPECT_EQ(row->level, c.served) << c.stage << " " << c.asked;
    }
    for (const char* stage : {"Island", "Portal", "Castle", "Stadium"})
        EXPECT_EQ(findStageRow(stage, 0), nullptr) << stage;
}

TEST(StageTableInvariants, PreviewIconsShowTheEnemiesAndTheRareOneOfEachRow) {
    for (const StageRow& row : stageTable()) {
        if (row.rareKey.empty()) continue;  // the Portal's legend and the rows without an encounter
        SCOPED_TRACE(where(row));
        const std::vector<int> icons(row.icons.begin(), row.icons.end());
        EXPECT_EQ(icons, expectedIcons(row));
    }
}

TEST(StageTableInvariants, MarksSitUnderTheRareIconsOnly) {
    for (const StageRow& row : stageTable()) {
        SCOPED_TRACE(where(row));
        const int rare = row.rareKey.empty() ? -100 : speciesOf(3, row.rareKey);
        const int e3 = speciesOf(3, row.enemies[2]);
        for (std::size_t i = 0; i < 6; ++i) {
            if (row.marks[i] == '.') continue;
            const int icon = row.icons[i];
            // A mark may sit under the rare icon; a boss or Island row may also mark its third
            // enemy, and a Portal row any icon. In Ruins 8, r and S sit under 130, the third
            // enemy, and s and U under 129, the rare one.
            EXPECT_TRUE(icon == rare || ((isStoryBoss(row) || row.stage == "Island" || row.stage == "Portal") &&
                                         (icon == e3 || row.stage == "Portal")))
                << "icon " << i + 1;
        }
    }
}

TEST(StageTableRows, NamedRowsAsTheMapShowsThem) {
    const StageRow* ruinsBoss = findStageRow("Ruins", 8);
    ASSERT_NE(ruinsBoss, nullptr);
    EXPECT_EQ(ruinsBoss->icons, (std::array<int, 6>{90, 92, 130, 130, 129, 129}));
    EXPECT_EQ(ruinsBoss->marks, "..rSsU");

    const StageRow* portal = findStageRow("Portal", 1);
    ASSERT_NE(portal, nullptr);
    EXPECT_EQ(portal->icons, (std::array<int, 6>{147, 147, 14, 14, kIconBlank, kIconBlank}));
    EXPECT_EQ(portal->marks, "rSsU..");
    EXPECT_EQ(portal->encounterSpecies, 14);
    EXPECT_FALSE(encounterThreshold(*portal, 15, 8).has_value()) << "the legend is always there";

    const StageRow* island4 = findStageRow("Island", 4);
    ASSERT_NE(island4, nullptr);
    // The caller passes the Rare and S.Rare chances, and the row decides what it uses: Forest 8
    // takes the 15, Grassland 8 takes the 8 and Island 4 takes half of the 8.
    EXPECT_EQ(encounterThreshold(*island4, 15, 8), 4) << "half the S.Rare chance, rounded down";
    EXPECT_EQ(encounterThreshold(*findStageRow("Grassland", 8), 15, 8), 8);
    EXPECT_EQ(encounterThreshold(*findStageRow("Forest", 8), 15, 8), 15);
}

TEST(StageTableRows, RewardsScaleOnlyOnScaledRows) {
    const struct {
        int value;
        bool scaled;
        const char* difficulty;
        int expected;
    } cases[] = {
        {24, true, "Easy", 24},     {24, true, "Normal", 36},    {25, true, "Normal", 38}, {25, true, "Hard", 50},
        {28500, true, "Hard", 57000}, {7500, true, "Hard", 15000}, {150, false, "Hard", 150}, {50, false, "Normal", 50},
        {25, true, "Expert", 25},
    };
    // Normal adds half and rounds up, so 25 becomes 37.5 and then 38, and Hard doubles. An
    // unscaled row or an unknown difficulty returns the value as it is.
    for (const auto& c : cases)
        EXPECT_EQ(scaledReward(c.value, c.scaled, c.difficulty), c.expected)
            << c.value << " " << c.scaled << " " << c.difficulty;
    EXPECT_FALSE(findStageRow("Portal", 3)->scaled);
}

}  // namespace
}  // namespace numeria
