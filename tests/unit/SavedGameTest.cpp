// Saving and loading the running game: the place and the jingle of a save, what a load
// rebuilds that the file does not decide, one save per game, and loads that leave the title.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "data/RecordLayouts.h"
#include "tests/unit/SaveFixture.h"

namespace lnf {
namespace {

using test::FileBytes;
using test::MemberAt;
using test::MemberShortAt;
using test::PutLE;
using test::WorldAt;
using test::WriteBytes;

// Checks saving and loading through SaveFile1 and LoadFile1 against a real file in the test's own
// folder. MakeLoadable sets the globals to a state that a load accepts, SaveFile1 writes them, and
// a test may then patch the file's bytes at their offsets or alter the globals before LoadFile1
// reads the file back. Whether a load took the save shows in GameStart and LoadRefusal, and the
// rebuilt state in the shared globals. The path belongs to game 1, which the fixture selects.
const std::string kPath = "LNFData/LNFT1.sav";

class SavedGame : public test::SaveGameTest {};

TEST_F(SavedGame, SaveRecordsThePlaceAndPlaysTheJingle) {
    MakeLoadable();
    // MakeLoadable sets no track, so a known one goes in here: 12 has to reach both the world
    // record and TMus.
    LastMusic = 12;
    ASSERT_TRUE(SaveFile1());
    const SaveFilesDef& world = SaveFiles[1];
    EXPECT_EQ(120, world.SpriteX);
    EXPECT_EQ(340, world.SpriteY);
    EXPECT_EQ(1, world.LandID);
    EXPECT_EQ(12, world.MusicID);
    EXPECT_EQ(DayTimeDusk, world.DayTime);
    EXPECT_EQ(12, TMus);
    EXPECT_EQ(test::Waits({{100}, test::HostFake::HoldOf(6500)}), host.sleeps);
}

TEST_F(SavedGame, ASaveThatFailsPlaysNoJingle) {
    MakeLoadable();
    // With the folder gone, the save file cannot be created, which forces SaveFile1 to fail.
    ASSERT_EQ(0, std::system("rm -rf LNFData"));
    testing::internal::CaptureStderr();
    EXPECT_FALSE(SaveFile1());
    const std::string told = testing::internal::GetCapturedStderr();
    // Searching back from position 0 matches only at the start, so the message must begin with
    // this text while the reason after it stays free.
    EXPECT_EQ(0u, told.rfind("LNFPlay: The game could not be saved: ", 0)) << told;
    EXPECT_FALSE(host.Held(6500));
}

// A save changed at one place, and what the load makes of it.
struct LoadCase {
    const char* what;
    // Patches the bytes of a save just written, before they go back to disk.
    std::function<void(std::vector<uint8_t>&)> change;
    std::function<void()> before;  // the database the load meets
    std::function<void()> check;
};

TEST_F(SavedGame, LoadRebuildsWhatTheFileDoesNotDecide) {
    const std::vector<LoadCase> cases = {
        {"the place and the time of day are world record 1's",
         [](std::vector<uint8_t>& b) {
             // MakeLoadable saved 120, 340 and dusk, so the values checked below can come only
             // from the patched file.
             PutLE(b, WorldAt(1) + test::kSpriteX, 2, 130);
             PutLE(b, WorldAt(1) + test::kSpriteY, 2, 300);
             PutLE(b, WorldAt(1) + test::kDayTime, 2, DayTimeNight);
         },
         [] {},
         [] {
             EXPECT_EQ(130, SpriteX);
             EXPECT_EQ(300, SpriteY);
             EXPECT_EQ(1, LandID);
             EXPECT_EQ(DayTimeNight, DayTime);
         }},
        {"the lead member walks as its sprite", [](std::vector<uint8_t>&) {}, [] {},
         [] { EXPECT_EQ(2, LeadMember); EXPECT_EQ(Party[2].SpriteID, PlayerSprite); }},
        {"lead member 0 loads as 1", [](std::vector<uint8_t>& b) { PutLE(b, MemberShortAt(5, test::kAI), 2, 0); },
         [] {}, [] { EXPECT_EQ(1, LeadMember); EXPECT_EQ(Party[1].SpriteID, PlayerSprite); }},
        {"lead member above the party loads as 1",
         [](std::vector<uint8_t>& b) { PutLE(b, MemberShortAt(5, test::kAI), 2, 3); }, [] {},
         [] { EXPECT_EQ(1, LeadMember); }},
        {"an undead lead walks as sprite 56", [](std::vector<uint8_t>&) {}, [] { Class[1].Undead = 1; },
         [] { EXPECT_EQ(PlayerSpriteUndead, PlayerSprite); }},
        {"an indoor map is dark",
         [](std::vector<uint8_t>& b) {
             // Map 2 is the one with Outside 0. Dark is switched off just before the load, so the
             // DarkOn below is the load's own work.
             PutLE(b, WorldAt(1) + test::kLandID, 2, 2);
             PutLE(b, WorldAt(1) + test::kSpriteX, 2, 40);
             PutLE(b, WorldAt(1) + test::kSpriteY, 2, 50);
         },
         [] {}, [] { EXPECT_EQ(2, LandID); EXPECT_EQ(DarkOn, Dark); EXPECT_EQ(40, SpriteX); }},
        {"the stored speed is not kept", [](std::vector<uint8_t>&) {}, [] {}, [] { EXPECT_EQ(3.0, Speed); }},
        {"in the ship the speed is the ship's", [](std::vector<uint8_t>& b) { PutLE(b, WorldAt(1) + 4, 2, 1); },
         [] {}, [] { EXPECT_EQ(6.0, Speed); }},
        {"in the ship the ship is drawn",
         [](std::vector<uint8_t>& b) { PutLE(b, WorldAt(1) + 4, 2, 1); }, [] {},
         [] { EXPECT_EQ(PlayerSpriteShip, PlayerSprite); }},
        {"a party that flew before the load walks, solid ground and all",
         [](std::vector<uint8_t>&) {}, [] { SaveFiles[1].InBird = 1; SolidBool = 0; },
         [] {
             // InBird and SolidBool were changed in memory after the save was written, so the load
             // itself has to reset both.
             EXPECT_EQ(0, SaveFiles[1].InBird);
             EXPECT_EQ(1, SolidBool);
             EXPECT_EQ(Party[2].SpriteID, PlayerSprite);
         }},
        {"learned commands are the class's start commands",
         [](std::vector<uint8_t>& b) { PutLE(b, MemberAt(2) + 420 + 6 * 16 + 4, 2, 1); },  // CommandsLearned[7]
         [] { Class[1].CommandsStartWith[2] = 1; },
         [] {
             // Command 7 was set only in the file and command 2 only in the class, so the load
             // must drop the first and grant the second. The count of 2 is start command 1 plus
             // command 2.
             EXPECT_EQ(0, Party[2].CommandsLearned[7]);
             EXPECT_EQ(1, Party[2].CommandsLearned[2]);
             EXPECT_EQ(2, Party[2].CommandsLearnedCount);
         }},
    };
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Cases change Class and SaveFiles in memory, so each one starts from a refilled database
        // and a save of its own.
        test::FillMinimalDatabase();
        GameID = 1;
        MapValues[2].Outside = 0;
        MakeLoadable();
        ASSERT_TRUE(SaveFile1());
        std::vector<uint8_t> bytes = FileBytes(kPath);
        c.change(bytes);
        ASSERT_TRUE(WriteBytes(kPath, bytes));
        // Runs once the save is on disk, so what it changes exists in memory only and the file
        // does not hold it.
        c.before();
        Dark = DarkOff;
        LoadFile1();
        ASSERT_EQ(GameStartPlay, GameStart) << LoadRefusal();
        c.check();
    }
}

TEST_F(SavedGame, EachGameHasItsOwnSave) {
    MakeLoadable();
    // All four saves are written before one is read: if the games shared a file, every load would
    // bring back game 4's 4000 gold.
    for (int g = 1; g <= 4; ++g) {
        GameID = g;
        PartyGold = 1000 * g;
        ASSERT_TRUE(SaveFile1());
    }
    for (int g : {3, 1, 4, 2}) {
        GameID = g;
        PartyGold = 0;
        // A load needs the file of the map the party stands on, and the setup wrote maps for Maps1
        // only.
        test::MakeFolder("LNFData/Maps" + std::to_string(GameFileNumber(g)));
        test::WriteMapFile("LNFData/Maps" + std::to_string(GameFileNumber(g)) + "/World.dat",
                           test::MapBytes(499).bytes);
        LoadFile1();
        ASSERT_EQ(GameStartPlay, GameStart) << LoadRefusal();
        EXPECT_EQ(1000 * g, PartyGold) << "game " << g;
    }
}

TEST_F(SavedGame, WithoutASaveTheTitleStays) {
    MakeLoadable();
    GameStart = GameStartTitle;
    // The setup writes no save, so there is no file to read. That is not a refusal: the message
    // stays empty and the party in memory is untouched.
    LoadFile1();
    EXPECT_EQ(GameStartTitle, GameStart);
    EXPECT_EQ("", LoadRefusal());
    EXPECT_EQ(2, PartyCharCount);
}

TEST_F(SavedGame, ARefusedSaveLeavesTheTitleAndTheGame) {
    ExpectRefused({{"one byte short", [](std::vector<uint8_t>& b) { b.pop_back(); }, "found 18951793"},
                   {"map without a file",
                    [](std::vector<uint8_t>& b) { PutLE(b, WorldAt(1) + test::kLandID, 2, 3); }, "map"}},
                  [] {
                      // The result is read from GameStart, so it goes back to the title before
                      // each bad save; otherwise an earlier value could pass for a load that was
                      // taken.
                      GameStart = GameStartTitle;
                      LoadFile1();
                      return GameStart != GameStartTitle;
                  });
}

}  // namespace
}  // namespace lnf
