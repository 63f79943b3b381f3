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

const std::string* HomeCollection::slotGradeFrame(std::string_view grade) const {
    if (grade == "D") return &slotGradeGreen;
    if (grade == "C") return &slotGradeBlue;
    if (grade == "B") return &slotGradeRed;
    if (grade == "A") return &slotGradeYellow;
    if (grade == "S") return &slotGradePurple;
    return nullptr;
}

}  // namespace numeria
