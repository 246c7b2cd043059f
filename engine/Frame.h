// Composes a field frame, shows it and swaps the pages; the layers the other screens share.
#pragma once

namespace lnf {

// One field frame: map view (or the world overview) into the canvas, the canvas onto the back
// page with the step's scroll offset, darkness, repel, the player and the field overlays; then
// the page is shown and the pages swap. Holds the inn night 3 s and the overview 5 s.
void PaintPicture();

class FrameKey;

// What the map canvas copy and the darkness over it are drawn from, for a frame key (the
// canvas by its count of drawings, the step's scroll offset, the darkness and its pictures).
void KeyMapBackdrop(FrameKey& k);

// The map canvas onto the back page, shifted by the step under way (DirectBX, DirectBY).
void DisplayScreen();
// The darkness overlay of Dark 1 (IDark) or Dark 2 (IDark2) over the whole back page.
void PaintDarkness();
// The repel picture around the player.
void PaintRepel();
// Black bars of the hidden border (BlockMask tiles) on the back page.
void PaintBorder();
// The player's crossed box and the map's outline on the world overview.
void PaintOverviewMarks();

}  // namespace lnf
