// MainSummonSp: the guardian's SP gauge, which charges towards its skill.
//
// While it charges (startCounter, one of the battle's three clocks) the gauge gains one
// SP a second of running battle: SPcounter counts the seconds, and the guardian's
// currentSp shows them rounded to the nearest whole number, halves to the even one, in
// the text "SP:7/25" and the SP bar. When currentSp reaches the skill's cost the gauge
// stops itself and shows the meter and the skill button (showSPFull).
//
// A cost of 0 or below (enough SP cuts make it so) is a gauge that is always full: it
// never charges, shows 0 SP, stands full on the bar, and shows the button at its first
// charging frame. It is never divided by.
//
// The effect flags are the skills that drain the gauge while they last (at most one is
// on, as only a full gauge fires a skill). The skills, the draining and the skill
// button come with the guardian's skills; so far the flags only say whether an effect
// drains (the exit popup's resume asks), and cancelAllSkill ends everything at the
// battle's end.
#pragma once

#include "engine/Component.h"

namespace numeria {

class Element;
class MainSummon;

class MainSummonSp : public Component {
public:
    float SPcounter = 0.0f;      // the charge in seconds
    bool startCounter = false;   // the gauge charges
    bool BinaryTeritoryActive = false, BlazonActive = false, regenSporeActive = false, gigantShurikenActive = false,
         turtleShellActive = false, needleArmorActive = false, spiderWebActive = false, poisonActive = false,
         oceanStormActive = false, BunDarkBoneActive = false;
    Element* spText = nullptr;          // its own text
    Element* spMeter = nullptr;         // the gauge-full marker
    Element* useSkillButton = nullptr;  // the skill button
    MainSummon* mainSummon = nullptr;

    void Start() override;
    void Update() override;

    // True while an effect skill drains the gauge.
    bool isEffectActive() const;

    void showSPFull();
    void hideSPFull();
    // Ends every skill: SP 0, the attack and the guardian's picture back, every effect
    // off, and the guardian's HP to 0 (the battle is over when this runs).
    void cancelAllSkill();

private:
    void showCharge();
};

}  // namespace numeria
