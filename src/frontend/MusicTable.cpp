// The songs and the clips that play them (MusicTable.h).
//
// [SECTION] Songs: 4/4, sixteen sixteenths a bar, eight bars a loop
// [SECTION] Clips: the game's music sources and their songs
#include "frontend/MusicTable.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace numeria {
namespace {

// General MIDI instruments.
constexpr int kPiano = 0, kMarimba = 12, kNylonGuitar = 24, kBass = 32, kFingerBass = 33, kSynthBass = 38,
              kCello = 42, kTremolo = 44, kHarp = 46, kTimpani = 47, kStrings = 48, kSlowStrings = 49, kChoir = 52,
              kTrumpet = 56, kHorn = 60, kBrass = 61, kFlute = 73;
constexpr int kDrums = 9;

// [SECTION] Songs
constexpr Song kSongs[] = {
    // The quiet of home and the academy: C major, a flute over a guitar.
    {"peaceful", 88, 0, true, "", {{
        {0, kFlute, 100,
         "E5:4 G5 C6 G5 | A5:6 G5:2 E5:8 | F5:4 A5 C6 A5 | G5:12 r:4 | "
         "E5:4 G5 C6 D6 | E6:6 D6:2 C6:4 A5 | F5:4 A5 G5 B5 | C6:12 r:4"},
        {1, kNylonGuitar, 80,
         "[C4:2 G4 E5 G4]2 | [A3 E4 C5 E4]2 | [F3 C4 A4 C4]2 | [G3 D4 B4 D4]2 | "
         "[C4 G4 E5 G4]2 | [A3 E4 C5 E4]2 | F3 C4 A4 C4 G3 D4 B4 D4 | [C4 G4 E5 G4]2"},
        {2, kBass, 90,
         "C3:16 | A2 | F2 | G2 | C3 | A2 | F2:8 G2 | C3:16"},
    }}},
    // The city of Numeria: F major, a bouncing piano, marimba on the off-beats.
    {"city", 116, 0, true, "", {{
        {0, kPiano, 100,
         "C5:2 F5 A5:4 G5:2 F5 D5:4 | C5:2 D5 F5:4 A5:8 | Bb4:2 D5 F5:4 E5:2 D5 C5:4 | C5:2 D5 E5:4 G5:8 | "
         "C5:2 F5 A5:4 G5:2 F5 D5:4 | C6:4 A5 F5:8 | Bb5:4 A5:2 G5 F5:4 E5 | F5:12 r:4"},
        {1, kMarimba, 75,
         "[r:2 F4A4C5:2]4 | [r:2 D4F4A4:2]4 | [r:2 Bb3D4F4:2]4 | [r:2 C4E4G4:2]4 | "
         "[r:2 F4A4C5:2]4 | [r:2 D4F4A4:2]4 | [r:2 Bb3D4F4:2]2 [r:2 C4E4G4:2]2 | [r:2 F4A4C5:2]4"},
        {2, kFingerBass, 90,
         "F2:4 A2 C3 A2 | D2 F2 A2 F2 | Bb1 D2 F2 D2 | C2 E2 G2 E2 | "
         "F2 A2 C3 A2 | D2 F2 A2 F2 | Bb1 D2 C2 E2 | F2 C2 F2:8"},
        {kDrums, 0, 60, "[C2:4 F#2 D2 F#2]8"},
    }}},
    // Setting out on the quest map: D major, horns over strings.
    {"quest", 124, 0, true, "", {{
        {0, kHorn, 105,
         "D5:6 A4:2 D5:4 F#5:4 | E5:6 C#5:2 A4:8 | B4:6 D5:2 F#5:4 B5:4 | A5:8 G5:4 F#5:4 | "
         "D5:6 A4:2 D5:4 F#5:4 | A5:6 G5:2 F#5:4 E5:4 | G5:4 F#5 E5 D5 | E5:12 r:4"},
        {1, kStrings, 80,
         "D4F#4A4:16 | C#4E4A4 | B3D4F#4 | B3D4G4 | D4F#4A4 | C#4E4A4 | B3D4G4 | C#4E4A4"},
        {2, kBass, 90,
         "[D2:4 D3]2 | [A1 A2]2 | [B1 B2]2 | [G1 G2]2 | [D2 D3]2 | [A1 A2]2 | [G1 G2]2 | [A1 A2]2"},
        {kDrums, 0, 70, "[C2:4 F#2 D2 F#2]7 C2:4 D2:2 D2 D2:4 C#3:4"},
    }}},
    // A threat comes near: E minor, trembling low strings and brass stabs.
    {"enemy", 96, 0, true, "", {{
        {0, kTremolo, 90,
         "E3B3:16 | E3C4 | E3B3 | D#3B3 | E3B3 | E3C4 | E3A3 | D#3B3"},
        {1, kBrass, 95,
         "E4:2 r:6 E4:2 G4:2 r:4 | F#4:2 r:6 F#4:2 A4:2 r:4 | G4:2 r:6 G4:2 B4:2 r:4 | F#4:8 D#4:8 | "
         "E4:2 r:6 E4:2 G4:2 r:4 | A4:2 r:6 A4:2 C5:2 r:4 | B4:4 A4 G4 F#4 | D#4:8 B3:8"},
        {2, kSynthBass, 90,
         "[E2:2]8 | [C2]8 | [E2]8 | [B1]8 | [E2]8 | [C2]8 | [A1]8 | [B1]8"},
        {kDrums, 0, 75, "[C2:4 r:4 C2:2 C2:2 A2:4]8"},
    }}},
    // The fight: A minor at a run, brass over racing strings.
    {"battle", 150, 0, true, "", {{
        {0, kBrass, 105,
         "A4:4 C5:2 E5:6 D5:2 C5:2 | B4:4 G4:4 B4:4 D5:4 | C5:4 E5:2 A5:6 G5:2 E5:2 | F5:8 E5:8 | "
         "A4:4 C5:2 E5:6 D5:2 C5:2 | B4:4 D5:4 G5:4 F5:4 | E5:4 C5:4 D5:4 B4:4 | A4:12 r:4"},
        {1, kStrings, 75,
         "[A3:1 E4 A4 E4]4 | [G3 D4 G4 D4]4 | [A3 E4 A4 E4]4 | [F3 C4 F4 C4]2 [E3 B3 E4 B3]2 | "
         "[A3 E4 A4 E4]4 | [G3 D4 G4 D4]4 | [F3 C4 F4 C4]2 [G3 D4 G4 D4]2 | [A3 E4 A4 E4]4"},
        {2, kSynthBass, 95,
         "[A1:2]8 | [G1]8 | [A1]8 | [F1]4 [E1]4 | [A1]8 | [G1]8 | [F1]4 [G1]4 | [A1]8"},
        {kDrums, 0, 80, "[C2:2 F#2 D2 F#2 C2 C2 D2 F#2]8"},
    }}},
    // Legends: D minor, a choir and brass, timpani underneath.
    {"legendary", 92, 0, true, "", {{
        {0, kChoir, 95,
         "D4F4A4:16 | Bb3D4F4 | C4E4G4 | A3C#4E4 | D4F4A4 | Bb3D4F4 | G3Bb3D4:8 A3C#4E4:8 | D4F4A4:16"},
        {1, kBrass, 100,
         "D5:8 A4:4 D5:4 | F5:8 E5:4 D5:4 | E5:8 G5:4 E5:4 | A4:12 r:4 | "
         "D5:8 F5:4 A5:4 | Bb5:8 A5:4 F5:4 | G5:4 F5:4 E5:4 C#5:4 | D5:12 r:4"},
        {2, kTimpani, 90, "[D2:4 r:8 A1:4]8"},
        {3, kStrings, 80, "D2:16 | Bb1 | C2 | A1 | D2 | Bb1 | G1:8 A1 | D2:16"},
    }}},
    // Loss: A minor, slow, a piano and a cello.
    {"sad", 66, 0, true, "", {{
        {0, kPiano, 85,
         "[A3:2 E4 A4 C5]2 | [F3 C4 F4 A4]2 | [C3 G3 C4 E4]2 | [E3 B3 E4 G#4]2 | "
         "[A3 E4 A4 C5]2 | [D3 A3 D4 F4]2 | [E3 B3 E4 G#4]2 | A3E4A4:16"},
        {1, kCello, 95,
         "E4:8 C4:4 B3:4 | A3:8 C4:8 | G3:8 E3:4 G3:4 | G#3:16 | E4:8 C4:4 E4:4 | F4:8 D4:4 A3:4 | B3:8 G#3:8 | A3:16"},
    }}},
    // The story begins: G major, a harp, a flute and soft strings.
    {"opening", 80, 0, true, "", {{
        {0, kHarp, 90,
         "[G3:2 D4 G4 B4]2 | [E3 B3 E4 G4]2 | [C3 G3 C4 E4]2 | [D3 A3 D4 F#4]2 | "
         "[G3 D4 G4 B4]2 | [B2 F#3 B3 D4]2 | C3 G3 C4 E4 D3 A3 D4 F#4 | G3D4G4B4:16"},
        {1, kFlute, 95,
         "B5:8 A5:4 G5:4 | G5:8 E5:8 | E5:4 G5:4 C6:4 B5:4 | A5:16 | B5:8 D6:4 B5:4 | F#5:8 D5:8 | E5:4 G5 A5 F#5 | G5:16"},
        {2, kSlowStrings, 70,
         "G3B3D4:16 | E3G3B3 | C3E3G3 | D3F#3A3 | G3B3D4 | B2D3F#3 | C3E3G3:8 D3F#3A3:8 | G3B3D4:16"},
    }}},
    // A won battle: a fanfare, played once.
    {"victory", 132, 0, false, "", {{
        {0, kTrumpet, 110, "C5:2 E5 G5 C6:6 r:4 | G5:2 A5 B5 C6:6 r:4 | E6:4 D6 C6 B5 | C6:12 r:4"},
        {1, kStrings, 80, "C4E4G4:16 | G3B3D4:16 | A3C4E4:8 G3B3D4:8 | C4E4G4:12 r:4"},
        {kDrums, 0, 80, "C2:2 C2 C2 C#3:6 r:4 | C2:2 C2 C2 C#3:6 r:4 | [C2:4]4 | C#3:12 r:4"},
    }}},
    // Variants of the battle: little time left (faster, a step higher), and a boss.
    {"lowTime", 184, 2, true, "battle", {}},
    {"boss", 138, -5, true, "battle", {}},
};

// [SECTION] Clips. Every music source of the scenes, and the song it plays.
struct ClipSong {
    std::string_view clip;
    std::string_view song;
};
constexpr ClipSong kClips[] = {
    // clip                         song
    {"musicPeacefull",              "peaceful"},
    {"musicCity",                   "city"},
    {"musicQuest",                  "quest"},
    {"musicEnemy",                  "enemy"},
    {"musicSad",                    "sad"},
    {"musicLegendaryPhi",           "legendary"},
    {"musicOpening",                "opening"},
    {"historyBegining",             "opening"},
    {"musicBattleNormal",           "battle"},
    {"musicBattleExam",             "battle"},
    {"musicBattleNormalTimeout",    "lowTime"},
    {"musicBattleBoss1",            "boss"},
    {"musicBattleBoss2",            "boss"},
    {"musicBattleRare",             "legendary"},
    {"musicBattleLegend",           "legendary"},
    {"musicBattlePhi",              "legendary"},
    {"musicBattleWIN",              "victory"},
    {"musicBattleLOSE",             "sad"},
};

// Music clips not in the table ("bgmCity") still choose by the words they hold.
struct WordSong {
    std::string_view word;
    std::string_view song;
};
constexpr WordSong kWords[] = {
    {"timeout", "lowTime"}, {"boss", "boss"},   {"battle", "battle"}, {"city", "city"},
    {"quest", "quest"},     {"enemy", "enemy"}, {"sad", "sad"},       {"legend", "legendary"},
    {"opening", "opening"}, {"win", "victory"},
};

std::string lowered(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

std::span<const Song> songs() { return kSongs; }

const Song* songNamed(std::string_view name) {
    const auto it = std::find_if(std::begin(kSongs), std::end(kSongs), [&](const Song& s) { return s.name == name; });
    return it == std::end(kSongs) ? nullptr : &*it;
}

const Song* songForClip(std::string_view clip) {
    for (const ClipSong& row : kClips)
        if (row.clip == clip) return songNamed(row.song);
    const std::string low = lowered(clip);
    if (!low.starts_with("music") && !low.starts_with("bgm")) return nullptr;
    for (const WordSong& row : kWords)
        if (low.find(row.word) != std::string::npos) return songNamed(row.song);
    return songNamed("peaceful");
}

std::span<const SongPart> partsOf(const Song& song) {
    const Song* source = song.base.empty() ? &song : songNamed(song.base);
    if (!source) source = &song;
    std::size_t used = 0;
    while (used < source->parts.size() && !source->parts[used].notes.empty()) ++used;
    return std::span<const SongPart>(source->parts.data(), used);
}

}  // namespace numeria
