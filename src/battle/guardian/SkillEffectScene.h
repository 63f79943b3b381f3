// SkillEffectScene: the parts of the battle scene that the guardian's skill effects play
// on (SkillEffects.h, AttackGuardianSpecial): the backdrop of "Binary Territory", the
// strikes, rain, lasers, bomb and wave over the enemy, the heals, shield and aura about
// the guardian, the aura about the enemy, the skill-name box and the skills' sounds.
// Every effect element starts hidden; the holders sit inside the element their show
// operation scales.
#pragma once

namespace numeria {
class Element;
// The backdrop layers, right after the stage's backdrop so they draw behind the field.
void addSkillBackdrop(Element& root);
// The effects, after the guardian and the enemies so they draw over both.
void addSkillEffects(Element& root);
}  // namespace numeria
