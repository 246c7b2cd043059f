/*
 * Draws map cells, sprites, pictures, windows, frames and text onto the map canvas or the back
 * page. The cell painters turn a block id or a sheet position into a CellCopy, which CopyCell
 * clips and copies, directly between 16-bit memory bitmaps where it can and through Allegro
 * otherwise. DayTime decides which set of sheets many of them read. Copies into vimage are counted
 * with CanvasDrawn(), and the page painters get their target from BackPage(), which counts too, so
 * code that keeps frames can tell that something was drawn. Positions are mostly in 32-pixel
 * cells, but text, NPCs and picture parts take pixels.
 */
#include "engine/Painters.h"

#include <allegro.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

#include "data/Globals.h"
#include "data/LNFMaps.h"
#include "engine/GlyphText.h"
#include "engine/KeptPictures.h"
#include "engine/Pages.h"
#include "engine/Pictures.h"
#include "engine/TextBoxes.h"

namespace lnf {

// Both the spacing and the size of the blocks PaintMapBlockLayer1 and 2 draw. At 8, block X 3
// lands at pixel 24 and shows the top-left 8 x 8 of its cell, cut and not scaled. Zero or less
// draws nothing; above 32 the spacing still grows but the copied part stays 32.
int8_t MapPixel;

namespace {

constexpr int kCell = 32;

// The set is looked up at each call, so a change of DayTime shows only in what is painted
// afterwards.
BITMAP* BySet(BITMAP* set1, BITMAP* set2, BITMAP* set3) {
    switch (SheetSet()) {
        case 2: return set2;
        case 3: return set3;
        default: return set1;
    }
}

// Guards the indexing of Blocks1 and Blocks2; block ids must pass here before either table is
// read.
bool ValidBlock(int BID) { return BID >= 0 && BID < kBlocks; }

// The sprite sheet holding row PY, and the row within it.
BITMAP* SpriteSheet(int& PY) {
    // PY is changed for the caller: row 25 stays on the first sheet, while row 30 becomes row 4 of
    // the B sheet. Callers therefore take the sheet first and read PY afterwards.
    if (PY <= 25) return BySet(ISprites1, ISprites2, ISprites3);
    PY -= 26;
    return BySet(ISprites1B, ISprites2B, ISprites3B);
}

// The library draws the text only when DrawGlyphText returns false. Its last argument, -1, leaves
// the background behind the letters as it was.
void DrawText(BITMAP* target, const std::string& text, int X, int Y, int PColor) {
    if (target == nullptr || text.empty()) return;
    if (!DrawGlyphText(target, font, text.c_str(), X, Y, PColor))
        textout_ex(target, font, text.c_str(), X, Y, PColor, -1);
}

}  // namespace

// DayTime 0 and 2 share set 2, 1 gives set 3, and any other value gives set 1. ScreenKey() mixes
// this number into its key, so a change of set makes a kept selection or title frame be drawn
// again.
int SheetSet() {
    switch (DayTime) {
        case 2:
        case 0: return 2;
        case 1: return 3;
        default: return 1;
    }
}

namespace {

#if defined(__x86_64__) || defined(__i386__)
// The processor is asked once and the answer kept. MaskedRowAvx2 is compiled for AVX2 whatever the
// build targets, so calling it without this test could stop the program on an illegal instruction.
bool HasAvx2() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}

// The masked copy of the first pixels of a row, sixteen at a time; how many it copied (a
// multiple of 16).
__attribute__((target("avx2"))) int MaskedRowAvx2(const uint16_t* from, uint16_t* to, int w,
                                                   uint16_t mask) {
    const __m256i masks = _mm256_set1_epi16(static_cast<short>(mask));
    int i = 0;
    for (; i + 16 <= w; i += 16) {
        const __m256i src = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + i));
        const __m256i dst = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(to + i));
        // Pixels equal to the mask colour become all ones in both bytes, so the byte-wise blend
        // below still picks whole pixels: the target's there, the sheet's elsewhere.
        const __m256i keep = _mm256_cmpeq_epi16(src, masks);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + i), _mm256_blendv_epi8(src, dst, keep));
    }
    // For a width of 40 this is 32; the caller must copy the remaining 8 pixels itself.
    return i;
}
#endif

