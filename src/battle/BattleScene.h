// The battle scene ("BattleScene"): the enemy slots and the guardian's summon, the
// question band and the answer pad, the start screen, the tutorial panel, the exit and
// result popups, and the battle's logic objects (Calculate, TouchController, the enemy
// side, the guardian unit and the three battle clocks).
#pragma once

namespace numeria {
class Scene;
void buildBattleScene(Scene& scene);
}  // namespace numeria
