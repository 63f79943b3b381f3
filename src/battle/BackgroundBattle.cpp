#include "battle/BackgroundBattle.h"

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

void BackgroundBattle::startMusicNormalTimeout() { play(musicTimeout); }
void BackgroundBattle::startMusicBoss1() { play(musicBoss1); }
void BackgroundBattle::startMusicRare() { play(musicRare); }
void BackgroundBattle::startMusicWin() { play(musicWin); }
void BackgroundBattle::startMusicLose() { play(musicLose); }

}  // namespace numeria