// The copy of one cell between two 16-bit memory bitmaps, line by line through their line
// pointers, clipped like the library's copy and further to the box (clipL, clipT) to
// (clipR, clipB), right and bottom excluded: the map view makes hundreds of these per frame,
// and the library's per-line bank switching and per-pixel mask test cost more than the copy.
bool CopyCellDirect(BITMAP* target, BITMAP* sheet, int sx, int sy, int x, int y, int w, int h,
                    bool masked, int clipL, int clipT, int clipR, int clipB) {
    // False means only that this kind of bitmap is not handled here and the caller must use the
    // library; nothing has been drawn by then.
    if (!is_memory_bitmap(target) || !is_memory_bitmap(sheet) ||
        bitmap_color_depth(target) != 16 || bitmap_color_depth(sheet) != 16)
        return false;
    // Clip to the sheet.
    if (sx < 0) { w += sx; x -= sx; sx = 0; }
    // Rows above the sheet are dropped and the target moves down to match: sy -4 with h 32 leaves
    // 28 rows, starting 4 pixels lower.
    if (sy < 0) { h += sy; y -= sy; sy = 0; }
    if (sx + w > sheet->w) w = sheet->w - sx;
    if (sy + h > sheet->h) h = sheet->h - sy;
    // Clip to the target's clipping rectangle and to the box.
    int cl = target->clip ? target->cl : 0, ct = target->clip ? target->ct : 0;
    // In Allegro's BITMAP cr and cb are already one past the last pixel, like clipR and clipB, so
    // the two can be compared without adjustment.
    int cr = target->clip ? target->cr : target->w, cb = target->clip ? target->cb : target->h;
    if (clipL > cl) cl = clipL;
    if (clipT > ct) ct = clipT;
    if (clipR < cr) cr = clipR;
    if (clipB < cb) cb = clipB;
    // Cutting the left side must also advance the source, or the picture would shift: x -10
    // against an edge at 0 leaves w 22, with sx 10 further right.
    if (x < cl) { w -= cl - x; sx += cl - x; x = cl; }
    if (y < ct) { h -= ct - y; sy += ct - y; y = ct; }
    if (x + w > cr) w = cr - x;
    if (y + h > cb) h = cb - y;
    // A copy clipped away entirely counts as done, so the caller does not try it again through the
    // library. The line pointers below also need a positive size and rows inside both bitmaps.
    if (w <= 0 || h <= 0) return true;
    if (!masked) {
        const std::size_t bytes = static_cast<std::size_t>(w) * 2;
        for (int j = 0; j < h; ++j) {
            const uint16_t* from = reinterpret_cast<const uint16_t*>(sheet->line[sy + j]) + sx;
            uint16_t* to = reinterpret_cast<uint16_t*>(target->line[y + j]) + x;
            if (w == kCell)
                std::memcpy(to, from, kCell * 2);  // a whole cell row: a fixed-size copy
            else
                std::memcpy(to, from, bytes);
        }
        return true;
    }
    // Masked: each pixel is the sheet's unless that is the mask colour, chosen without a branch
    // per pixel (eight at a time where the processor has 128-bit integer operations).
    const uint16_t mask = static_cast<uint16_t>(bitmap_mask_color(sheet));
#if defined(__SSE2__)
    const __m128i masks = _mm_set1_epi16(static_cast<short>(mask));
#endif
    for (int j = 0; j < h; ++j) {
        const uint16_t* from = reinterpret_cast<const uint16_t*>(sheet->line[sy + j]) + sx;
        uint16_t* to = reinterpret_cast<uint16_t*>(target->line[y + j]) + x;
        // The loops share i, each going on where the last one stopped. With AVX2 a row of 30 takes
        // 16 pixels there, 8 in the SSE2 loop and 6 one by one; without either, the last loop does
        // the whole row.
        int i = 0;
#if defined(__x86_64__) || defined(__i386__)
        if (w >= 16 && HasAvx2()) i = MaskedRowAvx2(from, to, w, mask);
#endif
#if defined(__SSE2__)
        for (; i + 8 <= w; i += 8) {
            const __m128i src = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i));
            const __m128i dst = _mm_loadu_si128(reinterpret_cast<const __m128i*>(to + i));
            const __m128i keep = _mm_cmpeq_epi16(src, masks);
            // SSE2 has no blend instruction, so the choice is put together from the target where
            // keep is set and the sheet where it is not.
            _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i),
                             _mm_or_si128(_mm_and_si128(keep, dst), _mm_andnot_si128(keep, src)));
        }
