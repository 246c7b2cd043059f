// Windows, stretched pictures and text lines drawn the fast way (a window from its kept
// picture, a stretched picture from its kept sprite, text glyph by glyph into the page) give
// exactly the pixels of drawing them the plain way: the window tile by tile, the picture by
// the library's stretch, the text by the library's text output.
#include <allegro.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>

#include "data/Globals.h"
#include "data/LNFMaps.h"
#include "engine/KeptPictures.h"
#include "engine/Pages.h"
#include "engine/Painters.h"
#include "engine/Pictures.h"
#include "tests/render/MapViewFixture.h"
#include "tests/support/DbFixture.h"

namespace lnf {
namespace {

// A page of many colours, so that a pixel drawn where none should be shows.
void Noise(BITMAP* b) {
    for (int y = 0; y < b->h; ++y)
        for (int x = 0; x < b->w; ++x)
            putpixel(b, x, y, makecol((x * 7 + y) % 256, (y * 5) % 256, (x * y) % 256));
}

class KeptPictures : public ::testing::Test {
protected:
    void SetUp() override {
        test::FillMinimalDatabase();
        test::MakeFixturePictures();
        ForgetKeptPictures();
        page_num = 1;
        DayTime = 3;
        plain = create_bitmap(kPageW, kPageH);
    }
    void TearDown() override {
        set_clip_rect(BackPage(), 0, 0, kPageW - 1, kPageH - 1);
        destroy_bitmap(plain);
    }
    // The back page and the plain page, both noise and both clipped alike.
    void Fresh(bool clipped) {
        set_clip_rect(BackPage(), 0, 0, kPageW - 1, kPageH - 1);
        set_clip_rect(plain, 0, 0, kPageW - 1, kPageH - 1);
        Noise(BackPage());
        blit(BackPage(), plain, 0, 0, 0, 0, kPageW, kPageH);
        const int r = clipped ? 500 : kPageW - 1, b = clipped ? 400 : kPageH - 1;
        const int l = clipped ? 40 : 0, t = clipped ? 30 : 0;
        set_clip_rect(BackPage(), l, t, r, b);
        set_clip_rect(plain, l, t, r, b);
    }
    BITMAP* plain = nullptr;
};

// The window tile by tile onto the plain page, by the piece rule of the framed window.
void PlainWindow(BITMAP* target, int x0, int y0, int w, int h) {
    BITMAP* sheet = SheetSet() == 1 ? IMisc1 : (SheetSet() == 2 ? IMisc2 : IMisc3);
    for (int i = 1; i <= w; ++i)
        for (int j = 1; j <= h; ++j) {
            const int column = i == 1 ? 0 : (i == w ? 2 : 1);
            const int piece = (j == 1 ? 1 : (j == h ? 7 : 4)) + column;
            masked_blit(sheet, target, 32 * DWindow[piece].IDX, 32 * DWindow[piece].IDY,
                        32 * (x0 + i - 1), 32 * (y0 + j - 1), 32, 32);
        }
}

TEST_F(KeptPictures, AWindowFromItsKeptPictureIsTheWindowTileByTile) {
    const struct {
        int x, y, w, h, dayTime;
    } cases[] = {{0, 3, 20, 6, 3},  {4, 10, 12, 5, 3}, {1, 1, 1, 1, 3},   {2, 2, 3, 1, 3},
                 {5, 5, 1, 3, 3},   {-2, -1, 5, 4, 3}, {17, 13, 6, 4, 3}, {6, 2, 7, 12, 0},
                 {6, 2, 7, 12, 1},  {3, 0, 14, 2, 2},  {0, 0, 0, 3, 3},   {0, 0, 3, -1, 3}};
    for (bool clipped : {false, true})
        for (const auto& c : cases) {
            DayTime = static_cast<int16_t>(c.dayTime);
            // Drawn twice: the first draw makes the kept picture, the second only uses it.
            for (int pass = 1; pass <= 2; ++pass) {
                Fresh(clipped);
                DisplayWindow(c.x, c.y, c.w, c.h);
                PlainWindow(plain, c.x, c.y, c.w, c.h);
                EXPECT_EQ(0, test::DifferentPixels(BackPage(), plain))
                    << c.w << "x" << c.h << " at " << c.x << "," << c.y << " DayTime "
                    << c.dayTime << (clipped ? " clipped" : "") << " pass " << pass;
            }
        }
}

TEST_F(KeptPictures, AWindowFollowsItsPiecesAndTheSheetsItIsMadeFrom) {
    DisplayWindow(2, 2, 4, 3);
    // Other pieces for the same size of window.
    std::swap(DWindow[5], DWindow[1]);
    Fresh(false);
    DisplayWindow(2, 2, 4, 3);
    PlainWindow(plain, 2, 2, 4, 3);
    EXPECT_EQ(0, test::DifferentPixels(BackPage(), plain)) << "new pieces";
    std::swap(DWindow[5], DWindow[1]);

    // A sheet drawn over after its windows were kept: forgetting them draws the new pictures.
    BITMAP* const fixture = IMisc1;
    BITMAP* sheet = create_bitmap(fixture->w, fixture->h);
    blit(fixture, sheet, 0, 0, 0, 0, fixture->w, fixture->h);
    IMisc1 = sheet;
    DisplayWindow(2, 2, 4, 3);
    rectfill(sheet, 0, 0, sheet->w - 1, 15, makecol(250, 10, 10));
    ForgetKeptPictures();
    Fresh(false);
    DisplayWindow(2, 2, 4, 3);
    PlainWindow(plain, 2, 2, 4, 3);
    EXPECT_EQ(0, test::DifferentPixels(BackPage(), plain)) << "sheet drawn over";
    IMisc1 = fixture;
    ForgetKeptPictures();
    destroy_bitmap(sheet);
}

TEST_F(KeptPictures, AStretchedPictureFromItsKeptSpriteIsTheLibrarysStretch) {
    BITMAP* picture = create_bitmap(30, 20);
    Noise(picture);
    rectfill(picture, 5, 5, 14, 9, bitmap_mask_color(picture));
    const struct {
        int x, y, w, h;
    } cases[] = {{100, 100, 60, 40}, {-10, 300, 60, 40}, {600, 460, 90, 60}, {10, 10, 30, 20},
                 {200, 50, 7, 3},    {300, 200, 0, 40}};
    for (bool clipped : {false, true})
        for (const auto& c : cases)
            for (int pass = 1; pass <= 2; ++pass) {
                Fresh(clipped);
                PaintScaledPicture(BackPage(), picture, c.x, c.y, c.w, c.h);
                if (c.w > 0 && c.h > 0) stretch_sprite(plain, picture, c.x, c.y, c.w, c.h);
                EXPECT_EQ(0, test::DifferentPixels(BackPage(), plain))
                    << c.w << "x" << c.h << " at " << c.x << "," << c.y
                    << (clipped ? " clipped" : "") << " pass " << pass;
            }
    ForgetKeptPictures();
    destroy_bitmap(picture);
}

TEST_F(KeptPictures, TextGlyphByGlyphIsTheLibrarysText) {
    std::string every;
    for (int c = 0x20; c <= 0x7e; ++c) every += static_cast<char>(c);
    const struct {
        const char* text;
        int x, y;
    } cases[] = {{every.c_str(), 4, 100},    {every.c_str(), -100, 200}, {"Edge", 620, 476},
                 {"Top", 300, -5},           {"Left", -13, 50},          {"HP: 100", 110, 20},
                 {"caf\xc3\xa9 \x7f", 50, 300}, {"", 10, 10}};
    const int colours[] = {makecol(255, 255, 255), makecol(255, 0, 0), makecol(0, 255, 255)};
    for (bool clipped : {false, true})
        for (const auto& c : cases)
            for (int colour : colours) {
                Fresh(clipped);
                PaintStr("%s", c.x, c.y, colour, std::string_view(c.text));
                if (c.text[0] != '\0') textout_ex(plain, font, c.text, c.x, c.y, colour, -1);
                EXPECT_EQ(0, test::DifferentPixels(BackPage(), plain))
                    << "\"" << c.text << "\" at " << c.x << "," << c.y
                    << (clipped ? " clipped" : "");
            }
}

}  // namespace
}  // namespace lnf
