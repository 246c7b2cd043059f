// Inns on the field buttons: a night with too little gold and with enough, the healing of the
// living members, the morning after dusk on the day twin, and the answers that leave.
#include <gtest/gtest.h>

#include <string>

#include "data/Codes.h"
#include "data/Globals.h"
#include "data/LNCStructs.h"
#include "data/LNFMaps.h"
#include "data/RecordFiles.h"
#include "data/Text.h"
#include "engine/Audio.h"
#include "field/Field.h"
#include "field/Shops.h"
#include "party/Party.h"
#include "tests/unit/FieldFixture.h"
#include "tests/unit/MapFixture.h"

namespace lnf {
namespace {

class Inn : public test::FieldTest {
protected:
    void SetUp() override {
        FieldTest::SetUp();
        MakeParty(3);
        Shops[2].ShopType = ShopTypeInn;
        Shops[2].InnPrice = 30;
        FlagsCount = 1;
        PermFlags[1].Type = FlagTypeShop;
        PermFlags[1].X = static_cast<int16_t>(SpriteX);
        PermFlags[1].Y = static_cast<int16_t>(SpriteY + 1);
        PermFlags[1].Amount = 2;
        PartyGold = 40;
        DayTime = DayTimeDay;
        DayTimeSteps = 77;
        // Hurt members; member 3 is dead.
        for (int m = 1; m <= 3; ++m) {
            Party[m].HPMax2 = 100 + m;
            Party[m].MPMax2 = 50 + m;
            Party[m].HP = 10;
            Party[m].MP = 5;
        }
        Party[3].Dead = 1;
        Party[3].HP = 0;
        PartyToBattleStats();
    }
    static void MakeParty(int n) { test::MakeParty(n); }
    static void ExpectHealed() {
        for (int m = 1; m <= 2; ++m) {
            EXPECT_EQ(100 + m, Party[m].HP) << "member " << m;
            EXPECT_EQ(50 + m, Party[m].MP) << "member " << m;
            EXPECT_EQ(100 + m, BattleLogic[m].HP) << "slot " << m;
        }
        EXPECT_EQ(0, Party[3].HP);  // the dead stay dead
        EXPECT_EQ(1, Party[3].Dead);
    }
};

TEST_F(Inn, TooLittleGoldSendsThePartyAwayUnrested) {
    PartyGold = 29;
    Press(ButtonConfirm);
    ASSERT_EQ(ShopStageWelcome, ShopStage);
    Press(ButtonConfirm);  // "Yes"
    EXPECT_EQ(ShopStageInnNoGold, ShopStage);
    EXPECT_EQ(1, ShopCursor);
    EXPECT_EQ(29, PartyGold);
    EXPECT_EQ(10, Party[1].HP);
    Press(ButtonCancel);  // ignored at the inn's own stages
    EXPECT_EQ(ShopStageInnNoGold, ShopStage);
    Press(ButtonConfirm);
    EXPECT_EQ(ShopStageInnFarewell, ShopStage);
    Press(ButtonConfirm);
    EXPECT_EQ(ShopStageNone, ShopStage);
    EXPECT_EQ(0, JoySwitch);
}

TEST_F(Inn, ANightByDayPaysHealsTheLivingAndStartsTheDayAgain) {
    Press(ButtonConfirm);
    Press(ButtonConfirm);
    EXPECT_EQ(ShopStageInnNight, ShopStage);
    EXPECT_EQ(10, PartyGold);
    EXPECT_EQ(DayTimeDay, DayTime);
    EXPECT_EQ(0, DayTimeSteps);
    EXPECT_EQ(2, LandID);
    EXPECT_TRUE(audio.tunes.empty());  // nothing was loaded again
    ExpectHealed();
    Press(ButtonCancel);
    EXPECT_EQ(ShopStageInnNight, ShopStage);
    Press(ButtonConfirm);  // the night is not cut short
    EXPECT_EQ(ShopStageInnNight, ShopStage);
}

TEST_F(Inn, AnAlwaysDarkMapWakesAtNight) {
    MapValues[2].DayNightRotation = DayNightRotationNight;
    Press(ButtonConfirm);
    Press(ButtonConfirm);
    EXPECT_EQ(DayTimeNight, DayTime);
}

TEST_F(Inn, NoLeavesAndCancelChangesTheMind) {
    Press(ButtonConfirm);
    Press(ButtonDown);
    EXPECT_EQ(2, ShopCursor);
    Press(ButtonConfirm);
    EXPECT_EQ(ShopStageInnCancel, ShopStage);
    EXPECT_EQ(1, ShopCursor);
    EXPECT_EQ(40, PartyGold);
    Press(ButtonConfirm);
    EXPECT_EQ(ShopStageNone, ShopStage);

    // Cancel at the greeting: Confirm does nothing then, a second Cancel closes.
    Press(ButtonConfirm);
    Press(ButtonCancel);
    EXPECT_EQ(ShopStageCancel, ShopStage);
    Press(ButtonConfirm);
    EXPECT_EQ(ShopStageCancel, ShopStage);
    Press(ButtonCancel);
    EXPECT_EQ(ShopStageNone, ShopStage);
}

// At dusk or night the party wakes on the map's day twin, on the same spot; without a twin the
// map is loaded again.
class InnNightLoads : public Inn {
protected:
    void SetUp() override {
        Inn::SetUp();
        test::StartHeadlessLibrary();
        test::MakeFolder("LNFData/Maps2");
        ASSERT_TRUE(test::BlockBytes().Write());
        ASSERT_TRUE(SaveSpeeches(2));  // a town brings its speeches
        SetText(MapValues[3].Name, "TownByDay");
        MapValues[3].Size = 1;
        MapValues[3].Outside = 1;
        MapValues[3].MusicID = 13;
        WriteTown("Town", 3);
        WriteTown("TownByDay", 2);
        TwinLandID = 3;
    }
    // A town whose twin is `twin`, with the inn's counter below the player.
    static void WriteTown(const std::string& name, int twin) {
        test::MapBytes map(99);
        map.Flag(1, test::FCount, 1);
        map.Flag(2, test::FCount, twin);
        map.Flag(1, test::FType, FlagTypeShop);
        map.Flag(1, test::FX, 50);
        map.Flag(1, test::FY, 51);
        map.Flag(1, test::FAmount, 2);
        ASSERT_TRUE(test::WriteMapFile("LNFData/Maps2/" + name + ".dat", map.bytes));
    }

