// GuardianMasterData: the species service, one component in every scene that shows
// guardians (home, battle, map, shop, summon, city). The other components of the scene
// find it by type when the scene starts, or are handed it by the scene's builder, and
// keep it for the scene's life.
//
// What it serves:
//   - pictures by species id and category (getGuardianSprite; names in SpriteNames.h),
//     the card frames and grade badges of a grade letter, the operator symbol of a code;
//   - ability lookups by id and the random ability roll (getRandomGuardianAbility);
//   - the equipped guardian's battle stats (setCalculateBaseStat fills the eq fields
//     inherited from EquippedStats, which the battle copies when it sets up).
// The home screen's collection state and operations are the home screen's own
// (home/HomeCollection.h); this service holds nothing of any one screen.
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

    // The level and stat formulas' working state for this scene's requests.
    StatusEngine status;

    // Makes sure the ability file exists once a scene holding the service has started.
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
};

// The grade letter of a random roll r (1 to 100): 1-10 "S", 11-30 "A", 31 "C",
// 32-60 "B", 61-100 "C". The single value 31 belongs to "C".
std::string abilityGradeOfRoll(int r);

}  // namespace numeria
