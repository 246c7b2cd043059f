#include "engine/KeptPictures.h"

#include <allegro.h>
#include <allegro/internal/aintern.h>

#include <vector>

#include "data/LNFMaps.h"
#include "engine/Painters.h"

namespace lnf {

namespace {

// Distinct windows of a game (sizes by sheet set) and monster pictures of a battle stay well
// under these; past them everything is made anew.
constexpr std::size_t kMaxWindows = 128, kMaxPictures = 64;
constexpr int kTile = 32;
// Windows larger than this many tiles either way, and pictures stretched larger than this many
// pixels either way, are drawn anew each time.
constexpr int kMaxWindowTiles = 64, kMaxPicturePixels = 2048;

struct WindowEntry {
    int w, h;
    BITMAP* sheet;
    int depth;
    DWindowDef pieces[kDWindow];
    BITMAP* picture;
};

struct PictureEntry {
    BITMAP* picture;
    int w, h, depth;
    RLE_SPRITE* sprite;
};

void Release(std::vector<WindowEntry>& windows) {
    for (WindowEntry& e : windows)
        if (e.picture) destroy_bitmap(e.picture);
    windows.clear();
}

void Release(std::vector<PictureEntry>& pictures) {
    for (PictureEntry& e : pictures)
        if (e.sprite) destroy_rle_sprite(e.sprite);
    pictures.clear();
}

// The kept pictures, released when the library shuts down at the latest (they are its
// bitmaps, which can not be destroyed after it).
struct Kept {
    std::vector<WindowEntry> windows;
    std::vector<PictureEntry> pictures;
};
Kept kept;

void ReleaseAtLibraryExit() { _add_exit_func(ForgetKeptPictures, "kept pictures"); }

bool SamePieces(const DWindowDef* a) {
    for (int i = 0; i < kDWindow; ++i)
        if (a[i].IDX != DWindow[i].IDX || a[i].IDY != DWindow[i].IDY) return false;
    return true;
}

// A memory bitmap of the given size cleared to the mask colour, drawn on by `draw` (nullptr
// when it cannot be made).
template <typename Draw>
BITMAP* MakeCanvas(int depth, int w, int h, Draw draw) {
    BITMAP* canvas = create_bitmap_ex(depth, w, h);
    if (!canvas) return nullptr;
    clear_to_color(canvas, bitmap_mask_color(canvas));
    draw(canvas);
    return canvas;
}

// The same as a run-length sprite.
template <typename Draw>
RLE_SPRITE* MakeSprite(int depth, int w, int h, Draw draw) {
    BITMAP* canvas = MakeCanvas(depth, w, h, draw);
    if (!canvas) return nullptr;
    RLE_SPRITE* sprite = get_rle_sprite(canvas);
    destroy_bitmap(canvas);
    return sprite;
}

}  // namespace

void ForgetKeptPictures() {
    Release(kept.windows);
    Release(kept.pictures);
}

bool DrawKeptWindow(BITMAP* target, BITMAP* sheet, int x, int y, int Width, int Height,
                    WindowTiles tiles) {
    if (!target || !sheet || Width < 1 || Height < 1 || Width > kMaxWindowTiles ||
        Height > kMaxWindowTiles)
        return false;
    const int depth = bitmap_color_depth(target);
    if (bitmap_color_depth(sheet) != depth) return false;
    for (const WindowEntry& e : kept.windows)
        if (e.w == Width && e.h == Height && e.sheet == sheet && e.depth == depth &&
            SamePieces(e.pieces)) {
            if (!e.picture) return false;
            PaintPicturePart(target, e.picture, 0, 0, x, y, e.picture->w, e.picture->h, true);
            return true;
        }
    if (kept.windows.size() >= kMaxWindows) Release(kept.windows);
    WindowEntry e{Width, Height, sheet, depth, {}, nullptr};
    for (int i = 0; i < kDWindow; ++i) e.pieces[i] = DWindow[i];
    ReleaseAtLibraryExit();
    e.picture = MakeCanvas(depth, Width * kTile, Height * kTile,
                           [&](BITMAP* canvas) { tiles(canvas, sheet, Width, Height); });
    kept.windows.push_back(e);
    if (!e.picture) return false;
    PaintPicturePart(target, e.picture, 0, 0, x, y, e.picture->w, e.picture->h, true);
    return true;
}

bool DrawKeptScaledPicture(BITMAP* target, BITMAP* picture, int x, int y, int w, int h) {
    if (!target || !picture || w < 1 || h < 1 || w > kMaxPicturePixels || h > kMaxPicturePixels)
        return false;
    const int depth = bitmap_color_depth(target);
    if (bitmap_color_depth(picture) != depth) return false;
    for (const PictureEntry& e : kept.pictures)
        if (e.picture == picture && e.w == w && e.h == h && e.depth == depth) {
            if (!e.sprite) return false;
            draw_rle_sprite(target, e.sprite, x, y);
            return true;
        }
    if (kept.pictures.size() >= kMaxPictures) Release(kept.pictures);
    PictureEntry e{picture, w, h, depth, nullptr};
    ReleaseAtLibraryExit();
    e.sprite = MakeSprite(depth, w, h,
                          [&](BITMAP* canvas) { stretch_sprite(canvas, picture, 0, 0, w, h); });
    kept.pictures.push_back(e);
    if (!e.sprite) return false;
    draw_rle_sprite(target, e.sprite, x, y);
    return true;
}

}  // namespace lnf
