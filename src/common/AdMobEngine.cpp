#include "common/AdMobEngine.h"

#include <charconv>
#include <system_error>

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

// A floating-point amount in its shortest text that reads back the same: 1 for a whole
// one, 2.5, 0.1.
std::string amountText(double amount) {
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, amount);
    return ec == std::errc{} ? std::string(buffer, end) : std::string("?");
}

// What the banner and the interstitial log of their events: only these three.
void logOtherAdEvent(AdEventKind kind) {
    if (kind == AdEventKind::Opening) Log::line("HandleAdOpened event received");
    else if (kind == AdEventKind::Closed) Log::line("HandleAdClosed event received");
    else if (kind == AdEventKind::LeavingApplication) Log::line("HandleAdLeavingApplication event received");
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
    Platform::current().ads().initialize(App_ID);
    RequestRewardBasedVideo();
}

void AdMobEngine::RequestBanner() {
    Platform::current().ads().createBanner(Banner_AD_ID, BannerSize::Standard, BannerPosition::Bottom);
    bannerView_ = true;
}

void AdMobEngine::ShowBannerAD() {
    if (bannerView_) Platform::current().ads().loadBanner(Banner_AD_ID);
}

void AdMobEngine::RequestInterstitial() {
    AdNetwork& ads = Platform::current().ads();
    ads.createInterstitial(Interstititial_AD_ID);
    interstitial_ = true;
    ads.loadInterstitial(Interstititial_AD_ID);
}

void AdMobEngine::ShowInterstitialAd() {
    AdNetwork& ads = Platform::current().ads();
    if (interstitial_ && ads.isInterstitialLoaded(Interstititial_AD_ID)) ads.showInterstitial(Interstititial_AD_ID);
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
    if (event.adUnit == Video_AD_ID) {
        onVideoEvent(event);
    } else if ((event.adUnit == Banner_AD_ID && bannerView_) ||
               (event.adUnit == Interstititial_AD_ID && interstitial_)) {
        logOtherAdEvent(event.kind);
    }
}

void AdMobEngine::onVideoEvent(const AdEvent& event) {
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
        Log::line("HandleRewardedAdRewarded event received for " + amountText(event.rewardAmount) + " " +
                  event.rewardType);
        dispatchReward();
        break;
    case AdEventKind::Closed:
        shownHere_ = false;
        Log::line("HandleRewardedAdClosed event received");
        CreateAndLoadRewardedAd();
        break;
    case AdEventKind::LeavingApplication:
        break;  // a video has no such handler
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
