// Loading a 500 x 500 world map (read, decode, saved state, block file, solidity grid) against
// a raw read of the same packed file's stream; and composing one field frame against a bare
// full-screen 640 x 480 copy. Each pair runs in the same process, the second as the anchor.
#include <benchmark/benchmark.h>

#include <allegro.h>

#include <vector>

#include "data/Globals.h"
#include "data/LNCStructs.h"
#include "data/LNFMaps.h"
#include "engine/Frame.h"
#include "engine/Maps.h"
#include "engine/Pages.h"
#include "engine/Pictures.h"
#include "tests/render/MapViewFixture.h"
#include "tests/support/DbFixture.h"
#include "tests/support/HostFake.h"
#include "tests/unit/MapFixture.h"

namespace {

using namespace lnf;

constexpr const char* kWorldFile = "LNFData/Maps1/World.dat";

// A world of varied ground with a tree on every eleventh cell, 50 people and 300 flags (a
// third of them doors) spread over the map, eight people and twelve chests and doors of them
// around (240, 240), where the frames are drawn; written packed, and a block file with some
// blocked, one-way and animated blocks.
void WriteWorld() {
    test::MakeFolder("LNFData/Maps1");
    test::MapBytes m(499);
    for (int x = 1; x <= 499; ++x)
        for (int y = 1; y <= 499; ++y) {
            m.Cell(0, x, y, 1 + (x * 7 + y * 3) % 40);
            if ((x + y) % 11 == 0) m.Cell(1, x, y, 1 + (x % 9));
            m.Cell(2, x, y, (x / 50) % 3);
        }
    m.Person(1, test::PCount, 50);
    for (int n = 1; n <= 50; ++n) {
        const bool near = n <= 8;
        m.Person(n, test::PCellX, near ? 232 + 2 * n : 17 + (n * 149) % 470);
        m.Person(n, test::PCellY, near ? 236 + n % 5 : 17 + (n * 83) % 470);
        m.Person(n, test::PSprite, 1 + n % 20);
        m.Person(n, test::PFace, 1);
    }
    m.Flag(1, test::FCount, 300);
    for (int f = 1; f <= 300; ++f) {
        const bool near = f <= 12;
        m.Flag(f, test::FType, f % 3 == 0 ? 5 : 3);
        m.Flag(f, test::FAmount, 1 + f % 7);
        m.Flag(f, test::FX, near ? 231 + f : 17 + (f * 151) % 470);
        m.Flag(f, test::FY, near ? 244 : 17 + (f * 89) % 470);
    }
    test::WriteMapFile(kWorldFile, m.bytes, /*packed=*/true);
    test::BlockBytes b;
    for (int id = 1; id <= 500; ++id) {
        b.Set(id, test::BlockBytes::L1Passable, id % 13 == 0 ? 1 : (id % 17 == 0 ? 3 : 0));
        b.Set(id, test::BlockBytes::L1X, id % 25);
        b.Set(id, test::BlockBytes::L1Y, id / 25);
        b.Set(id, test::BlockBytes::L2X, id % 25);
        b.Set(id, test::BlockBytes::L2Y, id / 25);
        b.Set(id, test::BlockBytes::L2Passable, id % 5 == 0 ? 1 : 0);
        if (id % 10 == 0) b.Set(id, test::BlockBytes::L1Animate, id + 1);
    }
    b.Write();
}

struct World {
    test::TempWorkDir dir;
    World() {
        test::MakeFixturePictures();
        test::FillMinimalDatabase();
        DisSound = 1;
        GameID = 1;
        WriteWorld();
    }
};

World& TheWorld() {
    static World world;
    return world;
}

void BM_LoadWorldMap(benchmark::State& state) {
    TheWorld();
    for (auto _ : state) {
        LandID = 1;
        if (!LoadMap("World")) state.SkipWithError("the world map did not load");
    }
    state.SetBytesProcessed(state.iterations() * 1501706);
}
BENCHMARK(BM_LoadWorldMap)->Unit(benchmark::kMillisecond);

// The anchor: the unpacked stream of the same file, read whole through the packed-file layer.
void BM_RawReadWorldMap(benchmark::State& state) {
    TheWorld();
    std::vector<uint8_t> bytes(1501706 + 1);
    for (auto _ : state) {
        PACKFILE* f = pack_fopen(kWorldFile, F_READ_PACKED);
        const long n = f ? pack_fread(bytes.data(), static_cast<long>(bytes.size()), f) : -1;
        if (f) pack_fclose(f);
        if (n != 1501706) state.SkipWithError("raw read failed");
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(state.iterations() * 1501706);
}
BENCHMARK(BM_RawReadWorldMap)->Unit(benchmark::kMillisecond);

// One field frame in the middle of the loaded world with the player on top. Argument 0: busy
// outdoors (all 22 x 17 cells, a tree on every eleventh, twelve chests and doors, eight people,
// the ship and the bird in view); 1: the same view with ground only; 2: busy on a lit dark map
// with the darkness overlay and repel; 3: busy, the view one cell further on every frame (as
// on the frame that completes a step: the whole map view is drawn again); 4: busy, with a third
// more of the layer-1 blocks animated and their phase turning on every frame, and the people in
// view sliding a pixel further on every frame (part of the view drawn again).
void BM_FieldFrame(benchmark::State& state) {
    TheWorld();
    LandID = 1;
    LoadMap("World");
    test::HostFake host;
    SpriteX = 240;
    SpriteY = 240;
    SaveFilesDef& v = SaveFiles[1];
    v.ShipOwn = v.BirdOwn = 1;
    v.ShipLandID = v.BirdLandID = 1;
    v.ShipX = 236, v.ShipY = 238;
    v.BirdX = 243, v.BirdY = 243;
    if (state.range(0) == 1) {
        for (int x = 220; x <= 260; ++x)
            for (int y = 220; y <= 260; ++y) MapBlocks[x][y].ID2 = 0;
        NPCCount = 0;
        FlagsCount = 0;
        v.ShipOwn = v.BirdOwn = 0;
    }
    Dark = static_cast<int8_t>(state.range(0) == 2 ? 2 : 0);
    RepelOn = static_cast<uint8_t>(state.range(0) == 2 ? 1 : 0);
    PlayerSprite = 1;
    const bool moving = state.range(0) == 3, animated = state.range(0) == 4;
    if (animated)
        for (int id = 1; id < kBlocks - 1; ++id)
            if (Blocks1[id].AnimateID == 0 && id % 3 == 0)
                Blocks1[id].AnimateID = static_cast<int16_t>(id + 1);
    for (auto _ : state) {
        WalkA = static_cast<int16_t>(1 - WalkA);
        if (moving) SpriteX = SpriteX == 240 ? 241 : 240;
        if (animated) {
            WalkB = static_cast<int16_t>(1 - WalkB);
            for (int n = 1; n <= 8; ++n) NPC[n].DX = static_cast<int16_t>((NPC[n].DX + 1) % 32);
        }
        PaintPicture();
    }
    WalkB = 0;  // the map load of the next case puts the blocks and people back
}
BENCHMARK(BM_FieldFrame)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

// The anchor: one opaque copy of a full 640 x 480 page.
void BM_FullScreenBlit(benchmark::State& state) {
    TheWorld();
    BITMAP* from = create_bitmap(kPageW, kPageH);
    BITMAP* to = create_bitmap(kPageW, kPageH);
    clear_to_color(from, makecol(10, 20, 30));
    for (auto _ : state) {
        blit(from, to, 0, 0, 0, 0, kPageW, kPageH);
        benchmark::DoNotOptimize(to->line[0][0]);
    }
    destroy_bitmap(from);
    destroy_bitmap(to);
}
BENCHMARK(BM_FullScreenBlit)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
