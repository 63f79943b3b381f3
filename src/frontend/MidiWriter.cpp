/*
 * Turns note text into timed notes and a song into the bytes of a MIDI file. `Reader` walks the
 * text with one cursor and one clock; `parseNotes` wraps it for a single part. `midiFile` parses
 * each part, gathers all events with absolute ticks, sorts them, and then writes them with the
 * gaps between them.
 */
#include "frontend/MidiWriter.h"

#include <algorithm>
#include <cctype>
#include <tuple>

namespace numeria {
namespace {

// One note name at `text[i]` ("C4", "F#3", "Bb2"), advancing i; -1 when there is none.
int readPitch(std::string_view text, std::size_t& i) {
    // Semitones above C, indexed from 'A'. Octave numbers change at C, so A4 is 12 * 5 + 9 = 69
    // and Bb2 is 12 * 3 + 11 - 1 = 46.
    static constexpr int kSteps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (i >= text.size() || text[i] < 'A' || text[i] > 'G') return -1;
    int pitch = kSteps[text[i] - 'A'];
    ++i;
    if (i < text.size() && (text[i] == '#' || text[i] == 'b')) pitch += text[i++] == '#' ? 1 : -1;
    if (i >= text.size() || !std::isdigit(static_cast<unsigned char>(text[i]))) return -1;
    const int octave = text[i++] - '0';
    return 12 * (octave + 1) + pitch;
}

// A recursive reader: `sequence` calls `token`, which calls `sequence` again for a bracketed
// group. `time` is the start of the next token in sixteenths. `lastLength` begins at 1, so a first
// token without a length lasts one sixteenth.
struct Reader {
    std::string_view text;
    std::size_t at = 0;
    int time = 0;
    int lastLength = 1;
    ParsedPart out;

    // Only the first error is kept, with its byte offset; a non-empty error also ends the loops in
    // `sequence` and in group repeats.
    void fail(const std::string& why) {
        if (out.error.empty()) out.error = why + " at " + std::to_string(at);
    }
    void skipSpace() {
        while (at < text.size() && (std::isspace(static_cast<unsigned char>(text[at])) || text[at] == '|')) ++at;
    }
    // Without a digit this records the error and returns 0, which both callers then reject as
    // below 1.
    int readNumber() {
        int n = 0;
        bool any = false;
        while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) {
            n = n * 10 + (text[at++] - '0');
            any = true;
        }
        if (!any) fail("a number expected");
        return n;
    }
    // Tokens until the end of the text or a closing bracket.
    void sequence() {
        // Stops on a ']' without consuming it: `token` steps over it for a group, and `parseNotes`
        // reports one left at the top level.
        for (skipSpace(); at < text.size() && text[at] != ']' && out.error.empty(); skipSpace()) token();
    }
    void token() {
        if (text[at] == '[') {
            ++at;
            const std::size_t body = at;
            sequence();
            if (at >= text.size() || text[at] != ']') return fail("a ']' expected");
            ++at;
            const int times = readNumber();
            if (times < 1) return fail("a group repeats at least once");
            // Play the group's body again from its text, so lengths carry on as written.
            const std::size_t end = at;
            // Starts at 1 because finding the closing bracket has already played the body once.
            // "[C4:2 G4 E5 G4]2" thus gives eight notes of 2, or 16 sixteenths.
            for (int k = 1; k < times && out.error.empty(); ++k) {
                at = body;
                sequence();
                ++at;  // the ']'
            }
            // Each replay stops just after the ']', so the cursor must jump past the repeat count
            // or its digits would be read as a token.
            at = end;
            return;
        }
        std::vector<int> pitches;
        if (text[at] == 'r') {
            ++at;
        } else {
            while (at < text.size() && text[at] >= 'A' && text[at] <= 'G') {
                const int p = readPitch(text, at);
                if (p < 0) return fail("a note name expected");
                pitches.push_back(p);
            }
            if (pitches.empty()) return fail(std::string("unknown token '") + text[at] + "'");
        }
        if (at < text.size() && text[at] == ':') {
            ++at;
            lastLength = readNumber();
            if (lastLength < 1) return fail("a length of at least one sixteenth expected");
        }
        // The notes of a chord share one start, and the clock moves once for the whole token. A
        // rest has no pitches, so it only moves the clock.
        for (const int p : pitches) out.notes.push_back(Note{time, lastLength, p});
        time += lastLength;
    }
};

void put16(std::vector<std::uint8_t>& out, int v) {
    out.push_back(static_cast<std::uint8_t>(v >> 8));
    out.push_back(static_cast<std::uint8_t>(v));
}
void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}
// Writes seven bits a byte, highest group first, with the top bit set on all but the last byte.
// The groups are collected lowest first and emitted backwards: 384 becomes 0x83 0x00. Zero still
// yields one byte, and five bytes hold any 32-bit value.
void putVarLen(std::vector<std::uint8_t>& out, std::uint32_t v) {
    std::uint8_t bytes[5];
    int n = 0;
    do {
        bytes[n++] = static_cast<std::uint8_t>(v & 0x7f);
        v >>= 7;
    } while (v);
    while (n--) out.push_back(static_cast<std::uint8_t>(bytes[n] | (n ? 0x80 : 0)));
}

}  // namespace

