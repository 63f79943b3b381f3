// LogoStoryPages: the history story as pages of text, while its narration plays.
//
// StoryPages watches the narration's sound source: from the frame it is heard, the
// story panel is shown and turns one page every (story length / page count) seconds,
// the last page staying up until the scene ends. Before the narration starts (the 1.5 s
// on the logo) the panel is hidden. It only shows text; the timing of the start-up is
// OpeningEngine's alone.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "engine/Component.h"

namespace numeria {

class Element;
class SoundSource;

// The story's pages, in order.
std::span<const std::string_view> storyPages();

// The page to show `seconds` into a narration of `storyLength` seconds told in
// `pageCount` pages: 0 at the start, never past the last page. 0 when there are none.
std::size_t storyPageAt(double seconds, double storyLength, std::size_t pageCount);

class StoryPages : public Component {
public:
    SoundSource* narration = nullptr;  // the story's sound source
    Element* panel = nullptr;          // the panel behind the page, hidden until heard
    Element* page = nullptr;           // the text element that shows the page
    float storyLength = 41.0f;         // seconds the pages are spread over

    void Start() override;
    void Update() override;

private:
    bool heard_ = false;
    double elapsed_ = 0;  // seconds since the narration was first heard
    std::size_t shownPage_ = static_cast<std::size_t>(-1);  // none yet
};

}  // namespace numeria
