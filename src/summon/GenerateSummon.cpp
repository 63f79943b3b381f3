#include "summon/GenerateSummon.h"

#include <string>
#include <vector>

#include "engine/Element.h"
#include "engine/Log.h"
#include "engine/PictureHolder.h"
#include "engine/Scene.h"
#include "common/AddNewGuardian.h"
#include "common/GuardianMasterData.h"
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
    circle_ = PictureHolder::find(s, "ShowDrawSummonCircle");
    spreads_[0] = PictureHolder::find(s, "ShowDrawSummonSpreadBig");
    spreads_[1] = PictureHolder::find(s, "ShowDrawSummonSpreadMedium");
    spreads_[2] = PictureHolder::find(s, "ShowDrawSummonSpreadSmall");
    summonDraw_ = PictureHolder::find(s, "ShowSummonDraw");
    summonedGrade_ = PictureHolder::find(s, "ShowSummonedGrade");
    summonedBackground_ = PictureHolder::find(s, "ShowSummonedBackground");
    bgSummonProcess_ = s.find("bgSummonProcess");
    bgSummonGrade_ = s.find("bgSummonGrade");
    reSummonNormalButton_ = s.find("reSummonNormalButton");
    reSummonRareButton_ = s.find("reSummonRareButton");
    drawSummonButton_ = s.find("drawSummonButton");
    operationSpreadEffect_ = s.find("OperationSpreadEffect");
    drawCircleRotate_ = s.find("drawCircleRotate");
    drawCardFlip_ = s.find("drawCardFlip");

    isFreeNormalDraw = false;
    isFreeRareDraw = false;
    countRareDraw = 0;
    costGoldNormal = kCostGoldNormal;
    costGemRare = kCostGemRare;
    drawGrade = Grade::E;
    hideAllBackground();
    setText(s.find("textCostGoldNormal"), std::to_string(costGoldNormal));
    showRarePrice();
    findFragmentViews();
    pageMax = 1;
    selectedIndex = 0;
    page = 1;
    SaveSystem::SortFragmentDefault();

    transition = s.findObjectOfType<Transition>();
    openTransitionAfter(*this, transition, kOpenDelay);
}

bool GenerateSummon::isSlotFree() const { return hasFreeGuardianSlot(); }

void GenerateSummon::setFreeDraws(bool normalIsFree, bool rareIsFree) {
    isFreeNormalDraw = normalIsFree;
    isFreeRareDraw = rareIsFree;
}

void GenerateSummon::drawSummonFromVideo(std::string_view gachaType) {
    const bool due = gachaType == "rare" ? isFreeRareDraw : isFreeNormalDraw;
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
    setText(scene().find("textCurrentGold"), std::to_string(player.gold));
    setText(scene().find("textCurrentGem"), std::to_string(player.gem));

    bool& freeFlag = rare ? isFreeRareDraw : isFreeNormalDraw;
    const SummonDraw draw = performSummonDraw(*guardianMasterData, gachaType, freeFlag, countRareDraw);
    if (!draw.drawn) return;  // refused, with its own log line; nothing was charged
    if (freeFlag) freeFlag = false;  // taken: the timers see the new due time next frame

    setText(scene().find("textCurrentGold"), std::to_string(draw.gold));
    setText(scene().find("textCurrentGem"), std::to_string(draw.gem));
    if (!draw.currency.empty() && loadGameInfo) loadGameInfo->loadGameInfoData();

    drawGrade = draw.grade.value_or(Grade::E);
    const std::vector<Guardian> catalogue = SaveSystem::getListGuardianData();
    const SummonResultTexts texts = summonResultTexts(catalogue.at(static_cast<size_t>(draw.species)), drawGrade);
    setText(scene().find("drawGuardianGrade"), texts.drawGuardianGrade);
    setText(scene().find("drawGuardianName"), texts.drawGuardianName);
    setText(scene().find("drawBaseStat"), texts.drawBaseStat);
    setText(scene().find("drawSkillTitle"), texts.drawSkillTitle);
    setText(scene().find("drawSkillDescription"), texts.drawSkillDescription);
    setPicture(summonDraw_, guardianMasterData->getGuardianSprite(draw.species, "preview"));
    const SummonGradeArt* art = summonGradeArt(drawGrade);
    if (art) {
        setPicture(summonedGrade_, art->gradeImage);
        setPicture(summonedBackground_, art->background);
    }

    hideAllBackground();
    showProcessSummon();
    if (Element* again = rare ? reSummonRareButton_ : reSummonNormalButton_) again->setShown(true);
    if (rare) {
        countRareDraw = draw.countRareDraw;
        showRarePrice();
    }

    if (art) {
        setPicture(circle_, art->circle);
        for (PictureHolder* spread : spreads_) setPicture(spread, art->spread);
    }
    if (drawSummonButton_) drawSummonButton_->setShown(true);
    play("drawSummonStandby");
}

