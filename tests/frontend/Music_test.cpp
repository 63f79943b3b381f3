// The music and the sound effects: every clip the scenes name has its song or effect,
// the note tables read cleanly and loop in whole bars, the MIDI file is well formed, and
// the mixer plays one song at a time, for as long as the source that started it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "app/HeadlessPlatform.h"
#include "frontend/MidiWriter.h"
#include "frontend/MusicTable.h"
#include "frontend/SdlAudio.h"
#include "frontend/SoundEffects.h"
#include "support/ScopedEnv.h"

namespace numeria {
namespace {

constexpr int kBar = 16;  // sixteenths

TEST(MusicTable, EveryMusicSourceOfTheScenesPlaysItsSong) {
    struct Case {
        const char* clip;
        const char* song;
    };
    // Clips can share a song, so the table runs from clip to song. The last row is a music clip
    // whose name points to no song: it must still get the peaceful one, not null.
    const Case cases[] = {
        {"musicPeacefull", "peaceful"},       {"musicCity", "city"},
        {"musicQuest", "quest"},              {"musicEnemy", "enemy"},
        {"musicSad", "sad"},                  {"musicLegendaryPhi", "legendary"},
        {"musicOpening", "opening"},          {"historyBegining", "opening"},
        {"musicBattleNormal", "battle"},      {"musicBattleNormalTimeout", "lowTime"},
        {"musicBattleWIN", "victory"},        {"musicBattleLOSE", "sad"},
        {"musicBattleLegend", "legendary"},   {"musicBattleExam", "battle"},
        {"musicBattleBoss1", "boss"},         {"musicBattleBoss2", "boss"},
        {"musicBattleRare", "legendary"},     {"musicBattlePhi", "legendary"},
        {"bgmCity", "city"},                  {"musicSomethingNew", "peaceful"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip);
        const Song* song = songForClip(c.clip);
        ASSERT_NE(song, nullptr);
        EXPECT_EQ(song->name, c.song);
    }
    EXPECT_FALSE(songForClip("musicBattleWIN")->loops);  // the fanfare plays once
}

TEST(MusicTable, EverySoundEffectOfTheScenesHasItsOwnSound) {
    struct Case {
        const char* clip;
        const char* word;
    };
    const Case cases[] = {
        {"buttonClick", "click"},       {"getCoin", "coin"},             {"getGem", "gem"},
        {"getReward", "reward"},        {"soundGetCard", "getcard"},     {"soundTyping", "typing"},
        {"damageTRUE1", "true1"},       {"damageTRUE2", "true2"},        {"damageFALSE", "false"},
        {"damageBLOCKED", "blocked"},   {"damageReceived1", "received"}, {"enemyDie", "die"},
        {"summonDie", "die"},           {"summonCardSet", "cardset"},    {"summonCircleEffect", "circle"},
        {"summonSoundD", "summonsound"}, {"summonSoundS", "summonsound"}, {"drawSummonResultA", "result"},
        {"soundLaserMini", "laser"},    {"soundWindDie", "wind"},        {"soundHeal", "heal"},
        {"windEffect", "wind"},         {"laserExplosionEffect", "explosion"}, {"smallExplosion", "explosion"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip);
        EXPECT_EQ(songForClip(c.clip), nullptr);
        const SoundEffect* effect = effectForClip(c.clip);
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(effect->word, c.word);
        const std::vector<float> samples = renderClip(c.clip, 48000);
        ASSERT_GT(samples.size(), 480u);  // at least 10 ms
        float peak = 0;
        for (const float s : samples) peak = std::max(peak, std::abs(s));
        EXPECT_GT(peak, 0.05f);
        EXPECT_LE(peak, 1.0f);
    }
}

TEST(MusicTable, EverySongReadsCleanlyAndLoopsInWholeBars) {
    for (const Song& song : songs()) {
        SCOPED_TRACE(std::string(song.name));
        const auto parts = partsOf(song);
        ASSERT_FALSE(parts.empty());
        // Holds the length of the part before. The first part has nothing to match; after that
        // each is compared with its neighbour, which makes them all equal. Parts of unequal length
        // would not come back to their start together.
        std::optional<int> length;
        for (const SongPart& part : parts) {
            const ParsedPart parsed = parseNotes(part.notes);
            EXPECT_EQ(parsed.error, "") << part.notes;
            EXPECT_EQ(parsed.length % kBar, 0) << "part on channel " << part.channel << " is " << parsed.length;
            if (length) {
                EXPECT_EQ(parsed.length, *length) << "parts of unequal length on channel " << part.channel;
            }
            length = parsed.length;
            for (const Note& n : parsed.notes) {
                // Parsed pitches are as written, so the transpose is added before the range is
                // checked: a pitch of 24 with a transpose of -12 gives 12 and fails.
                EXPECT_GE(n.pitch + song.transpose, 21);  // A0 to C8: the range of a piano
                EXPECT_LE(n.pitch + song.transpose, 108);
            }
        }
        EXPECT_GE(*length, 4 * kBar);
    }
}

TEST(MidiWriter, NotesReadAsWritten) {
    struct Case {
        const char* text;
        std::vector<Note> notes;
        int length;
    };
    // Each note is start, length, pitch, with C4 at 60. A length stays in force until the next
    // one, also across a rest: in "r:4 C5 | r:8" the rest takes 0 to 4, C5 inherits 4 and ends at
    // 8, the bar line takes no time, and the last rest brings the total to 16. A repeat goes on
    // where the pass before ended.
    const std::vector<Case> cases = {
        {"C4:4",             {{0, 4, 60}},                             4},
        {"A4:2 B4",          {{0, 2, 69}, {2, 2, 71}},                 4},
        {"F#3:1 Bb2",        {{0, 1, 54}, {1, 1, 46}},                 2},
        {"C4E4G4:8",         {{0, 8, 60}, {0, 8, 64}, {0, 8, 67}},     8},
        {"r:4 C5 | r:8",     {{4, 4, 72}},                             16},
        {"[C4:2 D4]2",       {{0, 2, 60}, {2, 2, 62}, {4, 2, 60}, {6, 2, 62}}, 8},
        {"[E2:2]2 [C2]1",    {{0, 2, 40}, {2, 2, 40}, {4, 2, 36}},     6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const ParsedPart p = parseNotes(c.text);
        EXPECT_EQ(p.error, "");
        EXPECT_EQ(p.length, c.length);
        ASSERT_EQ(p.notes.size(), c.notes.size());
        for (std::size_t i = 0; i < c.notes.size(); ++i) {
            EXPECT_EQ(p.notes[i].start, c.notes[i].start) << i;
            EXPECT_EQ(p.notes[i].length, c.notes[i].length) << i;
            EXPECT_EQ(p.notes[i].pitch, c.notes[i].pitch) << i;
        }
    }
    // One text per way to go wrong: an unknown letter, no octave, a bracket left open, one never
    // opened, a zero length, a zero repeat, a small letter. The check is that an error is given,
    // not how it is worded.
    for (const char* bad : {"H4", "C:4", "[C4 D4", "C4]", "C4:0", "[C4]0", "c4"}) EXPECT_NE(parseNotes(bad).error, "") << bad;
}

// MIDI files are big-endian: the bytes 0, 0, 0, 6 read as 6. Each byte is widened before its
// shift, as a plain one would become a signed int and could reach the sign bit. The caller makes
// sure that four bytes stand there.
std::uint32_t read32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return std::uint32_t{b[at]} << 24 | std::uint32_t{b[at + 1]} << 16 | std::uint32_t{b[at + 2]} << 8 | b[at + 3];
}

TEST(MidiWriter, ASongIsOneWellFormedTrackThatEndsWithItsLastBar) {
    for (const Song& song : songs()) {
        SCOPED_TRACE(std::string(song.name));
        const std::vector<std::uint8_t> file = midiFile(song);
        // The header chunk takes 14 bytes (8 of tag and size, 6 of data) and the track's tag and
        // size 8 more, so everything read before the walk lies below 22.
        ASSERT_GT(file.size(), 22u);
        EXPECT_EQ(std::string(file.begin(), file.begin() + 4), "MThd");
        EXPECT_EQ(read32(file, 4), 6u);
        EXPECT_EQ(file[12] << 8 | file[13], 4 * kTicksPerSixteenth);
        EXPECT_EQ(std::string(file.begin() + 14, file.begin() + 18), "MTrk");
        // The track's size must reach exactly to the end of the file, which rules out a second
        // track.
        ASSERT_EQ(read32(file, 18), file.size() - 22);
        // Walk the events: delta times add up to the song's length; it ends with End of Track.
        std::size_t at = 22;
        std::uint32_t ticks = 0;
        bool ended = false;
        std::uint8_t status = 0;
        while (at < file.size()) {
            std::uint32_t delta = 0;
            // A delta time comes in groups of seven bits, highest first, with the top bit set on
            // all but the last byte: 0x81 0x00 gives 1, then 1 << 7 | 0 = 128. The condition also
            // steps past the byte just read.
            do delta = delta << 7 | (file[at] & 0x7f);
            while (file[at++] & 0x80);
            ticks += delta;
            status = file[at++];
            if (status == 0xff) {
                const std::uint8_t type = file[at++];
                const std::uint8_t len = file[at++];
                at += len;
                ended = type == 0x2f;
            } else {
                at += (status & 0xf0) == 0xc0 ? 1 : 2;
            }
        }
        EXPECT_TRUE(ended);
        EXPECT_EQ(at, file.size());
        // The first part can stand for all of them, as the parts of a song are equally long.
        EXPECT_EQ(ticks, static_cast<std::uint32_t>(parseNotes(partsOf(song)[0].notes).length * kTicksPerSixteenth));
    }
}

TEST(FrontendMusic, OneSongAtATimeForAsLongAsTheSourceThatStartedIt) {
    // The variables have to be set before the audio starts, as SDL picks its driver then. Writing
    // to a file needs no sound card. Locals are destroyed in reverse order, so the audio goes
    // before the variables and the platform do.
    HeadlessPlatform platform;
    ScopedEnv driver("SDL_AUDIODRIVER", "disk");
    ScopedEnv out("SDL_DISKAUDIOFILE", (platform.folder() / "music.raw").string());
    ScopedEnv pace("SDL_DISKAUDIODELAY", "1");
    SdlAudio audio;
    ASSERT_TRUE(audio.start());
    if (!audio.hasMusic()) GTEST_SKIP() << "no General MIDI soundfont installed";
    audio.play(1, "musicCity", true);
    EXPECT_EQ(audio.playingSong(), "city");
    audio.play(2, "musicQuest", true);  // the next scene's song takes over
    EXPECT_EQ(audio.playingSong(), "quest");
    audio.stop(1);  // the old source going away leaves the new song alone
    EXPECT_EQ(audio.playingSong(), "quest");
    audio.play(3, "buttonClick", false);
    EXPECT_GE(audio.activeVoices(), 1);
    // The name clears as soon as the source stops, while voices may still be sounding. Hence the
    // wait below, limited to ten seconds so that a voice that never ends fails the test and does
    // not hang it.
    audio.stop(2);
    EXPECT_EQ(audio.playingSong(), "");
    const Uint64 until = SDL_GetTicks64() + 10000;
    while (audio.activeVoices() != 0 && SDL_GetTicks64() < until) SDL_Delay(5);
    EXPECT_EQ(audio.activeVoices(), 0) << "the song faded out and the click ended";
}

}  // namespace
}  // namespace numeria
