// SceneId: the game's scenes as typed ids, and the one table of their names.
//
// Game code names a destination by id (changeScene(*this, transition, SceneId::City));
// a misspelt scene is then a compile error, not a scene change that logs and stays put.
// The engine keeps loading by name underneath, so the name each id stands for is fixed
// here once; the scene table in app registers every id's builder under that name.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace numeria {

enum class SceneId {
    LogoStory,  // the logo and the history story, first at every launch
    Cover,      // the game's cover
    Dialog,     // the story dialogs
    City,       // the hub
    Home,       // the guardians' home
    Academy,    // grade exams and matches
    Map,        // the quest map
    Shop,
    Summon,
    Battle,
};

inline constexpr std::array<SceneId, 10> kAllScenes = {
    SceneId::LogoStory, SceneId::Cover, SceneId::Dialog, SceneId::City,   SceneId::Home,
    SceneId::Academy,   SceneId::Map,   SceneId::Shop,   SceneId::Summon, SceneId::Battle,
};

// The name the engine knows the scene by ("CityScene").
std::string_view sceneName(SceneId id);

// The id of a scene name, for names that come from outside the code (the command line,
// a headless script); none for a name no scene has.
std::optional<SceneId> sceneByName(std::string_view name);

}  // namespace numeria
