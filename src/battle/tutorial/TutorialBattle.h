// ShowTutorialBattleEvent: the guide of the two tutorial battles.
//
// At game progress 0 and 1 the summon's end shows the tutorial panel instead of
// starting the fight (TouchController). Each tap on the panel (changeChat) performs the
// next step of the progress's script (TutorialBattleScript.h): its screen changes and
// its line, typed one character a frame (a line break counts as one; "×" is one
// character, not its two bytes). Taps while a line types are refused, without a count.
// Taps past the script, or at any other progress, only count up.
//
// The basic tutorial lets the fight begin with its last step (startBattleAfterTutorial
// hides the panel and starts the clocks); the skill tutorial leaves that to the skill
// button, which it opens from the tap on its last line (isSkillAllowed), while that
// line still types.
#pragma once

#include <string>

#include "engine/Component.h"

namespace numeria {

class Animator;
class Element;
class SoundSource;
class TouchController;
struct TutorialScript;
struct TutorialStep;

class ShowTutorialBattleEvent : public Component {
public:
    std::string charname;       // the speaker
    std::string chartext;       // the line as typed so far
    int chatSeq = 1;            // the next step
    bool isType = false;        // a line is typing: taps are refused
    int progress = 0;           // the game progress at scene start
    Element* charName = nullptr;
    Element* charText = nullptr;
    Animator* animatorBlack = nullptr;      // the upper dimming overlay
    Animator* animatorBlackDown = nullptr;  // the lower one
    Element* arrowStrongWeak = nullptr;
    Element* arrowHP = nullptr;
    Element* arrowSP = nullptr;
    Element* arrowTime = nullptr;
    Element* arrowQuestion = nullptr;
    Element* arrowSkill = nullptr;
    SoundSource* soundTyping = nullptr;
    TouchController* touchController = nullptr;

    void Start() override;
    // A tap on the panel.
    void changeChat();
    // Whether the skill button may act: always, but in the skill tutorial only from the
    // tap on its last line.
    bool isSkillAllowed() const;

private:
    const TutorialScript* script = nullptr;
    void apply(const TutorialStep& step);
    void showText();
    Routine TypeSentence(std::string sentence);
};

}  // namespace numeria
