// HandedParts: the parts a screen's builder is to hand the logic that uses them.
//
// A builder hands each controller (and its views) the elements it makes, so no one looks
// a part up again by name when the scene starts. A part the builder forgets to hand over
// stays null, and the screen then quietly does without it, which no player would report.
// So a component that receives parts names them in a HandedParts list, and its builder's
// last step, checkHanded, logs each one still null in debug and test builds:
// "SCENE: <scene> has no element <part> (not handed over)", the line every screen's
// missing-element test looks for.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace numeria {

class Scene;

class HandedParts {
public:
    HandedParts& part(std::string_view name, const void* handed) {
        if (!handed) missing_.emplace_back(name);
        return *this;
    }
    // A numbered family: index 0 is "<family>1".
    template <class T, std::size_t N>
    HandedParts& family(std::string_view name, const std::array<T*, N>& handed) {
        for (std::size_t i = 0; i < N; ++i)
            if (!handed[i]) missing_.push_back(std::string(name) + std::to_string(i + 1));
        return *this;
    }

    const std::vector<std::string>& missing() const { return missing_; }

private:
    std::vector<std::string> missing_;
};

// Logs every part of `parts` its builder left null (debug and test builds only).
void checkHanded(Scene& scene, const HandedParts& parts);

// Hands a part just made to the logic that uses it, and gives it back for more set-up.
template <class Part>
Part& handTo(Part*& slot, Part& part) {
    slot = &part;
    return part;
}

}  // namespace numeria
