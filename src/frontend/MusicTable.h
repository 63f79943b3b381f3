// MusicTable: the game's music, written down as note tables, and which clip plays which.
//
// A song is a few parts (a General MIDI instrument on a channel, and its notes), played
// as one loop; MidiWriter turns it into a MIDI file that SDL_mixer plays through a
// General MIDI soundfont. A song can also be a variant of another one (the same parts
// faster, or in another key), which is how the battle's urgent tracks are made.
//
// Notes are text, one token a note, bars split by "|" for reading only:
//   "C5:4"       C in octave 5 for 4 sixteenths (middle C is C4); "F#3", "Bb2" sharps/flats
//   "C4E4G4:8"   a chord: all its notes for 8 sixteenths
//   "r:4"        a rest
//   "E5"         no length: the length of the token before
//   "[A3:1 E4]4" the bracketed tokens four times
// Drums are on channel 9 with the General MIDI drum notes (C2 kick, D2 snare, F#2 hat,
// C#3 crash, A2 tom).
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace numeria {

struct SongPart {
    int channel = 0;         // 0..15; 9 is the drum kit
    int program = 0;         // General MIDI instrument 0..127 (ignored on channel 9)
    int volume = 100;        // 0..127
    std::string_view notes;  // empty: an unused part
};

struct Song {
    std::string_view name;
    int bpm = 120;
    int transpose = 0;       // semitones, added to every note but the drums
    bool loops = true;       // false: played once (the victory fanfare)
    std::string_view base;   // a variant plays the parts of this song; empty: its own parts
    std::array<SongPart, 4> parts{};
};

std::span<const Song> songs();
const Song* songNamed(std::string_view name);
// The song a clip plays; null when the clip is not music (a sound effect).
const Song* songForClip(std::string_view clip);
// The parts a song plays (its base's for a variant).
std::span<const SongPart> partsOf(const Song& song);

}  // namespace numeria
