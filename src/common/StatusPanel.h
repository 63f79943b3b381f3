// StatusPanel: the elements of the home screen's status tab.
//
// buildStatusPanel() adds the tab's content under `parent` (the home screen's status
// box) and puts the scene's Player on it, wired to the panel's texts. Positions are
// around the parent's centre, in a 672 x 900 area:
//
//   StatusPanel                light panel
//     labelGrade, textGrade    the grade letter, large, top left
//     textGradeComment         the character's comment, top right
//     labelWinLose, textWinLoseValue          "Win" / "Lose" and their ": N" rows
//     labelTrueFalse, textTrueFalseValue      best streak, right and wrong answers
//     labelTotalReset, textTotalReset         ability-reset tickets
//     labelTotalSlot, textTotalSlot           the guardian slot limit
//
// The home scene builder adds it with one call:  buildStatusPanel(boxStatus);
// The Player on it is also the home scene's opener of the screen transition.
#pragma once

namespace numeria {

class Element;

// Adds the panel with its texts and the Player, and returns the panel.
Element& buildStatusPanel(Element& parent);

}  // namespace numeria
