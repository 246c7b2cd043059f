// One save and one load of a whole game (the 18,951,794-byte save file) through the layout,
// against writing and reading the same number of bytes raw: one fwrite (with the same flush to
// disk the save makes) and one fread.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "data/FileIO.h"
#include "data/Globals.h"
#include "data/LNFMaps.h"
#include "data/SaveLayout.h"
#include "tests/support/DbFixture.h"
#include "tests/support/RecordFill.h"

namespace {

// Times saving and loading the game through a file layout, next to raw writes and reads of equal
// length. The layout pair shares one path and the raw pair another. Both read benchmarks first
// write their own file, untimed, so each can run alone under a benchmark filter. This function
// puts data into the global game tables before the layout benchmarks use them; the raw ones work
// from a plain byte buffer. All four report throughput from the same byte constant.
void FillGame() {
    lnf::test::FillBytes(lnf::Party, sizeof lnf::Party, 1);
    lnf::test::FillBytes(lnf::PartyItems, sizeof lnf::PartyItems, 2);
    lnf::test::FillBytes(lnf::BattleLogic, sizeof lnf::BattleLogic, 3);
    lnf::test::FillBytes(lnf::SaveFiles, sizeof lnf::SaveFiles, 4);
}

const std::string kPath = "LNFData/LNFT1.sav";
const std::string kRawPath = "LNFData/raw.bin";

void BM_SaveGame(benchmark::State& state) {
    FillGame();
    // Built once before the loop, so the timing covers the save alone and not the making of the
    // layout.
    const lnf::layout::FileLayout layout = lnf::SaveFileLayout();
    for (auto _ : state) {
        if (!lnf::SaveLayout(kPath, layout)) {
            state.SkipWithError(lnf::DataError().c_str());
            return;
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * lnf::kSaveFileBytes));
}
BENCHMARK(BM_SaveGame)->Unit(benchmark::kMillisecond);

void BM_WriteRaw(benchmark::State& state) {
    // Sized and filled before timing, so the loop pays only for file work.
    std::vector<unsigned char> bytes(lnf::kSaveFileBytes, 7);
    for (auto _ : state) {
        std::FILE* f = std::fopen(kRawPath.c_str(), "wb");
        bool ok = f && std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
        // The earlier result comes last in the chain so that the flush and sync are still tried
        // after a short write, while a failed open stops at the first test.
        ok = f && std::fflush(f) == 0 && ::fsync(::fileno(f)) == 0 && ok;
        // Closing comes before the test of ok, so the file is closed even when an earlier step
        // failed, and a failing close also counts as an error.
        if (f) ok = std::fclose(f) == 0 && ok;
        if (!ok) {
            state.SkipWithError("raw write failed");
            return;
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * lnf::kSaveFileBytes));
}
BENCHMARK(BM_WriteRaw)->Unit(benchmark::kMillisecond);

void BM_LoadGame(benchmark::State& state) {
    FillGame();
    const lnf::layout::FileLayout layout = lnf::SaveFileLayout();
    // Gives the loop a file to read without relying on the save benchmark having run first; if it
    // fails, no load is timed.
    if (!lnf::SaveLayout(kPath, layout)) {
        state.SkipWithError(lnf::DataError().c_str());
        return;
    }
    for (auto _ : state) {
        if (!lnf::LoadLayout(kPath, layout)) {
            state.SkipWithError(lnf::DataError().c_str());
            return;
        }
        // Makes the compiler treat the loaded globals as observed, so their stores cannot be
        // dropped as unused.
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * lnf::kSaveFileBytes));
}
BENCHMARK(BM_LoadGame)->Unit(benchmark::kMillisecond);

void BM_ReadRaw(benchmark::State& state) {
    // Serves first as the data to write and then as the target of each read, so the loop allocates
    // nothing.
    std::vector<unsigned char> bytes(lnf::kSaveFileBytes, 7);
    {
        std::FILE* f = std::fopen(kRawPath.c_str(), "wb");
        if (!f || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size()) {
            state.SkipWithError("raw write failed");
            if (f) std::fclose(f);
            return;
        }
        // Closing hands the buffered bytes to the system before the loop reopens the path for
        // reading.
        std::fclose(f);
    }
    for (auto _ : state) {
        std::FILE* f = std::fopen(kRawPath.c_str(), "rb");
        if (!f || std::fread(bytes.data(), 1, bytes.size(), f) != bytes.size()) {
            if (f) std::fclose(f);
            state.SkipWithError("raw read failed");
            return;
        }
        std::fclose(f);
        benchmark::DoNotOptimize(bytes.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * lnf::kSaveFileBytes));
}
BENCHMARK(BM_ReadRaw)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Declared ahead of the run so that it outlives all the benchmarks, whose file paths are
    // relative.
    lnf::test::TempWorkDir dir;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
