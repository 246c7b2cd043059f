// The primitive drawing operations: one 32 x 32 cell of a picture sheet to a tile, a framed
// window of tiles, and one line of text in the library's 8 x 8 font.
//
// Cell painters draw onto the map canvas (vimage) or the back page (page[page_num]) as named;
// the sheet set follows the time of day (DayTime 3 day: set 1; 2 dusk and 0 dawn: set 2;
// 1 night: set 3) unless a painter says otherwise. Text painters and windows draw onto the back
// page, or onto the bitmap given as the first argument. A missing sheet or target, or a cell or
// block id outside its table, draws nothing.
//
// Text painters take a printf-style format from the code; data texts (names, speech lines) are
// always handed over as the argument of a format such as "%s", never as the format. A format
// conversion that does not match the argument given is printed as it stands (TextFormat.h).
// A character array handed as a string argument is read only up to its own size.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/TextFormat.h"

struct BITMAP;

namespace lnf {

// Pixels per map cell of the world overview; set by the overview painter.
extern int8_t MapPixel;

// The sheet set (1, 2 or 3) for the current DayTime.
int SheetSet();

// One cell (cellX, cellY) of a sheet of 32 x 32 cells, the top-left `size` x `size` pixels
// of it, to pixel (x, y) of target; masked copies skip the mask colour.
void PaintCell(BITMAP* target, BITMAP* sheet, int cellX, int cellY, int x, int y, bool masked,
               int size = 32);

// One cell copy as a painter makes it; a null sheet draws nothing.
struct CellCopy {
    BITMAP* sheet = nullptr;
    int cellX = 0, cellY = 0;  // the sheet cell
    int x = 0, y = 0;          // the target pixel of its top-left corner
    int size = 32;
    bool masked = false;
    bool operator==(const CellCopy& o) const {
        return sheet == o.sheet && cellX == o.cellX && cellY == o.cellY && x == o.x && y == o.y &&
               size == o.size && masked == o.masked;
    }
    bool operator!=(const CellCopy& o) const { return !(*this == o); }
};
void PaintCellCopy(BITMAP* target, const CellCopy& copy);
// The same, drawing only inside the box (left, top) to (right, bottom), right and bottom
// excluded.
void PaintCellCopyInside(BITMAP* target, const CellCopy& copy, int left, int top, int right,
                         int bottom);

// A w x h part of a picture from its pixel (sx, sy) to pixel (x, y) of target, clipped and
// drawn as the library's blit (opaque) or masked_blit (masked) draws it.
void PaintPicturePart(BITMAP* target, BITMAP* picture, int sx, int sy, int x, int y, int w,
                      int h, bool masked);

// The copies the canvas painters below make, with the sheet of the DayTime set at the time of
// the call (what PaintBlockLayer1, PaintBlockLayer2, PaintMisc and PaintNPC draw).
CellCopy BlockLayer1Copy(int BID, int X, int Y);
CellCopy BlockLayer2Copy(int BID, int X, int Y);
CellCopy MiscCopy(int PX, int PY, int X, int Y);
CellCopy NPCCopy(int PX, int PY, int X, int Y);

// Cell painters.
void PaintBlockLayer1(int BID, int X, int Y);     // canvas tile, opaque
void PaintBlockLayer2(int BID, int X, int Y);     // canvas tile, masked
void PaintMapBlockLayer1(int BID, int X, int Y);  // canvas pixel (MapPixel X, MapPixel Y)
void PaintMapBlockLayer2(int BID, int X, int Y);
void PaintMisc(int PX, int PY, int X, int Y);      // IMisc1 at every time of day; canvas tile
void PaintNPC(int PX, int PY, int X, int Y);       // sprite cell to canvas pixel (X, Y)
void PaintSprite(int PX, int PY, int X, int Y);    // sprite cell to back-page tile (X, Y)
void PaintWindowLayer(int WPart, int X, int Y);    // window piece to back-page tile (X, Y)

// Painters the game's flow does not call.
void PaintBlockLayerW1(int BID, int X, int Y);     // IFirstBlocks1 to back-page tile
void PaintBlockLayerW2(int BID, int X, int Y);     // ISecondBlocks1 to back-page tile
void PaintWindowMisc(int PX, int PY, int X, int Y);
void PaintRect(int X1, int Y1, int X2, int Y2, int PColor);
void PaintMonster(int MonID, int X, int Y);        // Mon[MonID] scaled x2, back-page tile
void PaintParty();                                 // the second member behind the player

// `picture` stretched to w x h with its top-left at pixel (x, y) of target, masked, as the
// library's stretched sprite copy draws it.
void PaintScaledPicture(BITMAP* target, BITMAP* picture, int x, int y, int w, int h);

// Windows: Width x Height tiles from tile (StartX, StartY) on the back page. Every screen
// draws its windows here: each size of window is kept as one ready picture of its tiles for
// the sheet and pieces in use (KeptPictures.h), so a window costs one masked copy.
void DisplayWindow(int StartX, int StartY, int Width, int Height);
void DisplayWindow(BITMAP* target, int StartX, int StartY, int Width, int Height);
void DisplayMainWindow();  // the message window along the foot of the screen

// Text painters: the top-left of the first glyph at pixel (X, Y), transparent background.
void PaintText(const char* Txt, int X, int Y, int PColor);
void PaintInt(const char* Txt, int X, int Y, int PColor, int32_t Special);
void PaintDouble(const char* Txt, int X, int Y, int PColor, double Special);
void PaintStr(const char* Txt, int X, int Y, int PColor, std::string_view Strs);
void PaintStrInt(const char* Txt, int X, int Y, int PColor, std::string_view Strs,
                 int32_t Ints);
void PaintBool(const char* Txt, int X, int Y, int PColor, int PBool);
void PaintDeathText(const char* Txt, int X, int Y, int PColor);  // into the map canvas

void PaintText(BITMAP* target, const char* Txt, int X, int Y, int PColor);
void PaintInt(BITMAP* target, const char* Txt, int X, int Y, int PColor, int32_t Special);
void PaintDouble(BITMAP* target, const char* Txt, int X, int Y, int PColor, double Special);
void PaintStr(BITMAP* target, const char* Txt, int X, int Y, int PColor, std::string_view Strs);
void PaintStrInt(BITMAP* target, const char* Txt, int X, int Y, int PColor,
                 std::string_view Strs, int32_t Ints);

// A text array (a name, a speech line) is read only up to its own size.
template <std::size_t N>
void PaintStr(const char* Txt, int X, int Y, int PColor, const char (&Strs)[N]) {
    PaintStr(Txt, X, Y, PColor, BoundedText(Strs));
}
template <std::size_t N>
void PaintStr(BITMAP* target, const char* Txt, int X, int Y, int PColor, const char (&Strs)[N]) {
    PaintStr(target, Txt, X, Y, PColor, BoundedText(Strs));
}
template <std::size_t N>
void PaintStrInt(const char* Txt, int X, int Y, int PColor, const char (&Strs)[N],
                 int32_t Ints) {
    PaintStrInt(Txt, X, Y, PColor, BoundedText(Strs), Ints);
}
template <std::size_t N>
void PaintStrInt(BITMAP* target, const char* Txt, int X, int Y, int PColor,
                 const char (&Strs)[N], int32_t Ints) {
    PaintStrInt(target, Txt, X, Y, PColor, BoundedText(Strs), Ints);
}

}  // namespace lnf
