// The field frame: the canvas copy with the step's offset, the overlays and the player, the
// world overview frame, the inn night, the border bars and the page protocol.
#include <gtest/gtest.h>

#include <string>

#include "data/Globals.h"
#include "data/LNCStructs.h"
#include "data/LNFMaps.h"
#include "engine/Frame.h"
#include "engine/MapView.h"
#include "engine/Pages.h"
#include "engine/Pictures.h"
#include "tests/render/MapViewFixture.h"
#include "tests/support/DbFixture.h"
#include "tests/support/HostFake.h"

namespace lnf {
namespace {

using test::At;
using test::Colour;
using test::Rgb;

const Rgb kBlack{0, 0, 0};

// A canvas whose every pixel tells its own column and row.
void CodedCanvas() {
    for (int y = 0; y < kCanvasH; ++y)
        for (int x = 0; x < kCanvasW; ++x)
            putpixel(vimage, x, y, makecol(x % 256, y % 256, (x / 256) * 64 + (y / 256) * 16));
}
Rgb CanvasAt(int x, int y) { return Colour(makecol(x % 256, y % 256, (x / 256) * 64 + (y / 256) * 16)); }

class FieldFrame : public ::testing::Test {
protected:
    void SetUp() override {
        test::FillMinimalDatabase();
        test::MakeFixturePictures();
        LandID = 1;
        SpriteX = SpriteY = 250;
        GameStart = GameStartPlay;
        DisSound = 1;
        page_num = 1;
        for (int x = 240; x <= 262; ++x)
            for (int y = 240; y <= 260; ++y) MapBlocks[x][y] = MapDef{1, 0, 0};
    }
    test::HostFake host;
};

TEST_F(FieldFrame, CanvasCopyFollowsTheTruncatedScrollOffset) {
    struct Case {
        double bx, by;
        int canvasX0, canvasY0;  // canvas pixel shown at page pixel (0, 0)
    } cases[] = {{-32.0, 0.0, 0, 32}, {0.0, 0.0, 32, 32}, {32.0, 32.0, 64, 64},
                 {2.9, -2.9, 34, 30}, {-2.9, 2.9, 30, 34}};
    CodedCanvas();
    for (const Case& c : cases) {
        clear_to_color(BackPage(), makecol(255, 255, 255));
        DirectBX = c.bx;
        DirectBY = c.by;
        DisplayScreen();
        EXPECT_EQ(CanvasAt(c.canvasX0, c.canvasY0), At(BackPage(), 0, 0)) << c.bx << "," << c.by;
        EXPECT_EQ(CanvasAt(c.canvasX0 + 600, c.canvasY0 + 400), At(BackPage(), 600, 400));
    }
    // With 32.0 the canvas ends two pixels before the page's right and bottom edges.
    DirectBX = DirectBY = 32.0;
    clear_to_color(BackPage(), makecol(255, 255, 255));
    DisplayScreen();
    EXPECT_EQ(CanvasAt(701, 132), At(BackPage(), 637, 68));
    EXPECT_EQ((Rgb{255, 255, 255}), At(BackPage(), 638, 68));
    EXPECT_EQ((Rgb{255, 255, 255}), At(BackPage(), 639, 68));
    EXPECT_EQ((Rgb{255, 255, 255}), At(BackPage(), 100, 478));
}

// The frame clears only what the canvas copy will not cover: at the ends of a step the page's
// last two columns or rows, or none, must come out black whatever the page held before.
TEST_F(FieldFrame, PageEdgesOutsideTheCanvasAreBlack) {
    struct Case {
        double bx, by;
        bool rightBlack, bottomBlack;
    } cases[] = {{32.0, 32.0, true, true}, {31.5, 0.0, true, false}, {30.9, 30.9, false, false},
                 {-32.0, -32.0, false, false}, {0.0, 32.0, false, true}};
    for (const Case& c : cases) {
        for (BITMAP* p : page) clear_to_color(p, makecol(255, 255, 255));
        DirectBX = c.bx;
        DirectBY = c.by;
        BITMAP* drawn = BackPage();
        PaintPicture();
        EXPECT_EQ(c.rightBlack, At(drawn, 639, 100) == kBlack) << c.bx << "," << c.by;
        EXPECT_EQ(c.bottomBlack, At(drawn, 100, 479) == kBlack) << c.bx << "," << c.by;
        EXPECT_NE((Rgb{255, 255, 255}), At(drawn, 0, 0));
        EXPECT_NE((Rgb{255, 255, 255}), At(drawn, 639, 479));
    }
}

TEST_F(FieldFrame, ShowsTheBackPageWithThePlayerAndSwaps) {
    PlayerSprite = 2;
    Face = 3;
    const int before = ticks.load();
    BITMAP* drawn = BackPage();
    PaintPicture();
    EXPECT_EQ(drawn, ShownPage());
    EXPECT_EQ(0, page_num);
    EXPECT_EQ(before + 1, ticks.load());
    EXPECT_TRUE(host.sleeps.empty());
    // The player's figure at page pixel (320, 224), over the player's cell.
    const int frame = SpriteBlocks[2][3].IDX + 25 * SpriteBlocks[2][3].IDY;
    EXPECT_EQ(Colour(test::KindColour(3, frame, 1)), At(drawn, 320 + 16, 224 + 20));
    EXPECT_EQ(Colour(test::KindColour(1, 1, 1)), At(drawn, 320 + 2, 224 + 2));
    PaintPicture();
    EXPECT_EQ(1, page_num);
    EXPECT_EQ(page[0], ShownPage());
}

TEST_F(FieldFrame, DarknessRepelAndTheirOrder) {
    struct Case {
        int8_t dark;
        uint8_t repel;
        Rgb corner;  // page pixel (2, 2): the overlay's dark part, or the map
        Rgb repelRing;
    } cases[] = {
        {0, 0, Colour(test::KindColour(1, 1, 1)), Colour(test::KindColour(1, 1, 1))},
        {1, 0, Colour(makecol(0, 0, 40)), Colour(test::KindColour(1, 1, 1))},
        {2, 1, Colour(makecol(0, 0, 40)), Colour(makecol(0, 0, 40))},
    };
    for (const Case& c : cases) {
        Dark = c.dark;
        RepelOn = c.repel;
        PlayerSprite = 2;
        Face = 1;
        ClearCanvas();
        BITMAP* drawn = BackPage();
        PaintPicture();
        EXPECT_EQ(c.corner, At(drawn, 2, 2)) << int{c.dark};
        // Page pixel (180, 230) lies outside IDark's hole (224 pixels around the player) and
        // inside IDark2's (352): dark under IDark; under IDark2 the canvas, which a dark map
        // does not draw so far from the player.
        const Rgb far = c.dark == 0 ? Colour(test::KindColour(1, 1, 1))
                                    : (c.dark == 1 ? Colour(makecol(0, 0, 40)) : kBlack);
        EXPECT_EQ(far, At(drawn, 180, 230)) << int{c.dark};
        EXPECT_EQ(c.repelRing, At(drawn, 316, 215)) << int{c.dark};  // the repel ring
    }
}

TEST_F(FieldFrame, OverviewFrameHoldsFiveSecondsWithMarksAndNoPlayer) {
    PlayerSprite = 2;
    Face = 1;
    CreateMap = 1;
    Dark = 1;
    BITMAP* drawn = BackPage();
    PaintPicture();
    EXPECT_EQ(0, CreateMap);
    // Held in short slices, the keyboard read after each.
    EXPECT_EQ(5000, host.TotalSleep());
    EXPECT_EQ(50u, host.sleeps.size());
    EXPECT_EQ(50, host.polls);
    // The crossed box: page pixels SpriteX + 63 .. + 73 across, SpriteY - 17 .. - 7 down.
    const Rgb red{255, 0, 0};
    EXPECT_EQ(red, At(drawn, 250 + 63, 250 - 17));
    EXPECT_EQ(red, At(drawn, 250 + 73, 250 - 7));
    EXPECT_EQ(red, At(drawn, 250 + 68, 250 - 12));  // the crossing
    // The outline copies from (68 + k, k - 12) to (563 + k, 483 + k).
    const Rgb purple = Colour(makecol(128, 0, 128));
    EXPECT_EQ(purple, At(drawn, 68, 100));
    EXPECT_EQ(purple, At(drawn, 78, 100));
    EXPECT_EQ(purple, At(drawn, 563, 200));
    // Cell [i][j] of the overview shows at page pixel (67 + i, j - 13).
    EXPECT_EQ(Colour(test::KindColour(1, 1, 1)), At(drawn, 67 + 240, 255 - 13));
    // No player sprite and no darkness: the overview's ground (block 0 outside the fixture's
    // patch) where the player would be, and the canvas as it was outside the overview.
    EXPECT_EQ(Colour(test::KindColour(1, 0, 1)), At(drawn, 320 + 16, 224 + 20));
    EXPECT_EQ(kBlack, At(drawn, 2, 2));
}

TEST_F(FieldFrame, EscThenYDuringTheOverviewEndTheGame) {
    CreateMap = 1;
    host.QueuePolls({{}, {{KEY_ESC, true}}, {{KEY_Y, true}}});
    PaintPicture();
    EXPECT_EQ(-1, done);
    EXPECT_EQ(0, CreateMap);
    EXPECT_EQ(3, host.polls);
    EXPECT_EQ(100 + 100 + 200 + 100, host.TotalSleep()) << "the hold ends once Y is read";
}

TEST_F(FieldFrame, InnNightShowsNoMapHoldsAndMovesOn) {
    ShopStage = 200;
    TMus = 12;
    BITMAP* drawn = BackPage();
    PaintPicture();
    EXPECT_EQ(500, ShopStage);
    EXPECT_EQ(test::HostFake::HoldOf(3000), host.sleeps);
    EXPECT_EQ(kBlack, At(drawn, 20, 20));
    EXPECT_EQ(kBlack, At(drawn, 620, 20));
}

TEST_F(FieldFrame, NothingOnceDone) {
    done = -1;
    const int before = ticks.load();
    const int pageBefore = page_num;
    BITMAP* shown = ShownPage();
    PaintPicture();
    EXPECT_EQ(before, ticks.load());
    EXPECT_EQ(pageBefore, page_num);
    EXPECT_EQ(shown, ShownPage());
}

TEST_F(FieldFrame, BorderBars) {
    BlockMask = 2;
    clear_to_color(BackPage(), makecol(255, 255, 255));
    PaintBorder();
    const Rgb white{255, 255, 255};
    // B = 64: top bar (32, 0)-(608, 64), left (0, 32)-(64, 448), right (576, 32)-(640, 448),
    // bottom (32, 416)-(608, 480).
    EXPECT_EQ(kBlack, At(BackPage(), 32, 0));
    EXPECT_EQ(kBlack, At(BackPage(), 300, 64));
    EXPECT_EQ(white, At(BackPage(), 300, 65));
    EXPECT_EQ(kBlack, At(BackPage(), 64, 200));
    EXPECT_EQ(white, At(BackPage(), 65, 200));
    EXPECT_EQ(kBlack, At(BackPage(), 576, 200));
    EXPECT_EQ(white, At(BackPage(), 575, 200));
    EXPECT_EQ(kBlack, At(BackPage(), 300, 416));
    EXPECT_EQ(white, At(BackPage(), 300, 415));
    EXPECT_EQ(white, At(BackPage(), 0, 0));  // the corners stay
    EXPECT_EQ(white, At(BackPage(), 639, 479));
}

TEST_F(FieldFrame, FieldFrameMatchesItsReference) {
    PlayerSprite = 2;
    Face = 5;
    Dark = 2;
    RepelOn = 1;
    DirectBX = 10.0;  // mid-step to the right
    MapBlocks[253][250].ID2 = 3;
    NPCCount = 1;
    NPC[1] = NPCDef{};
    NPC[1].X = 248, NPC[1].Y = 249, NPC[1].SpriteID = 3, NPC[1].Face = 2;
    BITMAP* drawn = BackPage();
    PaintPicture();
    std::string message;
    EXPECT_TRUE(test::MatchesReference(drawn, "frame_world_lit_repel_step", message)) << message;
}

}  // namespace
}  // namespace lnf
