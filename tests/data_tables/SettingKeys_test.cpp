// The table of stored settings: the key texts that settings files hold, their types
// and their defaults.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/HeadlessPlatform.h"
#include "data/SettingKeys.h"
#include "engine/Settings.h"

namespace numeria {
namespace {

// Every key text a settings file may hold, and whether it is an int. Settings files
// written by earlier runs rely on these texts.
const std::pair<const char*, bool> kStoredKeys[] = {
    {"isBegining", true},
    {"sel_stage", false},       {"sel_level", true},         {"sel_difficulty", false},  {"sel_enemy1", false},
    {"sel_enemy2", false},      {"sel_enemy3", false},       {"number_enemy", true},     {"en1_rate", true},
    {"en2_rate", true},         {"en3_rate", true},          {"en1_frate", true},        {"en2_frate", true},
    {"en3_frate", true},        {"sel_rateplus", true},      {"sel_rateminus", true},    {"sel_ratemultiply", true},
    {"sel_ratedivide", true},   {"sel_exp", true},           {"sel_gold", true},         {"sel_gem", true},
    {"rareGuardian", false},    {"cur_scene", false},        {"sel_nextGrade", false},
    {"sys_nextEnergyTime", false}, {"sys_lastAddedTime", false}, {"lastEnergy", true},   {"NowDay", true},
    {"countRevive", true},      {"countReward", true},       {"countMatch", true},
    {"nextN", false},           {"nextR", false},
    {"sys_storyEnergyShort", true}, {"sys_legendRewardPending", true},
    {"sys_adAppId", false},     {"sys_adBannerId", false},   {"sys_adInterstitialId", false}, {"sys_adVideoId", false},
    {"en1_name", false}, {"en1_hp", true}, {"en1_atk", true}, {"en1_spd", true}, {"en1_exp", true},
    {"en1_gold", true},  {"en1_type", false}, {"en1_strong", true}, {"en1_weak", true}, {"en1_grade", true},
    {"en2_name", false}, {"en2_hp", true}, {"en2_atk", true}, {"en2_spd", true}, {"en2_exp", true},
    {"en2_gold", true},  {"en2_type", false}, {"en2_strong", true}, {"en2_weak", true}, {"en2_grade", true},
    {"en3_name", false}, {"en3_hp", true}, {"en3_atk", true}, {"en3_spd", true}, {"en3_exp", true},
    {"en3_gold", true},  {"en3_type", false}, {"en3_strong", true}, {"en3_weak", true}, {"en3_grade", true},
};

// The set catches a text listed twice, and the size check then guards against extra keys.
// kStoredKeys holds no duplicates, so equal sizes plus finding each expected text mean the two
// tables hold exactly the same texts. A key added to one table must be added to the other.
TEST(SettingKeyTable, HoldsEveryStoredKeyOnceWithItsType) {
    std::set<std::string> seen;
    for (const AnyKey& key : allSettingKeys()) {
        EXPECT_FALSE(key.text.empty());
        EXPECT_TRUE(seen.insert(std::string(key.text)).second) << key.text << " twice";
    }
    ASSERT_EQ(seen.size(), std::size(kStoredKeys));
    for (const auto& [text, isInt] : kStoredKeys) {
        bool found = false;
        for (const AnyKey& key : allSettingKeys()) {
            // This compares characters, not pointers, so the match is exact and case-sensitive.
            // "isBegining" has to keep its spelling, or values already stored under it would no
            // longer be found.
            if (key.text != text) continue;
            found = true;
            EXPECT_EQ(key.isInt, isInt) << text;
        }
        EXPECT_TRUE(found) << text;
    }
}

// A sample of int keys and a sample of text keys. They need separate loops because a braced list
// in a range-for must hold one pointer type.
TEST(SettingKeyTable, EveryKeyNamesItsOwner) {
    for (const IntKey* key : {&opening_keys::kIsBegining, &handover::kLevel, &header_keys::kLastEnergy,
                              &enemy_keys::kHp[2]})
        EXPECT_FALSE(key->owner.empty()) << key->text;
    for (const TextKey* key : {&handover::kStage, &handover::kRareGuardian, &summon_keys::kNextRare,
                               &enemy_keys::kName[0]})
        EXPECT_FALSE(key->owner.empty()) << key->text;
}

TEST(SettingKeyReads, AMissingKeyReadsItsDefaultAndAWrittenOneItsValue) {
    // The reads below count on a store that does not yet hold these keys.
    HeadlessPlatform platform;
    EXPECT_EQ(handover::kLevel.get(), 0);
    EXPECT_EQ(handover::kStage.get(), "");
    EXPECT_EQ(enemy_keys::kStrong[0].get(), 9) << "a slot never set up is strong against nothing";
    // The default of 9 belongs to the key object, not to the store. Reading the same key through
    // Settings::getInt skips it and gives 0, so code that needs the default has to call get() on
    // the key.
    EXPECT_EQ(Settings::getInt(enemy_keys::kStrong[0]), 0) << "the store itself knows no default";

    // Values are written through the key objects and read back by literal text, which ties each
    // object to the text in the settings file. Reading them again through get() shows that a
    // stored value takes the place of the default, as 3 does for 9.
    handover::kLevel.set(8);
    handover::kStage.set("Volcano");
    enemy_keys::kStrong[0].set(3);
    EXPECT_EQ(Settings::getInt("sel_level"), 8);
    EXPECT_EQ(Settings::getString("sel_stage"), "Volcano");
    EXPECT_EQ(handover::kLevel.get(), 8);
    EXPECT_EQ(handover::kStage.get(), "Volcano");
    EXPECT_EQ(enemy_keys::kStrong[0].get(), 3);

    // A key of the other type reads as the store reads it: a text read as an int is 0.
    Settings::setString("en2_strong", "lots");
    // Index 1 goes with the en2_ text, because the array counts from 0 and the key texts from 1.
    EXPECT_EQ(enemy_keys::kStrong[1].get(), 0);
}

}  // namespace
}  // namespace numeria
