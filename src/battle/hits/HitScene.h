// HitScene: the part of the battle scene where the guardian's hits land on the enemy:
// the two hit pictures, the answer's hit box with the damage number and hit class, the
// special hit box with its number, and the enemy-HP hand-over. The enemy's field adds
// them above the enemy slots, so they draw over the enemy fighting.
#pragma once

namespace numeria {
class Element;
// Adds the critical picture, both boxes and the hand-over to `enemies`, and makes its
// element "AttackGuardianNormal" (the guardian's normal-attack picture) the normal hit
// picture.
void addHitResolution(Element& enemies);
}  // namespace numeria
