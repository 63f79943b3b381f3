// DamageDisplays: the last answer's damage and hit class, mirrored on screen.
//
// DamageCounter shows Calculate::damageCounter, the damage the last right answer dealt
// (0 after a wrong answer); DamageText shows its hit class ("CRITICAL!!!", "HIT!",
// "BARELY HIT", "WRONG!"), empty before the first answer. Both rewrite their own text
// every frame, so they always show what the damage rules computed last.
#pragma once

#include "engine/Component.h"

namespace numeria {

class Calculate;
class Text;

class DamageCounter : public Component {
public:
    Text* damageCounter = nullptr;  // its own text
    Calculate* calculate = nullptr;

    void Start() override;
    void Update() override;
};

class DamageText : public Component {
public:
    Text* damageCategory = nullptr;  // its own text
    Calculate* calculate = nullptr;

    void Start() override;
    void Update() override;
};

}  // namespace numeria
