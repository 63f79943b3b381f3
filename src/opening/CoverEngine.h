// CoverEngine: the opener of "CoverScene".
//
// The cover comes up faster than the other scenes: its transition opens 0.3 s after the
// scene starts. The tap on the cover is TouchControllerCover's.
#pragma once

#include "engine/Component.h"

namespace numeria {

class Transition;

class CoverEngine : public Component {
public:
    Transition* transition = nullptr;  // found at start

    void Start() override;
};

}  // namespace numeria
