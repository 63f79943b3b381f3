// The rewarded-video service on the stand-in network: when a video can be shown, which
// partner a reward reaches, and that a new video follows every close and summon reward.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Driver.h"
#include "engine/Scene.h"
#include "common/AdMobEngine.h"
#include "engine/Settings.h"

namespace numeria {
namespace {

// Stands in for the academy, the battle and the summon logic at once; records calls.
class RewardJournal : public Component,
                      public AcademyMatchReward,
                      public BattleVideoReward,
                      public BattleReviveReward,
                      public SummonVideoReward {
public:
    std::vector<std::string> calls;
    void confirmedYESPopup() override { calls.push_back("match"); }
    void AddRewardAfterAds() override { calls.push_back("battleReward"); }
    void reSummonActive() override { calls.push_back("revive"); }
    void drawSummonFromVideo(std::string_view type) override { calls.push_back("draw " + std::string(type)); }
};

// Only the summon logic, as in the summon scene.
class SummonOnly : public Component, public SummonVideoReward {
public:
    int draws = 0;
    void drawSummonFromVideo(std::string_view) override { ++draws; }
};

struct AdsFixture : ::testing::Test {
    Driver d{Driver::Options{{}, false}};

    void loadScene(bool withPartners) {
        d.engine().registerScene("Videos", [withPartners](Scene& s) {
            s.root().addChild("Ads").addComponent<AdMobEngine>();
            if (withPartners) s.root().addChild("Partners").addComponent<RewardJournal>();
        });
        ASSERT_TRUE(d.load("Videos"));
    }
    AdMobEngine& ads() { return *d.find("Ads")->getComponent<AdMobEngine>(); }
    std::vector<std::string>& calls() { return d.find("Partners")->getComponent<RewardJournal>()->calls; }

