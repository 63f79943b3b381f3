// SummonScene: the builder of the summoning circle ("SummonScene"), where the player
// draws guardians for gold or gems (see TouchControllerSummon.h and GenerateSummon.h).
#pragma once

namespace numeria {

class Scene;

void buildSummonScene(Scene& scene);

}  // namespace numeria
