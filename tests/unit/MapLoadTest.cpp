// Loading world and town maps and LNC.dat: every table filled from its offsets, the saved state
// re-applied, the time of day on arrival, and refusal of missing, damaged or escaping files
// with the loaded map kept.
#include <gtest/gtest.h>

#include <filesystem>

#include <cstring>
#include <string>

#include "data/FileIO.h"
#include "data/Globals.h"
#include "data/LNCStructs.h"
#include "data/LNFMaps.h"
#include "data/RecordFiles.h"
#include "engine/Maps.h"
#include "engine/Pages.h"
#include "engine/Pictures.h"
#include "tests/support/DbFixture.h"
#include "tests/unit/MapFixture.h"

namespace lnf {
namespace {

using test::BlockBytes;
using test::MapBytes;

// Fixture for the map loading tests. A new instance is built for each test, and its work folder
// member is constructed before SetUp runs, so the relative LNFData paths written there and in the
// tests refer to that folder. The helpers write a stream to disk, set LandID and call the real
// loader, which means a test only edits a MapBytes, presets globals if needed, and checks the
// tables afterwards.
class MapLoad : public ::testing::Test {
protected:
    // The order matters: the minimal database is filled first, and GameID 1 then selects the
    // folder Maps1 that is made here. The all-zero LNC.dat must exist because a map load reads the
    // block file too and is refused without it.
    void SetUp() override {
        test::StartHeadlessLibrary();
        test::FillMinimalDatabase();
        GameID = 1;
        test::MakeFolder("LNFData/Maps1");
        ASSERT_TRUE(blocks.Write());
        ASSERT_TRUE(SaveSpeeches1()) << DataError();  // a town arrival reads it again
    }
    // Writes the stream unpacked and loads it as map 2. LandID has to be set before the call,
    // since the loader takes the map number from it: the tests that prepare SaveFiles[2] or
    // MapValues[2] rely on that 2. A failed write is reported by EXPECT, while the result returned
    // is the loader's alone.
    bool LoadTown(const MapBytes& m, const char* name = "Town") {
        EXPECT_TRUE(test::WriteMapFile(std::string("LNFData/Maps1/") + name + ".dat", m.bytes));
        LandID = 2;
        return LoadNMap(name);
    }
    // The world counterpart, loaded as map 1. With `packed` set, the file goes through the
    // library's own compression, so reading it back exercises unpacking as well as the offsets.
    bool LoadWorld(const MapBytes& m, bool packed = false) {
        EXPECT_TRUE(test::WriteMapFile("LNFData/Maps1/World.dat", m.bytes, packed));
        LandID = 1;
        return LoadMap("World");
    }

