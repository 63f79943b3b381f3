/*
 * Each call writes its log line first and then raises one flag on its own animator. A null
 * animator is accepted and costs only a second log line, so a caller need not check for one.
 */
#include "common/Transition.h"

#include "engine/Element.h"
#include "engine/Log.h"

namespace numeria {

void Transition::closeScreen() {
    Log::line("====Closed Transition");
    if (animatorClose) {
        animatorClose->setBool("isClosed", true);
    } else {
        Log::line("TRANSITION: this scene's transition has no close animation; the screen stays as it is");
    }
}

void Transition::openScreen() {
    Log::line("====Open Transition");
    if (animatorOpen) {
        animatorOpen->setBool("isOpen", true);
    } else {
        Log::line("TRANSITION: this scene's transition has no open animation; the screen stays as it is");
    }
}

}  // namespace numeria
