/*
 * Maps elapsed narration time to a page of fixed text and writes that page when it changes.
 * StoryPages keeps its own clock, started by the first frame in which the narration plays, and
 * storyPageAt turns that clock into an index.
 */
#include "opening/LogoStoryPages.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/Element.h"
#include "engine/Engine.h"

namespace numeria {
namespace {

constexpr std::array<std::string_view, 6> kPages = {
    "Long ago, the world of Numeria was held together by numbers.",
    "Every meadow, forest, river and desert kept its balance through four old powers: "
    "adding, taking away, multiplying and dividing.",
    "Guardians called Numerions watched over that balance, each one strong in its own "
    "operator and weak against another.",
    "Then monsters rose from broken sums. One by one, the Grassland, the Forest, the River, "
    "the Desert, the Ruins and the Volcano fell silent.",
    "Only someone who answers quickly and truly can call a Numerion to their side, and a "
    "Numerion's strength is the strength of the one who counts with it.",
    "You are a student of the Academy. Take up your first guardian, solve every question, "
    "and bring the numbers of Numeria back.",
};

}  // namespace

// The span views static storage, so it stays valid for the whole run.
std::span<const std::string_view> storyPages() { return kPages; }

std::size_t storyPageAt(double seconds, double storyLength, std::size_t pageCount) {
    // Written as !(seconds > 0) so that NaN also gives page 0. The zero count must be caught here,
    // or pageCount - 1 below would wrap around.
    if (pageCount == 0 || storyLength <= 0 || !(seconds > 0)) return 0;
    // With 6 pages over 41 s, 20 s gives 2.93 and so index 2; 41 s gives 6, which is held at 5.
    const double index = std::floor(seconds * static_cast<double>(pageCount) / storyLength);
    // Compared as a double first: a huge time must not overflow the conversion.
    if (index >= static_cast<double>(pageCount - 1)) return pageCount - 1;
    return static_cast<std::size_t>(index);
}

void StoryPages::Start() {
    if (panel) panel->setShown(false);
}

void StoryPages::Update() {
    if (!narration) return;
    // Playback is tested only until first heard; afterwards the clock runs on even if the sound
    // ends. The first heard frame adds no time, so the story begins at exactly 0.
    if (!heard_) {
        if (!narration->isPlaying()) return;
        heard_ = true;
        if (panel) panel->setShown(true);
    } else {
        elapsed_ += static_cast<double>(Time::deltaTime());
    }
    const auto pages = storyPages();
    const std::size_t now = storyPageAt(elapsed_, storyLength, pages.size());
    // shownPage_ starts at a value no page has, so page 0 is written in the same update that shows
    // the panel.
    if (page && now != shownPage_) {
        page->txt().value = std::string(pages[now]);
        shownPage_ = now;
    }
}

}  // namespace numeria
