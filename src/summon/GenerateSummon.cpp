/*
 * Runs the summon screen's draws, from the request to the revealed guardian, and sets up the state
 * shared with the fragment side. drawSummon has the draw performed first, then fills the result
 * panel, hides it and shows the stage. showSummonedGuardian starts the timed routine that uncovers
 * the panel. The two steps are tied together by drawGrade, which also picks the result sound.
 * Views may be absent, so writes to them are null-checked.
 */
#include "summon/GenerateSummon.h"

#include <string>
#include <vector>

#include "engine/Element.h"
#include "engine/Log.h"
#include "engine/PictureHolder.h"
#include "engine/Scene.h"
#include "common/AddNewGuardian.h"
#include "common/GuardianMasterData.h"
#include "summon/FragmentRules.h"
#include "summon/SummonDraws.h"
#include "common/LoadGameInfo.h"
#include "save/SaveSystem.h"
#include "common/SceneChange.h"
#include "common/Transition.h"

namespace numeria {

void GenerateSummon::Start() {
    Scene& s = scene();
    guardianMasterData = s.findObjectOfType<GuardianMasterData>();
    loadGameInfo = s.findObjectOfType<LoadGameInfo>();

    // Nothing is free until the timers report through setFreeDraws.
    isFreeNormalDraw = false;
    isFreeRareDraw = false;
    countRareDraw = 0;
    costGoldNormal = kCostGoldNormal;
    costGemRare = kCostGemRare;
    drawGrade = Grade::E;
    hideAllBackground();
    setText(views.costGoldNormal, std::to_string(costGoldNormal));
    // The price is worked out from countRareDraw, so this must come after the count is reset
    // above.
    showRarePrice();
    pageMax = 1;
    selectedIndex = 0;
    page = 1;
    // selectedIndex and page are positions in this stored order, so the sort belongs here, before
    // the list is used, and not in a later step.
    SaveSystem::SortFragmentDefault();

    transition = s.findObjectOfType<Transition>();
    openTransitionAfter(*this, transition, kOpenDelay);
}

// Pairs each scene name with the pointer received for it. A view added to the screen needs its
// line here too, or this list will not mention it.
HandedParts GenerateSummon::handedParts() const {
    HandedParts parts;
    parts.part("bgSummonProcess", views.stage)
        .part("bgSummonGrade", views.resultPanel)
        .part("reSummonNormalButton", views.againNormal)
        .part("reSummonRareButton", views.againRare)
        .part("drawSummonButton", views.drawButton)
        .part("OperationSpreadEffect", views.spreadEffect)
        .part("drawCircleRotate", views.circleRotate)
        .part("drawCardFlip", views.cardFlip)
        .part("ShowDrawSummonCircle", views.circle)
        .part("ShowSummonDraw", views.summonDraw)
        .part("ShowSummonedGrade", views.summonedGrade)
        .part("ShowSummonedBackground", views.summonedBackground)
        .family("ShowDrawSummonSpread", views.spreads)
        .part("textCurrentGold", views.currentGold)
        .part("textCurrentGem", views.currentGem)
        .part("textCostGoldNormal", views.costGoldNormal)
        .part("textCostGemRare", views.costGemRare)
        .part("textCostGemRareRedraw", views.costGemRareRedraw)
        .part("drawGuardianGrade", views.resultGrade)
        .part("drawGuardianName", views.resultName)
        .part("drawBaseStat", views.baseStat)
        .part("drawSkillTitle", views.skillTitle)
        .part("drawSkillDescription", views.skillDescription);
    // Every sound the draw and the merge play, as their tables name them.
    const auto sound = [&](std::string_view clip) {
        // A clip absent from the map is still listed, with a null pointer, so the gap stays
        // visible in the list.
        const auto found = views.sounds.find(clip);
        parts.part(clip, found != views.sounds.end() ? found->second : nullptr);
    };
    sound("drawSummonStandby");
    sound("drawSummonEffect");
    // The draw and the fragment merge each have their own grade table, so both are asked. Grade E
    // is left out; the fragment table has no row for it.
    for (const Grade grade : {Grade::D, Grade::C, Grade::B, Grade::A, Grade::S}) {
        if (const SummonGradeArt* art = summonGradeArt(grade)) sound(art->resultSound);
        if (const FragmentGradeLook* look = fragmentGradeLook(grade)) sound(look->resultSound);
    }
    const FragmentViews& f = fragments;
    parts.family("ShowFragmentSlot", f.icon)
        .family("ShowFragmentGrade", f.frame)
        .family("fragmentSlot", f.slot)
        .family("textFragmentCount", f.count)
        .part("ShowFragmentView", f.view)
        .part("ShowFragmentCircle", f.circle)
        .part("ShowFragmentLight", f.light)
        .part("ShowButtonSummonFragment", f.mergeButton)
        .part("ShowFragmentResult", f.result)
        .part("ShowFragmentResultBackground", f.resultBackground)
        .part("ShowFragmentCircleResult", f.circleResult)
        .part("ShowFragmentLightSmall", f.lightSmall)
        .part("selectedPage", f.selectedPage)
        .part("FragmentGuardianName", f.name)
        .part("FragmentGuardianGrade", f.grade)
        .part("FragmentGuardianInfo", f.info)
        .part("FragmentResultName", f.resultName)
        .part("FragmentResultSkill", f.resultSkill)
        .part("FragmentResultSkillDesc", f.resultSkillDesc)
        .part("fragmentPopup", f.popup)
        .part("fragmentProcess", f.process)
        .part("fragmentResult", f.resultPart);
    return parts;
}

bool GenerateSummon::isSlotFree() const { return hasFreeGuardianSlot(); }

// Overwrites both flags with the timers' verdict, including one that drawSummon has just cleared.
void GenerateSummon::setFreeDraws(bool normalIsFree, bool rareIsFree) {
    isFreeNormalDraw = normalIsFree;
    isFreeRareDraw = rareIsFree;
}

void GenerateSummon::drawSummonFromVideo(std::string_view gachaType) {
    // Any type other than "rare" is treated as normal, here and in drawSummon.
    const bool due = gachaType == "rare" ? isFreeRareDraw : isFreeNormalDraw;
    // The free draw may have been taken while the video ran. Without this check drawSummon would
    // go on with a false flag and treat the request as an ordinary draw.
    if (!due) {
        Log::line("SUMMON: a watched video pays for a free " + std::string(gachaType) +
                  " draw that is no longer due; nothing drawn, nothing charged");
        return;
    }
    drawSummon(gachaType);
}

void GenerateSummon::drawSummon(std::string_view gachaType) {
    if (!guardianMasterData) {
        Log::line("SUMMON: the scene has no species service; nothing drawn");
        return;
    }
    const bool rare = gachaType == "rare";
    const PlayerData player = SaveSystem::LoadPlayer();
    // The balances are shown before the draw, so a refused draw still leaves the stored amounts on
    // screen.
    setText(views.currentGold, std::to_string(player.gold));
    setText(views.currentGem, std::to_string(player.gem));

    // A reference, so that clearing it below clears the member of the drawn kind and leaves the
    // other kind alone.
    bool& freeFlag = rare ? isFreeRareDraw : isFreeNormalDraw;
    const SummonDraw draw = performSummonDraw(*guardianMasterData, gachaType, freeFlag, countRareDraw);
    if (!draw.drawn) return;  // refused, with its own log line; nothing was charged
    // Cleared at once, because a second request before the timers' next update would otherwise
    // still find the draw free.
    if (freeFlag) freeFlag = false;  // taken: the timers see the new due time next frame

    setText(views.currentGold, std::to_string(draw.gold));
    setText(views.currentGem, std::to_string(draw.gem));
    if (!draw.currency.empty() && loadGameInfo) loadGameInfo->loadGameInfoData();

    // A draw without a grade counts as E. If the art table has no row for the grade, the pictures
    // keep what they showed.
    drawGrade = draw.grade.value_or(Grade::E);
    const std::vector<Guardian> catalogue = SaveSystem::getListGuardianData();
    // The species id is the index into the catalogue; at() throws for an id outside it.
    const SummonResultTexts texts = summonResultTexts(catalogue.at(static_cast<size_t>(draw.species)), drawGrade);
    setText(views.resultGrade, texts.drawGuardianGrade);
    setText(views.resultName, texts.drawGuardianName);
    setText(views.baseStat, texts.drawBaseStat);
    setText(views.skillTitle, texts.drawSkillTitle);
    setText(views.skillDescription, texts.drawSkillDescription);
    setPicture(views.summonDraw, guardianMasterData->getGuardianSprite(draw.species, "preview"));
    const SummonGradeArt* art = summonGradeArt(drawGrade);
    if (art) {
        setPicture(views.summonedGrade, art->gradeImage);
        setPicture(views.summonedBackground, art->background);
    }

    // Hiding comes first: it clears the previous result and both repeat buttons. After
    // showProcessSummon it would hide the stage again.
    hideAllBackground();
    showProcessSummon();
    if (Element* again = rare ? views.againRare : views.againNormal) again->setShown(true);
    if (rare) {
        // The member must take the new count before showRarePrice reads it. A normal draw leaves
        // the count and the price as they are.
        countRareDraw = draw.countRareDraw;
        showRarePrice();
    }

    if (art) {
        setPicture(views.circle, art->circle);
        for (PictureHolder* spread : views.spreads) setPicture(spread, art->spread);
    }
    // The draw is already settled by now; what remains, from this button on, is presentation.
    if (views.drawButton) views.drawButton->setShown(true);
    play("drawSummonStandby");
}

void GenerateSummon::showSummonedGuardian() {
    if (views.drawButton) views.drawButton->setShown(false);
    if (views.spreadEffect) views.spreadEffect->setShown(true);
    stop("drawSummonStandby");
    play("drawSummonEffect");
    // The panel appears 1.3 + 0.7 = 2 seconds after this call, and the routine ends 2 seconds
    // later.
    startRoutine(cardDrawAnimationWait(1.3f, 0.7f, 2.0f));
}

Routine GenerateSummon::cardDrawAnimationWait(float spin, float flip, float hold) {
    if (views.circleRotate) views.circleRotate->anim().setBool("isSummon", true);
    co_await wait(spin);
    if (views.cardFlip) views.cardFlip->anim().setBool("isFlip", true);
    co_await wait(flip);
    // The effect goes and both animator flags drop before the panel shows, so the next draw can
    // raise them again from false.
    if (views.spreadEffect) views.spreadEffect->setShown(false);
    if (views.cardFlip) views.cardFlip->anim().setBool("isFlip", false);
    if (views.circleRotate) views.circleRotate->anim().setBool("isSummon", false);
    showGeneratedSummon();
    stop("drawSummonEffect");
    // Read after the waits, so drawGrade must still hold the value drawSummon gave it.
    if (const SummonGradeArt* art = summonGradeArt(drawGrade)) play(art->resultSound);
    co_await wait(hold);
}

void GenerateSummon::hideAllBackground() {
    hideProcessSummon();
    hideGeneratedSummon();
    if (views.againNormal) views.againNormal->setShown(false);
    if (views.againRare) views.againRare->setShown(false);
}

void GenerateSummon::showProcessSummon() {
    if (views.stage) views.stage->setShown(true);
}
void GenerateSummon::hideProcessSummon() {
    if (views.stage) views.stage->setShown(false);
}
void GenerateSummon::showGeneratedSummon() {
    if (views.resultPanel) views.resultPanel->setShown(true);
}
void GenerateSummon::hideGeneratedSummon() {
    if (views.resultPanel) views.resultPanel->setShown(false);
}

// Reads the saved player anew rather than keeping amounts here, so it can be called after any
// change to the stored balances.
void GenerateSummon::reloadGemGold() {
    const PlayerData player = SaveSystem::LoadPlayer();
    setText(views.currentGold, std::to_string(player.gold));
    setText(views.currentGem, std::to_string(player.gem));
}

// Both labels get the same text, so the first draw and the redraw cannot show different prices.
void GenerateSummon::showRarePrice() {
    const std::string price = std::to_string(rareDrawPrice(countRareDraw));
    setText(views.costGemRare, price);
    setText(views.costGemRareRedraw, price);
}

void GenerateSummon::setText(Element* e, const std::string& value) {
    if (e) e->txt().value = value;
}

void GenerateSummon::setPicture(PictureHolder* holder, std::string_view sprite) {
    if (holder) holder->setSprite(sprite);
}

void GenerateSummon::play(std::string_view sound) {
    // An unknown clip is skipped silently, but a listed one is used without a null check, so the
    // map must not hold null entries.
    if (const auto found = views.sounds.find(sound); found != views.sounds.end()) found->second->play();
}

void GenerateSummon::stop(std::string_view sound) {
    if (const auto found = views.sounds.find(sound); found != views.sounds.end()) found->second->stop();
}

}  // namespace numeria
