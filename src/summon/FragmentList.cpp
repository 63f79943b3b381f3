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

void GenerateSummon::findFragmentViews() {
    Scene& s = scene();
    FragmentViews& v = fragments_;
    for (int n = 1; n <= 12; ++n) {
        const std::string k = std::to_string(n);
        const size_t i = static_cast<size_t>(n - 1);
        v.icon[i] = PictureHolder::find(s, "ShowFragmentSlot" + k);
        v.frame[i] = PictureHolder::find(s, "ShowFragmentGrade" + k);
        v.slot[i] = s.find("fragmentSlot" + k);
        v.count[i] = s.find("textFragmentCount" + k);
    }
    v.view = PictureHolder::find(s, "ShowFragmentView");
    v.circle = PictureHolder::find(s, "ShowFragmentCircle");
    v.light = PictureHolder::find(s, "ShowFragmentLight");
    v.mergeButton = PictureHolder::find(s, "ShowButtonSummonFragment");
    v.result = PictureHolder::find(s, "ShowFragmentResult");
    v.resultBackground = PictureHolder::find(s, "ShowFragmentResultBackground");
    v.circleResult = PictureHolder::find(s, "ShowFragmentCircleResult");
    v.lightSmall = PictureHolder::find(s, "ShowFragmentLightSmall");
    v.selectedPage = s.find("selectedPage");
    v.name = s.find("FragmentGuardianName");
    v.grade = s.find("FragmentGuardianGrade");
    v.info = s.find("FragmentGuardianInfo");
    v.resultName = s.find("FragmentResultName");
    v.resultSkill = s.find("FragmentResultSkill");
    v.resultSkillDesc = s.find("FragmentResultSkillDesc");
    v.popup = s.find("fragmentPopup");
    v.process = s.find("fragmentProcess");
    v.resultPart = s.find("fragmentResult");
}

void GenerateSummon::blankAllSlotIcon() {
    const std::string blank = guardianMasterData ? guardianMasterData->iconBlankGuardian : "iconBlankGuardian";
    for (size_t i = 0; i < 12; ++i) {
        setSprite(fragments_.icon[i], blank);
        setSprite(fragments_.frame[i], blank);
        setValue(fragments_.count[i], "");
        if (fragments_.slot[i]) fragments_.slot[i]->setShown(false);
    }
}

void GenerateSummon::setLoadFragmentData() {
    const std::vector<FragmentOwn> list = SaveSystem::LoadFragment().fragmentOwn;
    const int n = static_cast<int>(list.size());
    pageMax = fragmentPageCount(n);
    setValue(fragments_.selectedPage, "Page " + std::to_string(page) + " of " + std::to_string(pageMax));
    const std::vector<Guardian> catalogue = SaveSystem::getListGuardianData();
    blankAllSlotIcon();
    const int first = fragmentPageStart(page);
    for (int i = first; i < std::min(first + kFragmentPageSize, n); ++i) {
        const FragmentOwn& entry = list[static_cast<size_t>(i)];
        const size_t slot = static_cast<size_t>(i - first);
        if (guardianMasterData) setSprite(fragments_.icon[slot], guardianMasterData->getGuardianSprite(entry.id, "icon"));
        const Guardian* species = speciesOf(catalogue, entry.id);
        if (const FragmentGradeLook* look = species ? fragmentGradeLook(gradeOf(species->grade)) : nullptr)
            setSprite(fragments_.frame[slot], look->slotFrame);
        setValue(fragments_.count[slot], fragmentCountText(entry.count));
        if (fragments_.slot[slot]) fragments_.slot[slot]->setShown(true);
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
    setSprite(fragments_.view, picture);
    setValue(fragments_.name, species->name);
    setValue(fragments_.grade, species->grade);
    setValue(fragments_.info, fragmentInfoText(*species));
    if (const FragmentGradeLook* look = fragmentGradeLook(gradeOf(species->grade))) {
        setSprite(fragments_.circle, look->circle);
        setSprite(fragments_.circleResult, look->circle);
        setSprite(fragments_.light, look->light);
        setSprite(fragments_.lightSmall, look->light);
        setSprite(fragments_.resultBackground, look->background);
    }
    setSprite(fragments_.mergeButton, entry.count >= kFragmentsPerGuardian ? kButtonEnabled : kButtonDisabled);
    if (select) drawGrade = gradeOf(species->grade).value_or(Grade::E);
    setValue(fragments_.resultName, species->name + "!!");
    setValue(fragments_.resultSkill, species->skill);
    setValue(fragments_.resultSkillDesc, species->skillDesc + " (" + species->skillType + ")");
    setSprite(fragments_.result, picture);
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
    entry.count -= kFragmentsPerGuardian;
    SaveSystem::SaveFragment(list);
    const int slot = selectedIndex - fragmentPageStart(page);
    if (slot >= 0 && slot < kFragmentPageSize) setValue(fragments_.count[static_cast<size_t>(slot)], fragmentCountText(entry.count));
    setSprite(fragments_.mergeButton, entry.count >= kFragmentsPerGuardian ? kButtonEnabled : kButtonDisabled);
    // The species' own grade decides the ability rule, whatever was drawn since the
    // entry was selected.
    drawGrade = gradeOf(species->grade).value_or(Grade::E);
    addNewGuardian(*guardianMasterData, entry.id, species->grade);

    if (fragments_.popup) fragments_.popup->setShown(true);
    if (fragments_.process) fragments_.process->setShown(true);
    if (fragments_.resultPart) fragments_.resultPart->setShown(false);
    startRoutine(showFragmentSummonProcess(1.2f, 0.8f));
}

Routine GenerateSummon::showFragmentSummonProcess(float process, float result) {
    play("drawSummonEffect");
    co_await wait(process);
    if (fragments_.process) fragments_.process->setShown(false);
    if (fragments_.resultPart) fragments_.resultPart->setShown(true);
    if (const FragmentGradeLook* look = fragmentGradeLook(drawGrade)) play(look->resultSound);
    co_await wait(result);
}

}  // namespace numeria
