// The tile, sprite, window and text painters, drawn into memory pages and the map canvas and
// checked cell by cell against the sheets, and as whole pictures against references.
#include <allegro.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "data/Globals.h"
#include "data/LNCStructs.h"
#include "data/LNFMaps.h"
#include "engine/Pages.h"
#include "engine/Painters.h"
#include "engine/Pictures.h"
#include "tests/render/MapViewFixture.h"
#include "tests/render/ScreenFixture.h"
#include "tests/support/DbFixture.h"

namespace lnf {
namespace {

using test::At;
using test::Colour;
using test::KindColour;
using test::Rgb;

// Gives the painters known sheets and black targets, so a probed pixel is either the colour of the
// cell that was painted or black. Tests start with DayTime 3, which selects set 1 of the sheets.
class Painters : public ::testing::Test {
protected:
    void SetUp() override {
        test::FillMinimalDatabase();
        test::MakeFixturePictures();
        // Fixes which page BackPage() returns, so it has to come before that page is cleared.
        page_num = 1;
        DayTime = 3;
        clear_bitmap(BackPage());
        clear_bitmap(vimage);
        // Lays the blocks out in sheet order, 25 to a row: block 30 is cell (5, 1). A block id can
        // then be passed to KindColour directly as the cell's index.
        for (int b = 0; b < kBlocks; ++b) {
            Blocks2[b].X = static_cast<int16_t>(b % 25);
            Blocks2[b].Y = static_cast<int16_t>(b / 25);
        }
    }
    void Expect(BITMAP* picture, const char* name) {
        std::string message;
        EXPECT_TRUE(test::MatchesReference(picture, name, message)) << message;
    }
};

// The window piece shown by the tile at (x, y) of the back page, read from the colour of the
// middle of the tile (each piece of the misc sheet has its own); 0 for none.
int PieceAt(int x, int y, int set) {
    // Tiles are 32 pixels wide, so adding 16 reaches the middle, clear of neighbouring tiles.
    const Rgb c = At(BackPage(), 32 * x + 16, 32 * y + 16);
    // Pieces count from 1 but the sheet's cells from 0, so piece 5 is looked up as cell 4. The set
    // is part of the lookup: a right piece from another time of day does not match.
    for (int piece = 1; piece <= 10; ++piece)
        if (Colour(KindColour(4, piece - 1, set)) == c) return piece;
    return 0;
}

// The pieces of rows of tiles, a digit per tile.
void ExpectPieces(int startX, int startY, std::initializer_list<const char*> rows, int set) {
    // The strings give the size of the area as well as its contents. A '0' asks for a tile without
    // a piece, as PieceAt returns 0 there.
    int y = startY;
    for (const char* row : rows) {
        for (int i = 0; row[i] != '\0'; ++i)
            EXPECT_EQ(PieceAt(startX + i, y, set), row[i] - '0') << "tile " << startX + i << "," << y;
        ++y;
    }
}

TEST_F(Painters, WindowsAreFramedByTheirNinePieces) {
    // Position and size are in tiles: from row 3, six rows high, the window ends at row 8. Rows 2
    // and 9 are probed below to show that nothing spills over.
    DisplayWindow(0, 3, 20, 6);
    ExpectPieces(0, 3,
                 {"12222222222222222223", "45555555555555555556", "45555555555555555556",
                  "45555555555555555556", "45555555555555555556", "78888888888888888889"},
                 1);
    EXPECT_EQ(PieceAt(0, 2, 1), 0);
    EXPECT_EQ(PieceAt(0, 9, 1), 0);
    clear_bitmap(BackPage());
    DisplayWindow(0, 10, 4, 2);
    // With two rows there is no room for the middle pieces 4, 5 and 6; the top row is followed
    // directly by the bottom one.
    ExpectPieces(0, 10, {"1223", "7889"}, 1);
    // When a window is one tile wide or high, the top and left pieces win: a single tile is piece
    // 1, a single row has no 7, 8, 9 and a single column no 3, 6, 9.
    DisplayWindow(6, 10, 1, 1);
    DisplayWindow(8, 10, 3, 1);
    DisplayWindow(12, 10, 1, 3);
    ExpectPieces(6, 10, {"1", "0"}, 1);
    ExpectPieces(8, 10, {"123"}, 1);
    ExpectPieces(12, 10, {"1", "4", "7"}, 1);
    DisplayWindow(14, 0, 0, 5);
    DisplayWindow(14, 0, 5, -1);
    EXPECT_EQ(PieceAt(14, 0, 1), 0) << "no window below one tile";
    // The frame follows the time of day: dawn and dusk set 2, night set 3.
    DayTime = 0;
    // The set is chosen when the window is drawn, so this one keeps set 2 after DayTime changes
    // for the next.
    DisplayWindow(16, 0, 3, 3);
    DayTime = 1;
    DisplayWindow(16, 4, 3, 3);
    ExpectPieces(16, 0, {"123", "456", "789"}, 2);
    ExpectPieces(16, 4, {"123", "456", "789"}, 3);
    Expect(BackPage(), "painters_windows");
}

TEST_F(Painters, MainWindowAlongTheFoot) {
    DisplayMainWindow();
    // Twelve tiles by five from tile (4, 10), which is x 128 to 511 and y 320 to 479 in pixels.
    ExpectPieces(4, 10, {"122222222223", "455555555556", "455555555556", "455555555556",
                         "788888888889"},
                 1);
}

TEST_F(Painters, CellsOnTheCanvasFollowTheTimeOfDay) {
    DayTime = 3;
    // Layer 1 goes first because layer 2 is laid over it with its mask. The probe at (2, 2) falls
    // on a masked corner of layer 2 and still sees layer 1; the one at (16, 16) sees layer 2.
    PaintBlockLayer1(7, 0, 0);
    PaintBlockLayer2(9, 0, 0);
    DayTime = 2;
    PaintBlockLayer1(7, 1, 0);
    DayTime = 0;
    PaintBlockLayer1(7, 2, 0);
    DayTime = 1;
    PaintBlockLayer1(7, 3, 0);
    PaintBlockLayer2(9, 3, 0);
    EXPECT_EQ(At(vimage, 2, 2), Colour(KindColour(1, 7, 1)));
    EXPECT_EQ(At(vimage, 16, 16), Colour(KindColour(2, 9, 1))) << "layer 2 over layer 1";
    EXPECT_EQ(At(vimage, 32 + 2, 2), Colour(KindColour(1, 7, 2)));
    EXPECT_EQ(At(vimage, 64 + 2, 2), Colour(KindColour(1, 7, 2)));
    EXPECT_EQ(At(vimage, 96 + 2, 2), Colour(KindColour(1, 7, 3)));
    EXPECT_EQ(At(vimage, 96 + 2, 2), Colour(KindColour(1, 7, 3)));
    EXPECT_EQ(At(vimage, 96 + 16, 16), Colour(KindColour(2, 9, 3)));

    // Doors and chests look the same at every time of day.
    DayTime = 1;
    // Painted at night, yet compared with set 1 below: a misc cell that followed DayTime would
    // come from set 3.
    PaintMisc(17, 0, 5, 0);
    EXPECT_EQ(At(vimage, 160 + 16, 16), Colour(KindColour(4, 17, 1)));

    // People at a pixel position; sprite rows from 26 on come from the B sheet.
    DayTime = 3;
    // The arguments are sheet column, sheet row and pixel position; 37 is no multiple of 32, so
    // rounding to tiles would show. The expected index counts on across both sheets: row 25 gives
    // 25 * 25 + 3 = 628, row 26 gives 653.
    PaintNPC(3, 25, 100, 37);
    PaintNPC(3, 26, 200, 37);
    EXPECT_EQ(At(vimage, 100 + 16, 37 + 20), Colour(KindColour(3, 25 * 25 + 3, 1)));
    EXPECT_EQ(At(vimage, 200 + 16, 37 + 20), Colour(KindColour(3, 26 * 25 + 3, 1)));

    // The overview takes the top-left MapPixel square of a block, unscaled.
    MapPixel = 5;
    // Overview positions count in MapPixel squares: (100, 20) covers pixels 500 to 504 across and
    // 100 to 104 down, and the next square starts at 505.
    PaintMapBlockLayer1(4, 100, 20);
    PaintMapBlockLayer2(5, 101, 20);
    EXPECT_EQ(At(vimage, 500, 100), Colour(KindColour(1, 4, 1)));
    EXPECT_EQ(At(vimage, 504, 104), Colour(KindColour(1, 4, 1)));
    EXPECT_EQ(At(vimage, 505, 100), Colour(0)) << "layer-2 corner is masked";
    EXPECT_EQ(At(vimage, 510, 100), Colour(0)) << "only MapPixel pixels wide";

    // Block ids outside the tables draw nothing.
    PaintBlockLayer1(-1, 8, 0);
    PaintBlockLayer1(kBlocks, 9, 0);
    PaintBlockLayer2(40000, 10, 0);
    EXPECT_EQ(At(vimage, 256 + 2, 2), Colour(0));
    Expect(vimage, "painters_canvas");
}

TEST_F(Painters, SpritesAndPicturesOnTheBackPage) {
    PaintSprite(3, 25, 10, 7);
    PaintSprite(3, 26, 11, 7);
    EXPECT_EQ(At(BackPage(), 320 + 16, 224 + 20), Colour(KindColour(3, 25 * 25 + 3, 1)));
    EXPECT_EQ(At(BackPage(), 352 + 16, 224 + 20), Colour(KindColour(3, 26 * 25 + 3, 1)));
    EXPECT_EQ(At(BackPage(), 320 + 1, 224 + 1), Colour(0)) << "sprites are masked";

    // Night separates the painters that follow DayTime from those that do not: the window piece is
    // expected from set 3, the misc cell and both W layers from set 1.
    DayTime = 1;
    PaintWindowLayer(2, 0, 0);
    PaintWindowMisc(18, 0, 1, 0);
    PaintBlockLayerW1(6, 2, 0);
    PaintBlockLayerW2(8, 2, 0);
    EXPECT_EQ(At(BackPage(), 16, 16), Colour(KindColour(4, 1, 3)));
    EXPECT_EQ(At(BackPage(), 32 + 16, 16), Colour(KindColour(4, 18, 1)));
    EXPECT_EQ(At(BackPage(), 64 + 2, 2), Colour(KindColour(1, 6, 1))) << "always set 1";
    EXPECT_EQ(At(BackPage(), 64 + 16, 16), Colour(KindColour(2, 8, 1)));

    DayTime = 3;
    // The arguments are corner tiles, the second pair exclusive: (4, 2) to (6, 3) spans pixels 128
    // to 191 and 64 to 95. Three outlines lie around that area, with corners from (127, 63) and
    // (192, 96) out to (125, 61) and (194, 98).
    PaintRect(4, 2, 6, 3, makecol(255, 0, 0));
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(At(BackPage(), 128 - k, 64 - k), Colour(makecol(255, 0, 0)));
        EXPECT_EQ(At(BackPage(), 192 + k - 1, 96 + k - 1), Colour(makecol(255, 0, 0)));
    }
    EXPECT_EQ(At(BackPage(), 128 - 4, 64 - 4), Colour(0));

