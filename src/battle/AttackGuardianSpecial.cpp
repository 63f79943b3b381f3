/*
 * Plays skill effects by looking up table rows and changing the scene elements they name: scale
 * makes an element visible or not, animator flags drive its motion, and picture holders take the
 * sprites. Start has to run first, because it fills the two name maps that the other methods read;
 * a name absent from them is skipped without a message. An effect that show starts may leave a
 * routine behind that undoes it later, while hide acts at once. Enemy damage takes a separate path
 * through showBoxDamageEnemy, where the order of the calls matters.
 */
#include "battle/AttackGuardianSpecial.h"

#include "battle/Calculate.h"
#include "battle/HitBoxes.h"
#include "battle/MainEnemy.h"
#include "engine/Element.h"
#include "engine/Log.h"
#include "engine/PictureHolder.h"
#include "engine/Scene.h"
#include "engine/SceneParts.h"

namespace numeria {

void AttackGuardianSpecial::Start() {
    Scene& s = scene();
    damageAttackBoxSp = s.findObjectOfType<DamageAttackBoxSp>();
    mainEnemy = s.findObjectOfType<MainEnemy>();
    calculate = s.findObjectOfType<Calculate>();
    windEffect = soundOf(s, "WindEffect");
    laserExplosionEffect = soundOf(s, "LaserExplosionEffect");

    // Every element and holder the tables name, found once.
    const auto keep = [&](std::string_view name) {
        // Tables repeat names, so the check saves a second scene search. The keys are views, not
        // copies, so the text behind each name must outlive this component.
        if (!elements_.count(name)) elements_[name] = s.find(name);
    };
    keep(kSkillNameBox);
    for (const SpShowRow& row : spShowRows()) {
        for (std::string_view n : row.shows) keep(n);
        for (std::string_view n : row.endHides) keep(n);
        for (const SpFlag& f : row.raises) keep(f.element);
        for (const SpFlag& f : row.endLowers) keep(f.element);
    }
    for (const SpHideRow& row : spHideRows())
        for (std::string_view n : row.hides) keep(n);
    // hideBomb uses these two names directly, so they are kept here whether or not a table row
    // lists them. Without an entry, setShown and setFlags would pass over them.
    keep("BombAttack");
    keep("NuclearExplode");
    for (const SpSelectorRow& row : spSelectorRows()) {
        for (const auto& place : spHolderPlaces(row.group))
            for (std::string_view role : place)
                if (!holders_.count(role)) holders_[role] = PictureHolder::find(s, role);
    }
    keep(kAuraBackground);
    keep(kEnemyAuraBackground);
    keep(kWaveCircle);
}

// Uses find rather than operator[], so asking for an unknown name adds no empty entry. An element
// that Start didn't keep gives null even if the scene has it.
Element* AttackGuardianSpecial::elementNamed(std::string_view name) {
    const auto it = elements_.find(name);
    return it == elements_.end() ? nullptr : it->second;
}

// Hiding means zero scale; the active flag isn't touched. The scale argument counts only when
// showing, and it replaces whatever scale the element had, so a hidden element doesn't remember
// its old size.
void AttackGuardianSpecial::setShown(std::string_view name, bool shown, float scale) {
    if (Element* e = elementNamed(name)) e->scale = shown ? Vec3{scale, scale, scale} : Vec3{0, 0, 0};
}

void AttackGuardianSpecial::setFlags(const std::vector<SpFlag>& flags, bool on) {
    for (const SpFlag& f : flags)
        if (Element* e = elementNamed(f.element)) e->anim().setBool(f.flag, on);
}

void AttackGuardianSpecial::setSkillName(const std::string& name) {
    if (Element* box = elementNamed(kSkillNameBox))
        if (Element* text = box->find("SkillNameText")) text->txt().value = name;
}

// [SECTION] Effects

void AttackGuardianSpecial::select(SpSelector selector) {
    const SpSelectorRow* row = spSelectorRow(selector);
    if (!row) return;
    const auto places = spHolderPlaces(row->group);
    // Place i gets picture i, and every role within one place gets the same picture. The loop ends
    // at the shorter list: with two places and one picture, the second place keeps its earlier
    // sprite.
    for (std::size_t i = 0; i < places.size() && i < row->pictures.size(); ++i) {
        for (std::string_view role : places[i]) {
            const auto it = holders_.find(role);
            if (it != holders_.end() && it->second) it->second->setSprite(row->pictures[i]);
        }
    }
    if (row->largeBackground) {
        // Set once, never set back: a second use finds it enlarged already.
        const std::string_view background =
            row->group == SpHolderGroup::EnemyAura ? kEnemyAuraBackground : kAuraBackground;
        if (Element* e = elementNamed(background)) e->scale = {1.3f, 1.3f, 1.0f};
    }
    if (row->auraFlags) {
        for (const std::string_view token : spHolderPlaces(SpHolderGroup::GuardianAura)[1])
            if (Element* e = elementNamed(token)) e->anim().setBool("isUp", true);
    }
}

void AttackGuardianSpecial::show(SpShow effect, int longImune) {
    const SpShowRow* row = spShowRow(effect);
    if (!row) return;
    // An empty name leaves the circle's present sprite alone. The picture is set before the
    // elements are shown, so the circle doesn't appear with the previous effect's picture.
    if (!row->circlePicture.empty()) {
        const auto it = holders_.find(kWaveCircle);
        if (it != holders_.end() && it->second) it->second->setSprite(row->circlePicture);
    }
    if (row->showsBox) setShown(kSkillNameBox, true);
    for (std::string_view name : row->shows) setShown(name, true, row->scale);
    setFlags(row->raises, true);
    if (row->playsLaserSounds) {
        play(windEffect);
        play(laserExplosionEffect);
    }
    // Picks how the effect ends. The bomb and the shield are tested first, so a time in their rows
    // is not used; the shield lasts the caller's seconds. A row with a time of 0 starts no
    // routine, and its elements stay until something else hides them.
    if (effect == SpShow::Explossion) {
        startRoutine(hideBomb());
    } else if (effect == SpShow::DefenceImune) {
        startRoutine(hideAfter(row, static_cast<float>(longImune)));
    } else if (row->hideAfter > 0.0f) {
        startRoutine(hideAfter(row, row->hideAfter));
    }
}

// The row is read again after the wait, so the pointer must refer to a table row that stays in
// place, not to a temporary copy.
Routine AttackGuardianSpecial::hideAfter(const SpShowRow* row, float seconds) {
    co_await wait(seconds);
    for (std::string_view name : row->endHides) setShown(name, false);
    setFlags(row->endLowers, false);
    if (row->endHidesBox) setShown(kSkillNameBox, false);
    // The shield's end is the only thing that lowers the guardian's immunity.
    if (row->show == SpShow::DefenceImune && calculate) calculate->endImmunity();
}

// With both waits at 0.5 s, the blast replaces the bomb at 0.5 s and everything, the name box
// included, is gone at 1 s. Each flag is lowered again so that the next use can raise it afresh.
Routine AttackGuardianSpecial::hideBomb() {
    co_await wait(kBombFlight);
    setShown("Bomb1", false);
    setFlags({{"BombAttack", "FireBomb"}}, false);
    setShown("NuclearExplode", true);
    setFlags({{"NuclearExplode", "isHit"}}, true);
    co_await wait(kBombBlast);
    setShown("NuclearExplode", false);
    setFlags({{"NuclearExplode", "isHit"}}, false);
    setShown(kSkillNameBox, false);
}

// Touches only the scale of the listed elements. Flags stay as they are, and a routine that show
// started keeps waiting and still does its own hiding later.
void AttackGuardianSpecial::hide(SpHide effect) {
    if (const SpHideRow* row = spHideRow(effect))
        for (std::string_view name : row->hides) setShown(name, false);
}

// [SECTION] The enemy-HP hand-over

void AttackGuardianSpecial::showBoxDamageEnemy(int currentEnemyHP) {
    // Without an enemy nothing happens, not even the hit box. A missing hit box, by contrast,
    // skips only the display, and the defeat check still runs.
    if (!mainEnemy) return;
    mainEnemy->takeHit(currentEnemyHP);
    if (damageAttackBoxSp) damageAttackBoxSp->show();
    mainEnemy->enemyDefeat();
}

// Call this before the hand-over, since showBoxDamageEnemy opens the box itself.
void AttackGuardianSpecial::markSpecialHitCritical() {
    if (damageAttackBoxSp) damageAttackBoxSp->markCritical(true);
}

void AttackGuardianSpecial::showBoxReturnDamageEnemy(int currentEnemyHP) { showBoxDamageEnemy(currentEnemyHP); }

}  // namespace numeria
