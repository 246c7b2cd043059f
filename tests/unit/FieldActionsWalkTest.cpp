// The direction buttons in the field: steps on foot, the bump of a refused step, one-way cells,
// water with and without the ship, sailing and stepping ashore, flying, and the facing.
#include <gtest/gtest.h>

#include "data/Globals.h"
#include "data/LNCStructs.h"
#include "data/LNFMaps.h"
#include "engine/Audio.h"
#include "engine/Walking.h"
#include "field/Field.h"
#include "tests/unit/FieldFixture.h"

namespace lnf {
namespace {

class FieldWalk : public test::FieldTest {};

struct Way {
    int role, direction, faceing, column, row;  // the cell ahead of (50, 50)
};
const Way kWays[] = {{ButtonUp, DirectBoolUp, FaceingUp, 51, 49},
                     {ButtonRight, DirectBoolRight, FaceingRight, 52, 50},
                     {ButtonDown, DirectBoolDown, FaceingDown, 51, 51},
                     {ButtonLeft, DirectBoolLeft, FaceingLeft, 50, 50}};

TEST_F(FieldWalk, AFreeCellStartsTheStepAtOnce) {
    for (const Way& w : kWays) {
        DirectBool = DirectBoolNone;
        Press(w.role);
        EXPECT_EQ(w.direction, DirectBool);
        EXPECT_EQ(w.faceing, Faceing);
        EXPECT_EQ(50, SpriteX);  // the step itself moves the player
    }
    EXPECT_TRUE(host.sleeps.empty());
    EXPECT_TRUE(audio.sounds.empty());
}

// Every grid code against every direction: free and the one-way code of the direction let the
// step in; everything else bumps, turns the player and moves nothing.
TEST_F(FieldWalk, GridCodesAdmitOnlyTheirDirection) {
    for (int code = 0; code <= 5; ++code) {
        for (const Way& w : kWays) {
            Solids[w.column][w.row].Passable = static_cast<uint8_t>(code);
            DirectBool = DirectBoolNone;
            Faceing = w.faceing == FaceingUp ? FaceingDown : FaceingUp;
            host.sleeps.clear();
            audio.sounds.clear();
            Press(w.role);
            const bool admitted = code == 0 || code == w.direction + 1;
            EXPECT_EQ(admitted ? w.direction : DirectBoolNone, DirectBool)
                << "code " << code << " direction " << w.direction;
            EXPECT_EQ(w.faceing, Faceing) << "a refused step still turns the player";
            EXPECT_EQ(admitted ? std::vector<int>{} : std::vector<int>{SoundBump}, audio.sounds);
            EXPECT_EQ(admitted ? std::vector<int>{} : std::vector<int>{200}, host.sleeps);
            Solids[w.column][w.row].Passable = 0;
        }
    }
    EXPECT_EQ(50, SpriteX);
    EXPECT_EQ(50, SpriteY);
}

TEST_F(FieldWalk, WaterRefusesWalkersUnlessTheOwnedShipIsParkedAhead) {
    test::StandOn(1, 100, 100);
    MapBlocks[102][100].ID1 = 7;  // water right of the player
    Press(ButtonRight);
    EXPECT_EQ(DirectBoolNone, DirectBool);
    EXPECT_EQ(1, audio.Count(SoundBump));

    SaveFiles[1].ShipOwn = 1;
    SaveFiles[1].ShipX = 101, SaveFiles[1].ShipY = 100;  // stored one column left of its cell
    SaveFiles[1].ShipLandID = 3;                          // parked on another map
    Press(ButtonRight);
    EXPECT_EQ(DirectBoolNone, DirectBool);

    SaveFiles[1].ShipLandID = 1;
    Press(ButtonRight);
    EXPECT_EQ(DirectBoolRight, DirectBool);
    EXPECT_EQ(2, audio.Count(SoundBump));
}

class Sailing : public FieldWalk {
protected:
    void SetUp() override {
        FieldWalk::SetUp();
        test::StandOn(1, 100, 100);
        for (int x = 90; x <= 110; ++x)
            for (int y = 90; y <= 110; ++y) MapBlocks[x][y].ID1 = 7;
        MapBlocks[102][100].ID1 = 1;  // land right of the ship
        SaveFiles[1].ShipOwn = 1;
        SaveFiles[1].InShip = 1;
        SaveFiles[1].ShipLandID = 1;
        PlayerSprite = PlayerSpriteShip;
        MapValues[1].MusicID = 12;
        Speed = 6.0;
    }
};

TEST_F(Sailing, TheShipSailsOnFreeWaterOnly) {
    Press(ButtonUp);
    EXPECT_EQ(DirectBoolUp, DirectBool);
    EXPECT_EQ(1, SaveFiles[1].InShip);

    for (int code = 1; code <= 5; ++code) {  // blocked water and one-way cells, even up-only
        DirectBool = DirectBoolNone;
        Solids[101][99].Passable = static_cast<uint8_t>(code);
        Press(ButtonUp);
        EXPECT_EQ(DirectBoolNone, DirectBool) << "code " << code;
    }
    EXPECT_EQ(5, audio.Count(SoundBump));
}

TEST_F(Sailing, SteppingAshoreParksTheShipOnTheLastWaterCell) {
    Press(ButtonRight);
    const SaveFilesDef& w = SaveFiles[1];
    EXPECT_EQ(DirectBoolRight, DirectBool);
    EXPECT_EQ(0, w.InShip);
    EXPECT_EQ(100, w.ShipX);
    EXPECT_EQ(100, w.ShipY);
    EXPECT_EQ(1, w.ShipLandID);
    EXPECT_EQ(std::vector<int>{12}, audio.tunes);
    EXPECT_EQ(1, PlayerSprite);  // the lead member's own sprite
    EXPECT_EQ(3.0, Speed);
    EXPECT_EQ(0, w.ShipFace);
}

TEST_F(Sailing, AnUndeadLeadComesAshoreWithTheUndeadSpriteAndUpSetsTheShipFacing) {
    Class[1].Undead = 1;
    MapBlocks[101][99].ID1 = 1;  // land above
    Press(ButtonUp);
    EXPECT_EQ(PlayerSpriteUndead, PlayerSprite);
    EXPECT_EQ(1, SaveFiles[1].ShipFace);
}

TEST_F(FieldWalk, WithCollisionOffEveryDirectionStepsButNeverOffTheMap) {
    SolidBool = 0;
    NMapBlocks[52][50].ID1 = 7;
    Solids[52][50].Passable = 1;
    Press(ButtonRight);
    EXPECT_EQ(DirectBoolRight, DirectBool);

    DirectBool = DirectBoolNone;
    test::StandOn(2, 98, 50);  // cell [99][50], the town's last column
    Press(ButtonRight);
    EXPECT_EQ(DirectBoolNone, DirectBool);
    test::StandOn(2, 0, 50);  // cell [1][50]
    Press(ButtonLeft);
    EXPECT_EQ(DirectBoolNone, DirectBool);
    test::StandOn(2, 50, 1);
    Press(ButtonUp);
    EXPECT_EQ(DirectBoolNone, DirectBool);
    EXPECT_EQ(3, audio.Count(SoundBump));
}

TEST_F(FieldWalk, TheTownEdgeBlocksWalkersWhateverTheGridHolds) {
    test::StandOn(2, 98, 99);  // cell [99][99]
    Solids[100][99].Passable = 0;  // stale cells beyond the town
    Solids[99][100].Passable = 0;
    Press(ButtonRight);
    Press(ButtonDown);
    EXPECT_EQ(DirectBoolNone, DirectBool);
    EXPECT_EQ(2, audio.Count(SoundBump));
}

TEST_F(FieldWalk, AnUnknownShipStateMovesNothingButTurns) {
    SaveFiles[1].InShip = 2;
    Press(ButtonLeft);
    EXPECT_EQ(DirectBoolNone, DirectBool);
    EXPECT_EQ(FaceingLeft, Faceing);
    EXPECT_TRUE(audio.sounds.empty());
}

TEST_F(FieldWalk, ATurnShowsTheNextWalkingFrameOfTheNewFacing) {
    WalkC = 1;
    Press(ButtonUp);  // down -> up
    EXPECT_EQ(0, WalkC);
    EXPECT_EQ(4, Face);
    DirectBool = DirectBoolNone;
    Press(ButtonRight);
    EXPECT_EQ(1, WalkC);
    EXPECT_EQ(5, Face);
    DirectBool = DirectBoolNone;
    Face = 9;
    Press(ButtonRight);  // no turn: the frame is the timer's
    EXPECT_EQ(1, WalkC);
    EXPECT_EQ(9, Face);
}

TEST_F(FieldWalk, WithAWindowOpenUpAndDownMoveNoPlayerAndWait200) {
    JoySwitch = 1;
    for (int role : {ButtonUp, ButtonDown, ButtonRight, ButtonLeft}) Press(role);
    EXPECT_EQ(DirectBoolNone, DirectBool);
    EXPECT_EQ((std::vector<int>{200, 200}), host.sleeps);
    EXPECT_EQ(FaceingDown, Faceing);
}

}  // namespace
}  // namespace lnf