#endif
        for (; i < w; ++i) to[i] = from[i] == mask ? to[i] : from[i];
    }
    return true;
}

// Stands for no box. Both it and its negative fit in an int and lie far outside bitmap
// coordinates, so they lose each comparison with a real clip edge.
constexpr int kNoClip = 1 << 30;

void CopyCell(BITMAP* target, const CellCopy& copy, int clipL, int clipT, int clipR,
              int clipB) {
    if (target == nullptr || copy.sheet == nullptr || copy.size <= 0) return;
    // Anything larger than a cell would bring in pixels of the neighbouring cells on the sheet.
    const int size = copy.size > kCell ? kCell : copy.size;
    const int sx = kCell * copy.cellX, sy = kCell * copy.cellY;
    // Counted before clipping, so even a copy that ends up outside the canvas marks it as drawn
    // on. That can cost a needless redraw but does not miss a change.
    if (target == vimage) CanvasDrawn();
    if (CopyCellDirect(target, copy.sheet, sx, sy, copy.x, copy.y, size, size, copy.masked,
                       clipL, clipT, clipR, clipB))
        return;
    // Other bitmaps (video pages, other depths): the library's copy, inside the box.
    const bool boxed = clipL != -kNoClip;
    // Only the left edge is tested for the marker, so callers must pass either all four no-clip
    // values or a full box. An empty box has to leave here, because it cannot be expressed with
    // the inclusive edges used below.
    if (boxed && (clipL >= clipR || clipT >= clipB)) return;
    int ol, ot, or_, ob;
    get_clip_rect(target, &ol, &ot, &or_, &ob);
    const int oldClip = get_clip_state(target);
    if (boxed) {
        // With clipping off, the stored rectangle does not describe what may be drawn. It is
        // widened to the whole bitmap first, since add_clip_rect intersects with whatever is
        // stored.
        if (!oldClip) set_clip_rect(target, 0, 0, target->w - 1, target->h - 1);
        // The library's right and bottom edges are inclusive, hence the - 1: a box from 0 to 32
        // becomes 0 to 31.
        add_clip_rect(target, clipL, clipT, clipR - 1, clipB - 1);
        set_clip_state(target, TRUE);
    }
    if (copy.masked)
        masked_blit(copy.sheet, target, sx, sy, copy.x, copy.y, size, size);
    else
        blit(copy.sheet, target, sx, sy, copy.x, copy.y, size, size);
    // The target is shared with other painters, so both its rectangle and its clip state go back
    // to what they were.
    if (boxed) {
        set_clip_rect(target, ol, ot, or_, ob);
        set_clip_state(target, oldClip);
    }
}

}  // namespace

void PaintCell(BITMAP* target, BITMAP* sheet, int cellX, int cellY, int x, int y, bool masked,
               int size) {
    CopyCell(target, CellCopy{sheet, cellX, cellY, x, y, size, masked}, -kNoClip, -kNoClip,
             kNoClip, kNoClip);
}

void PaintCellCopy(BITMAP* target, const CellCopy& copy) {
    CopyCell(target, copy, -kNoClip, -kNoClip, kNoClip, kNoClip);
}

// Draws only the part of the cell inside the box, right and bottom excluded: left 32 and right 64
// keep columns 32 to 63.
void PaintCellCopyInside(BITMAP* target, const CellCopy& copy, int left, int top, int right,
                         int bottom) {
    CopyCell(target, copy, left, top, right, bottom);
}

