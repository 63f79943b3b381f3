// Fuzz target: the save-file reader on any bytes.
//
// The reader must refuse or accept every input without crashing, hanging or tripping a
// sanitizer. On what it accepts, two more properties are checked (a violation traps):
//   - the writer's form of the decoded document reads back, and encodes to the same
//     bytes again (the writer's layout is a fixed point);
//   - every save record the document holds encodes and decodes back to equal values.
#include <cstddef>
#include <cstdint>
#include <span>

#include "save/SaveCodec.h"
#include "save/nrbf/NrbfReader.h"
#include "save/nrbf/NrbfWriter.h"

namespace {

template <class R>
void checkRecord(const numeria::nrbf::Document& doc) {
    using numeria::SaveCodec;
    const auto decoded = SaveCodec::fromDocument<R>(doc);
    if (!decoded.ok()) return;
    const auto again = SaveCodec::decode<R>(SaveCodec::encode(decoded.record));
    if (!again.ok() || !(again.record == decoded.record)) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace nrbf = numeria::nrbf;
    const nrbf::DecodeResult first = nrbf::decode(std::span(data, size));
    if (!first.ok) return 0;

    const std::vector<std::uint8_t> once = nrbf::encode(first.document);
    const nrbf::DecodeResult second = nrbf::decode(once);
    if (!second.ok) __builtin_trap();
    if (nrbf::encode(second.document) != once) __builtin_trap();

    checkRecord<numeria::PlayerData>(first.document);
    checkRecord<numeria::GameData>(first.document);
    checkRecord<numeria::StageLevelData>(first.document);
    checkRecord<numeria::GuardianData>(first.document);
    checkRecord<numeria::FragmentData>(first.document);
    checkRecord<numeria::GuardianRecordData>(first.document);
    checkRecord<numeria::AbilityData>(first.document);
    return 0;
}
