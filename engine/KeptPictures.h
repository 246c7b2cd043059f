// Pictures the painters draw again and again, kept ready: each framed window (by its size,
// sheet and window pieces) as one picture of its tiles, and each stretched picture at the size
// it is drawn (as a run-length sprite). Drawing a kept one gives the same pixels as drawing the tiles or
// stretching the picture anew, in a fraction of the time.
#pragma once

struct BITMAP;

namespace lnf {

// Draws the tiles of a Width x Height window from `sheet` with its top-left tile at pixel
// (0, 0) of `canvas`, masked.
using WindowTiles = void (*)(BITMAP* canvas, BITMAP* sheet, int Width, int Height);

// The window of Width x Height tiles drawn from `sheet` (with the window pieces of the
// moment) at pixel (x, y) of target, its picture made by `tiles` the first time and copied
// masked. False when no kept picture can serve (the window is too big, or the sheet's colour
// depth is not the target's): then nothing is drawn.
bool DrawKeptWindow(BITMAP* target, BITMAP* sheet, int x, int y, int Width, int Height,
                    WindowTiles tiles);

// `picture` stretched to w x h at (x, y) of target as the library's stretched sprite copy
// draws it (masked). False when no kept picture can serve (colour depths differ): then nothing
// is drawn.
bool DrawKeptScaledPicture(BITMAP* target, BITMAP* picture, int x, int y, int w, int h);

// Forgets every kept picture: the sheets or the pictures they were made from changed.
void ForgetKeptPictures();

}  // namespace lnf
