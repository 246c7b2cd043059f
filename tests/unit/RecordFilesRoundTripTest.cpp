// Every record file: what the writer writes, the loader reads back, byte for byte over the
// records the file covers; the bytes it does not hold (element 0 of arrays, padding, fields
// that are not stored, records outside the file) are left as they were. Missing, short and
// long files load nothing.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "data/FileIO.h"
#include "data/Globals.h"
#include "data/LNCStructs.h"
#include "data/RecordFiles.h"
#include "tests/support/DbFixture.h"
#include "tests/support/RecordFill.h"

namespace lnf {
namespace {

// Bytes [from, to) of a record that the file does not hold.
struct Region {
    // Offsets count from the start of the record. Since to is exclusive, from == to describes no
    // byte at all, so an empty gap or tail in a list does no harm.
    std::size_t from, to;
};
// Also takes a single array element: MEMBER(MonsterDef, Elements[0]) spans element 0 and leaves
// element 1 onwards as stored bytes.
#define MEMBER(Rec, m) Region{offsetof(Rec, m), offsetof(Rec, m) + sizeof(Rec::m)}
#define END_OF(Rec, m) (offsetof(Rec, m) + sizeof(Rec::m))
// Padding the compiler may put between two members (empty when there is none).
#define GAP(Rec, before, after) Region{END_OF(Rec, before), offsetof(Rec, after)}
// From the end of the named last member to the end of the record. The region is empty when the
// compiler adds no trailing padding.
#define TAIL(Rec, last) Region{END_OF(Rec, last), sizeof(Rec)}

// One record file with its table in memory and the functions that move data between them. Both
// tests run over the same list, so a new file gets its checks by adding one entry to AllFiles.
struct FileCase {
    const char* name;
    std::string path;
    // Exact size the writer must produce and the loader must insist on. For SetupGame the 104
    // bytes over records 1 to 4 come to 26 bytes a record, which need not equal sizeof the struct.
    std::size_t fileSize;
    void* table;
    std::size_t recordSize;
    // Size of the whole array, which may exceed the covered range, so that damage to records
    // outside the file shows up too.
    std::size_t records;  // in the table
    // Both ends are inclusive. Tables that are used from element 1 have first = 1, and record 0
    // must then survive a load untouched.
    std::size_t first, last;  // records the file covers
    // Applies within each covered record; a stored byte missing from here is fine, but a skipped
    // byte missing from here fails the round trip.
    std::vector<Region> unstored;
    bool (*save)();
    bool (*load)();
};

// Taking the table by array reference lets the compiler deduce the record type and count, so
// recordSize and records cannot drift from the real declaration.
template <typename Rec, std::size_t N>
FileCase Case(const char* name, const char* path, std::size_t size, Rec (&table)[N], std::size_t first,
              std::size_t last, std::vector<Region> unstored, bool (*save)(), bool (*load)()) {
    return FileCase{name, path, size, table, sizeof(Rec), N, first, last, std::move(unstored), save, load};
}

std::vector<FileCase> AllFiles() {
    // Movie is indexed by scene and frame, while Case wants a one-dimensional array. This views
    // the same storage as one flat run of scenes times frames records.
    MovieDef(&movies)[kMovieScenes * kMovieFrames] =
        *reinterpret_cast<MovieDef(*)[kMovieScenes * kMovieFrames]>(&Movie);
    return {
        Case("Speeches1", "LNFData/Speeches1.dat", 434000, Speeches, 0, 999, {TAIL(SpeechDef, RequiredLevel)},
             SaveSpeeches1, LoadSpeeches1),
        Case("Speeches2", "LNFData/Speeches2.dat", 434000, Speeches, 0, 999, {TAIL(SpeechDef, RequiredLevel)},
             SaveSpeeches2, LoadSpeeches2),
        Case("Speeches3", "LNFData/Speeches3.dat", 434000, Speeches, 0, 999, {TAIL(SpeechDef, RequiredLevel)},
             SaveSpeeches3, LoadSpeeches3),
        Case("SetupGame", "LNFData/SG.dat", 104, SetupGame, 1, 4, {TAIL(SetupGameDef, BirdY)}, SaveSetupGame,
             LoadSetupGame),
        Case("Monsters", "LNFData/Monsters.dat", 8192000, Monsters, 0, 999,
             {MEMBER(MonsterDef, Elements[0]), MEMBER(MonsterDef, SpellsEditor[2000]),
              TAIL(MonsterDef, Pad2)},
             SaveMonsters, LoadMonsters),
        Case("Base", "LNFData/Base.dat", 24000, Base, 0, 499, {TAIL(BaseDef, Pad)}, SaveBase, LoadBase),
        Case("Movie", "LNFData/Movies.dat", 348000, movies, 0, 999, {TAIL(MovieDef, IsVisable)}, SaveMovie,
             LoadMovie),
        Case("Return", "LNFData/Return.dat", 52000, Return, 1, 100, {TAIL(ReturnDef, ReturnShipY)}, SaveReturn,
             LoadReturn),
        Case("Battles", "LNFData/Battles.dat", 2004000, Battles, 1, 1000,
             {MEMBER(BattleDef, MonID[0]), TAIL(BattleDef, MonMaxCount)}, SaveBattles, LoadBattles),
        Case("Characters", "LNFData/Character.dat", 12400, Characters, 1, 100,
             {GAP(CharacterDef, Name, ClassID), GAP(CharacterDef, Level, XP), GAP(CharacterDef, XP, SpriteID),
              TAIL(CharacterDef, SpriteID)},
             SaveCharacters, LoadCharacters),
        Case("MapValues1", "LNFData/Maps1.dat", 269000, MapValues, 1, 1000,
             {GAP(MapValueDef, Name, Outside), TAIL(MapValueDef, MusicID)}, SaveMapValues1, LoadMapValues1),
        Case("MapValues2", "LNFData/Maps2.dat", 269000, MapValues, 1, 1000,
             {GAP(MapValueDef, Name, Outside), TAIL(MapValueDef, MusicID)}, SaveMapValues2, LoadMapValues2),
        Case("MapValues3", "LNFData/Maps3.dat", 269000, MapValues, 1, 1000,
             {GAP(MapValueDef, Name, Outside), TAIL(MapValueDef, MusicID)}, SaveMapValues3, LoadMapValues3),
        Case("Items", "LNFData/Item.dat", 1679000, Items, 1, 1000,
             {MEMBER(ItemDef, ArmorElements[0]), MEMBER(ItemDef, EquipStats), GAP(ItemDef, Location, MinAmount),
              GAP(ItemDef, Level, BuyPrice), TAIL(ItemDef, SellPrice)},
             SaveItems, LoadItems),
        Case("Shops", "LNFData/Shops.dat", 84000, Shops, 1, 500,
             {MEMBER(ShopDef, ItemID[0]), MEMBER(ShopDef, SpeechID[0]), MEMBER(ShopDef, SpeechID[8]),
              MEMBER(ShopDef, SpeechID[9]), GAP(ShopDef, Name, ItemID), GAP(ShopDef, ShopType, InnPrice),
              TAIL(ShopDef, ChangePrices)},
             SaveShops, LoadShops),
        Case("Spells", "LNFData/Spells.dat", 1508000, Spells, 1, 2000,
             {MEMBER(SpellDef, Calculation[0]), GAP(SpellDef, AutoLearnedatLvl, MinAmount),
              TAIL(SpellDef, TempStats)},
             SaveSpells, LoadSpells),
        Case("BattleCommands", "LNFData/BattleCommands.dat", 410800, BattleCommands, 1, 100,
             {MEMBER(BattleCommandsDef, SpellsEnabled[0]), TAIL(BattleCommandsDef, UsedWhere)},
             SaveBattleCommands, LoadBattleCommands),
        Case("Class", "LNFData/Class.dat", 136600, Class, 1, 100,
             {MEMBER(ClassDef, ArmorElements[0]), MEMBER(ClassDef, CommandsStartWith[0]),
              MEMBER(ClassDef, EquipableItemID[0]), MEMBER(ClassDef, Immunity[0]),
              GAP(ClassDef, ArmorElements, CommandsStartWith), TAIL(ClassDef, Nick)},
             SaveClass, LoadClass),
    };
}

// A file that cannot be examined counts as size 0, which never equals one of the expected sizes,
// so a missing file fails the comparison instead of needing its own check.
std::size_t SizeOnDisk(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 ? static_cast<std::size_t>(st.st_size) : 0;
}

// Decides what the round trip expects of one byte: true means a load must leave it alone, false
// means it must bring back the written value.
bool Unstored(const FileCase& c, std::size_t record, std::size_t offset) {
    if (record < c.first || record > c.last) return true;
    for (const Region& r : c.unstored)
        if (offset >= r.from && offset < r.to) return true;
    return false;
}

// Save from one fill, then load over two others, and judge the bytes of the table one by one.
// Cases that share a table, such as the three Speeches files, do not disturb each other because
// the table is refilled at the start of each.
TEST(RecordFiles, WriterAndLoaderRoundTripEveryStoredByte) {
    test::TempWorkDir dir;
    for (const FileCase& c : AllFiles()) {
        SCOPED_TRACE(c.name);
        const std::size_t bytes = c.recordSize * c.records;
        uint8_t* table = static_cast<uint8_t*>(c.table);

        test::FillBytes(table, bytes, 1);
        test::MakeSpellsStorable();
        // Snapshot taken after MakeSpellsStorable, so it holds exactly what save is given.
        const std::vector<uint8_t> written(table, table + bytes);
        ASSERT_TRUE(c.save()) << DataError();
        EXPECT_EQ(c.fileSize, SizeOnDisk(c.path));

        // Load over two fills that differ in every byte: a byte the load sets is the same
        // after both; a byte it leaves keeps each fill.
        test::FillBytes(table, bytes, 2);
        const std::vector<uint8_t> before1(table, table + bytes);
        ASSERT_TRUE(c.load()) << DataError();
        const std::vector<uint8_t> after1(table, table + bytes);
        // The complement differs from before1 at every position. If a skipped byte happened to
        // hold 0x41 in both written and before1, the first load would look right, but here it
        // starts as 0xBE and gives itself away.
        for (std::size_t i = 0; i < bytes; ++i) table[i] = static_cast<uint8_t>(~before1[i]);
        ASSERT_TRUE(c.load()) << DataError();

        int faults = 0;
        // Stops after five faults per file, since one shifted field would otherwise report
        // thousands of bytes.
        for (std::size_t i = 0; i < bytes && faults < 5; ++i) {
            // With 100-byte records, byte 250 is record 2, offset 50.
            const std::size_t record = i / c.recordSize, offset = i % c.recordSize;
            // Kept needs both fills to survive; loaded needs both results to equal the written
            // byte. No byte can satisfy both, because the two fills differ.
            const bool kept = after1[i] == before1[i] && table[i] == static_cast<uint8_t>(~before1[i]);
            const bool loaded = after1[i] == written[i] && table[i] == written[i];
            const bool expectKept = Unstored(c, record, offset);
            if (expectKept ? !kept : !loaded) {
                ADD_FAILURE() << "record " << record << " byte " << offset
                              << (expectKept ? " should keep its value" : " should load what was written");
                ++faults;
            }
        }
    }
}

TEST(RecordFiles, MissingShortAndLongFilesLoadNothing) {
    test::TempWorkDir dir;
    for (const FileCase& c : AllFiles()) {
        SCOPED_TRACE(c.name);
        const std::size_t bytes = c.recordSize * c.records;
        uint8_t* table = static_cast<uint8_t*>(c.table);
        test::FillBytes(table, bytes, 3);
        const std::vector<uint8_t> before(table, table + bytes);

        std::remove(c.path.c_str());
        EXPECT_FALSE(c.load());
        // Finding the text at position 0 makes it a prefix, so whatever follows in the message is
        // left open.
        EXPECT_EQ(0u, DataError().find(c.path + ": cannot be opened")) << DataError();
        EXPECT_EQ(0, std::memcmp(before.data(), table, bytes));

        // One byte off in either direction catches a loader that accepts "at least" or "at most"
        // the right size; 0 covers an existing but empty file.
        for (std::size_t size : {c.fileSize - 1, c.fileSize + 1, std::size_t{0}}) {
            const std::vector<uint8_t> junk(size, 0xA5);
            std::FILE* f = std::fopen(c.path.c_str(), "wb");
            ASSERT_NE(nullptr, f);
            // An empty vector may have a null data pointer, so nothing is written for size 0 and
            // the file is just created.
            if (size) {
                ASSERT_EQ(size, std::fwrite(junk.data(), 1, size, f));
            }
            std::fclose(f);
            EXPECT_FALSE(c.load()) << size;
            EXPECT_EQ(c.path + ": expected " + std::to_string(c.fileSize) + " bytes, found " +
                          std::to_string(size),
                      DataError());
            // The table is compared after the failed load as well: a loader that copied records
            // before checking the size would leave junk here.
            EXPECT_EQ(0, std::memcmp(before.data(), table, bytes)) << size;
        }
        std::remove(c.path.c_str());
    }
}

// Saves as game 4, then reads through the loaders of game 3. The reset in between makes sure the
// strings come from the files and not from memory.
TEST(RecordFiles, GamesThreeAndFourShareTheirFiles) {
    test::TempWorkDir dir;
    ResetState();
    std::snprintf(Speeches[5].Lines[1], 50, "%s", "shared");
    std::snprintf(MapValues[7].Name, 255, "%s", "Cave");
    ASSERT_TRUE(SaveSpeeches(4));
    ASSERT_TRUE(SaveMapValues(4));
    EXPECT_EQ(434000u, SizeOnDisk("LNFData/Speeches3.dat"));
    EXPECT_EQ(269000u, SizeOnDisk("LNFData/Maps3.dat"));
    ResetState();
    ASSERT_TRUE(LoadSpeeches3());
    ASSERT_TRUE(LoadMapValues3());
    EXPECT_STREQ("shared", Speeches[5].Lines[1]);
    EXPECT_STREQ("Cave", MapValues[7].Name);
    // Nothing has been saved for game 2 in this test, so a success here would mean that it reads
    // the file of another game.
    EXPECT_FALSE(LoadSpeeches(2)) << "game 2 has a file of its own";
}

}  // namespace
}  // namespace lnf
