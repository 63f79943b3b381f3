// NRBF reader: decodes one MS-NRBF stream into a Document.
//
// It accepts any well-formed stream of the format's records: the serialisation header,
// libraries (anywhere, also just before a nested record), classes with or without type
// entries and ClassWithId wherever a class record may stand, texts, every array record,
// typed primitives, member references pointing forward or back, and null runs. It is
// meant for files that may be damaged or hostile, so it never trusts a count:
//
//   - every count and length read from the stream is checked against the bytes left
//     before anything is allocated for it;
//   - a run of null array slots is stored as one value, however long (and not at all
//     at the array's end), so what is stored grows with the input's size: five bytes
//     of ObjectNullMultiple cannot ask for gigabytes;
//   - nested inline records are limited to kMaxDepth levels;
//   - a stream must end with MessageEnd and nothing after it.
//
// After the last record every member reference must name an object of the stream and
// every library id a library of the stream; no two objects may share an id. The root
// is the object the header names; a stream whose root id names no object still decodes
// (Document::root() is then null).
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "save/nrbf/NrbfDocument.h"

namespace numeria::nrbf {

constexpr int kMaxDepth = 64;

struct DecodeResult {
    bool ok = false;
    Document document;  // the decoded graph, when ok
    std::string error;  // why the bytes are not a well-formed stream, when !ok
};

DecodeResult decode(std::span<const std::uint8_t> bytes);

}  // namespace numeria::nrbf
