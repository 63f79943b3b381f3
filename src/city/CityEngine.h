// CityEngine: the logic of the city's encyclopedia popup.
//
// The encyclopedia lists all 163 species in encyclopedia order (grade D, C, B, A, then
// S, each by species id), five to a page, with a gem badge per species, and a detail
// card of the chosen one. Every species the player has obtained pays 20 gems once (the
// rules of a species' state are in EncyclopediaRules.h). This component fills the page
// and the card and performs the claim; TouchControllerCity opens and closes the popup,
// chooses slots and turns pages, always in this order:
//   set `page` (when turning); loadEncyclopedia(); set `selectedIndex` to the slot
//   (0 to 4); previewSelectedGuardian().
// So every page fill is followed by a card fill before the player can act again.
//
// selectedIndex: the controller sets the slot number; the card fill turns it in place
// into the list position, and the claim turns it back before its own card fill.
// page: 1 when the scene starts, kept as the player leaves it (also across closing and
// reopening the popup) for as long as the scene lives; never saved.
//
// Nothing is cached: every fill reads "/encyclopedia.ksv" and builds the sorted species
// list anew, so what the popup shows is always what the files hold. It also opens the
// city's screen transition one second after the scene starts.
//
// Pictures are sprite names, assigned in the scene (the defaults below are the city's);
// the builder hands over the pictures and texts it makes (handedParts lists them).
#pragma once

#include <array>
#include <string>

#include "engine/Component.h"
#include "data/SpriteNames.h"
#include "common/HandedParts.h"

namespace numeria {

class Element;
class GuardianMasterData;
class Transition;
class ShowEncyclopediaGuardian;
class ShowEncyclopediaCardBase;
class ShowEncyclopediaSlotGuardian;
class ShowEncyclopediaGemButton;
class ShowEncyclopediaSlotGem;
class ShowEncyclopediaHabitat;

class CityEngine : public Component {
public:
    // [SECTION] Partners, found when the scene starts
    Transition* transition = nullptr;
    GuardianMasterData* guardianMasterData = nullptr;

    // [SECTION] Parts, handed over by the builder
    ShowEncyclopediaGuardian* showEncyclopediaGuardian = nullptr;  // card picture
    ShowEncyclopediaCardBase* showEncyclopediaCardBase = nullptr;  // card frame
    std::array<ShowEncyclopediaSlotGuardian*, 5> showEncyclopediaSlotGuardian{};  // slot icons
    ShowEncyclopediaGemButton* showEncyclopediaGemButton = nullptr;  // the claim button
    std::array<ShowEncyclopediaSlotGem*, 5> showEncyclopediaSlotGem{};  // gem badge pictures
    ShowEncyclopediaHabitat* showEncyclopediaHabitat = nullptr;
    Element* getGem = nullptr;  // the sound played at the end of a claim

    // [SECTION] State
    int selectedIndex = 0;     // slot number 0-4 as set, list position after the card fill
    int page = 1;              // from 1
    int pageMax = 0;           // set by every page fill
    bool isEnableGem = false;  // the species on the card can be claimed now
    int selectedID = 0;        // species id on the card

    // [SECTION] Pictures (sprite names)
    std::string cardTemplateD = "cardTemplateD", cardTemplateC = "cardTemplateC", cardTemplateB = "cardTemplateB",
                cardTemplateA = "cardTemplateA", cardTemplateS = "cardTemplateS";
    std::string blank = sprite::kBlankGuardian;  // empty slot icon; habitat without a picture
    std::string buttonEnabled = sprite::kEquipEnabled, buttonDisabled = sprite::kEquipDisabled;
    std::string gem = "iconGem", gem_disabled = "iconGemDisabled";
    std::string habitatGrassLand = "habitatGrassLand", habitatForest = "habitatForest",
                habitatRiver = "habitatRiver", habitatDesert = "habitatDesert", habitatRuins = "habitatRuins",
                habitatVolcano = "habitatVolcano", habitatCastle = "habitatCastle",
                habitatIsland = "habitatIsland", habitatPortal = "habitatPortal";

    // [SECTION] Elements, handed over by the builder
    std::array<Element*, 5> gemSlot{};      // gem badge of slot N, shown or hidden
    std::array<Element*, 5> gemReady{};     // ready marker: shown while the bonus can be taken
    std::array<Element*, 5> gemSlotText{};  // the badge's text
    Element* cardGuardianName = nullptr;
    Element* cardGuardianStrong = nullptr;
    Element* cardGuardianWeak = nullptr;
    Element* cardGuardianType = nullptr;
    Element* infoGuardianName = nullptr;
    Element* infoGuardianGrade = nullptr;
    Element* infoGuardianType = nullptr;
    Element* infoGuardianStrong = nullptr;
    Element* infoGuardianWeak = nullptr;
    Element* infoGuardianHabitat = nullptr;
    Element* infoGuardianSkillName = nullptr;
    Element* infoGuardianSkillDesc = nullptr;
    Element* skillPlate = nullptr;  // under the skill's name and description
    Element* infoGuardianDsc = nullptr;
    Element* textEncyclopediaPage = nullptr;  // "page/pages" under the slots

    // Finds the partners, resets the state and opens the transition 1 s later. The page
    // is not filled here: the popup fills it when it opens.
    void Start() override;
    // The parts the builder is to hand over.
    HandedParts handedParts() const;

    // Page fill of `page`: slot icons and gem badges; leaves the card to the card fill.
    void loadEncyclopedia();
    // Blank icons in all five slots and no gem badges.
    void blankAllSlotIcon();
    // Card fill for slot `selectedIndex` of `page`, with the claim state. An empty slot
    // (past the end of the list) switches the claim off and leaves the card as it was.
    void previewSelectedGuardian();
    // The claim: 20 gems, the species marked as paid, page and card again, the sound.
    // Does nothing unless the card's species can be claimed, as the encyclopedia file
    // says at the moment of the claim. True when the gems were paid.
    bool getGemEncyclopediaWithCheck();

private:
    bool reportedDuplicates_ = false;  // a file with several records of a species is logged once
};

}  // namespace numeria
