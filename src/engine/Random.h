// Random: one shared stream of integers for the whole game.
//
// range(min, max) gives an integer in [min, max); an empty range (max <= min) gives min.
// The order of draws matters to the rules, so no code draws a number it does not use.
// The real stream is a seeded Mersenne twister; tests may script the values instead.
#pragma once

#include <cstdint>
#include <deque>
#include <random>

namespace numeria {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual int range(int min, int max) = 0;
};

class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint32_t seed) : engine_(seed) {}
    int range(int min, int max) override;

private:
    std::mt19937 engine_;
};

// Hands out queued values (each clamped into the asked range), then falls back to a
// seeded stream once the queue is empty.
class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(std::uint32_t seed = 1) : fallback_(seed) {}
    void push(int value) { queue_.push_back(value); }
    std::size_t pending() const { return queue_.size(); }
    int range(int min, int max) override;

private:
    std::deque<int> queue_;
    SeededRandom fallback_;
};

class Random {
public:
    static int range(int min, int max);
};

}  // namespace numeria
