// The map view around the player and the world overview, both drawn into the map canvas.
#pragma once

namespace lnf {

// The 22 x 17 cells around the player: both block layers with their animation phases, chests
// and locked doors, people, the parked ship and the bird. Indoor maps use the night sheets;
// a dark map draws only a small window around the player, and BlockMask hides a border.
// Cells off the current map are not drawn.
void PaintBackground();
// The same view, drawing again only the canvas tiles where some copy differs from the view
// drawn last; the whole view when the canvas was drawn into by anything else since (a clear,
// the overview, a new canvas). The canvas ends up exactly as PaintBackground leaves it. A copy
// is known by its sheet's address: the sheets are taken once and kept for the whole run.
void PaintBackgroundChanges();

// The whole 500 x 500 world map at one pixel per cell (canvas pixels 100..598 x 20..518);
// nothing on other maps. Sets MapPixel, JS and KS.
void PaintMap();

extern int JS, KS;  // the overview's origin in cells (100, 20), used for the player's marks

}  // namespace lnf
