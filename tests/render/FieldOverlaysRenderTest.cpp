// The field overlays of the message window, drawn by CheckMenu onto a memory back page: the
// speech window with its question box and the built-in speeches, the door texts, the search
// result, the developer overlay, the name entry and the exit question over it.
#include <allegro.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <deque>
#include <string>

#include "data/Codes.h"
#include "data/Globals.h"
#include "data/LNCStructs.h"
#include "data/LNFMaps.h"
#include "engine/Pages.h"
#include "field/Dialogue.h"
#include "field/Field.h"
#include "field/NameEntry.h"
#include "tests/render/MapViewFixture.h"
#include "tests/render/ScreenFixture.h"
#include "tests/support/DbFixture.h"
#include "tests/support/HostFake.h"
#include "tests/support/KeyBufferScript.h"

namespace lnf {
namespace {

using test::ShowsText;

// Puts the game's globals into one state after another, calls CheckMenu and checks the back page,
// either for a text at an exact place and colour or as a whole against a reference picture. The
// Overlays fixture rebuilds the database, pictures and page before each test and swaps in a
// scripted key buffer. CheckMenu also moves some states on, so the number and order of its calls
// matter. Set copies text through "%s", cutting it to the field, so percent signs in test texts
// are stored as they stand.
template <std::size_t N>
void Set(char (&field)[N], const char* text) {
    std::snprintf(field, N, "%s", text);
}

// Keys typed into the library's key buffer, as the name entry reads them.
std::deque<int>& typed = test::Typed();
// Both names refer to the script's own state, so what a test writes here is what the scripted key
// buffer works from.
bool& enterHeld = test::EnterHeld();

class Overlays : public ::testing::Test {
protected:
    void SetUp() override {
        test::FillMinimalDatabase();
        test::MakeFixturePictures();
        page_num = 1;
        DayTime = DayTimeDay;
        clear_bitmap(BackPage());
        LandID = 2;
        // The search and developer overlay tests place their chest and map block relative to this
        // square.
        SpriteX = SpriteY = 50;
        Set(Party[1].Name, "Aren");
        typed.clear();
        enterHeld = false;
        KeyBuffer = test::ScriptedKeyBuffer();
    }
    // KeyBuffer is global, so the library's own is put back for whatever test runs next.
    void TearDown() override { KeyBuffer = LibraryKeyBuffer(); }
    void Expect(const char* name) {
        std::string message;
        EXPECT_TRUE(test::MatchesReference(BackPage(), name, message)) << message;
    }
    // True only if every pixel is 0, so the page has to be cleared before the call being checked.
    static bool Blank() {
        BITMAP* page = BackPage();
        for (int y = 0; y < page->h; ++y)
            for (int x = 0; x < page->w; ++x)
                if (getpixel(page, x, y) != 0) return false;
        return true;
    }
    static bool White(const char* text, int x, int y) { return ShowsText(BackPage(), text, x, y, 255, 255, 255); }
    static bool Grey(const char* text, int x, int y) { return ShowsText(BackPage(), text, x, y, 128, 128, 128); }
    static bool Yellow(const char* text, int x, int y) { return ShowsText(BackPage(), text, x, y, 255, 255, 0); }

