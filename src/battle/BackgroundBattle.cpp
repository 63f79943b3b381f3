#include "battle/BackgroundBattle.h"

#include "battle/MainEnemy.h"
#include "common/BattleHandover.h"
#include "data/SettingKeys.h"
#include "engine/Scene.h"
#include "engine/SceneParts.h"

namespace numeria {

void BackgroundBattle::Awake() {
    Scene& s = scene();
    musicNormal = soundOf(s, "MusicNormal");
    musicTimeout = soundOf(s, "MusicTimeout");
    musicBoss1 = soundOf(s, "MusicBoss1");
    musicRare = soundOf(s, "MusicRare");
    musicWin = soundOf(s, "MusicWin");
    musicLose = soundOf(s, "MusicLose");
    for (SoundSource* track : {musicNormal, musicTimeout, musicBoss1, musicRare, musicWin, musicLose})
        if (track) track->loop = true;
}

void BackgroundBattle::stopMusicAll() {
    for (SoundSource* track : {musicNormal, musicTimeout, musicBoss1, musicRare, musicWin, musicLose})
        if (track) track->stop();
}

void BackgroundBattle::initiateBackground() {
    stopMusicAll();
    play(musicNormal);
    const MainEnemy* enemy = scene().findObjectOfType<MainEnemy>();
    const bool thirdFights = enemy && enemy->enemySeq == 3;
    if (thirdFights && handover::kLevel.get() == 8) {
        stopMusicAll();
        play(musicBoss1);
    }
    if (thirdFights && isRareEncounter(handover::kRareGuardian.get())) {
        stopMusicAll();
        play(musicRare);
    }
}

void BackgroundBattle::startMusicNormalTimeout() { play(musicTimeout); }
void BackgroundBattle::startMusicBoss1() { play(musicBoss1); }
void BackgroundBattle::startMusicRare() { play(musicRare); }
void BackgroundBattle::startMusicWin() { play(musicWin); }
void BackgroundBattle::startMusicLose() { play(musicLose); }

}  // namespace numeria
