// Lines of the library's font written straight into 16-bit memory bitmaps: the pages of a
// frame carry dozens of text lines, and the library draws each glyph pixel by pixel through
// its bank switch. The pixels are those the library's textout_ex draws with a transparent
// background.
#pragma once

struct BITMAP;
struct FONT;

namespace lnf {

// Draws `text` in colour at (x, y) of target, the glyphs' set pixels only, clipped to the
// target's clipping rectangle. False (nothing drawn) where the fast way does not apply: not a
// 16-bit memory bitmap, not a one-colour font, or a character outside printable ASCII.
bool DrawGlyphText(BITMAP* target, const FONT* textFont, const char* text, int x, int y,
                   int colour);

}  // namespace lnf
