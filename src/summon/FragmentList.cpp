// GenerateSummon, fragment side: the list twelve to a page, the selected entry's detail
// and result panels, and the merge of eight fragments into a new guardian.
//
// Every step reads the saved files anew. The list keeps its order for the whole visit
// (sorted once at scene start; a merge changes a count in place), so a slot's list
// position never moves under the player.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/Element.h"
#include "engine/Log.h"
#include "engine/PictureHolder.h"
#include "engine/Scene.h"
#include "common/GuardianMasterData.h"
#include "common/AddNewGuardian.h"
#include "summon/FragmentRules.h"
#include "summon/GenerateSummon.h"
#include "save/SaveSystem.h"

namespace numeria {
namespace {

constexpr const char* kButtonEnabled = "buttonEnabled";
constexpr const char* kButtonDisabled = "buttonDisabled";

void setSprite(PictureHolder* holder, std::string_view sprite) {
    if (holder) holder->setSprite(sprite);
}
void setValue(Element* e, const std::string& value) {
    if (e) e->txt().value = value;
}

// The species row of a fragment entry, or null for an id the catalogue lacks.
const Guardian* speciesOf(const std::vector<Guardian>& catalogue, int id) {
    return id >= 0 && id < static_cast<int>(catalogue.size()) ? &catalogue[static_cast<size_t>(id)] : nullptr;
}

}  // namespace

void GenerateSummon::blankAllSlotIcon() {
    const std::string blank = guardianMasterData ? guardianMasterData->iconBlankGuardian : "iconBlankGuardian";
    for (size_t i = 0; i < 12; ++i) {
        setSprite(fragments.icon[i], blank);
        setSprite(fragments.frame[i], blank);
        setValue(fragments.count[i], "");
        if (fragments.slot[i]) fragments.slot[i]->setShown(false);
    }
}

void GenerateSummon::setLoadFragmentData() {
    const std::vector<FragmentOwn> list = SaveSystem::LoadFragment().fragmentOwn;
    const int n = static_cast<int>(list.size());
    pageMax = fragmentPageCount(n);
    setValue(fragments.selectedPage, "Page " + std::to_string(page) + " of " + std::to_string(pageMax));
    const std::vector<Guardian> catalogue = SaveSystem::getListGuardianData();
    blankAllSlotIcon();
    const int first = fragmentPageStart(page);
    for (int i = first; i < std::min(first + kFragmentPageSize, n); ++i) {
        const FragmentOwn& entry = list[static_cast<size_t>(i)];
        const size_t slot = static_cast<size_t>(i - first);
        if (guardianMasterData) setSprite(fragments.icon[slot], guardianMasterData->getGuardianSprite(entry.id, "icon"));
        const Guardian* species = speciesOf(catalogue, entry.id);
        if (const FragmentGradeLook* look = species ? fragmentGradeLook(gradeOf(species->grade)) : nullptr)
            setSprite(fragments.frame[slot], look->slotFrame);
        setValue(fragments.count[slot], fragmentCountText(entry.count));
        if (fragments.slot[slot]) fragments.slot[slot]->setShown(true);
        if (slot == 0) fillFragmentPanels(i, false);
    }
}

void GenerateSummon::previewSelectedGuardian() {
    selectedIndex += fragmentPageStart(page);
    fillFragmentPanels(selectedIndex, true);
}

void GenerateSummon::fillFragmentPanels(int listIndex, bool select) {
    const std::vector<FragmentOwn> list = SaveSystem::LoadFragment().fragmentOwn;
    if (listIndex < 0 || listIndex >= static_cast<int>(list.size())) return;  // a slot without an entry
    const FragmentOwn& entry = list[static_cast<size_t>(listIndex)];
    const std::vector<Guardian> catalogue = SaveSystem::getListGuardianData();
    const Guardian* species = speciesOf(catalogue, entry.id);
    if (!species) {
        Log::line("SUMMON: fragment entry " + std::to_string(listIndex) + " names species " +
                  std::to_string(entry.id) + ", which the catalogue lacks; the panel keeps what it showed");
        return;
    }
    const std::string picture = guardianMasterData ? guardianMasterData->getGuardianSprite(entry.id, "fit") : "";
    setSprite(fragments.view, picture);
    setValue(fragments.name, species->name);
    setValue(fragments.grade, species->grade);
    setValue(fragments.info, fragmentInfoText(*species));
    if (const FragmentGradeLook* look = fragmentGradeLook(gradeOf(species->grade))) {
        setSprite(fragments.circle, look->circle);
        setSprite(fragments.circleResult, look->circle);
        setSprite(fragments.light, look->light);
        setSprite(fragments.lightSmall, look->light);
        setSprite(fragments.resultBackground, look->background);
    }
    setSprite(fragments.mergeButton, entry.count >= kFragmentsPerGuardian ? kButtonEnabled : kButtonDisabled);
    if (select) drawGrade = gradeOf(species->grade).value_or(Grade::E);
    setValue(fragments.resultName, species->name + "!!");
    setValue(fragments.resultSkill, species->skill);
    setValue(fragments.resultSkillDesc, species->skillDesc + " (" + species->skillType + ")");
    setSprite(fragments.result, picture);
}

void GenerateSummon::fragmentSummon() {
    std::vector<FragmentOwn> list = SaveSystem::LoadFragment().fragmentOwn;
    if (selectedIndex < 0 || selectedIndex >= static_cast<int>(list.size())) return;
    FragmentOwn& entry = list[static_cast<size_t>(selectedIndex)];
    if (entry.count < kFragmentsPerGuardian) return;
    const std::vector<Guardian> catalogue = SaveSystem::getListGuardianData();
    const Guardian* species = speciesOf(catalogue, entry.id);
    if (!species || !guardianMasterData) {
        // Spending the fragments first would lose them: the guardian could not be stored.
        Log::line("SUMMON: fragments of species " + std::to_string(entry.id) +
                  " cannot become a guardian here; nothing spent");
        return;
    }
    // The guardian is stored before the fragments are spent: the two go to different
    // files, and a crash between them must not take the fragments for nothing.
    const std::optional<GuardianOwn> made = addNewGuardian(*guardianMasterData, entry.id, species->grade);
    if (!made) return;
    entry.count -= kFragmentsPerGuardian;
    SaveSystem::SaveFragment(list);
    const int slot = selectedIndex - fragmentPageStart(page);
    if (slot >= 0 && slot < kFragmentPageSize) setValue(fragments.count[static_cast<size_t>(slot)], fragmentCountText(entry.count));
    setSprite(fragments.mergeButton, entry.count >= kFragmentsPerGuardian ? kButtonEnabled : kButtonDisabled);
    // The species' own grade decides the ability rule, whatever was drawn since the
    // entry was selected.
    drawGrade = gradeOf(species->grade).value_or(Grade::E);

    if (fragments.popup) fragments.popup->setShown(true);
    if (fragments.process) fragments.process->setShown(true);
    if (fragments.resultPart) fragments.resultPart->setShown(false);
    startRoutine(showFragmentSummonProcess(1.2f, 0.8f));
}

Routine GenerateSummon::showFragmentSummonProcess(float process, float result) {
    play("drawSummonEffect");
    co_await wait(process);
    if (fragments.process) fragments.process->setShown(false);
    if (fragments.resultPart) fragments.resultPart->setShown(true);
    if (const FragmentGradeLook* look = fragmentGradeLook(drawGrade)) play(look->resultSound);
    co_await wait(result);
}

}  // namespace numeria
