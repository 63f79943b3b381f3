// Layout: the enemy fighting stands around (360, 820), the guardian at (360, 610). The
// auras and the shield stand behind nothing but the enemy's band; the strikes and the
// poison aura are centred on the guardian.
#include "battle/enemies/EnemySpecialsScene.h"

#include <string>

#include "battle/enemies/EnemySpecials.h"
#include "common/ScreenKit.h"
#include "engine/Element.h"
#include "engine/PictureHolder.h"

namespace numeria {
namespace {

using namespace ui;

// Effect objects are placed at these centres, and their pictures are then placed as offsets from
// them, so moving a constant moves every effect built on it.
constexpr Vec3 kOverEnemy{360, 820, 0};
constexpr Vec3 kOverGuardian{360, 610, 0};

// Builds one hidden group and returns it so the caller can hang its pictures inside; showing or
// hiding the group is then enough for all of them.
Element& effectObject(Element& parent, const char* name, Vec3 at, Vec2 size) {
    Element& e = parent.addChild(name);
    e.position = at;
    e.size = size;
    e.setShown(false);
    return e;
}

// An animated picture whose sprite the specials set through its holder.
Element& heldPicture(Element& parent, const std::string& name, const std::string& role, Vec3 at, Vec2 size) {
    // The picture is only a stand-by until a sprite arrives through the holder. The role is the
    // key for that, so it must match the name the strike kinds list under holders exactly.
    Element& e = picture(parent, name, at, size, "blank");
    e.anim();
    e.addComponent<PictureHolder>(role);
    return e;
}

void addStrikes(Element& root) {
    Element& rapid = effectObject(root, "RapidAttack", kOverGuardian, {260, 200});
    heldPicture(rapid, "SpRapid", "ShowEnemyAttackSpRapid", {0, 0, 0}, {260, 200});

    Element& claw = effectObject(root, "ClawAttack", kOverGuardian, {260, 260});
    heldPicture(claw, "SpClawRight", "ShowEnemyAttackSpClawRight", {60, 0, 0}, {140, 220});
    // The negative x scale flips the left claw into a mirror of the right one, at -60 against 60;
    // the two effect pictures below are paired the same way.
    heldPicture(claw, "SpClawLeft", "ShowEnemyAttackSpClawLeft", {-60, 0, 0}, {140, 220}).scale = {-1, 1, 1};
    heldPicture(claw, "SpClawEffectRight", "ShowEnemyAttackSpClawEffectRight", {60, 0, 0}, {160, 240});
    heldPicture(claw, "SpClawEffectLeft", "ShowEnemyAttackSpClawEffectLeft", {-60, 0, 0}, {160, 240}).scale = {-1, 1, 1};

    Element& bite = effectObject(root, "BiteAttack", kOverGuardian, {260, 260});
    // Added before the jaws so that they draw over it. The jaws sit 70 above and below the centre
    // and are 110 high, which leaves a gap of 30 between them.
    heldPicture(bite, "SpBiteEffect", "ShowEnemyAttackSpBiteEffect", {0, 0, 0}, {240, 240});
    heldPicture(bite, "SpBiteUp", "ShowEnemyAttackSpBiteUp", {0, 70, 0}, {220, 110});
    heldPicture(bite, "SpBiteDown", "ShowEnemyAttackSpBiteDown", {0, -70, 0}, {220, 110});

    Element& paw = effectObject(root, "PawAttack", kOverGuardian, {220, 220});
    // The paw has one fixed picture and no holder, so there is nothing here for a strike to swap.
    picture(paw, "SpPaw", {0, 0, 0}, {220, 220}, "attackSpPaw").anim();

    picture(effectObject(root, "WaveAttack", kOverGuardian, {720, 320}), "SpWave", {0, 0, 0}, {720, 320},
            "attackSpWave");
    Element& rain = effectObject(root, "RainAttack", kOverGuardian, {720, 480});
    for (int i = 1; i <= 6; ++i) {
        // Six columns 120 apart, from x = -300 to x = 300. Each is 100 wide, so neighbours leave a
        // gap of 20 and the rain covers 700 of the group's 720.
        const float x = -300.0f + 120.0f * static_cast<float>(i - 1);
        picture(rain, "RainBlazonEnemy" + std::to_string(i), {x, 0, 0}, {100, 480}, "attackSpRain").anim();
    }
    // The poison works on the guardian, so its aura is built here and not with the enemy's.
    picture(effectObject(root, "AuraEnemyAttack", kOverGuardian, {260, 260}), "SpPoison", {0, 0, 0}, {260, 260},
            "auraPoison");
}

void addEnemyAuras(Element& root) {
    Element& aura = effectObject(root, "AuraDefenceAttack", kOverEnemy, {300, 300});
    heldPicture(aura, "SpAuraBg", "ShowEnemyAttackSpAuraBg", {0, 0, 0}, {300, 300});
    // Names and sizes are matched by index, so both lists need an entry for each of the six turns
    // of the loop. Roles simply count on: "AuraUp2" is the fourth entry and answers to
    // "ShowEnemyAttackSpAuraUp4", at x = 24.
    const char* rising[] = {"AuraUp", "AuraUpLarge", "AuraUpSmall", "AuraUp2", "AuraUpLarge2", "AuraUpSmall2"};
    const Vec2 sizes[] = {{80, 80}, {110, 110}, {50, 50}, {80, 80}, {110, 110}, {50, 50}};
    for (int i = 0; i < 6; ++i) {
        const float x = -120.0f + 48.0f * static_cast<float>(i);
        heldPicture(aura, rising[i], "ShowEnemyAttackSpAuraUp" + std::to_string(i + 1), {x, -80, 0},
                    sizes[i]);
    }
    picture(effectObject(root, "Heal1Attack", kOverEnemy, {260, 260}), "SpHeal", {0, 0, 0}, {260, 260},
            "attackSpHeal");
    picture(effectObject(root, "AuraDefenceImune", kOverEnemy, {280, 280}), "SpShield", {0, 0, 0}, {280, 280},
            "auraImune");
    // The legendary dragon's weapons, lit for good by its aura.
    Element& weapons = root.addChild("WeaponBlazonEnemy");
    weapons.position = kOverEnemy;
    for (int i = 1; i <= 4; ++i) weapons.addChild("WeaponBlazonEnemy" + std::to_string(i)).anim();

    Element& heal = panel(root, "HealBoxEnemy", {360, 960, 0}, {120, 56}, kLightPanel);
    heal.addComponent<HealBoxEnemy>();
    label(heal, "HealEnemyText", {0, 0, 0}, {110, 50}, "", {.fontSize = 32, .bold = true});
}

void addSpecialSounds(Element& root) {
    Element& sounds = root.addChild("EnemySpecialSounds");
    for (const char* name : {"RapidAttackSound", "HealSound", "SlashAttackSound", "DefenceSound", "PawAttackSound",
                             "BiteAttackSound", "WaveAttackSound"}) {
        // The clip is named after the element with a small first letter: "HealSound" plays
        // "healSound". The shift works only for a name that begins with a capital from A to Z.
        std::string clip = name;
        clip[0] = static_cast<char>(clip[0] - 'A' + 'a');
        sounds.addChild(name).snd().clip = clip;
    }
}

}  // namespace

// Later parts draw over earlier ones, so the strikes come after the auras.
void addEnemySpecialEffects(Element& root) {
    addEnemyAuras(root);
    addStrikes(root);
    addSpecialSounds(root);
}

}  // namespace numeria
