// BackgroundBattle: the battle's music, one looping track at a time.
//
// The battle switches its track as the fight goes: the normal track, the low-time track
// when the clock reaches 30 s, the boss or rare track when the third enemy comes in,
// and the win or loss track on the result popup. Each start stops nothing by itself;
// callers stop all music first, as the battle's rules say. The stage's backdrop and the
// choice of the normal track by stage come with the battle's backdrop.
#pragma once

#include "engine/Component.h"

namespace numeria {

class SoundSource;

class BackgroundBattle : public Component {
public:
    SoundSource* musicNormal = nullptr;   // "MusicNormal"
    SoundSource* musicTimeout = nullptr;  // "MusicTimeout": the clock has 30 s or less
    SoundSource* musicBoss1 = nullptr;    // "MusicBoss1": level 8's third enemy
    SoundSource* musicRare = nullptr;     // "MusicRare": a rare encounter in slot 3
    SoundSource* musicWin = nullptr;      // "MusicWin"
    SoundSource* musicLose = nullptr;     // "MusicLose"

    void Awake() override;

    void stopMusicAll();
    // The track for the fight as it stands, after all music is stopped: the normal one,
    // the boss track while level 8's third enemy fights, the rare track while a rare
    // encounter does (the rare one wins). The revive calls it; the stage's backdrop and
    // its own tracks come with the battle's backdrop.
    void initiateBackground();
    void startMusicNormalTimeout();
    void startMusicBoss1();
    void startMusicRare();
    void startMusicWin();
    void startMusicLose();
};

}  // namespace numeria
