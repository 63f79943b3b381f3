// GenerateSummon: the summon scene's draw logic on screen.
//
// The draw rules themselves (prices, grade roll, species pick, storing the guardian)
// live in SummonDraws.h; this component holds the visit's state (the rare draws made,
// whether each free draw is due), runs one draw when the screen or a watched video asks
// for it, and plays it out: the draw stage with the grade's circle and spreads, then the
// reveal (circle spin 1.3 s, card flip 0.7 s) and the result panel with the grade's
// sound. The guardian is saved before the reveal, so leaving mid-reveal keeps it.
//
// The fragment list and merge, the screen's second panel, are this component's too
// (FragmentList.cpp): twelve entries a page in stored order, a detail panel for the
// selected entry, and eight fragments of a species merged into a new guardian.
//
// Free draws: the timers (SummonFreeDraw) say every frame which free draw is due. Once
// a free draw is taken it is no longer due for the rest of that frame, so two taps in
// one frame never take the same free draw twice; a watched video whose free draw is no
// longer due draws nothing and charges nothing (logged).
//
// The builder hands over every element and sound it fills or plays (`views`,
// `fragments`, listed in handedParts); the partners are found by type at start.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "data/Grade.h"
#include "summon/FreeDrawTimers.h"
#include "common/HandedParts.h"
#include "common/AdMobEngine.h"

namespace numeria {

class Element;
class GuardianMasterData;
class LoadGameInfo;
class PictureHolder;
class SoundSource;
class Transition;

class GenerateSummon : public Component, public FreeDrawReceiver, public SummonVideoReward {
public:
    Grade drawGrade = Grade::E;  // the last draw's grade; E before any
    int costGoldNormal = 10000;
    int costGemRare = 200;        // the base rare price; the screen's test uses this one
    int countRareDraw = 0;        // rare draws made during this visit, 0 to 5
    bool isFreeNormalDraw = false;
    bool isFreeRareDraw = false;

    // The fragment list: the selected list position, the page shown (from 1) and the
    // page count (0 for an empty list).
    int selectedIndex = 0;
    int page = 1;
    int pageMax = 1;

    GuardianMasterData* guardianMasterData = nullptr;
    LoadGameInfo* loadGameInfo = nullptr;
    Transition* transition = nullptr;

    // [SECTION] Parts, handed over by the builder
    // The draw stage and the result panel.
    struct DrawViews {
        Element *stage = nullptr, *resultPanel = nullptr;  // bgSummonProcess, bgSummonGrade
        Element *againNormal = nullptr, *againRare = nullptr, *drawButton = nullptr;
        Element *spreadEffect = nullptr, *circleRotate = nullptr, *cardFlip = nullptr;
        PictureHolder *circle = nullptr, *summonDraw = nullptr, *summonedGrade = nullptr,
                      *summonedBackground = nullptr;
        std::array<PictureHolder*, 3> spreads{};  // big, medium, small
        Element *currentGold = nullptr, *currentGem = nullptr;  // the stage's own figures
        Element *costGoldNormal = nullptr, *costGemRare = nullptr, *costGemRareRedraw = nullptr;
        Element *resultGrade = nullptr, *resultName = nullptr, *baseStat = nullptr, *skillTitle = nullptr,
                *skillDescription = nullptr;
        // The screen's sounds by clip name, as the grade tables name them.
        std::map<std::string, SoundSource*, std::less<>> sounds;
    };
    DrawViews views;
    // The fragment screen and its merge popup.
    struct FragmentViews {
        std::array<PictureHolder*, 12> icon{}, frame{};
        std::array<Element*, 12> slot{}, count{};
        PictureHolder *view = nullptr, *circle = nullptr, *light = nullptr, *mergeButton = nullptr;
        PictureHolder *result = nullptr, *resultBackground = nullptr, *circleResult = nullptr, *lightSmall = nullptr;
        Element *selectedPage = nullptr, *name = nullptr, *grade = nullptr, *info = nullptr;
        Element *resultName = nullptr, *resultSkill = nullptr, *resultSkillDesc = nullptr;
        Element *popup = nullptr, *process = nullptr, *resultPart = nullptr;
    };
    FragmentViews fragments;
    HandedParts handedParts() const;

    void Start() override;

    // One draw of "normal" or "rare". The caller has made the price and slot tests.
    void drawSummon(std::string_view gachaType);
    // True while the owned guardians are fewer than the slot limit.
    bool isSlotFree() const;

    void showSummonedGuardian();  // the reveal, from the draw stage's button
    void hideAllBackground();     // back to the summon menu
    void showProcessSummon();
    void hideProcessSummon();
    void showGeneratedSummon();
    void hideGeneratedSummon();
    void reloadGemGold();

    // [SECTION] Fragment list and merge (FragmentList.cpp)
    void setLoadFragmentData();      // fills the current page
    void blankAllSlotIcon();         // blanks and hides the twelve slots
    void previewSelectedGuardian();  // adds the page to selectedIndex, fills the panels
    void fragmentSummon();           // eight fragments into a guardian; the caller tested the slot

    // FreeDrawReceiver: the timers' verdict, every frame.
    void setFreeDraws(bool normalIsFree, bool rareIsFree) override;
    // SummonVideoReward: the free draw a watched video pays for.
    void drawSummonFromVideo(std::string_view gachaType) override;

private:
    void fillFragmentPanels(int listIndex, bool select);
    Routine showFragmentSummonProcess(float process, float result);

    Routine cardDrawAnimationWait(float spin, float flip, float hold);
    void setText(Element* e, const std::string& value);
    void setPicture(PictureHolder* holder, std::string_view sprite);
    void play(std::string_view sound);
    void stop(std::string_view sound);
    void showRarePrice();

};

}  // namespace numeria
