/*
 * Switches the result popup's elements on and off; each part hides itself in its own Start, and
 * only the frame also drives an animation flag.
 */
#include "battle/BattlePopups.h"

#include "engine/Element.h"
#include "engine/Log.h"

namespace numeria {

void BoxPopup::Start() {
    // show() uses this pointer without a check, so it may be called only after Start.
    boxPopupComplete = &element().anim();
    hide();
}

void BoxPopup::show() {
    Log::line("---------------------popup3");
    element().setShown(true);
    boxPopupComplete->setBool("isAppear", true);
}

void BoxPopup::hide() { element().setShown(false); }

void BoxPopupQuestComplete::Start() { hide(); }

void BoxPopupQuestComplete::show() {
    Log::line("---------------------popup4");
    element().setShown(true);
}

void BoxPopupQuestComplete::hide() { element().setShown(false); }

void BoxPopupQuestFailed::Start() { hide(); }

void BoxPopupQuestFailed::show() { element().setShown(true); }

void BoxPopupQuestFailed::hide() { element().setShown(false); }

}  // namespace numeria
