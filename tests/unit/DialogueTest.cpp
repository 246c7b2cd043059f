// The dialogue engine: every dialogue type on a speech with a next speech and on a closing
// speech, questions and their answers, chains, and the side effects speeches carry.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <functional>
#include <string>

#include "data/Codes.h"
#include "data/Globals.h"
#include "data/LNCStructs.h"
#include "data/LNFMaps.h"
#include "engine/Audio.h"
#include "engine/CloseButton.h"
#include "engine/EndSignals.h"
#include "engine/Holds.h"
#include "engine/Maps.h"
#include "field/Dialogue.h"
#include "field/Field.h"
#include "field/FieldOverlays.h"
#include "tests/unit/FieldFixture.h"
#include "tests/unit/MapFixture.h"

namespace lnf {
namespace {

// Drives a talk from the opening Confirm to its end and checks what each press leaves in the
// globals. A test writes records into Speeches, opens the talk with person 1 on speech 10, presses
// on, then reads CurrSpeechID, Talking, SYesNo and the save records. SaveFiles[1] takes what
// belongs to the whole game, such as the ship and the game's end; SaveFiles[2] takes the marks of
// the map in play, and TwinLandID gives the record of its twin. The state is global, so tests with
// several cases call SetUp again before each one.
class Dialogue : public test::FieldTest {
protected:
    // Runs once by itself and again by hand between the cases of a loop, so whatever a case relies
    // on has to be set here or in the base class, not left over from the case before.
    void SetUp() override {
        FieldTest::SetUp();
        GameID = 1;
        // Person 1 stands below the player, facing right, and says speech 10.
        NPCCount = 2;
        // A person's stored place is the grid cell itself: person 1 fills Solids[51][51], the cell
        // that the closing test expects to be free once the person is hidden.
        NPC[1].X = 51, NPC[1].Y = 51;
        NPC[1].Faceing = FaceingRight;
        NPC[1].SpeechID = 10;
        // Person 2 starts out gone, so that a speech with TurnsNPCVisable = 2 has somebody to
        // bring back.
        NPC[2].X = 60, NPC[2].Y = 60;
        NPC[2].IsDead = 1;
        // Copies of class 1 that differ in one value each: 33 is the figure a change to class 2
        // must leave in MagDef, and class 3 is the undead one that the priest does not revive.
        Class[2] = Class[1];
        Class[2].MagDefPercent = 33;
        Class[3] = Class[1];
        Class[3].Undead = 1;
        // Comes last because the grid is worked out from the persons placed above.
        EnableSolidBlocks();
    }
    // The talk with person 1 open on speech 10.
    void StartTalk() {
        // The fatal checks below leave only this helper when they fail; the test that called it
        // still runs on.
        Press(ButtonConfirm);
        ASSERT_EQ(1, Talking);
        ASSERT_EQ(10, CurrSpeechID);
        // What the opening press waited and played is dropped, so that later checks can compare
        // the whole list. The full party case, for one, expects a single hold of 500 and nothing
        // before it.
        host.sleeps.clear();
        audio.sounds.clear();
        audio.tunes.clear();
    }
    // Empties the record before filling it, so a second call for the same id drops every field set
    // earlier. Links left at 0 make a closing speech. The reference returned lets the caller add
    // the fields that its dialogue type reads.
    static SpeechDef& Speech(int id, int type, int link1 = 0, int link2 = 0) {
        SpeechDef& s = Speeches[id];
        s = SpeechDef{};
        s.DialogueType = static_cast<int16_t>(type);
        s.SpeechLink1 = static_cast<int16_t>(link1);
        s.SpeechLink2 = static_cast<int16_t>(link2);
        return s;
    }
    // Sets the count rather than adding to it.
    static void Own(int item, int count) { PartyItems[item].Quanity = static_cast<int16_t>(count); }
};

// One Confirm on speech 10 of each type, with next speeches 11 and 12.
TEST_F(Dialogue, EachTypeOnASpeechWithANextSpeech) {
    test::TempWorkDir dir;  // the files a game's end or a join may touch
    // One row of the table: `before` adjusts the new speech and the party ahead of the talk,
    // `check` looks at the effects special to the type. Either may be null. `talking` is also the
    // value expected of JoySwitch.
    struct Case {
        const char* what;
        int type;
        std::function<void(SpeechDef&)> before;
        int16_t speechAfter;  // CurrSpeechID
        int16_t talking, yesNo;
        std::function<void()> check;
    };
    // The table is local to the test because some checks capture `this` to reach the fixture's
    // host and audio.
    const Case cases[] = {
        {"plain", DialogueTypePlain, nullptr, 11, 1, 0, nullptr},
        {"question", DialogueTypeYesNo, nullptr, 10, 1, SYesNoYes, nullptr},
        {"priest", DialogueTypePriest,
         [](SpeechDef&) {
             test::MakeParty(2);
             Party[2].ClassID = 3;  // undead
             for (int b : {1, 2}) BattleLogic[b].HP = 0, BattleLogic[b].Dead = 1, BattleLogic[b].Poisoned = 1;
         },
         10, 1, SYesNoYes,
         [] {
             // The healing comes with the Confirm that opens the question, before any answer is
             // given. SaveYesNo tells this question from a plain one, whose row expects the same
             // SYesNo.
             EXPECT_EQ(1, SaveYesNo);
             EXPECT_EQ(1, Party[1].HP);
             EXPECT_EQ(0, Party[1].Dead);
             EXPECT_EQ(0, Party[1].Poisoned);
             EXPECT_EQ(0, Party[2].HP) << "the undead are not revived";
             EXPECT_EQ(1, Party[2].Poisoned);
         }},
        {"needed item held", DialogueTypeNeedItem, [](SpeechDef& s) { s.ItemNeededID = 7, Own(7, 1); },
         11, 1, 0, nullptr},
        {"needed item missing", DialogueTypeNeedItem, [](SpeechDef& s) { s.ItemNeededID = 7; }, 12, 1, 0,
         nullptr},
        {"needed item missing, no other speech", DialogueTypeNeedItem,
         [](SpeechDef& s) { s.ItemNeededID = 7, s.SpeechLink2 = 0; }, 10, 0, 0, nullptr},
        {"join", DialogueTypeJoin, [](SpeechDef& s) { s.JoinPartyID = 1; }, 11, 1, 0,
         [this] {
             EXPECT_EQ(2, PartyCharCount);
             EXPECT_EQ(2, CharBattleCount);
             // The tune is waited out in full, 10000, and then comes the 500 of the press itself.
             // A refused join has only the 500, as the next row shows.
             EXPECT_EQ(test::Waits({test::HostFake::HoldOf(10000), test::HostFake::HoldOf(500)}),
                       host.sleeps);
             // at() throws when no tune was played, which fails the test instead of reading past
             // the end of an empty list.
             EXPECT_EQ(MusicJoin, audio.tunes.at(0));
         }},
        {"join a full party", DialogueTypeJoin, [](SpeechDef& s) { s.JoinPartyID = 1, test::MakeParty(4); },
         SpeechIDPartyFull, 1, 0,
         [this] {
             // Four members fill the party. The talk then goes to a fixed speech of its own, not
             // to link 11 or 12.
             EXPECT_EQ(4, PartyCharCount);
             EXPECT_EQ(test::HostFake::HoldOf(500), host.sleeps);
         }},
        {"sprite matches", DialogueTypeSpriteCheck, [](SpeechDef& s) { s.NeedSpriteID = 1; }, 11, 1, 0,
         nullptr},
        {"sprite differs", DialogueTypeSpriteCheck, [](SpeechDef& s) { s.NeedSpriteID = 9; }, 12, 1, 0,
         nullptr},
        {"sprite change", DialogueTypeChangeSprite,
         [](SpeechDef& s) { s.ChangeToSpriteID = 40, test::MakeParty(2), Party[2].SpriteID = 1, PlayerSprite = 1; },
         11, 1, 0,
         [] {
             // Member 2 was given sprite 1, the lead's own, and so changes along with the lead.
             EXPECT_EQ(40, Party[1].SpriteID);
             EXPECT_EQ(40, Party[2].SpriteID);
             EXPECT_EQ(40, PlayerSprite);
         }},
        {"sprite change in the ship", DialogueTypeChangeSprite,
         [](SpeechDef& s) {
             s.ChangeToSpriteID = 40, test::MakeParty(2), Party[2].SpriteID = 1;
             // On the ship PlayerSprite no longer tells what the lead looks like, so the members
             // to change have to be found by the lead's own sprite.
             SaveFiles[1].InShip = 1, PlayerSprite = PlayerSpriteShip;
         },
         11, 1, 0,
         [] {
             EXPECT_EQ(40, Party[1].SpriteID) << "the members who look like the lead";
             EXPECT_EQ(40, Party[2].SpriteID);
             EXPECT_EQ(PlayerSpriteShip, PlayerSprite) << "the ship stays on the water";
         }},
        {"sprite change with an undead lead", DialogueTypeChangeSprite,
         [](SpeechDef& s) {
             // Here the new sprite reaches neither the party record nor the screen, yet the talk
             // still moves on to 11.
             s.ChangeToSpriteID = 40, Party[1].ClassID = 3, PlayerSprite = PlayerSpriteUndead;
         },
         11, 1, 0,
         [] {
             EXPECT_EQ(1, Party[1].SpriteID) << "nobody looks like the undead sprite";
             EXPECT_EQ(PlayerSpriteUndead, PlayerSprite);
         }},
        {"gift", DialogueTypeGift, [](SpeechDef& s) { s.GiveItem = 8; }, 11, 1, 0,
         [] {
             // The item and the mark go together: the mark is kept under the person's number on
             // this map, and the next row sets it beforehand to get speech 12 and no item.
             EXPECT_EQ(1, PartyItems[8].Quanity);
             EXPECT_EQ(1, SaveFiles[2].NPCGiveItem[1]);
         }},
        {"gift already given", DialogueTypeGift, [](SpeechDef& s) { s.GiveItem = 8, SaveFiles[2].NPCGiveItem[1] = 1; },
         12, 1, 0, [] { EXPECT_EQ(0, PartyItems[8].Quanity); }},
        {"the game's end", DialogueTypeGameEnd, [](SpeechDef& s) { s.ItemNeededID = 7, Own(7, 1); }, 11, 1,
         0,
         [this] {
             EXPECT_EQ(1, SaveFiles[1].GameEnd);
             EXPECT_EQ(1, PartyItems[7].Quanity) << "the item stays";
             EXPECT_EQ(std::vector<int>{MusicEndingOne}, audio.tunes);
         }},
        {"the game's end without the item", DialogueTypeGameEnd, [](SpeechDef& s) { s.ItemNeededID = 7; }, 10,
         0, 0, [] { EXPECT_EQ(0, SaveFiles[1].GameEnd); }},
        {"level too low", DialogueTypeLevelCheck, [](SpeechDef& s) { s.RequiredLevel = 5, Party[1].Level = 4; },
         12, 1, 0, nullptr},
        {"level reached", DialogueTypeLevelCheck, [](SpeechDef& s) { s.RequiredLevel = 5, Party[1].Level = 5; },
         11, 1, 0, nullptr},
        {"class matches", DialogueTypeClassCheck, [](SpeechDef& s) { s.NeedClassID = 1; }, 11, 1, 0, nullptr},
        {"class differs", DialogueTypeClassCheck, [](SpeechDef& s) { s.NeedClassID = 2; }, 12, 1, 0, nullptr},
        {"class change refused to the hero class", DialogueTypeClassChange,
         [](SpeechDef& s) { s.ChangeToClassID = 2; }, SpeechIDCantChangeClass, 1, 0,
         [] { EXPECT_EQ(1, Party[1].ClassID); }},
        {"class change", DialogueTypeClassChange,
         [](SpeechDef& s) { s.ChangeToClassID = 2, Party[1].ClassID = 3, Party[1].Level = 7; }, 11, 1, 0,
         [] {
             // Class 3 may change to class 2, while the row above refuses the same change to a
             // lead of class 1. The level falls from 7 to 1 and MagDef is worked out from the new
             // class, giving its 33.
             EXPECT_EQ(2, Party[1].ClassID);
             EXPECT_EQ(1, Party[1].Level);
             EXPECT_EQ(33, Party[1].MagDef);
         }},
        {"remove curse", DialogueTypeRemoveCurse,
         [](SpeechDef&) {
             // Item 22 is left without a curse, so emptying slots without looking at Cursed would
             // show up in Armor.
             Items[20].Cursed = 1, Items[21].Cursed = 1;
             Party[1].Weapon = 20, Party[1].RRing = 21, Party[1].Armor = 22;
         },
         11, 1, 0,
         [] {
             EXPECT_EQ(0, Party[1].Weapon);
             EXPECT_EQ(21, Party[1].RRing) << "one piece per visit";
             EXPECT_EQ(22, Party[1].Armor);
             EXPECT_EQ(0, PartyItems[20].Quanity) << "destroyed, not put in the bag";
         }},
        {"rename refused to the hero", DialogueTypeRename, nullptr, SpeechIDCantRename, 1, 0,
         [] { EXPECT_EQ(NameChangeNone, NameChange); }},
        {"rename", DialogueTypeRename,
         [](SpeechDef&) {
             // The row before shows that member 1 may not be renamed, so a second member has to
             // lead here.
             test::MakeParty(2);
             LeadMember = 2;
             std::snprintf(Party[2].Name, sizeof Party[2].Name, "%s", "Mira");
         },
         10, 1, 0,
         [] {
             // The talk stays on speech 10 while the name is open for change, and the editing
             // starts from the lead's present name.
             EXPECT_EQ(NameChangeOpen, NameChange);
             EXPECT_EQ("Mira", NameLetter);
             EXPECT_EQ(1, JoySwitch);
         }},
        {"mastered", DialogueTypeMastered, [](SpeechDef& s) { s.NeedClassID = 3, Party[1].ClassesMastered[3] = 1; },
         11, 1, 0, nullptr},
        {"not mastered", DialogueTypeMastered, [](SpeechDef& s) { s.NeedClassID = 3; }, 12, 1, 0, nullptr},
        {"a class beyond the mastered list", DialogueTypeMastered, [](SpeechDef& s) { s.NeedClassID = 500; }, 12,
         1, 0, nullptr},
        {"an unknown type", 77, nullptr, 10, 0, 0, nullptr},
    };
    for (const Case& c : cases) {
        // The framework calls SetUp once per test, not per row. Without this call the gift of one
        // row would still be in the bag in the next, which expects none.
        SetUp();
        SpeechDef& s = Speech(10, c.type, 11, 12);
        // Has to run after Speech(), which would wipe its changes, and before the talk opens,
        // since some rows change the party or the lead's sprite.
        if (c.before) c.before(s);
        StartTalk();
        Press(ButtonConfirm);
        EXPECT_EQ(c.speechAfter, CurrSpeechID) << c.what;
        EXPECT_EQ(c.talking, Talking) << c.what;
        // JoySwitch holds the player still for exactly as long as the talk is open; left at 1
        // after the end, it would keep the player from walking.
        EXPECT_EQ(c.talking, JoySwitch) << c.what;
        EXPECT_EQ(c.yesNo, SYesNo) << c.what;
        if (c.talking == 0) {
            // The person turned towards the player when the talk opened; ending it by Confirm
            // gives back the direction set in SetUp.
            EXPECT_EQ(FaceingRight, NPC[1].Faceing) << c.what << ": the person turns back";
        }
        if (c.check) {
            // The checks do not name their row themselves, so the trace adds it to any failure
            // inside them.
            SCOPED_TRACE(c.what);
            c.check();
        }
    }
}

// An end request during the join's tune ends the tune and the wait after the press at once:
// a signal ends the game, the close button leaves the question to the next poll.
TEST_F(Dialogue, AnEndRequestDuringTheJoinTuneEndsTheTuneAndTheWaitAfterIt) {
    // Falls inside the tune's 10000, so about 7000 of the tune and the 500 after it are still to
    // come when the request arrives.
    constexpr int kRequestAt = 3000;
    for (const auto request : test::HostFake::kEndRequests) {
        SetUp();
        Speech(10, DialogueTypeJoin, 11, 12).JoinPartyID = 1;
        StartTalk();
        host.RequestEndAt(kRequestAt, request);
        Press(ButtonConfirm);
        // Removed before the next pass, so that its sleeps start without the hook of this one.
        host.afterSleep = nullptr;
        EXPECT_EQ(2, PartyCharCount) << "the member has joined";
        // At most one slice may pass after the request: the one under way when it came. Waiting
        // out the tune or the 500 would go far beyond that.
        EXPECT_LE(host.WaitedAfterRequest(), kHoldSlice);
        EXPECT_EQ(request == test::HostFake::Request::kSignal ? -1 : 0, done);
        // The end state is global. Left set, it would cut the waits of the next pass short before
        // its own request came.
        done = 0;
        SetEndSignalled(false);
        TakeCloseRequest();
    }
}

TEST_F(Dialogue, ABossSpeechStartsTheFight) {
    for (int type : {DialogueTypeBoss, DialogueTypeSuperBoss}) {
        SetUp();
        Speech(10, type, 11).BossID = 7;
        StartTalk();
        Press(ButtonConfirm);
        // The party's own slots in BattleLogic start at 1 and a full party has four members, so
        // the single monster stands in slot 5.
        EXPECT_EQ(7, BattleLogic[5].MonID);
        EXPECT_EQ(1, MonsterBattleCount);
        EXPECT_EQ(1, BattleStart);
        EXPECT_EQ(1, BattleBool);
        EXPECT_EQ(1, BossFight);
        // The only difference between the two types; all the other values are the same for both.
        EXPECT_EQ(type == DialogueTypeSuperBoss ? 1 : 0, SuperBossFight);
        EXPECT_EQ(0, Talking);
        EXPECT_EQ(0, JoySwitch);
        EXPECT_EQ(10, CurrSpeechID) << "the boss speech stays";
        EXPECT_EQ(FaceingUp, NPC[1].Faceing) << "the boss keeps facing the player";
    }
}

TEST_F(Dialogue, ABossOutsideTheMonsterTableStartsNoFight) {
    Speech(10, DialogueTypeBoss, 11).BossID = 1000;
    StartTalk();
    Press(ButtonConfirm);
    EXPECT_EQ(0, BattleBool) << "no battle against no monster";
    EXPECT_EQ(0, BossFight);
    EXPECT_EQ(0, Talking);
    // A step upwards is the proof that nothing of the refused fight or of the closed talk still
    // holds the player.
    Faceing = FaceingUp;
    Press(ButtonUp);
    EXPECT_EQ(DirectBoolUp, DirectBool) << "play goes on";
}

// A closing speech (no next speech): the types that end a talk end it in the closing form,
// the others act as they do with a next speech.
TEST_F(Dialogue, ClosingSpeechesEndTheTalkInTheClosingForm) {
    // The two types that need item 7 are tried without it, as holding it would take them down
    // their other path. The remaining rows own one, so that an item wrongly taken would be
    // noticed.
    const struct {
        const char* what;
        int type;
        int16_t owned;  // of the needed item, which TakeItem would take
        int16_t speechAfter, talking;
    } cases[] = {
        {"plain", DialogueTypePlain, 1, 10, 0},
        {"question", DialogueTypeYesNo, 1, 10, 0},
        {"priest", DialogueTypePriest, 1, 10, 0},
        {"needed item missing", DialogueTypeNeedItem, 0, 10, 0},
        {"the game's end without the item", DialogueTypeGameEnd, 0, 10, 0},
        {"an unknown type", 99, 1, 10, 0},
    };
    for (const auto& c : cases) {
        SetUp();
        // No links are given, which is what makes this a closing speech. The fields below ask for
        // every side effect at once, to show which of them the closing form applies and which it
        // leaves out.
        SpeechDef& s = Speech(10, c.type);
        s.TurnInvisable = 1;
        s.TurnsNPCVisable = 2;
        s.OwnShip = OwnShipBird;
        s.TakeItem = 1;
        s.ItemNeededID = 7;
        Own(7, c.owned);
        // At 0 the priest's healing, which would raise it to 1, could be seen.
        Party[1].HP = 0;
        // Gives the map a twin, so that a mark wrongly made there would land in SaveFiles[5].
        TwinLandID = 5;
        StartTalk();
        Press(ButtonConfirm);
        EXPECT_EQ(c.speechAfter, CurrSpeechID) << c.what;
        EXPECT_EQ(c.talking, Talking) << c.what;
        EXPECT_EQ(0, SYesNo) << c.what << ": a closing speech asks nothing";
        EXPECT_EQ(0, Party[1].HP) << c.what << ": nor heals";
        EXPECT_EQ(1, NPC[1].IsDead) << c.what;
        EXPECT_EQ(1, SaveFiles[2].NPCDead[1]) << c.what;
        EXPECT_EQ(0, SaveFiles[5].NPCDead[1]) << c.what << ": the twin is not marked";
        EXPECT_EQ(0, NPC[2].IsDead) << c.what;
        EXPECT_EQ(1, SaveFiles[2].NPCVisable[2]) << c.what;
        EXPECT_EQ(1, SaveFiles[1].BirdOwn) << c.what;
        EXPECT_EQ(c.owned, PartyItems[7].Quanity) << c.what << ": nothing is taken";
        // Person 1 stood on this cell and is now hidden. The first check compares the stored grid
        // with a code worked out afresh; the second makes sure that this code is the free one.
        EXPECT_EQ(SolidCellCode(51, 51), Solids[51][51].Passable) << c.what << ": the grid is rebuilt";
        EXPECT_EQ(PassableFree, Solids[51][51].Passable) << c.what;
    }

    // The other types act as with a next speech, going nowhere: the plain end.
    SetUp();
    // A gift follows its link even when that is 0, so CurrSpeechID ends at 0 here, where the
    // closing form above leaves it at 10.
    Speech(10, DialogueTypeGift).GiveItem = 8;
    Speeches[10].TurnInvisable = 1;
    StartTalk();
    Press(ButtonConfirm);
    EXPECT_EQ(0, Talking);
    EXPECT_EQ(0, CurrSpeechID);
    EXPECT_EQ(1, PartyItems[8].Quanity);
    EXPECT_EQ(1, NPC[1].IsDead) << "through the side effects of the speech";
}

// A (plain, on to B) then B (closing): the first Confirm applies A's side effects and shows B,
// the second ends the talk with B's closing effects.
TEST_F(Dialogue, ATwoSpeechChain) {
    SpeechDef& a = Speech(10, DialogueTypePlain, 11);
    a.TakeItem = 1;
    a.ItemNeededID = 7;
    a.OwnShip = OwnShipShip;
    Speech(11, DialogueTypePlain).TakeItem = 1;
    Speeches[11].ItemNeededID = 7;
    // Two are owned so that the difference shows: speech 10 takes one, leaving 1, and speech 11
    // asks for one as well but must leave that 1 alone.
    Own(7, 2);
    StartTalk();
    Press(ButtonConfirm);
    EXPECT_EQ(11, CurrSpeechID);
    EXPECT_EQ(1, Talking);
    EXPECT_EQ(1, PartyItems[7].Quanity);
    // The ship is recorded in record 1, although the person's marks on this map go to record 2.
    const SaveFilesDef& w = SaveFiles[1];
    EXPECT_EQ(1, w.ShipOwn);
    EXPECT_EQ(260, w.ShipX);
    EXPECT_EQ(250, w.ShipY);
    EXPECT_EQ(1, w.ShipLandID) << "the ship waits on the game's first map";
    Press(ButtonConfirm);
    EXPECT_EQ(0, Talking);
    EXPECT_EQ(0, JoySwitch);
    EXPECT_EQ(1, PartyItems[7].Quanity) << "a closing speech takes nothing";
    EXPECT_EQ(FaceingRight, NPC[1].Faceing);
}

TEST_F(Dialogue, TheFourthGameGivesItsVehiclesOnItsOwnFirstMap) {
    GameID = 4;
    // Set after SetUp, because the place where a vehicle appears is read from the setup of the
    // game being played.
    SetupGame[4].ShipX = 100, SetupGame[4].BirdX = 120;
    Speech(10, DialogueTypePlain, 11).OwnShip = OwnShipShip;
    // This one has no next speech, so the bird comes from the closing form on the second Confirm,
    // and the ship from the ordinary path on the first.
    Speech(11, DialogueTypePlain).OwnShip = OwnShipBird;
    StartTalk();
    Press(ButtonConfirm);
    Press(ButtonConfirm);
    EXPECT_EQ(166, SaveFiles[1].ShipLandID);
    EXPECT_EQ(100, SaveFiles[1].ShipX);
    EXPECT_EQ(166, SaveFiles[1].BirdLandID);
    EXPECT_EQ(120, SaveFiles[1].BirdX);
}

TEST_F(Dialogue, AQuestionIsAnsweredBothWays) {
    for (bool yes : {true, false}) {
        SetUp();
        Speech(10, DialogueTypeYesNo, 11, 12);
        StartTalk();
        Press(ButtonConfirm);
        ASSERT_EQ(SYesNoYes, SYesNo);
        Press(ButtonDown);
        EXPECT_EQ(SYesNoNo, SYesNo);
        EXPECT_EQ(DirectBoolNone, DirectBool) << "the player does not walk";
        // The Yes pass goes down to No and back up, so it tries both directions; the No pass stops
        // after Down.
        if (yes) Press(ButtonUp);
        EXPECT_EQ(yes ? SYesNoYes : SYesNoNo, SYesNo);
        Press(ButtonConfirm);
        EXPECT_EQ(yes ? 11 : 12, CurrSpeechID);
        EXPECT_EQ(0, SYesNo);
        EXPECT_EQ(1, Talking) << "an answer does not end the talk";
    }
    // Up and Down leave a speech without a question alone.
    Press(ButtonUp);
    // The last pass left the talk open on speech 12 with its question answered, so there is
    // nothing for Up to choose.
    EXPECT_EQ(0, SYesNo);
}

TEST_F(Dialogue, AnAnswerLeadingToZeroStaysOnRecordZero) {
    // As an answer, 0 is a speech like any other. A plain speech ends the talk on a link of 0, but
    // here record 0 is shown and takes one more Confirm to close.
    Speech(10, DialogueTypeYesNo, 11, 0);
    Speech(0, DialogueTypePlain);
    StartTalk();
    Press(ButtonConfirm);
    Press(ButtonDown);
    Press(ButtonConfirm);
    EXPECT_EQ(0, CurrSpeechID);
    EXPECT_EQ(1, Talking);
    Press(ButtonConfirm);
    EXPECT_EQ(0, Talking);
}

TEST_F(Dialogue, LinksOutsideTheTableEndTheTalk) {
    // One number beyond each end of the table. Each is tried first as the link of a plain speech,
    // then as the No answer of a question.
    for (int link : {1500, -3}) {
        SetUp();
        Speech(10, DialogueTypePlain, link);
        StartTalk();
        Press(ButtonConfirm);
        EXPECT_EQ(0, Talking) << link;
        SetUp();
        Speech(10, DialogueTypeYesNo, 11, link);
        StartTalk();
        Press(ButtonConfirm);
        Press(ButtonDown);
        Press(ButtonConfirm);
        EXPECT_EQ(0, Talking) << "answer to " << link;
        EXPECT_EQ(0, CurrSpeechID);
    }
    // The loop reached the bad link by No only; this tries it as the Yes answer.
    SetUp();
    Speech(10, DialogueTypeYesNo, 1500, 12);
    StartTalk();
    Press(ButtonConfirm);
    Press(ButtonConfirm);
    EXPECT_EQ(0, Talking) << "answer to 1500";

}

// Links that lead round in a circle keep the talk open however long it goes on; a search ends
// it, and the next talk with anyone runs its chain in full from the start.
TEST_F(Dialogue, ACircleOfLinksLastsUntilASearch) {
    Speech(10, DialogueTypePlain, 11);
    Speech(11, DialogueTypePlain, 10);
    StartTalk();
    // Enough presses to go round the circle 750 times, so a limit on the number of speeches in a
    // talk would show here.
    for (int press = 0; press < 1500; ++press) Press(ButtonConfirm);
    EXPECT_EQ(1, Talking);
    Press(ButtonSearch);
    EXPECT_EQ(0, Talking);
    // No frame is painted in this test, so the search is finished by hand. JoySwitch would
    // otherwise stay 1 into the next talk.
    Searching = SearchingNone;
    JoySwitch = 0;

    Speech(10, DialogueTypePlain, 11);
    Speech(11, DialogueTypePlain, 12);
    Speech(12, DialogueTypePlain).TurnInvisable = 1;  // the closing speech's effect
    StartTalk();
    Press(ButtonConfirm);
    Press(ButtonConfirm);
    // Three speeches in a row have to run in full; anything remembered from the circle could end
    // this chain early.
    EXPECT_EQ(12, CurrSpeechID);
    EXPECT_EQ(1, Talking);
    Press(ButtonConfirm);
    EXPECT_EQ(0, Talking);
    EXPECT_EQ(1, NPC[1].IsDead);
}

TEST_F(Dialogue, ThePriestSavesOnlyOnYes) {
    test::TempWorkDir dir;
    struct stat st;
    const std::string save = "LNFData/LNFT1.sav";
    // No comes first: both passes share the folder, and a file written by Yes would still be there
    // when the No pass checks that none was written.
    for (bool yes : {false, true}) {
        SetUp();
        Speech(10, DialogueTypePriest, 11, 12);
        StartTalk();
        Press(ButtonConfirm);
        if (!yes) Press(ButtonDown);
        Press(ButtonConfirm);
        EXPECT_EQ(yes ? 11 : 12, CurrSpeechID);
        EXPECT_EQ(0, SaveYesNo);
        const bool written = ::stat(save.c_str(), &st) == 0;
        if (!yes) {
            EXPECT_FALSE(written);
            EXPECT_FALSE(SaveFailedShown);
        } else {
            // Either the game is saved, or the window says it could not be.
            EXPECT_NE(written, SaveFailedShown);
            if (SaveFailedShown) {
                // A single Confirm takes away both the failure message and the talk, without a
                // further speech.
                Press(ButtonConfirm);
                EXPECT_EQ(0, Talking);
                EXPECT_FALSE(SaveFailedShown);
            }
        }
    }
}

TEST_F(Dialogue, ASearchEndsATalkAndItsFailedSaveMessage) {
    Speech(10, DialogueTypePlain, 11);
    StartTalk();
    SaveFailedShown = true;
    Press(ButtonSearch);
    EXPECT_EQ(0, Talking);
    // Unlike a talk ended by Confirm, after which the person faces right again.
    EXPECT_EQ(FaceingUp, NPC[1].Faceing) << "the person is not turned back";
    // The message flag is looked at only after the painting that follows the search.
    PaintSearchDoorSpeech();
    EXPECT_FALSE(SaveFailedShown);
}

// A person hidden for good is marked under the same number on the twin map, whoever stands
// there under that number: a recruit with other night lines is gone from the night town too.
TEST_F(Dialogue, AHiddenPersonIsMarkedOnTheTwinByNumber) {
    test::TempWorkDir dir;
    test::StartHeadlessLibrary();
    test::MakeFolder("LNFData/Maps1");
    // Each row expects the mark. A comparison of speeches would fail the second row, a comparison
    // of sprites the third.
    const struct {
        const char* what;
        int sprite, speech;
        int16_t marked;
    } cases[] = {{"the same person", 0, 10, 1}, {"other lines", 0, 77, 1}, {"another sprite", 4, 10, 1}};
    for (const auto& c : cases) {
        SetUp();
        std::snprintf(MapValues[3].Name, sizeof MapValues[3].Name, "%s", "TownNight");
        MapValues[3].Size = 1;
        TwinLandID = 3;
        test::MapBytes twin(99);
        twin.Person(1, test::PSprite, c.sprite);
        twin.Person(1, test::PSpeech, c.speech);
        twin.Person(1, test::PCount, 1);
        ASSERT_TRUE(test::WriteMapFile("LNFData/Maps1/TownNight.dat", twin.bytes));
        // The link to 11 matters: with no next speech the closing form would run, and that one
        // does not mark the twin.
        Speech(10, DialogueTypePlain, 11).TurnInvisable = 1;
        StartTalk();
        Press(ButtonConfirm);
        EXPECT_EQ(1, SaveFiles[2].NPCDead[1]) << c.what;
        EXPECT_EQ(c.marked, SaveFiles[3].NPCDead[1]) << c.what;
        // Record 0 belongs to no map used here and must stay untouched.
        EXPECT_EQ(0, SaveFiles[0].NPCDead[1]) << c.what;
    }
}

}  // namespace
}  // namespace lnf