void GenerateSummon::showSummonedGuardian() {
    if (drawSummonButton_) drawSummonButton_->setShown(false);
    if (operationSpreadEffect_) operationSpreadEffect_->setShown(true);
    stop("drawSummonStandby");
    play("drawSummonEffect");
    startRoutine(cardDrawAnimationWait(1.3f, 0.7f, 2.0f));
}

Routine GenerateSummon::cardDrawAnimationWait(float spin, float flip, float hold) {
    if (drawCircleRotate_) drawCircleRotate_->anim().setBool("isSummon", true);
    co_await wait(spin);
    if (drawCardFlip_) drawCardFlip_->anim().setBool("isFlip", true);
    co_await wait(flip);
    if (operationSpreadEffect_) operationSpreadEffect_->setShown(false);
    if (drawCardFlip_) drawCardFlip_->anim().setBool("isFlip", false);
    if (drawCircleRotate_) drawCircleRotate_->anim().setBool("isSummon", false);
    showGeneratedSummon();
    stop("drawSummonEffect");
    if (const SummonGradeArt* art = summonGradeArt(drawGrade)) play(art->resultSound);
    co_await wait(hold);
}

void GenerateSummon::hideAllBackground() {
    hideProcessSummon();
    hideGeneratedSummon();
    if (reSummonNormalButton_) reSummonNormalButton_->setShown(false);
    if (reSummonRareButton_) reSummonRareButton_->setShown(false);
}

void GenerateSummon::showProcessSummon() {
    if (bgSummonProcess_) bgSummonProcess_->setShown(true);
}
void GenerateSummon::hideProcessSummon() {
    if (bgSummonProcess_) bgSummonProcess_->setShown(false);
}
void GenerateSummon::showGeneratedSummon() {
    if (bgSummonGrade_) bgSummonGrade_->setShown(true);
}
void GenerateSummon::hideGeneratedSummon() {
    if (bgSummonGrade_) bgSummonGrade_->setShown(false);
}

void GenerateSummon::reloadGemGold() {
    const PlayerData player = SaveSystem::LoadPlayer();
    setText(scene().find("textCurrentGold"), std::to_string(player.gold));
    setText(scene().find("textCurrentGem"), std::to_string(player.gem));
}

void GenerateSummon::showRarePrice() {
    const std::string price = std::to_string(rareDrawPrice(countRareDraw));
    setText(scene().find("textCostGemRare"), price);
    setText(scene().find("textCostGemRareRedraw"), price);
}

void GenerateSummon::setText(Element* e, const std::string& value) {
    if (e) e->txt().value = value;
}

void GenerateSummon::setPicture(PictureHolder* holder, std::string_view sprite) {
    if (holder) holder->setSprite(sprite);
}

void GenerateSummon::play(std::string_view sound) {
    if (Element* e = scene().find(sound)) e->snd().play();
}

void GenerateSummon::stop(std::string_view sound) {
    if (Element* e = scene().find(sound)) e->snd().stop();
}

}  // namespace numeria
