// Loading the whole database of one game (every record file, about 15 MB) with the record
// loaders, against reading the same files' bytes with one fread each. The files are written
// once, from tables filled with varied values, into a temporary folder.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "data/FileIO.h"
#include "data/RecordFiles.h"
#include "tests/support/DbFixture.h"
#include "tests/support/RecordFill.h"

namespace {

// Times two ways of getting the same record files into memory: through each table row's load
// function, and as plain bytes into one buffer. The table drives everything: main saves through it
// before any timing starts, and both benchmarks then walk it in the same order. The load functions
// take no arguments and report failure by returning false, with the text in DataError. Both
// benchmarks report throughput from the table's sizes, so their rates compare directly.
struct RecordFile {
    const char* path;
    std::size_t size;
    bool (*load)();
    bool (*save)();
};

// Every record file of game 1.
const RecordFile kFiles[] = {
    {"LNFData/Speeches1.dat", 434000, lnf::LoadSpeeches1, lnf::SaveSpeeches1},
    {"LNFData/SG.dat", 104, lnf::LoadSetupGame, lnf::SaveSetupGame},
    {"LNFData/Monsters.dat", 8192000, lnf::LoadMonsters, lnf::SaveMonsters},
    {"LNFData/Base.dat", 24000, lnf::LoadBase, lnf::SaveBase},
    {"LNFData/Movies.dat", 348000, lnf::LoadMovie, lnf::SaveMovie},
    {"LNFData/Return.dat", 52000, lnf::LoadReturn, lnf::SaveReturn},
    {"LNFData/Battles.dat", 2004000, lnf::LoadBattles, lnf::SaveBattles},
    {"LNFData/Character.dat", 12400, lnf::LoadCharacters, lnf::SaveCharacters},
    {"LNFData/Maps1.dat", 269000, lnf::LoadMapValues1, lnf::SaveMapValues1},
    {"LNFData/Item.dat", 1679000, lnf::LoadItems, lnf::SaveItems},
    {"LNFData/Shops.dat", 84000, lnf::LoadShops, lnf::SaveShops},
    {"LNFData/Spells.dat", 1508000, lnf::LoadSpells, lnf::SaveSpells},
    {"LNFData/BattleCommands.dat", 410800, lnf::LoadBattleCommands, lnf::SaveBattleCommands},
    {"LNFData/Class.dat", 136600, lnf::LoadClass, lnf::SaveClass},
};

// Adds up the sizes listed in the table, not those on disk: 15,153,904 bytes for the rows above.
std::size_t TotalBytes() {
    std::size_t n = 0;
    for (const RecordFile& f : kFiles) n += f.size;
    return n;
}

void BM_LoadDatabase(benchmark::State& state) {
    for (auto _ : state) {
        for (const RecordFile& f : kFiles) {
            if (!f.load()) {
                // The return leaves the timing loop at once and skips the byte count, so a failed
                // load reports an error and no rate.
                state.SkipWithError(lnf::DataError().c_str());
                return;
            }
        }
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * TotalBytes()));
}
BENCHMARK(BM_LoadDatabase)->Unit(benchmark::kMillisecond);

void BM_FreadDatabase(benchmark::State& state) {
    // Allocated once outside the timing and reused for each file, so it must hold the largest row,
    // the 8,192,000 bytes of Monsters.dat. A bigger row needs a bigger buffer.
    std::vector<unsigned char> buffer(8192000);
    for (auto _ : state) {
        for (const RecordFile& f : kFiles) {
            std::FILE* file = std::fopen(f.path, "rb");
            // A file shorter than its listed size fails here; extra bytes at the end would go
            // unnoticed.
            if (!file || std::fread(buffer.data(), 1, f.size, file) != f.size) {
                if (file) std::fclose(file);
                state.SkipWithError(f.path);
                return;
            }
            std::fclose(file);
        }
        benchmark::DoNotOptimize(buffer.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * TotalBytes()));
}
BENCHMARK(BM_FreadDatabase)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Must stay alive until the benchmarks have run, since they open the files by relative path.
    lnf::test::TempWorkDir dir;
    lnf::test::FillDatabaseVaried(7);
    // Needs the filled tables from the step above; a failed save ends the program before anything
    // is timed.
    for (const RecordFile& f : kFiles) {
        if (!f.save()) {
            std::fprintf(stderr, "%s\n", lnf::DataError().c_str());
            return 1;
        }
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