    // Asks for a video of the category and plays it to its end.
    bool watch(std::string_view category) {
        ads().whereCategory = std::string(category);
        const bool shown = ads().ShowVideoRewardAd();
        d.runFor(4.0);  // the stand-in plays for 3 s, then rewards and closes
        return shown;
    }
    int count(std::string_view fragment) const {
        int n = 0;
        for (const std::string& line : d.logLines()) n += line.find(fragment) != std::string::npos;
        return n;
    }
};

TEST_F(AdsFixture, NothingIsShownBeforeTheFirstVideoHasLoaded) {
    loadScene(true);
    EXPECT_FALSE(ads().ShowVideoRewardAd());
    EXPECT_FALSE(d.test().ads().isShowing());
    d.runFor(1.2);  // the stand-in loads a second after the request made at Start
    EXPECT_TRUE(d.logged("HandleRewardedAdLoaded event received"));
    EXPECT_TRUE(ads().ShowVideoRewardAd());
    EXPECT_TRUE(d.test().ads().isShowing());
}

TEST_F(AdsFixture, EachCategoryReachesItsOwnPartnerOnce) {
    struct Case {
        const char* category;
        std::vector<std::string> calls;
    };
    const std::vector<Case> cases = {
        {"Match", {"match"}},
        {"BattleReward", {"battleReward"}},
        {"BattleRevive", {"revive"}},
        {"SummonNormal", {"draw normal"}},
        {"SummonRare", {"draw rare"}},
        {"", {}},
        {"summonrare", {}},  // exact comparison only
        {"Shop", {}},
    };
    loadScene(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.category);
        calls().clear();
        d.test().ads().makeLoaded();
        d.step();
        const int rewardsBefore = count("HandleRewardedAdRewarded event received for ");
        ASSERT_TRUE(watch(c.category));
        EXPECT_EQ(calls(), c.calls);
        EXPECT_EQ(count("HandleRewardedAdRewarded event received for "), rewardsBefore + 1);
    }
    EXPECT_TRUE(d.logged("HandleRewardedAdRewarded event received for 1 Reward"))
        << "the network's amount and reward type";
}

TEST_F(AdsFixture, StartInitialisesTheNetworkWithTheAppIdAndLogsTheRewardItNames) {
    loadScene(true);
    EXPECT_EQ(d.test().ads().appId(), ads().App_ID);
    ads().whereCategory = "Shop";
    d.test().ads().send({AdEventKind::RewardEarned, ads().Video_AD_ID, "", "Gems", 2.5});
    d.step();
    EXPECT_TRUE(d.logged("HandleRewardedAdRewarded event received for 2.5 Gems"));
    EXPECT_TRUE(calls().empty());
}

TEST_F(AdsFixture, TheBannerAndTheInterstitialAreMadeLoadedAndHeard) {
    loadScene(true);
    StandInAdNetwork& network = d.test().ads();
    const std::string banner = ads().Banner_AD_ID, interstitial = ads().Interstititial_AD_ID;
    // Not made yet: their events are not listened to.
    network.send({AdEventKind::Opening, banner, "", "", 0});
    d.step();
    EXPECT_FALSE(d.logged("HandleAdOpened"));

    ads().RequestBanner();
    EXPECT_EQ(network.bannerUnit(), banner);
    EXPECT_FALSE(network.bannerLoaded()) << "a banner loads when it is shown";
    ads().ShowBannerAD();
    EXPECT_TRUE(network.bannerLoaded());
    const std::size_t lines = d.logLines().size();
    d.step();  // its loaded event: nothing logged
    EXPECT_EQ(d.logLines().size(), lines);
    for (AdEventKind kind : {AdEventKind::Opening, AdEventKind::Closed, AdEventKind::LeavingApplication,
                             AdEventKind::FailedToLoad})
        network.send({kind, banner, "no fill", "", 0});
    d.step();
    const std::vector<std::string> said(d.logLines().begin() + static_cast<long>(lines), d.logLines().end());
    EXPECT_EQ(said, (std::vector<std::string>{"HandleAdOpened event received", "HandleAdClosed event received",
                                              "HandleAdLeavingApplication event received"}));

    ads().RequestInterstitial();
    EXPECT_EQ(network.interstitialUnit(), interstitial);
    EXPECT_TRUE(network.isInterstitialLoaded(interstitial));
    ads().ShowInterstitialAd();
    EXPECT_FALSE(network.isInterstitialLoaded(interstitial)) << "shown once";
    const std::size_t before = d.logLines().size();
    d.step();
    const std::vector<std::string> shown(d.logLines().begin() + static_cast<long>(before), d.logLines().end());
    EXPECT_EQ(shown, (std::vector<std::string>{"HandleAdOpened event received", "HandleAdClosed event received"}));
    ads().ShowInterstitialAd();  // nothing loaded: nothing shown
    d.step();
    EXPECT_EQ(d.logLines().size(), before + 2);
}

TEST_F(AdsFixture, TheCategoryStaysSetSoTwoRewardsInARowBothDispatch) {
    loadScene(true);
    d.test().ads().makeLoaded();
    d.step();
    ASSERT_TRUE(watch("BattleReward"));
    d.runFor(1.2);  // the video requested on the close loads
    ASSERT_TRUE(ads().ShowVideoRewardAd());
    d.runFor(4.0);
    EXPECT_EQ(calls(), (std::vector<std::string>{"battleReward", "battleReward"}));
    EXPECT_EQ(ads().whereCategory, "BattleReward");
}

TEST_F(AdsFixture, ASummonRewardDrawsExactlyOnceAndLeavesAVideoReady) {
    loadScene(true);
    d.test().ads().makeLoaded();
    d.step();
    ASSERT_TRUE(watch("SummonRare"));
    EXPECT_EQ(calls(), (std::vector<std::string>{"draw rare"}));
    EXPECT_TRUE(d.logged("HandleRewardedAdClosed event received"));
    // The video asked for after the reward loads and can be shown at once.
    d.runFor(1.2);
    EXPECT_TRUE(ads().ShowVideoRewardAd());
}

TEST_F(AdsFixture, AVideoClosedWithoutRewardGrantsNothingAndIsReplaced) {
    loadScene(true);
    d.test().ads().setOutcome(StandInAdNetwork::Outcome::CloseEarly);
    d.test().ads().makeLoaded();
    d.step();
    ASSERT_TRUE(watch("SummonNormal"));
    EXPECT_TRUE(calls().empty());
    EXPECT_FALSE(d.logged("HandleRewardedAdRewarded"));
    d.runFor(1.2);
    EXPECT_TRUE(ads().ShowVideoRewardAd());
}

TEST_F(AdsFixture, FailuresAreLoggedWithTheNetworksWordsAndGrantNothing) {
    loadScene(true);
    d.test().ads().setOutcome(StandInAdNetwork::Outcome::FailToShow);
    d.test().ads().makeLoaded();
    d.step();
    EXPECT_TRUE(watch("SummonNormal"));  // it was loaded, so the show was attempted
    EXPECT_TRUE(calls().empty());
    EXPECT_TRUE(d.logged("HandleRewardedAdFailedToShow event received with message: Rewarded ad failed to show"));
}

TEST_F(AdsFixture, OnlyTheVideoOfTheSceneStartLogsAFailedLoad) {
    d.test().ads().setOutcome(StandInAdNetwork::Outcome::Unavailable);
    loadScene(true);
    d.runFor(1.2);
    EXPECT_EQ(count("HandleRewardedAdFailedToLoad event received with message: "), 1);
    EXPECT_FALSE(ads().ShowVideoRewardAd());  // a failed load stays failed: no retry
    d.runFor(3.0);
    EXPECT_EQ(count("HandleRewardedAdFailedToLoad"), 1);

    // A video made on a close listens to loaded, reward and closed only.
    d.test().ads().setOutcome(StandInAdNetwork::Outcome::CloseEarly);
    d.test().ads().makeLoaded();
    d.step();
    ASSERT_TRUE(watch("Match"));
    d.test().ads().setOutcome(StandInAdNetwork::Outcome::Unavailable);
    d.runFor(1.2);
    EXPECT_EQ(count("HandleRewardedAdFailedToLoad"), 1);
}

TEST_F(AdsFixture, ARewardForAPartnerTheSceneLacksIsLoggedAndDropped) {
    d.engine().registerScene("Summon", [](Scene& s) {
        s.root().addChild("Ads").addComponent<AdMobEngine>();
        s.root().addChild("Draws").addComponent<SummonOnly>();
    });
    ASSERT_TRUE(d.load("Summon"));
    d.test().ads().makeLoaded();
    d.step();
    ASSERT_TRUE(watch("BattleRevive"));
    EXPECT_TRUE(d.logged("ADS: a \"BattleRevive\" reward arrived but this scene has no battle controller"));
    EXPECT_EQ(d.find("Draws")->getComponent<SummonOnly>()->draws, 0);
    EXPECT_EQ(ads().touchController, nullptr);
    EXPECT_NE(ads().generateSummon, nullptr);
}

TEST_F(AdsFixture, AVideoThatOutlivesItsScreenGrantsNothingInTheNext) {
    loadScene(true);
    d.test().ads().makeLoaded();
    d.step();
    ads().whereCategory = "Match";
    ASSERT_TRUE(ads().ShowVideoRewardAd());
    ASSERT_TRUE(d.load("Videos"));  // the scene is built anew while the video plays
    ads().whereCategory = "Match";  // even a new screen asking for the same reward
    d.runFor(4.0);
    EXPECT_TRUE(d.logged("HandleRewardedAdRewarded event received for "));
    EXPECT_TRUE(calls().empty());
    EXPECT_TRUE(d.logged("ADS: a reward arrived for a video this screen did not show (the screen that asked for it is "
                         "gone); nothing granted"));
}

TEST_F(AdsFixture, EveryEventOfTheProtocolIsLoggedByItsHandler) {
    // A whole video with every handler: loaded, opening, reward, closed, then the next.
    loadScene(true);
    d.runFor(1.2);
    ASSERT_TRUE(watch("BattleReward"));
    const std::vector<std::string> expected = {
        "HandleRewardedAdLoaded event received",
        "HandleRewardedAdOpening event received",
        "HandleRewardedAdRewarded event received for 1 Reward",  // the amount and the reward type
        "HandleRewardedAdClosed event received",
        "HandleRewardedAdLoaded event received",  // the video made on the close
    };
    std::vector<std::string> seen;
    for (const std::string& line : d.logLines())
        if (line.rfind("HandleRewardedAd", 0) == 0) seen.push_back(line);
    EXPECT_EQ(seen, expected);
    // The failures, each with the network's words.
    d.test().ads().setOutcome(StandInAdNetwork::Outcome::FailToShow);
    ads().RequestRewardBasedVideo();
    d.runFor(1.2);
    EXPECT_TRUE(ads().ShowVideoRewardAd());
    d.step();
    EXPECT_TRUE(d.logged("HandleRewardedAdFailedToShow event received with message: Rewarded ad failed to show"));
    d.test().ads().setOutcome(StandInAdNetwork::Outcome::Unavailable);
    ads().RequestRewardBasedVideo();
    d.runFor(1.2);
    EXPECT_TRUE(d.logged("HandleRewardedAdFailedToLoad event received with message: Rewarded ad failed to load: no fill"));
}

TEST_F(AdsFixture, AVideoThePlayerClosesEarlyGrantsNothingAndIsReplaced) {
    loadScene(true);
    d.runFor(1.2);
    ads().whereCategory = "Match";
    ASSERT_TRUE(ads().ShowVideoRewardAd());
    d.runFor(1.0);
    d.test().ads().closeEarly();  // the player closes the playing video
    d.step();
    EXPECT_FALSE(d.test().ads().isShowing());
    EXPECT_TRUE(d.logged("HandleRewardedAdClosed event received"));
    d.runFor(4.0);
    EXPECT_FALSE(d.logged("HandleRewardedAdRewarded"));
    EXPECT_TRUE(calls().empty());
    EXPECT_TRUE(ads().ShowVideoRewardAd()) << "the video made on the close has loaded";
    d.test().ads().closeEarly();
    d.test().ads().closeEarly();  // twice, or with no video playing: nothing more
    d.step();
    EXPECT_EQ(count("HandleRewardedAdClosed event received"), 2);
}

TEST_F(AdsFixture, TheNetworksIdsAreSettingsWithTheStandInsAsDefaults) {
    loadScene(true);
    EXPECT_EQ(ads().App_ID, "numeria-app-standin");
    EXPECT_EQ(ads().Banner_AD_ID, "numeria-banner-standin");
    EXPECT_EQ(ads().Interstititial_AD_ID, "numeria-interstitial-standin");
    EXPECT_EQ(ads().Video_AD_ID, "numeria-rewarded-video-standin");

    Settings::setString("sys_adAppId", "app-7");
    Settings::setString("sys_adBannerId", "banner-7");
    Settings::setString("sys_adInterstitialId", "inter-7");
    Settings::setString("sys_adVideoId", "video-7");
    loadScene(true);
    EXPECT_EQ(ads().App_ID, "app-7");
    EXPECT_EQ(ads().Banner_AD_ID, "banner-7");
    EXPECT_EQ(ads().Interstititial_AD_ID, "inter-7");
    EXPECT_EQ(ads().Video_AD_ID, "video-7");
    // The video is asked for under the stored unit, and its events are the service's.
    d.runFor(1.2);
    EXPECT_TRUE(ads().ShowVideoRewardAd());
    d.runFor(4.0);
    EXPECT_EQ(calls().size(), 0u) << "no category was set";
    EXPECT_TRUE(d.logged("HandleRewardedAdClosed event received"));
}

}  // namespace
}  // namespace numeria
