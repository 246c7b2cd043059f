// The record files byte by byte: values placed at the offsets of each file's format (whole
// table, record by record, column-major) load into the fields they belong to. A wrong column
// order or a misplaced gap shows here. Also the files' peculiarities: the spell count stored
// twice, the unsigned MinAmount, the repeated XYOn passes, the unused return-point entries.
#include <gtest/gtest.h>

#include <dirent.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "data/FileIO.h"
#include "data/Globals.h"
#include "data/LNCStructs.h"
#include "data/RecordFiles.h"
#include "data/Text.h"
#include "tests/support/DbFixture.h"

namespace lnf {
namespace {

// One expected value: where it lies in the file and how to read the field it should reach. Exactly
// one of the two getters is set, and a non-null text, not a zero width, tells the test which one
// to call.
struct Placed {
    std::size_t offset;
    int width;  // bytes of a number; 0 for a text
    int64_t value;
    const char* text;
    int64_t (*number)();
    std::string (*string)();
};

// The value is kept as 64 bits so that signed and unsigned fields share one type. Two stored bytes
// can be expected as -5 in one field and as 65000 in another, which also pins down the signedness
// the loader gives them.
Placed Num(std::size_t offset, int width, int64_t value, int64_t (*get)()) {
    return Placed{offset, width, value, nullptr, get, nullptr};
}
Placed Txt(std::size_t offset, const char* text, std::string (*get)()) {
    return Placed{offset, 0, 0, text, nullptr, get};
}

// A synthetic file: the exact size to build, the loader under test and the values to plant in it.
// The path is relative, so it depends on the current working folder.
struct FileFixture {
    const char* path;
    std::size_t size;
    bool (*load)();
    std::vector<Placed> placed;
};

// Writes the low width bytes of value, lowest byte first, which is the byte order of the files.
// 1234 (0x04D2) in two bytes becomes D2 04, and -5 becomes FB FF. The at() call throws on an
// offset past the end, so a wrong table entry fails the test instead of writing outside the
// buffer.
void Put(std::vector<uint8_t>& bytes, std::size_t offset, int width, int64_t value) {
    for (int i = 0; i < width; ++i) bytes.at(offset + i) = static_cast<uint8_t>(value >> (8 * i));
}

// fopen creates no folders, so LNFData must exist before the call. A failing ASSERT leaves just
// this helper, and the calling test goes on to its next statement.
void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(nullptr, f) << path;
    ASSERT_EQ(bytes.size(), std::fwrite(bytes.data(), 1, bytes.size(), f));
    std::fclose(f);
}

// A file that cannot be opened gives an empty vector, the same as an empty file. Callers therefore
// check the size before indexing, or compare the whole content.
std::vector<uint8_t> ReadFile(const std::string& path) {
    std::vector<uint8_t> bytes;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return bytes;
    // Kept as an int, because in a char the data byte 0xFF could not be told apart from EOF.
    int c;
    while ((c = std::fgetc(f)) != EOF) bytes.push_back(static_cast<uint8_t>(c));
    std::fclose(f);
    return bytes;
}

// The getters are lambdas without captures, so they convert to the plain function pointers in
// Placed. They work because the tables are globals. The expression is evaluated when the getter is
// called, after the load, and not while the table of fixtures is being built.
#define N(expr) [] { return static_cast<int64_t>(expr); }
#define T(text) [] { return TextOf(text); }

// Offsets as the file formats give them: record r of a column at column + (r - 1) x item size.
std::vector<FileFixture> Fixtures() {
    // These four files are stored record by record and counted from record 0, so the index is
    // multiplied without subtracting 1. Monsters.dat has 1000 records of 8192 bytes, and the last
    // one is monster 999.
    constexpr std::size_t M = 3 * 8192;  // monster 3
    constexpr std::size_t S = 7 * 434;   // speech 7
    // The record starts with eight texts of 50 bytes, so Lines[1] is at S + 50 and Lines[7] at S +
    // 350. The numbers follow at S + 400.
    constexpr std::size_t B = 5 * 48;    // level 5
    // Scenes have 20 frames each, and the frame index runs fastest: scene 2, frame 3 is record 43.
    constexpr std::size_t V = (2 * 20 + 3) * 348;  // scene 2, frame 3
    // In the files stored by column, records count from 1: the sprite of character 5 is at 11400 +
    // 4 x 2 = 11408. Two-dimensional fields come in both orders. MonID keeps the entries of one
    // battle together, so battle 2, entry 999 is at 4000 + (1000 + 998) x 2. ItemID of a shop has
    // one column per index instead, so shop 500, entry 7 is at 55000 + 6 x 2000 + 499 x 4. Entries
    // at the very end of a column or file catch a shift by one record.
    return {
        {"LNFData/Monsters.dat", 8192000, LoadMonsters,
         {Txt(M + 0, "Slime", T(Monsters[3].Name)), Num(M + 100, 2, 1234, N(Monsters[3].Strength)),
          Num(M + 108, 2, -5, N(Monsters[3].Luck)), Num(M + 110, 2, 0x7777, N(Monsters[3].Pad1)),
          Num(M + 112, 4, 100000, N(Monsters[3].HPMax)), Num(M + 116, 4, 70000, N(Monsters[3].MPMax)),
          Num(M + 124, 4, 54321, N(Monsters[3].Gold)), Num(M + 128, 2, 11, N(Monsters[3].ItemsID[0])),
          Num(M + 134, 2, 33, N(Monsters[3].ItemsID[3])), Num(M + 136, 2, 5, N(Monsters[3].Elements[1])),
          Num(M + 152, 2, 6, N(Monsters[3].Elements[9])), Num(M + 154, 2, 1, N(Monsters[3].SpellsEditor[0])),
          Num(M + 4152, 2, 1, N(Monsters[3].SpellsEditor[1999])), Num(M + 4154, 2, 77, N(Monsters[3].SpellsID[0])),
          Num(M + 8152, 2, 78, N(Monsters[3].SpellsID[1999])), Num(M + 8154, 2, 9, N(Monsters[3].SpellsIDCount)),
          Num(M + 8156, 2, 12, N(Monsters[3].Haste)), Num(M + 8162, 2, 2, N(Monsters[3].MonsterType)),
          Num(M + 8164, 2, 40, N(Monsters[3].MonsterCount)), Num(M + 8166, 2, 1, N(Monsters[3].Immunity[0])),
          Num(M + 8184, 2, 1, N(Monsters[3].Immunity[9])), Num(M + 8186, 2, 42, N(Monsters[3].Level)),
          Num(M + 8188, 2, 3, N(Monsters[3].Category)), Num(M + 8190, 2, 0x1111, N(Monsters[3].Pad2)),
          Num(999 * 8192 + 8186, 2, 99, N(Monsters[999].Level))}},
        {"LNFData/Speeches1.dat", 434000, LoadSpeeches1,
         {Txt(S + 50, "Hello there.", T(Speeches[7].Lines[1])), Txt(S + 350, "Bye.", T(Speeches[7].Lines[7])),
          Num(S + 400, 2, 9, N(Speeches[7].DialogueType)), Num(S + 406, 2, 15, N(Speeches[7].BossID)),
          Num(S + 432, 2, 10, N(Speeches[7].RequiredLevel))}},
        {"LNFData/Base.dat", 24000, LoadBase,
         {Num(B + 0, 4, 20, N(Base[5].HPMin)), Num(B + 12, 4, 9, N(Base[5].MPMax)),
          Num(B + 16, 2, 3, N(Base[5].StrengthMin)), Num(B + 38, 2, 8, N(Base[5].HasteMax)),
          Num(B + 40, 4, 5000, N(Base[5].XP)), Num(B + 44, 2, 2, N(Base[5].BaseCount)),
          Num(B + 46, 2, 0x5555, N(Base[5].Pad))}},
        {"LNFData/Movies.dat", 348000, LoadMovie,
         {Num(V + 100, 2, 4, N(Movie[2][3].LandID)), Num(V + 104, 2, 6, N(Movie[2][3].CameraY)),
          Num(V + 144, 2, 7, N(Movie[2][3].SpriteID[19])), Num(V + 146, 2, 8, N(Movie[2][3].SpeechID)),
          Num(V + 308, 2, 1, N(Movie[2][3].IsVisable[0])), Num(V + 346, 2, 1, N(Movie[2][3].IsVisable[19]))}},
        {"LNFData/SG.dat", 104, LoadSetupGame,
         {Num(0, 2, 250, N(SetupGame[1].StartingX)), Num(26 + 20, 2, 60, N(SetupGame[2].MaxLevel)),
          Num(52 + 18, 2, 2, N(SetupGame[3].CharacterID)), Num(78 + 24, 2, 300, N(SetupGame[4].BirdY)),
          Num(78 + 16, 2, 17, N(SetupGame[4].GItem5))}},
        {"LNFData/Return.dat", 52000, LoadReturn,
         {Txt(0, "Castle", T(Return[1].Name)), Txt(9900, "Port", T(Return[100].Name)),
          Num(50000, 2, 12, N(Return[1].ReturnShipX)), Num(51000 + 198, 2, 34, N(Return[100].ReturnShipY))}},
        {"LNFData/Battles.dat", 2004000, LoadBattles,
         {Num(0, 2, 3, N(Battles[1].BattlesCount)), Num(2000 + 1998, 2, 4, N(Battles[1000].MonMaxCount)),
          Num(4000, 2, 1, N(Battles[1].MonID[1])), Num(4000 + (1000 + 998) * 2, 2, 1, N(Battles[2].MonID[999])),
          Num(2003998, 2, 1, N(Battles[1000].MonID[1000]))}},
        {"LNFData/Character.dat", 12400, LoadCharacters,
         {Txt(100, "Mira", T(Characters[2].Name)), Num(10000, 2, 2, N(Characters[1].ArmorID)),
          Num(10202, 2, 3, N(Characters[2].ClassID)), Num(10404, 2, 4, N(Characters[3].HelmetID)),
          Num(10600, 2, 7, N(Characters[1].Level)), Num(10998, 2, 5, N(Characters[100].LRingID)),
          Num(11000, 2, 6, N(Characters[1].RRingID)), Num(11200, 2, 8, N(Characters[1].ShieldID)),
          Num(11408, 2, 9, N(Characters[5].SpriteID)), Num(11600, 2, 10, N(Characters[1].WaistID)),
          Num(11800, 2, 11, N(Characters[1].WeaponID)), Num(12004, 4, 70000, N(Characters[2].XP))}},
        {"LNFData/Maps2.dat", 269000, LoadMapValues2,
         {Txt(0, "World", T(MapValues[1].Name)), Txt(255, "Town", T(MapValues[2].Name)),
          Num(255000, 2, 3, N(MapValues[1].DayNightRotation)), Num(257002, 2, 5, N(MapValues[2].MapsCount)),
          Num(259000, 2, 1, N(MapValues[1].Outside)), Num(261004, 2, 1, N(MapValues[3].Return)),
          Num(263002, 2, 1, N(MapValues[2].Size)), Num(265000 + 1998, 2, 20, N(MapValues[1000].RandomBattles)),
          Num(267000, 2, 11, N(MapValues[1].MusicID))}},
        {"LNFData/Item.dat", 1679000, LoadItems,
         {Txt(0, "Heals a little", T(Items[1].Description)), Txt(100100, "Potion", T(Items[2].Name)),
          Txt(299900, "Ftr", T(Items[1000].EquipBy)), Num(300006, 1, 1, N(Items[7].Cursed)),
          Num(301006, 1, 2, N(Items[7].EquipmentType)), Num(302000, 1, 3, N(Items[1].ItemType)),
          Num(304001, 1, 1, N(Items[2].Priceless)), Num(306000, 1, 2, N(Items[1].SkillType)),
          Num(307999, 1, 6, N(Items[1000].StatsBonusType)), Num(308000, 2, 65000, N(Items[1].AglBonus)),
          Num(310002, 2, 4, N(Items[2].DefBonus)), Num(316000, 2, 999, N(Items[1].ItemCount)),
          Num(320000, 2, 30, N(Items[1].MaxAmount)), Num(322000, 2, 10, N(Items[1].MinAmount)),
          Num(328000, 2, 12, N(Items[1].SkillNewCommand)), Num(330000, 2, 13, N(Items[1].SkillOldCommand)),
          Num(332000, 2, 14, N(Items[1].SpellID)), Num(334004, 2, 321, N(Items[3].StrBonus)),
          Num(336004, 4, 123456, N(Items[2].BuyPrice)), Num(343996, 4, -7, N(Items[1000].SellPrice)),
          Txt(344000, "Cave", T(Items[1].Location)), Num(644008, 2, 17, N(Items[5].Level)),
          Num(646000, 1, 10, N(Items[1].GoldUp)), Num(647000, 1, 11, N(Items[1].XPUp)),
          Num(646000 + 13 * 1000, 1, 2, N(Items[1].WeaponStrbyStats)),
          Num(646000 + 20 * 1000 + 3, 1, 7, N(Items[4].Immunities)),
          Num(668999, 1, 9, N(Items[1000].CounterMagicbyMP)),
          Num(669000 + 1010, 1, 3, N(Items[2].ArmorElements[1])),
          Num(669000 + 1010 + 9, 1, 4, N(Items[2].ArmorElements[10])),
          Num(669000 + 999 * 1010 + 9, 1, 5, N(Items[1000].ArmorElements[10])),
          Num(669000 + 999 * 1010 + 10 + 7, 1, 1, N(Items[8].XYOn))}},
        {"LNFData/Shops.dat", 84000, LoadShops,
         {Txt(100, "Inn", T(Shops[2].Name)), Num(50000, 2, 7, N(Shops[1].ItemCount)),
          Num(51002, 2, 2, N(Shops[2].ShopCount)), Num(52004, 2, 1, N(Shops[3].ShopType)),
          Num(53000, 4, 150, N(Shops[1].InnPrice)), Num(55000, 4, 42, N(Shops[1].ItemID[1])),
          Num(55000 + 6 * 2000 + 1996, 4, 999, N(Shops[500].ItemID[7])),
          Num(69000 + 2 * 2000 + 8, 4, 5, N(Shops[3].SpeechID[3])), Num(83998, 2, 4, N(Shops[500].ChangePrices))}},
        {"LNFData/Spells.dat", 1508000, LoadSpells,
         {Txt(0, "Fire", T(Spells[1].Name)), Txt(200000, "f1", T(Spells[1].FText1)),
          Txt(800000, "s1", T(Spells[1].SText1)), Txt(1000100, "%s casts", T(Spells[2].SText2)),
          Txt(1200000, "s3", T(Spells[1].SText3)), Num(1400000, 2, 1, N(Spells[1].AffectsUndead)),
          Num(1404000, 2, 1, N(Spells[1].AutoLearnedatLvl)), Num(1412002, 2, 3, N(Spells[2].Calculation[1])),
          Num(1416002, 2, 4, N(Spells[2].Calculation[2])), Num(1428008, 2, 21, N(Spells[5].Effect)),
          Num(1440000, 2, 12, N(Spells[1].LevelLearnedAt)), Num(1444000, 2, 6, N(Spells[1].MPCost)),
          Num(1452000 + 3998, 2, 50, N(Spells[2000].PercentWork)), Num(1484004, 2, 2, N(Spells[3].Target)),
          Num(1488000, 2, 2, N(Spells[1].UsedWhere)), Num(1492004, 4, 100000, N(Spells[2].MaxAmount)),
          Num(1500002, 2, 500, N(Spells[2].MinAmount)), Num(1500004, 2, 65535, N(Spells[3].MinAmount)),
          Num(1504000 + 3998, 2, 8, N(Spells[2000].TempStats))}},
        {"LNFData/BattleCommands.dat", 410800, LoadBattleCommands,
         {Txt(0, "Attack", T(BattleCommands[1].Name)), Num(10000, 2, 1, N(BattleCommands[1].BattleCommandCount)),
          Num(10202, 2, 5, N(BattleCommands[2].EqualToSpellID)), Num(10400, 2, 6, N(BattleCommands[1].Type)),
          Num(10600 + 198, 2, 2, N(BattleCommands[100].UsedWhere)),
          Num(10800, 2, 1, N(BattleCommands[1].SpellsEnabled[1])),
          Num(10800 + (2000 + 1999) * 2, 2, 1, N(BattleCommands[2].SpellsEnabled[2000]))}},
        {"LNFData/Class.dat", 136600, LoadClass,
         {Txt(0, "Fighter", T(Class[1].Name)), Num(10000, 2, 25, N(Class[1].AglPercent)),
          Num(10200, 2, 12, N(Class[1].ClassCount)), Num(10400, 2, 3, N(Class[1].CommandsStartWithCount)),
          Num(11600 + 2, 2, 15, N(Class[2].MagDefPercent)), Num(12000 + 198, 2, 30, N(Class[100].StrPercent)),
          Num(12200 + (100 + 4) * 2, 2, 1, N(Class[2].CommandsStartWith[5])),
          Num(32200 + (1000 + 499) * 2, 2, 1, N(Class[3].EquipableItemID[500])),
          Num(132200, 2, 1, N(Class[1].Immunity[1])), Num(132200 + (990 + 9) * 2, 2, 1, N(Class[100].Immunity[10])),
          Num(134200 + 10 + 2, 1, 5, N(Class[2].ArmorElements[3])), Num(135200 + 6, 2, 1, N(Class[4].MonsterMagic)),
          Num(135400, 2, 1, N(Class[1].Undead)), Txt(135610, "Wiz", T(Class[2].Nick))}},
    };
}

// Plants the values in an otherwise empty file, loads it and reads each value back through its
// getter.
TEST(RecordFiles, ValuesAtTheFormatOffsetsLoadIntoTheirFields) {
    test::TempWorkDir dir;
    for (const FileFixture& fx : Fixtures()) {
        SCOPED_TRACE(fx.path);
        // The zeros also end the texts, which are copied below without a terminator.
        std::vector<uint8_t> bytes(fx.size, 0);
        for (const Placed& p : fx.placed) {
            if (p.text)
                std::memcpy(&bytes.at(p.offset), p.text, std::strlen(p.text));
            else
                Put(bytes, p.offset, p.width, p.value);
        }
        WriteFile(fx.path, bytes);
        // Reset before the load, so that the values checked have to come from this file.
        ResetState();
        // A failed load ends the whole test, so the files further down the table are not checked
        // in that run.
        ASSERT_TRUE(fx.load()) << DataError();
        for (const Placed& p : fx.placed) {
            if (p.text)
                EXPECT_EQ(p.text, p.string()) << "offset " << p.offset;
            else
                EXPECT_EQ(p.value, p.number()) << "offset " << p.offset;
        }
    }
}

// The count sits in the sixth and the eighteenth column of 2000 two-byte numbers, at 1420000 and
// 1468000. The loader has to let the eighteenth win even when it is 0.
TEST(RecordFiles, TheLaterOfTheTwoSpellCountColumnsStays) {
    test::TempWorkDir dir;
    std::vector<uint8_t> bytes(1508000, 0);
    // Spell 2 is the telling case: 4 then 0 must give 0, so a loader that kept the first non-zero
    // count would fail. Spell 2000 checks the last row of both columns.
    const struct { int spell; int16_t sixth, eighteenth; } cases[] = {{1, 7, 9}, {2, 4, 0}, {2000, 0, 3}};
    for (const auto& c : cases) {
        Put(bytes, 1400000 + 5 * 4000 + (c.spell - 1) * 2, 2, c.sixth);
        Put(bytes, 1400000 + 17 * 4000 + (c.spell - 1) * 2, 2, c.eighteenth);
    }
    WriteFile("LNFData/Spells.dat", bytes);
    ResetState();
    ASSERT_TRUE(LoadSpells()) << DataError();
    for (const auto& c : cases) EXPECT_EQ(c.eighteenth, Spells[c.spell].SpellCount) << c.spell;

    // The writer puts the field into both columns.
    Spells[4].SpellCount = 6;
    ASSERT_TRUE(SaveSpells()) << DataError();
    const std::vector<uint8_t> saved = ReadFile("LNFData/Spells.dat");
    // Checked first because the lines below index into the vector. Spell 4 is at (4 - 1) x 2 = 6
    // bytes into each column, and the byte read there is the low one.
    ASSERT_EQ(1508000u, saved.size());
    EXPECT_EQ(6, saved[1400000 + 5 * 4000 + 6]);
    EXPECT_EQ(6, saved[1400000 + 17 * 4000 + 6]);
}

// The file holds one pass per item: ten armor element bytes of that item, then the XYOn bytes of
// all 1000 items. XYOn is thus stored 1000 times, and the copy in the last pass counts.
TEST(RecordFiles, TheLastItemPassGivesXYOn) {
    test::TempWorkDir dir;
    std::vector<uint8_t> bytes(1679000, 0);
    // Both arguments count from 1. Pass 1000, item 6 is at 669000 + 999 x 1010 + 10 + 5 = 1678005.
    auto xyOn = [](int pass, int item) { return 669000 + (pass - 1) * 1010 + 10 + (item - 1); };
    // Item 5 is set in 999 passes and clear in the last, so combining the passes or keeping the
    // first non-zero value would give 1 instead of 0.
    for (int pass = 1; pass < 1000; ++pass) bytes[xyOn(pass, 5)] = 1;  // all passes but the last
    bytes[xyOn(1000, 6)] = 3;                                          // the last pass only
    bytes[xyOn(1, 7)] = 2;                                             // the first pass only
    WriteFile("LNFData/Item.dat", bytes);
    ResetState();
    ASSERT_TRUE(LoadItems()) << DataError();
    EXPECT_EQ(0, Items[5].XYOn);
    EXPECT_EQ(3, Items[6].XYOn);
    EXPECT_EQ(0, Items[7].XYOn);

    // Written back, every pass carries the same column.
    ASSERT_TRUE(SaveItems()) << DataError();
    const std::vector<uint8_t> saved = ReadFile("LNFData/Item.dat");
    ASSERT_EQ(1679000u, saved.size());
    // Saving spreads the loaded value over the passes: the ones of item 5 are gone from passes 1
    // and 500, and the 3 of item 6 now appears in them.
    for (int pass : {1, 500, 1000}) {
        EXPECT_EQ(0, saved[xyOn(pass, 5)]) << pass;
        EXPECT_EQ(3, saved[xyOn(pass, 6)]) << pass;
    }
}

// The file has room for 500 return points, of which the first 100 are used. A clean file and one
// with junk in the other 400 entries must load alike.
TEST(RecordFiles, UnusedReturnEntriesAreIgnoredAndWrittenAsZeros) {
    test::TempWorkDir dir;
    std::vector<uint8_t> clean(52000, 0);
    std::memcpy(&clean[0], "Castle", 6);
    std::memcpy(&clean[99 * 100], "Port", 4);
    Put(clean, 50000, 2, 12);
    Put(clean, 51000 + 99 * 2, 2, 34);
    std::vector<uint8_t> junk = clean;
    // The three loops cover what lies behind entry 100 in each column: names from 100 x 100, ship
    // X from 50000 + 100 x 2 and ship Y from 51000 + 100 x 2.
    for (std::size_t i = 10000; i < 50000; ++i) junk[i] = static_cast<uint8_t>(i * 7 + 1);
    for (std::size_t i = 50200; i < 51000; ++i) junk[i] = 0xEE;
    for (std::size_t i = 51200; i < 52000; ++i) junk[i] = 0xDD;

    WriteFile("LNFData/Return.dat", clean);
    ResetState();
    ASSERT_TRUE(LoadReturn()) << DataError();
    // A copy of the whole table, so the comparison after the second load also notices junk that
    // lands in an entry or field not checked by name.
    std::vector<uint8_t> fromClean(sizeof Return);
    std::memcpy(fromClean.data(), Return, sizeof Return);

    WriteFile("LNFData/Return.dat", junk);
    ResetState();
    ASSERT_TRUE(LoadReturn()) << DataError();
    EXPECT_EQ(0, std::memcmp(fromClean.data(), Return, sizeof Return));
    EXPECT_EQ(12, Return[1].ReturnShipX);
    EXPECT_EQ(34, Return[100].ReturnShipY);

    ASSERT_TRUE(SaveReturn()) << DataError();
    // The table was last loaded from the junk file, so equality with the clean bytes shows that
    // saving writes zeros into the unused entries.
    EXPECT_EQ(clean, ReadFile("LNFData/Return.dat"));
}

// Four records of 26 bytes fill the file, and the first belongs to game 1. With 0xFF throughout, a
// loader that started at index 0 would leave -1 in SetupGame[0].
TEST(RecordFiles, SetupFileFillsGamesOneToFourOnly) {
    test::TempWorkDir dir;
    WriteFile("LNFData/SG.dat", std::vector<uint8_t>(104, 0xFF));
    ResetState();
    ASSERT_TRUE(LoadSetupGame()) << DataError();
    const SetupGameDef zero = {};
    EXPECT_EQ(0, std::memcmp(&zero, &SetupGame[0], sizeof zero));
    for (int g = 1; g <= 4; ++g) {
        // StartingX is at the start of the record and BirdY in its last two bytes, so the pair
        // checks both ends.
        EXPECT_EQ(-1, SetupGame[g].StartingX) << g;
        EXPECT_EQ(-1, SetupGame[g].BirdY) << g;
    }
}

// MinAmount is wider in memory than the unsigned 16 bits it has in the file, which hold 0 to
// 65535. Saving must refuse anything else and leave the file alone.
TEST(RecordFiles, SpellWriterRefusesAMinAmountTheFileCannotHold) {
    test::TempWorkDir dir;
    ResetState();
    Spells[5].MinAmount = 123;
    ASSERT_TRUE(SaveSpells()) << DataError();
    const std::vector<uint8_t> good = ReadFile("LNFData/Spells.dat");

    // Cut to 16 bits, these would be stored as 4464, 0 and 65535, which all look like valid
    // amounts on the next load.
    for (int32_t bad : {70000, 65536, -1}) {
        Spells[5].MinAmount = bad;
        // The saved file has no such name for spell 5, so even a partly written file would differ
        // from the good bytes. The name also has to appear in the message.
        SetText(Spells[5].Name, "Quake");
        EXPECT_FALSE(SaveSpells()) << bad;
        const std::string& msg = DataError();
        EXPECT_NE(std::string::npos, msg.find("LNFData/Spells.dat")) << msg;
        EXPECT_NE(std::string::npos, msg.find("MinAmount of spell 5 \"Quake\" is " + std::to_string(bad)))
            << msg;
        EXPECT_EQ(good, ReadFile("LNFData/Spells.dat")) << "the old file stays as it was";
    }
    // The largest amount that fits is accepted. The field is then cleared, so the 65535 checked
    // after loading must come from the file.
    Spells[5].MinAmount = 65535;
    EXPECT_TRUE(SaveSpells()) << DataError();
    Spells[5].MinAmount = 0;
    ASSERT_TRUE(LoadSpells());
    EXPECT_EQ(65535, Spells[5].MinAmount);

    // Nothing but the spell file is left in the folder.
    std::vector<std::string> names;
    // Entries starting with a dot are skipped, which covers the folder itself and its parent. If
    // the folder cannot be opened, the list stays empty and the comparison below fails.
    if (DIR* d = ::opendir("LNFData")) {
        while (const dirent* e = ::readdir(d))
            if (e->d_name[0] != '.') names.push_back(e->d_name);
        ::closedir(d);
    }
    EXPECT_EQ(std::vector<std::string>{"Spells.dat"}, names);
}

}  // namespace
}  // namespace lnf
