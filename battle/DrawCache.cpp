/*
 * Keeps windows and scaled pictures as run-length sprites, so that a repeated request costs a
 * lookup and one sprite draw. Both draw functions search their list for an entry matching the
 * request; on a miss they render onto a temporary bitmap, turn it into a sprite, keep it and draw
 * it on the back page. The two lists own their sprites, and when either is full both are emptied
 * together. Sheets and pictures are recognised by bitmap address, not by pixels, so ClearDrawCache
 * has to run when one of them changes.
 */
#include "battle/DrawCache.h"

#include <allegro.h>

#include <vector>

#include "data/LNFMaps.h"
#include "engine/Pages.h"
#include "engine/Painters.h"
#include "engine/Pictures.h"

namespace lnf {

namespace {

constexpr std::size_t kMaxEntries = 64;
constexpr int kTile = 32;

// Everything before `sprite` is the key. `pieces` holds a copy of the DWindow tile positions, so a
// window rendered before those changed no longer matches.
struct WindowEntry {
    int x, y, w, h;
    BITMAP* sheet;
    int depth;
    DWindowDef pieces[kDWindow];
    RLE_SPRITE* sprite;
};

struct PictureEntry {
    BITMAP* picture;
    int w, h, depth;
    RLE_SPRITE* sprite;
};

void Release(std::vector<WindowEntry>& windows, std::vector<PictureEntry>& pictures) {
    for (WindowEntry& e : windows)
        if (e.sprite) destroy_rle_sprite(e.sprite);
    for (PictureEntry& e : pictures)
        if (e.sprite) destroy_rle_sprite(e.sprite);
    windows.clear();
    pictures.clear();
}

// The kept pictures, released at exit at the latest.
struct Kept {
    std::vector<WindowEntry> windows;
    std::vector<PictureEntry> pictures;
    ~Kept() { Release(windows, pictures); }
};
Kept kept;
// These references bind to members of `kept`, so `kept` has to be defined above them.
std::vector<WindowEntry>& windows = kept.windows;
std::vector<PictureEntry>& pictures = kept.pictures;

BITMAP* WindowSheet() {
    switch (SheetSet()) {
        case 2: return IMisc2;
        case 3: return IMisc3;
        default: return IMisc1;
    }
}

bool SamePieces(const DWindowDef* a) {
    for (int i = 0; i < kDWindow; ++i)
        if (a[i].IDX != DWindow[i].IDX || a[i].IDY != DWindow[i].IDY) return false;
    return true;
}

// Paints at the window's real tile position on a canvas reaching just past it, then cuts the
// window out. For 20 x 6 tiles at (0, 3) the canvas is 640 x 288 pixels and the part is 640 x 192
// from (0, 96).
RLE_SPRITE* MakeWindow(int x, int y, int w, int h, int depth) {
    BITMAP* canvas = create_bitmap_ex(depth, (x + w) * kTile, (y + h) * kTile);
    if (!canvas) return nullptr;
    // Pixels left in the mask colour become transparent in the sprite, so whatever the tiles don't
    // cover shows the page beneath.
    clear_to_color(canvas, bitmap_mask_color(canvas));
    DisplayWindow(canvas, x, y, w, h);
    BITMAP* part = create_sub_bitmap(canvas, x * kTile, y * kTile, w * kTile, h * kTile);
    RLE_SPRITE* sprite = part ? get_rle_sprite(part) : nullptr;
    // The part shares the canvas's memory and has to go first; the sprite holds its own copy of
    // the pixels.
    if (part) destroy_bitmap(part);
    destroy_bitmap(canvas);
    return sprite;
}

RLE_SPRITE* MakePicture(BITMAP* picture, int w, int h, int depth) {
    BITMAP* canvas = create_bitmap_ex(depth, w, h);
    if (!canvas) return nullptr;
    // stretch_sprite skips the picture's masked pixels, so the canvas must already hold the mask
    // colour there.
    clear_to_color(canvas, bitmap_mask_color(canvas));
    stretch_sprite(canvas, picture, 0, 0, w, h);
    RLE_SPRITE* sprite = get_rle_sprite(canvas);
    destroy_bitmap(canvas);
    return sprite;
}

}  // namespace

void ClearDrawCache() { Release(windows, pictures); }

void DrawWindow(int StartX, int StartY, int Width, int Height) {
    BITMAP* target = BackPage();
    BITMAP* sheet = WindowSheet();
    // A start left of or above the page has no place on MakeWindow's canvas, so such windows, like
    // empty ones, go straight to DisplayWindow and are not kept.
    if (!target || !sheet || Width < 1 || Height < 1 || StartX < 0 || StartY < 0) {
        DisplayWindow(StartX, StartY, Width, Height);
        return;
    }
    const int depth = bitmap_color_depth(target);
    for (const WindowEntry& e : windows)
        if (e.x == StartX && e.y == StartY && e.w == Width && e.h == Height && e.sheet == sheet &&
            e.depth == depth && SamePieces(e.pieces)) {
            if (e.sprite) draw_rle_sprite(target, e.sprite, StartX * kTile, StartY * kTile);
            return;
        }
    if (windows.size() >= kMaxEntries) ClearDrawCache();
    WindowEntry e{StartX, StartY, Width, Height, sheet, depth, {}, nullptr};
    for (int i = 0; i < kDWindow; ++i) e.pieces[i] = DWindow[i];
    e.sprite = MakeWindow(StartX, StartY, Width, Height, depth);
    // The list gets a copy of the entry with the same sprite pointer. Only Release destroys the
    // sprite, so the local copy can still draw it.
    windows.push_back(e);
    if (e.sprite)
        draw_rle_sprite(target, e.sprite, StartX * kTile, StartY * kTile);
    else
        DisplayWindow(StartX, StartY, Width, Height);
}

void DrawScaledPicture(BITMAP* picture, int x, int y, int w, int h) {
    BITMAP* target = BackPage();
    if (!target || !picture || w < 1 || h < 1) return;
    const int depth = bitmap_color_depth(target);
    // A picture of another colour depth is stretched directly each time and never enters the list.
    if (bitmap_color_depth(picture) != depth) {
        stretch_sprite(target, picture, x, y, w, h);
        return;
    }
    for (const PictureEntry& e : pictures)
        if (e.picture == picture && e.w == w && e.h == h && e.depth == depth) {
            if (e.sprite) draw_rle_sprite(target, e.sprite, x, y);
            return;
        }
    if (pictures.size() >= kMaxEntries) ClearDrawCache();
    PictureEntry e{picture, w, h, depth, MakePicture(picture, w, h, depth)};
    pictures.push_back(e);
    if (e.sprite)
        draw_rle_sprite(target, e.sprite, x, y);
    else
        stretch_sprite(target, picture, x, y, w, h);
}

}  // namespace lnf
