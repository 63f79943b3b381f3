/*
 * Turns a stored progress record into answers for the map: flags, button looks, open levels,
 * permitted difficulties and drop chances. Button looks, open levels and access find the stage's
 * slot through ownSlot and then compare difficulties as ranks. Island and Portal have no slot, so
 * those three rules handle them apart. Nothing here keeps state, so an answer depends on the
 * arguments alone and the functions can be called in any order.
 */
#include "map/StageAccess.h"

#include <cmath>

namespace numeria {
namespace {

// Ranks run from 0 for "Easy" to 2 for "Hard", so a larger rank is a harder difficulty. The -1 for
// unknown text lies below all three, and callers rely on that.
int difficultyRank(std::string_view difficulty) {
    for (std::size_t i = 0; i < kDifficulties.size(); ++i)
        if (kDifficulties[i] == difficulty) return static_cast<int>(i);
    return -1;
}

std::array<StageSlot, 6> storySlots(const StageLevelData& p) {
    return {{{p.stageLevel1, p.stageDifficulties1},
             {p.stageLevel2, p.stageDifficulties2},
             {p.stageLevel3, p.stageDifficulties3},
             {p.stageLevel4, p.stageDifficulties4},
             {p.stageLevel5, p.stageDifficulties5},
             {p.stageLevel6, p.stageDifficulties6}}};
}

// The Island opens as many levels as story stages have been cleared on "Easy" (the
// highest such stage, counted from Grassland), whatever difficulty is viewed; none
// while no story stage is.
int islandLevels(const StageLevelData& progress) {
    const auto slots = storySlots(progress);
    // Searching down from Volcano makes the highest match win: River on "Normal" with the later
    // stages still on "Easy" gives 3. A slot that has moved past "Easy" is what counts as cleared.
    for (int n = 6; n >= 1; --n) {
        const std::string& s = slots[static_cast<std::size_t>(n - 1)].difficulty;
        if (s == "Normal" || s == "Hard") return n;
    }
    return 0;
}

// The Portal's level area holds one level.
constexpr int kPortalLevels = 1;

}  // namespace

int storyStageNumber(std::string_view stage) {
    for (std::size_t i = 0; i < kStoryStages.size(); ++i)
        if (kStoryStages[i] == stage) return static_cast<int>(i) + 1;
    return 0;
}

// Story numbers start at 1, hence the n - 1 index, and 0 falls through to the two named stages.
// The slot returned is a copy, so changing it leaves the record untouched.
std::optional<StageSlot> ownSlot(const StageLevelData& progress, std::string_view stage) {
    if (const int n = storyStageNumber(stage); n > 0) return storySlots(progress)[static_cast<std::size_t>(n - 1)];
    if (stage == "Castle") return StageSlot{progress.stageLevel7, progress.stageDifficulties7};
    if (stage == "Stadium") return StageSlot{progress.stageLevelStadium, progress.stageDifficultiesStadium};
    return std::nullopt;
}

MapFlags mapFlags(const StageLevelData& progress) {
    MapFlags flags;
    for (std::size_t i = 1; i < flags.overlayShown.size(); ++i) flags.overlayShown[i] = true;

    const std::array<int, 7> levels = {progress.stageLevel1, progress.stageLevel2, progress.stageLevel3,
                                       progress.stageLevel4, progress.stageLevel5, progress.stageLevel6,
                                       progress.stageLevel7};
    int highest = 0;
    // The highest stage with a level of at least 1 decides alone; a 0 in an earlier stage does not
    // hide that stage's flag.
    for (int n = 7; n >= 1 && highest == 0; --n)
        if (levels[static_cast<std::size_t>(n - 1)] >= 1) highest = n;
    if (highest == 0) return flags;

    constexpr std::size_t kIsland = 7, kPortal = 8;
    flags.flagShown[0] = true;
    if (highest == 1) return flags;  // Grassland alone: the extra stages are not found yet

    // Story stages up to the highest open one (the Castle itself never gets a flag).
    const int lastStory = highest == 7 ? 6 : highest;
    // With River (3) as the highest, Forest and River lose their overlays and Desert onwards stays
    // hidden. Island and Portal flags then appear too, but Island keeps its overlay until Castle
    // is open.
    for (int n = 2; n <= lastStory; ++n) {
        flags.flagShown[static_cast<std::size_t>(n - 1)] = true;
        flags.overlayShown[static_cast<std::size_t>(n - 1)] = false;
    }
    flags.flagShown[kIsland] = true;
    flags.flagShown[kPortal] = true;
    flags.overlayShown[kPortal] = false;
    if (highest == 7) flags.overlayShown[kIsland] = false;
    return flags;
}

std::array<std::string_view, 3> difficultyButtonLooks(const StageLevelData& progress,
                                                      std::string_view stage, std::string_view viewed) {
    std::array<std::string_view, 3> looks = {kButtonDisable, kButtonDisable, kButtonDisable};
    if (const auto slot = ownSlot(progress, stage)) {
        const int open = difficultyRank(slot->difficulty);
        // An unrecognised stored difficulty ranks -1, so the loop does not run and the three
        // buttons stay disabled.
        for (int i = 0; i <= open; ++i) looks[static_cast<std::size_t>(i)] = kButtonEnable;
    } else if (stage == "Island" || stage == "Portal") {
        looks = {kButtonEnable, kButtonEnable, kButtonEnable};
    } else {
        return looks;  // an unknown stage: nothing is usable, nothing is selected
    }
    // Applied last, so the viewed button looks selected even when its difficulty is still locked.
    // With "Normal" open and "Easy" viewed, the looks are selected, enabled, disabled.
    if (const int v = difficultyRank(viewed); v >= 0) looks[static_cast<std::size_t>(v)] = kButtonSelected;
    return looks;
}

// A slot at level 3 on "Normal" gives 8 for "Easy", 3 for "Normal" and 0 for "Hard". Zero is a
// real answer that locks every level, unlike none, which leaves the locks alone.
std::optional<int> openLevels(const StageLevelData& progress, std::string_view stage, std::string_view viewed) {
    if (const auto slot = ownSlot(progress, stage)) {
        const int v = difficultyRank(viewed);
        const int s = difficultyRank(slot->difficulty);
        if (v < 0 || s < 0) return std::nullopt;
        if (v < s) return kLevelsPerStage;  // a difficulty already passed: all open
        if (v == s) return slot->level;
        return 0;
    }
    if (stage == "Island") return islandLevels(progress);
    if (stage == "Portal") return kPortalLevels;
    return std::nullopt;
}

bool accessDifficulty(const StageLevelData& progress, std::string_view stage, std::string_view difficulty) {
    if (stage == "Island" || stage == "Portal") return true;
    const auto slot = ownSlot(progress, stage);
    if (!slot) return false;
    const int d = difficultyRank(difficulty);
    // "Easy" is accepted before the stored difficulty is looked at, so a known stage permits it
    // even when its slot holds unrecognised text.
    if (d == 0) return true;
    return d > 0 && difficultyRank(slot->difficulty) >= d;
}

std::optional<DropRates> scaledDropRates(const DropRates& base, std::string_view difficulty) {
    float factor = 0.0f;
    if (difficulty == "Easy") factor = 0.5f;
    else if (difficulty == "Normal") factor = 1.0f;
    else if (difficulty == "Hard") factor = 1.5f;
    else return std::nullopt;
    // A base of 25 gives 12.5 and so 13 on "Easy", and 38 on "Hard". The three factors are exact
    // in binary, so a whole product such as 20 * 1.5 = 30 is not pushed up by the rounding.
    const auto scale = [factor](int rate) {
        return static_cast<int>(std::ceil(static_cast<float>(rate) * factor));
    };
    return DropRates{scale(base.d), scale(base.c), scale(base.b), scale(base.a),
                     scale(base.s), scale(base.fragmentA), scale(base.fragmentS)};
}

std::optional<std::string_view> difficultyNote(std::string_view difficulty) {
    if (difficulty == "Easy") return std::string_view{};
    if (difficulty == "Normal") return std::string_view{"Drop Rate is 2\u00d7 higher than Easy"};
    if (difficulty == "Hard") return std::string_view{"Drop Rate is 3\u00d7 higher than Easy"};
    return std::nullopt;
}

}  // namespace numeria
