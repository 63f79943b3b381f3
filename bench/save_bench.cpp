// Save-file codec and save service timings for a large owned-guardian list.
//
//   BM_GuardianEncode200   record -> bytes, 200 owned guardians
//   BM_GuardianDecode200   bytes -> record, the same file
//   BM_GuardianLoadChangeSave200
//                          LoadGuardianPlayer, one guardian gains exp, SaveGuardian:
//                          read, decode, encode and an atomic write (temporary file,
//                          fsync, rename, folder sync) on a real folder
//   BM_ReadWholeFile470K   DataFolder::read of a 470 KB file on a real folder
#include <benchmark/benchmark.h>

#include "app/HeadlessPlatform.h"
#include "engine/Files.h"
#include "save/SaveCodec.h"
#include "save/SaveSystem.h"

namespace {

using namespace numeria;

GuardianData twoHundredGuardians() {
    GuardianData g;
    for (int k = 0; k < 200; ++k)
        g.guardiansOwn.emplace_back(k, k % 163, k == 0, 1000 + 37 * k, 31, k % 105, (k * 7) % 105, 0, k % 10);
    g.totalGuardian = 200;
    return g;
}

void BM_GuardianEncode200(benchmark::State& state) {
    const GuardianData g = twoHundredGuardians();
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::vector<std::uint8_t> out = SaveCodec::encode(g);
        bytes = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["file_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_GuardianEncode200);

void BM_GuardianDecode200(benchmark::State& state) {
    const std::vector<std::uint8_t> bytes = SaveCodec::encode(twoHundredGuardians());
    for (auto _ : state) {
        auto decoded = SaveCodec::decode<GuardianData>(bytes);
        if (!decoded.ok()) state.SkipWithError("decode failed");
        benchmark::DoNotOptimize(decoded.record.guardiansOwn.data());
    }
}
BENCHMARK(BM_GuardianDecode200);

void BM_GuardianLoadChangeSave200(benchmark::State& state) {
    HeadlessPlatform platform;
    const GuardianData g = twoHundredGuardians();
    SaveSystem::SaveGuardian(g.totalGuardian, g.guardiansOwn);
    for (auto _ : state) {
        GuardianData loaded = SaveSystem::LoadGuardianPlayer();
        loaded.guardiansOwn[17].curExp += 5;
        SaveSystem::SaveGuardian(static_cast<int>(loaded.guardiansOwn.size()), loaded.guardiansOwn);
    }
}
BENCHMARK(BM_GuardianLoadChangeSave200)->Unit(benchmark::kMicrosecond);

void BM_ReadWholeFile470K(benchmark::State& state) {
    HeadlessPlatform platform;
    const std::vector<std::uint8_t> bytes(470 * 1024, 0x5a);
    Files::write("big.ksv", bytes);
    for (auto _ : state) {
        auto read = Files::read("big.ksv");
        if (!read || read->size() != bytes.size()) state.SkipWithError("read failed");
        benchmark::DoNotOptimize(read->data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_ReadWholeFile470K)->Unit(benchmark::kMicrosecond);

}  // namespace
