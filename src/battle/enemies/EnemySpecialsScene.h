// EnemySpecialsScene: the parts of the battle scene that the last enemy's special
// attacks play on (EnemySpecials.h): the strikes' effects over the guardian, the auras,
// the heal and the shield over the enemy, the legendary dragon's weapons and rain, the
// heal number, and the specials' sounds. All effects start hidden.
#pragma once

namespace numeria {
class Element;
// Adds the parts to `root`, after the guardian, so the strikes draw over it.
void addEnemySpecialEffects(Element& root);
}  // namespace numeria
