// MidiWriter: the note tables of MusicTable turned into notes and into a MIDI file.
//
// parseNotes reads a part's text (the notation in MusicTable.h) into notes timed in
// sixteenths; midiFile writes a whole song as a one-track Standard MIDI File (format 0,
// 24 ticks a sixteenth): tempo, each part's instrument and volume, the notes, and the
// end of the track at the end of the last bar, so that a loop keeps its time.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "frontend/MusicTable.h"

namespace numeria {

struct Note {
    int start = 0;   // sixteenths from the part's start
    int length = 0;  // sixteenths
    int pitch = 60;  // MIDI note number; 60 is C4
};

struct ParsedPart {
    std::vector<Note> notes;
    int length = 0;       // sixteenths, rests included
    std::string error;    // empty when the text read cleanly
};

ParsedPart parseNotes(std::string_view text);

inline constexpr int kTicksPerSixteenth = 24;

std::vector<std::uint8_t> midiFile(const Song& song);

}  // namespace numeria