// Unlike the cell painters this has no size cap, and w and h are upper limits: asking for 500 x
// 600 of a smaller picture copies just what the picture has.
void PaintPicturePart(BITMAP* target, BITMAP* picture, int sx, int sy, int x, int y, int w,
                      int h, bool masked) {
    if (target == nullptr || picture == nullptr) return;
    if (target == vimage) CanvasDrawn();
    if (CopyCellDirect(target, picture, sx, sy, x, y, w, h, masked, -kNoClip, -kNoClip, kNoClip,
                       kNoClip))
        return;
    if (masked)
        masked_blit(picture, target, sx, sy, x, y, w, h);
    else
        blit(picture, target, sx, sy, x, y, w, h);
}

CellCopy BlockLayer1Copy(int BID, int X, int Y) {
    if (!ValidBlock(BID)) return CellCopy{};
    return CellCopy{BySet(IFirstBlocks1, IFirstBlocks2, IFirstBlocks3), Blocks1[BID].X,
                    Blocks1[BID].Y, kCell * X, kCell * Y, kCell, false};
}

// Masked, where layer 1 is not: layer 1 overwrites its whole cell, so it must be painted before
// layer 2.
CellCopy BlockLayer2Copy(int BID, int X, int Y) {
    if (!ValidBlock(BID)) return CellCopy{};
    return CellCopy{BySet(ISecondBlocks1, ISecondBlocks2, ISecondBlocks3), Blocks2[BID].X,
                    Blocks2[BID].Y, kCell * X, kCell * Y, kCell, true};
}

CellCopy MiscCopy(int PX, int PY, int X, int Y) {
    return CellCopy{IMisc1, PX, PY, kCell * X, kCell * Y, kCell, true};
}

CellCopy NPCCopy(int PX, int PY, int X, int Y) {
    BITMAP* sheet = SpriteSheet(PY);
    // X and Y go through unscaled, so an NPC is placed by pixel and can stand between cells, while
    // MiscCopy and the block copies multiply by 32.
    return CellCopy{sheet, PX, PY, X, Y, kCell, true};
}

void PaintBlockLayer1(int BID, int X, int Y) { PaintCellCopy(vimage, BlockLayer1Copy(BID, X, Y)); }

void PaintBlockLayer2(int BID, int X, int Y) { PaintCellCopy(vimage, BlockLayer2Copy(BID, X, Y)); }

void PaintMapBlockLayer1(int BID, int X, int Y) {
    if (!ValidBlock(BID)) return;
    PaintCell(vimage, BySet(IFirstBlocks1, IFirstBlocks2, IFirstBlocks3), Blocks1[BID].X,
              Blocks1[BID].Y, MapPixel * X, MapPixel * Y, false, MapPixel);
}

void PaintMapBlockLayer2(int BID, int X, int Y) {
    if (!ValidBlock(BID)) return;
    PaintCell(vimage, BySet(ISecondBlocks1, ISecondBlocks2, ISecondBlocks3), Blocks2[BID].X,
              Blocks2[BID].Y, MapPixel * X, MapPixel * Y, true, MapPixel);
}

void PaintMisc(int PX, int PY, int X, int Y) { PaintCellCopy(vimage, MiscCopy(PX, PY, X, Y)); }

void PaintNPC(int PX, int PY, int X, int Y) { PaintCellCopy(vimage, NPCCopy(PX, PY, X, Y)); }

void PaintSprite(int PX, int PY, int X, int Y) {
    BITMAP* sheet = SpriteSheet(PY);
    PaintCell(BackPage(), sheet, PX, PY, kCell * X, kCell * Y, true);
}

void PaintWindowLayer(int WPart, int X, int Y) {
    if (WPart < 0 || WPart >= kDWindow) return;
    PaintCell(BackPage(), BySet(IMisc1, IMisc2, IMisc3), DWindow[WPart].IDX, DWindow[WPart].IDY,
              kCell * X, kCell * Y, true);
}

// The W painters read the set 1 sheets whatever DayTime is, so these blocks look the same at all
// times.
void PaintBlockLayerW1(int BID, int X, int Y) {
    if (!ValidBlock(BID)) return;
    PaintCell(BackPage(), IFirstBlocks1, Blocks1[BID].X, Blocks1[BID].Y, kCell * X, kCell * Y,
              false);
}

