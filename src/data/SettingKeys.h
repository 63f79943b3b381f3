// SettingKeys: every stored setting the game uses, with its type, its default and its
// owner, in one table.
//
// The settings store (engine/Settings.h) holds ints and texts under text keys; the
// scenes use it to hand work to one another and to keep a few clocks and counters. A
// key written in one file and read in another is the same text in both only if both
// take it from here, so game code names a key by its constant and never spells it.
// The key texts are what settings files hold: they never change.
//
// A key is typed: an IntKey is read and written as an int, a TextKey as a text.
// `get()` reads the key's default when the key is missing (the store itself reads 0
// or ""); `set()` writes it. A key also reads as its text, for the code that hands
// keys to the store itself.
//
// The owner column names who writes the key; the reader is said where it differs.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace numeria {

struct IntKey {
    std::string_view text;
    int fallback;            // read when the key is missing
    std::string_view owner;  // who writes it

    constexpr operator std::string_view() const { return text; }
    int get() const;
    void set(int value) const;
};

struct TextKey {
    std::string_view text;
    std::string_view fallback;
    std::string_view owner;

    constexpr operator std::string_view() const { return text; }
    std::string get() const;
    void set(std::string_view value) const;
};

// [SECTION] Start-up
namespace opening_keys {
//                                    key                   default  owner
inline constexpr IntKey  kIsBegining{"isBegining",           0,      "cover (1 for a new game), logo story (0 at its end)"};
}  // namespace opening_keys

// [SECTION] The battle hand-over (meanings and readers: common/BattleHandover.h)
namespace handover {
//                                    key                   default  owner
inline constexpr TextKey kStage         {"sel_stage",        "",     "map table, tutorials, academy"};
inline constexpr IntKey  kLevel         {"sel_level",        0,      "map table, tutorials, academy"};
inline constexpr TextKey kDifficulty    {"sel_difficulty",   "",     "map table, tutorials, academy"};
inline constexpr TextKey kEnemy1        {"sel_enemy1",       "",     "map table, tutorials, academy"};
inline constexpr TextKey kEnemy2        {"sel_enemy2",       "",     "map table, tutorials, academy"};
inline constexpr TextKey kEnemy3        {"sel_enemy3",       "",     "map table, tutorials, academy"};
inline constexpr IntKey  kNumberEnemy   {"number_enemy",     0,      "map table, tutorials, academy"};
inline constexpr IntKey  kCardRate1     {"en1_rate",         0,      "map table, tutorials, academy"};
inline constexpr IntKey  kCardRate2     {"en2_rate",         0,      "map table, tutorials, academy"};
inline constexpr IntKey  kCardRate3     {"en3_rate",         0,      "map table, tutorials, academy"};
inline constexpr IntKey  kFragmentRate1 {"en1_frate",        0,      "map table, academy"};
inline constexpr IntKey  kFragmentRate2 {"en2_frate",        0,      "map table, academy"};
inline constexpr IntKey  kFragmentRate3 {"en3_frate",        0,      "map table, academy"};
inline constexpr IntKey  kRatePlus      {"sel_rateplus",     0,      "map table, tutorials, academy"};
inline constexpr IntKey  kRateMinus     {"sel_rateminus",    0,      "map table, tutorials, academy"};
inline constexpr IntKey  kRateMultiply  {"sel_ratemultiply", 0,      "map table, tutorials, academy"};
inline constexpr IntKey  kRateDivide    {"sel_ratedivide",   0,      "map table, tutorials, academy"};
inline constexpr IntKey  kExp           {"sel_exp",          0,      "map table, tutorials, academy"};
inline constexpr IntKey  kGold          {"sel_gold",         0,      "map table, tutorials, academy"};
inline constexpr IntKey  kGem           {"sel_gem",          0,      "map table, tutorials, academy"};
inline constexpr TextKey kRareGuardian  {"rareGuardian",     "",     "map table, tutorials, academy"};
inline constexpr TextKey kCurScene      {"cur_scene",        "",     "map start and battle button, dialog, academy"};
inline constexpr TextKey kNextGrade     {"sel_nextGrade",    "",     "map battle button, dialog, academy, battle"};
}  // namespace handover

