// The new-world tables of a chosen game, the tune and sample slots, and the pictures taken
// out of the datafiles by their object numbers.
#include <allegro.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "data/FileIO.h"
#include "data/Globals.h"
#include "data/LNCStructs.h"
#include "data/LNFMaps.h"
#include "data/RecordFiles.h"
#include "engine/Audio.h"
#include "engine/Datafiles.h"
#include "engine/NewWorld.h"
#include "engine/Pictures.h"
#include "tests/support/DbFixture.h"
#include "tests/unit/NewWorldFixture.h"

namespace lnf {
namespace {

using test::FakeDatafile;
using test::StartHeadless;

// LoadData reads the setup records from disk, so each test first writes them into its own working
// directory. The six coordinates all differ, so a mix-up of X and Y, or of player, ship and bird,
// shows in the results.
class NewWorldTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::FillMinimalDatabase();
        ResetAudio();
        SetupGame[1].StartingX = 30;
        SetupGame[1].StartingY = 40;
        SetupGame[1].ShipX = 31;
        SetupGame[1].ShipY = 41;
        SetupGame[1].BirdX = 32;
        SetupGame[1].BirdY = 42;
        ASSERT_TRUE(SaveSetupGame());
    }
    void TearDown() override {
        // The pointers are only dropped, not unloaded: they lead to locals of the test body, which
        // are gone by now.
        MusicData = SoundData = BMPData = MiscData = ScreenData = nullptr;
        ResetAudio();
        ReleasePictures();
    }
    // As a member it exists before SetUp writes the setup file and lasts until after TearDown.
    test::TempWorkDir dir;
};

// Frames are numbered through all sprites, eight to a sprite, and laid out 25 to a row: n =
// (sprite - 1) * 8 + frame, column n % 25, row n / 25. Sprite 195, frame 8 gives 1552 + 8 = 1560,
// hence column 10, row 62. Cell 0 of the sheet is not used by sprite 1, whose first frame is n =
// 1.
TEST_F(NewWorldTest, SpriteFrameCells) {
    ASSERT_TRUE(LoadData());
    struct Case {
        int sprite, frame, column, row;
    };
    const Case cases[] = {{1, 1, 1, 0}, {1, 8, 8, 0}, {4, 1, 0, 1}, {22, 7, 0, 7},
                          {82, 2, 0, 26}, {195, 8, 10, 62}};
    for (const Case& c : cases) {
        EXPECT_EQ(SpriteBlocks[c.sprite][c.frame].IDX, c.column) << c.sprite << "/" << c.frame;
        EXPECT_EQ(SpriteBlocks[c.sprite][c.frame].IDY, c.row) << c.sprite << "/" << c.frame;
    }
}

// Blocks follow the same 25 to a row, by their own number: 25 is column 0 of row 1, and 300 is
// column 0 of row 12. The window pieces take columns 0 to 9 and the doors 10 to 16, all in row 0.
TEST_F(NewWorldTest, BlockWindowAndDoorCells) {
    ASSERT_TRUE(LoadData());
    EXPECT_EQ(Blocks1[1].X, 1);
    EXPECT_EQ(Blocks1[25].X, 0);
    EXPECT_EQ(Blocks1[25].Y, 1);
    EXPECT_EQ(Blocks1[300].X, 0);
    EXPECT_EQ(Blocks1[300].Y, 12);
    for (int k = 1; k <= 10; ++k) {
        EXPECT_EQ(DWindow[k].IDX, k - 1);
        EXPECT_EQ(DWindow[k].IDY, 0);
    }
    for (int k = 1; k <= 7; ++k) {
        EXPECT_EQ(Door[k].X, 9 + k);
        EXPECT_EQ(Door[k].Y, 0);
    }
}

TEST_F(NewWorldTest, TheChosenGamesStartAndMenuSizes) {
    GameID = 1;
    // Leftovers of an earlier game are planted here; the load has to overwrite each of them, not
    // rely on fresh globals.
    SaveFiles[1].ShipOwn = SaveFiles[1].BirdOwn = 1;
    DirectBool = 2;
    DirectBX = 12.0;
    BattleBool = 1;
    RepelOn = 1;
    ReturnSelected = 9;
    ASSERT_TRUE(LoadData());
    EXPECT_EQ(LandID, 1);
    EXPECT_EQ(SpriteX, 30);
    EXPECT_EQ(SpriteY, 40);
    const SaveFilesDef& w = SaveFiles[1];
    // Ship and bird are placed on the starting map at their own coordinates, yet are not owned at
    // the start.
    EXPECT_EQ(w.ShipLandID, 1);
    EXPECT_EQ(w.ShipX, 31);
    EXPECT_EQ(w.ShipY, 41);
    EXPECT_EQ(w.BirdLandID, 1);
    EXPECT_EQ(w.BirdX, 32);
    EXPECT_EQ(w.BirdY, 42);
    EXPECT_EQ(w.ShipOwn, 0);
    EXPECT_EQ(w.BirdOwn, 0);
    EXPECT_EQ(DirectBool, 0);
    EXPECT_EQ(DirectBX, 0.0);
    EXPECT_EQ(BattleBool, 0);
    EXPECT_EQ(RepelOn, 0);
    EXPECT_EQ(ReturnSelected, 1);
    EXPECT_EQ(Face, 1);
    EXPECT_EQ(Faceing, 1);
    for (int level : {1, 2, 4}) EXPECT_EQ(Menu[level].CommandIDCount, 6);
    EXPECT_EQ(Menu[897].CommandIDCount, 50);
    EXPECT_EQ(Menu[3].CommandIDCount, CharBattleCount);

    // A second load in the same process must replace the first. Only the map is checked, as the
    // fixture gives positions to game 1 alone.
    GameID = 4;
    ASSERT_TRUE(LoadData());
    EXPECT_EQ(LandID, 166) << "the fourth game starts on its own first map";
}

