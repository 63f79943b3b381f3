// AttackGuardianSpecial: the effects of the guardian's skills over the enemy, and the
// enemy-HP hand-over, the only road by which skill damage, return damage and damage over
// time reach the enemy fighting now.
//
// The effects (SkillEffects.h): a skill picks its pictures (select) and then shows its
// effect (show) in the same frame. A timed effect hides itself: its routine waits the
// row's time once and then hides what the row lists, lowers its flags and hides the
// skill-name box. The bomb of "Explosion" has two steps: the bomb for 0.5 s, then the
// blast for 0.5 s. The immunity shield (show DefenceImune with its seconds) is the one
// effect with a rule in it: when its routine ends it lowers the guardian's immunity
// (Calculate::imune), and nothing else does. Effects that last while the SP gauge
// drains end by a persistent hide or by the skill's finishing effect. A routine runs to
// its end once started, after the battle's end too; two starts of one effect have a
// routine each, and the first to end hides the shared elements. The skill-name box is
// shared by all: whatever ends first hides it.
//
// The hand-over: the callers keep one contract: they first store the damage in
// Calculate::damageCounterSp (0 when their rule spares an immune enemy), then pass the
// enemy's HP minus that damage, and call only while the battle clock runs. The hand-over
// then, in this order: sets the enemy's HP to the value as it is (it may be 0 or below),
// opens the special hit box (which shows the number and reads the new HP for its defeat
// burst), and runs the enemy's defeat check on the new HP (a fall, or the last enemy's
// special at half its HP). Skill hits use showBoxDamageEnemy, return damage and ticks
// showBoxReturnDamageEnemy; the two do the same.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "battle/SkillEffects.h"
#include "engine/Component.h"

namespace numeria {

class Calculate;
class DamageAttackBoxSp;
class Element;
class MainEnemy;
class PictureHolder;
class SoundSource;

class AttackGuardianSpecial : public Component {
public:
    DamageAttackBoxSp* damageAttackBoxSp = nullptr;
    MainEnemy* mainEnemy = nullptr;
    Calculate* calculate = nullptr;
    SoundSource* windEffect = nullptr;            // the finishing laser's wind
    SoundSource* laserExplosionEffect = nullptr;  // and its blast

    void Start() override;

    // [SECTION] Effects
    // Puts the selector's pictures on its holders.
    void select(SpSelector selector);
    // Shows an effect; `longImune` is the shield's seconds (DefenceImune only).
    void show(SpShow effect, int longImune = 0);
    void hide(SpHide effect);
    // The skill-name box's text: the skill now shown.
    void setSkillName(const std::string& name);

    // [SECTION] The enemy-HP hand-over
    void showBoxDamageEnemy(int currentEnemyHP);
    // The next special hit on the enemy shows the front smoke.
    void markSpecialHitCritical();
    void showBoxReturnDamageEnemy(int currentEnemyHP);

private:
    std::unordered_map<std::string_view, Element*> elements_;
    std::unordered_map<std::string_view, PictureHolder*> holders_;

    Element* elementNamed(std::string_view name);
    void setShown(std::string_view name, bool shown, float scale = 1.0f);
    void setFlags(const std::vector<SpFlag>& flags, bool on);
    Routine hideAfter(const SpShowRow* row, float seconds);
    Routine hideBomb();
};

}  // namespace numeria
