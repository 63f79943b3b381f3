// The skill table and the skill effects' tables: every species has one skill (or the
// default laser), named as the species catalogue names it; the numbers of the skills;
// and the effects' rows against the holders, elements and pictures they name.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "battle/guardian/GuardianSkills.h"
#include "battle/guardian/SkillEffects.h"
#include "data/GuardianCatalogue.h"
#include "data/SpriteNames.h"

namespace numeria {
namespace {

// Both tables add to one count per species, so a species listed twice, or once in each table, ends
// at 2 and fails just like one that is missing.
TEST(GuardianSkillTable, EverySpeciesHasOneSkillUnderItsCatalogueNameOrTheDefaultLaser) {
    // Indexing the map creates a zero entry for an absent id, so a species in neither table reads
    // 0 below.
    std::map<int, int> rows;
    for (const InstantSkill& s : instantSkills()) {
        // A range with its ends swapped would run the inner loop zero times and check no names, so
        // the test stops here and prints the row's skill.
        ASSERT_LE(s.firstSpecies, s.lastSpecies) << s.skill;
        for (int id = s.firstSpecies; id <= s.lastSpecies; ++id) {
            ++rows[id];
            EXPECT_EQ(guardianSpecies(id).skill, s.skill) << "species " << id;
        }
    }
    for (const EffectSkill& s : effectSkills()) {
        ASSERT_LE(s.firstSpecies, s.lastSpecies) << s.skill;
        for (int id = s.firstSpecies; id <= s.lastSpecies; ++id) {
            ++rows[id];
            EXPECT_EQ(guardianSpecies(id).skill, s.skill) << "species " << id;
        }
    }
    // Ids run from 0 to 162. A new species needs this bound raised, or its row count goes
    // unchecked.
    for (int id = 0; id < 163; ++id) {
        const bool fallsBack = id == 12 || id == 13 || id == 15;
        EXPECT_EQ(rows[id], fallsBack ? 0 : 1) << "species " << id;
        // The two lookups must agree with the tables: both return null for 12, 13 and 15, and at
        // least one finds a row for every other id.
        EXPECT_EQ(instantSkillOf(id) == nullptr && effectSkillOf(id) == nullptr, fallsBack) << id;
    }
}

// Checks the fields each kind depends on; a field that a kind doesn't need may stay at its empty
// value.
TEST(GuardianSkillTable, RowsAreWhole) {
    for (const InstantSkill& s : instantSkills()) {
        EXPECT_NE(s.show, SpShow::None) << s.skill;
        EXPECT_FALSE(s.sound.empty()) << s.skill;
        // For a shield the seconds are how long it lasts; for a delayed hit they are the wait
        // before the damage lands.
        if (s.kind == InstantKind::Shield) {
            EXPECT_GT(s.seconds, 0.0f) << s.skill;
        }
        if (s.kind == InstantKind::DelayedHit) {
            EXPECT_GT(s.seconds, 0.0f) << s.skill;
        }
        // A heal may be a fixed amount or a share of the full HP, so either one being set is
        // enough.
        if (s.kind == InstantKind::Heal) {
            EXPECT_TRUE(s.flat > 0 || s.share > 0.0f) << s.skill;
        }
    }
    for (const EffectSkill& s : effectSkills()) {
        EXPECT_NE(s.show, SpShow::None) << s.skill;
        // Only a finisher must have an end picture and a multiplier.
        if (s.end == EffectEnd::Finisher) {
            EXPECT_NE(s.endShow, SpShow::None) << s.skill;
            EXPECT_GT(s.finisher, 0.0f) << s.skill;
        }
    }
}

TEST(GuardianSkillTable, TheNumbersOfTheSkills) {
    struct Case {
        int species;
        int atk;
        int roll;
        int damage;
    };
    // With attack 7: 2.5 x 7 = 17.5 -> 18; 1.5 x 7 -> 11; 1.8 x 7 -> 13; 3 x 7 = 21.
    const Case hits[] = {
        {17, 7, 50, 18}, {45, 7, 50, 11}, {101, 7, 50, 13}, {117, 7, 50, 21}, {69, 7, 50, 35}, {25, 7, 50, 7},
        {141, 7, 4, 99999}, {141, 7, 5, 14}, {162, 7, 8, 99999}, {162, 7, 9, 18},
    };
    // The paired rolls pin the edge of the outright kill: species 141 kills on 4 but deals 2 x 7 =
    // 14 on 5, and species 162 kills on 8 but not on 9.
    for (const Case& c : hits) {
        const InstantSkill* s = instantSkillOf(c.species);
        // Stops before the null pointer would be dereferenced on the next line.
        ASSERT_NE(s, nullptr) << c.species;
        EXPECT_EQ(skillHitDamage(*s, c.atk, c.roll), c.damage) << c.species << " roll " << c.roll;
    }
    // The second argument is the full HP.
    EXPECT_EQ(skillHealAmount(*instantSkillOf(0), 350), 5);
    EXPECT_EQ(skillHealAmount(*instantSkillOf(85), 350), 35);
    EXPECT_EQ(skillHealAmount(*instantSkillOf(113), 350), 53);  // 52.5 up
    EXPECT_EQ(skillHealAmount(*instantSkillOf(157), 350), 88);  // 87.5 up
    EXPECT_FLOAT_EQ(instantSkillOf(8)->seconds, 10.0f);
    EXPECT_FLOAT_EQ(instantSkillOf(4)->seconds, 5.0f);
}

// [SECTION] The effects' tables

TEST(SkillEffectTables, EverySelectorFillsEveryPlaceOfItsGroupWithCataloguedPictures) {
    const SpriteCatalogue& catalogue = SpriteCatalogue::shared();
    std::set<SpSelector> seen;
    for (const SpSelectorRow& row : spSelectorRows()) {
        // The insert reports false for a selector already seen, so a duplicate row fails by name.
        EXPECT_TRUE(seen.insert(row.selector).second) << row.name;
        EXPECT_EQ(row.pictures.size(), spHolderPlaces(row.group).size()) << row.name;
        for (const std::string_view picture : row.pictures)
            EXPECT_TRUE(catalogue.knows(picture)) << row.name << ": " << picture;
        if (row.auraFlags) {
            EXPECT_EQ(row.group, SpHolderGroup::GuardianAura) << row.name;
        }
    }
    // Adding or removing a selector row means changing this count too.
    EXPECT_EQ(seen.size(), 44u);
    for (const SpShowRow& row : spShowRows())
        if (!row.circlePicture.empty()) {
            EXPECT_TRUE(catalogue.knows(row.circlePicture)) << row.name;
        }
}

TEST(SkillEffectTables, EveryShowHasOneRowAndEveryTimedShowEndsWhatItShowed) {
    std::set<SpShow> seen;
    for (const SpShowRow& row : spShowRows()) {
        EXPECT_TRUE(seen.insert(row.show).second) << row.name;
        // A show without a time limit has no end lists to compare, so only its uniqueness is
        // checked.
        if (row.hideAfter <= 0.0f) continue;
        for (const std::string_view shown : row.shows) {
            EXPECT_NE(std::find(row.endHides.begin(), row.endHides.end(), shown), row.endHides.end())
                << row.name << " leaves " << shown;
        }
        for (const SpFlag& raised : row.raises) {
            // Element and flag must both match: lowering the same flag on another element doesn't
            // count.
            const bool lowered = std::any_of(row.endLowers.begin(), row.endLowers.end(), [&](const SpFlag& f) {
                return f.element == raised.element && f.flag == raised.flag;
            });
            // The wave circle's flag stays raised once raised.
            EXPECT_TRUE(lowered || raised.flag == "FireCircle") << row.name << " leaves " << raised.flag;
        }
    }
    EXPECT_EQ(seen.size(), 22u);
    EXPECT_EQ(spHideRows().size(), 4u);
}

// The lookups return null when a row is missing. A show is required of every skill, while a
// selector and an end show are looked up only when set.
TEST(SkillEffectTables, EverySkillUsesAShowAndASelectorOfTheLibrary) {
    for (const InstantSkill& s : instantSkills()) {
        EXPECT_NE(spShowRow(s.show), nullptr) << s.skill;
        if (s.selector != SpSelector::None) {
            EXPECT_NE(spSelectorRow(s.selector), nullptr) << s.skill;
        }
    }
    for (const EffectSkill& s : effectSkills()) {
        EXPECT_NE(spShowRow(s.show), nullptr) << s.skill;
        if (s.selector != SpSelector::None) {
            EXPECT_NE(spSelectorRow(s.selector), nullptr) << s.skill;
        }
        if (s.endShow != SpShow::None) {
            EXPECT_NE(spShowRow(s.endShow), nullptr) << s.skill;
        }
    }
}

}  // namespace
}  // namespace numeria
