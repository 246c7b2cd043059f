// The mode machine of the main loop driven by key presses: choosing a game, New Game, the
// difficulty, the story and the start of play, the waits after each accepted button, the
// result pause of the field, and the exit question on every screen.
#include <allegro.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "data/FileIO.h"
#include "data/Globals.h"
#include "data/LNCStructs.h"
#include "data/LNFMaps.h"
#include "data/SaveFiles.h"
#include "data/SaveLayout.h"
#include "data/Text.h"
#include "engine/CloseButton.h"
#include "engine/EndSignals.h"
#include "engine/Input.h"
#include "engine/KeyLatch.h"
#include "engine/MainLoop.h"
#include "engine/ModeScreens.h"
#include "engine/SavedGame.h"
#include "engine/Startup.h"
#include "tests/render/ScreenFixture.h"
#include "tests/unit/MapFixture.h"

namespace lnf {
namespace {

using test::ScreenTest;
using test::ShowsText;

// A single accepted press must do everything here: fix GameID, load that game's map table, reset
// the difficulty to 1, hold for 250 ms and move on to the title. The pass draws the selection
// screen first and the title second, so frames[1] is the title.
TEST_F(ScreenTest, ConfirmingAGameLoadsItAndShowsItsTitle) {
    GameMenu = 1;
    Hold({{{KEY_ENTER, true}}});
    MainLoopPass();
    EXPECT_EQ(GameID, 1);
    EXPECT_EQ(GameStart, GameStartTitle);
    EXPECT_EQ(GameMenu, 1);
    EXPECT_EQ(EasyMode, 1);
    EXPECT_EQ(TextOf(MapValues[1].Name), "World1") << "the first game's map table";
    EXPECT_TRUE(host.Held(250));
    ASSERT_EQ(frames.Count(), 2u) << "the title follows within the same pass";
    EXPECT_TRUE(ShowsText(frames[1], "New Game", 270, 347, 255, 255, 255));
    EXPECT_TRUE(StopMessage().empty()) << StopMessage();
}

TEST_F(ScreenTest, GamesThreeAndFourShareTheThirdMapTable) {
    // SMax is raised so that the fourth entry is a valid choice. The table loaded is World3
    // although GameID stays 4, so the table number cannot be taken straight from GameID.
    SMax = 4;
    GameMenu = 4;
    Hold({{{KEY_ENTER, true}}});
    MainLoopPass();
    EXPECT_EQ(GameID, 4);
    EXPECT_EQ(TextOf(MapValues[1].Name), "World3");
    // The map is already set when the game is chosen, before New Game or the story has run.
    EXPECT_EQ(LandID, 166);
}

// The 300 ms wait belongs to the key press, not to a change of the cursor. Up at entry 1 leaves
// GameMenu at 1 and still waits; three Downs go 1, 2, 3, 3 and wait three times, the last one
// without moving.
TEST_F(ScreenTest, SelectionCursorWaitsEvenAtTheEnds) {
    GameMenu = 1;
    Hold({{{KEY_UP, true}}});
    MainLoopPass();
    EXPECT_EQ(GameMenu, 1);
    EXPECT_TRUE(host.Held(300));
    // The wait from the Up press is dropped, so the count below covers the three Down presses
    // alone.
    host.sleeps.clear();
    Hold({{{KEY_DOWN, true}}, {{KEY_DOWN, true}}, {{KEY_DOWN, true}}});
    for (int i = 0; i < 3; ++i) MainLoopPass();
    EXPECT_EQ(GameMenu, 3);
    EXPECT_EQ(host.HeldTimes(300), 3);
}

// The selection cursor's 300 ms gives way to an end request: the pass is over within a
// quarter of a second of it, with the rest of the pass its time.
TEST_F(ScreenTest, TheSelectionCursorsWaitGivesWayToAnEndRequest) {
    for (const auto request : test::HostFake::kEndRequests) {
        GameMenu = 1;
        host.sleeps.clear();
        // The request comes 50 ms into the pass. With the bound of 200 ms after it, the pass may
        // sleep about 250 ms in all, less than the full 300 ms cursor wait. The cursor has still
        // moved to 2, because the press was accepted before the request.
        host.RequestEndAt(50, request);
        Hold({{{KEY_DOWN, true}}});
        MainLoopPass();
        host.afterSleep = nullptr;
        EXPECT_EQ(GameMenu, 2);
        EXPECT_LE(host.WaitedAfterRequest(), 200);
        // The kinds of end request leave their traces in different places, so each of them is
        // reset. A leftover one would end the next round's pass before its own request arrives.
        done = 0;
        SetEndSignalled(false);
        TakeCloseRequest();
        RUSure = 0;
    }
}

// The first Enter opens the difficulty list, Up moves EasyMode from 1 to 0 and a second Up stays
// at 0, and the last Enter goes on to the story. Each step relies on the state the previous pass
// left behind.
TEST_F(ScreenTest, NewGameDifficultyAndTheStoryInOnePass) {
    GameStart = GameStartTitle;
    EasyMode = 1;
    Hold({{{KEY_ENTER, true}}});
    MainLoopPass();
    EXPECT_EQ(EasyModeSelect, 1);
    EXPECT_TRUE(ShowsText(frames.Last(), "New Game", 270, 347, 255, 255, 255))
        << "the difficulty list shows from the next frame on";
    Hold({{{KEY_UP, true}}});
    MainLoopPass();
    EXPECT_EQ(EasyMode, 0);
    EXPECT_TRUE(host.Slept(200));
    Hold({{{KEY_UP, true}}});
    MainLoopPass();
    EXPECT_EQ(EasyMode, 0) << "Hard is the top";
    // Clearing here makes the count below cover the last pass alone: the difficulty frame, then
    // the story frame.
    frames.Clear();
    Hold({{{KEY_ENTER, true}}});
    MainLoopPass();
    EXPECT_EQ(GameStart, GameStartStory);
    ASSERT_EQ(frames.Count(), 2u) << "the story frame follows within the same pass";
    // The scroll has already moved by one, down from the starting value of 470, because the story
    // frame is drawn in this same pass.
    EXPECT_EQ(StoryScroll, 469);
}

TEST_F(ScreenTest, LoadGameWithoutASaveStaysOnTheTitle) {
    // On the title screen GameMenu 2 is Load Game. The variable is shared with the game selection,
    // where 2 means the second game.
    GameStart = GameStartTitle;
    GameMenu = 2;
    Hold({{{KEY_ENTER, true}}});
    MainLoopPass();
    EXPECT_EQ(GameStart, GameStartTitle);
    EXPECT_EQ(done, 0);
}

// One press on Load Game with a save that is refused: one try and one refusal on standard
// error, though the press lasts several passes of the title screen; the screen names the file.
TEST_F(ScreenTest, ARefusedSaveIsToldOncePerPress) {
    GameStart = GameStartTitle;
    GameMenu = 2;
    std::FILE* f = std::fopen(SaveFilePath(GameID).c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs("not a save", f);
    std::fclose(f);
    constexpr int kPress = 150;  // a person's press, in ms
    testing::internal::CaptureStderr();
    for (int pass = 0; pass < 20; ++pass) {
        // The length of the press is measured in slept time, not in passes: Enter stays down until
        // the passes together have slept 150 ms, then it is up for the rest of the 20 passes. A
        // try repeated on each pass would therefore print the refusal more than once.
        Hold({{{KEY_ENTER, host.TotalSleep() < kPress}}});
        MainLoopPass();
    }
    const std::string said = testing::internal::GetCapturedStderr();
    std::size_t times = 0;
    for (std::size_t at = said.find("cannot be loaded"); at != std::string::npos;
         at = said.find("cannot be loaded", at + 1))
        ++times;
    EXPECT_EQ(times, 1u) << said;
    EXPECT_EQ(GameStart, GameStartTitle);
    const std::string shown = "The saved game " + SaveFilePath(GameID) + " cannot be loaded.";
    EXPECT_TRUE(ShowsText(frames.Last(), shown.c_str(), 130, 455, 255, 255, 255));
    // The file and the remembered refusal both outlast this test's passes, so they are cleared
    // before other tests use the same save path.
    std::remove(SaveFilePath(GameID).c_str());
    LoadFile1();  // no save now: the refusal is forgotten
    EXPECT_TRUE(LoadRefusal().empty());
}

TEST_F(ScreenTest, StoryConfirmStartsPlayOnTheFirstMap) {
    test::MakeFolder("LNFData/Maps2");
    test::MapBytes world(499);
    world.Cell(0, 250, 250, 3);
    ASSERT_TRUE(test::WriteMapFile("LNFData/Maps2/World.dat", world.bytes));
    ASSERT_TRUE(test::BlockBytes().Write());
    GameStart = GameStartStory;
    // The story is left halfway through its scroll, so the 470 checked below shows that confirming
    // rewinds it for the next showing.
    StoryScroll = 300;
    Hold({{{KEY_ENTER, true}}});
    MainLoopPass();
    EXPECT_TRUE(StopMessage().empty()) << StopMessage();
    EXPECT_EQ(GameStart, GameStartPlay);
    EXPECT_EQ(StoryScroll, 470);
    EXPECT_EQ(LandID, 1);
    EXPECT_EQ(MapBlocks[250][250].ID1, 3) << "the world map was loaded";
    EXPECT_EQ(PartyItems[499].Quanity, 1);
}

// No World.dat is written here, unlike in the test above. The failed load must set done to -1 and
// name the file in the stop message.
TEST_F(ScreenTest, AMissingFirstMapStopsTheGameNamingIt) {
    GameStart = GameStartStory;
    Hold({{{KEY_ENTER, true}}});
    MainLoopPass();
    EXPECT_EQ(done, -1);
    EXPECT_NE(StopMessage().find("World.dat"), std::string::npos) << StopMessage();
}

TEST_F(ScreenTest, AMissingMapTableStopsTheGameNamingIt) {
    std::remove("LNFData/Maps1.dat");
    GameMenu = 1;
    Hold({{{KEY_ENTER, true}}});
    MainLoopPass();
    EXPECT_EQ(done, -1);
    EXPECT_NE(StopMessage().find("Maps1.dat"), std::string::npos) << StopMessage();
    // A successful choice draws two frames in its pass. Here the single frame is the selection
    // screen drawn before the load failed.
    EXPECT_EQ(frames.Count(), 1u) << "no title is drawn after the failure";
}

TEST_F(ScreenTest, EscThenYEndsTheProgramOnEveryScreen) {
    const int16_t modes[] = {GameStartSelect, GameStartTitle, GameStartStory};
    for (int16_t mode : modes) {
        // The previous screen ended with done at -1 and the question open, so both are reset
        // before the next one.
        done = 0;
        RUSure = 0;
        GameStart = mode;
        frames.Clear();
        // The two entries are read in turn: the first pass sees Esc and opens the question, the
        // second sees Y and answers it. One pass alone does not end the program.
        Hold({{{KEY_ESC, true}}, {{KEY_Y, true}}});
        MainLoopPass();
        EXPECT_EQ(RUSure, 1);
        EXPECT_TRUE(ShowsText(frames.Last(), "Press Y for Yes or N for No.", 170, 230, 255, 255,
                              255))
            << "the question is visible on screen " << mode;
        MainLoopPass();
        EXPECT_EQ(done, -1) << "screen " << mode;
    }
}

TEST_F(ScreenTest, EscThenYEndsTheEndingScroll) {
    SaveFiles[1].GameEnd = 1;
    EndScroll = -180;
    // This test writes Allegro's key table directly instead of queueing key states, so Esc has to
    // be released by hand before Y goes down. Otherwise the second pass would see both keys.
    const_cast<char*>(key)[KEY_ESC] = -1;
    MainLoopPass();
    EXPECT_EQ(RUSure, 1);
    const_cast<char*>(key)[KEY_ESC] = 0;
    const_cast<char*>(key)[KEY_Y] = -1;
    MainLoopPass();
    EXPECT_EQ(done, -1);
    EXPECT_EQ(EndScroll, -180) << "the ending scroll position is never reset";
}

TEST_F(ScreenTest, DeveloperLevelsThreeAndFourHoldThePartyEveryPass) {
    // The title screen is used because the refill must happen on any pass of the loop, not just
    // during play.
    GameStart = GameStartTitle;
    for (int level : {2, 3, 4}) {
        ZQMode = static_cast<int8_t>(level);
        Party[1].HP = Party[1].MP = 5;
        for (int b = 1; b <= 4; ++b) {
            BattleLogic[b].HP = BattleLogic[b].MP = 5;
            BattleLogic[b].Dead = 1;
        }
        MainLoopPass();
        // Level 2 is the control: its values stay at 5 and its members stay dead. Levels 3 and 4
        // raise HP and MP to 2000 and clear Dead.
        const int32_t held = level == 2 ? 5 : 2000;
        EXPECT_EQ(Party[1].HP, held) << "level " << level;
        EXPECT_EQ(Party[1].MP, held) << "level " << level;
        for (int b = 1; b <= 4; ++b) {
            EXPECT_EQ(BattleLogic[b].HP, held);
            EXPECT_EQ(BattleLogic[b].Dead, level == 2 ? 1 : 0);
        }
    }
}

class ResultPauseTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        GameStart = GameStartPlay;
        LandID = 1;
        SpriteX = SpriteY = 250;
        // MenuStage and JoySwitch start away from zero, so a test can tell that the end of the
        // pause really cleared them.
        MenuStage = 40;
        JoySwitch = 1;
    }
};

// PauseSwitch goes from 1 to 2 on the first call, which does not sleep, and the second call holds
// for RTime milliseconds and returns it to 0. The call in between leaves room for the result to be
// drawn before the loop stops on it.
TEST_F(ResultPauseTest, StartsOneFrameAfterItIsArmed) {
    PauseSwitch = 1;
    RTime = 1500;
    ResultPause();
    EXPECT_EQ(PauseSwitch, 2);
    EXPECT_TRUE(host.sleeps.empty());
    ResultPause();
    EXPECT_EQ(host.sleeps, test::HostFake::HoldOf(1500));
    EXPECT_EQ(PauseSwitch, 0);
    EXPECT_EQ(JoySwitch, 0);
    EXPECT_EQ(MenuStage, 0);
}

TEST_F(ResultPauseTest, WaitingForAButtonPollsBetweenShortSleeps) {
    // An RTime of 10000 means waiting for a button, not a ten-second hold.
    PauseSwitch = 2;
    RTime = 10000;
    Hold({{}, {{KEY_TAB, true}}, {}, {{KEY_ENTER, true}}});
    ResultPause();
    // Four sleeps match the four queued key states: nothing, Tab, nothing, Enter. Tab does not end
    // the wait. The window is looked at after 100, 102, 104 and 106 ms, which are the running sums
    // of these sleeps.
    EXPECT_EQ(host.sleeps, (std::vector<int>{100, 2, 2, 2}));
    EXPECT_EQ(host.windowLooks, (std::vector<int>{100, 102, 104, 106})) << "after every wait";
    EXPECT_EQ(RTime, 0);
    EXPECT_EQ(MenuStage, 0);
    EXPECT_EQ(PauseSwitch, 0);
}

// A 0.1 s Enter that closes a result is still held on the next polls: it is not a Confirm
// as well. Let go and pressed again, it is.
TEST_F(ResultPauseTest, TheButtonThatEndsTheWaitIsNotTakenAgain) {
    // The latch is shared state that outlives a test, so it is reset before and after; a key
    // remembered from elsewhere would change which polls count as presses.
    ResetKeyLatch();
    PauseSwitch = 2;
    RTime = 10000;
    // The pause uses up the first two states. The four polls below then read Enter, Enter,
    // released, Enter, and just the last one yields Confirm.
    Hold({{}, {{KEY_ENTER, true}}, {{KEY_ENTER, true}}, {{KEY_ENTER, true}}, {}, {{KEY_ENTER, true}}});
    ResultPause();
    ASSERT_EQ(RTime, 0);
    const int16_t confirm = JoystickSetup[ButtonConfirm].ID;
    std::vector<int16_t> seen;
    for (int poll = 0; poll < 4; ++poll) {
        CheckButtons();
        seen.push_back(JButton);
    }
    EXPECT_EQ(seen, (std::vector<int16_t>{JButtonNone, JButtonNone, JButtonNone, confirm}));
    ResetKeyLatch();
}

TEST_F(ResultPauseTest, TheExitQuestionEndsTheWaitForAButton) {
    PauseSwitch = 2;
    RTime = 10000;
    // Esc opens the question from inside the wait, and Y is read two polls later. The wait has to
    // keep polling while the question is open, or Y would not be seen.
    Hold({{{KEY_ESC, true}}, {}, {{KEY_Y, true}}});
    ResultPause();
    EXPECT_EQ(done, -1);
    EXPECT_GE(frames.Count(), 1u) << "the frame is drawn again to show the question";
}

TEST_F(ResultPauseTest, AGroupSpellVisitsTheLivingMembersInTurn) {
    CharL = 4;
    CurrTurn = 1;
    struct Case {
        int target;
        int dead2, dead3;
        int next;
    } cases[] = {
        {1, 0, 0, 2},   // the next member
        {1, 1, 0, 3},   // a dead member right after the target is skipped
        {1, 1, 1, 3},   // a second dead one in a row is not
        {4, 0, 0, 4},   // stays on the last living member
    };
    for (const Case& c : cases) {
        // The spell's target is kept in the entry of the member whose turn it is, here CurrTurn 1.
        // The end of the pause moves it along: from 1 to 2, or to 3 when member 2 is dead.
        BattleLogic[1].TargetID = static_cast<int16_t>(c.target);
        BattleLogic[2].Dead = static_cast<int16_t>(c.dead2);
        BattleLogic[3].Dead = static_cast<int16_t>(c.dead3);
        BattleLogic[4].Dead = 0;
        // Each pause uses up one of the remaining SNumber, 2 down to 1 here, and MenuStage goes to
        // 856 instead of 0 while some remain. The values are set again for each case so that all
        // start from the same state.
        SNumber = 2;
        PauseSwitch = 2;
        RTime = 1000;
        ResultPause();
        EXPECT_EQ(BattleLogic[1].TargetID, c.next) << "from " << c.target;
        EXPECT_EQ(SNumber, 1);
        EXPECT_EQ(MenuStage, 856);
    }
    // With no visits left the pause ends like an ordinary one, with MenuStage back at 0.
    SNumber = 0;
    PauseSwitch = 2;
    ResultPause();
    EXPECT_EQ(MenuStage, 0);
}

}  // namespace
}  // namespace lnf
