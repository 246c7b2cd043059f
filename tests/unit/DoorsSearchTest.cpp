// Locked doors and their keys, talk-through counters, and the search of the player's tile
// with its chests, marked on the map and on its twin.
#include <gtest/gtest.h>

#include <cstdio>

#include "data/Codes.h"
#include "data/Globals.h"
#include "data/LNCStructs.h"
#include "data/LNFMaps.h"
#include "engine/Audio.h"
#include "engine/Maps.h"
#include "field/Field.h"
#include "field/FieldOverlays.h"
#include "field/Search.h"
#include "tests/unit/FieldFixture.h"
#include "tests/unit/MapFixture.h"

namespace lnf {
namespace {

// Checks what Confirm does at a door or counter and what a search finds on the player's tile.
// Flag() writes the map's flags into PermFlags; once a door is open or a chest emptied,
// SaveFiles[2].PermFlag holds a 1 under the same number. A door takes two Confirms, one for the
// message and one to act. A search takes a press and then two calls of PaintSearchDoorSpeech,
// which hands out the finds and later ends the search, so the order of those calls matters.
class Flags : public test::FieldTest {
protected:
    // Flag f of `type` and `amount` at the stored place (x, y).
    static void Flag(int f, int type, int amount, int x, int y) {
        // The count only grows, to the highest number given, so flags may be laid in any order.
        if (FlagsCount < f) FlagsCount = static_cast<int16_t>(f);
        PermFlagsDef& flag = PermFlags[f];
        flag.Type = static_cast<int16_t>(type);
        flag.Amount = static_cast<int16_t>(amount);
        // A flag's stored x is one less than its column in the grid, while y is the row itself:
        // (50, 51) is the cell Solids[51][51].
        flag.X = static_cast<int16_t>(x);
        flag.Y = static_cast<int16_t>(y);
    }
};

// The player at (50, 50) faces down: the door below is stored at (50, 51), cell [51][51].
TEST_F(Flags, ADoorOpensWithItsKeyAndTheMessageThenCloses) {
    for (bool key : {true, false}) {
        SetUp();
        // An unrelated flag takes number 1, so the door's mark has to land under its own number,
        // 2.
        Flag(1, FlagTypeTeleport, 3, 40, 40);
        // For a door the amount is the number of the item that opens it, here 15, which DoorID
        // then repeats.
        Flag(2, FlagTypeDoor, 15, 50, 51);
        if (key) PartyItems[15].Quanity = 1;
        // Must follow the flags, as the door blocks its cell only once the grid is worked out from
        // them.
        EnableSolidBlocks();
        ASSERT_EQ(PassableBlocked, Solids[51][51].Passable);
        audio.sounds.clear();

        Press(ButtonConfirm);
        EXPECT_EQ(1, DoorBool);
        EXPECT_EQ(1, JoySwitch);
        EXPECT_EQ(15, DoorID);
        // The message says the key unlocks it, but the door is still shut.
        EXPECT_EQ(0, SaveFiles[2].PermFlag[2]);
        EXPECT_EQ(PassableBlocked, Solids[51][51].Passable);
        EXPECT_EQ(0, audio.Count(SoundDoor));
        EXPECT_GE(audio.Count(SoundConfirm), 1);
        Press(ButtonDown);
        EXPECT_EQ(DirectBoolNone, DirectBool) << "no walking while the message is shown";

        // The next Confirm opens it, with the door sound, and closes the message.
        Press(ButtonConfirm);
        EXPECT_EQ(0, DoorBool);
        EXPECT_EQ(0, JoySwitch);
        EXPECT_EQ(0, DoorID);
        EXPECT_EQ(key ? 1 : 0, SaveFiles[2].PermFlag[2]);
        EXPECT_EQ(key ? PassableFree : PassableBlocked, Solids[51][51].Passable);
        EXPECT_EQ(key ? 1 : 0, audio.Count(SoundDoor));
        EXPECT_EQ(key ? 1 : 0, PartyItems[15].Quanity) << "the key is kept";
        // The same press tells the two cases apart: with the key the cell is free and the walk
        // begins, without it the player stays put.
        Press(ButtonDown);
        EXPECT_EQ(key ? DirectBoolDown : DirectBoolNone, DirectBool);
        DirectBool = DirectBoolNone;
    }
}

TEST_F(Flags, ADoorMessageClosesAlsoWhenThePlayerNoLongerFacesTheDoor) {
    Flag(1, FlagTypeDoor, 15, 50, 51);
    PartyItems[15].Quanity = 1;
    Press(ButtonConfirm);
    ASSERT_EQ(1, DoorBool);
    // The key is held, so the direction is the only thing that can keep the door shut.
    Faceing = FaceingUp;  // turned away behind the message's back
    Press(ButtonConfirm);
    EXPECT_EQ(0, DoorBool);
    EXPECT_EQ(0, JoySwitch);
    EXPECT_EQ(0, SaveFiles[2].PermFlag[1]) << "a door not faced does not open";
}

TEST_F(Flags, OnlyADoorFacedActs) {
    const struct {
        const char* what;
        int type, x, y, faceing;
    } cases[] = {{"not a door", FlagTypeCounter, 50, 51, FaceingDown},
                 {"beside the player", FlagTypeDoor, 51, 51, FaceingDown},
                 {"behind the player", FlagTypeDoor, 50, 49, FaceingDown},
                 {"facing nowhere", FlagTypeDoor, 50, 51, 0}};
    for (const auto& c : cases) {
        SetUp();
        // No key is given and none is needed: a faced door shows its message even without one, so
        // DoorBool staying 0 means that no door was found.
        Flag(1, c.type, 15, c.x, c.y);
        Faceing = c.faceing;
        Press(ButtonConfirm);
        EXPECT_EQ(0, DoorBool) << c.what;
    }
}

TEST_F(Flags, ACounterLetsTheTalkReachThePersonBehindIt) {
    // Persons are stored by grid cell and flags one column less. For "right" the player is in
    // column 51, the counter stored at 51 fills column 52 and the person stands in 53. For "left"
    // the counter stored at 49 fills column 50 and the person stands in 49.
    const struct {
        const char* what;
        int faceing, flagX, flagY, personX, personY, amount;
        int talking;
    } cases[] = {{"down", FaceingDown, 50, 51, 51, 52, 1, 1},
                 {"up", FaceingUp, 50, 49, 51, 48, 1, 1},
                 {"right", FaceingRight, 51, 50, 53, 50, 1, 1},
                 {"left", FaceingLeft, 49, 50, 49, 50, 1, 1},
                 {"a counter of amount 0", FaceingDown, 50, 51, 51, 52, 0, 0},
                 {"no counter", FaceingDown, 40, 40, 51, 52, 1, 0}};
    for (const auto& c : cases) {
        SetUp();
        Flag(1, FlagTypeCounter, c.amount, c.flagX, c.flagY);
        NPCCount = 1;
        NPC[1].X = static_cast<int16_t>(c.personX);
        NPC[1].Y = static_cast<int16_t>(c.personY);
        NPC[1].SpeechID = 4;
        Faceing = c.faceing;
        Press(ButtonConfirm);
        EXPECT_EQ(c.talking, Talking) << c.what;
    }
}

// Adds the item that the chests hold and a name for the painting step that carries a search
// forward.
class Search : public Flags {
protected:
    void SetUp() override {
        Flags::SetUp();
        std::snprintf(Items[9].Name, sizeof Items[9].Name, "%s", "Lantern");
    }
    // The frames that follow a search request: the result, then the hold.
    static void NextFrame() { PaintSearchDoorSpeech(); }
};

TEST_F(Search, FindsEveryUnopenedChestOfTheTileOnce) {
    Flag(1, FlagTypeGoldChest, 50, 50, 50);
    Flag(2, FlagTypeItemChest, 9, 50, 50);
    Flag(3, FlagTypeHiddenItem, 9, 50, 50);
    Flag(4, FlagTypeItemChest, 9, 51, 50);  // the next tile
    Flag(5, FlagTypeDoor, 9, 50, 50);       // not a find
    PartyGold = 10;
    // The state of a talk open on a question, which the search has to clear away.
    Talking = 1, JoySwitch = 1, SYesNo = SYesNoYes;

    Press(ButtonSearch);
    EXPECT_EQ(2, audio.Count(SoundFound)) << "one sound per chest; the hidden item is silent";
    EXPECT_EQ(test::HostFake::HoldOf(1000), host.sleeps);
    EXPECT_EQ(SearchingStarted, Searching);
    EXPECT_EQ(0, Talking);
    EXPECT_EQ(0, SYesNo);
    EXPECT_EQ(1, JoySwitch) << "kept until the result has been shown";

    NextFrame();
    EXPECT_EQ(SearchingShown, Searching);
    // The 10 held plus the chest's 50. The item count of 2 below comes from flags 2 and 3, one
    // each; flag 4 on the next tile adds nothing.
    EXPECT_EQ(60, PartyGold);
    EXPECT_EQ(2, PartyItems[9].Quanity);
    EXPECT_EQ(1, Pick);
    const SaveFilesDef& here = SaveFiles[2];
    EXPECT_EQ(1, here.PermFlag[1]);
    EXPECT_EQ(1, here.PermFlag[2]);
    EXPECT_EQ(1, here.PermFlag[3]);
    EXPECT_EQ(0, here.PermFlag[4]);
    EXPECT_EQ(0, here.PermFlag[5]);

    host.sleeps.clear();
    // The second frame holds the result for 1500 and only then lets the player go.
    NextFrame();
    EXPECT_EQ(SearchingNone, Searching);
    EXPECT_EQ(test::HostFake::HoldOf(1500), host.sleeps);
    EXPECT_EQ(0, JoySwitch);

    // Searching again finds nothing, with no sound.
    audio.sounds.clear();
    // The flags are still on the tile; the marks in PermFlag are what keeps them from being found
    // again.
    Press(ButtonSearch);
    EXPECT_EQ(0, audio.Count(SoundFound));
    NextFrame();
    EXPECT_EQ(0, Pick);
    EXPECT_EQ(60, PartyGold);
    EXPECT_EQ(2, PartyItems[9].Quanity);
}

TEST_F(Search, AFullBagKeepsItsCount) {
    Flag(1, FlagTypeItemChest, 9, 50, 50);
    PartyItems[9].Quanity = 999;
    Press(ButtonSearch);
    NextFrame();
    EXPECT_EQ(999, PartyItems[9].Quanity);
    // The chest counts as opened although the bag could take nothing from it.
    EXPECT_EQ(1, SaveFiles[2].PermFlag[1]);
}

TEST_F(Search, WaitsWhileADoorMessageOrTheMenuIsOpen) {
    Flag(1, FlagTypeGoldChest, 50, 50, 50);
    // Set by hand, so that the frame meets a search already under way with the menu open.
    Searching = SearchingStarted;
    MenuStage = MenuStageMain;
    NextFrame();
    EXPECT_EQ(0, PartyGold);
    EXPECT_EQ(SearchingNone, Searching) << "the open menu ends the search";
}

// A chest of a map with a twin is marked on the twin only where the twin has the same flag.
TEST_F(Search, ATwinIsMarkedOnlyWhereItHasTheSameFlag) {
    test::TempWorkDir dir;
    test::StartHeadlessLibrary();
    test::MakeFolder("LNFData/Maps2");
    const struct {
        const char* what;
        int type, x, y;
        int16_t marked;
    } cases[] = {{"the same chest", FlagTypeGoldChest, 50, 50, 1},
                 {"another kind", FlagTypeItemChest, 50, 50, 0},
                 {"another place", FlagTypeGoldChest, 20, 50, 0}};
    // The twin's flag has number 1 each time, so the number alone is not enough: kind and place
    // must match too.
    for (const auto& c : cases) {
        SetUp();
        std::snprintf(MapValues[3].Name, sizeof MapValues[3].Name, "%s", "TownNight");
        MapValues[3].Size = 1;
        TwinLandID = 3;
        test::MapBytes twin(99);
        twin.Flag(1, test::FCount, 1);
        twin.Flag(1, test::FType, c.type);
        twin.Flag(1, test::FX, c.x);
        twin.Flag(1, test::FY, c.y);
        ASSERT_TRUE(test::WriteMapFile("LNFData/Maps2/TownNight.dat", twin.bytes, true));
        Flag(1, FlagTypeGoldChest, 5, 50, 50);
        Press(ButtonSearch);
        // The marks on both maps are made in this frame, not by the press.
        NextFrame();
        EXPECT_EQ(1, SaveFiles[2].PermFlag[1]) << c.what;
        EXPECT_EQ(c.marked, SaveFiles[3].PermFlag[1]) << c.what;
        EXPECT_EQ(0, SaveFiles[0].PermFlag[1]) << c.what;
    }
    // Without a twin no other record is touched.
    SetUp();
    // Record 0 is watched because a twin number of 0 taken for a real map would be marked there.
    Flag(1, FlagTypeGoldChest, 5, 50, 50);
    Press(ButtonSearch);
    NextFrame();
    EXPECT_EQ(0, SaveFiles[0].PermFlag[1]);

    // A twin whose file is cut short is not marked, and the refusal is told.
    SetUp();
    std::snprintf(MapValues[3].Name, sizeof MapValues[3].Name, "%s", "TownNight");
    MapValues[3].Size = 1;
    TwinLandID = 3;
    test::MapBytes twin(99);
    // One byte less than a full map is enough for the file to be refused.
    twin.bytes.pop_back();
    ASSERT_TRUE(test::WriteMapFile("LNFData/Maps2/TownNight.dat", twin.bytes, true));
    Flag(1, FlagTypeGoldChest, 5, 50, 50);
    testing::internal::CaptureStderr();
    Press(ButtonSearch);
    NextFrame();
    // Compares the whole output, so the refusal must be told once and with nothing else beside it.
    EXPECT_EQ("LNFPlay: LNFData/Maps2/TownNight.dat: the twin map's file cannot be read; no twin "
              "marks\n",
              testing::internal::GetCapturedStderr());
    // The chest on the player's own map is still marked; only the twin's mark is given up.
    EXPECT_EQ(1, SaveFiles[2].PermFlag[1]);
    EXPECT_EQ(0, SaveFiles[3].PermFlag[1]);
}

}  // namespace
}  // namespace lnf
