// The home collection's start (see HomeCollection.h); its operations live beside their
// rules in HomeGrid.cpp, HomeDetail.cpp, HomeAbility.cpp, HomeEnhance.cpp and
// HomeEnhanceProcess.cpp.
#include "home/HomeCollection.h"

#include "engine/Scene.h"

namespace numeria {

void HomeCollection::Start() {
    grid.find(scene());
    detail.find(scene());
    ability.find(scene());
    enhance.find(scene());

    selectedIndex = 0;
    page = 1;
    restEnhanceState();
    isEnableReset = false;
}

const std::string* HomeCollection::slotGradeFrame(std::string_view grade) const {
    if (grade == "D") return &slotGradeGreen;
    if (grade == "C") return &slotGradeBlue;
    if (grade == "B") return &slotGradeRed;
    if (grade == "A") return &slotGradeYellow;
    if (grade == "S") return &slotGradePurple;
    return nullptr;
}

}  // namespace numeria
