// The game-end files: their sizes and offsets, the finish rule of each file, what reading one
// sets (and leaves alone), the bonus item of a new game, and the fourth game's offer.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "party/Party.h"
#include "tests/unit/SaveFixture.h"

namespace lnf {
namespace {

using test::FileBytes;
using test::GetLE;

// Each test gets a new working directory and host, both built before SetUp fills the database. The
// world records and the PlayedPrior flags are globals, so a test with several cases has to reset
// them itself between a write and a read.
class GameEndFiles : public ::testing::Test {
protected:
    void SetUp() override { test::FillMinimalDatabase(); }

    // A world record 1 as a finished game leaves it.
    static void Finish(int16_t shipOwn, int16_t birdOwn) {
        // Only these three fields change. Whatever else a test has put in the record stays and
        // goes into the file with it.
        SaveFiles[1].GameEnd = 1;
        SaveFiles[1].ShipOwn = shipOwn;
        SaveFiles[1].BirdOwn = birdOwn;
    }
    static void Write(int file) {
        if (file == 1) SaveFileGameEnd1();
        if (file == 2) SaveFileGameEnd2();
        if (file == 3) SaveFileGameEnd3();
    }
    static void Read(int file) {
        if (file == 1) LoadFileGameEnd1();
        if (file == 2) LoadFileGameEnd2();
        if (file == 3) LoadFileGameEnd3();
    }
    // True for anything stat can reach, a directory included. A relative path is looked up from
    // the current working directory.
    static bool Exists(const std::string& path) {
        struct stat st;
        return ::stat(path.c_str(), &st) == 0;
    }

