// HomeCollection: the home screen's collection state and operations, one component of
// "HomeScene".
//
// It holds what the home screen shows of the owned guardians and what the player is
// doing with them: the two grids and their paging (HomeGrid.cpp), the detail panel with
// equip and sale (HomeDetail.cpp), the ability sub-panel and its reset (HomeAbility.cpp)
// and the enhancement (HomeEnhance.cpp, HomeEnhanceProcess.cpp). The home controller
// (TouchControllerHome) finds it by type when the scene starts and calls it; nothing
// else does. Pictures of species, ability lookups and the ability roll come from the
// scene's species service (GuardianMasterData). The builder hands over both the species
// service and every element the views below fill.
//
// Selection (HomeSelection, HomeGrid.h). A slot tap selects a slot of the page shown;
// the detail fill (previewSelectedGuardian) and the enhance pick's check turn it into
// the list position, which equip, sale, the ability operations and the picks then use. A
// selection at or past the end of the list (an empty slot) makes those operations do
// nothing.
//
// The popups hold on to the guardian they name (sale, reset, pendingPick): a confirmed
// sale, reset or pick acts on that guardian, or on nobody when it changed meanwhile.
// Nothing here is saved except through the save service, and every operation reads the
// save files anew, so a change saved a moment ago is always seen; the guardian list is
// kept as last read and read again only when the file's stamp moved (any write to it,
// here or elsewhere), so an opening or a page turn of an unchanged collection reads and
// writes nothing of it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "common/HandedParts.h"
#include "engine/Math.h"
#include "data/SpriteNames.h"
#include "data/StatusEngine.h"
#include "home/HomeAbility.h"
#include "home/HomeDetail.h"
#include "home/HomeEnhance.h"
#include "home/HomeGrid.h"

namespace numeria {

class GuardianMasterData;

inline constexpr Color kTextBlack{0, 0, 0, 255};
inline constexpr Color kTextRed{163, 26, 33, 255};  // a full collection's slot count

class HomeCollection : public Component {
public:
    explicit HomeCollection(GuardianMasterData& species) : species_(species) {}

    // [SECTION] Pictures (sprite names the home screen draws)
    std::string slotGradeGreen = "slotGradeGreen", slotGradeBlue = "slotGradeBlue", slotGradeRed = "slotGradeRed",
                slotGradeYellow = "slotGradeYellow", slotGradePurple = "slotGradePurple";  // frames D, C, B, A, S
    std::string equipEnabled = sprite::kEquipEnabled, equipDark = sprite::kEquipDark,
                equipDisabled = sprite::kEquipDisabled;
    std::string enhanceSlotEnable = sprite::kEnhanceSlotEnable, enhanceSlotDisable = sprite::kEnhanceSlotDisable;
    std::string transparentBox = sprite::kTransparentBox, transparentBoxDisabled = sprite::kTransparentBoxDisabled;

    // The level and stat formulas' working state for this screen's requests.
    StatusEngine status;

    // Puts the state at rest (page 1, no picks). The views' parts are handed over by the
    // scene's builder before the scene starts.
    void Start() override;
    // The views' parts the builder is to hand over (the header is found by type).
    HandedParts handedParts() const;

    // The owned guardians as the guardian file holds them, read again only when the file
    // changed since. The reference stands until the next call after a change.
    const GuardianData& ownedGuardians() const;
    // Keeps a list a load or the sort just returned, as the file now holds it.
    void keepOwned(GuardianData owned);

    // [SECTION] Collection view and grids (HomeGrid.cpp)
    HomeSelection selection;  // = list position 0
    int page = 1;           // = 1 // page of both grids, from 1
    int pageMax = 0;        // = 0 // ceil(count / 12)
    HomeGridView grid;

    // Fills both grids for `page`, and the detail panel with the page's first guardian.
    void loadGuardianPlayer();
    // Blanks every icon and grade frame of both grids and hides the level badges.
    void blankAllSlotIcon();
    // True while the selection names an owned guardian.
    bool hasSelectedGuardian() const;

