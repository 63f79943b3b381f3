// The battle scene ("BattleScene"). For now it holds what the enemy set-up needs: the
// enemy actor, the species service, the three enemy slots (each an enemy object that the
// set-up moves, a size object it scales, a shadow and a picture), and a start button.
#pragma once

namespace numeria {
class Scene;
void buildBattleScene(Scene& scene);
}  // namespace numeria
