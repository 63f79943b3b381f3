// TutorialBattleScript: the guide of the two tutorial battles, as tables.
//
// At game progress 0 (the basics) and 1 (the guardian skill) the battle stops after the
// summon and Prof. Integral explains the battle one line a tap (ShowTutorialBattleEvent).
// Each step of a script may change the screen (lift a dimming overlay from one area,
// show or hide a pointer arrow, let the fight begin) and types one line. In the basic
// tutorial a step's changes come before its line; in the skill tutorial after its line
// has started typing. The lines are the game's own texts and stand exactly as written
// (the tables are TutorialBattleScriptTable.cpp).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace numeria {

// One screen change of a step. The overlay flags name what they uncover: the upper
// overlay has "isShowBar" (the guardian's bars and strong/weak display),
// "isShowController" and "isShowSkill"; the lower one "isShowQuestion" and "isShowSkill".
enum class TutorialChange : std::uint8_t {
    None,
    BarOn, BarOff,                // upper "isShowBar"
    ControllerOn, ControllerOff,  // upper "isShowController"
    QuestionOn, QuestionOff,      // lower "isShowQuestion"
    SkillOn,                      // "isShowSkill" on both overlays
    ShowArrowStrongWeak, HideArrowStrongWeak,
    ShowArrowHp, HideArrowHp,
    ShowArrowSp, HideArrowSp,
    ShowArrowTime, HideArrowTime,
    ShowArrowQuestion, HideArrowQuestion,
    ShowArrowSkill,
    StartFight,                   // the panel hides and the fight begins
};

struct TutorialStep {
    int step;                                // the chatSeq that performs it
    std::array<TutorialChange, 5> changes;   // in order; None pads
    std::string_view line;                   // typed; "" for none
};

struct TutorialScript {
    int progress;                   // the game progress it belongs to
    std::string_view opening;       // shown at scene start without typing
    bool changesAfterLine;          // the changes follow the line's start
    std::span<const TutorialStep> steps;

    // The step numbered n, or null beyond the script.
    const TutorialStep* step(int n) const;
};

inline constexpr std::string_view kTutorialSpeaker = "Prof. Integral";
// The skill tutorial's skill button works from this step on (the last line's tap).
inline constexpr int kTutorialSkillStep = 9;

// The script of a game progress; null for a progress without a tutorial.
const TutorialScript* tutorialScriptFor(int progress);
std::span<const TutorialScript> tutorialScripts();

}  // namespace numeria