    // [SECTION] Detail panel, equip and sale (HomeDetail.cpp)
    int selUniqueID = 0;    // uniqueId of the guardian last shown in the panel
    std::optional<Grade> selGrade;  // its species grade; chooses the sale price
    std::string selName;    // its species name, for the sale question
    int selPrice = 0;       // the price the sale popup quoted
    HomeDetailView detail;
    SaleTarget sale;        // the guardian the sale popup was opened for

    // Turns the selection into the list position and shows that guardian, if any.
    void previewSelectedGuardian();
    // Equips the selected guardian; false (and nothing saved) when it already was, or
    // when the selection is empty.
    bool setEquipGuardian();
    // "Sell": the selected guardian is equipped. "Enhance": the guardian of the tapped
    // enhance slot is equipped and a pick stands already. Else false.
    bool checkIsEquip(std::string_view category) const;
    // Quotes the sale of the selected guardian in the popup and remembers it.
    void setDiscardInfo();
    // Sells the guardian the popup named; false when it is gone, changed or equipped.
    bool deleteSelectedGuardian();

    // [SECTION] Ability sub-panel and reset (HomeAbility.cpp)
    int selectedTotalAbility = 0;  // usable slots of the guardian last shown
    int selectedAbility = 1;       // the picked slot, 1 to 4
    bool isEnableReset = false;    // the reset button works
    HomeAbilityView ability;
    ResetTarget reset;             // the slot the reset popup was opened for

    void setSelectedTotalAbility(std::optional<Grade> grade);
    void recolorAbilityGrade(int position);
    void recolorConfirmationAbility(std::string_view grade);
    void previewSelectedAbility(int abilityNumber);
    // Remembers the picked slot for the reset popup; false when no reset may be asked.
    bool prepareReset();
    // Rerolls the slot the popup named for one ticket; false (nothing rolled, written
    // or spent) when it is gone or changed, or no ticket is left.
    bool resetSelectedAbility();

    // [SECTION] Enhancement (HomeEnhance.cpp)
    int totalSelectEnhance = 0;         // picks made: 0 none, 1 base, 2 and offer 1, 3 and offer 2
    int selectUniqueIdBase = -1;        // the base's uniqueId
    int selectIdBase = -1;              // list positions of the picks
    int selectIdOffer1 = -1;
    int selectIdOffer2 = -1;
    int selectCostOffer1 = 0;           // gold
    int selectCostOffer2 = 0;
    int selectExpOffer1 = 0;
    int selectExpOffer2 = 0;
    std::string selectEnhanceStatus = "Normal";  // the category
    std::string selectEnhanceNameLevel;          // the guardian being confirmed
    Grade selectEnhanceBaseGrade = Grade::D;
    HomeEnhanceView enhance;
    PendingPick pendingPick;            // the guardian the pick popup was opened for

    void setEnhanceSelectedTextConfirmation();
    void setGuardianDataRequest(std::string_view reqCategory);
    bool checkBeforeSelectEnhance();
    void selectEnhanceGuardian();
    void setSelectedEnhanceFlag();
    bool checkGoldBeforeEnhance() const;
    // Runs one enhancement of the three picks; false (nothing charged or changed) when a
    // pick no longer stands as picked.
    bool enhanceGuardianProcess();
    void resetAllEnhanceScreen();
    void dropSelectedEnhance(std::string_view selectedCategoryEnhance);

private:
    // The detail panel for one guardian (the fill of previewSelectedGuardian); the
    // grid's first-slot fill leaves the picked ability slot as it is.
    void fillDetail(const GuardianOwn& guardian, int position, bool pickFirstAbility);
    void fillAbilityPanel(const GuardianOwn& guardian, int position, std::optional<Grade> grade, bool pickFirstAbility);
    void restEnhanceState();
    void setEnhanceRestTexts();
    // The grid frame of a species grade letter; null for any other text.
    const std::string* slotGradeFrame(std::optional<Grade> grade) const;

    GuardianMasterData& species_;
    mutable GuardianData owned_;                   // the list as last read
    mutable std::optional<std::uint64_t> ownedStamp_;  // the file's stamp then; none before the first read
};

}  // namespace numeria
