/*
 * Loads the equipped guardian into battle, keeps its HP and SP bars in step with its numbers,
 * swaps its pictures for the special form and plays out its defeat. Start looks up the scene
 * partners and elements, and setSummonBaseStat later copies the stats and redraws everything that
 * depends on them. The skill and hit code then changes the unit through small setters, with the
 * bar redraws as separate calls. Defeat goes through summonDie, which asks Calculate for
 * permission first, and a delayed routine opens the result popups.
 */
#include "battle/MainSummon.h"

#include <algorithm>

#include "battle/BattleNumbers.h"
#include "battle/BattlePopups.h"
#include "battle/Calculate.h"
#include "battle/MainSummonSp.h"
#include "battle/SummonColours.h"
#include "common/GuardianMasterData.h"
#include "engine/Log.h"
#include "engine/PictureHolder.h"
#include "engine/Scene.h"
#include "engine/SceneParts.h"

namespace numeria {
namespace {

constexpr int kSpeciesBlazon = 14;
constexpr int kSpeciesEmperon = 16;
constexpr int kSpeciesBun = 161;

// Works in float so that a falling channel (b below a) gives a negative difference instead of
// wrapping. The cast back drops the fraction: mix(200, 230, 0.25) is 207.5 and returns 207.
std::uint8_t mix(std::uint8_t a, std::uint8_t b, float t) {
    return static_cast<std::uint8_t>(static_cast<float>(a) + (static_cast<float>(b) - static_cast<float>(a)) * t);
}

Color lerp(Color a, Color b, float t) { return {mix(a.r, b.r, t), mix(a.g, b.g, t), mix(a.b, b.b, t), 255}; }

void setText(Element* e, const std::string& value) {
    if (e) e->txt().value = value;
}

}  // namespace

// Two straight ramps joined at 0.5, each stretched to its own 0..1 range. 0.25 becomes 0.5 on the
// first ramp and gives (215, 125, 40); 0.75 becomes 0.5 on the second and gives (155, 185, 65).
// Input outside 0..1 is clamped to the end colours.
Color hpGradient(float normalized) {
    constexpr Color kEmpty{200, 50, 40, 255}, kHalf{230, 200, 40, 255}, kFull{80, 170, 90, 255};
    const float t = std::clamp(normalized, 0.0f, 1.0f);
    return t < 0.5f ? lerp(kEmpty, kHalf, t * 2.0f) : lerp(kHalf, kFull, (t - 0.5f) * 2.0f);
}

// Lookups happen once here, and the methods below test most of these pointers before use, so a
// scene without some of the parts still runs. HP, SP and attack are not filled in here; they keep
// their defaults until setSummonBaseStat.
void MainSummon::Start() {
    Scene& s = scene();
    calculate = s.findObjectOfType<Calculate>();
    guardianMasterData = s.findObjectOfType<GuardianMasterData>();
    mainSummonSp = s.findObjectOfType<MainSummonSp>();
    boxPopup = s.findObjectOfType<BoxPopup>();
    boxPopupQuestComplete = s.findObjectOfType<BoxPopupQuestComplete>();
    image = s.find("SummonGuardian");
    showMainSummonIcon = PictureHolder::find(s, "ShowMainSummonIcon");
    showLevelupGuardian = PictureHolder::find(s, "ShowLevelupGuardian");
    showSummonColor = PictureHolder::find(s, "ShowSummonColor");
    showSummoningAura = PictureHolder::find(s, "ShowSummoningAura");
    showSummoningCircle = PictureHolder::find(s, "ShowSummoningCircle");
    showSummoningOpBack = PictureHolder::find(s, "ShowSummoningOpBack");
    showSummoningOpFront = PictureHolder::find(s, "ShowSummoningOpFront");
    showSummoningParticle = PictureHolder::find(s, "ShowSummoningParticle");
    attackGuardianNormal = PictureHolder::find(s, "AttackGuardianNormal");
    hpSlider = s.find("HpSlider");
    spSlider = s.find("SpSlider");
    textSummonName = s.find("TextSummonName");
    textInitiateSummonName = s.find("TextInitiateSummonName");
    textSummonType = s.find("TextSummonType");
    textSummonStrong = s.find("TextSummonStrong");
    textSummonWeak = s.find("TextSummonWeak");
    textSummonLevel = s.find("TextSummonLevel");
    textSummonSkill = s.find("TextSummonSkill");
    summonGuardian = animatorOf(s, "SummonGuardian");
    summonShadow = animatorOf(s, "SummonShadow");
    showSummonBattleShadow = PictureHolder::find(s, "ShowSummonBattleShadow");
    summonObject = s.find("SummonObject");
    summonObjectLoc = s.find("SummonObjectLoc");
    phiWeapon1 = s.find("PhiWeapon1");
    bunBone1 = s.find("BunBone1");
    bunBone2 = s.find("BunBone2");
    weaponBlazon = s.find("WeaponBlazon");
    // The scene names count from 1 while the array counts from 0, so slot 0 holds "WeaponBlazon1"
    // and slot 3 holds "WeaponBlazon4".
    for (std::size_t i = 0; i < animatorWeaponBlazon.size(); ++i)
        animatorWeaponBlazon[i] = animatorOf(s, "WeaponBlazon" + std::to_string(i + 1));
    animatorWeaponEmperonShield = animatorOf(s, "WeaponEmperonShield");
    animatorWeaponEmperonBladeBack = animatorOf(s, "WeaponEmperonBladeBack");
    animatorWeaponEmperonBladeFront = animatorOf(s, "WeaponEmperonBladeFront");

    isTimeout = false;
    movement = "normal";
    if (guardianMasterData) {
        // Only the skill name and the start panel's name are needed this early; the battle texts
        // are written by setSummonBaseStat.
        skillName = guardianMasterData->setCalculateBaseStat();
        setText(textInitiateSummonName, guardianMasterData->eqName);
    }
    startRoutine(waitBeforeSetSummonAnimate());
}

Routine MainSummon::waitBeforeSetSummonAnimate() {
    co_await wait(1.0f);
    // The grade is taken from the service and not from the member grade, which stays empty until
    // the guardian is loaded. A grade without a colour entry leaves the holder's picture as it
    // was.
    if (!guardianMasterData || !showSummonColor) co_return;
    if (const SummonColour* colour = summonColourFor(gradeOf(guardianMasterData->eqGrade)))
        showSummonColor->setSprite(colour->colourPicture);
}

// Looks the picture up by guardianSpeciesID, so that id has to be assigned before any call.
// Without the species service the result is an empty string.
std::string MainSummon::picture(const char* category) const {
    return guardianMasterData ? guardianMasterData->getGuardianSprite(guardianSpeciesID, category) : std::string();
}

// Order matters: the species id comes before the picture calls, sp before the SP bar is drawn, and
// grade before the summoning colours are chosen. Without the species service it returns before
// touching anything, so the earlier values stay.
void MainSummon::setSummonBaseStat() {
    if (!guardianMasterData) {
        Log::line("BATTLE: no species service in the scene; the guardian keeps its stats");
        return;
    }
    skillName = guardianMasterData->setCalculateBaseStat();
    setText(textSummonSkill, skillName);
    const EquippedStats& eq = *guardianMasterData;
    guardianID = eq.eqUniqueID;
    guardianSpeciesID = eq.eqID;
    summonName = eq.eqName;
    typeIcon = eq.eqIcon;
    strong = eq.eqStrong;
    weak = eq.eqWeak;
    hp = eq.eqHp;
    sp = eq.eqSp;
    atk = eq.eqAtk;
    time = eq.eqTime;
    grade = gradeOf(eq.eqGrade);
    currentLevel = eq.eqLevel;
    // Back to the neutral values, so a defence or return-damage skill from before this load has no
    // effect on the new fight: hits count in full and nothing is sent back.
    def = 1.0;
    returnDamage = 0.0;
    currentHp = hp;
    if (sp <= 0) Log::line("BATTLE: the skill costs " + std::to_string(sp) + " SP; the gauge stands full");

    if (hpSlider) {
        Slider& bar = hpSlider->slide();
        bar.min = 0;
        bar.max = static_cast<float>(hp);
        bar.value = static_cast<float>(currentHp);
        // currentHp equals hp at this point, so the full colour is passed directly instead of
        // being worked out from the bar.
        bar.fill = hpGradient(1.0f);
    }
    // Only the displayed SP is emptied here. The charge in seconds lives in
    // MainSummonSp::SPcounter and has to be restarted there.
    currentSp = 0;
    setCurrentSP();

    setText(textSummonName, summonName);
    setText(textSummonType, typeIcon);
    // strong and weak are stored as codes and need turning into symbols, whereas typeIcon is
    // already text and is shown as it is.
    setText(textSummonStrong, GuardianMasterData::getOperatorSymbol(strong));
    setText(textSummonWeak, GuardianMasterData::getOperatorSymbol(weak));
    setText(textSummonLevel, std::to_string(eq.eqLevel));

    if (image) image->img().sprite = picture("preview");
    if (showLevelupGuardian) showLevelupGuardian->setSprite(picture("fit"));
    if (showMainSummonIcon) showMainSummonIcon->setSprite(picture("icon"));

    // Each holder is paired with its picture from the grade's colour row; the back and front
    // operator rings share one. A missing holder is skipped without affecting the others, and a
    // grade with no row changes none of them.
    if (const SummonColour* colour = summonColourFor(grade)) {
        for (auto [holder, sprite] : {std::pair{showSummoningAura, colour->aura},
                                      std::pair{showSummoningCircle, colour->circle},
                                      std::pair{showSummoningOpBack, colour->operators},
                                      std::pair{showSummoningOpFront, colour->operators},
                                      std::pair{showSummoningParticle, colour->particles}}) {
            if (holder) holder->setSprite(sprite);
        }
    }
}

// Sets neither end of the bar's range, so it relies on setSummonBaseStat having set the maximum.
// The value is written before the colour because the colour is read from the bar's own fraction.
void MainSummon::setCurrentHP() {
    if (!hpSlider) return;
    Slider& bar = hpSlider->slide();
    bar.value = static_cast<float>(currentHp);
    bar.fill = hpGradient(bar.normalized());
}

void MainSummon::setCurrentSP() {
    if (!spSlider) return;
    Slider& bar = spSlider->slide();
    bar.min = 0;
    if (sp <= 0) {
        // Nothing to charge: drawn full, and never divided by the cost.
        bar.max = 1;
        bar.value = 1;
        return;
    }
    bar.max = static_cast<float>(sp);
    bar.value = static_cast<float>(currentSp);
}

void MainSummon::setCurrentHPZero() {
    currentHp = 0;
    if (!hpSlider) return;
    hpSlider->slide().value = 0;
    hpSlider->slide().fill = hpGradient(1.0f);
}

// Hands over both the current attack and the equipped guardian's base attack along with the
// multiplier. Without the species service the current attack stands in for the base. MainSummonSp
// passes 1 when an attack skill ends or is cancelled.
void MainSummon::setBaseATKSkillEffect(double m) {
    atk = skillAttack(atk, guardianMasterData ? guardianMasterData->eqAtk : atk, m);
}

void MainSummon::setNormalAttackPicture(const char* sprite) {
    if (attackGuardianNormal) attackGuardianNormal->setSprite(sprite);
}

// The guardian's own picture changes for every species; the switch adds the attack picture and
// weapon parts for the three that have them. Each part set here has its counterpart in
// GuardianRevertSpecialForm, so a new species needs a case in both.
void MainSummon::GuardianChangeSpecialForm() {
    if (image) image->img().sprite = picture("special");
    switch (guardianSpeciesID) {
        case kSpeciesBlazon:
            setNormalAttackPicture("attackNormal_blazon_sp");
            for (Animator* a : animatorWeaponBlazon) setFlag(a, "isActive", true);
            break;
        case kSpeciesEmperon:
            setNormalAttackPicture("attackNormal_emperon_sp");
            for (Animator* a : {animatorWeaponEmperonShield, animatorWeaponEmperonBladeBack,
                                animatorWeaponEmperonBladeFront})
                setFlag(a, "isActive", true);
            break;
        case kSpeciesBun:
            setNormalAttackPicture("attackNormal_bun_sp");
            for (Element* bone : {bunBone1, bunBone2})
                if (bone) bone->img().sprite = "attackNormal_bun_sp";
            break;
        default: break;
    }
}

// Writes fixed values instead of toggling, so calling it when the guardian is already in its
// normal form does no harm. That matters because cancelAllSkill and every finishing hit call it
// without checking the form.
void MainSummon::GuardianRevertSpecialForm() {
    if (image) image->img().sprite = picture("preview");
    switch (guardianSpeciesID) {
        case kSpeciesBlazon:
            setNormalAttackPicture("attackNormal_blazon");
            for (Animator* a : animatorWeaponBlazon) setFlag(a, "isActive", false);
            break;
        case kSpeciesEmperon:
            setNormalAttackPicture("attackNormal_emperon");
            for (Animator* a : {animatorWeaponEmperonShield, animatorWeaponEmperonBladeBack,
                                animatorWeaponEmperonBladeFront})
                setFlag(a, "isActive", false);
            break;
        case kSpeciesBun:
            setNormalAttackPicture("attackNormal_bun");
            for (Element* bone : {bunBone1, bunBone2})
                if (bone) bone->img().sprite = "attackNormal_bun";
            break;
        default: break;
    }
}

// Hides the parts whatever the species is, so the caller need not know which guardian is equipped.
void MainSummon::hideAllweapon() {
    for (Element* part : {bunBone1, bunBone2, weaponBlazon})
        if (part) part->setShown(false);
}

void MainSummon::reShowWeaponRevive() {
    if (guardianSpeciesID == kSpeciesBlazon && weaponBlazon) weaponBlazon->scale = {-1, 1, 1};
    // The bones belong to one species, so they are shown again only for it, although hideAllweapon
    // hides them for all.
    if (guardianSpeciesID == kSpeciesBun) {
        for (Element* bone : {bunBone1, bunBone2})
            if (bone) bone->setShown(true);
    }
}

void MainSummon::dieByTimeUp() {
    // Raised before the fall starts, so anything the fall runs already sees the loss as a time-up.
    isTimeout = true;
    summonDie();
}

void MainSummon::summonDie() {
    // One end a battle: a fall after the battle is already over (won, or lost a moment
    // ago by the other cause) changes nothing.
    if (!calculate || !calculate->markBattleOver()) return;
    calculate->endInDefeat();
    setFlag(summonGuardian, "startReturn", true);
    setFlag(summonShadow, "startReturn", true);
    // Also sets currentHp to 0, so a guardian that loses by time-up with HP left still ends with
    // an empty bar.
    if (mainSummonSp) mainSummonSp->cancelAllSkill();
    // Runs on its own, so summonDie returns at once and the popups follow while the return
    // animation plays.
    startRoutine(waitShowLosePopup());
}

// The delay leaves the return animation time on screen before the popups cover it. The startReturn
// flags are lowered only afterwards, which leaves them ready to be raised by a later fall.
Routine MainSummon::waitShowLosePopup() {
    co_await wait(1.5f);
    if (boxPopup) boxPopup->show();
    if (boxPopupQuestComplete) boxPopupQuestComplete->show();
    setFlag(summonGuardian, "startReturn", false);
    setFlag(summonShadow, "startReturn", false);
}

}  // namespace numeria
