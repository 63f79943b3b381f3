// HomeAbility: the ability sub-panel of the home screen's detail panel.
//
// A guardian's four ability slots, of which its species grade lets it use D none, C 1,
// B 2, A 3 and S all 4. The panel shows each slot's title "(grade) name" in the
// ability grade's colour, lets the player pick a usable slot to read its description,
// and rerolls the picked slot's ability for one ability-reset ticket (`item1` of the
// game record). The reset acts on the guardian and slot its confirmation named, and
// only while a ticket is left.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Math.h"
#include "data/Records.h"
#include "data/Grade.h"

namespace numeria {

class Element;
class ShowAbility;
class ShowAbilityBackground;
class ShowResetButton;

// Usable ability slots by species grade: D 0, C 1, B 2, A 3, S 4; nothing for E or no
// grade. The letter form reads a catalogue's letter (nothing for any other text).
std::optional<int> usableAbilitySlots(std::optional<Grade> grade);
inline std::optional<int> usableAbilitySlots(std::string_view letter) { return usableAbilitySlots(gradeOf(letter)); }

// The colour of an ability text by the ability's grade: C (49,113,163), B (163,26,33),
// A (134,125,6), S (134,74,159); nothing for any other grade (the empty ability), which
// leaves the colour as it was. `titleSlot` 4 gives an "A" ability pure yellow.
std::optional<Color> abilityGradeColour(std::string_view grade, int titleSlot = 0);

// "(grade) name"; the empty ability reads "() ".
std::string abilityTitle(std::string_view grade, std::string_view name);

// The ability id in slot 1 to 4 of a guardian; 0 for any other slot.
int abilityInSlot(const GuardianOwn& guardian, int slot);
void setAbilityInSlot(GuardianOwn& guardian, int slot, int abilityId);

inline constexpr const char* kNoAbilityTitle = "-";

// The sub-panel's elements, handed over by the scene's builder. Index 0 is slot 1.
struct HomeAbilityView {
    std::array<Element*, 4> textAbilityTitle{};
    Element* textAbilityDescription = nullptr;
    Element* textResetAbilityConfirmation = nullptr;
    Element* textResetAbilityResult = nullptr;
    Element* textTotalReset = nullptr;  // tickets left, in the sub-panel
    Element* getRewardSound = nullptr;

    std::array<ShowAbility*, 4> showAbility{};
    std::array<ShowAbilityBackground*, 4> showAbilityBackground{};
    ShowResetButton* showResetButton = nullptr;
};

// The slot a reset confirmation was opened for.
struct ResetTarget {
    int position = -1;  // list position of the guardian
    int slot = 0;       // 1 to 4
    GuardianOwn row;
    bool valid() const { return position >= 0; }
};

}  // namespace numeria
