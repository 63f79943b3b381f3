// MainSummon: the equipped guardian as a battle unit.
//
// setSummonBaseStat() loads the equipped guardian from the species service
// (GuardianMasterData) with full HP and SP 0: its stats, its HP and SP bars, its name,
// operator, strong and weak operator, level and skill name, its pictures (the guardian,
// the level-up box, the header icon) and the summoning pictures of its grade colour.
// The start button loads it, and so do a revive, every battle end and the extra-reward
// video; a load never touches the special form, the SP gauge's state or the clock.
//
// summonDie() is the guardian's fall, by HP 0 (the received-hit rule) or by time-up
// (the battle clock). It runs once a battle: the battle-over mark (Calculate) refuses a
// second fall, and a fall after the last enemy's, so a battle never ends twice. It ends
// the battle (Calculate::BattleEnd), fills the loss popup, plays the return, cancels
// the skills (which empties the HP bar) and opens the popup 1.5 s later.
//
// The skills act through the setters below; the special form swaps the guardian's
// picture and its weapon parts for three species (14, 16, 161). Where the guardian
// stands and how it idles comes from its species' row of the placement table
// (GuardianPlacement.h), applied once by setSummonSizeMovement at the end of the summon.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "data/Grade.h"

namespace numeria {

class Animator;
class BoxPopup;
class BoxPopupQuestComplete;
class Calculate;
class Element;
class GuardianMasterData;
class MainSummonSp;
class PictureHolder;

class MainSummon : public Component {
public:
    // Placeholder time before the start button loads the guardian: above the clock's
    // 30 s mark, so the clock stays black and the low-time track silent before the fight.
    static constexpr float kTimeBeforeStart = 999.0f;

    // [SECTION] The unit
    int guardianID = 0;          // uniqueId of the equipped guardian = its list position
    int guardianSpeciesID = 0;   // species id: the skill, the placement, the special form
    std::string summonName;
    std::string typeIcon;        // operator symbol
    int strong = 0, weak = 0;    // operator codes; 5 for the "=" species
    int hp = 0;                  // maximum HP
    int sp = 0;                  // SP cost of the skill; 0 or below makes a gauge that is always full
    int atk = 0;
    double def = 1.0;            // factor on every received hit; lowered by defence skills
    std::optional<Grade> grade;  // the species' grade; none before the start button
    float time = kTimeBeforeStart;  // battle time in seconds
    bool isTimeout = false;      // lost by time-up
    int currentHp = 0;           // 0..hp
    int currentSp = 0;           // as the gauge shows it
    int currentLevel = 0;
    double returnDamage = 0.0;   // share of each received hit sent back
    std::string skillName;
    std::string movement = "normal";  // idle style: "normal" or "frontback"

    // [SECTION] Partners and scene parts, found at scene start
    Calculate* calculate = nullptr;
    GuardianMasterData* guardianMasterData = nullptr;
    MainSummonSp* mainSummonSp = nullptr;
    BoxPopup* boxPopup = nullptr;
    BoxPopupQuestComplete* boxPopupQuestComplete = nullptr;
    Element* image = nullptr;  // the guardian's own picture ("SummonGuardian")
    PictureHolder* showMainSummonIcon = nullptr;
    PictureHolder* showLevelupGuardian = nullptr;
    PictureHolder* showSummonColor = nullptr;
    PictureHolder* showSummoningAura = nullptr;
    PictureHolder* showSummoningCircle = nullptr;
    PictureHolder* showSummoningOpBack = nullptr;
    PictureHolder* showSummoningOpFront = nullptr;
    PictureHolder* showSummoningParticle = nullptr;
    PictureHolder* attackGuardianNormal = nullptr;  // the guardian's normal-attack picture
    Element* hpSlider = nullptr;
    Element* spSlider = nullptr;
    Element* textSummonName = nullptr;
    Element* textInitiateSummonName = nullptr;  // the name on the start panel
    Element* textSummonType = nullptr;
    Element* textSummonStrong = nullptr;
    Element* textSummonWeak = nullptr;
    Element* textSummonLevel = nullptr;
    Element* textSummonSkill = nullptr;
    Animator* summonGuardian = nullptr;
    Animator* summonShadow = nullptr;
    PictureHolder* showSummonBattleShadow = nullptr;  // the shadow's size
    Element* summonObject = nullptr;     // the guardian's body: scaled and mirrored by its placement
    Element* summonObjectLoc = nullptr;  // the guardian's anchor: shifted by its placement
    Element* phiWeapon1 = nullptr;
    Element* bunBone1 = nullptr;
    Element* bunBone2 = nullptr;
    Element* weaponBlazon = nullptr;
    std::array<Animator*, 4> animatorWeaponBlazon{};
    Animator* animatorWeaponEmperonShield = nullptr;
    Animator* animatorWeaponEmperonBladeBack = nullptr;
    Animator* animatorWeaponEmperonBladeFront = nullptr;

    void Start() override;

    // [SECTION] Loading and the bars
    void setSummonBaseStat();
    // HP bar := currentHp, its fill the HP ramp's colour there. Callers cap currentHp.
    void setCurrentHP();
    // SP bar := currentSp; a gauge that costs nothing stands full.
    void setCurrentSP();
    // HP 0 on the unit and the bar; the bar keeps the full colour.
    void setCurrentHPZero();
    // Full when the charge has reached the cost; a cost of 0 or below is always full.
    bool isSpFull() const { return sp <= 0 || currentSp == sp; }

    // [SECTION] HP and SP as the partners change them (the bars are the callers':
    // setCurrentHP, setCurrentSP)
    // HP back, up to the maximum.
    void heal(int amount) {
        currentHp += amount;
        if (currentHp > hp) currentHp = hp;
    }
    // The HP an enemy's blow leaves; the fall is the caller's (summonDie).
    void takeHit(int hpLeft) { currentHp = hpLeft; }
    // The SP the gauge shows (MainSummonSp's charge, rounded).
    void showChargedSp(int shown) { currentSp = shown; }
    void emptySp() { currentSp = 0; }

    // [SECTION] Skill effects
    void setBaseATKSkillEffect(double m);
    void setBaseDefenceSkillEffect(double m) { def = 1.0 - m; }
    void setReturnDamageSkillEffect(double m) { returnDamage = m; }
    void GuardianChangeSpecialForm();
    void GuardianRevertSpecialForm();
    void hideAllweapon();
    void reShowWeaponRevive();
    // Size, place, shadow, attack picture, weapons and idle style of the species, once
    // a scene (MainSummonPlacement.cpp).
    void setSummonSizeMovement();

    // [SECTION] The fall
    void summonDie();
    // The fall when the battle clock runs out: lost by time-up.
    void dieByTimeUp();
    // A revive: the next loss is not a time-up unless the clock runs out again.
    void clearTimeUp() { isTimeout = false; }

private:
    std::string picture(const char* category) const;
    void setNormalAttackPicture(const char* sprite);
    Routine waitBeforeSetSummonAnimate();
    Routine waitShowLosePopup();
};

// The HP bar's colour ramp: red when empty, yellow at half, green when full.
Color hpGradient(float normalized);

}  // namespace numeria
