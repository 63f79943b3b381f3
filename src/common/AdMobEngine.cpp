#include "common/AdMobEngine.h"

#include "engine/Ads.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Scene.h"
#include "data/SettingKeys.h"

namespace numeria {
namespace {

// Looks for a component of the scene that takes the given reward. The partners are
// components that also implement the small reward interface, so a dynamic cast from
// each component finds them without this file knowing their classes.
template <class Partner>
Partner* findPartner(Scene& scene) {
    Partner* found = nullptr;
    scene.root().visit([&](Element& e) {
        if (!found) found = e.getComponent<Partner>();
    });
    return found;
}

// A floating-point amount as the network's own text: whole numbers without decimals.
std::string amountText(double amount) {
    std::string text = std::to_string(amount);
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

}  // namespace

void AdMobEngine::Start() {
    App_ID = ad_keys::kAppId.get();
    Banner_AD_ID = ad_keys::kBannerId.get();
    Interstititial_AD_ID = ad_keys::kInterstitialId.get();
    Video_AD_ID = ad_keys::kVideoId.get();
    academyMenu = findPartner<AcademyMatchReward>(scene());
    calculate = findPartner<BattleVideoReward>(scene());
    generateSummon = findPartner<SummonVideoReward>(scene());
    touchController = findPartner<BattleReviveReward>(scene());
    RequestRewardBasedVideo();
}

void AdMobEngine::RequestRewardBasedVideo() { requestVideo(true); }

void AdMobEngine::CreateAndLoadRewardedAd() { requestVideo(false); }

void AdMobEngine::requestVideo(bool allHandlers) {
    AdNetwork& ads = Platform::current().ads();
    ads.create(Video_AD_ID);
    hasVideo_ = true;
    allHandlers_ = allHandlers;
    ads.load(Video_AD_ID);
}

bool AdMobEngine::ShowVideoRewardAd() {
    AdNetwork& ads = Platform::current().ads();
    if (!hasVideo_ || !ads.isLoaded(Video_AD_ID)) return false;
    ads.show(Video_AD_ID);
    shownHere_ = true;
    return true;
}

void AdMobEngine::OnAdEvent(const AdEvent& event) {
    if (event.adUnit != Video_AD_ID) return;  // not our video
    switch (event.kind) {
    case AdEventKind::Loaded:
        Log::line("HandleRewardedAdLoaded event received");
        break;
    case AdEventKind::FailedToLoad:
        if (allHandlers_) Log::line("HandleRewardedAdFailedToLoad event received with message: " + event.message);
        break;
    case AdEventKind::Opening:
        if (allHandlers_) Log::line("HandleRewardedAdOpening event received");
        break;
    case AdEventKind::FailedToShow:
        shownHere_ = false;
        if (allHandlers_) Log::line("HandleRewardedAdFailedToShow event received with message: " + event.message);
        break;
    case AdEventKind::RewardEarned:
        // The stand-in network names no reward type; its message stands in for it.
        Log::line("HandleRewardedAdRewarded event received for " + amountText(event.rewardAmount) + " " +
                  event.message);
        dispatchReward();
        break;
    case AdEventKind::Closed:
        shownHere_ = false;
        Log::line("HandleRewardedAdClosed event received");
        CreateAndLoadRewardedAd();
        break;
    }
}

void AdMobEngine::dispatchReward() {
    const std::string& category = whereCategory;
    // The screen that asked for this video is gone: its reward has no one to reach, and
    // granting it here would start a battle or a draw nobody asked for. (A screen that
    // is still leaving gets the reward; each partner refuses it then, with its line.)
    if (!shownHere_) {
        Log::line("ADS: a reward arrived for a video this screen did not show (the screen that asked for it is gone); "
                  "nothing granted");
        return;
    }
    const auto missing = [&category](std::string_view partner) {
        Log::line("ADS: a \"" + category + "\" reward arrived but this scene has no " + std::string(partner) +
                  "; nothing granted");
    };
    if (category == "Match") {
        if (academyMenu) academyMenu->confirmedYESPopup();
        else missing("academy");
    } else if (category == "BattleReward") {
        if (calculate) calculate->AddRewardAfterAds();
        else missing("battle rules");
    } else if (category == "BattleRevive") {
        if (touchController) touchController->reSummonActive();
        else missing("battle controller");
    } else if (category == "SummonNormal" || category == "SummonRare") {
        if (generateSummon) generateSummon->drawSummonFromVideo(category == "SummonNormal" ? "normal" : "rare");
        else missing("summon logic");
        RequestRewardBasedVideo();
    }
}

}  // namespace numeria
