// Seeded mutations of every file a player can replace: the record files, the map files and
// LNC.dat, the save file, the game-end files and the settings files. Each loader meets files
// with changed bytes (at random, and at the fields that pick tables), cut short, lengthened and
// empty; it must refuse or take each one without a crash, a hang or a sanitizer report, and
// what it takes must stay inside the tables. The seeds are fixed: a failure repeats.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <random>

#include "data/SettingsFiles.h"
#include "engine/Maps.h"
#include "tests/unit/SaveFixture.h"

namespace lnf {
namespace {

using test::FileBytes;
using test::WriteBytes;

// Byte ranges [from, to) that mutations favour.
using Hot = std::vector<std::pair<std::size_t, std::size_t>>;

// Turns one valid file into many damaged ones. All draws come from one generator, so a result
// depends on the seed and on every draw before it: to repeat mutation 17, mutations 0 to 16 must
// be made first, from the same base and hot ranges.
class Mutator {
public:
    explicit Mutator(uint32_t seed) : rng_(seed) {}

    // A copy of base changed in one of several ways; sizes are kept about two times in three.
    std::vector<uint8_t> Mutate(const std::vector<uint8_t>& base, const Hot& hot) {
        std::vector<uint8_t> b = base;
        // Kind 0 gives an empty file, 1 a cut at a random length, 2 the loss of the last byte and
        // 3 up to 64 extra bytes; 4 to 11 go on to the edits below, so 8 in 12 keep their size.
        // The base must not be empty, since pop_back on an empty vector is undefined; Run asserts
        // that.
        const int kind = Pick(12);
        if (kind == 0) return {};
        if (kind == 1) {
            b.resize(Pick(b.size()));
            return b;
        }
        if (kind == 2) {
            b.pop_back();
            return b;
        }
        if (kind == 3) {
            for (int n = 1 + Pick(64); n > 0; --n) b.push_back(static_cast<uint8_t>(Pick(256)));
            return b;
        }
        for (int edits = 1 + Pick(8); edits > 0 && !b.empty(); --edits) {
            std::size_t at = Pick(b.size());
            // With hot ranges given, three edits in four land in one of them. Each range is
            // equally likely whatever its length, so a short one is hit harder per byte. A range
            // that reaches past the end of the file is pulled back to the last byte.
            if (!hot.empty() && Pick(4) != 0) {
                const auto& [from, to] = hot[Pick(hot.size())];
                at = std::min(b.size() - 1, from + Pick(to - from));
            }
            static const int kWords[] = {0, 1, 2, -1, 0x7fff, -0x8000, 99, 100, 101, 499, 500, 1000, 1001, 2001};
            switch (Pick(3)) {
                case 0: b[at] = static_cast<uint8_t>(Pick(256)); break;
                case 1: b[at] ^= static_cast<uint8_t>(1u << Pick(8)); break;
                default: {
                    // Writes a 16-bit value, low byte first, at an even offset: 500 becomes F4 01
                    // and -1 becomes FF FF. In a file of odd length the last byte has no partner,
                    // so only the low half is written there.
                    at &= ~std::size_t{1};
                    const int w = kWords[Pick(sizeof kWords / sizeof kWords[0])];
                    b[at] = static_cast<uint8_t>(w);
                    if (at + 1 < b.size()) b[at + 1] = static_cast<uint8_t>(w >> 8);
                }
            }
        }
        return b;
    }

private:
    // An n of 0 gives 0, because n - 1 would wrap round to the largest size_t. The standard fixes
    // the output of mt19937 but not that of uniform_int_distribution, so a seed repeats its
    // mutations only with the same standard library.
    std::size_t Pick(std::size_t n) { return n ? std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_) : 0; }
    std::mt19937 rng_;
};

struct Target {
    const char* name;
    std::string path;
    std::function<bool()> write;  // writes the valid file
    std::function<void()> load;
    int mutations;
    Hot hot;
    std::function<void()> check = [] {};  // what a load may leave behind
};

class FuzzLoaders : public test::SaveGameTest {
protected:
    void Run(const Target& t, uint32_t seed) {
        SCOPED_TRACE(t.name);
        ASSERT_TRUE(t.write()) << DataError();
        const std::vector<uint8_t> base = FileBytes(t.path);
        ASSERT_FALSE(base.empty());
        Mutator m(seed);
        // Every mutation starts from the same valid bytes, so damage does not pile up in the file.
        // The global tables are not reset between rounds: a load meets whatever the one before it
        // left there.
        for (int i = 0; i < t.mutations; ++i) {
            const std::vector<uint8_t> bytes = m.Mutate(base, t.hot);
            ASSERT_TRUE(WriteBytes(t.path, bytes));
            const auto start = std::chrono::steady_clock::now();
            t.load();
            const double seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            ASSERT_LT(seconds, 10.0) << "mutation " << i << " hangs";
            t.check();
        }
    }
    // A file written through the packed-file layer as the maps are.
    static std::function<bool()> MapFile(std::string path, int cells, bool packed = false) {
        // The path is captured by value because Run calls this function after MapFile has returned
        // and its parameters are gone.
        return [path, cells, packed] {
            test::MapBytes m(cells);
            for (int c = 1; c <= cells; c += 7) m.Cell(0, c, c, 3);
            m.Person(1, test::PCount, 2);
            m.Person(1, test::PCellX, 5);
            m.Person(1, test::PCellY, 6);
            m.Person(1, test::PSprite, 2);
            m.Flag(1, test::FCount, 1);
            m.Flag(1, test::FType, 1);
            m.Flag(1, test::FAmount, 2);
            m.Flag(1, test::FTX, 10);
            m.Flag(1, test::FTY, 10);
            return test::WriteMapFile(path, m.bytes, packed);
        };
    }
};

// The tables are used from index 1, so a count is also the highest index in use and must stay
// below the table size. A failed ASSERT leaves only this function; Run then goes on with the next
// mutation.
void CheckMapTables() {
    ASSERT_TRUE(NPCCount >= 0 && NPCCount < kNPC);
    ASSERT_TRUE(FlagsCount >= 0 && FlagsCount < kPermFlags);
    ASSERT_TRUE(LandID >= 1 && LandID < kMapValues);
}

TEST_F(FuzzLoaders, RecordFiles) {
    test::FillDatabaseVaried(3);
    struct File {
        const char* name;
        bool (*save)();
        bool (*load)();
        int mutations;
    };
    const File files[] = {
        {"Speeches1.dat", SaveSpeeches1, LoadSpeeches1, 40}, {"SG.dat", SaveSetupGame, LoadSetupGame, 400},
        {"Monsters.dat", SaveMonsters, LoadMonsters, 12},     {"Base.dat", SaveBase, LoadBase, 150},
        {"Movies.dat", SaveMovie, LoadMovie, 30},             {"Return.dat", SaveReturn, LoadReturn, 100},
        {"Battles.dat", SaveBattles, LoadBattles, 20},        {"Character.dat", SaveCharacters, LoadCharacters, 300},
        {"Maps1.dat", SaveMapValues1, LoadMapValues1, 60},    {"Item.dat", SaveItems, LoadItems, 25},
        {"Shops.dat", SaveShops, LoadShops, 100},             {"Spells.dat", SaveSpells, LoadSpells, 25},
        {"BattleCommands.dat", SaveBattleCommands, LoadBattleCommands, 40},
        {"Class.dat", SaveClass, LoadClass, 60},
    };
    uint32_t seed = 100;
    // The seed goes up before each use, so the fourteen files get 101 to 114 by their place in the
    // table. A new entry in the middle gives all later files other mutations.
    for (const File& f : files)
        Run(Target{f.name, std::string("LNFData/") + f.name, f.save, [&f] { f.load(); }, f.mutations, {}}, ++seed);
}

TEST_F(FuzzLoaders, SettingsFiles) {
    Run(Target{"LNFCfg.dat", "LNFData/LNFCfg.dat", SaveConfig, [] { LoadConfig(); }, 600, {}}, 201);
    Run(Target{"Joystick.dat", "LNFData/Joystick.dat", SaveJoystick, [] { LoadJoystick(); }, 600, {}}, 202);
}

TEST_F(FuzzLoaders, MapsAndBlocks) {
    const test::MapBytes world(499), town(99);
    const Hot worldHot = {{world.PeopleOffset() + 4, world.bytes.size() + 4}, {4, 4 + 4000}};
    const Hot townHot = {{town.PeopleOffset() + 4, town.bytes.size() + 4}, {4, 4 + 4000}};
    Run(Target{"world map", "LNFData/Maps1/World.dat", MapFile("LNFData/Maps1/World.dat", 499),
               [] { LandID = 1; LoadMap("World"); }, 60, worldHot, CheckMapTables},
        301);
    Run(Target{"town map", "LNFData/Maps1/Town.dat", MapFile("LNFData/Maps1/Town.dat", 99),
               [] { LandID = 2; LoadNMap("Town"); }, 400, townHot, CheckMapTables},
        302);
    // This target has no hot ranges, because those above are offsets into the unpacked layout.
    Run(Target{"packed town map", "LNFData/Maps1/Town.dat", MapFile("LNFData/Maps1/Town.dat", 99, true),
               [] { LandID = 2; LoadNMap("Town"); }, 200, {}, CheckMapTables},
        304);
    Run(Target{"LNC.dat", "LNFData/LNC.dat", [] { return test::BlockBytes().Write(); }, [] { Loaddat(); }, 400, {}},
        303);
}

TEST_F(FuzzLoaders, SaveFiles) {
    MakeLoadable();
    Hot hot;
    // Eleven ranges in all: five members, four slots, one world record and the options up to the
    // end of the file. An edit therefore falls in any given one with a chance of about 7 percent
    // (3/4 of 1/11), besides the edits spread over the whole file.
    for (int p = 1; p <= 5; ++p) hot.push_back({test::MemberAt(p), test::MemberAt(p) + 420});
    for (int b = 1; b <= 4; ++b) hot.push_back({test::SlotAt(b), test::SlotAt(b) + 68});
    hot.push_back({test::WorldAt(1), test::WorldAt(1) + 842});
    hot.push_back({kSaveOptionsAt, kSaveFileBytes});
    Run(Target{"save", "LNFData/LNFT1.sav", SaveFile1,
               [] {
                   // Back to the title before each load. Otherwise a save taken in an earlier
                   // round would leave GameStartPlay standing, and the check would take a refused
                   // file for a loaded one.
                   GameStart = GameStartTitle;
                   LoadFile1();
               },
               48, hot,
               [] {
                   if (GameStart != GameStartPlay) return;
                   CheckMapTables();
                   ASSERT_TRUE(PartyCharCount >= 1 && PartyCharCount <= 4);
                   ASSERT_TRUE(LeadMember >= 1 && LeadMember <= PartyCharCount);
                   ASSERT_TRUE(BattMsg >= 1 && BattMsg <= 6);
               }},
        401);
}

TEST_F(FuzzLoaders, GameEndFiles) {
    for (int file = 1; file <= 3; ++file) {
        SaveFiles[1].GameEnd = 1;
        SaveFiles[1].ShipOwn = 1;
        SaveFiles[1].BirdOwn = 1;
        // The last nine bytes are the BlockMask byte and the eight bytes of Speed. Together with
        // the first 40 they make 49 bytes out of more than a million, which edits spread evenly
        // would hardly ever reach.
        const std::size_t size = GameEndFileBytes(file);
        Run(Target{"game end", GameEndPath(file),
                   [file] {
                       if (file == 1) SaveFileGameEnd1();
                       if (file == 2) SaveFileGameEnd2();
                       if (file == 3) SaveFileGameEnd3();
                       return true;
                   },
                   [file] {
                       if (file == 1) LoadFileGameEnd1();
                       if (file == 2) LoadFileGameEnd2();
                       if (file == 3) LoadFileGameEnd3();
                   },
                   40, {{0, 40}, {size - 9, size}}},
            500 + file);
    }
}

}  // namespace
}  // namespace lnf
