// Layout: the enemy fighting stands around (360, 820), the guardian at (360, 610). The
// strikes, the rain and the wave are centred on the enemy; the lasers run from the
// guardian up to it; the heals, the shield and the guardian's aura are centred on the
// guardian; the skill-name box sits between the two.
#include "battle/guardian/SkillEffectScene.h"

#include <string>

#include "common/ScreenKit.h"
#include "engine/Element.h"
#include "engine/PictureHolder.h"

namespace numeria {
namespace {

using namespace ui;

constexpr Vec3 kOverEnemy{360, 820, 0};
constexpr Vec3 kOverGuardian{360, 610, 0};
// The midpoint of the two centres above: 715 is halfway between 610 and 820. It has to be moved by
// hand if either of them changes.
constexpr Vec3 kBetween{360, 715, 0};

// Makes the outer element that a show operation finds by name and reveals. Hiding it here keeps
// its parts out of sight too, so they need no hiding of their own. Their positions are offsets
// from this element's centre.
Element& effect(Element& parent, const char* name, Vec3 at, Vec2 size) {
    Element& e = parent.addChild(name);
    e.position = at;
    e.size = size;
    e.setShown(false);
    return e;
}

// An animated part with a fixed picture.
Element& animated(Element& parent, const std::string& name, Vec3 at, Vec2 size, const char* sprite) {
    Element& e = picture(parent, name, at, size, sprite);
    e.anim();
    return e;
}

// An animated picture holder: the selectors set its picture.
Element& holder(Element& parent, const std::string& role, Vec3 at, Vec2 size) {
    // The role is both the element's name and the key given to its PictureHolder, so it must be
    // spelt exactly as in the place lists of SkillEffectTable.cpp. The blank picture stands until
    // a selector puts a real one there.
    Element& e = picture(parent, role, at, size, "attackSpBlank");
    e.anim();
    e.addComponent<PictureHolder>(role);
    return e;
}

void addStrikes(Element& root) {
    holder(effect(root, "Paw1", kOverEnemy, {220, 220}), "ShowAttackSpPaw", {0, 0, 0}, {220, 220});
    // The offset of -120 puts the thrown picture at y 700, below the enemy's centre and on the
    // guardian's side.
    holder(effect(root, "Sting1", kOverEnemy, {160, 160}), "ShowAttackSpThrow", {0, -120, 0}, {120, 120});
    Element& claw = effect(root, "Claw1", kOverEnemy, {260, 260});
    holder(claw, "ShowAttackSpClawLeft", {-60, 0, 0}, {140, 220});
    holder(claw, "ShowAttackSpClawRight", {60, 0, 0}, {140, 220});
    holder(claw, "ShowAttackSpClawEffectLeft", {-60, 0, 0}, {160, 240});
    holder(claw, "ShowAttackSpClawEffectRight", {60, 0, 0}, {160, 240});
    Element& bite = effect(root, "Bite1", kOverEnemy, {260, 260});
    holder(bite, "ShowAttackSpBiteEffect", {0, 0, 0}, {240, 240});
    holder(bite, "ShowAttackSpBiteUp", {0, 70, 0}, {220, 110});
    holder(bite, "ShowAttackSpBiteDown", {0, -70, 0}, {220, 110});
    holder(effect(root, "Rapid1", kOverEnemy, {260, 200}), "ShowAttackSpRapid", {0, 0, 0}, {260, 200});
    Element& rain = effect(root, "Rain1", kOverEnemy, {720, 480});
    for (int i = 1; i <= 6; ++i) {
        // Spreads the six drops evenly about the centre: i = 1 gives -300 and i = 6 gives 300.
        // With a width of 100 and a step of 120, a gap of 20 stays between neighbours and the row
        // fits the 720 of its parent.
        const float x = -300.0f + 120.0f * static_cast<float>(i - 1);
        holder(rain, "ShowAttackSpRain" + std::to_string(i), {x, 0, 0}, {100, 160});
    }
    // The bomb rests between the fighters, while the blast that follows in the code is a separate
    // element over the enemy.
    Element& bomb = effect(root, "Bomb1", kBetween, {120, 120});
    animated(bomb, "BombAttack", {0, 0, 0}, {120, 120}, "attackSpBomb");
    animated(effect(root, "NuclearExplode", kOverEnemy, {320, 320}), "NuclearExplodeBlast", {0, 0, 0}, {320, 320},
             "attackSpNuclearExplode");
    // Besides its blast picture, the outer element is animated as well. It is looked up by name
    // because the line above passed it straight on without keeping a reference.
    root.find("NuclearExplode")->anim();
    Element& wave = effect(root, "CircleOceanWave", kOverEnemy, {600, 600});
    holder(wave, "ShowAttackSpCircle", {0, 0, 0}, {600, 600});
}

void addLasers(Element& root) {
    Element& green = effect(root, "LaserGreen", kBetween, {80, 260});
    animated(green, "LaserBodyGreen", {0, 0, 0}, {60, 240}, "attackSpLaserGreen");
    animated(green, "LaserHeadGreen", {0, 110, 0}, {100, 100}, "attackSpLaserGreen");
    Element& bolts = effect(root, "BoltWave", kOverEnemy, {400, 300});
    animated(bolts, "BoltUp1", {-120, 80, 0}, {80, 140}, "attackSpBolt");
    animated(bolts, "BoltUp2", {120, 80, 0}, {80, 140}, "attackSpBolt");
    animated(bolts, "BoltDown1", {-120, -80, 0}, {80, 140}, "attackSpBolt");
    animated(bolts, "BoltDown2", {120, -80, 0}, {80, 140}, "attackSpBolt");
    for (int i = 1; i <= 2; ++i) {
        const std::string n = std::to_string(i);
        // The two beams stand 40 to either side of the guardian's x of 360.
        const float x = i == 1 ? 320.0f : 400.0f;
        Element& bun = effect(root, i == 1 ? "LaserBun1" : "LaserBun2", {x, 715, 0}, {40, 220});
        animated(bun, "LaserBodyBun" + n, {0, 0, 0}, {30, 200}, "attackSpLaserBun");
        animated(bun, "LaserHeadBun" + n, {0, 100, 0}, {60, 60}, "attackSpLaserBun");
    }
    Element& up = effect(root, "LaserUp1", kBetween, {200, 260});
    animated(up, "LaserUpBeam1", {-30, 0, 0}, {40, 240}, "attackSpLaserUp");
    animated(up, "LaserUpBeam2", {30, 0, 0}, {40, 240}, "attackSpLaserUp");
}

void addGuardianEffects(Element& root) {
    picture(effect(root, "Heal1", kOverGuardian, {220, 220}), "Heal1Glow", {0, 0, 0}, {220, 220}, "attackSpHeal");
    picture(effect(root, "Heal2", kOverGuardian, {260, 260}), "Heal2Glow", {0, 0, 0}, {260, 260}, "attackSpHeal");
    Element& shield = effect(root, "Defence1", kOverGuardian, {260, 260});
    holder(shield, "ShowAttackSpShieldBg", {0, 0, 0}, {260, 260});
    holder(shield, "ShowAttackSpShieldCenter", {0, 0, 0}, {140, 160});
    Element& aura = effect(root, "AuraUp1", kOverGuardian, {300, 300});
    holder(aura, "ShowAttackSpAuraBg", {0, 0, 0}, {300, 300});
    // One size for each of the six rising pictures, in order; the loop below indexes this list, so
    // both must change together.
    const Vec2 sizes[] = {{80, 80}, {110, 110}, {50, 50}, {80, 80}, {110, 110}, {50, 50}};
    for (int i = 0; i < 6; ++i) {
        // Runs from -120 to 120 in steps of 48, and the enemy's four below run from -90 to 90 in
        // steps of 60.
        const float x = -120.0f + 48.0f * static_cast<float>(i);
        holder(aura, "ShowAttackSpAuraUp" + std::to_string(i + 1), {x, -80, 0}, sizes[i]);
    }
    Element& enemyAura = effect(root, "AuraUpEnemy1", kOverEnemy, {300, 300});
    holder(enemyAura, "ShowAttackSpAuraEnemyBg", {0, 0, 0}, {300, 300});
    for (int i = 0; i < 4; ++i) {
        const float x = -90.0f + 60.0f * static_cast<float>(i);
        holder(enemyAura, "ShowAttackSpAuraEnemyUp" + std::to_string(i + 1), {x, -80, 0}, {70, 70});
    }
}

void addSkillSounds(Element& root) {
    Element& sounds = root.addChild("SkillSounds");
    for (const char* name : {"SoundSpHeal", "SoundSpHeal2", "SoundSpDefenceUp", "SoundSpAttackUp", "SoundSpStringWeb",
                             "SoundSpPaw", "SoundSpLaser", "SoundSpRain", "SoundSpDoubleSlash", "SoundSpTrow",
                             "SoundSpBiteJaw", "SoundSpRapid", "SoundSpLaserMini", "SoundLaserMini", "SoundWindDie",
                             "SoundHeal", "WindEffect", "LaserExplosionEffect"}) {
        std::string clip = name;
        // Clip names differ from the element names in their first letter alone: "SoundSpHeal"
        // plays "soundSpHeal". The arithmetic holds for an ASCII capital, so a name added to the
        // list must begin with one.
        clip[0] = static_cast<char>(clip[0] - 'A' + 'a');
        sounds.addChild(name).snd().clip = clip;
    }
}

}  // namespace

// These three layers are hidden one by one because they have no common parent made by effect().
void addSkillBackdrop(Element& root) {
    picture(root, "BackgroundGreen", {360, 640, 0}, {720, 1280}, "attackSpZeroOneGreen").setShown(false);
    picture(root, "ZeroOneBack1", {360, 640, 0}, {720, 1280}, "attackSpZeroOne").setShown(false);
    picture(root, "ZeroOneFront1", {360, 700, 0}, {720, 900}, "attackSpZeroOne").setShown(false);
}

void addSkillEffects(Element& root) {
    Element& effects = root.addChild("GuardianSkillEffects");
    addGuardianEffects(effects);
    addStrikes(effects);
    addLasers(effects);
    // Added after the pictures so that the name draws over them. It is hidden by hand below, since
    // panel() is used here and not effect().
    Element& box = panel(effects, "SkillNameBox", kBetween, {320, 44}, kDarkPanel);
    label(box, "SkillNameText", {0, 0, 0}, {310, 40}, "", {.fontSize = 24, .colour = kLightText, .bold = true});
    box.setShown(false);
    addSkillSounds(effects);
}

}  // namespace numeria
