// Ads: the rewarded-video network.
//
// The game asks for a rewarded video for an ad unit (load), may test whether one is
// loaded, and shows it. What happens next arrives as events, which the engine hands to
// the game at the start of a frame, in the order they happened: loaded, failed to load,
// opening, failed to show, reward earned, closed.
//
// There is no real network here. The stand-in network loads a video a moment after it
// is asked, "plays" it for a few seconds of game time (the front-end draws an overlay
// while isShowing()), then grants the reward and closes. Tests and the headless driver
// script its outcome: loaded, unavailable (every load fails), reward, or fail to show.
#pragma once

#include <deque>
#include <string>
#include <string_view>

namespace numeria {

enum class AdEventKind { Loaded, FailedToLoad, Opening, FailedToShow, RewardEarned, Closed };

struct AdEvent {
    AdEventKind kind;
    std::string adUnit;
    std::string message;  // the network's own words, for the log
    int rewardAmount = 0;
};

class AdNetwork {
public:
    virtual ~AdNetwork() = default;
    virtual void create(std::string_view adUnit) = 0;
    virtual void load(std::string_view adUnit) = 0;
    virtual bool isLoaded(std::string_view adUnit) const = 0;
    virtual void show(std::string_view adUnit) = 0;
    virtual bool isShowing() const = 0;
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

    void create(std::string_view adUnit) override;
    void load(std::string_view adUnit) override;
    bool isLoaded(std::string_view) const override { return loaded_; }
    void show(std::string_view adUnit) override;
    bool isShowing() const override { return showing_; }
    void advance(double seconds) override;
    bool poll(AdEvent& event) override;

private:
    void emit(AdEventKind kind, std::string message, int reward = 0);

    Outcome outcome_ = Outcome::Reward;
    double loadDelay_ = 1.0;   // seconds from load() to the loaded event
    double showLength_ = 3.0;  // seconds the "video" plays
    std::string adUnit_;
    bool loading_ = false, loaded_ = false, showing_ = false;
    double loadLeft_ = 0, showLeft_ = 0;
    std::deque<AdEvent> events_;
};

}  // namespace numeria
