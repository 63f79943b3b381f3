/*
 * Switches the dialog scene's backdrops on and off through one table that maps a place to the
 * member holding its element. Showing, hiding and looking up a single place go through backdrop(),
 * while hideAllBackground() walks the whole table.
 */
#include "story/BackgroundChat.h"

#include <array>

#include "engine/Element.h"

namespace numeria {
namespace {

using story::Place;

// Indexed by the value of story::Place, so the order must match that enum. A forgotten last entry
// would still compile and leave a null member pointer.
constexpr std::array<Element* BackgroundChat::*, story::kPlaceCount> kFields = {
    &BackgroundChat::homeObjectDisable,     &BackgroundChat::cityObjectDisable,
    &BackgroundChat::academyObjectDisable,  &BackgroundChat::QuestObjectDisable,
    &BackgroundChat::GrasslandObjectDisable, &BackgroundChat::ForestObjectDisable,
    &BackgroundChat::RiverObjectDisable,    &BackgroundChat::DesertObjectDisable,
    &BackgroundChat::RuinsObjectDisable,    &BackgroundChat::VolcanoObjectDisable,
    &BackgroundChat::CastleObjectDisable,   &BackgroundChat::PortalObjectDisable,
    &BackgroundChat::IslandObjectDisable,   &BackgroundChat::StadiumObjectDisable,
};

constexpr std::array<std::string_view, story::kPlaceCount> kPlaceNames = {
    "Home", "City", "Academy", "Quest", "Grassland", "Forest", "River",
    "Desert", "Ruins", "Volcano", "Castle", "Portal", "Island", "Stadium",
};

// Lets a backdrop the scene did not set be skipped.
void setShown(Element* e, bool shown) {
    if (e) e->setShown(shown);
}

}  // namespace

// The index is not range-checked, so place must be a real story::Place value.
std::string_view placeName(Place place) { return kPlaceNames[static_cast<std::size_t>(place)]; }

Element* BackgroundChat::backdrop(Place place) const { return this->*kFields[static_cast<std::size_t>(place)]; }

void BackgroundChat::Start() {
    HomeShow();
    CityHide();
    AcademyHide();
    GrasslandHide();
    QuestHide();
}

void BackgroundChat::hideAllBackground() {
    for (Element* BackgroundChat::*field : kFields) setShown(this->*field, false);
}

void BackgroundChat::show(Place place) { setShown(backdrop(place), true); }
void BackgroundChat::hide(Place place) { setShown(backdrop(place), false); }

}  // namespace numeria
