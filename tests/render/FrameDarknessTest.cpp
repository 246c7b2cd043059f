// A dark field frame copies the map canvas only where the darkness overlay lets it show: the
// page must be what copying the whole canvas and then drawing the overlay masked gives, for
// overlays with round holes, an overlay smaller than the page, and every scroll offset kind.
#include <gtest/gtest.h>

#include <allegro.h>

#include "data/Globals.h"
#include "data/LNFMaps.h"
#include "engine/Frame.h"
#include "engine/Pages.h"
#include "engine/Pictures.h"
#include "tests/render/MapViewFixture.h"
#include "tests/support/DbFixture.h"
#include "tests/support/HostFake.h"

namespace lnf {
namespace {

BITMAP* RoundHole(int w, int h, int cx, int cy, int radius) {
    BITMAP* b = create_bitmap(w, h);
    clear_to_color(b, makecol(0, 0, 40));
    circlefill(b, cx, cy, radius, bitmap_mask_color(b));
    circlefill(b, cx + radius, cy, radius / 3, makecol(0, 30, 0));  // a dark spot in the hole
    return b;
}

TEST(FrameDarkness, CanvasShowsOnlyThroughTheOverlayAsIfCopiedWhole) {
    test::HostFake host;
    test::FillMinimalDatabase();
    test::MakeFixturePictures();
    // Kept for the whole run, as the game keeps its overlays (the frame measures each overlay
    // once, by its address).
    static BITMAP* const round = RoundHole(640, 480, 336, 240, 120);
    static BITMAP* const small = RoundHole(600, 400, 300, 200, 90);
    LandID = 1;
    SpriteX = SpriteY = 250;
    GameStart = GameStartPlay;
    DisSound = 1;
    PlayerSprite = -1;  // no player sprite: the page is the canvas and the overlay only
    for (int x = 230; x <= 270; ++x)
        for (int y = 230; y <= 270; ++y)
            MapBlocks[x][y] = MapDef{static_cast<int16_t>(1 + (x * 3 + y) % 11), 0, 0};
    BITMAP* expected = create_bitmap(kPageW, kPageH);
    const struct {
        int8_t dark;
        BITMAP* overlay;
        double bx, by;
    } cases[] = {{DarkOn, round, 0.0, 0.0},    {DarkLit, round, 10.0, 0.0},
                 {DarkOn, round, -31.5, 0.0},  {DarkLit, small, 0.0, 32.0},
                 {DarkOn, small, 32.0, 32.0},  {DarkLit, small, -32.0, -32.0},
                 {DarkOn, small, 2.9, -2.9}};
    for (const auto& c : cases) {
        Dark = c.dark;
        (c.dark == DarkOn ? IDark : IDark2) = c.overlay;
        DirectBX = c.bx;
        DirectBY = c.by;
        for (BITMAP* p : page) clear_to_color(p, makecol(255, 255, 255));
        BITMAP* drawn = BackPage();
        PaintPicture();
        clear_to_color(expected, makecol(0, 0, 0));
        blit(vimage, expected, static_cast<int>(c.bx), static_cast<int>(c.by), -32, -32, 768, 612);
        masked_blit(c.overlay, expected, 0, 0, 0, 0, kPageW, kPageH);
        EXPECT_EQ(0, test::DifferentPixels(expected, drawn))
            << "Dark " << int{c.dark} << ", overlay " << c.overlay->w << "x" << c.overlay->h
            << ", offset " << c.bx << "," << c.by;
    }
    test::MakeFixturePictures();
    destroy_bitmap(expected);
}

}  // namespace
}  // namespace lnf
