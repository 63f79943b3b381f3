// BackgroundBattle: dresses the battle for its stage, and owns the battle's music.
//
// At scene start it switches all ten backdrops off and runs initiateBackground(): the
// stage's backdrop ("sel_stage", BattleBackdrops.h) comes on with its decorations, and
// the stage's track starts. Then the special situations take over the music, later
// ones winning: the boss track while the third enemy of a level 8 fights, the rare
// track while a rare encounter fights in slot 3, and the skill tutorial's track (game
// progress 1) whatever the stage. The revive runs initiateBackground() again, so it
// comes back with the track of the enemy that was fighting.
//
// During the fight the others switch tracks, each stopping all music first: the enemy
// side when the third enemy comes in (rare or boss), the battle clock at 30 s (the
// low-time track), the win and loss popups. Each start plays only its own source, so at
// most one track plays when callers stop all first. No rule plays the second boss track.
//
// The backdrop chosen at scene start stays for the whole scene.
#pragma once

#include <array>
#include <string>

#include "battle/BattleBackdrops.h"
#include "engine/Component.h"

namespace numeria {

class Element;
class MainEnemy;
class SoundSource;

class BackgroundBattle : public Component {
public:
    std::array<Element*, kBattleBackdropCount> backdrops{};       // grassBGDisable .. stadiumBGDisable
    std::array<Element*, kBattleDecorationCount> decorations{};   // objectDesertCactus .. objectPortalStone2
    std::array<SoundSource*, kBattleTrackCount> tracks{};         // musicBattleNormal .. musicBattlePhi
    std::string sel_stage;  // the stage as last read
    MainEnemy* mainEnemy = nullptr;

    void Start() override;

    void initiateBackground();
    void stopMusicAll();
    void hideall();

    void show(BattleBackdrop b);
    void hide(BattleBackdrop b);
    void startMusic(BattleTrack t);
    void stopMusic(BattleTrack t);
    SoundSource* track(BattleTrack t) const { return tracks[static_cast<std::size_t>(t)]; }

    // The scene's own bindings by name.
    void GrassShow() { show(BattleBackdrop::Grass); }
    void GrassHide() { hide(BattleBackdrop::Grass); }
    void ForestShow() { show(BattleBackdrop::Forest); }
    void ForestHide() { hide(BattleBackdrop::Forest); }
    void RiverShow() { show(BattleBackdrop::River); }
    void RiverHide() { hide(BattleBackdrop::River); }
    void DesertShow() { show(BattleBackdrop::Desert); }
    void DesertHide() { hide(BattleBackdrop::Desert); }
    void RuinsShow() { show(BattleBackdrop::Ruins); }
    void RuinsHide() { hide(BattleBackdrop::Ruins); }
    void VolcanoShow() { show(BattleBackdrop::Volcano); }
    void VolcanoHide() { hide(BattleBackdrop::Volcano); }
    void CastleShow() { show(BattleBackdrop::Castle); }
    void CastleHide() { hide(BattleBackdrop::Castle); }
    void IslandShow() { show(BattleBackdrop::Island); }
    void IslandHide() { hide(BattleBackdrop::Island); }
    void PortalShow() { show(BattleBackdrop::Portal); }
    void PortalHide() { hide(BattleBackdrop::Portal); }
    void StadiumShow() { show(BattleBackdrop::Stadium); }
    void StadiumHide() { hide(BattleBackdrop::Stadium); }

    void startMusicNormal() { startMusic(BattleTrack::Normal); }
    void stopMusicNormal() { stopMusic(BattleTrack::Normal); }
    void startMusicNormalTimeout() { startMusic(BattleTrack::NormalTimeout); }
    void stopMusicNormalTimeout() { stopMusic(BattleTrack::NormalTimeout); }
    void startMusicWIN() { startMusic(BattleTrack::WIN); }
    void stopMusicWIN() { stopMusic(BattleTrack::WIN); }
    void startMusicLOSE() { startMusic(BattleTrack::LOSE); }
    void stopMusicLOSE() { stopMusic(BattleTrack::LOSE); }
    void startMusicLegend() { startMusic(BattleTrack::Legend); }
    void stopMusicLegend() { stopMusic(BattleTrack::Legend); }
    void startMusicExam() { startMusic(BattleTrack::Exam); }
    void stopMusicExam() { stopMusic(BattleTrack::Exam); }
    void startMusicBoss1() { startMusic(BattleTrack::Boss1); }
    void stopMusicBoss1() { stopMusic(BattleTrack::Boss1); }
    void startMusicBoss2() { startMusic(BattleTrack::Boss2); }
    void stopMusicBoss2() { stopMusic(BattleTrack::Boss2); }
    void startMusicRare() { startMusic(BattleTrack::Rare); }
    void stopMusicRare() { stopMusic(BattleTrack::Rare); }
    void startMusicPhiBattle() { startMusic(BattleTrack::Phi); }
};

}  // namespace numeria
