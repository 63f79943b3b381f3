// FrameTimeRecord: the frame times of a long run, kept small enough that a whole story
// (a few hundred thousand frames) does not weigh on the peak memory it measures.
//
// Every frame counts in a histogram of 10 us steps up to 100 ms (longer frames in the
// last step); the percentiles are read from it, exact to one step. The longest frames
// are kept whole, with their number and the scene they were in, which is asked for
// only when a frame is long enough to be among them.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace numeria {

class FrameTimeRecord {
public:
    static constexpr double kStepMs = 0.01;
    static constexpr std::size_t kSteps = 10000;  // up to 100 ms
    static constexpr std::size_t kLongestKept = 20;

    struct Frame {
        double ms = 0;
        double stepMs = 0;  // the engine's step, the rest is drawing
        std::uint64_t number = 0;
        std::string scene;
    };

    // `sceneOf` names the current scene; called only for a frame among the longest.
    template <class SceneOf>
    void add(double ms, double stepMs, SceneOf&& sceneOf) {
        ++counts_[std::min(kSteps - 1, static_cast<std::size_t>(std::max(0.0, ms) / kStepMs))];
        const std::uint64_t number = frames_++;
        if (longest_.size() == kLongestKept && ms <= longest_.back().ms) return;
        Frame frame{ms, stepMs, number, sceneOf()};
        const auto at = std::upper_bound(longest_.begin(), longest_.end(), ms,
                                         [](double value, const Frame& f) { return value > f.ms; });
        longest_.insert(at, std::move(frame));
        if (longest_.size() > kLongestKept) longest_.pop_back();
    }

    std::uint64_t frames() const { return frames_; }
    // The upper edge of the step holding the q-th quantile (0.5: the median).
    double percentileMs(double q) const {
        if (frames_ == 0) return 0;
        const auto rank = static_cast<std::uint64_t>(q * static_cast<double>(frames_ - 1));
        std::uint64_t seen = 0;
        for (std::size_t i = 0; i < kSteps; ++i) {
            seen += counts_[i];
            if (seen > rank) return static_cast<double>(i + 1) * kStepMs;
        }
        return static_cast<double>(kSteps) * kStepMs;
    }
    // Frames of more than `ms` (to one step).
    std::uint64_t over(double ms) const {
        std::uint64_t n = 0;
        for (std::size_t i = static_cast<std::size_t>(ms / kStepMs) + 1; i < kSteps; ++i) n += counts_[i];
        return n;
    }
    // The longest first.
    const std::vector<Frame>& longest() const { return longest_; }

private:
    std::array<std::uint64_t, kSteps> counts_{};
    std::uint64_t frames_ = 0;
    std::vector<Frame> longest_;
};

}  // namespace numeria
