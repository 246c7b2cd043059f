// The pages and the map canvas: without video memory (here: no screen at all) both pages and
// the canvas are memory bitmaps of their sizes, and the page protocol shows the back page and
// swaps.
#include <allegro.h>
#include <gtest/gtest.h>

#include "engine/Pages.h"
#include "engine/Pictures.h"
#include "tests/render/MapViewFixture.h"

namespace lnf {
namespace {

TEST(Pages, FallBackToMemoryBitmapsWithoutVideoMemory) {
    test::StartHeadlessPictures();
    ASSERT_TRUE(CreatePages());
    EXPECT_FALSE(PagesAreVideo());
    for (BITMAP* p : page) {
        ASSERT_NE(p, nullptr);
        EXPECT_TRUE(is_memory_bitmap(p));
        EXPECT_EQ(p->w, kPageW);
        EXPECT_EQ(p->h, kPageH);
    }
    ASSERT_NE(vimage, nullptr);
    EXPECT_EQ(vimage->w, kCanvasW);
    EXPECT_EQ(vimage->h, kCanvasH);
    EXPECT_NE(page[0], page[1]);

    page_num = 1;
    EXPECT_EQ(ShownPage(), nullptr);
    AcquireBackPage();
    clear_to_color(BackPage(), makecol(200, 0, 0));
    ReleaseBackPage();
    BITMAP* drawn = BackPage();
    ShowAndSwap();
    EXPECT_EQ(ShownPage(), drawn);
    EXPECT_EQ(page_num, 0);
    EXPECT_EQ(test::At(drawn, 5, 5), test::Colour(makecol(200, 0, 0)));
    ShowAndSwap();
    EXPECT_EQ(page_num, 1);

    DestroyPages();
    EXPECT_EQ(page[0], nullptr);
    EXPECT_EQ(vimage, nullptr);
    EXPECT_EQ(BackPage(), nullptr);
    ShowAndSwap();  // nothing to show: no crash
    ASSERT_TRUE(CreateMemoryPages());
}

}  // namespace
}  // namespace lnf
