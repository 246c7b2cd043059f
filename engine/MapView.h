// The map view around the player and the world overview, both drawn into the map canvas.
#pragma once

namespace lnf {

// The 22 x 17 cells around the player: both block layers with their animation phases, chests
// and locked doors, people, the parked ship and the bird. Indoor maps use the night sheets;
// a dark map draws only a small window around the player, and BlockMask hides a border.
// Cells off the current map are not drawn.
void PaintBackground();

// The whole 500 x 500 world map at one pixel per cell (canvas pixels 100..598 x 20..518);
// nothing on other maps. Sets MapPixel, JS and KS.
void PaintMap();

extern int JS, KS;  // the overview's origin in cells (100, 20), used for the player's marks

}  // namespace lnf
