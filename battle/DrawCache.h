// Pictures the battle screen draws on every frame, kept ready: each window as a run-length
// sprite of its tiles, and each monster picture at the size the line-up draws it. Drawing
// from the cache gives the same pixels as drawing the tiles or stretching the picture anew.
#pragma once

struct BITMAP;

namespace lnf {

// A framed window of Width x Height tiles from tile (StartX, StartY) on the back page, as
// DisplayWindow draws it.
void DrawWindow(int StartX, int StartY, int Width, int Height);

// `picture` drawn masked at (x, y) scaled to w x h, as the library's stretched sprite copy
// draws it, onto the back page.
void DrawScaledPicture(BITMAP* picture, int x, int y, int w, int h);

// Forgets every kept picture (the sheets or the monster pictures changed).
void ClearDrawCache();

}  // namespace lnf