    BITMAP* monster = create_bitmap(20, 10);
    clear_to_color(monster, makecol(0, 200, 0));
    // One masked pixel becomes a 2 x 2 hole after scaling, which leaves (256, 64) black. The 20 x
    // 10 picture itself grows to 40 x 20, so +39 and +19 are its last column and row.
    putpixel(monster, 0, 0, bitmap_mask_color(monster));
    Mon[7] = monster;
    PaintMonster(7, 8, 2);
    PaintMonster(-3, 0, 0);
    PaintMonster(1999, 0, 0);
    EXPECT_EQ(At(BackPage(), 256 + 39, 64 + 19), Colour(makecol(0, 200, 0))) << "scaled x2";
    EXPECT_EQ(At(BackPage(), 256 + 40, 64), Colour(0));
    EXPECT_EQ(At(BackPage(), 256, 64), Colour(0)) << "masked";

    // The second member walks behind the player.
    PartyCharCount = 2;
    // The sprite is found in steps: party slot 2 names member 2, whose SpriteID 5 and the current
    // Face select the cell in SpriteBlocks.
    BattleLogic[2].PartyMemberID = 2;
    Party[2].SpriteID = 5;
    // The four tiles surround (10, 7), the player's place. Face 8 puts the follower on tile (11,
    // 7), where a sprite was painted earlier, so the probe there also needs the new one to be on
    // top.
    const struct {
        int face, x, y;
    } behind[] = {{1, 10, 6}, {4, 10, 8}, {5, 9, 7}, {8, 11, 7}};
    for (const auto& b : behind) {
        Face = b.face;
        PaintParty();
        const SpriteBlocksDef& cell = SpriteBlocks[5][b.face];
        EXPECT_EQ(At(BackPage(), 32 * b.x + 16, 32 * b.y + 20),
                  Colour(KindColour(3, 25 * cell.IDY + cell.IDX, 1)))
            << "frame " << b.face;
    }
    Expect(BackPage(), "painters_page");
    // The global table must let go of the bitmap before it is destroyed, or a later test could
    // paint from freed memory.
    Mon[7] = nullptr;
    destroy_bitmap(monster);
}

// A cell painted anywhere, partly outside the target or its clipping rectangle, opaque or
// masked, and from a cell partly outside its sheet, gives what the library's own copy gives.
TEST_F(Painters, CellCopiesClipLikeTheLibrary) {
    BITMAP* ours = create_bitmap(200, 150);
    BITMAP* library = create_bitmap(200, 150);
    BITMAP* sheet = ISprites1;
    // The positions cut the cell at different edges: x = -31 leaves one column in view, and (199,
    // -31) a single pixel at the top right. Size 5 copies just a corner of the cell, and column -1
    // starts at x = -32, left of the sheet.
    const struct {
        int cellX, cellY, x, y, size;
    } cases[] = {{3, 2, 10, 10, 32},   {3, 2, -20, -9, 32},  {3, 2, 180, 130, 32},
                 {0, 0, -31, 60, 32},  {24, 25, 90, 140, 32}, {24, 0, 199, -31, 32},
                 {5, 1, 40, 40, 5},    {-1, 0, 50, 50, 32},  {25, 0, 60, 60, 32},
                 {0, 26, 70, 70, 32}};
    for (bool clipped : {false, true}) {
        for (bool masked : {false, true}) {
            for (const auto& c : cases) {
                clear_to_color(ours, makecol(10, 20, 30));
                clear_to_color(library, makecol(10, 20, 30));
                if (clipped) {
                    // Set after the clearing, because clear_to_color is itself held to the
                    // clipping rectangle. For the same reason the full rectangle is restored at
                    // the end of each case, before the next one clears.
                    set_clip_rect(ours, 15, 12, 150, 120);
                    set_clip_rect(library, 15, 12, 150, 120);
                }
                PaintCell(ours, sheet, c.cellX, c.cellY, c.x, c.y, masked, c.size);
                if (masked)
                    masked_blit(sheet, library, 32 * c.cellX, 32 * c.cellY, c.x, c.y, c.size, c.size);
                else
                    blit(sheet, library, 32 * c.cellX, 32 * c.cellY, c.x, c.y, c.size, c.size);
                EXPECT_EQ(test::DifferentPixels(ours, library), 0)
                    << "cell " << c.cellX << "," << c.cellY << " at " << c.x << "," << c.y
                    << (masked ? " masked" : " opaque") << (clipped ? " clipped" : "");
                set_clip_rect(ours, 0, 0, ours->w - 1, ours->h - 1);
                set_clip_rect(library, 0, 0, library->w - 1, library->h - 1);
            }
        }
    }
    destroy_bitmap(ours);
    destroy_bitmap(library);
}

TEST_F(Painters, TextsAreFormattedOnlyWithTheirOwnArguments) {
    const int white = makecol(255, 255, 255);
    // Four characters without a closing zero: PaintStr has to stop at the end of the array, giving
    // [ABCD].
    char unterminated[4] = {'A', 'B', 'C', 'D'};
    // A percent sign in the data must come out as it is; inserted text is not searched for
    // conversions again.
    char name[256] = "Zed 100%";
    PaintText("Plain text", 8, 8, white);
    PaintText("100%% sure", 8, 24, white);
    PaintText("%s and %d stay", 8, 40, white);
    PaintInt("HP: %5d", 8, 56, white, 42);
    // A conversion that does not fit its argument is printed as written, so this shows "%s" and
    // not 7.
    PaintInt("%s", 8, 72, white, 7);
    PaintDouble("Speed: %f", 8, 88, white, 3.0);
    PaintStr("%s", 8, 104, white, name);
    PaintStr("[%s]", 8, 120, white, unterminated);
    PaintStrInt("%s has %i", 8, 136, white, "Hero", 3);
    PaintBool("%s", 8, 152, white, 1);
    PaintBool("%s", 80, 152, white, 0);
    // Has no check below, as ShowsText is false for a text of no width; the call just has to get
    // through.
    PaintText("", 8, 168, white);
    // Goes to the map canvas, not the back page, so it can share position (8, 8) with the first
    // text.
    PaintDeathText("On the canvas", 8, 8, makecol(255, 0, 0));

    BITMAP* page = BackPage();
    EXPECT_TRUE(test::ShowsText(page, "Plain text", 8, 8, 255, 255, 255));
    EXPECT_TRUE(test::ShowsText(page, "100% sure", 8, 24, 255, 255, 255));
    EXPECT_TRUE(test::ShowsText(page, "%s and %d stay", 8, 40, 255, 255, 255));
    EXPECT_TRUE(test::ShowsText(page, "HP:    42", 8, 56, 255, 255, 255));
    EXPECT_TRUE(test::ShowsText(page, "%s", 8, 72, 255, 255, 255));
    EXPECT_TRUE(test::ShowsText(page, "Speed: 3.000000", 8, 88, 255, 255, 255));
    EXPECT_TRUE(test::ShowsText(page, "Zed 100%", 8, 104, 255, 255, 255));
    EXPECT_TRUE(test::ShowsText(page, "[ABCD]", 8, 120, 255, 255, 255));
    EXPECT_TRUE(test::ShowsText(page, "Hero has 3", 8, 136, 255, 255, 255));
    EXPECT_TRUE(test::ShowsText(page, "True", 8, 152, 255, 255, 255));
    EXPECT_TRUE(test::ShowsText(page, "False", 80, 152, 255, 255, 255));
    EXPECT_TRUE(test::ShowsText(vimage, "On the canvas", 8, 8, 255, 0, 0));
    Expect(page, "painters_text");
}

// A conversion is replaced when an argument of its kind is left; otherwise it stays in the text.
// "%d/%d" with only 5 gives "5/%d", and "%n" is copied without using up an argument, so the "%s"
// after it still gets "x".
TEST(TextFormat, ConversionsMatchTheirArguments) {
    struct Case {
        // Both are owned strings: the temporaries behind the string views are gone by the time the
        // loop compares.
        std::string got, want;
    };
    // The limits are traced by length: a held width of 256 is 255 spaces and the 7, and a text of
    // 1500 characters ends at 1023. A precision of 4294967297 would wrap to 1 in 32 bits and print
    // a bare 7. 2.25 lies exactly between two results and rounds to the even 2.2.
    const Case cases[] = {
        {FormatText("no conversion", {}), "no conversion"},
        {FormatText("%%d", {FormatArg(5)}), "%d"},
        {FormatText("%d/%d", {FormatArg(5)}), "5/%d"},
        {FormatText("%-4i|", {FormatArg(-3)}), "-3  |"},
        {FormatText("%ld", {FormatArg(9)}), "9"},
        {FormatText("%s", {FormatArg(12)}), "%s"},
        {FormatText("%d", {FormatArg(std::string_view("x"))}), "%d"},
        {FormatText("%n%s", {FormatArg(std::string_view("x"))}), "%nx"},
        {FormatText("%*d", {FormatArg(4)}), "%*d"},
        {FormatText("%.2s", {FormatArg(std::string_view("abc"))}), "ab"},
        {FormatText("%5.1f", {FormatArg(2.25)}), "  2.2"},
        {FormatText("%s=%i", {FormatArg(std::string_view("a%sb")), FormatArg(1)}), "a%sb=1"},
        {FormatText("trailing %", {}), "trailing %"},
        {FormatText(nullptr, {}), ""},
        // Widths and precisions are held at 256 characters; real ones are kept as written.
        {FormatText("%999999999i|", {FormatArg(7)}), std::string(255, ' ') + "7|"},
        {FormatText("%.4294967297i", {FormatArg(7)}), std::string(255, '0') + "7"},
        {FormatText("%-300.1s|", {FormatArg(std::string_view("ab"))}), "a" + std::string(255, ' ') + "|"},
        {FormatText("%012.3f", {FormatArg(2.5)}), "00000002.500"},
        {FormatText("%i|%d", {FormatArg(INT32_MIN), FormatArg(INT32_MAX)}), "-2147483648|2147483647"},
        {FormatText("[%s]", {FormatArg(std::string_view("ab\0cd", 5))}), "[ab]"},
        {FormatText("[%s]", {FormatArg(std::string_view())}), "[]"},
        {FormatText("%s", {FormatArg(std::string_view(std::string(1500, 'w')))}), std::string(1023, 'w')},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
}

}  // namespace
}  // namespace lnf
