// CityScene: the builder of the city ("CityScene"), the game's hub: five ways on to the
// home, academy, summon, shop and map scenes, and the encyclopedia of every species with
// its one-time gem bonus (see TouchControllerCity.h and CityEngine.h).
#pragma once

namespace numeria {

class Scene;

void buildCityScene(Scene& scene);

}  // namespace numeria
