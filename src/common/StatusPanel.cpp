#include "common/StatusPanel.h"

#include "engine/Element.h"
#include "common/Player.h"

namespace numeria {
namespace {

constexpr Color kPanelColour{245, 240, 230, 255};
constexpr Color kDarkText{40, 40, 55, 255};

// Rows of labels beside the value texts: the values begin with ": ", so each label
// stands to the left of its value on the same line.
constexpr const char* kWinLoseLabels = "Win\nLose";
constexpr const char* kTrueFalseLabels =
    "Best Streak\nRight +\nRight -\nRight \xC3\x97\nRight \xC3\xB7\n\nWrong +\nWrong -\nWrong \xC3\x97\nWrong \xC3\xB7";

constexpr float kLabelX = -150;  // centre of the label column
constexpr float kValueX = 150;   // centre of the value column
constexpr float kColumnWidth = 260;

Element& addText(Element& panel, const char* name, Vec3 position, Vec2 size, float fontSize, TextAlign align,
                 const char* value = "") {
    Element& text = panel.addChild(name);
    text.position = position;
    text.size = size;
    text.txt().value = value;
    text.txt().color = kDarkText;
    text.txt().fontSize = fontSize;
    text.txt().align = align;
    return text;
}

// A label and its value text on one row band, `rows` lines high.
Element& addRow(Element& panel, const char* label, const char* labels, const char* value, float y, int rows) {
    const Vec2 size{kColumnWidth, 34.0f * static_cast<float>(rows)};
    addText(panel, label, {kLabelX, y, 0}, size, 28, TextAlign::Left, labels);
    return addText(panel, value, {kValueX, y, 0}, size, 28, TextAlign::Left);
}

}  // namespace

Element& buildStatusPanel(Element& parent) {
    Element& panel = parent.addChild("StatusPanel");
    panel.size = {672, 900};
    panel.img().panel = true;
    panel.img().color = kPanelColour;

    addText(panel, "labelGrade", {-220, 420, 0}, {200, 40}, 22, TextAlign::Center, "Grade");
    Element& grade = addText(panel, "textGrade", {-220, 320, 0}, {180, 160}, 96, TextAlign::Center);
    grade.txt().bold = true;
    Element& comment = addText(panel, "textGradeComment", {100, 320, 0}, {440, 220}, 22, TextAlign::Left);

    Element& winLose = addRow(panel, "labelWinLose", kWinLoseLabels, "textWinLoseValue", 150, 2);
    Element& trueFalse = addRow(panel, "labelTrueFalse", kTrueFalseLabels, "textTrueFalseValue", -110, 10);
    Element& reset = addRow(panel, "labelTotalReset", "Reset Tickets", "textTotalReset", -340, 1);
    Element& slot = addRow(panel, "labelTotalSlot", "Guardian Slots", "textTotalSlot", -400, 1);

    Player& player = panel.addComponent<Player>();
    player.textGrade = &grade;
    player.textGradeComment = &comment;
    player.textWinLoseValue = &winLose;
    player.textTrueFalseValue = &trueFalse;
    player.textTotalReset = &reset;
    player.textTotalSlot = &slot;
    return panel;
}

}  // namespace numeria
