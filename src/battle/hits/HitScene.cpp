// Layout: the enemy fighting stands around (360, 820); the hit pictures and boxes are
// centred there. In each box, back to front: the two back smokes, the explosion, the hit
// effect, the front smoke, then the numbers (bold, as every number in battle).
#include "battle/hits/HitScene.h"

#include "battle/guardian/AttackGuardianSpecial.h"
#include "battle/hits/DamageDisplays.h"
#include "battle/hits/HitBoxes.h"
#include "battle/hits/HitPictures.h"
#include "common/ScreenKit.h"
#include "engine/Element.h"

namespace numeria {
namespace {

using namespace ui;

constexpr Vec3 kOverEnemy{360, 820, 0};
const TextStyle kNumberStyle{.fontSize = 36, .colour = kLightText, .bold = true};

Element& animatedPicture(Element& parent, const char* name, Vec3 at, Vec2 size, const char* sprite) {
    Element& e = picture(parent, name, at, size, sprite);
    e.anim();
    return e;
}

// The smokes, effects and hit sound both boxes have, with the box's own element
// shown and hidden by its component.
Element& addBox(Element& parent, const char* name) {
    Element& box = parent.addChild(name);
    box.position = kOverEnemy;
    box.size = {260, 260};
    box.anim();
    animatedPicture(box, "SmokeBack", {-40, 10, 0}, {200, 160}, "attackSmokeBack");
    animatedPicture(box, "SmokeBack2", {40, -10, 0}, {200, 160}, "attackSmokeBack");
    animatedPicture(box, "AttackEffectExplosion", {0, 0, 0}, {240, 240}, "attackEffectExplosion").setShown(false);
    animatedPicture(box, "AttackEffect", {0, 0, 0}, {180, 180}, "attackEffectNormal").setShown(false);
    animatedPicture(box, "SmokeFront", {0, -40, 0}, {220, 120}, "attackSmokeFront");
    box.addChild("EnemyDamaged").snd().clip = "enemyDamaged";
    return box;
}

}  // namespace

void addHitResolution(Element& enemies) {
    if (Element* normal = enemies.find("AttackGuardianNormal")) {
        normal->anim();
        normal->addComponent<AttackGuardianNormal>();
    }
    animatedPicture(enemies, "AttackGuardianCritical", {360, 800, 0}, {220, 220}, "attackCriticalGreen")
        .addComponent<AttackGuardianCritical>();

    Element& box = addBox(enemies, "DamageAttackBox");
    // The white numbers and words stand over the sky and the blow's fire, either of which
    // may be as light as they are: each on a dark tag of its own.
    Element& counter = label(box, "DamageCounter", {0, 70, 0}, {130, 56}, "", kNumberStyle);
    counter.addComponent<DamageCounter>();
    tagUnderText(counter);
    Element& category = label(box, "DamageText", {0, 124, 0}, {240, 44}, "", {.colour = kLightText, .bold = true});
    category.addComponent<DamageText>();
    tagUnderText(category);
    box.addComponent<DamageAttackBox>();

    Element& boxSp = addBox(enemies, "DamageAttackBoxSp");
    tagUnderText(label(boxSp, "DamageCounterSp", {0, 70, 0}, {130, 56}, "", kNumberStyle));
    boxSp.addComponent<DamageAttackBoxSp>();

    enemies.addChild("AttackGuardianSpecial").addComponent<AttackGuardianSpecial>();
}

}  // namespace numeria