    test::TempWorkDir dir;
    BlockBytes blocks;
};

// Distinct values are planted at chosen offsets so that a swapped field, plane or axis shows up as
// a wrong number.
TEST_F(MapLoad, TownFillsCellsPeopleAndFlagsFromTheirOffsets) {
    MapBytes m(99);
    m.Cell(0, 1, 1, 7);
    m.Cell(0, 1, 2, 8);   // next word: row fastest
    m.Cell(0, 2, 1, 9);   // one column on: 99 words later
    m.Cell(0, 99, 99, 10);
    m.Cell(1, 3, 5, 12);
    m.Cell(2, 4, 6, 13);
    m.Cell(3, 5, 7, 1);
    // In the order of PersonWord. The last word, 2, is not about this person: in record 1 it holds
    // the number of people on the map, and comes back as NPCCount.
    const int person[11] = {2, 4, 3, 5, 100, 200, 30, 40, 1, 0, 2};
    for (int w = 0; w < 11; ++w) m.Person(1, w, person[w]);
    m.Person(2, test::PCellX, 31);
    m.Person(2, test::PCellY, 41);
    m.Person(2, test::PIsDead, 1);
    // In the order of FlagWord. Word 2 of record 1 is the number of flags, here 3. Type 1 is a
    // teleport, so Amount 2 with TX 10 and TY 20 has to name a real cell of map 2, or the loader
    // would clear the type checked below.
    const int flag[11] = {2, 6, 3, 1, 1, 10, 20, 1, 11, 12, 9};
    for (int w = 0; w < 11; ++w) m.Flag(1, w, flag[w]);
    m.Flag(2, test::FCount, 7);  // the twin map
    m.Flag(3, test::FType, 4);
    // Stored as the bytes fb ff, which read as 65531 if the sign were lost.
    m.Flag(3, test::FAmount, -5);
    // The movement fields have no word in the person record. They are preset to nonzero values so
    // that the zeros expected later can only come from the load resetting them.
    NPC[1].MovingD = 3;
    NPC[1].DX = 5;
    NPC[1].DY = 6;

    ASSERT_TRUE(LoadTown(m)) << DataError();

    EXPECT_EQ(7, NMapBlocks[1][1].ID1);
    EXPECT_EQ(8, NMapBlocks[1][2].ID1);
    EXPECT_EQ(9, NMapBlocks[2][1].ID1);
    EXPECT_EQ(10, NMapBlocks[99][99].ID1);
    EXPECT_EQ(12, NMapBlocks[3][5].ID2);
    EXPECT_EQ(13, NMapBlocks[4][6].BattleID);
    EXPECT_EQ(1, NMapBlocks[5][7].NPCUnWalkable);
    EXPECT_EQ(0, NMapBlocks[5][6].NPCUnWalkable);

    const NPCDef& p = NPC[1];
    EXPECT_EQ(2, p.SpriteID);
    EXPECT_EQ(4, p.SpeechID);
    EXPECT_EQ(3, p.Faceing);
    EXPECT_EQ(5, p.Face);
    EXPECT_EQ(100, p.PX);
    EXPECT_EQ(200, p.PY);
    EXPECT_EQ(30, p.X);
    EXPECT_EQ(40, p.Y);
    EXPECT_EQ(1, p.Stationary);
    EXPECT_EQ(0, p.IsDead);
    EXPECT_EQ(0, p.MovingD);
    EXPECT_EQ(0, p.DX);
    EXPECT_EQ(0, p.DY);
    EXPECT_EQ(31, NPC[2].X);
    EXPECT_EQ(1, NPC[2].IsDead);

    const PermFlagsDef& f = PermFlags[1];
    EXPECT_EQ(2, f.Amount);
    EXPECT_EQ(6, f.ChestID);
    EXPECT_EQ(3, f.Count);
    EXPECT_EQ(1, f.DayNight);
    EXPECT_EQ(1, f.IsVisable);
    EXPECT_EQ(10, f.TX);
    EXPECT_EQ(20, f.TY);
    EXPECT_EQ(1, f.Type);
    EXPECT_EQ(11, f.X);
    EXPECT_EQ(12, f.Y);
    EXPECT_EQ(9, f.Category);
    EXPECT_EQ(-5, PermFlags[3].Amount);  // words are signed

    // MapSize is one more than the last cell number: 100 for cells 1..99, and 500 for a world of
    // 1..499.
    EXPECT_EQ(100, MapSize);
    EXPECT_EQ(2, NPCCount);
    EXPECT_EQ(3, FlagsCount);
    EXPECT_EQ(7, TwinLandID);
}

TEST_F(MapLoad, WorldFillsThePlanesInFileOrderThroughThePackedLayer) {
    MapBytes m(499);
    m.Cell(0, 1, 1, 3);
    // Row 499 of column 1 is word 498 of the plane and row 1 of column 2 is word 499, so these two
    // neighbours catch a wrong column stride. Cell 499,499 is word 249000, the last of the plane.
    m.Cell(0, 1, 499, 4);
    m.Cell(0, 2, 1, 5);
    m.Cell(0, 499, 499, 6);
    m.Cell(1, 250, 250, 7);
    m.Cell(2, 499, 1, 8);
    m.Person(1, test::PCount, 1);
    m.Person(1, test::PCellX, 260);
    m.Person(1, test::PCellY, 261);
    m.Flag(1, test::FCount, 1);
    m.Flag(1, test::FX, 498);
    // A town's size left over from before, so that the 500 expected below must have been set by
    // this load.
    MapSize = 100;

    ASSERT_TRUE(LoadWorld(m, /*packed=*/true)) << DataError();

    EXPECT_EQ(3, MapBlocks[1][1].ID1);
    EXPECT_EQ(4, MapBlocks[1][499].ID1);
    EXPECT_EQ(5, MapBlocks[2][1].ID1);
    EXPECT_EQ(6, MapBlocks[499][499].ID1);
    EXPECT_EQ(7, MapBlocks[250][250].ID2);
    EXPECT_EQ(8, MapBlocks[499][1].BattleID);
    EXPECT_EQ(260, NPC[1].X);
    EXPECT_EQ(261, NPC[1].Y);
    EXPECT_EQ(498, PermFlags[1].X);
    EXPECT_EQ(500, MapSize);
    EXPECT_EQ(1, NPCCount);
    EXPECT_EQ(1, FlagsCount);
}

TEST_F(MapLoad, BlockFileFillsBothLayersInTheirOwnFieldOrder) {
    // Each word of the last record holds 100 plus its own byte offset, so an expected value names
    // the place it was read from: 114 in Blocks2[500].X is offset 14. The second layer starts with
    // X and Y, whereas the first ends with them.
    for (int o = 0; o < 28; o += 2) blocks.Set(500, o, 100 + o);
    // The first record is checked as well as the last, which pins down both ends of the table.
    blocks.Set(1, BlockBytes::L1Passable, 3);
    ASSERT_TRUE(blocks.Write());
    ASSERT_TRUE(Loaddat()) << DataError();

    const BlocksDef& a = Blocks1[500];
    EXPECT_EQ(100, a.AnimateID);
    EXPECT_EQ(102, a.HPMPAmount);
    EXPECT_EQ(104, a.HPMPType);
    EXPECT_EQ(106, a.Passable);
    EXPECT_EQ(108, a.ShipPassable);
    EXPECT_EQ(110, a.X);
    EXPECT_EQ(112, a.Y);
    const BlocksDef& b = Blocks2[500];
    EXPECT_EQ(114, b.X);
    EXPECT_EQ(116, b.Y);
    EXPECT_EQ(118, b.AnimateID);
    EXPECT_EQ(120, b.HPMPAmount);
    EXPECT_EQ(122, b.HPMPType);
    EXPECT_EQ(124, b.Passable);
    EXPECT_EQ(126, b.ShipPassable);
    EXPECT_EQ(3, Blocks1[1].Passable);
}

// Saved state is set up for map 2 before the load, and the load then has to combine it with what
// the file says about doors, chests and people.
TEST_F(MapLoad, ArrivalClosesDoorsAndReappliesHiddenAndShownPeople) {
    MapBytes m(99);
    m.Flag(1, test::FCount, 3);
    m.Flag(1, test::FType, 5);  // door
    m.Flag(2, test::FType, 3);  // chest
    m.Flag(3, test::FType, 5);  // door
    m.Person(1, test::PCount, 4);
    // The cells 11..14 on row 10 lie on the map; a person off the map would be hidden for that
    // reason and spoil the checks on IsDead. Person 4 has no saved state and shows the untouched
    // case.
    for (int n = 1; n <= 4; ++n) {
        m.Person(n, test::PCellX, 10 + n);
        m.Person(n, test::PCellY, 10);
    }
    m.Person(2, test::PIsDead, 1);
    m.Person(3, test::PIsDead, 1);
    // A reference, not a copy: the load clears the door flags in SaveFiles itself, and the checks
    // below must see that.
    SaveFilesDef& saved = SaveFiles[2];
    saved.PermFlag[1] = saved.PermFlag[2] = saved.PermFlag[3] = 1;
    saved.NPCDead[1] = 1;                              // hidden by a speech
    saved.NPCVisable[2] = 1;                           // shown by a speech
    saved.NPCVisable[3] = saved.NPCDead[3] = 1;        // both: hidden wins

    ASSERT_TRUE(LoadTown(m)) << DataError();

    EXPECT_EQ(0, saved.PermFlag[1]);
    EXPECT_EQ(1, saved.PermFlag[2]);  // an opened chest stays open
    EXPECT_EQ(0, saved.PermFlag[3]);
    EXPECT_EQ(1, NPC[1].IsDead);
    EXPECT_EQ(0, NPC[2].IsDead);
    EXPECT_EQ(1, NPC[3].IsDead);
    EXPECT_EQ(0, NPC[4].IsDead);
}

TEST_F(MapLoad, ArrivingInATownReloadsTheSpeechesAndClearsTheCanvasAWorldMapDoesNot) {
    // The pages must exist before vimage is painted or read.
    ASSERT_TRUE(CreateMemoryPages());
    const int white = makecol(255, 255, 255);
    clear_to_color(vimage, white);
    // The file and the memory are given different texts, so the line found after a load tells
    // whether the speeches were read again. The white canvas does the same for clearing.
    std::snprintf(Speeches[4].Lines[1], sizeof Speeches[4].Lines[1], "%s", "From the file");
    ASSERT_TRUE(SaveSpeeches1()) << DataError();
    std::snprintf(Speeches[4].Lines[1], sizeof Speeches[4].Lines[1], "%s", "In memory");
    ASSERT_TRUE(LoadWorld(MapBytes(499))) << DataError();
    EXPECT_STREQ("In memory", Speeches[4].Lines[1]);
    EXPECT_EQ(white, getpixel(vimage, 300, 200));
    ASSERT_TRUE(LoadTown(MapBytes(99))) << DataError();
    EXPECT_STREQ("From the file", Speeches[4].Lines[1]);
    EXPECT_EQ(makecol(0, 0, 0), getpixel(vimage, 300, 200));
    DestroyPages();
}

// Rotation 0 leaves DayTime alone (2 stays 2), while 2 and 3 replace it with 3 and 1. One stream
// serves all the cases because the rotation comes from MapValues, not from the map file.
TEST_F(MapLoad, TimeOfDayOnArrival) {
    struct Case {
        int16_t rotation, before, after;
    } cases[] = {{0, 2, 2}, {1, 0, 0}, {2, 1, 3}, {3, 3, 1}};
    MapBytes m(99);
    for (const Case& c : cases) {
        MapValues[2].DayNightRotation = c.rotation;
        DayTime = c.before;
        ASSERT_TRUE(LoadTown(m)) << DataError();
        EXPECT_EQ(c.after, DayTime) << "rotation " << c.rotation;
    }
}

// A load that fails leaves the tables and LandID as the last good load left them.
TEST_F(MapLoad, RefusedFilesAndNamesKeepTheLoadedMap) {
    // The baseline: block 42 at cell 5,5 and one person in column 5, loaded as map 2. The checks
    // in the loop compare against these values.
    MapBytes good(99);
    good.Cell(0, 5, 5, 42);
    good.Person(1, test::PCount, 1);
    good.Person(1, test::PCellX, 5);
    good.Person(1, test::PCellY, 6);
    ASSERT_TRUE(LoadTown(good));
    // The block file written for each case holds this value plus one, so block data taken over
    // from a refused load would show.
    const int16_t blockBefore = Blocks1[7].Passable;

    struct Case {
        const char* what;
        const char* name;        // map name to load
        long mapBytes;           // size of the stream written for it; -1: no file
        long blockBytes;         // size of LNC.dat; -1: no file
        const char* message;     // part of the message
    } cases[] = {
        {"missing map file", "Gone", -1, 14000, "LNFData/Maps1/Gone.dat: no such map file"},
        {"short map file", "Short", 86107, 14000, "LNFData/Maps1/Short.dat: the packed contents are cut short: they unpack to 86107 bytes, expected 86108 ("},
        {"long map file", "Long", 86109, 14000, "LNFData/Maps1/Long.dat: the packed contents are too long: they unpack to more than 86108 bytes, expected 86108 ("},
        {"missing block file", "Other", 86108, -1, "LNFData/LNC.dat"},
        {"short block file", "Other", 86108, 13999, "LNFData/LNC.dat: expected 14000"},
        {"path separator", "../Maps2/Town", 86108, 14000, "LNFData/Maps1.dat: entry 3, map name \"../Maps2/Town\": refused"},
        {"dots", "..", 86108, 14000, "LNFData/Maps1.dat: entry 3, map name \"..\": refused"},
        {"backslash", "a\\b", 86108, 14000, "LNFData/Maps1.dat: entry 3"},
        {"empty name", "", 86108, 14000, "LNFData/Maps1.dat: entry 3, map name \"\": refused"},
    };
    // Differs from the good map in the block (99 against 42) and the number of people (3 against
    // 1), which makes a partly applied load visible.
    for (const Case& c : cases) {
        MapBytes other(99);
        other.Cell(0, 5, 5, 99);
        other.Person(1, test::PCount, 3);
        // Names with a slash, the empty name and ".." get no file. The name with a backslash does
        // get one of the right size, so its refusal must come from the name and not from a missing
        // file.
        if (c.mapBytes >= 0 && std::strchr(c.name, '/') == nullptr && c.name[0] != '\0' &&
            std::strcmp(c.name, "..") != 0) {
            other.bytes.resize(static_cast<std::size_t>(c.mapBytes));
            ASSERT_TRUE(test::WriteMapFile(std::string("LNFData/Maps1/") + c.name + ".dat",
                                           other.bytes));
        }
        BlockBytes b;
        b.Set(7, BlockBytes::L1Passable, blockBefore + 1);
        if (c.blockBytes >= 0) {
            b.bytes.resize(static_cast<std::size_t>(c.blockBytes));
            ASSERT_TRUE(b.Write());
        } else {
            std::remove("LNFData/LNC.dat");
        }
        // Stands for a journey to map 3. The refusal has to name entry 3, and LandID must then
        // return to 2, the map still loaded.
        LandID = 3;
        // Emptied so that a message left by the previous case cannot satisfy the search below.
        SetDataError("");
        testing::internal::CaptureStderr();
        EXPECT_FALSE(LoadNMap(c.name)) << c.what;
        EXPECT_EQ("", testing::internal::GetCapturedStderr())
            << c.what << ": the caller tells the refusal, once";
        EXPECT_NE(std::string::npos, DataError().find(c.message)) << c.what << ": " << DataError();
        EXPECT_EQ(2, LandID) << c.what;
        EXPECT_EQ(42, NMapBlocks[5][5].ID1) << c.what;
        EXPECT_EQ(1, NPCCount) << c.what;
        EXPECT_EQ(5, NPC[1].X) << c.what;
        EXPECT_EQ(blockBefore, Blocks1[7].Passable) << c.what;
        EXPECT_EQ(100, MapSize) << c.what;
    }
    // A world map file where a world map is asked for, but of a town's size.
    ASSERT_TRUE(blocks.Write());
    // A town stream of 86108 bytes under the world map's name. The block file was put back just
    // before, which leaves the size as the one reason to refuse.
    ASSERT_TRUE(test::WriteMapFile("LNFData/Maps1/World.dat", good.bytes));
    LandID = 1;
    EXPECT_FALSE(LoadMap("World"));
    EXPECT_NE(std::string::npos,
              DataError().find("cut short: they unpack to 86108 bytes, expected 1501706"))
        << DataError();
    EXPECT_EQ(2, LandID);
    EXPECT_EQ(100, MapSize);
    // A file cut on disk: its size there is told, not only what its packed contents unpack to.
    ASSERT_TRUE(test::WriteMapFile("LNFData/Maps1/Cut.dat", good.bytes));
    // What remains is the four-byte signature and 96 bytes of the stream.
    std::filesystem::resize_file("LNFData/Maps1/Cut.dat", 100);
    EXPECT_FALSE(LoadNMap("Cut"));
    EXPECT_NE(std::string::npos,
              DataError().find("LNFData/Maps1/Cut.dat: the packed contents are cut short"))
        << DataError();
    EXPECT_NE(std::string::npos, DataError().find("(100 bytes on disk)")) << DataError();
}

// Nobody else tells a map refused for a teleport or a spell: the load of the map record tells
// it, once, in the form every refusal has; the block file alone is not told by its loader (the
// start-up that needs it does).
TEST_F(MapLoad, ARefusedMapRecordIsToldOnceInTheFormOfEveryRefusal) {
    // Size 1 makes record 3 a town, where 0 would make it a world map. No Gone.dat is written, so
    // the load must fail.
    MapValues[3].Size = 1;
    std::strcpy(MapValues[3].Name, "Gone");
    LandID = 2;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(LoadMapRecord(3));
    // Compared whole rather than searched, so a second print of the same message would fail the
    // test too.
    EXPECT_EQ("LNFPlay: LNFData/Maps1/Gone.dat: no such map file\n",
              testing::internal::GetCapturedStderr());
    EXPECT_EQ(2, LandID);
    std::remove("LNFData/LNC.dat");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(Loaddat());
    EXPECT_EQ("", testing::internal::GetCapturedStderr());
    EXPECT_NE(std::string::npos, DataError().find("LNFData/LNC.dat")) << DataError();
}

TEST_F(MapLoad, MapNumberOutsideTheTableIsRefused) {
    MapBytes m(99);
    // The file itself is good, so the map number is the only thing left to refuse.
    ASSERT_TRUE(test::WriteMapFile("LNFData/Maps1/Town.dat", m.bytes));
    for (int id : {0, -1, 1001}) {
        LandID = id;
        EXPECT_FALSE(LoadNMap("Town")) << id;
        EXPECT_NE(std::string::npos, DataError().find("outside the map table")) << id;
    }
}

// The tables hold 50 people and 300 flags. The cases take the exact limits, one above them, the
// largest signed word and negative counts, which become 0.
TEST_F(MapLoad, CountsAboveTheTablesAreClamped) {
    struct Case {
        int people, flags, npcCount, flagsCount;
    } cases[] = {{50, 300, 50, 300}, {51, 301, 50, 300}, {32767, 32767, 50, 300}, {-1, -4, 0, 0}};
    for (const Case& c : cases) {
        MapBytes m(99);
        m.Person(1, test::PCount, c.people);
        m.Flag(1, test::FCount, c.flags);
        ASSERT_TRUE(LoadTown(m)) << DataError();
        EXPECT_EQ(c.npcCount, NPCCount) << c.people;
        EXPECT_EQ(c.flagsCount, FlagsCount) << c.flags;
        EnableSolidBlocks();  // walks every person and flag: must stay inside the tables
    }
}

// Bad ids are paired with the last good one, so a limit set one too low fails as surely as one too
// high. The last good values are 500 for blocks and animations, 1000 for battles, 499 for sprites
// and 8 for faces. A bad id becomes 0, but a bad face becomes 1.
TEST_F(MapLoad, IdsOutsideTheirTablesMapToNothing) {
    for (int o : {BlockBytes::L1Animate, BlockBytes::L2Animate}) {
        blocks.Set(3, o, 501);
        blocks.Set(4, o, -1);
        blocks.Set(5, o, 500);
    }
    ASSERT_TRUE(blocks.Write());
    MapBytes m(99);
    m.Cell(0, 1, 1, 501);
    m.Cell(0, 1, 2, -2);
    m.Cell(0, 1, 3, 500);
    m.Cell(1, 2, 1, 32767);
    m.Cell(1, 2, 2, 500);
    m.Cell(2, 3, 1, 1001);
    m.Cell(2, 3, 2, 1000);
    // Both people stand on valid cells, so only their sprite and face are out of range.
    m.Person(1, test::PCount, 2);
    m.Person(1, test::PSprite, 500);
    m.Person(1, test::PFace, 9);
    m.Person(1, test::PCellX, 10);
    m.Person(1, test::PCellY, 10);
    m.Person(2, test::PSprite, 499);
    m.Person(2, test::PFace, 8);
    m.Person(2, test::PCellX, 11);
    m.Person(2, test::PCellY, 10);
    ASSERT_TRUE(LoadTown(m)) << DataError();

    EXPECT_EQ(0, Blocks1[3].AnimateID);
    EXPECT_EQ(0, Blocks1[4].AnimateID);
    EXPECT_EQ(500, Blocks1[5].AnimateID);
    EXPECT_EQ(0, Blocks2[3].AnimateID);
    EXPECT_EQ(0, Blocks2[4].AnimateID);
    EXPECT_EQ(500, Blocks2[5].AnimateID);
    EXPECT_EQ(0, NMapBlocks[1][1].ID1);
    EXPECT_EQ(0, NMapBlocks[1][2].ID1);
    EXPECT_EQ(500, NMapBlocks[1][3].ID1);
    EXPECT_EQ(0, NMapBlocks[2][1].ID2);
    EXPECT_EQ(500, NMapBlocks[2][2].ID2);
    EXPECT_EQ(0, NMapBlocks[3][1].BattleID);
    EXPECT_EQ(1000, NMapBlocks[3][2].BattleID);
    EXPECT_EQ(0, NPC[1].SpriteID);
    EXPECT_EQ(1, NPC[1].Face);
    EXPECT_EQ(499, NPC[2].SpriteID);
    EXPECT_EQ(8, NPC[2].Face);
}

// TX is stored one column left of the cell it leads to, while TY is the row itself. In a town TX
// 0..98 therefore means columns 1..99: 98 is kept, 99 would be column 100 and is refused, and -1
// would be column 0. On the world map 498 is the last good TX. A refused teleport keeps its record
// but has its type set to 0.
TEST_F(MapLoad, TeleportsLeadOnlyToACellOfAMapInTheTable) {
    MapValues[3].Size = 0;  // a world map: cells up to 499
    struct Case {
        int amount, tx, ty;
        bool kept;
    } cases[] = {
        {2, 0, 1, true},      {2, 98, 99, true},     {2, -1, 5, false},  {2, 99, 5, false},
        {2, 5, 0, false},     {2, 5, 100, false},    {0, 5, 5, false},   {1001, 5, 5, false},
        {-3, 5, 5, false},    {3, 498, 499, true},   {3, 499, 5, false},
    };
    MapBytes m(99);
    const int count = static_cast<int>(sizeof cases / sizeof cases[0]);
    // One more than the teleports, for the shop flag that follows them.
    m.Flag(1, test::FCount, count + 1);
    for (int i = 0; i < count; ++i) {
        m.Flag(i + 1, test::FType, 1);
        m.Flag(i + 1, test::FAmount, cases[i].amount);
        m.Flag(i + 1, test::FTX, cases[i].tx);
        m.Flag(i + 1, test::FTY, cases[i].ty);
    }
    m.Flag(count + 1, test::FType, 6);  // a shop: not a teleport, kept as it is
    // Far above the map numbers a teleport may name, which shows that the check applies by type
    // and not to Amount in general.
    m.Flag(count + 1, test::FAmount, 5000);
    ASSERT_TRUE(LoadTown(m)) << DataError();
    for (int i = 0; i < count; ++i)
        EXPECT_EQ(cases[i].kept ? 1 : 0, PermFlags[i + 1].Type)
            << "to map " << cases[i].amount << " at " << cases[i].tx << "," << cases[i].ty;
    EXPECT_EQ(6, PermFlags[count + 1].Type);
    EXPECT_EQ(5000, PermFlags[count + 1].Amount);
}

TEST_F(MapLoad, PeopleOffTheMapAreHidden) {
    MapBytes m(99);
    // People store their own cell, with no shift of one column, so both coordinates run 1..99. The
    // first two are opposite corners of the map; the other five each miss it.
    const int cells[][2] = {{1, 1}, {99, 99}, {0, 5}, {5, 0}, {100, 5}, {5, 100}, {-1, -1}};
    m.Person(1, test::PCount, 7);
    for (int n = 0; n < 7; ++n) {
        m.Person(n + 1, test::PCellX, cells[n][0]);
        m.Person(n + 1, test::PCellY, cells[n][1]);
    }
    ASSERT_TRUE(LoadTown(m)) << DataError();
    EXPECT_EQ(0, NPC[1].IsDead);
    EXPECT_EQ(0, NPC[2].IsDead);
    // The file left IsDead at 0 for these five, so the 1 was set by the loader.
    for (int n = 3; n <= 7; ++n) EXPECT_EQ(1, NPC[n].IsDead) << n;
}

// No file is involved: the block comes from PlaceID1. The two opposite corners show that the fill
// reaches both ends, and the ID2 planted beforehand shows that the second layer is emptied.
TEST_F(MapLoad, ClearMapLaysOneBlockOverTheWorld) {
    MapBlocks[7][9].ID2 = 5;
    PlaceID1 = 12;
    ClearMap();
    EXPECT_EQ(12, MapBlocks[1][1].ID1);
    EXPECT_EQ(12, MapBlocks[499][499].ID1);
    EXPECT_EQ(0, MapBlocks[7][9].ID2);
}

}  // namespace
}  // namespace lnf
