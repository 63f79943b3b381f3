// The encyclopedia's page fill, card fill and claim.
#include "city/CityEngine.h"

#include <algorithm>
#include <vector>

#include "engine/Element.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "common/GuardianMasterData.h"
#include "common/ElementSetters.h"
#include "common/ShowPictures.h"
#include "city/EncyclopediaPictures.h"
#include "city/EncyclopediaRules.h"
#include "city/EncyclopediaTable.h"
#include "save/SaveSystem.h"
#include "common/SceneChange.h"
#include "common/Transition.h"

namespace numeria {
namespace {

std::string operatorText(int code) { return GuardianMasterData::getOperatorSymbol(code); }

}  // namespace

void CityEngine::Start() {
    Scene& s = scene();
    transition = s.findObjectOfType<Transition>();
    guardianMasterData = s.findObjectOfType<GuardianMasterData>();

    // Keeps the claim shut until a card fill has found an open bonus.
    isEnableGem = false;
    selectedIndex = 0;
    page = 1;
    openTransitionAfter(*this, transition, kOpenDelay);
}

HandedParts CityEngine::handedParts() const {
    return HandedParts()
        .part("ShowEncyclopediaGuardian", showEncyclopediaGuardian)
        .part("ShowEncyclopediaCardBase", showEncyclopediaCardBase)
        .family("ShowEncyclopediaSlotGuardian", showEncyclopediaSlotGuardian)
        .part("ShowEncyclopediaGemButton", showEncyclopediaGemButton)
        .family("ShowEncyclopediaSlotGem", showEncyclopediaSlotGem)
        .part("ShowEncyclopediaHabitat", showEncyclopediaHabitat)
        .part("getGemSound", getGem)
        .family("gemSlot", gemSlot)
        .family("gemReady", gemReady)
        .family("gemSlotText", gemSlotText)
        .part("cardGuardianName", cardGuardianName)
        .part("cardGuardianStrong", cardGuardianStrong)
        .part("cardGuardianWeak", cardGuardianWeak)
        .part("cardGuardianType", cardGuardianType)
        .part("infoGuardianName", infoGuardianName)
        .part("infoGuardianGrade", infoGuardianGrade)
        .part("infoGuardianType", infoGuardianType)
        .part("infoGuardianStrong", infoGuardianStrong)
        .part("infoGuardianWeak", infoGuardianWeak)
        .part("infoGuardianHabitat", infoGuardianHabitat)
        .part("infoGuardianSkillName", infoGuardianSkillName)
        .part("infoGuardianSkillDesc", infoGuardianSkillDesc)
        .part("skillPlate", skillPlate)
        .part("infoGuardianDsc", infoGuardianDsc)
        .part("textEncyclopediaPage", textEncyclopediaPage);
}

// [SECTION] Page fill

void CityEngine::blankAllSlotIcon() {
    for (ShowEncyclopediaSlotGuardian* icon : showEncyclopediaSlotGuardian) showPicture(icon, blank);
    // The ready markers are not touched here; loadEncyclopedia hides them itself.
    for (Element* badge : gemSlot) setShown(badge, false);
}

void CityEngine::loadEncyclopedia() {
    const std::vector<GuardianRecord> records = SaveSystem::LoadGuardianRecord().guardianRecord;
    // Blanking comes before the fill because the loop below writes only the slots that have a
    // species; without it a short last page would keep icons and badges of the page shown before.
    blankAllSlotIcon();
    const std::vector<Guardian> list = SaveSystem::getListGuardianDataSorted();
    const int count = static_cast<int>(list.size());
    pageMax = encyclopediaPageMax(count);
    const int first = encyclopediaPosition(page, 0);
    // The end is the start of the next page, cut to the list. With 163 species at five a page,
    // page 33 covers positions 160 to 162: slots 0 to 2 are filled, 3 and 4 stay blank.
    const int end = std::min(encyclopediaPosition(page + 1, 0), count);
    for (Element* ready : gemReady) setShown(ready, false);

    for (int i = std::max(first, 0); i < end; ++i) {
        const std::size_t slot = static_cast<std::size_t>(i - first);
        const Guardian& species = list[static_cast<std::size_t>(i)];
        // A species never obtained still shows its picture; only the badge tells.
        if (guardianMasterData) showPicture(showEncyclopediaSlotGuardian[slot],
                                            guardianMasterData->getGuardianSprite(species.id, "icon"));
        const EncyclopediaMark mark = encyclopediaMark(records, species.id);
        // The flag belongs to the component, not to the species: once one species has been logged,
        // further ones with several records pass without a line for as long as this component
        // lives.
        if (mark.records > 1 && !reportedDuplicates_) {
            reportedDuplicates_ = true;
            Log::line("ENCYCLOPEDIA: species " + std::to_string(species.id) + " has " + std::to_string(mark.records) +
                      " records in encyclopedia.ksv; read as one, claimable while any of them is open");
        }
        // Three states show here. A species never obtained has the normal gem and no ready marker,
        // an open bonus has the normal gem with the marker, and an obtained species whose bonus is
        // no longer open has the disabled gem.
        showPicture(showEncyclopediaSlotGem[slot], mark.obtained && !mark.open ? gem_disabled : gem);
        setShown(gemSlot[slot], true);
        setText(gemSlotText[slot], encyclopediaBadgeText(mark));
        setShown(gemReady[slot], mark.open);
    }
    setText(textEncyclopediaPage, std::to_string(page) + "/" + std::to_string(pageMax));
}

// [SECTION] Card fill

void CityEngine::previewSelectedGuardian() {
    const std::vector<Guardian> list = SaveSystem::getListGuardianDataSorted();
    // Turns the slot into a list position, so the slot must be set afresh before each call. On
    // page 3, slot 2 becomes 10 + 2 = 12; a second call without a reset would make it 22. Page 1
    // adds 0, so the mistake would not show there.
    selectedIndex += encyclopediaPosition(page, 0);
    // On this path selectedID still names the species that stays on the card, and selectedIndex
    // keeps the position past the end: slot 4 of page 33 gives 164 in a list of 163. Only
    // isEnableGem keeps the claim from acting.
    if (selectedIndex < 0 || selectedIndex >= static_cast<int>(list.size())) {
        // An empty slot of the last page: the card keeps its species, nothing to claim.
        isEnableGem = false;
        showPicture(showEncyclopediaGemButton, buttonDisabled);
        return;
    }
    const Guardian& g = list[static_cast<std::size_t>(selectedIndex)];

    // A grade missing from the table leaves the frame and the skill colours of the species shown
    // before. cardFrame is a pointer to a member, so the sprite name comes from this component and
    // a name assigned in the scene is used.
    if (const EncyclopediaGrade* grade = encyclopediaGrade(g.grade)) {
        showPicture(showEncyclopediaCardBase, this->*(grade->cardFrame));
        setTextColor(infoGuardianSkillName, grade->skillColour);
        setTextColor(infoGuardianSkillDesc, grade->skillColour);
        if (skillPlate) skillPlate->img().color = grade->skillPlate;
    }
    if (guardianMasterData) showPicture(showEncyclopediaGuardian, guardianMasterData->getGuardianSprite(g.id, "fit"));
    setText(cardGuardianName, g.name);
    setText(infoGuardianName, g.name);
    setText(infoGuardianGrade, "Grade\t: " + g.grade);
    setText(cardGuardianType, g.typeIcon);
    setText(infoGuardianType, "Type\t: " + g.typeIcon);
    setText(infoGuardianSkillName, "Skill: " + g.skill + " (" + g.skillType + ")");
    setText(infoGuardianSkillDesc, g.skillDesc);
    setText(infoGuardianHabitat, "Habitat\t: " + g.habitat);
    setText(infoGuardianDsc, g.desc);
    setText(cardGuardianStrong, operatorText(g.strong));
    setText(infoGuardianStrong, "Strong\t: " + operatorText(g.strong));
    setText(cardGuardianWeak, operatorText(g.weak));
    setText(infoGuardianWeak, "Weak\t: " + operatorText(g.weak));
    showPicture(showEncyclopediaHabitat, this->*encyclopediaHabitat(g.habitat));

    // The records are read again here rather than passed on from the page fill. isEnableGem and
    // selectedID are set together from the same species, and the claim relies on that pair.
    const EncyclopediaMark mark = encyclopediaMark(SaveSystem::LoadGuardianRecord().guardianRecord, g.id);
    isEnableGem = mark.open;
    showPicture(showEncyclopediaGemButton, mark.open ? buttonEnabled : buttonDisabled);
    selectedID = g.id;
}

// [SECTION] Claim

bool CityEngine::getGemEncyclopediaWithCheck() {
    if (!isEnableGem) return false;
    // The file has the last word, not what the card showed: a bonus is paid only while
    // the file still holds it open, so it can never be paid twice.
    if (!encyclopediaMark(SaveSystem::LoadGuardianRecord().guardianRecord, selectedID).open) {
        Log::line("ENCYCLOPEDIA: the bonus of species " + std::to_string(selectedID) +
                  " is no longer open in encyclopedia.ksv; nothing paid");
        // With the flag down, another tap on the button ends at the first test and neither reads
        // the file nor logs again.
        isEnableGem = false;
        showPicture(showEncyclopediaGemButton, buttonDisabled);
        return false;
    }
    // Gems first, then the mark: should the two writes be torn apart, the player keeps
    // the gems rather than losing the bonus.
    SaveSystem::PlayerStatusChanges({.gems = kEncyclopediaBonusGems});
    SaveSystem::getBonusGemEncyclopedia(selectedID);
    // Runs after the mark is written, because it reads the records from the file: the badge then
    // turns to the disabled gem and the ready marker goes.
    loadEncyclopedia();
    // Undoes the card fill's addition, which the next call makes again: on page 3, position 12
    // goes back to slot 2 and then to 12. This holds only while page is the one the card was
    // filled for, so a page turn needs its card fill before a claim. That card fill also finds the
    // bonus closed and switches the button off.
    selectedIndex -= encyclopediaPosition(page, 0);
    previewSelectedGuardian();
    playSound(getGem);
    return true;
}

}  // namespace numeria
