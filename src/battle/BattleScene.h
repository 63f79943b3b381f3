// The battle scene ("BattleScene"): the enemy slots and the guardian's summon, the
// question band and the answer pad, the start screen, the tutorial panel, the exit and
// result popups, and the battle's logic objects (Calculate, TouchController, the enemy
// side, the guardian unit and the three battle clocks).
//
// Who may change what, for every component of the battle: a component's public fields
// are read by its partners, but during play only the component itself writes them. A
// partner that changes another's state calls a named operation of the owner
// (calculate.unlockAnswer(), counterTime.refill(seconds), mainSummon.heal(amount)), so
// an owner's header lists every way its state changes. The scene's builder, which wires
// the partners and the elements before the first frame, and the tests, which set up a
// moment of a battle, write fields directly.
#pragma once

namespace numeria {
class Scene;
void buildBattleScene(Scene& scene);
}  // namespace numeria
