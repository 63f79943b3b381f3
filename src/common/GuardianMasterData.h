// GuardianMasterData: the species service, one component in every scene that shows
// guardians (home, battle, map, shop, summon, city). The other components of the scene
// find it by type when the scene starts and keep it for the scene's life.
//
// What it serves:
//   - pictures by species id and category (getGuardianSprite; names in SpriteNames.h),
//     the card frames and grade badges of a grade letter, the operator symbol of a code;
//   - ability lookups by id and the random ability roll (getRandomGuardianAbility);
//   - the equipped guardian's battle stats (setCalculateBaseStat fills the eq fields
//     inherited from EquippedStats, which the battle copies when it sets up);
//   - on the home screen, also the collection: the two grids and their paging
//     (HomeGrid.cpp), the detail panel with equip and sale (HomeDetail.cpp), the ability
//     sub-panel and its reset (HomeAbility.cpp) and the enhancement (HomeEnhance.cpp).
//     In other scenes the home elements are absent and those operations are not used.
//
// Home selection. A slot tap stores the page-relative slot (0 to 11) in selectedIndex;
// the detail fill (previewSelectedGuardian) turns it in place into the list position,
// which equip, sale and the ability operations then use. A selection at or past the end
// of the list (an empty slot) makes those operations do nothing.
//
// Pictures are sprite names. The fields below hold the names the scenes draw; they
// start as the catalogue's names and a scene may assign others. Nothing here is cached:
// every ability lookup reads the ability file through the save service, and the roll
// also reads the guardian file, so a change saved a moment ago is always seen.
//
// Bad data (an ability id outside the catalogue, a list position past the end) is
// answered with an empty text or an empty slot and one "GUARDIAN: ..." log line.
#pragma once

#include <string>
#include <string_view>

#include "engine/Component.h"
#include "data/EquippedStats.h"
#include "home/HomeAbility.h"
#include "home/HomeDetail.h"
#include "home/HomeEnhance.h"
#include "home/HomeGrid.h"
#include "data/StatusEngine.h"
#include "data/SpriteNames.h"

namespace numeria {

class GuardianMasterData : public Component, public EquippedStats {
public:
    // [SECTION] Pictures (sprite names)
    std::string tmpGuardian = sprite::kBlankGuardian;        // the picture the last request returned
    std::string iconBlankGuardian = sprite::kBlankGuardian;  // stands for no guardian
    std::string cardTemplateD = "cardTemplateD", cardTemplateC = "cardTemplateC", cardTemplateB = "cardTemplateB",
                cardTemplateA = "cardTemplateA", cardTemplateS = "cardTemplateS";
    std::string cardGradeD = "cardGradeD", cardGradeC = "cardGradeC", cardGradeB = "cardGradeB",
                cardGradeA = "cardGradeA", cardGradeS = "cardGradeS";
    std::string slotGradeGreen = "slotGradeGreen", slotGradeBlue = "slotGradeBlue", slotGradeRed = "slotGradeRed",
                slotGradeYellow = "slotGradeYellow", slotGradePurple = "slotGradePurple";
    std::string equipEnabled = sprite::kEquipEnabled, equipDark = sprite::kEquipDark,
                equipDisabled = sprite::kEquipDisabled;
    std::string enhanceSlotEnable = sprite::kEnhanceSlotEnable, enhanceSlotDisable = sprite::kEnhanceSlotDisable;
    std::string transparentBox = sprite::kTransparentBox, transparentBoxDisabled = sprite::kTransparentBoxDisabled;

    // The level and stat formulas' working state for this scene's requests.
    StatusEngine status;

    void Start() override;

    // [SECTION] Picture service
    // The species picture of a category ("icon", "preview", "fit", "special"). An index
    // outside 0..162 gives iconBlankGuardian; both are kept in tmpGuardian. Any other
    // category answers tmpGuardian unchanged.
    std::string getGuardianSprite(int index, std::string_view category);

