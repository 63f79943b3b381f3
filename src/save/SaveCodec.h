// SaveCodec: the game's records <-> MS-NRBF save-file bytes.
//
// Each save file holds one MS-NRBF stream whose root object is the record. This maps a
// record onto the generic NRBF document (save/nrbf) and back:
//
//   - a record is a class of the game's library (kLibraryName) named like the struct,
//     with its fields as members in declaration order; int fields are Int32, bool fields
//     Boolean, texts String, the answer counters Int32 arrays;
//   - a list of entries is the platform's generic list class (listClassName), whose
//     members are `_items` (an array of the entry class, padded to the list's capacity
//     with nulls), `_size` and `_version`. The capacity is what the platform's list
//     reaches when filled one entry at a time: 0, then 4, doubling; `_version` counts
//     the entries added. So a record encoded here is byte for byte what the platform's
//     own serialiser writes for the same record (apart from its object ids in the
//     ability file, where that serialiser leaves gaps).
//
// Decoding reads members by name, so it takes streams from any writer: the platform's
// serialiser (shared texts, padded arrays, other library and list-class names), ours,
// and any other well-formed stream. It ignores `_version` and the library and list
// class names, takes the first `_size` slots of a list's array, and reads a null text
// as "" and a null array or list as empty.
//
// A decode fails (Malformed) when the bytes are not a well-formed stream or the record
// lacks a member or holds one of the wrong type, and gives OtherRoot when the root is
// not a record of the expected class (another class, a text, an array, no object).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/Records.h"

namespace numeria {

namespace nrbf {
class Document;
}

class SaveCodec {
public:
    static constexpr std::string_view kLibraryName =
        "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
    // "System.Collections.Generic.List`1[[GuardianOwn, Assembly-CSharp, ...]]"
    static std::string listClassName(std::string_view elementClass);
    // Array length of a list of `count` entries filled one at a time: 0, 4, 8, 16, ...
    static std::int32_t listCapacity(std::int32_t count);

    enum class Status { Ok, Malformed, OtherRoot };
    template <class R>
    struct Decoded {
        Status status = Status::Malformed;
        R record;            // when Ok
        std::string reason;  // when not Ok: one short phrase for a log line
        bool ok() const { return status == Status::Ok; }
    };

    static std::vector<std::uint8_t> encode(const PlayerData& r);
    static std::vector<std::uint8_t> encode(const GameData& r);
    static std::vector<std::uint8_t> encode(const StageLevelData& r);
    static std::vector<std::uint8_t> encode(const GuardianData& r);
    static std::vector<std::uint8_t> encode(const FragmentData& r);
    static std::vector<std::uint8_t> encode(const GuardianRecordData& r);
    static std::vector<std::uint8_t> encode(const AbilityData& r);

    // The document an encode writes (tests and tools look at it).
    static nrbf::Document toDocument(const PlayerData& r);
    static nrbf::Document toDocument(const GameData& r);
    static nrbf::Document toDocument(const StageLevelData& r);
    static nrbf::Document toDocument(const GuardianData& r);
    static nrbf::Document toDocument(const FragmentData& r);
    static nrbf::Document toDocument(const GuardianRecordData& r);
    static nrbf::Document toDocument(const AbilityData& r);

    // Decode<PlayerData>(bytes) and so on for the seven record classes.
    template <class R>
    static Decoded<R> decode(std::span<const std::uint8_t> bytes);
    template <class R>
    static Decoded<R> fromDocument(const nrbf::Document& doc);

    // The record class name a struct is stored under ("PlayerData", ...).
    template <class R>
    static std::string_view className();
};

template <> std::string_view SaveCodec::className<PlayerData>();
template <> std::string_view SaveCodec::className<GameData>();
template <> std::string_view SaveCodec::className<StageLevelData>();
template <> std::string_view SaveCodec::className<GuardianData>();
template <> std::string_view SaveCodec::className<FragmentData>();
template <> std::string_view SaveCodec::className<GuardianRecordData>();
template <> std::string_view SaveCodec::className<AbilityData>();

}  // namespace numeria
