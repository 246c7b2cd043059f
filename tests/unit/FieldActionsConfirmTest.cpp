// Confirm in the field: boarding and landing the bird, the talk reach and the talk start, and
// the end of a talk on the next Confirm.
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

// Sets up the game's globals by hand, presses Confirm and checks what the press left in those
// globals and in the logged sounds, tunes and waits. FieldConfirm places people around a player in
// the town; Bird builds on it and moves the player onto an owned bird on the world map. Confirm
// works as a toggle in both, so its effect depends on what the press before it left behind. A
// position is stored one column left of its cell: at (50, 50) the player is on cell [51][50], and
// the row is the same.
class FieldConfirm : public test::FieldTest {
protected:
    void SetUp() override {
        FieldTest::SetUp();
        MapValues[1].MusicID = 12;
    }
    // NPCCount is only ever raised here, so a test that starts over must reset it. The speech
    // number is 100 + n, which lets CurrSpeechID show who was picked: person 3 gives 103.
    static void Person(int n, int x, int y, int faceing = FaceingDown) {
        if (NPCCount < n) NPCCount = n;
        NPC[n].X = static_cast<int16_t>(x);
        NPC[n].Y = static_cast<int16_t>(y);
        NPC[n].Faceing = static_cast<int16_t>(faceing);
        NPC[n].SpeechID = static_cast<int16_t>(100 + n);
    }
};

TEST_F(FieldConfirm, ThePersonOnTheFacedCellTurnsToThePlayerAndTalks) {
    const struct {
        int faceing, column, row;
        int16_t turnedTo;
    } cases[] = {{FaceingUp, 51, 49, FaceingDown},
                 {FaceingDown, 51, 51, FaceingUp},
                 {FaceingRight, 52, 50, FaceingLeft},
                 {FaceingLeft, 50, 50, FaceingRight}};
    for (const auto& c : cases) {
        // The press of the previous case left a talk open; without this reset the next Confirm
        // would end that talk instead of starting one.
        Talking = 0, JoySwitch = 0;
        NPCCount = 0;
        // The starting facing must differ from the expected one, or a missing turn would go
        // unnoticed: Left where Up is expected, Up in the other three cases.
        Person(1, c.column, c.row, FaceingUp == c.turnedTo ? FaceingLeft : FaceingUp);
        const int16_t before = NPC[1].Faceing;
        Faceing = c.faceing;
        audio.sounds.clear();
        host.sleeps.clear();
        Press(ButtonConfirm);
        EXPECT_EQ(1, Talking) << "facing " << c.faceing;
        EXPECT_EQ(1, JoySwitch);
        EXPECT_EQ(1, NPCCurrent);
        EXPECT_EQ(101, CurrSpeechID);
        EXPECT_EQ(c.turnedTo, NPC[1].Faceing);
        EXPECT_EQ(before, NPC[1].TFaceing);
        EXPECT_EQ(std::vector<int>{SoundConfirm}, audio.sounds);
        EXPECT_EQ(test::HostFake::HoldOf(500), host.sleeps);
    }
}

TEST_F(FieldConfirm, TheTalkReachesOneCellAndTheLastPersonThereTalks) {
    Faceing = FaceingRight;
    Person(1, 53, 50);  // two cells ahead: out of reach
    Press(ButtonConfirm);
    EXPECT_EQ(0, Talking);

    Person(2, 52, 50);
    Person(3, 52, 50);
    Person(4, 52, 50);
    // Being hidden takes person 4 out of the search, so the highest number left on the cell is 3.
    NPC[4].IsDead = 1;  // hidden
    Press(ButtonConfirm);
    EXPECT_EQ(1, Talking);
    EXPECT_EQ(3, NPCCurrent);
    EXPECT_EQ(103, CurrSpeechID);
}

TEST_F(FieldConfirm, TheNextConfirmEndsTheTalkAndThePersonTurnsBack) {
    Faceing = FaceingUp;
    Person(1, 51, 49, FaceingRight);
    Press(ButtonConfirm);
    ASSERT_EQ(1, Talking);
    Press(ButtonConfirm);
    EXPECT_EQ(0, Talking);
    EXPECT_EQ(0, JoySwitch);
    EXPECT_EQ(FaceingRight, NPC[1].Faceing);
    Press(ButtonUp);  // the window is closed: the player walks again
    // Person blocks no cell in Solids, so the step starts although the person stands on the cell
    // ahead.
    EXPECT_EQ(DirectBoolUp, DirectBool);
}

class Bird : public FieldConfirm {
protected:
    void SetUp() override {
        // The base puts the player in the town, so it has to run before the move to the world map.
        FieldConfirm::SetUp();
        test::StandOn(1, 100, 100);  // cell [101][100] of the world
        SaveFiles[1].BirdOwn = 1;
        SaveFiles[1].BirdX = 100, SaveFiles[1].BirdY = 100;
        SaveFiles[1].BirdLandID = 1;
    }
};

