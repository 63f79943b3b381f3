// BackgroundChat: the dialog scene's fourteen backdrops.
//
// Each backdrop is a full-screen element of the scene that is shown (scale 1) or hidden
// (scale 0) on its own; nothing here keeps any other state. The dialog player changes
// the place either with hideAllBackground() followed by one show, or by hiding the
// current backdrop and showing the next. A show alone leaves any other shown backdrop
// visible, and the scene's drawing order decides which is on top.
//
// At its start the component shows Home and hides City, Academy, Grassland and Quest;
// the other nine keep the scale the scene gives them (hidden). One second later the
// dialog player's opening hides all fourteen and shows its event's own.
#pragma once

#include "engine/Component.h"
#include "story/StoryScript.h"

namespace numeria {

class Element;

class BackgroundChat : public Component {
public:
    // The backdrops, set by the scene, in this order (the order of story::Place).
    Element* homeObjectDisable = nullptr;
    Element* cityObjectDisable = nullptr;
    Element* academyObjectDisable = nullptr;
    Element* QuestObjectDisable = nullptr;
    Element* GrasslandObjectDisable = nullptr;
    Element* ForestObjectDisable = nullptr;
    Element* RiverObjectDisable = nullptr;
    Element* DesertObjectDisable = nullptr;
    Element* RuinsObjectDisable = nullptr;
    Element* VolcanoObjectDisable = nullptr;
    Element* CastleObjectDisable = nullptr;
    Element* PortalObjectDisable = nullptr;
    Element* IslandObjectDisable = nullptr;
    Element* StadiumObjectDisable = nullptr;

    void Start() override;

    void hideAllBackground();
    void show(story::Place place);
    void hide(story::Place place);
    Element* backdrop(story::Place place) const;

    void HomeShow() { show(story::Place::Home); }
    void HomeHide() { hide(story::Place::Home); }
    void CityShow() { show(story::Place::City); }
    void CityHide() { hide(story::Place::City); }
    void AcademyShow() { show(story::Place::Academy); }
    void AcademyHide() { hide(story::Place::Academy); }
    void QuestShow() { show(story::Place::Quest); }
    void QuestHide() { hide(story::Place::Quest); }
    void GrasslandShow() { show(story::Place::Grassland); }
    void GrasslandHide() { hide(story::Place::Grassland); }
    void ForestShow() { show(story::Place::Forest); }
    void ForestHide() { hide(story::Place::Forest); }
    void RiverShow() { show(story::Place::River); }
    void RiverHide() { hide(story::Place::River); }
    void DesertShow() { show(story::Place::Desert); }
    void DesertHide() { hide(story::Place::Desert); }
    void RuinsShow() { show(story::Place::Ruins); }
    void RuinsHide() { hide(story::Place::Ruins); }
    void VolcanoShow() { show(story::Place::Volcano); }
    void VolcanoHide() { hide(story::Place::Volcano); }
    void CastleShow() { show(story::Place::Castle); }
    void CastleHide() { hide(story::Place::Castle); }
    void PortalShow() { show(story::Place::Portal); }
    void PortalHide() { hide(story::Place::Portal); }
    void IslandShow() { show(story::Place::Island); }
    void IslandHide() { hide(story::Place::Island); }
    void StadiumShow() { show(story::Place::Stadium); }
    void StadiumHide() { hide(story::Place::Stadium); }
};

// The place's name as the story and the sprite catalogue spell it ("Home").
std::string_view placeName(story::Place place);

}  // namespace numeria
