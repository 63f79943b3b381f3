/*
 * Walks the player through a tutorial battle, one table step a tap. Start finds the elements and
 * the script for the saved progress and shows the opening line; from then on changeChat takes the
 * step numbered chatSeq, hands its screen changes to apply and its line to TypeSentence. isType
 * links the two: TypeSentence holds it true while it types, and changeChat refuses taps meanwhile,
 * so one line is finished before the next begins. isSkillAllowed reads the same counter, so the
 * skill button follows the taps, not the typing.
 */
#include "battle/tutorial/TutorialBattle.h"

#include "battle/TouchController.h"
#include "battle/tutorial/TutorialBattleScript.h"
#include "data/StoryStep.h"
#include "engine/Element.h"
#include "engine/Scene.h"
#include "engine/SceneParts.h"
#include "save/SaveSystem.h"

namespace numeria {
namespace {

// The length in bytes of the UTF-8 character that starts with `lead`.
std::size_t characterLength(unsigned char lead) {
    // The tests go from the largest lead byte down, since a longer character's lead byte would
    // also pass the tests below its own. "×" starts with 0xC3, fails the first two and gives 2; an
    // ASCII letter falls through to 1.
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

void setShown(Element* e, bool shown) {
    if (e) e->setShown(shown);
}

}  // namespace

void ShowTutorialBattleEvent::Start() {
    Scene& s = scene();
    touchController = s.findObjectOfType<TouchController>();
    charName = s.find("TutorialCharName");
    charText = s.find("TutorialCharText");
    animatorBlack = animatorOf(s, "TutorialBlack");
    animatorBlackDown = animatorOf(s, "TutorialBlackDown");
    arrowStrongWeak = s.find("ArrowStrongWeak");
    arrowHP = s.find("ArrowHP");
    arrowSP = s.find("ArrowSP");
    arrowTime = s.find("ArrowTime");
    arrowQuestion = s.find("ArrowQuestion");
    arrowSkill = s.find("ArrowSkill");
    soundTyping = soundOf(s, "SoundTyping");
    for (Element* arrow : {arrowStrongWeak, arrowHP, arrowSP, arrowTime, arrowQuestion, arrowSkill})
        setShown(arrow, false);

    charname = kTutorialSpeaker;
    progress = SaveSystem::LoadGameProgress().progress;
    script = tutorialScriptFor(progress);
    if (script) chartext = script->opening;
    chatSeq = 1;
    showText();
    if (charName) charName->txt().value = charname;
    isType = false;
}

bool ShowTutorialBattleEvent::isSkillAllowed() const {
    // The skill script ends with step 8. The tap that performs it raises chatSeq to 9 before its
    // line has typed out, and 9 is the value tested here.
    return progress != StoryStep::BeginingAfterTutor || chatSeq >= kTutorialSkillStep;
}

void ShowTutorialBattleEvent::changeChat() {
    if (isType) return;
    const TutorialStep* step = script ? script->step(chatSeq) : nullptr;
    // Counted before the step is performed, so anything reached from apply or the typing already
    // sees the next step's number.
    ++chatSeq;
    if (!step) return;
    if (!script->changesAfterLine) apply(*step);
    // The view is copied into a string that the coroutine keeps as its by-value parameter, so the
    // text outlives this call. An empty line starts no routine and leaves isType false.
    if (!step->line.empty()) startRoutine(TypeSentence(std::string(step->line)));
    if (script->changesAfterLine) apply(*step);
}

void ShowTutorialBattleEvent::apply(const TutorialStep& step) {
    using C = TutorialChange;
    for (const TutorialChange change : step.changes) {
        switch (change) {
            case C::None: break;
            case C::BarOn: setFlag(animatorBlack, "isShowBar", true); break;
            case C::BarOff: setFlag(animatorBlack, "isShowBar", false); break;
            case C::ControllerOn: setFlag(animatorBlack, "isShowController", true); break;
            case C::ControllerOff: setFlag(animatorBlack, "isShowController", false); break;
            case C::QuestionOn: setFlag(animatorBlackDown, "isShowQuestion", true); break;
            case C::QuestionOff: setFlag(animatorBlackDown, "isShowQuestion", false); break;
            case C::SkillOn:
                setFlag(animatorBlack, "isShowSkill", true);
                setFlag(animatorBlackDown, "isShowSkill", true);
                break;
            case C::ShowArrowStrongWeak: setShown(arrowStrongWeak, true); break;
            case C::HideArrowStrongWeak: setShown(arrowStrongWeak, false); break;
            case C::ShowArrowHp: setShown(arrowHP, true); break;
            case C::HideArrowHp: setShown(arrowHP, false); break;
            case C::ShowArrowSp: setShown(arrowSP, true); break;
            case C::HideArrowSp: setShown(arrowSP, false); break;
            case C::ShowArrowTime: setShown(arrowTime, true); break;
            case C::HideArrowTime: setShown(arrowTime, false); break;
            case C::ShowArrowQuestion: setShown(arrowQuestion, true); break;
            case C::HideArrowQuestion: setShown(arrowQuestion, false); break;
            case C::ShowArrowSkill: setShown(arrowSkill, true); break;
            case C::StartFight:
                if (touchController) touchController->startBattleAfterTutorial();
                break;
        }
    }
}

void ShowTutorialBattleEvent::showText() {
    if (charText) charText->txt().value = chartext;
}

// One character a frame, the first in the frame of the tap; the tap after the last
// character's frame is the first one taken.
Routine ShowTutorialBattleEvent::TypeSentence(std::string sentence) {
    isType = true;
    play(soundTyping);
    chartext.clear();
    std::size_t at = 0;
    while (at < sentence.size()) {
        const std::size_t length = characterLength(static_cast<unsigned char>(sentence[at]));
        // append stops at the end of the string, so a character cut off there adds just the bytes
        // that are left; at then lies past the size and ends the loop.
        chartext.append(sentence, at, length);
        at += length;
        showText();
        co_await nextFrame();
    }
    isType = false;
    if (soundTyping) soundTyping->stop();
}

}  // namespace numeria
