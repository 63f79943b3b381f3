/*
 * Imitates an ad network by queueing events: requests change a few flags, advance() counts game
 * time down, and poll() hands the events out oldest first. A rewarded video moves from loading to
 * loaded to showing through load(), advance() and show(), which share one set of flags and one
 * unit name. The banner and the interstitial have flags of their own, and a call naming a unit
 * other than the stored one is ignored, so their create call comes first.
 */
#include "engine/Ads.h"

namespace numeria {

// Stamps the event with adUnit_, so create(), load() and show() must store the name before
// anything is emitted.
void StandInAdNetwork::emit(AdEventKind kind, std::string message) {
    AdEvent event{kind, adUnit_, std::move(message), {}, 0};
    if (kind == AdEventKind::RewardEarned) {
        event.rewardType = kRewardType;
        event.rewardAmount = kRewardAmount;
    }
    events_.push_back(std::move(event));
}

// The banner and the interstitial load at once (there is always fill for them); the
// interstitial "plays" in no time: opened and closed together.
void StandInAdNetwork::loadBanner(std::string_view adUnit) {
    if (adUnit != bannerUnit_ || bannerLoaded_) return;
    bannerLoaded_ = true;
    events_.push_back(AdEvent{AdEventKind::Loaded, std::string(adUnit), "Banner loaded", {}, 0});
}

void StandInAdNetwork::loadInterstitial(std::string_view adUnit) {
    if (adUnit != interstitialUnit_ || interstitialLoaded_) return;
    interstitialLoaded_ = true;
    events_.push_back(AdEvent{AdEventKind::Loaded, std::string(adUnit), "Interstitial loaded", {}, 0});
}

void StandInAdNetwork::showInterstitial(std::string_view adUnit) {
    if (adUnit != interstitialUnit_ || !interstitialLoaded_) return;
    // Showing uses the interstitial up; another show needs a new loadInterstitial().
    interstitialLoaded_ = false;
    events_.push_back(AdEvent{AdEventKind::Opening, std::string(adUnit), "Interstitial opened", {}, 0});
    events_.push_back(AdEvent{AdEventKind::Closed, std::string(adUnit), "Interstitial closed", {}, 0});
}

void StandInAdNetwork::create(std::string_view adUnit) { adUnit_ = adUnit; }

void StandInAdNetwork::load(std::string_view adUnit) {
    adUnit_ = adUnit;
    if (loaded_ || loading_) return;
    loading_ = true;
    loadLeft_ = loadDelay_;
}

// Ends a pending load too, or advance() would report the same video a second time. The scripted
// outcome is not consulted.
void StandInAdNetwork::makeLoaded() {
    loading_ = false;
    if (!loaded_) {
        loaded_ = true;
        emit(AdEventKind::Loaded, "Reward based video ad loaded");
    }
}

void StandInAdNetwork::closeEarly() {
    if (!showing_) return;
    showing_ = false;
    emit(AdEventKind::Closed, "Rewarded ad closed by the user");
}

void StandInAdNetwork::show(std::string_view adUnit) {
    adUnit_ = adUnit;
    if (!loaded_ || showing_) {
        emit(AdEventKind::FailedToShow, "Rewarded ad failed to show: no ad is loaded");
        return;
    }
    // Used up before the outcome is looked at, so even a failed show needs another load().
    loaded_ = false;
    if (outcome_ == Outcome::FailToShow) {
        emit(AdEventKind::FailedToShow, "Rewarded ad failed to show");
        return;
    }
    showing_ = true;
    showLeft_ = showLength_;
    emit(AdEventKind::Opening, "Rewarded ad opening");
}

void StandInAdNetwork::advance(double seconds) {
    if (loading_) {
        loadLeft_ -= seconds;
        // The tolerance absorbs rounding: sixty steps of 1/60 s taken from 1.0 may leave a tiny
        // remainder instead of zero.
        if (loadLeft_ <= 1e-9) {
            loading_ = false;
            if (outcome_ == Outcome::Unavailable) {
                emit(AdEventKind::FailedToLoad, "Rewarded ad failed to load: no fill");
            } else {
                loaded_ = true;
                emit(AdEventKind::Loaded, "Reward based video ad loaded");
            }
        }
    }
    if (showing_) {
        showLeft_ -= seconds;
        if (showLeft_ <= 1e-9) {
            showing_ = false;
            // The reward is queued ahead of the close, so whoever polls learns of it before the
            // video ends.
            if (outcome_ != Outcome::CloseEarly) emit(AdEventKind::RewardEarned, "Reward earned");
            emit(AdEventKind::Closed, "Rewarded ad closed");
        }
    }
}

bool StandInAdNetwork::poll(AdEvent& event) {
    if (events_.empty()) return false;
    event = std::move(events_.front());
    events_.pop_front();
    return true;
}

}  // namespace numeria
