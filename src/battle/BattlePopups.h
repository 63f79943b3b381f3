// BattlePopups: the result popup's parts.
//
// BoxPopup is the popup's frame (the dim layer with the result button), BoxPopupQuestComplete
// its panel of results. The battle's end fills the texts and shows both: at once after
// a win's hand-over, 1.5 s after the guardian's fall. Each hides its element when the
// scene starts and writes its log line when it opens.
//
// BoxPopupQuestFailed is a failed-quest panel beside them, hidden when the scene starts.
// A loss opens the results panel like a win does, so no battle rule shows this one; it
// opens and closes by scale as the results panel does, without a log line.
#pragma once

#include "engine/Component.h"

namespace numeria {

class Animator;

class BoxPopup : public Component {
public:
    Animator* boxPopupComplete = nullptr;  // flag "isAppear"
    void Start() override;
    void show();  // logs "---------------------popup3"
    void hide();  // hides the element only; "isAppear" stays on
};

class BoxPopupQuestComplete : public Component {
public:
    void Start() override;
    void show();  // logs "---------------------popup4"
    void hide();
};

class BoxPopupQuestFailed : public Component {
public:
    void Start() override;
    void show();
    void hide();
};

}  // namespace numeria
