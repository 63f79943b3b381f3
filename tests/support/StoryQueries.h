// What a story test asks of a dialog scene played on a driver: the clips the audio
// heard, whether an element's sound is playing, and the backdrops shown.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "app/Driver.h"

namespace numeria::story_queries {

inline int played(Driver& d, const std::string& clip) {
    const auto& all = d.test().audio().played();
    return static_cast<int>(std::count(all.begin(), all.end(), clip));
}

inline bool playing(Driver& d, const std::string& element) {
    Element* e = d.find(element);
    return e && e->sound && e->sound->isPlaying();
}

// The backdrops shown, by element name.
inline std::vector<std::string> shownBackdrops(Driver& d) {
    std::vector<std::string> shown;
    for (const auto& child : d.find("Backdrops")->children())
        if (child->isShown()) shown.push_back(child->name());
    return shown;
}

}  // namespace numeria::story_queries