    test::TempWorkDir dir;
    test::HostFake host;
};

TEST_F(GameEndFiles, FieldsLieAtTheirOffsets) {
    struct Place {
        int file;
        std::size_t offset;
        int value;
    };
    SaveFilesDef& w1 = SaveFiles[1];
    w1.DayTime = 2;
    w1.SpriteY = 301;
    w1.BirdOwn = 1;
    w1.ReturnLandID[1] = 41;
    w1.NPCDead[1] = 1;
    SaveFiles[2].DayTime = 3;
    // The last flag of the last stored record, which makes it the last two bytes before the border
    // byte: 99 * 10832 + 6832 + 3998 = 1083198, and the border byte is at 1083200.
    SaveFiles[100].PermFlag[2000] = 1;
    SaveFiles[101].DayTime = 1;  // not stored
    BlockMask = 4;
    Speed = 2.0;
    for (int file = 1; file <= 3; ++file) Write(file);
    // Record sizes. File 3 also stores BirdOwn, two bytes at offset 32, which moves the later
    // fields up by two: ReturnLandID[1] lies at 32 in files 1 and 2 but at 34 in file 3. Over 100
    // records this makes the 200 bytes by which file 3 is longer.
    const std::size_t r12 = 10832, r3 = 10834;
    const std::vector<Place> places = {
        {1, 0, 2}, {1, 30, 301}, {1, 32, 41}, {1, 832, 1}, {1, r12, 3},
        {1, 99 * r12 + 6832 + 3998, 1}, {2, 30, 301}, {2, r12, 3},
        {3, 30, 301}, {3, 32, 1}, {3, 34, 41}, {3, 834, 1}, {3, r3, 3}, {3, 99 * r3 + 6834 + 3998, 1},
    };
    for (const Place& p : places)
        EXPECT_EQ(p.value, GetLE(FileBytes(GameEndPath(p.file)), p.offset, 2, true))
            << "file " << p.file << " offset " << p.offset;
    for (int file = 1; file <= 3; ++file) {
        const std::vector<uint8_t> bytes = FileBytes(GameEndPath(file));
        // The border byte directly follows the 100 records, where record 101 would begin if it
        // were stored.
        const std::size_t mask = file == 3 ? 1083400 : 1083200;
        ASSERT_EQ(GameEndFileBytes(file), bytes.size()) << file;
        EXPECT_EQ(4, bytes[mask]) << file;
        double speed;
        // Speed starts at an odd offset, so it is copied out bytewise; reading it through a double
        // pointer would be a misaligned access.
        std::memcpy(&speed, &bytes[mask + 1], 8);
        EXPECT_EQ(2.0, speed) << file;
    }
    EXPECT_EQ(1083209u, GameEndFileBytes(1));
    EXPECT_EQ(1083209u, GameEndFileBytes(2));
    EXPECT_EQ(GameEndFileBytes(1) + 200, GameEndFileBytes(3));
    EXPECT_EQ((std::vector<int>{100, 100, 100}), host.sleeps);
}

TEST_F(GameEndFiles, EachFileHasItsFinishRule) {
    struct Case {
        int file;
        int16_t gameEnd, shipOwn, birdOwn;
        bool finished;
    };
    // File 1 needs a ShipOwn other than 1, so -1 counts as well as 0. File 2 needs ShipOwn 1, and
    // file 3 needs both ShipOwn and BirdOwn at 1. GameEnd must be exactly 1: a 2 does not count as
    // finished.
    const std::vector<Case> cases = {
        {1, 1, 0, 0, true},  {1, 1, -1, 0, true}, {1, 1, 1, 0, false}, {1, 0, 0, 0, false},
        {2, 1, 1, 0, true},  {2, 1, 0, 0, false}, {2, 2, 1, 0, false},
        {3, 1, 1, 1, true},  {3, 1, 1, 0, false}, {3, 1, 0, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("file " + std::to_string(c.file) + " ShipOwn " + std::to_string(c.shipOwn) +
                     " BirdOwn " + std::to_string(c.birdOwn) + " GameEnd " + std::to_string(c.gameEnd));
        Finish(c.shipOwn, c.birdOwn);
        SaveFiles[1].GameEnd = c.gameEnd;
        Write(c.file);
        PlayedPrior1 = PlayedPrior2 = PlayedPrior3 = 0;
        Read(c.file);
        // Slot 0 only fills the place before file 1, so that the index is the file number. All
        // three flags are compared, which also shows that reading one file leaves the flags of the
        // others alone.
        const int flags[4] = {0, PlayedPrior1, PlayedPrior2, PlayedPrior3};
        for (int f = 1; f <= 3; ++f)
            EXPECT_EQ(f == c.file && c.finished ? PlayedPriorDone : 0, flags[f]) << "PlayedPrior" << f;
    }
}

TEST_F(GameEndFiles, ReadingSetsOnlyTheFlagTheBorderAndTheSpeed) {
    Finish(0, 0);
    SaveFiles[1].OutsideX = 77;
    SaveFiles[1].ShipX = 5;
    SaveFiles[3].PermFlag[9] = 1;
    BlockMask = 3;
    SaveFileGameEnd1();

    std::memset(static_cast<void*>(SaveFiles), 0, sizeof SaveFiles);
    // The file was written while ShipX was 5. If the read copied the world record, 260 would not
    // survive it.
    SaveFiles[1].ShipX = 260;
    BlockMask = 0;
    Speed = 2.5;
    host.sleeps.clear();
    LoadFileGameEnd1();
    EXPECT_EQ(PlayedPriorDone, PlayedPrior1);
    EXPECT_EQ(3, BlockMask);
    EXPECT_EQ(1.0, Speed);
    EXPECT_EQ(0, SaveFiles[1].GameEnd);
    EXPECT_EQ(0, SaveFiles[1].OutsideX);
    EXPECT_EQ(260, SaveFiles[1].ShipX);
    EXPECT_EQ(0, SaveFiles[3].PermFlag[9]);
    EXPECT_TRUE(host.sleeps.empty()) << "file 1 is read without a wait";
}

TEST_F(GameEndFiles, MissingOrDamagedFilesChangeNothing) {
    // The missing case has to come first: the second pass writes file 2, and the first relies on
    // the directory not holding it yet.
    for (const bool damaged : {false, true}) {
        SCOPED_TRACE(damaged ? "damaged" : "missing");
        if (damaged) {
            // A proper finish for file 2, so that only the missing last byte can be the reason for
            // the refusal. The values set before the read differ from the saved ones, which would
            // show even a partial load.
            Finish(1, 1);
            BlockMask = 6;
            SaveFileGameEnd2();
            std::vector<uint8_t> bytes = FileBytes(GameEndPath(2));
            bytes.pop_back();
            ASSERT_TRUE(test::WriteBytes(GameEndPath(2), bytes));
        }
        PlayedPrior2 = 0;
        BlockMask = 1;
        Speed = 2.5;
        host.sleeps.clear();
        LoadFileGameEnd2();
        EXPECT_EQ(0, PlayedPrior2);
        EXPECT_EQ(1, BlockMask);
        EXPECT_EQ(2.5, Speed);
        EXPECT_EQ((std::vector<int>{100}), host.sleeps) << "file 2 waits whether or not it is there";
    }
}

TEST_F(GameEndFiles, FinishingGameFourWritesNoFile) {
    Finish(1, 1);
    SaveFileGameEnd4();
    LoadFileGameEnd4();
    EXPECT_FALSE(Exists("LNFData/LN4GameEnd.sav"));
    EXPECT_EQ(0, PlayedPrior1 + PlayedPrior2 + PlayedPrior3);
}

// A new game reads the file of the game before it (3, 1, 2): a finished one gives the bonus
// item and its view border, nothing else of its world.
TEST_F(GameEndFiles, NewGameAfterAFinishedGameGetsItsBonus) {
    struct Case {
        int game;
        int finishedFile;  // 0: none
        bool bonus;
    };
    const std::vector<Case> cases = {{2, 1, true}, {3, 2, true}, {1, 3, true}, {2, 0, false},
                                     {3, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("game " + std::to_string(c.game) + " after file " + std::to_string(c.finishedFile));
        test::FillMinimalDatabase();
        // Each game gets its own bonus item, 251 to 254, so the count checked below also proves
        // that the item came from the right game's setup.
        for (int g = 1; g <= 4; ++g) SetupGame[g].GItem5 = static_cast<int16_t>(250 + g);
        ASSERT_TRUE(SaveSetupGame());
        // The cases share one directory, so a file left by the case before would count for this
        // one. With -f the command also succeeds when there is nothing to remove.
        ASSERT_EQ(0, std::system("rm -f LNFData/LN*GameEnd.sav"));
        if (c.finishedFile) {
            Finish(1, 1);
            // Finish has just set ShipOwn to 1, which file 1 does not take as finished.
            if (c.finishedFile == 1) SaveFiles[1].ShipOwn = 0;
            SaveFiles[1].OutsideX = 77;
            SaveFiles[1].InShip = 1;
            BlockMask = 2;
            Write(c.finishedFile);
        }
        BlockMask = 0;
        PlayedPrior1 = PlayedPrior2 = PlayedPrior3 = 0;
        GameID = c.game;
        NewGame();
        EXPECT_EQ(c.bonus ? 1 : 0, PartyItems[250 + c.game].Quanity);
        EXPECT_EQ(c.bonus ? 2 : 0, BlockMask) << "the file's view border stands";
        EXPECT_EQ(0, SaveFiles[1].OutsideX);
        EXPECT_EQ(0, SaveFiles[1].InShip);
        EXPECT_EQ(0, SaveFiles[1].GameEnd);
        EXPECT_EQ(SetupGame[c.game].ShipX, SaveFiles[1].ShipX);
    }
}

// An unfinished game is represented by a missing file, not by one that fails its finish rule.
TEST_F(GameEndFiles, FourthGameOnlyWithAllThreeFinishedInDeveloperMode) {
    struct Case {
        bool finished[3];
        uint8_t developer;
        int games;
    };
    const std::vector<Case> cases = {
        {{true, true, true}, 1, 4},
        {{true, true, true}, 0, 3},
        {{true, true, false}, 1, 3},
        {{false, true, true}, 1, 3},
        {{false, false, false}, 1, 3},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(0, std::system("rm -f LNFData/LN*GameEnd.sav"));
        for (int file = 1; file <= 3; ++file) {
            if (!c.finished[file - 1]) continue;
            // ShipOwn is 0 for file 1 and 1 for the other two, since one world record cannot meet
            // the rules of files 1 and 2 together.
            Finish(file == 1 ? 0 : 1, 1);
            Write(file);
        }
        PlayedPrior1 = PlayedPrior2 = PlayedPrior3 = 0;
        ZQEdit = c.developer;
        LoadFileGameEnd1();
        LoadFileGameEnd2();
        LoadFileGameEnd3();
        EXPECT_EQ(c.games, GamesOffered()) << c.finished[0] << c.finished[1] << c.finished[2]
                                          << " developer " << int(c.developer);
    }
}

}  // namespace
}  // namespace lnf