    // [SECTION] Lookups
    // Ability id 1 to 104 of a random grade (S 10%, A 20%, B 29%, C 41%). For a guardian
    // already owned (isNew false, guardianId its list position) the roll leaves out every
    // ability it holds in its four slots. Draws the grade first, then the ability.
    int getRandomGuardianAbility(bool isNew, int guardianId);
    std::string getAbilityName(int abilityID);
    std::string getAbilityGrade(int abilityID);  // "" for 0, the empty ability
    std::string getAbilityDesc(int abilityID);
    static std::string getOperatorSymbol(int value);  // 1 "+", 2 "-", 3 "×", 4 "÷", else "="
    std::string getGuardianCardTemplate(std::string_view grade) const;
    std::string getGuardianCardGrade(std::string_view grade) const;  // any other text: cardGradeD
    std::string getGuardianGrade(std::string_view inputGrade) const;  // any other text: the blank

    // [SECTION] Equipped guardian's battle stats
    // Fills the eq fields from the equipped guardian of the saved list and answers its
    // species' skill name; with none equipped answers "" and leaves the fields alone.
    std::string setCalculateBaseStat();

    // Development aid, called by no screen: replaces the owned guardians with twelve
    // fixed test guardians, the starter equipped.
    static void saveGuardianPlayer();

    // [SECTION] Home: collection view and grids (HomeGrid.cpp)
    int selectedIndex = 0;  // = 0 // page-relative slot after a tap, list position after the fill
    int page = 1;           // = 1 // page of both grids, from 1
    int pageMax = 0;        // = 0 // ceil(count / 12)
    HomeGridView grid;

    // Fills both grids for `page`, and the detail panel with the page's first guardian.
    void loadGuardianPlayer();
    // Blanks every icon and grade frame of both grids and hides the level badges.
    void blankAllSlotIcon();
    // True while selectedIndex (a list position) names an owned guardian.
    bool hasSelectedGuardian() const;

    // [SECTION] Home: detail panel, equip and sale (HomeDetail.cpp)
    int selUniqueID = 0;    // uniqueId of the guardian last shown in the panel
    std::string selGrade;   // its species grade; chooses the sale price
    std::string selName;    // its species name, for the sale question
    int selPrice = 0;       // the price the sale popup quoted
    HomeDetailView detail;
    SaleTarget sale;        // the guardian the sale popup was opened for

    // Turns selectedIndex into the list position and shows that guardian, if any.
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

    // [SECTION] Home: ability sub-panel and reset (HomeAbility.cpp)
    int selectedTotalAbility = 0;  // usable slots of the guardian last shown
    int selectedAbility = 1;       // the picked slot, 1 to 4
    bool isEnableReset = false;    // the reset button works
    HomeAbilityView ability;
    ResetTarget reset;             // the slot the reset popup was opened for

    void setSelectedTotalAbility(std::string_view grade);
    void recolorAbilityGrade(int position);
    void recolorConfirmationAbility(std::string_view grade);
    void previewSelectedAbility(int abilityNumber);
    // Remembers the picked slot for the reset popup; false when no reset may be asked.
    bool prepareReset();
    // Rerolls the slot the popup named for one ticket; false (nothing rolled, written
    // or spent) when it is gone or changed, or no ticket is left.
    bool resetSelectedAbility();

    // [SECTION] Home: enhancement (HomeEnhance.cpp)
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
    std::string selectEnhanceBaseGrade = "D";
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
    void fillAbilityPanel(const GuardianOwn& guardian, int position, const std::string& grade, bool pickFirstAbility);
    void restEnhanceState();
    void setEnhanceRestTexts();
};

// The grade letter of a random roll r (1 to 100): 1-10 "S", 11-30 "A", 31 "C",
// 32-60 "B", 61-100 "C". The single value 31 belongs to "C".
std::string abilityGradeOfRoll(int r);

}  // namespace numeria
