/*
 * Resolves the backdrops, decorations and music sources into arrays indexed by their enums, then
 * dresses the battle from the stage that the hand-over store holds. Backdrops switch through their
 * active flag, decorations through their scale. Start must run before the other methods have
 * anything to act on, and empty slots are skipped. Starting a track doesn't stop another, so
 * callers run stopMusicAll first.
 */
#include "battle/BackgroundBattle.h"

#include <string>

#include "battle/enemies/MainEnemy.h"
#include "common/BattleHandover.h"
#include "data/SettingKeys.h"
#include "data/StoryStep.h"
#include "engine/Element.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneParts.h"
#include "save/SaveSystem.h"

namespace numeria {
namespace {

constexpr int kBossLevel = 8;
constexpr int kThirdEnemy = 3;

std::size_t at(auto e) { return static_cast<std::size_t>(e); }

}  // namespace

void BackgroundBattle::Start() {
    Scene& s = scene();
    mainEnemy = s.findObjectOfType<MainEnemy>();
    for (const BattleBackdropLook& look : battleBackdropLooks()) backdrops[at(look.backdrop)] = s.find(look.element);
    for (const BattleDecorationLook& look : battleDecorationLooks())
        decorations[at(look.decoration)] = s.find(look.element);
    for (const BattleTrackSource& source : battleTrackSources()) {
        SoundSource* sound = soundOf(s, source.element);
        if (sound) sound->loop = true;
        tracks[at(source.track)] = sound;
    }
    // initiateBackground only switches a backdrop on, so the others have to be off before it runs.
    hideall();
    initiateBackground();
}

void BackgroundBattle::initiateBackground() {
    stopMusicAll();
    sel_stage = handover::kStage.get();
    Log::line("Selected stage background: " + sel_stage);
    // An unknown stage gets no backdrop or stage track, yet the special cases below can still
    // start music.
    if (const StageBackdrop* stage = stageBackdropFor(sel_stage)) {
        show(stage->backdrop);
        for (const std::optional<BattleDecoration>& decoration : stage->decorations)
            if (decoration && decorations[at(*decoration)]) decorations[at(*decoration)]->scale = {1, 1, 1};
        startMusic(stage->track);
    }
    // Later steps win: the skill tutorial over a rare encounter over the boss level.
    const bool thirdFights = mainEnemy && mainEnemy->enemySeq == kThirdEnemy;
    // If the third enemy is a rare one on level 8, the boss track starts, is stopped at once, and
    // the rare track plays on.
    if (thirdFights && handover::kLevel.get() == kBossLevel) {
        stopMusicAll();
        startMusicBoss1();
    }
    if (thirdFights && isRareEncounter(handover::kRareGuardian.get())) {
        stopMusicAll();
        startMusicRare();
    }
    // Doesn't depend on which enemy is fighting, unlike the two cases above.
    if (SaveSystem::LoadGameProgress().progress == StoryStep::BeginingAfterTutor) {
        stopMusicAll();
        startMusicPhiBattle();
    }
}

void BackgroundBattle::stopMusicAll() {
    for (SoundSource* sound : tracks)
        if (sound) sound->stop();
}

void BackgroundBattle::hideall() {
    for (Element* backdrop : backdrops)
        if (backdrop) backdrop->active = false;
}

void BackgroundBattle::show(BattleBackdrop b) {
    if (Element* e = backdrops[at(b)]) e->active = true;
}

void BackgroundBattle::hide(BattleBackdrop b) {
    if (Element* e = backdrops[at(b)]) e->active = false;
}

void BackgroundBattle::startMusic(BattleTrack t) { play(track(t)); }

void BackgroundBattle::stopMusic(BattleTrack t) {
    if (SoundSource* sound = track(t)) sound->stop();
}

}  // namespace numeria
