// The two tutorial scripts: the basic tutorial (game progress 0) and the skill tutorial
// (game progress 1), one step a row. The lines are the game's texts as they stand,
// their odd spellings and spacing included.
#include "battle/tutorial/TutorialBattleScript.h"

namespace numeria {
namespace {

using C = TutorialChange;

// Steps run from 1 without a gap, because changeChat asks for one number after the other and a
// missing one would be a tap without effect. {} gives five None, the enum's zero value. Changes
// last until a later row undoes them: ShowArrowHp of step 9 ends in step 10, while BarOn of step 9
// holds through 10 and 11 until BarOff in step 12. Each arrow shown here is hidden again before
// step 19. Step 7 fills all five places, and a sixth would not compile. Step 19 has no line, so
// its tap starts the fight without typing.
constexpr std::array<TutorialStep, 19> kBasic{{
    // step  screen changes before the line                                                    line typed
    { 1, {},                                                                                          "You will battle using your equiped Numerion."},
    { 2, {C::BarOn, C::ShowArrowStrongWeak},                                                          "Every Guardian have their strong and weakness:\nPlus (+)\nMinus (-)\nMultiply (×)\nDivide (÷)"},
    { 3, {C::ControllerOn, C::QuestionOn, C::ShowArrowQuestion},                                      "When the question have same symbol with Guardian's strong type, then it give more damage."},
    { 4, {},                                                                                          "For example, we have addition (+) question, and your Guardian strong type also plus (+)."},
    { 5, {},                                                                                          "If you answer correctly, it will give more damage / CRITICAL ATTACK."},
    { 6, {},                                                                                          "However, if the question have same symbol with Guardian's weak type, then it give less damage."},
    { 7, {C::HideArrowStrongWeak, C::HideArrowQuestion, C::BarOff, C::ControllerOff, C::QuestionOff}, "If your answer is wrong, then your Guardian will not attack."},
    { 8, {},                                                                                          "You will face next enemy, when enemy's HP goes to 0."},
    { 9, {C::BarOn, C::ShowArrowHp},                                                                  "But, if  your Guardian HP goes to 0, then you lose the battle."},
    {10, {C::HideArrowHp, C::ShowArrowTime},                                                          "Also, each Guardian have their time limit."},
    {11, {},                                                                                          "If your Guardian time goes to 0, you lose the battle."},
    {12, {C::BarOff, C::HideArrowTime},                                                               "Oh, 1 important things!"},
    {13, {},                                                                                          "Every Guardian that you control have special skill."},
    {14, {C::BarOn, C::ShowArrowSp},                                                                  "When their SP is full, you can use their skill."},
    {15, {C::BarOff, C::HideArrowSp},                                                                 "Every Numerion species have their unique skill, like attack, heal, give battle effect."},
    {16, {},                                                                                          "Ok, that's the basic of math battle."},
    {17, {},                                                                                          "Let's defeat 3 slime for this training."},
    {18, {},                                                                                          "Answer the math question by click on the number button, then click \"OK Execute\"."},
    {19, {C::StartFight},                                                                             ""},
}};

// The number of rows is tied to kTutorialSkillStep: the tap that performs step 8 leaves chatSeq at
// 9, the value that opens the skill button. If a line is added or removed, that constant has to
// move too, or the button opens one tap early or stays shut until a further tap. SkillOn and
// ShowArrowSkill stand in the last row, so the button is uncovered by the same tap that opens it,
// and no row undoes them.
constexpr std::array<TutorialStep, 8> kSkill{{
    // step  screen changes after its start  line typed
    { 1, {},                              "Guardian skill have 2 main type: \"Direct\" and \"Effect\""},
    { 2, {},                              "\"Direct\" type will give effect directly when activated."},
    { 3, {},                              "While \"Effect\" type will give the battle effect as long they activated."},
    { 4, {},                              "Look's like your SP is full.."},
    { 5, {},                              "Emperon have special \"Effect\" skill."},
    { 6, {},                              "Which change the battle question into \"0\" or \"1\" number."},
    { 7, {},                              "It's also give \"Direct\" attack after effect ends."},
    { 8, {C::SkillOn, C::ShowArrowSkill}, "Let's try it.\nClick on Skill button."},
}};

// The steps are spans over kBasic and kSkill, which have static storage, so the pointers handed
// out below stay valid for the whole run. Progress numbers must differ, because the lookup takes
// the first match.
constexpr std::array<TutorialScript, 2> kScripts{{
    // progress  opening line                                    changes after the line  steps
    {0, "Ok, Let me explain basic of Math Battle..",         false, kBasic},
    {1, "Ok, Let me explain bit detail of battle mechanic.", true,  kSkill},
}};

}  // namespace

// Compares the step field, not the row's position. Asking the skill script for 9 passes all eight
// rows and gives null, which changeChat takes as the end of the script.
const TutorialStep* TutorialScript::step(int n) const {
    for (const TutorialStep& s : steps)
        if (s.step == n) return &s;
    return nullptr;
}

std::span<const TutorialScript> tutorialScripts() { return kScripts; }

// Progress 2, for example, matches neither row and gives null; ShowTutorialBattleEvent then has no
// opening line to show and performs no steps.
const TutorialScript* tutorialScriptFor(int progress) {
    for (const TutorialScript& script : kScripts)
        if (script.progress == progress) return &script;
    return nullptr;
}

}  // namespace numeria