    test::HostFake host;
};

TEST_F(Overlays, TheSpeechWindowShowsLinesOneToSevenAsTheyStand) {
    SpeechDef& s = Speeches[40];
    Set(s.Lines[0], "never shown");
    // The second line holds conversion signs and must come out literally; the third is empty and
    // must still take up its row.
    const char* lines[] = {"Old Pell: My boat? Take her.", "100%s%n of it is yours.", "", "Line four",
                           "Line five", "Line six", "Line seven, the last one shown."};
    for (int k = 1; k <= 7; ++k) Set(s.Lines[k], lines[k - 1]);
    Talking = 1;
    CurrSpeechID = 40;
    CheckMenu();
    for (int k = 1; k <= 7; ++k)
        if (*lines[k - 1]) {
            EXPECT_TRUE(White(lines[k - 1], 145, 335 + 15 * (k - 1))) << "line " << k;
        }
    Expect("overlay_speech");
    EXPECT_EQ(1, Talking);
}

TEST_F(Overlays, AQuestionHighlightsItsAnswer) {
    Set(Speeches[41].Lines[1], "Shall I record your journey?");
    Talking = 1;
    CurrSpeechID = 41;
    SYesNo = SYesNoYes;
    CheckMenu();
    EXPECT_TRUE(White("Yes", 535, 337));
    EXPECT_TRUE(Grey("No", 535, 358));
    // Without clearing, the first answer's colours would still be on the page under the second
    // drawing.
    clear_bitmap(BackPage());
    SYesNo = SYesNoNo;
    CheckMenu();
    EXPECT_TRUE(Grey("Yes", 535, 337));
    EXPECT_TRUE(White("No", 535, 358));
    Expect("overlay_question_no");
}

TEST_F(Overlays, BuiltInSpeechesAndSilentIds) {
    Talking = 1;
    SYesNo = SYesNoYes;  // no question box over a built-in speech
    const struct {
        int id;
        const char* line;
        int k;
    } cases[] = {{999, "I am sorry a Hero can not change class.", 1},
                 {999, "have them talk to me.", 6},
                 {998, "team member.", 3},
                 {997, "I'm sorry but I can not change your name.", 1},
                 {997, "Besides Aren is a great name.", 2}};
    for (const auto& c : cases) {
        clear_bitmap(BackPage());
        CurrSpeechID = static_cast<int16_t>(c.id);
        CheckMenu();
        EXPECT_TRUE(White(c.line, 145, 335 + 15 * (c.k - 1))) << c.id;
        EXPECT_FALSE(White("Yes", 535, 337)) << c.id;
    }
    for (int id : {990, 996}) {
        clear_bitmap(BackPage());
        CurrSpeechID = static_cast<int16_t>(id);
        CheckMenu();
        EXPECT_TRUE(Blank()) << id << " draws nothing";
        EXPECT_EQ(1, Talking) << id << " keeps the talk open";
    }
}

TEST_F(Overlays, TheFailedSaveIsSaid) {
    Talking = 1;
    CurrSpeechID = 11;
    SaveFailedShown = true;
    CheckMenu();
    EXPECT_TRUE(White("The game could not be saved.", 145, 335));
    // The flag is global and is put back by hand, so that it does not outlast this test.
    SaveFailedShown = false;
}

TEST_F(Overlays, DoorAndSearchTexts) {
    DoorBool = 1;
    DoorID = 15;
    CheckMenu();
    EXPECT_TRUE(White("The Door is Locked.", 145, 335));
    clear_bitmap(BackPage());
    // The item has the same number as DoorID; holding one of it turns the locked text into the
    // opened one.
    PartyItems[15].Quanity = 1;
    CheckMenu();
    EXPECT_TRUE(White("The door was unlocked and opened.", 145, 335));
    Expect("overlay_door");
    DoorBool = 0;

    Set(Items[9].Name, "100%s Lamp");
    FlagsCount = 2;
    // The chest lies on the player's square (50, 50), and its Amount is the item number, which
    // leads to the name in Items[9].
    PermFlags[1].Type = FlagTypeItemChest, PermFlags[1].Amount = 9;
    PermFlags[1].X = PermFlags[1].Y = 50;
    clear_bitmap(BackPage());
    Searching = SearchingStarted;
    CheckMenu();
    EXPECT_TRUE(White("The ground is searched below you.", 145, 335));
    EXPECT_TRUE(White("The 100%s Lamp was found!", 145, 350));
    Expect("overlay_search_found");

    clear_bitmap(BackPage());
    CheckMenu();  // the hold draws nothing
    // The call after the result does the waiting, which the fake host records instead of sleeping.
    EXPECT_EQ(test::HostFake::HoldOf(1500), host.sleeps);
    EXPECT_FALSE(White("The ground is searched below you.", 145, 335));

    // A second search on the same square finds nothing, because the first one used up the chest.
    Searching = SearchingStarted;
    CheckMenu();
    EXPECT_TRUE(White("Nothing could be found.", 145, 350));
}

TEST_F(Overlays, TheReturnSquareMessageAndItsHold) {
    ReturnSquareActivate = ReturnSquareShown;
    JoySwitch = 1;
    // The first call draws the message and moves to the wait state; the second holds, switches the
    // message off and clears JoySwitch.
    CheckMenu();
    EXPECT_TRUE(White("Return square activated.", 145, 335));
    EXPECT_EQ(ReturnSquareWait, ReturnSquareActivate);
    CheckMenu();
    EXPECT_EQ(ReturnSquareOff, ReturnSquareActivate);
    EXPECT_EQ(test::HostFake::HoldOf(1500), host.sleeps);
    EXPECT_EQ(0, JoySwitch);
}

TEST_F(Overlays, TheDeveloperOverlay) {
    ZQEdit = 1;
    // With the mode off nothing is drawn, even though ZQEdit is set.
    ZQMode = ZQModeOff;
    CheckMenu();
    EXPECT_FALSE(White("ZQ Mode: 0", 10, 10));
    ZQMode = ZQModeStrong;
    Speed = 3.0;
    // The expected level 12 is reached from this block through battle 1 to monster 7, which is the
    // index into MonID and not the value 1 stored there.
    NMapBlocks[51][50].BattleID = 1;
    Battles[1].MonID[7] = 1;
    Monsters[7].Level = 12;
    SaveFiles[1].ShipOwn = 1;
    CheckMenu();
    EXPECT_TRUE(White("ZQ Mode: 3", 10, 10));
    EXPECT_TRUE(White("Speed: 3.000000", 10, 30));
    EXPECT_TRUE(White("LandID: Town", 10, 50));
    EXPECT_TRUE(White("Sprite X: 50", 10, 60));
    EXPECT_TRUE(White("BattleID Level: 12", 10, 80));
    EXPECT_TRUE(White("abc2: 0", 10, 100));
    EXPECT_TRUE(White("ShipOwn: 1", 10, 110));
    EXPECT_TRUE(White("BirdOwn: 0", 10, 120));
}

TEST_F(Overlays, TheNameEntryOverTheSpeechAndTheExitQuestionOverBoth) {
    LeadMember = 2;
    PartyCharCount = 2;
    Set(Party[2].Name, "Mira");
    Set(Speeches[42].Lines[1], "Ysolde: What shall I call you now?");
    Talking = 1;
    JoySwitch = 1;
    CurrSpeechID = 42;
    NameChange = NameChangeOpen;
    NameLetter = "Mira";
    // Neither key may count: the x must not reach the name, and the 13 (Enter) must not finish the
    // entry.
    typed = {'x', 13};  // stale keys, pressed before the entry opened
    enterHeld = true;   // the Confirm that opened it, still held
    CheckMenu();
    EXPECT_EQ(NameChangeTyping, NameChange);
    EXPECT_TRUE(White("Change Name to: (Press Enter when finished.)", 170, 170));
    EXPECT_TRUE(Yellow("Mira", 170, 180));
    // While the opening Confirm is still down, a new Enter is dropped too and the name stays Mira.
    typed = {13};
    CheckMenu();  // still held: forgotten
    EXPECT_EQ("Mira", NameLetter);
    enterHeld = false;
    // Two backspaces (8) cut Mira to Mi, then % and n are added, while the blank and 200 are
    // refused, leaving Mi%n.
    for (int k : {8, 8, int{'%'}, int{'n'}, int{' '}, 200}) typed.push_back(k);
    // Six calls for six keys, since each frame takes one.
    for (int i = 0; i < 6; ++i) CheckMenu();
    EXPECT_EQ("Mi%n", NameLetter) << "one key per frame; blanks and codes above 127 refused";
    EXPECT_TRUE(Yellow("Mi%n", 170, 180));
    EXPECT_TRUE(White("Ysolde: What shall I call you now?", 145, 335)) << "the speech stays under it";
    Expect("overlay_name_entry");

    // The name entry and the speech are still open here, so the question has to show on top of
    // both.
    RUSure = 1;
    CheckMenu();
    EXPECT_TRUE(ShowsText(BackPage(), "Don't forget to save with a priest,", 170, 170, 255, 0, 0));
    EXPECT_TRUE(White("Press Y for Yes or N for No.", 170, 230));
    RUSure = 0;
}

}  // namespace
}  // namespace lnf