// SetUp has just written this file, so its absence is the only thing that can differ from the
// loads that succeed.
TEST_F(NewWorldTest, MissingSetupFileIsReported) {
    std::remove("LNFData/SG.dat");
    EXPECT_FALSE(LoadData());
    EXPECT_NE(DataError().find("SG.dat"), std::string::npos) << DataError();
}

// Slots count from 1 and objects from 0, so slot n holds object n - 1 and slot 0 stays empty: tune
// 61 is object 60, sample 22 is object 21. With DisSound at 1 the slots stay null although both
// datafiles are there.
TEST_F(NewWorldTest, TuneAndSampleSlotsOnlyWithAudioOn) {
    FakeDatafile music(kMusicObjects, DAT_MIDI), sound(kSoundObjects, DAT_SAMPLE);
    MusicData = music.data();
    SoundData = sound.data();
    DisSound = 1;
    ASSERT_TRUE(LoadData());
    for (MIDI* m : MusicFx) EXPECT_EQ(m, nullptr);
    for (SAMPLE* s : SoundFx) EXPECT_EQ(s, nullptr);

    DisSound = 0;
    ASSERT_TRUE(LoadData());
    EXPECT_EQ(MusicFx[0], nullptr);
    EXPECT_EQ(MusicFx[1], music.objects[0].dat);
    EXPECT_EQ(MusicFx[61], music.objects[60].dat);
    EXPECT_EQ(SoundFx[0], nullptr);
    EXPECT_EQ(SoundFx[1], sound.objects[0].dat);
    EXPECT_EQ(SoundFx[22], sound.objects[21].dat);
}

// Each bitmap is one pixel wider than its object number, so a width tells which object was taken:
// 13 means object 12. Several pictures depend on the chosen game.
TEST(Pictures, TakenByTheirObjectNumbers) {
    StartHeadless();
    test::FillMinimalDatabase();
    std::vector<BITMAP*> bitmaps;
    auto sheetFile = [&](int count) {
        FakeDatafile d(count, DAT_BITMAP);
        for (int i = 0; i < count; ++i) {
            bitmaps.push_back(create_bitmap(1 + i, 1));
            d.objects[i].dat = bitmaps.back();
        }
        return d;
    };
    FakeDatafile screen = sheetFile(kScreenObjects), graphics = sheetFile(kGraphicsObjects),
                 monsters = sheetFile(2);
    ScreenData = screen.data();
    MiscData = graphics.data();
    BMPData = monsters.data();
    // The record claims four pictures but the file has two, so the third slot must stay null.
    Monsters[1].MonsterCount = 4;
    GameID = 3;
    TakePictures();
    // A picture that was not taken counts as width 0, so it fails the comparison instead of being
    // read through null.
    auto width = [](BITMAP* b) { return b ? b->w : 0; };
    EXPECT_EQ(width(IRepel), 1);
    EXPECT_EQ(width(CursorBMP), 2);
    EXPECT_EQ(width(IDark), 3);
    EXPECT_EQ(width(IDark2), 4);
    EXPECT_EQ(width(ECursorBMP), 5);
    EXPECT_EQ(width(IEnd), 8);      // object 7: game 3
    EXPECT_EQ(width(IMainTitle), 10);
    EXPECT_EQ(width(IStory), 13);   // object 12
    EXPECT_EQ(width(ITitle), 17);   // object 16
    EXPECT_EQ(width(ISprites1), 1);
    EXPECT_EQ(width(IFirstBlocks1), 4);
    EXPECT_EQ(width(ISecondBlocks3), 9);
    EXPECT_EQ(width(IMisc1), 10);
    EXPECT_EQ(width(ISprites3B), 15);
    EXPECT_EQ(width(Mon[1]), 1);
    EXPECT_EQ(width(Mon[2]), 2);
    EXPECT_EQ(Mon[3], nullptr) << "only the pictures that are there";
    GameID = 1;
    // Changing the game takes its pictures anew: the title moves from object 16 for game 3 to
    // object 14 for game 1.
    TakeGamePictures();
    EXPECT_EQ(width(ITitle), 15);
    // Releasing must only forget the pointers. The bitmaps belong to this test, which destroys
    // them itself below; freeing them here would free them twice.
    ReleasePictures();
    EXPECT_EQ(ITitle, nullptr);
    EXPECT_EQ(Mon[1], nullptr);
    ScreenData = MiscData = BMPData = nullptr;
    for (BITMAP* b : bitmaps) destroy_bitmap(b);
}

}  // namespace
}  // namespace lnf
