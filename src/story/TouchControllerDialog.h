// TouchControllerDialog: the dialog scene's buttons.
//
// The dialog box's tap goes to the dialog player, which itself ignores taps while a
// sentence is typed, before the screen has opened and once an exit has begun. The
// grade-up popup's close button hides it. The four scene changes close the transition
// and load their scene 2 s later without checking, charging or writing anything (the
// first change of the scene is its only one, whoever asks for it); so
// only the way to the city is on screen, and only when the visit has no story event to
// end on its own. toBattle and toDialog stay unbound: a battle started from here would
// skip the story's energy charge and hand-over, and a reload of the dialog plays
// nothing new.
#pragma once

#include "engine/Component.h"

namespace numeria {

class DialogEngine;
class Element;
class Transition;

class TouchControllerDialog : public Component {
public:
    DialogEngine* dialogEngine = nullptr;  // found at start
    Transition* transition = nullptr;      // found at start
    Element* popupGradeUp = nullptr;       // set by the scene
    Element* buttonToCity = nullptr;       // set by the scene: shown only without a story event

    void Start() override;

    void chatDialog();
    void closeGradeUpPopup();
    void toCity();
    void toDialog();
    void toQuest();
    void toBattle();
};

}  // namespace numeria
