// Test helpers: the fixture folder, the ".dump" text format of a save record, and
// whole-file reads.
//
// A dump has one `path = value` line per field, in declaration order:
//   PlayerData.gold = 10000
//   PlayerData.grade = "E"                      (texts quoted, C-style escapes)
//   PlayerData.answerTRUE.length = 4
//   PlayerData.answerTRUE[0] = 0
//   GuardianData.guardiansOwn.count = 1
//   GuardianData.guardiansOwn[0].isEquip = true
//   OTHER: root object is System.String, not a save record
// Values are ints, true/false, quoted texts, or null.
#pragma once

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "data/Records.h"

namespace numeria::testing {

// NUMERIA_TEST_DATA_DIR has to be defined by the build. The golden ability file lies in another
// folder, so walks over the fixtures do not meet it.
inline std::filesystem::path fixtureDir() { return std::filesystem::path(NUMERIA_TEST_DATA_DIR) / "fixtures" / "nrbf"; }

// Binary mode and the unformatted stream iterator keep newlines and whitespace bytes as they are.
// A file that cannot be opened gives an empty vector, not an error.
inline std::vector<std::uint8_t> readBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

struct DumpField {
    // describe() indexes its names by these values, so a change of order here needs the same
    // change there.
    enum class Kind { Int, Bool, Text, Null };
    std::string path;
    Kind kind = Kind::Int;
    std::string value;  // decimal digits, "true"/"false", or the unescaped text
    // The kind takes part in the comparison, so the text "1" and the int 1 are different fields.
    bool operator==(const DumpField&) const = default;
};

// On failure `ok` is false and the result holds only what was read so far, so callers must check
// `ok` before using it.
inline std::string unescape(const std::string& quoted, bool& ok) {
    // The size check rejects a lone quote, which would otherwise count as both the opening and the
    // closing one.
    ok = quoted.size() >= 2 && quoted.front() == '"' && quoted.back() == '"';
    std::string out;
    for (std::size_t i = 1; ok && i + 1 < quoted.size(); ++i) {
        char c = quoted[i];
        if (c != '\\') {
            out += c;
            continue;
        }
        // The character after the backslash must come before the closing quote. In "a\" the
        // backslash is at index 2 of 4 characters, so the escape has nothing to take.
        if (i + 2 >= quoted.size()) {
            ok = false;
            break;
        }
        c = quoted[++i];
        switch (c) {
            case 'n': out += '\n'; break;
            case 't': out += '\t'; break;
            case 'r': out += '\r'; break;
            // Digits after \0 are not part of the escape: \012 gives a zero byte followed by the
            // characters 1 and 2.
            case '0': out += '\0'; break;
            case '\\': out += '\\'; break;
            case '"': out += '"'; break;
            case '\'': out += '\''; break;
            case 'x': {
                int v = 0, digits = 0;
                // Takes at most two digits and stops short of the closing quote, so \x41B is the
                // byte 0x41 and then a plain B. The cast is needed because isxdigit is undefined
                // for negative char values.
                while (i + 2 < quoted.size() && digits < 2 && std::isxdigit(static_cast<unsigned char>(quoted[i + 1]))) {
                    v = v * 16 + std::stoi(std::string(1, quoted[++i]), nullptr, 16);
                    ++digits;
                }
                ok = digits > 0;
                // Adds one raw byte, so a character that takes several bytes in UTF-8 needs one \x
                // escape per byte.
                out += static_cast<char>(v);
                break;
            }
            // The loop condition tests `ok`, so an unknown escape ends the parse.
            default: ok = false;
        }
    }
    return out;
}

// Parses a dump; the OTHER line, if any, goes to `other`.
inline std::vector<DumpField> parseDump(const std::filesystem::path& p, std::string* other = nullptr) {
    std::ifstream in(p);
    std::vector<DumpField> fields;
    for (std::string line; std::getline(in, line);) {
        if (line.empty()) continue;
        if (line.rfind("OTHER:", 0) == 0) {
            // Without `other` the line is dropped; with several such lines the last one stays.
            if (other) *other = line;
            continue;
        }
        // Splits at the first " = ", so a text value may contain the same characters: in P.grade =
        // "a = b" the value is still "a = b".
        const std::size_t eq = line.find(" = ");
        if (eq == std::string::npos) {
            // The line is kept as a field that no dumpOf() result can equal, so a malformed dump
            // shows up in a comparison instead of vanishing.
            fields.push_back({line, DumpField::Kind::Null, "<unparsed line>"});
            continue;
        }
        DumpField f;
        f.path = line.substr(0, eq);
        const std::string v = line.substr(eq + 3);
        // Only the bare word is a null; a quoted "null" starts with a quote and becomes a text
        // below.
        if (v == "null") {
            f.kind = DumpField::Kind::Null;
        } else if (v == "true" || v == "false") {
            f.kind = DumpField::Kind::Bool;
            f.value = v;
        } else if (!v.empty() && v.front() == '"') {
            bool ok = false;
            f.kind = DumpField::Kind::Text;
            f.value = unescape(v, ok);
            // The marker keeps the raw value visible in a failure message.
            if (!ok) f.value = "<bad escape> " + v;
        } else {
            // Whatever is left counts as an int and is not checked. Values are compared as
            // strings, so 007 would not equal 7.
            f.kind = DumpField::Kind::Int;
            f.value = v;
        }
        fields.push_back(std::move(f));
    }
    return fields;
}

// [SECTION] Records as dump fields

class DumpWriter {
public:
    void i(const std::string& path, int v) { out.push_back({path, DumpField::Kind::Int, std::to_string(v)}); }
    void b(const std::string& path, bool v) { out.push_back({path, DumpField::Kind::Bool, v ? "true" : "false"}); }
    void t(const std::string& path, const std::string& v) { out.push_back({path, DumpField::Kind::Text, v}); }
    // An empty array still gives its length line. Arrays use ".length", while the lists below use
    // ".count".
    void ints(const std::string& path, const std::vector<int>& v) {
        i(path + ".length", static_cast<int>(v.size()));
        for (std::size_t k = 0; k < v.size(); ++k) i(path + "[" + std::to_string(k) + "]", v[k]);
    }
    // Fields stay in the order of the calls, which must therefore follow the declaration order
    // used by the dumps.
    std::vector<DumpField> out;
};

// The names are spelt out by hand, so a field added to the record is not compared until it gets a
// line here.
inline std::vector<DumpField> dumpOf(const PlayerData& r) {
    DumpWriter w;
    const std::string p = "PlayerData.";
    w.i(p + "totalWIN", r.totalWIN);
    w.i(p + "totalLOSE", r.totalLOSE);
    w.t(p + "grade", r.grade);
    w.ints(p + "answerTRUE", r.answerTRUE);
    w.ints(p + "answerFALSE", r.answerFALSE);
    w.i(p + "streaksTRUE", r.streaksTRUE);
    w.i(p + "gold", r.gold);
    w.i(p + "gem", r.gem);
    w.i(p + "energy", r.energy);
    w.i(p + "maxSlot", r.maxSlot);
    return w.out;
}

inline std::vector<DumpField> dumpOf(const GameData& r) {
    DumpWriter w;
    const std::string p = "GameData.";
    w.i(p + "progress", r.progress);
    const int items[] = {r.item1, r.item2, r.item3, r.item4, r.item5, r.item6, r.item7, r.item8, r.item9};
    // Index 0 is item1, hence the k + 1.
    for (int k = 0; k < 9; ++k) w.i(p + "item" + std::to_string(k + 1), items[k]);
    return w.out;
}

inline std::vector<DumpField> dumpOf(const StageLevelData& r) {
    DumpWriter w;
    const std::string p = "StageLevelData.";
    w.b(p + "isEnd", r.isEnd);
    // Holds pointers to the texts of `r`, which outlives this array, so no text is copied.
    const std::pair<int, const std::string*> stages[] = {
        {r.stageLevel1, &r.stageDifficulties1},           {r.stageLevel2, &r.stageDifficulties2},
        {r.stageLevel3, &r.stageDifficulties3},           {r.stageLevel4, &r.stageDifficulties4},
        {r.stageLevel5, &r.stageDifficulties5},           {r.stageLevel6, &r.stageDifficulties6},
        {r.stageLevel7, &r.stageDifficulties7},           {r.stageLevelIsland, &r.stageDifficultiesIsland},
        {r.stageLevelPortal, &r.stageDifficultiesPortal}, {r.stageLevelStadium, &r.stageDifficultiesStadium}};
    // Runs parallel to `stages`: index 7 is Island in both. The two tables have to keep the same
    // length and order.
    const char* names[] = {"1", "2", "3", "4", "5", "6", "7", "Island", "Portal", "Stadium"};
    for (int k = 0; k < 10; ++k) {
        w.i(p + "stageLevel" + names[k], stages[k].first);
        w.t(p + "stageDifficulties" + names[k], *stages[k].second);
    }
    return w.out;
}

inline std::vector<DumpField> dumpOf(const GuardianData& r) {
    DumpWriter w;
    const std::string p = "GuardianData.";
    // The stored total and the list's size are written separately, so a record where they differ
    // shows both values.
    w.i(p + "totalGuardian", r.totalGuardian);
    w.i(p + "guardiansOwn.count", static_cast<int>(r.guardiansOwn.size()));
    for (std::size_t k = 0; k < r.guardiansOwn.size(); ++k) {
        const GuardianOwn& g = r.guardiansOwn[k];
        // For the first entry this gives "GuardianData.guardiansOwn[0].", to which the field names
        // are added.
        const std::string e = p + "guardiansOwn[" + std::to_string(k) + "].";
        w.i(e + "uniqueId", g.uniqueId);
        w.i(e + "id", g.id);
        w.b(e + "isEquip", g.isEquip);
        w.i(e + "curExp", g.curExp);
        w.i(e + "abilityId1", g.abilityId1);
        w.i(e + "abilityId2", g.abilityId2);
        w.i(e + "abilityId3", g.abilityId3);
        w.i(e + "abilityId4", g.abilityId4);
        w.i(e + "plusStat", g.plusStat);
    }
    return w.out;
}

inline std::vector<DumpField> dumpOf(const FragmentData& r) {
    DumpWriter w;
    // No trailing dot, because the path continues with either ".count" or an index in brackets.
    const std::string p = "FragmentData.fragmentOwn";
    w.i(p + ".count", static_cast<int>(r.fragmentOwn.size()));
    for (std::size_t k = 0; k < r.fragmentOwn.size(); ++k) {
        const FragmentOwn& f = r.fragmentOwn[k];
        const std::string e = p + "[" + std::to_string(k) + "].";
        w.i(e + "uniqueId", f.uniqueId);
        w.i(e + "id", f.id);
        w.i(e + "count", f.count);
        w.i(e + "summoned", f.summoned);
    }
    return w.out;
}

inline std::vector<DumpField> dumpOf(const GuardianRecordData& r) {
    DumpWriter w;
    const std::string p = "GuardianRecordData.guardianRecord";
    w.i(p + ".count", static_cast<int>(r.guardianRecord.size()));
    for (std::size_t k = 0; k < r.guardianRecord.size(); ++k) {
        const GuardianRecord& g = r.guardianRecord[k];
        const std::string e = p + "[" + std::to_string(k) + "].";
        w.i(e + "id", g.id);
        w.i(e + "total", g.total);
        w.b(e + "isReceived", g.isReceived);
    }
    return w.out;
}

// One count line and five fields per entry, so 105 abilities make 526 fields.
inline std::vector<DumpField> dumpOf(const AbilityData& r) {
    DumpWriter w;
    const std::string p = "AbilityData.ability";
    w.i(p + ".count", static_cast<int>(r.ability.size()));
    for (std::size_t k = 0; k < r.ability.size(); ++k) {
        const Ability& a = r.ability[k];
        const std::string e = p + "[" + std::to_string(k) + "].";
        w.i(e + "id", a.id);
        w.t(e + "name", a.name);
        w.t(e + "desc", a.desc);
        w.t(e + "grade", a.grade);
        w.t(e + "type", a.type);
    }
    return w.out;
}

// Gives for example "PlayerData.gold = (int) 10000". Texts appear unescaped and without quotes, so
// the kind is what tells the text 1 from the int 1.
inline std::string describe(const DumpField& f) {
    static const char* kinds[] = {"int", "bool", "text", "null"};
    return f.path + " = (" + kinds[static_cast<int>(f.kind)] + ") " + f.value;
}

}  // namespace numeria::testing
