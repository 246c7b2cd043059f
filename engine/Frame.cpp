// The field frame and the layers shared with the other screens.
//
// Layer order of a field frame, bottom to top: the map canvas (layer 1, layer 2, chests and
// doors, people, ship, bird), the darkness overlay, the repel picture, the player sprite, the
// field overlays. The back page is held acquired only while it is cleared and the map canvas
// is drawn; the canvas reaches the page in one opaque copy (under a darkness overlay, only the
// parts of that copy that the overlay leaves showing are made). The map view redraws only the
// canvas tiles that changed since the last frame (MapView.h).
#include "engine/Frame.h"

#include <allegro.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "data/Codes.h"
#include "data/Globals.h"
#include "data/LNCStructs.h"
#include "data/LNFMaps.h"
#include "engine/Audio.h"
#include "engine/FrameKey.h"
#include "engine/Holds.h"
#include "engine/Host.h"
#include "engine/MapCoords.h"
#include "engine/MapView.h"
#include "engine/Pages.h"
#include "engine/Painters.h"
#include "engine/Pictures.h"
#include "field/Field.h"
#include "field/OverlayKey.h"

namespace lnf {

namespace {

constexpr int kInnNightHold = 3000, kOverviewHold = 5000;

// A masked overlay as the rectangles of its pixels that are not the mask colour: copying them
// opaque draws exactly what a masked copy draws, without testing every pixel of the page on
// every frame. Rows with the same runs are merged into one rectangle. With them the rectangles
// of the page that the overlay, drawn from (0, 0), leaves showing (its transparent parts and
// the page beyond its edges). An overlay is measured the first time it is drawn (the overlays
// are loaded once and kept for the whole run).
struct OverlayRects {
    BITMAP* picture = nullptr;
    int w = 0, h = 0;
    struct Rect {
        int x, y, w, h;
    };
    std::vector<Rect> rects;
    std::vector<Rect> holes;
};

// Collects rows of runs (x0, x1 pairs) as rectangles, a row with the same runs as the row
// above growing the rectangles of that row.
struct BandBuilder {
    explicit BandBuilder(std::vector<OverlayRects::Rect>& into) : rects(into) {}
    std::vector<OverlayRects::Rect>& rects;
    std::vector<int> previous;
    std::size_t bandStart = 0;  // first rect of the band the previous row belongs to
    bool started = false;
    void Row(int y, const std::vector<int>& runs) {
        if (started && runs == previous) {
            for (std::size_t i = bandStart; i < rects.size(); ++i) ++rects[i].h;
            return;
        }
        bandStart = rects.size();
        for (std::size_t i = 0; i < runs.size(); i += 2)
            rects.push_back({runs[i], y, runs[i + 1] - runs[i], 1});
        previous = runs;
        started = true;
    }
};

void MeasureOverlay(OverlayRects& o, BITMAP* picture) {
    o.picture = picture;
    o.w = picture->w;
    o.h = picture->h;
    o.rects.clear();
    o.holes.clear();
    const int mask = bitmap_mask_color(picture);
    BandBuilder shown(o.rects), open(o.holes);
    std::vector<int> runs, gaps;  // x0, x1 pairs of one row
    for (int y = 0; y < kPageH; ++y) {
        runs.clear();
        gaps.clear();
        for (int x = 0; y < picture->h && x < picture->w;) {
            while (x < picture->w && getpixel(picture, x, y) == mask) ++x;
            const int x0 = x;
            while (x < picture->w && getpixel(picture, x, y) != mask) ++x;
            if (x > x0) runs.insert(runs.end(), {x0, x});
        }
        int from = 0;
        for (std::size_t i = 0; i < runs.size(); i += 2) {
            if (runs[i] > from) gaps.insert(gaps.end(), {from, runs[i] < kPageW ? runs[i] : kPageW});
            from = runs[i + 1];
        }
        if (from < kPageW) gaps.insert(gaps.end(), {from, kPageW});
        if (y < picture->h) shown.Row(y, runs);
        open.Row(y, gaps);
    }
}

const OverlayRects& MeasuredOverlay(BITMAP* picture) {
    static OverlayRects cache[2];
    static int next = 0;
    for (OverlayRects& c : cache)
        if (c.picture == picture && c.w == picture->w && c.h == picture->h) return c;
    OverlayRects& o = cache[next];
    next = 1 - next;
    MeasureOverlay(o, picture);
    return o;
}

void PaintOverlay(BITMAP* picture, BITMAP* target, int x, int y) {
    for (const OverlayRects::Rect& r : MeasuredOverlay(picture).rects)
        blit(picture, target, r.x, r.y, x + r.x, y + r.y, r.w, r.h);
}

// The darkness overlay that this frame draws over the whole page, when it is drawn through
// its rectangles; nullptr otherwise.
BITMAP* DarknessOfThisFrame() {
    if (CreateMap != 0 || Dark <= DarkOff) return nullptr;
    BITMAP* overlay = Dark == DarkOn ? IDark : (Dark == DarkLit ? IDark2 : nullptr);
    if (overlay == nullptr || overlay->w > kPageW || overlay->h > kPageH) return nullptr;
    return overlay;
}

// DisplayScreen for the page parts that the darkness overlay leaves showing: the rest of the
// canvas copy would be drawn over at once (the page parts the canvas does not reach are
// already black).
void DisplayScreenAround(BITMAP* overlay) {
    BITMAP* back = BackPage();
    if (back == nullptr || vimage == nullptr) return;
    const int ox = static_cast<int>(DirectBX), oy = static_cast<int>(DirectBY);
    for (const OverlayRects::Rect& r : MeasuredOverlay(overlay).holes)
        blit(vimage, back, r.x + 32 + ox, r.y + 32 + oy, r.x, r.y, r.w, r.h);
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

// The key of a field frame without overlays: everything its layers are drawn from (the canvas
// by its count of drawings, the scroll offset, darkness, repel, the border and the player's
// sprite cell and sheet).
unsigned long long FieldFrameKey() {
    FrameKey k;
    KeyMapBackdrop(k);
    k.Mix(RepelOn);
    k.Pointer(IRepel);
    k.Mix(BlockMask);
    k.Mix(static_cast<unsigned long long>(PlayerSprite));
    k.Mix(static_cast<unsigned long long>(Face));
    if (PlayerSprite >= 0 && PlayerSprite < kSpriteBlocks && Face >= 1 && Face < kSpriteFrames) {
        k.Mix(static_cast<unsigned long long>(SpriteBlocks[PlayerSprite][Face].IDX));
        k.Mix(static_cast<unsigned long long>(SpriteBlocks[PlayerSprite][Face].IDY));
    }
    k.Mix(static_cast<unsigned long long>(SheetSet()));
    for (const BITMAP* sheet : {ISprites1, ISprites2, ISprites3, ISprites1B, ISprites2B, ISprites3B})
        k.Pointer(sheet);
    return k.Value();
}

}  // namespace

void KeyMapBackdrop(FrameKey& k) {
    k.Mix(CanvasDrawCount());
    k.Pointer(vimage);
    k.Mix(static_cast<unsigned long long>(static_cast<long long>(static_cast<int>(DirectBX))));
    k.Mix(static_cast<unsigned long long>(static_cast<long long>(static_cast<int>(DirectBY))));
    k.Mix(static_cast<unsigned long long>(Dark));
    k.Pointer(IDark);
    k.Pointer(IDark2);
}

void DisplayScreen() {
    BITMAP* back = BackPage();
    if (back == nullptr || vimage == nullptr) return;
    blit(vimage, back, static_cast<int>(DirectBX), static_cast<int>(DirectBY), -32, -32, 768, 612);
}

void PaintDarkness() {
    BITMAP* back = BackPage();
    BITMAP* overlay = Dark == DarkOn ? IDark : (Dark == DarkLit ? IDark2 : nullptr);
    if (back == nullptr || overlay == nullptr) return;
    if (overlay->w <= kPageW && overlay->h <= kPageH)
        PaintOverlay(overlay, back, 0, 0);
    else
        masked_blit(overlay, back, 0, 0, 0, 0, kPageW, kPageH);
}

void PaintRepel() {
    BITMAP* back = BackPage();
    if (back == nullptr || IRepel == nullptr) return;
    PaintPicturePart(back, IRepel, 0, 0, 314, 213, 80, 80, true);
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

namespace {

// The night of an inn stays on screen, then the inn's tune plays again.
void HoldInnNight() {
    Hold(kInnNightHold);
    PlayMusic(TMus);
    ShopStage = ShopStageInnFarewell;
}

// The layers under the field overlays, onto the back page (or where DrawBackPageInto points).
void PaintBaseLayers(bool innNight) {
    AcquireBackPage();
    ClearUncoveredPage();
    if (innNight) ClearCanvas();  // the inn night: the map just drawn is not shown
    if (Dark == DarkOff && BlockMask != 0) PaintBorder();
    ReleaseBackPage();

    if (BITMAP* darkness = DarknessOfThisFrame())
        DisplayScreenAround(darkness);
    else
        DisplayScreen();
    if (CreateMap != 0) return;
    if (Dark > DarkOff) PaintDarkness();
    if (RepelOn == 1) PaintRepel();
    if (PlayerSprite >= 0 && PlayerSprite < kSpriteBlocks && Face >= 1 && Face < kSpriteFrames)
        PaintSprite(SpriteBlocks[PlayerSprite][Face].IDX, SpriteBlocks[PlayerSprite][Face].IDY, 10,
                    7);
}

// Whether a window of the field may be open while the player stands still. (A walking
// field's frames change anyway; the name entry runs frames of its own; the developer overlay
// shows over the walking field: they are drawn as they always were.)
bool WindowMayBeOpenStandingStill() {
    if (DirectBool != 0 || DirectBX != 0.0 || DirectBY != 0.0) return false;
    return MenuStage > 0 || ShopStage != 0 || Talking != 0 || Searching != 0 || DoorBool != 0 ||
           ReturnSquareActivate != 0 || RUSure == 1;
}

// A field frame with a window open, composed in memory: the layers under the windows (drawn
// again only when their key changes), then the windows; the frame goes onto a page and is
// shown only when it differs from the frame on screen. While the key of the windows' state
// says that nothing changed, the windows are drawn only for what drawing them does besides
// (their cycles and timed steps), into a spare bitmap; every kCheckEvery frames the frame is
// composed and compared all the same, so that nothing the key leaves out stays unseen for
// long. False when the memory for it cannot be had.
constexpr int kCheckEvery = 16;

struct ComposedFrames {
    BITMAP* base = nullptr;   // the layers under the windows
    BITMAP* frame = nullptr;  // this frame
    BITMAP* shown = nullptr;  // the frame on screen
    unsigned long long baseKey = 0;
    unsigned long long shownKey = 0;  // the key of the state the frame on screen was drawn from
    unsigned long long shownAt = 0;   // ShowCount() after it was shown
    BITMAP* shownOn = nullptr;        // the page it was shown on
    int unchecked = 0;                // frames left out by their key since the last compare
};

bool PaintComposedFrame(unsigned long long baseKey) {
    static ComposedFrames c;
    for (BITMAP** b : {&c.base, &c.frame, &c.shown})
        if (*b == nullptr) *b = create_bitmap(kPageW, kPageH);
    if (c.base == nullptr || c.frame == nullptr || c.shown == nullptr) return false;
    FrameKey k;
    k.Mix(baseKey);
    KeyFieldOverlays(k);
    const unsigned long long key = k.Value();
    const bool onScreen =
        ShownPage() != nullptr && ShownPage() == c.shownOn && ShowCount() == c.shownAt;
    if (onScreen && key == c.shownKey && ++c.unchecked < kCheckEvery) {
        DrawBackPageInto(c.frame);
        CheckMenu();
        DrawBackPageInto(nullptr);
        return true;
    }
    c.unchecked = 0;
    if (baseKey != c.baseKey) {
        DrawBackPageInto(c.base);
        PaintBaseLayers(false);
        DrawBackPageInto(nullptr);
        c.baseKey = baseKey;
    }
    blit(c.base, c.frame, 0, 0, 0, 0, kPageW, kPageH);
    DrawBackPageInto(c.frame);
    CheckMenu();
    DrawBackPageInto(nullptr);
    if (done != 0) return true;
    const bool innNight = ShopStage == ShopStageInnNight;
    c.shownKey = key;
    if (!innNight && onScreen && SameImage(c.frame, c.shown)) return true;
    std::swap(c.frame, c.shown);
    AcquireBackPage();
    blit(c.shown, BackPage(), 0, 0, 0, 0, kPageW, kPageH);
    ShowBackPage();
    c.shownOn = BackPage();
    if (innNight) HoldInnNight();
    SwapPages();
    c.shownAt = ShowCount();
    FrameShown(0);
    return true;
}

}  // namespace

void PaintPicture() {
    if (done != 0) return;
    ticks.fetch_add(1);

    // The map view first: what it renews in the canvas is part of the frame's key. (It draws
    // only into the canvas, so drawing it before the back page's clear changes nothing.)
    if (CreateMap == 1)
        PaintMap();
    else
        PaintBackgroundChanges();
    const bool innNight =
        ShopStage == ShopStageInnNight && GameStart == GameStartPlay && BattleBool == 0;
    // Standing still, a frame is often the one before: then the pages already hold it, and only
    // the overlays are drawn (on that frame, when one shows).
    const unsigned long long key = CreateMap == 0 && !innNight ? FieldFrameKey() : 0;
    if (key != 0 && NameChange == 0 && FramesKept() && WindowMayBeOpenStandingStill() &&
        PaintComposedFrame(key))
        return;
    const bool kept = FrameUnchanged(key);
    if (!kept) PaintBaseLayers(innNight);
    bool overlaysDrawn = false;
    if (CreateMap == 0) {
        const unsigned long long usesBefore = BackPageUses();
        CheckMenu();
        overlaysDrawn = BackPageUses() != usesBefore;
    } else if (CreateMap == 1 && CurrentMapIsWorld()) {
        PaintOverviewMarks();
    }
    if (kept && !overlaysDrawn) return;  // the screen shows this frame already

    ShowBackPage();
    if (ShopStage == ShopStageInnNight) HoldInnNight();
    SwapPages();
    // A page with overlays on it holds more than its key tells.
    FrameShown(overlaysDrawn ? 0 : key);
    if (CreateMap == 1) {
        // The overview stays on screen; Esc and Y still end the game meanwhile.
        HoldReadingExitKeys(kOverviewHold);
        CreateMap = 0;
    }
}

}  // namespace lnf