void PaintBlockLayerW2(int BID, int X, int Y) {
    if (!ValidBlock(BID)) return;
    PaintCell(BackPage(), ISecondBlocks1, Blocks2[BID].X, Blocks2[BID].Y, kCell * X, kCell * Y,
              true);
}

void PaintWindowMisc(int PX, int PY, int X, int Y) {
    PaintCell(BackPage(), IMisc1, PX, PY, kCell * X, kCell * Y, true);
}

void PaintRect(int X1, int Y1, int X2, int Y2, int PColor) {
    BITMAP* back = BackPage();
    if (back == nullptr) return;
    // Three one-pixel outlines, growing outwards, surround the cells without covering them; X2 and
    // Y2 are excluded. For X1 2 and X2 4 the cells span pixels 64 to 127, and the sides are drawn
    // at 63 to 61 and 128 to 130.
    for (int k = 1; k <= 3; ++k)
        rect(back, kCell * X1 - k, kCell * Y1 - k, kCell * X2 + k - 1, kCell * Y2 + k - 1,
             PColor);
}

void PaintMonster(int MonID, int X, int Y) {
    if (MonID < 0 || MonID >= 2000 || Mon[MonID] == nullptr) return;
    BITMAP* pic = Mon[MonID];
    // Shown at twice its size: a 64 x 48 picture covers 128 x 96 pixels from the cell's corner.
    PaintScaledPicture(BackPage(), pic, kCell * X, kCell * Y, pic->w * 2, pic->h * 2);
}

void PaintScaledPicture(BITMAP* target, BITMAP* picture, int x, int y, int w, int h) {
    if (target == nullptr || picture == nullptr || w < 1 || h < 1) return;
    if (!DrawKeptScaledPicture(target, picture, x, y, w, h))
        stretch_sprite(target, picture, x, y, w, h);
}

void PaintParty() {
    if (PartyCharCount <= 1) return;
    const int member = BattleLogic[2].PartyMemberID;
    if (member < 0 || member >= kParty) return;
    const int sprite = Party[member].SpriteID;
    // Both indexes into SpriteBlocks are checked here; Face 0 is refused as well, so frames start
    // at 1.
    if (sprite < 0 || sprite >= kSpriteBlocks || Face < 1 || Face >= kSpriteFrames) return;
    int X = 10, Y = 7;
    // The sprite goes one cell beside (10, 7), on a side chosen by Face. Face 1, which DeathScreen
    // sets together with FaceingDown, puts it above, at (10, 6).
    switch (Face) {
        case 1: case 2: Y = 6; break;
        case 3: case 4: Y = 8; break;
        case 5: case 6: X = 9; break;
        default: X = 11; break;
    }
    PaintSprite(SpriteBlocks[sprite][Face].IDX, SpriteBlocks[sprite][Face].IDY, X, Y);
}

namespace {

// The tiles of a Width x Height window with its top-left tile at pixel (x, y), column by
// column from the left, each column from the top.
void WindowTilesAt(BITMAP* target, BITMAP* sheet, int x, int y, int Width, int Height) {
    for (int i = 1; i <= Width; ++i) {
        for (int j = 1; j <= Height; ++j) {
            int piece;
            // Pieces 1 to 3 are the top row, 4 to 6 the middle and 7 to 9 the bottom. In a 3 x 3
            // window, i 3 and j 2 give column 2 and piece 6. The first column and row are tested
            // first, so a window one tile wide has only left pieces and one tile high only top
            // ones.
            const int column = (i == 1) ? 0 : (i == Width ? 2 : 1);
            if (j == 1)
                piece = 1 + column;
            else if (j == Height)
                piece = 7 + column;
            else
                piece = 4 + column;
            PaintCell(target, sheet, DWindow[piece].IDX, DWindow[piece].IDY,
                      x + kCell * (i - 1), y + kCell * (j - 1), true);
        }
    }
}

// Draws at the canvas origin, so one kept picture can serve a window of this size wherever it is
// placed.
void TilesOfKeptWindow(BITMAP* canvas, BITMAP* sheet, int Width, int Height) {
    WindowTilesAt(canvas, sheet, 0, 0, Width, Height);
}

}  // namespace