// [SECTION] The enemies of the running battle: one key a stat and slot
// Written by the battle's enemy set-up when the battle starts, read by the enemies;
// the enemy catalogue gives the values. A slot's index is the slot number minus one.
namespace enemy_keys {
inline constexpr std::string_view kOw = "battle enemy set-up";
using Slots = std::array<IntKey, 3>;
using TextSlots = std::array<TextKey, 3>;
//                                   slot 1                    slot 2                    slot 3
inline constexpr TextSlots kName  {{{"en1_name",   "", kOw}, {"en2_name",   "", kOw}, {"en3_name",   "", kOw}}};
inline constexpr Slots     kHp    {{{"en1_hp",     0,  kOw}, {"en2_hp",     0,  kOw}, {"en3_hp",     0,  kOw}}};
inline constexpr Slots     kAtk   {{{"en1_atk",    0,  kOw}, {"en2_atk",    0,  kOw}, {"en3_atk",    0,  kOw}}};
inline constexpr Slots     kSpd   {{{"en1_spd",    0,  kOw}, {"en2_spd",    0,  kOw}, {"en3_spd",    0,  kOw}}};
inline constexpr Slots     kExp   {{{"en1_exp",    0,  kOw}, {"en2_exp",    0,  kOw}, {"en3_exp",    0,  kOw}}};
inline constexpr Slots     kGold  {{{"en1_gold",   0,  kOw}, {"en2_gold",   0,  kOw}, {"en3_gold",   0,  kOw}}};
inline constexpr TextSlots kType  {{{"en1_type",   "", kOw}, {"en2_type",   "", kOw}, {"en3_type",   "", kOw}}};
inline constexpr Slots     kStrong{{{"en1_strong", 9,  kOw}, {"en2_strong", 9,  kOw}, {"en3_strong", 9,  kOw}}};  // 9: none
inline constexpr Slots     kWeak  {{{"en1_weak",   0,  kOw}, {"en2_weak",   0,  kOw}, {"en3_weak",   0,  kOw}}};
inline constexpr Slots     kGrade {{{"en1_grade",  0,  kOw}, {"en2_grade",  0,  kOw}, {"en3_grade",  0,  kOw}}};
}  // namespace enemy_keys

// [SECTION] The gold, gem and energy header
namespace header_keys {
//                                    key                   default  owner
inline constexpr TextKey kNextEnergyTime{"sys_nextEnergyTime", "",   "header: when the next energy point is due (date-time text)"};
inline constexpr TextKey kLastAddedTime {"sys_lastAddedTime",  "",   "header: when points were last added (date-time text)"};
inline constexpr IntKey  kLastEnergy    {"lastEnergy",         0,    "save service: the energy before each player status change"};
inline constexpr IntKey  kNowDay        {"NowDay",             0,    "header: day of the month of the last daily reset"};
inline constexpr IntKey  kCountRevive   {"countRevive",        0,    "header (daily reset), battle: revive videos today"};
inline constexpr IntKey  kCountReward   {"countReward",        0,    "header (daily reset), battle: reward videos today"};
inline constexpr IntKey  kCountMatch    {"countMatch",         0,    "header (daily reset), academy: match videos today"};
}  // namespace header_keys

// [SECTION] The summoning circle
namespace summon_keys {
//                                    key                   default  owner
inline constexpr TextKey kNextNormal{"nextN",                "",     "summon: when the free normal draw is due (date-time text)"};
inline constexpr TextKey kNextRare  {"nextR",                "",     "summon: when the free rare draw is due (date-time text)"};
}  // namespace summon_keys

// [SECTION] The story dialog
namespace story_keys {
//                                    key                   default  owner
inline constexpr IntKey kStoryEnergyShort{"sys_storyEnergyShort", 0, "dialog: 1 when a story battle could not be paid and the "
                                                                     "way led back to the map, which shows its popup and clears it"};
inline constexpr IntKey kLegendRewardPending{"sys_legendRewardPending", 0, "dialog: 1 from the start of the last exam's after-talk "
                                                                          "until its reward guardian is stored; the academy gives "
                                                                          "a pending one on its next visit and clears it"};
}  // namespace story_keys

// [SECTION] The rewarded-video network's identifiers
// Configuration, not code: a build for a real network stores its own ids; a missing
// key reads as the stand-in network's (which accepts any unit).
namespace ad_keys {
//                                    key                   default
inline constexpr TextKey kAppId         {"sys_adAppId",          "numeria-app-standin",          "configuration: the ad network's application id"};
inline constexpr TextKey kBannerId      {"sys_adBannerId",       "numeria-banner-standin",       "configuration: the banner's ad unit"};
inline constexpr TextKey kInterstitialId{"sys_adInterstitialId", "numeria-interstitial-standin", "configuration: the interstitial's ad unit"};
inline constexpr TextKey kVideoId       {"sys_adVideoId",        "numeria-rewarded-video-standin", "configuration: the rewarded video's ad unit"};
}  // namespace ad_keys

// Every key above, for the checks that hold over the whole table.
struct AnyKey {
    std::string_view text;
    bool isInt;
};
const std::array<AnyKey, 1 + 23 + 30 + 7 + 2 + 2 + 4>& allSettingKeys();

}  // namespace numeria
