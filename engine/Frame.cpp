// The field frame and the layers shared with the other screens.
//
// Layer order of a field frame, bottom to top: the map canvas (layer 1, layer 2, chests and
// doors, people, ship, bird), the darkness overlay, the repel picture, the player sprite, the
// field overlays. The back page is held acquired only while it is cleared and the map canvas
// is drawn; the canvas reaches the page in one opaque copy.
#include "engine/Frame.h"

#include <allegro.h>

#include <vector>

#include "data/Globals.h"
#include "data/LNCStructs.h"
#include "data/LNFMaps.h"
#include "engine/Audio.h"
#include "engine/Host.h"
#include "engine/MapCoords.h"
#include "engine/MapView.h"
#include "engine/Pages.h"
#include "engine/Painters.h"
#include "engine/Pictures.h"
#include "field/Field.h"

namespace lnf {

namespace {

constexpr int16_t kShopStageInnNight = 200, kShopStageInnFarewell = 500;
constexpr int kInnNightHold = 3000, kOverviewHold = 5000;

// A masked overlay as the rectangles of its pixels that are not the mask colour: copying them
// opaque draws exactly what a masked copy draws, without testing every pixel of the page on
// every frame. Rows with the same runs are merged into one rectangle. An overlay is measured the
// first time it is drawn (the overlays are loaded once and kept for the whole run).
struct OverlayRects {
    BITMAP* picture = nullptr;
    int w = 0, h = 0;
    struct Rect {
        int x, y, w, h;
    };
    std::vector<Rect> rects;
};

void MeasureOverlay(OverlayRects& o, BITMAP* picture) {
    o.picture = picture;
    o.w = picture->w;
    o.h = picture->h;
    o.rects.clear();
    const int mask = bitmap_mask_color(picture);
    std::vector<int> runs, previous;  // x0, x1 pairs of one row
    std::size_t bandStart = 0;         // first rect of the band the previous row belongs to
    for (int y = 0; y < picture->h; ++y) {
        runs.clear();
        for (int x = 0; x < picture->w;) {
            while (x < picture->w && getpixel(picture, x, y) == mask) ++x;
            const int x0 = x;
            while (x < picture->w && getpixel(picture, x, y) != mask) ++x;
            if (x > x0) runs.insert(runs.end(), {x0, x});
        }
        if (y > 0 && runs == previous) {
            for (std::size_t i = bandStart; i < o.rects.size(); ++i) ++o.rects[i].h;
            continue;
        }
        bandStart = o.rects.size();
        for (std::size_t i = 0; i < runs.size(); i += 2)
            o.rects.push_back({runs[i], y, runs[i + 1] - runs[i], 1});
        previous = runs;
    }
}

void PaintOverlay(BITMAP* picture, BITMAP* target, int x, int y) {
    static OverlayRects cache[2];
    static int next = 0;
    OverlayRects* o = nullptr;
    for (OverlayRects& c : cache)
        if (c.picture == picture && c.w == picture->w && c.h == picture->h) o = &c;
    if (o == nullptr) {
        o = &cache[next];
        next = 1 - next;
        MeasureOverlay(*o, picture);
    }
    for (const OverlayRects::Rect& r : o->rects) blit(picture, target, r.x, r.y, x + r.x, y + r.y, r.w, r.h);
}

// Clears the back page to black where the canvas copy of this frame will not reach (two
// columns or rows at most, at the ends of a step): the copy covers the rest, so the page ends
// up as if cleared whole, without writing every pixel twice.
void ClearUncoveredPage() {
    BITMAP* back = BackPage();
    if (back == nullptr) return;
    if (vimage == nullptr) {
        ClearBackPage();
        return;
    }
    const int ox = static_cast<int>(DirectBX), oy = static_cast<int>(DirectBY);
    // Page pixel (px, py) shows canvas pixel (px + 32 + ox, py + 32 + oy).
    const int left = -32 - ox, right = vimage->w - 33 - ox;
    const int top = -32 - oy, bottom = vimage->h - 33 - oy;
    const int black = makecol(0, 0, 0);
    if (left > 0) rectfill(back, 0, 0, left - 1, kPageH - 1, black);
    if (right < kPageW - 1) rectfill(back, right + 1, 0, kPageW - 1, kPageH - 1, black);
    if (top > 0) rectfill(back, 0, 0, kPageW - 1, top - 1, black);
    if (bottom < kPageH - 1) rectfill(back, 0, bottom + 1, kPageW - 1, kPageH - 1, black);
}

}  // namespace

void DisplayScreen() {
    BITMAP* back = BackPage();
    if (back == nullptr || vimage == nullptr) return;
    blit(vimage, back, static_cast<int>(DirectBX), static_cast<int>(DirectBY), -32, -32, 768, 612);
}

void PaintDarkness() {
    BITMAP* back = BackPage();
    BITMAP* overlay = Dark == 1 ? IDark : (Dark == 2 ? IDark2 : nullptr);
    if (back == nullptr || overlay == nullptr) return;
    if (overlay->w <= kPageW && overlay->h <= kPageH)
        PaintOverlay(overlay, back, 0, 0);
    else
        masked_blit(overlay, back, 0, 0, 0, 0, kPageW, kPageH);
}

void PaintRepel() {
    BITMAP* back = BackPage();
    if (back == nullptr || IRepel == nullptr) return;
    masked_blit(IRepel, back, 0, 0, 314, 213, 80, 80);
}

void PaintBorder() {
    BITMAP* back = BackPage();
    if (back == nullptr) return;
    const int b = 32 * BlockMask;
    const int black = makecol(0, 0, 0);
    rectfill(back, b - 32, b - 64, 672 - b, b, black);
    rectfill(back, b - 32, 480 - b, 672 - b, 544 - b, black);
    rectfill(back, b - 64, b - 32, b, 512 - b, black);
    rectfill(back, 640 - b, b - 32, 704 - b, 512 - b, black);
}

void PaintOverviewMarks() {
    BITMAP* back = BackPage();
    if (back == nullptr) return;
    const int red = makecol(255, 0, 0), purple = makecol(128, 0, 128);
    const int x = JS + SpriteX, y = KS + SpriteY;
    line(back, x - 37, y - 37, x - 27, y - 27, red);
    line(back, x - 37, y - 27, x - 27, y - 37, red);
    rect(back, x - 37, y - 27, x - 27, y - 37, red);
    for (int k = 0; k <= 10; ++k)
        rect(back, JS - 32 + k, KS - 32 + k, MapSize + JS - 37 + k, MapSize + KS - 37 + k, purple);
}

void PaintPicture() {
    if (done != 0) return;
    ticks.fetch_add(1);

    AcquireBackPage();
    ClearUncoveredPage();
    if (CreateMap == 1)
        PaintMap();
    else
        PaintBackground();
    if (ShopStage == kShopStageInnNight && GameStart == GameStartPlay && BattleBool == 0)
        ClearCanvas();  // the inn night: the map just drawn is not shown
    if (Dark == 0 && BlockMask != 0) PaintBorder();
    ReleaseBackPage();

    DisplayScreen();
    if (CreateMap == 0) {
        if (Dark > 0) PaintDarkness();
        if (RepelOn == 1) PaintRepel();
        if (PlayerSprite >= 0 && PlayerSprite < kSpriteBlocks && Face >= 1 && Face < kSpriteFrames)
            PaintSprite(SpriteBlocks[PlayerSprite][Face].IDX, SpriteBlocks[PlayerSprite][Face].IDY,
                        10, 7);
        CheckMenu();
    } else if (CreateMap == 1 && CurrentMapIsWorld()) {
        PaintOverviewMarks();
    }

    ShowBackPage();
    if (ShopStage == kShopStageInnNight) {
        Rest(kInnNightHold);
        PlayMusic(TMus);
        ShopStage = kShopStageInnFarewell;
    }
    SwapPages();
    if (CreateMap == 1) {
        Rest(kOverviewHold);
        CreateMap = 0;
    }
}

}  // namespace lnf
