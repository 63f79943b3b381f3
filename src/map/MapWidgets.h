// MapWidgets: the three small widgets of the quest map's stage popup.
//
//   BoxPopupQuest           the stage popup box: shown by a stage button, hidden by its
//                           close button and at scene start
//   BackgroundStagePreview  the popup's stage picture, named after the stage in `bg`
//   LevelSelectionFlag      the marks of the selected level: a flag over each level
//                           button (shown or hidden) and a card glow (active or not)
#pragma once

#include <array>
#include <string>

#include "engine/Component.h"
#include "engine/Element.h"

namespace numeria {

class BoxPopupQuest : public Component {
public:
    void Start() override { hide(); }
    void show() { element().setShown(true); }
    void hide() { element().setShown(false); }
};

class BackgroundStagePreview : public Component {
public:
    std::string bg;  // the stage to show
    // The picture of `bg` ("Grassland" shows "grassland", ... "Stadium" "stadium");
    // another text leaves the picture as it is.
    void setStage();
};

class LevelSelectionFlag : public Component {
public:
    // The marks of levels 1..8, handed over by the builder.
    std::array<Element*, 8> selectFlag{};
    std::array<Element*, 8> selectFlagCard{};

    void Start() override;
    void hideAllselectedFlag();
    void to(int level);  // 1..8; the marks of that level only
    void toSelected(int level) { if (level >= 1 && level <= 8) to(level); }
};

}  // namespace numeria
