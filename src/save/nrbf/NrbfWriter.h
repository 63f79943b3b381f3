// NRBF writer: encodes a Document as one MS-NRBF stream in a single canonical layout.
//
// Whatever ids the document uses, the stream is laid out like this:
//
//   1. SerializationHeaderRecord: root id 1, header id -1, version 1.0.
//   2. The root object's record, id 1. A BinaryLibrary record stands just before the
//      first record that needs its library (so a root of a library class is preceded
//      by its library, which gets id 2).
//   3. Member values in declaration order. Primitives inline. A text is written in full
//      (BinaryObjectString, next id) the first time its value appears in the stream and
//      as a MemberReference to that record every later time. An array or class object
//      is written as a MemberReference with the next id (an object met before reuses its
//      id) and queued.
//   4. The queued objects, first in, first out, each followed by its values as in 3:
//      - a class already written once in this stream is a ClassWithId record naming the
//        first object of that class; otherwise a ClassWithMembersAndTypes record (or its
//        system-class, untyped variants as the layout says);
//      - arrays keep the record kind of the document (BinaryArray, ArraySinglePrimitive,
//        ArraySingleObject, ArraySingleString); a run of null slots is one ObjectNull,
//        an ObjectNullMultiple256 for 2 to 255, an ObjectNullMultiple for more.
//   5. MessageEnd.
//
// So ids are handed out 1, 2, 3, ... in the order the writer first meets each object
// and library; objects the root does not reach are left out.
#pragma once

#include <cstdint>
#include <vector>

#include "save/nrbf/NrbfDocument.h"

namespace numeria::nrbf {

std::vector<std::uint8_t> encode(const Document& document);

}  // namespace numeria::nrbf
