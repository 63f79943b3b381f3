// The home collection's start (see HomeCollection.h); its operations live beside their
// rules in HomeGrid.cpp, HomeDetail.cpp, HomeAbility.cpp, HomeEnhance.cpp and
// HomeEnhanceProcess.cpp.
#include "home/HomeCollection.h"

#include "engine/Scene.h"
#include "common/LoadGameInfo.h"

namespace numeria {

void HomeCollection::Start() {
    // The views' parts come from the builder; the header is the common kit's.
    detail.loadGameInfo = scene().findObjectOfType<LoadGameInfo>();

    selectedIndex = 0;
    page = 1;
    restEnhanceState();
    isEnableReset = false;
}

const std::string* HomeCollection::slotGradeFrame(std::optional<Grade> grade) const {
    switch (grade.value_or(Grade::E)) {
        case Grade::D: return &slotGradeGreen;
        case Grade::C: return &slotGradeBlue;
        case Grade::B: return &slotGradeRed;
        case Grade::A: return &slotGradeYellow;
        case Grade::S: return &slotGradePurple;
        case Grade::E: break;
    }
    return nullptr;
}

}  // namespace numeria
