// A cell copy drawn inside a box puts down exactly the part of the whole copy that lies in the
// box and touches nothing else, both on the direct path (16-bit memory bitmaps) and on the
// library's path (any other bitmap), and leaves the target's clipping as it was.
#include <gtest/gtest.h>

#include <allegro.h>

#include "engine/Painters.h"
#include "tests/render/MapViewFixture.h"

namespace lnf {
namespace {

// A sheet of 4 x 2 cells: a figure on the mask colour in each, at the given depth.
BITMAP* FigureSheet(int depth) {
    BITMAP* s = create_bitmap_ex(depth, 128, 64);
    clear_to_color(s, bitmap_mask_color(s));
    for (int cell = 0; cell < 8; ++cell) {
        const int x = 32 * (cell % 4), y = 32 * (cell / 4);
        rectfill(s, x + 3 + cell, y + 5, x + 20 + cell, y + 29, makecol_depth(depth, 200, 40 * cell, 90));
        rectfill(s, x, y, x + 31, y + 1, makecol_depth(depth, 10, 220, 30 * cell));
    }
    return s;
}

TEST(PaintersCellBox, DrawsOnlyTheBoxedPartOfTheWholeCopy) {
    test::StartHeadlessPictures();
    const struct {
        int left, top, right, bottom;
    } boxes[] = {{0, 0, 200, 150},  {40, 30, 72, 62}, {50, 41, 61, 52}, {-20, -20, 45, 38},
                 {90, 90, 90, 120}, {300, 0, 400, 50}, {45, 0, 46, 150}};
    const struct {
        int cellX, cellY, x, y;
    } copies[] = {{1, 0, 40, 30}, {3, 1, 33, 25}, {2, 1, -10, 20}, {0, 0, 185, 140}};
    for (int depth : {16, 24}) {
        BITMAP* sheet = FigureSheet(depth);
        BITMAP* whole = create_bitmap_ex(depth, 200, 150);
        BITMAP* boxed = create_bitmap_ex(depth, 200, 150);
        BITMAP* expected = create_bitmap_ex(depth, 200, 150);
        const int background = makecol_depth(depth, 5, 15, 25);
        for (bool clipped : {false, true})
            for (bool masked : {false, true})
                for (const auto& c : copies)
                    for (const auto& b : boxes) {
                        for (BITMAP* t : {whole, boxed}) {
                            set_clip_rect(t, 0, 0, t->w - 1, t->h - 1);
                            clear_to_color(t, background);
                            if (clipped) set_clip_rect(t, 30, 25, 160, 120);
                        }
                        const CellCopy copy{sheet, c.cellX, c.cellY, c.x, c.y, 32, masked};
                        PaintCellCopy(whole, copy);
                        PaintCellCopyInside(boxed, copy, b.left, b.top, b.right, b.bottom);
                        // The whole copy's pixels inside the box, the background elsewhere.
                        clear_to_color(expected, background);
                        set_clip_rect(whole, 0, 0, whole->w - 1, whole->h - 1);
                        if (b.right > b.left && b.bottom > b.top)
                            blit(whole, expected, b.left, b.top, b.left, b.top, b.right - b.left,
                                 b.bottom - b.top);
                        EXPECT_EQ(0, test::DifferentPixels(expected, boxed))
                            << depth << "-bit, cell " << c.cellX << "," << c.cellY << " at " << c.x
                            << "," << c.y << ", box " << b.left << "," << b.top << " to " << b.right
                            << "," << b.bottom << (masked ? ", masked" : ", opaque")
                            << (clipped ? ", clipped" : "");
                        int cl, ct, cr, cb;
                        get_clip_rect(boxed, &cl, &ct, &cr, &cb);
                        EXPECT_TRUE(clipped ? (cl == 30 && ct == 25 && cr == 160 && cb == 120)
                                            : (cl == 0 && ct == 0 && cr == 199 && cb == 149));
                    }
        destroy_bitmap(expected);
        destroy_bitmap(boxed);
        destroy_bitmap(whole);
        destroy_bitmap(sheet);
    }
}

}  // namespace
}  // namespace lnf
