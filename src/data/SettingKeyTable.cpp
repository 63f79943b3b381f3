/*
 * Reads and writes typed settings through the Settings store, and lists the key table as one array
 * for checks. A read asks the store whether the key exists before choosing between the stored
 * value and the key's own default. The array is filled at compile time, so going through it never
 * touches the store.
 */
#include "data/SettingKeys.h"

#include "engine/Settings.h"

namespace numeria {

// Asking hasKey first keeps a stored 0 apart from a missing key: en1_strong stored as 0 reads 0, a
// missing one reads 9.
int IntKey::get() const { return Settings::hasKey(text) ? Settings::getInt(text) : fallback; }
void IntKey::set(int value) const { Settings::setInt(text, value); }

std::string TextKey::get() const { return Settings::hasKey(text) ? Settings::getString(text) : std::string(fallback); }
void TextKey::set(std::string_view value) const { Settings::setString(text, value); }

namespace {

constexpr AnyKey any(const IntKey& k) { return {k.text, true}; }
constexpr AnyKey any(const TextKey& k) { return {k.text, false}; }

template <std::size_t N, class Keys>
constexpr void addSlots(std::array<AnyKey, N>& all, std::size_t& n, const Keys& slots) {
    // n belongs to the caller, so each call carries on where the last one stopped: the first enemy
    // array takes it from 39 to 42.
    for (const auto& k : slots) all[n++] = any(k);
}

constexpr auto kAll = [] {
    using namespace handover;
    // A new key must raise this sum and the matching one in the header. With one key too many the
    // write past the end fails to compile; with one too few the code compiles and leaves an entry
    // with empty text.
    std::array<AnyKey, 1 + 23 + 30 + 7 + 2 + 2 + 4> all{};
    std::size_t n = 0;
    for (const AnyKey k : {
             any(opening_keys::kIsBegining),
             any(kStage), any(kLevel), any(kDifficulty), any(kEnemy1), any(kEnemy2), any(kEnemy3), any(kNumberEnemy),
             any(kCardRate1), any(kCardRate2), any(kCardRate3), any(kFragmentRate1), any(kFragmentRate2),
             any(kFragmentRate3), any(kRatePlus), any(kRateMinus), any(kRateMultiply), any(kRateDivide), any(kExp),
             any(kGold), any(kGem), any(kRareGuardian), any(kCurScene), any(kNextGrade),
             any(header_keys::kNextEnergyTime), any(header_keys::kLastAddedTime), any(header_keys::kLastEnergy),
             any(header_keys::kNowDay), any(header_keys::kCountRevive), any(header_keys::kCountReward),
             any(header_keys::kCountMatch),
             any(summon_keys::kNextNormal), any(summon_keys::kNextRare),
             any(story_keys::kStoryEnergyShort), any(story_keys::kLegendRewardPending),
             any(ad_keys::kAppId), any(ad_keys::kBannerId), any(ad_keys::kInterstitialId), any(ad_keys::kVideoId),
         })
        all[n++] = k;
    namespace e = enemy_keys;
    for (const auto* slots : {&e::kHp, &e::kAtk, &e::kSpd, &e::kExp, &e::kGold, &e::kStrong, &e::kWeak, &e::kGrade})
        addSlots(all, n, *slots);
    // Text slots are another array type, and a braced list in a loop needs one element type, hence
    // the second loop.
    for (const auto* slots : {&e::kName, &e::kType}) addSlots(all, n, *slots);
    return all;
}();

}  // namespace

const std::array<AnyKey, 1 + 23 + 30 + 7 + 2 + 2 + 4>& allSettingKeys() { return kAll; }

}  // namespace numeria
