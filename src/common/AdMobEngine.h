// AdMobEngine: the one component that talks to the rewarded-video network.
//
// One sits in every scene that offers videos (battle, summon, academy). A caller asks
// for a video with the reward it wants (ShowVideoRewardAd(category)); when the network
// says the player earned the reward, the service calls the partner of that category:
//
//   "Match"        -> the academy's confirmedYESPopup()   (starts the match battle)
//   "BattleReward" -> the battle's AddRewardAfterAds()    (half the rewards again)
//   "BattleRevive" -> the battle's reSummonActive()       (revive and fight on)
//   "SummonNormal" -> the summon logic's free normal draw, then a fresh video
//   "SummonRare"   -> the summon logic's free rare draw,   then a fresh video
//   anything else  -> the log line only
//
// Partners are reached through the small interfaces below, found by type at Start, so
// a scene without one (or a game built before that screen exists) simply has none: a
// reward for an absent partner is logged and dropped, never a crash. So is a reward that
// arrives for a screen that is gone: a video this visit never showed (the network's
// video outlived the screen that asked for it).
// The service keeps no quota of its own; the daily video counters belong to the battle
// and the academy. Network events arrive through OnAdEvent at the start of a frame, on
// the frame thread.
//
// The network's application id and ad unit ids are stored settings (data/SettingKeys.h,
// ad_keys), read at Start; a missing one reads as the stand-in network's. Start then
// initialises the network with the app id and requests a video. The banner and the
// interstitial can be prepared (RequestBanner, RequestInterstitial) and shown
// (ShowBannerAD, ShowInterstitialAd); no screen does so yet. Their events are heard once
// they are made: opened, closed and leaving the application are logged.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/Component.h"

namespace numeria {

// What the academy offers a watched "Match" video to.
class AcademyMatchReward {
public:
    virtual ~AcademyMatchReward() = default;
    virtual void confirmedYESPopup() = 0;
};

// What the battle rules offer a watched "BattleReward" video to.
class BattleVideoReward {
public:
    virtual ~BattleVideoReward() = default;
    virtual void AddRewardAfterAds() = 0;
};

// What the battle controller offers a watched "BattleRevive" video to.
class BattleReviveReward {
public:
    virtual ~BattleReviveReward() = default;
    virtual void reSummonActive() = 0;
};

// What the summon logic offers a watched "SummonNormal" / "SummonRare" video to: the
// free draw the screen asked for (never a paid one, whatever happened meanwhile).
class SummonVideoReward {
public:
    virtual ~SummonVideoReward() = default;
    virtual void drawSummonFromVideo(std::string_view gachaType) = 0;
};

class AdMobEngine : public Component {
public:
    // Partners, found by type at Start; null when the scene has none.
    AcademyMatchReward* academyMenu = nullptr;
    BattleVideoReward* calculate = nullptr;
    SummonVideoReward* generateSummon = nullptr;
    BattleReviveReward* touchController = nullptr;

    // The network's identifiers, from the stored settings at Start.
    std::string App_ID;
    std::string Banner_AD_ID;
    std::string Interstititial_AD_ID;
    std::string Video_AD_ID;

    // The category of the next reward, set by ShowVideoRewardAd(category). Not cleared
    // after a reward.
    std::string whereCategory;

    void Start() override;
    void OnAdEvent(const AdEvent& event) override;
    bool takesAdEvents() const override { return true; }

    // Shows the current video if it is loaded and says so; false shows nothing and
    // leaves the fallback to the caller.
    bool ShowVideoRewardAd();
    // The same, for a reward of `category`: the category is kept whether or not a video
    // shows.
    bool ShowVideoRewardAd(std::string category) {
        whereCategory = std::move(category);
        return ShowVideoRewardAd();
    }

    // A new video with every handler (loaded, failed to load, opening, failed to show,
    // reward, closed).
    void RequestRewardBasedVideo();
    // A new video with the loaded, reward and closed handlers only (the one made after
    // a close): its failures and opening are not logged.
    void CreateAndLoadRewardedAd();

    // The standard banner at the bottom of the screen, with its five handlers; shown
    // (loaded) by ShowBannerAD.
    void RequestBanner();
    void ShowBannerAD();
    // The interstitial with the same five handlers, loaded at once; ShowInterstitialAd
    // shows it when it has loaded.
    void RequestInterstitial();
    void ShowInterstitialAd();

    bool bannerView() const { return bannerView_; }
    bool interstitial() const { return interstitial_; }

private:
    void requestVideo(bool allHandlers);
    void onVideoEvent(const AdEvent& event);
    void dispatchReward();

    bool hasVideo_ = false;         // a video was created for this visit
    bool allHandlers_ = false;      // the current video listens to all six events
    bool shownHere_ = false;        // this visit showed the video now playing
    bool bannerView_ = false;       // the banner was made (and listens to its events)
    bool interstitial_ = false;     // the interstitial was made (likewise)
};

}  // namespace numeria