    test::TempWorkDir dir;
};

TEST_F(InnNightLoads, AtDuskThePartyWakesOnTheTwinAtTheSamePlace) {
    DayTime = DayTimeDusk;
    Press(ButtonConfirm);
    Press(ButtonConfirm);
    EXPECT_EQ(ShopStageInnNight, ShopStage);
    EXPECT_EQ(3, LandID);
    EXPECT_EQ(2, TwinLandID);  // the twin's own twin, from its file
    EXPECT_EQ(50, SpriteX);
    EXPECT_EQ(50, SpriteY);
    EXPECT_EQ(DayTimeDay, DayTime);
    EXPECT_EQ(std::vector<int>{13}, audio.tunes);
    ExpectHealed();
}

TEST_F(InnNightLoads, AtNightWithoutATwinTheMapIsLoadedAgain) {
    TwinLandID = 0;
    DayTime = DayTimeNight;
    Press(ButtonConfirm);
    Press(ButtonConfirm);
    EXPECT_EQ(2, LandID);
    EXPECT_EQ(std::vector<int>{11}, audio.tunes);
    EXPECT_EQ(DayTimeDay, DayTime);
    ExpectHealed();
}

TEST_F(InnNightLoads, ATwinOutsideTheMapTableIsNoTwin) {
    TwinLandID = kMapValues;
    DayTime = DayTimeNight;
    Press(ButtonConfirm);
    Press(ButtonConfirm);
    EXPECT_EQ(2, LandID);
    EXPECT_EQ(std::vector<int>{11}, audio.tunes);
}

TEST_F(InnNightLoads, ATwinThatCannotBeLoadedLeavesThePartyOnItsMap) {
    SetText(MapValues[3].Name, "Gone");  // no such file
    DayTime = DayTimeNight;
    Press(ButtonConfirm);
    testing::internal::CaptureStderr();
    Press(ButtonConfirm);
    EXPECT_EQ("LNFPlay: LNFData/Maps2/Gone.dat: no such map file\n",
              testing::internal::GetCapturedStderr());
    EXPECT_EQ(ShopStageInnNight, ShopStage);
    EXPECT_EQ(2, LandID);
    EXPECT_EQ(50, SpriteX);
    EXPECT_EQ(50, SpriteY);
    EXPECT_EQ(DayTimeDay, DayTime);
    ExpectHealed();
}

}  // namespace
}  // namespace lnf
