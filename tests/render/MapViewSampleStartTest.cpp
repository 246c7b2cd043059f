// The first field frame of the sample game's first game, composed headless the way the story
// screen's Confirm leaves it: the chosen game loaded, its world map loaded, the hero on it.
// The frame is drawn once for each of the four animation states of the 250 ms tick; each must
// show the world map around the hero with the hero's sprite on top. With
// LNF_HEADLESS_VIEW_DIR set, the four frames are written there as world_start_<k>.bmp, the
// pictures the end-to-end test compares a real window's screenshot with.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <string>

#include "data/FileIO.h"
#include "data/Globals.h"
#include "data/LNCStructs.h"
#include "data/LNFMaps.h"
#include "data/RecordFiles.h"
#include "data/SettingsFiles.h"
#include "engine/Datafiles.h"
#include "engine/Frame.h"
#include "engine/Maps.h"
#include "engine/ModeScreens.h"
#include "engine/NewWorld.h"
#include "engine/Pages.h"
#include "engine/People.h"
#include "engine/Pictures.h"
#include "party/Party.h"
#include "tests/render/MapViewFixture.h"
#include "tests/support/DbFixture.h"
#include "tests/support/HostFake.h"

namespace lnf {
namespace {

TEST(MapViewSampleStart, HeroStandsOnTheWorldMapOfTheChosenGame) {
    const std::string folder = std::string(LNF_BINARY_DIR) + "/sample";
    if (::access((folder + "/LNFData/Graphics.dat").c_str(), F_OK) != 0)
        GTEST_SKIP() << "no sample game in " << folder;
    char previous[4096];
    ASSERT_NE(nullptr, ::getcwd(previous, sizeof previous));
    ASSERT_EQ(0, ::chdir(folder.c_str()));

    test::StartHeadlessPictures();
    test::HostFake host;
    ResetState();
    ASSERT_TRUE(Loaddat() && LoadItems() && LoadBattleCommands() && LoadShops() &&
                LoadMonsters() && LoadSpells() && LoadBattles() && LoadReturn() &&
                LoadCharacters() && LoadClass() && LoadBase())
        << DataError();
    LoadConfig();
    LoadJoystick();
    DisSound = 1;
    ASSERT_TRUE(LoadPictureDatafiles()) << DataError();
    TakePictures();
    ASSERT_TRUE(CreateMemoryPages());

    // The selection screen's Confirm on the first game, then the story screen's.
    GameID = 1;
    LoadChosenGame();
    ASSERT_EQ(0, done) << DataError();
    LandID = 1;
    ASSERT_TRUE(LoadMap(MapValues[1].Name)) << DataError();
    EnableSolidBlocks();
    PartyItems[499].Quanity = 1;
    PartyToBattleStats();
    GameStart = GameStartPlay;
    ClearCanvas();
    page_num = 1;

    const char* out = std::getenv("LNF_HEADLESS_VIEW_DIR");
    for (int k = 0; k < 4; ++k) {
        if (k > 0) {
            CheckSpriteTickCount();
            RunSpriteTicks();
        }
        BITMAP* drawn = BackPage();
        PaintPicture();
        ASSERT_EQ(drawn, ShownPage());
        // The hero's frame over the map at page pixel (320, 224): every pixel of the sprite
        // cell that is not the mask colour.
        const SpriteBlocksDef& cell = SpriteBlocks[PlayerSprite][Face];
        BITMAP* sheet = cell.IDY <= 25 ? ISprites1 : ISprites1B;
        const int sy = 32 * (cell.IDY <= 25 ? cell.IDY : cell.IDY - 26);
        int spritePixels = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const int p = getpixel(sheet, 32 * cell.IDX + x, sy + y);
                if (p == bitmap_mask_color(sheet)) continue;
                ++spritePixels;
                EXPECT_EQ(test::Colour(p), test::At(drawn, 320 + x, 224 + y)) << x << "," << y;
            }
        EXPECT_GT(spritePixels, 50) << "the hero's frame " << Face << " is drawn";
        // The map around: no black left on the page outdoors.
        EXPECT_NE((test::Rgb{0, 0, 0}), test::At(drawn, 0, 0));
        EXPECT_NE((test::Rgb{0, 0, 0}), test::At(drawn, 639, 479));
        if (out != nullptr && *out != '\0') {
            const std::string path = std::string(out) + "/world_start_" + std::to_string(k) + ".bmp";
            EXPECT_EQ(0, save_bitmap(path.c_str(), drawn, nullptr)) << path;
        }
    }

    DestroyPages();
    ReleasePictures();
    UnloadDatafiles();
    EXPECT_EQ(0, ::chdir(previous));
}

}  // namespace
}  // namespace lnf