// A window is drawn from its kept picture (made from the tiles the first time), or tile by
// tile where none can be kept.
void DisplayWindow(BITMAP* target, int StartX, int StartY, int Width, int Height) {
    if (target == nullptr || Width < 1 || Height < 1) return;
    BITMAP* sheet = BySet(IMisc1, IMisc2, IMisc3);
    // Place and size are in cells: the exit prompt's 5, 5, 11, 3 starts at pixel (160, 160) and
    // covers 352 x 96.
    const int x = kCell * StartX, y = kCell * StartY;
    if (!DrawKeptWindow(target, sheet, x, y, Width, Height, TilesOfKeptWindow))
        WindowTilesAt(target, sheet, x, y, Width, Height);
}

void DisplayWindow(int StartX, int StartY, int Width, int Height) {
    DisplayWindow(BackPage(), StartX, StartY, Width, Height);
}

// Row 10 and five tiles of height span pixels 320 to 479, down to the bottom edge of the page.
void DisplayMainWindow() { DisplayWindow(MessageTextBox.windowX, 10, MessageTextBox.windowWidth, 5); }

// Txt is treated as a format even without values, so text from data is better passed through
// PaintStr with "%s", as PaintSpeechLine does.
void PaintText(BITMAP* target, const char* Txt, int X, int Y, int PColor) {
    DrawText(target, FormatText(Txt, {}), X, Y, PColor);
}
void PaintInt(BITMAP* target, const char* Txt, int X, int Y, int PColor, int32_t Special) {
    DrawText(target, FormatText(Txt, {FormatArg(Special)}), X, Y, PColor);
}
void PaintDouble(BITMAP* target, const char* Txt, int X, int Y, int PColor, double Special) {
    DrawText(target, FormatText(Txt, {FormatArg(Special)}), X, Y, PColor);
}
void PaintStr(BITMAP* target, const char* Txt, int X, int Y, int PColor, std::string_view Strs) {
    DrawText(target, FormatText(Txt, {FormatArg(Strs)}), X, Y, PColor);
}
void PaintStrInt(BITMAP* target, const char* Txt, int X, int Y, int PColor,
                 std::string_view Strs, int32_t Ints) {
    DrawText(target, FormatText(Txt, {FormatArg(Strs), FormatArg(Ints)}), X, Y, PColor);
}

// Each overload without a target counts as a use of the back page, even when the text is empty,
// and FrameUnchanged() then forgets kept frames unless FrameShown() came after that use.
void PaintText(const char* Txt, int X, int Y, int PColor) {
    PaintText(BackPage(), Txt, X, Y, PColor);
}
void PaintInt(const char* Txt, int X, int Y, int PColor, int32_t Special) {
    PaintInt(BackPage(), Txt, X, Y, PColor, Special);
}
void PaintDouble(const char* Txt, int X, int Y, int PColor, double Special) {
    PaintDouble(BackPage(), Txt, X, Y, PColor, Special);
}
void PaintStr(const char* Txt, int X, int Y, int PColor, std::string_view Strs) {
    PaintStr(BackPage(), Txt, X, Y, PColor, Strs);
}
void PaintStrInt(const char* Txt, int X, int Y, int PColor, std::string_view Strs,
                 int32_t Ints) {
    PaintStrInt(BackPage(), Txt, X, Y, PColor, Strs, Ints);
}
// Only 1 reads as "True"; other nonzero values give "False".
void PaintBool(const char* Txt, int X, int Y, int PColor, int PBool) {
    PaintStr(Txt, X, Y, PColor, std::string_view(PBool == 1 ? "True" : "False"));
}
void PaintDeathText(const char* Txt, int X, int Y, int PColor) {
    // Text does not pass through CopyCell, so drawing it on the canvas has to be counted here.
    CanvasDrawn();
    PaintText(vimage, Txt, X, Y, PColor);
}

}  // namespace lnf