ParsedPart parseNotes(std::string_view text) {
    Reader r;
    r.text = text;
    r.sequence();
    if (r.out.error.empty() && r.at < text.size()) r.fail("an unmatched ']'");
    r.out.length = r.time;
    return std::move(r.out);
}

std::vector<std::uint8_t> midiFile(const Song& song) {
    // Events as (tick, order, bytes): at one tick the note-offs come before the note-ons.
    struct Event {
        std::uint32_t tick;
        int order;
        std::vector<std::uint8_t> bytes;
    };
    std::vector<Event> events;
    // At 120 beats a minute this is 500000; the lower bound of 1 prevents a division by zero.
    const std::uint32_t microsPerQuarter = 60'000'000u / static_cast<std::uint32_t>(std::max(song.bpm, 1));
    events.push_back({0, 0, {0xff, 0x51, 0x03, static_cast<std::uint8_t>(microsPerQuarter >> 16),
                             static_cast<std::uint8_t>(microsPerQuarter >> 8), static_cast<std::uint8_t>(microsPerQuarter)}});
    int length = 0;
    for (const SongPart& part : partsOf(song)) {
        const auto ch = static_cast<std::uint8_t>(std::clamp(part.channel, 0, 15));
        const bool drums = ch == 9;
        // Order 1 puts instrument and volume ahead of the notes that start at tick 0.
        events.push_back({0, 1, {static_cast<std::uint8_t>(0xc0 | ch), static_cast<std::uint8_t>(std::clamp(part.program, 0, 127))}});
        events.push_back({0, 1, {static_cast<std::uint8_t>(0xb0 | ch), 7, static_cast<std::uint8_t>(std::clamp(part.volume, 0, 127))}});
        const ParsedPart parsed = parseNotes(part.notes);
        length = std::max(length, parsed.length);
        for (const Note& n : parsed.notes) {
            // On the drum channel the number selects a drum, so transposing it would change the
            // instrument. Elsewhere a transpose of -5 turns A4 from 69 into 64.
            const auto pitch = static_cast<std::uint8_t>(std::clamp(n.pitch + (drums ? 0 : song.transpose), 0, 127));
            const auto on = static_cast<std::uint32_t>(n.start * kTicksPerSixteenth);
            // A hair short of the full length, so repeated notes sound separately.
            const auto off = static_cast<std::uint32_t>((n.start + n.length) * kTicksPerSixteenth - 2);
            events.push_back({on, 3, {static_cast<std::uint8_t>(0x90 | ch), pitch, static_cast<std::uint8_t>(drums ? 90 : 96)}});
            events.push_back({off, 2, {static_cast<std::uint8_t>(0x80 | ch), pitch, 0}});
        }
    }
    // The longest part sets the end, closing rests included: eight bars are 128 sixteenths, or
    // 3072 ticks.
    events.push_back({static_cast<std::uint32_t>(length * kTicksPerSixteenth), 4, {0xff, 0x2f, 0x00}});
    std::stable_sort(events.begin(), events.end(),
                     [](const Event& a, const Event& b) { return std::tie(a.tick, a.order) < std::tie(b.tick, b.order); });

    std::vector<std::uint8_t> track;
    std::uint32_t now = 0;
    for (const Event& e : events) {
        // Stores the gap since the previous event. The sort must come first, as the unsigned
        // subtraction would wrap on a step back in time.
        putVarLen(track, e.tick - now);
        now = e.tick;
        track.insert(track.end(), e.bytes.begin(), e.bytes.end());
    }
    std::vector<std::uint8_t> file = {'M', 'T', 'h', 'd'};
    put32(file, 6);
    put16(file, 0);  // format 0: one track
    put16(file, 1);
    put16(file, 4 * kTicksPerSixteenth);  // ticks a quarter note
    file.insert(file.end(), {'M', 'T', 'r', 'k'});
    // The track's size precedes its bytes, which is why it was built in a buffer of its own.
    put32(file, static_cast<std::uint32_t>(track.size()));
    file.insert(file.end(), track.begin(), track.end());
    return file;
}

}  // namespace numeria
