// Ads: the advertising network: rewarded videos, a banner and an interstitial.
//
// The game initialises the network with its application id, then asks for a rewarded
// video for an ad unit (load), may test whether one is loaded, and shows it. What happens
// next arrives as events, which the engine hands to the game at the start of a frame, in
// the order they happened: loaded, failed to load, opening, failed to show, reward earned
// (with the network's reward type and amount), closed. A banner (of a size, at a place on
// the screen) and an interstitial are made and loaded the same way; their events are
// loaded, failed to load, opened, closed and leaving the application.
//
// There is no real network here. The stand-in network loads a video a moment after it
// is asked, "plays" it for a few seconds of game time (the front-end draws an overlay
// while isShowing(), with a close button), then grants the reward and closes; closed
// early by the player, it closes without the reward. Tests and the headless driver
// script its outcome: loaded, unavailable (every load fails), reward, or fail to show.
#pragma once

#include <deque>
#include <string>
#include <string_view>

namespace numeria {

enum class AdEventKind { Loaded, FailedToLoad, Opening, FailedToShow, RewardEarned, Closed, LeavingApplication };

struct AdEvent {
    AdEventKind kind;
    std::string adUnit;
    std::string message;     // the network's own words, for the log
    std::string rewardType;  // a reward's type, as the network names it
    double rewardAmount = 0; // a reward's amount
};

// The banner's size and place: the network's standard banner at the bottom.
enum class BannerSize { Standard };
enum class BannerPosition { Bottom };

class AdNetwork {
public:
    virtual ~AdNetwork() = default;
    virtual void initialize(std::string_view appId) = 0;
    // Rewarded videos.
    virtual void create(std::string_view adUnit) = 0;
    virtual void load(std::string_view adUnit) = 0;
    virtual bool isLoaded(std::string_view adUnit) const = 0;
    virtual void show(std::string_view adUnit) = 0;
    virtual bool isShowing() const = 0;
    // The banner and the interstitial.
    virtual void createBanner(std::string_view adUnit, BannerSize size, BannerPosition position) = 0;
    virtual void loadBanner(std::string_view adUnit) = 0;
    virtual void createInterstitial(std::string_view adUnit) = 0;
    virtual void loadInterstitial(std::string_view adUnit) = 0;
    virtual bool isInterstitialLoaded(std::string_view adUnit) const = 0;
    virtual void showInterstitial(std::string_view adUnit) = 0;
    // Advances the network by game time; returns events due now.
    virtual void advance(double seconds) = 0;
    virtual bool poll(AdEvent& event) = 0;
};

class StandInAdNetwork final : public AdNetwork {
public:
    enum class Outcome {
        Reward,       // loads, shows, grants the reward, closes
        Unavailable,  // every load fails
        FailToShow,   // loads, but showing fails
        CloseEarly,   // loads, shows, closes without a reward
    };

    void setOutcome(Outcome outcome) { outcome_ = outcome; }
    Outcome outcome() const { return outcome_; }
    void setLoadDelay(double seconds) { loadDelay_ = seconds; }
    void setShowLength(double seconds) { showLength_ = seconds; }
    // Makes the video ready at once (the driver's "ads loaded").
    void makeLoaded();
    // Sends one event of any ad unit as the network would (tests of the handlers).
    void send(AdEvent event) { events_.push_back(std::move(event)); }
    // The player closes the playing video before its end: it closes without a reward.
    // Nothing when no video plays.
    void closeEarly();

    // What the game asked of the network, for tests.
    const std::string& appId() const { return appId_; }
    const std::string& bannerUnit() const { return bannerUnit_; }
    bool bannerLoaded() const { return bannerLoaded_; }
    const std::string& interstitialUnit() const { return interstitialUnit_; }

    // The reward every video of the stand-in grants.
    static constexpr std::string_view kRewardType = "Reward";
    static constexpr double kRewardAmount = 1;

    void initialize(std::string_view appId) override { appId_ = appId; }
    void create(std::string_view adUnit) override;
    void load(std::string_view adUnit) override;
    bool isLoaded(std::string_view) const override { return loaded_; }
    void show(std::string_view adUnit) override;
    bool isShowing() const override { return showing_; }
    void createBanner(std::string_view adUnit, BannerSize, BannerPosition) override { bannerUnit_ = adUnit; }
    void loadBanner(std::string_view adUnit) override;
    void createInterstitial(std::string_view adUnit) override { interstitialUnit_ = adUnit; }
    void loadInterstitial(std::string_view adUnit) override;
    bool isInterstitialLoaded(std::string_view) const override { return interstitialLoaded_; }
    void showInterstitial(std::string_view adUnit) override;
    void advance(double seconds) override;
    bool poll(AdEvent& event) override;

private:
    void emit(AdEventKind kind, std::string message);

    Outcome outcome_ = Outcome::Reward;
    double loadDelay_ = 1.0;   // seconds from load() to the loaded event
    double showLength_ = 3.0;  // seconds the "video" plays
    std::string adUnit_;
    bool loading_ = false, loaded_ = false, showing_ = false;
    double loadLeft_ = 0, showLeft_ = 0;
    std::deque<AdEvent> events_;
    std::string appId_, bannerUnit_, interstitialUnit_;
    bool bannerLoaded_ = false, interstitialLoaded_ = false;
};

}  // namespace numeria