TEST_F(Bird, ConfirmOnTheOwnedBirdBoardsItAndTurnsCollisionOff) {
    Press(ButtonConfirm);
    const SaveFilesDef& w = SaveFiles[1];
    EXPECT_EQ(1, w.InBird);
    EXPECT_EQ(0, w.BirdX);
    EXPECT_EQ(0, w.BirdY);
    EXPECT_EQ(PlayerSpriteBird, PlayerSprite);
    EXPECT_EQ(10.0, Speed);
    EXPECT_EQ(0, SolidBool);
    EXPECT_EQ(std::vector<int>{MusicBird}, audio.tunes);

    // Flying, every direction steps: walls and water included.
    Solids[102][100].Passable = 1;
    MapBlocks[101][99].ID1 = 7;
    Press(ButtonRight);
    EXPECT_EQ(DirectBoolRight, DirectBool);
    // A press only starts a step and leaves the position alone, so once this is cleared Up is
    // tried from the same cell.
    DirectBool = DirectBoolNone;
    Press(ButtonUp);
    EXPECT_EQ(DirectBoolUp, DirectBool);
}

TEST_F(Bird, NoBoardingUnlessOwnedHereAndUnderThePlayer) {
    const struct {
        const char* what;
        int own, x, land;
    } cases[] = {{"not owned", 0, 100, 1}, {"elsewhere", 1, 101, 1}, {"another map", 1, 100, 3}};
    // Each case breaks one of the three boarding conditions and keeps the other two; BirdY stays
    // at 100 from SetUp.
    for (const auto& c : cases) {
        SaveFiles[1].BirdOwn = static_cast<int16_t>(c.own);
        SaveFiles[1].BirdX = static_cast<int16_t>(c.x);
        SaveFiles[1].BirdLandID = static_cast<int16_t>(c.land);
        Press(ButtonConfirm);
        EXPECT_EQ(0, SaveFiles[1].InBird) << c.what;
        EXPECT_EQ(1, SolidBool) << c.what;
    }
}

TEST_F(Bird, LandsOnlyOnFreeLandWithoutALayerTwoBlock) {
    // Flight is set by hand without touching SolidBool, yet 0 is expected even after a refused
    // landing.
    SaveFiles[1].InBird = 1;
    SaveFiles[1].BirdOwn = 1;
    SaveFiles[1].BirdX = SaveFiles[1].BirdY = 0;
    PlayerSprite = PlayerSpriteBird;
    const struct {
        const char* what;
        int id1, id2, solid;
    } refused[] = {{"water", 7, 0, 0}, {"layer 2", 1, 2, 0}, {"blocked", 1, 0, 1}};
    for (const auto& c : refused) {
        MapBlocks[101][100].ID1 = static_cast<int16_t>(c.id1);
        MapBlocks[101][100].ID2 = static_cast<int16_t>(c.id2);
        Solids[101][100].Passable = static_cast<uint8_t>(c.solid);
        Press(ButtonConfirm);
        EXPECT_EQ(1, SaveFiles[1].InBird) << c.what;
        EXPECT_EQ(0, SolidBool) << c.what;
    }

    MapBlocks[101][100].ID1 = 1;
    MapBlocks[101][100].ID2 = 0;
    Solids[101][100].Passable = 0;
    Press(ButtonConfirm);
    const SaveFilesDef& w = SaveFiles[1];
    EXPECT_EQ(0, w.InBird);
    // The bird is parked at the player's stored position, not at cell column 101, the same form
    // that boarding matches.
    EXPECT_EQ(100, w.BirdX);
    EXPECT_EQ(100, w.BirdY);
    EXPECT_EQ(1, w.BirdLandID);
    EXPECT_EQ(1, w.BirdFace);
    EXPECT_EQ(1, PlayerSprite);
    EXPECT_EQ(1, SolidBool);
    EXPECT_EQ(3.0, Speed);
    // The whole log is compared, so the three refused landings must have started no tune.
    EXPECT_EQ(std::vector<int>{12}, audio.tunes);
}

// Landing reads the cells of the map the party is on.
TEST_F(Bird, LandingInATownReadsTheTownCells) {
    test::StandOn(2, 50, 50);
    SaveFiles[1].InBird = 1;
    MapBlocks[51][50].ID1 = 7;    // world water at the same numbers
    NMapBlocks[51][50].ID1 = 1;   // town ground
    Press(ButtonConfirm);
    EXPECT_EQ(0, SaveFiles[1].InBird);
    // SetUp left 1 here, so 2 proves that landing records the current map.
    EXPECT_EQ(2, SaveFiles[1].BirdLandID);
}

}  // namespace
}  // namespace lnf
