// The misc sheet: the nine window frame pieces (a dark blue body inside a bevelled silver
// border with rounded corners), a lantern for the unused tenth piece, the seven locked doors
// and the closed and the open chest.
#include <allegro.h>

#include <cmath>

#include "tools/ArtPixels.h"
#include "tools/SampleArt.h"

namespace lnf::sample {

namespace {

using art::Darken;
using art::Hex;
using art::Lighten;
using art::Mix;
using art::Pen;
using art::Pick;
using art::Ramp;
using art::Rgb;

// The window body: plain so that every text colour of the game reads on it.
const Rgb kBody{20, 28, 100};

// Depth of a pixel inside the window's rounded outer edge (negative outside), for a piece
// that has the border on the given sides.
double EdgeDepth(int x, int y, bool left, bool top, bool right, bool bottom)
{
    // Corner radius in pixels. It also sets the size of the corner squares in which depth is
    // measured from an arc instead of from a straight side.
    const double radius = 7.0;
    const double px = x + 0.5, py = y + 0.5;
    // A piece with no outer side, the middle one, keeps this huge depth everywhere and so becomes
    // plain body.
    double d = 1e9;
    if (left) d = std::min(d, px);
    if (top) d = std::min(d, py);
    if (right) d = std::min(d, 32.0 - px);
    if (bottom) d = std::min(d, 32.0 - py);
    const bool nearL = left && px < radius, nearR = right && px > 32 - radius;
    const bool nearT = top && py < radius, nearB = bottom && py > 32 - radius;
    // Within 7 pixels of two bordered sides the depth comes from a circle. For the top-left piece
    // pixel (0, 0) has its centre about 9.19 from (7, 7), giving -2.19, so it stays transparent,
    // while (2, 2) gives about 0.64 and becomes outline. Where the square ends, arc and straight
    // side give the same depth, so the border joins without a step.
    if ((nearL || nearR) && (nearT || nearB)) {
        const double cx = nearL ? radius : 32 - radius, cy = nearT ? radius : 32 - radius;
        d = radius - std::sqrt((px - cx) * (px - cx) + (py - cy) * (py - cy));
    }
    return d;
}

// Paints from back to front: the glowing ball first, then the base, posts and hoops over it, and
// the outline last because it works from whatever figure is already in the window.
void Lantern(const Pen& p)
{
    static const Ramp glass = {Hex(0xa04010), Hex(0xe07a18), Hex(0xf8b840), Hex(0xfff0a0),
                               Hex(0xffffff)};
    const Rgb metal = Hex(0x3a3040), metalHi = Hex(0x8a8098);
    p.Line(16, 1, 16, 4, metal);
    p.Disc(16, 3, 2.2, metal);
    p.Fill(11, 6, 21, 8, metal);
    p.Fill(11, 6, 21, 6, metalHi);
    art::Ball(p, 16, 17, 6, 8, glass, 0.5);
    p.Fill(11, 26, 21, 28, metal);
    p.Fill(11, 26, 21, 26, metalHi);
    // The posts run down x 10 and 22. Rows 10, 15, 20 and 25 become hoops that cross the glass.
    for (int y = 9; y <= 25; ++y) {
        p.Put(10, y, metal);
        p.Put(22, y, metal);
        if (y % 5 == 0) p.Fill(10, y, 22, y, metal);
    }
    p.Line(16, 9, 16, 25, metal);
    art::Outline(p, Rgb{20, 10, 10});
}

// ---- doors ----

struct DoorLook {
    // Dark to light and exactly five entries: the plate and bar doors index entries 0 to 4
    // directly instead of going through Pick.
    Ramp panel;
    int kind;  // 0 planks, 1 plate, 2 bars, 3 carved stone
    Rgb lock;
    // Black means no rune, because Door tests whether the three channels add up to more than 0.
    Rgb rune;
};

// Door 1 has no case of its own: it gets the wooden look from the default, as does a number
// outside 2..7.
DoorLook DoorFor(int door)
{
    switch (door) {
    case 2:  // iron
        return {{Hex(0x24242c), Hex(0x3a3a46), Hex(0x52525e), Hex(0x6c6c7a), Hex(0x9090a0)}, 1,
                Hex(0xc8a040), Rgb{}};
    case 3:  // silver
        return {{Hex(0x5a6478), Hex(0x7e8aa0), Hex(0xa4b0c4), Hex(0xc8d2e0), Hex(0xeef2f8)}, 1,
                Hex(0x4060c0), Hex(0x4a78d8)};
    case 4:  // gold
        return {{Hex(0x6a4810), Hex(0x9a6c18), Hex(0xc89a28), Hex(0xe8c450), Hex(0xfff0a0)}, 1,
                Hex(0xc02020), Hex(0xd02a2a)};
    case 5:  // stone
        return {{Hex(0x3e3c3a), Hex(0x5a5652), Hex(0x78726a), Hex(0x968e84), Hex(0xb8b0a4)}, 3,
                Hex(0x2a2626), Hex(0x40c0a0)};
    case 6:  // prison bars
        return {{Hex(0x1a1a20), Hex(0x34343e), Hex(0x50505c), Hex(0x70707e), Hex(0xa0a0b0)}, 2,
                Hex(0xb08830), Rgb{}};
    case 7:  // sealed by magic
        return {{Hex(0x2a1040), Hex(0x42205e), Hex(0x5e3282), Hex(0x7e4aa8), Hex(0xa876d0)}, 1,
                Hex(0xf0e060), Hex(0x80f0ff)};
    default:  // wood
        return {{Hex(0x3e2210), Hex(0x5a3418), Hex(0x784822), Hex(0x945e30), Hex(0xb27a44)}, 0,
                Hex(0xc8a040), Rgb{}};
    }
}

// Rows below 31 are accepted as well. Door relies on that when it tests shifted copies of the arch
// with y + 3, which reaches 34.
bool InArch(int x, int y)
{
    // The door opening: x 5..26, y 2..31, with a round top.
    if (x < 5 || x > 26 || y < 2) return false;
    if (y >= 12) return true;
    // Upper half of an ellipse centred on (16, 12), 11 wide and 10 high to each side. In row 2, x
    // 16 gives about 0.90 and is inside; x 5 gives about 1.81 and is outside.
    const double dx = (x + 0.5 - 16) / 11.0, dy = (y + 0.5 - 12) / 10.0;
    return dx * dx + dy * dy <= 1.0;
}

// Builds the door in layers that overwrite one another: frame, door leaf, rune, lock, outline.
// Moving the lock before the leaf would hide it.
void Door(const Pen& p, int door)
{
    const DoorLook d = DoorFor(door);
    static const Ramp frame = {Hex(0x3a3840), Hex(0x55535e), Hex(0x74727e), Hex(0x9896a2),
                               Hex(0xc0bec8)};
    // The stone frame around the arch.
    for (int y = 0; y < 32; ++y)
        for (int x = 2; x <= 29; ++x) {
            // The frame is the arch shifted left, right and up, minus the arch itself. In row 0
            // this covers x 7 to 24; from row 12 down it covers x 2 to 29, which leaves posts
            // three pixels wide on either side.
            const bool outer = InArch(x - 3, y + 3) || InArch(x + 3, y + 3) || InArch(x, y + 2) ||
                               (x >= 2 && x <= 29 && y >= 12);
            if (!outer || InArch(x, y)) continue;
            // Integer division gives a block of 3 by 4 pixels one hash value, so the stone varies
            // in patches rather than as pixel noise. The left half starts at 0.75 and the right at
            // 0.40.
            const double v = 0.55 + (x < 16 ? 0.2 : -0.15) + 0.12 * (art::Hash01(x / 3, y / 4, 7) - 0.5);
            p.Put(x, y, (y % 5 == 0 && y >= 12) ? frame[0] : Pick(frame, v, x, y));
        }
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            if (!InArch(x, y)) continue;
            double v = 0.5;
            Rgb c;
            switch (d.kind) {
            case 0: {  // planks with two iron bands
                // Planks are five pixels wide from x 5, with a lit first and a dark last column.
                // The opening is 22 wide, so the last plank shows two columns.
                const int lx = (x - 5) % 5;
                v = 0.55 + 0.1 * std::sin(y * 0.7 + x) + (lx == 0 ? 0.2 : 0) - (lx == 4 ? 0.3 : 0);
                c = Pick(d.panel, v, x, y);
                if (y == 9 || y == 10 || y == 25 || y == 26) c = y % 2 ? Hex(0x30303a) : Hex(0x5a5a68);
                break;
            }
            case 1: {  // riveted plate: two leaves, lit on the left
                // The lines below override this base shade, so their order counts: leaf edges,
                // then the seam at x 15 and 16, then the rivets, a bright pixel with a dark one
                // beneath it.
                c = d.panel[x < 15 ? (y < 6 ? 4 : 3) : (y < 6 ? 3 : 2)];
                if (x == 5 || x == 17) c = d.panel[4];
                if (x == 26 || x == 14) c = d.panel[1];
                if (x == 15 || x == 16) c = d.panel[x == 15 ? 0 : 3];
                if ((x == 8 || x == 23) && y % 5 == 3) c = d.panel[4];
                if ((x == 8 || x == 23) && y % 5 == 4) c = d.panel[0];
                break;
            }
            case 2: {  // bars over darkness
                c = Mix(Hex(0x06040a), Hex(0x1a1420), (y - 2) / 30.0);
                // Uprights repeat every four pixels: x 6 is bright, x 7 mid-toned, x 8 and 9 show
                // the darkness. The crossbars are set afterwards and so pass in front.
                const int lx = (x - 5) % 4;
                if (lx == 1 || lx == 2) c = lx == 1 ? d.panel[4] : d.panel[2];
                if (y == 12 || y == 13 || y == 27) c = y == 12 ? d.panel[4] : d.panel[1];
                break;
            }
            default: {  // carved slab
                // Dividing by 4 with a period of 8 makes the noise repeat after 32 pixels, so no
                // repeat shows within the door. The last term darkens the slab towards the right.
                v = 0.5 + 0.18 * (art::Noise(x / 4.0, y / 4.0, 55, 8) - 0.5) - (x - 16) * 0.015;
                c = Pick(d.panel, v, x, y);
                break;
            }
            }
            p.Put(x, y, c);
        }
    // Emblems and runes.
    if (d.rune.r + d.rune.g + d.rune.b > 0) {
        if (d.kind == 3) {
            p.Line(12, 8, 20, 8, d.rune);
            p.Line(16, 6, 16, 14, d.rune);
            p.Line(12, 14, 20, 14, d.rune);
            p.Disc(16, 10, 1.2, Lighten(d.rune, 0.5));
        } else {
            // Sixteen steps of an eighth of pi go once round a ring of radius 5, rounded to whole
            // pixels.
            for (int k = 0; k < 16; ++k) {
                const double a = k * 3.14159265358979 / 8;
                p.Put(16 + static_cast<int>(std::lround(5 * std::cos(a))), 11 + static_cast<int>(std::lround(5 * std::sin(a))), d.rune);
            }
            p.Disc(16, 11, 2, Lighten(d.rune, 0.4));
        }
    }
    // The lock: a plate with a keyhole.
    p.Fill(19, 17, 24, 24, d.lock);
    p.Fill(19, 17, 24, 17, Lighten(d.lock, 0.4));
    // Starts one row below the lit top edge, so the upper right corner of the plate stays bright.
    p.Fill(24, 18, 24, 24, Darken(d.lock, 0.35));
    p.Fill(21, 19, 22, 20, Hex(0x0a0608));
    p.Fill(21, 21, 21, 22, Hex(0x0a0608));
    art::Outline(p, Rgb{14, 10, 16});
}

// ---- chests ----

void Chest(const Pen& p, bool open)
{
    static const Ramp wood = {Hex(0x3e200c), Hex(0x5e3414), Hex(0x7e4a1e), Hex(0x9c622c),
                              Hex(0xba7e40)};
    static const Ramp gold = {Hex(0x6a4810), Hex(0xa07418), Hex(0xd0a430), Hex(0xf0d060),
                              Hex(0xfff4b0)};
    // Shadow.
    for (int x = 5; x <= 28; ++x)
        if (x & 1) p.Put(x, 29, Rgb{14, 14, 18});
    const int boxTop = 16, boxBottom = 28;
    for (int y = boxTop; y <= boxBottom; ++y)
        for (int x = 4; x <= 27; ++x) {
            // Shares of the ramp are added up: a slight grain, darker beyond x 24, lighter before
            // x 6. The bottom row loses another 0.25.
            double v = 0.5 + 0.08 * std::sin(x * 0.9) - (x > 24 ? 0.25 : 0) + (x < 6 ? 0.15 : 0);
            if (y == boxBottom) v -= 0.25;
            Rgb c = Pick(wood, v, x, y);
            if (x == 7 || x == 8 || x == 23 || x == 24) c = Pick(gold, x == 7 || x == 23 ? 0.8 : 0.45, x, y);
            p.Put(x, y, c);
        }
    if (!open) {
        // Domed lid with bands and a lock.
        for (int y = 7; y <= 16; ++y)
            for (int x = 4; x <= 27; ++x) {
                // Runs from 1 at the top row, 7, to about 0.05 at row 16. The square root below
                // turns it into a dome: row 7 spans x 6 to 25, row 9 spans x 5 to 26, and the
                // lower rows reach the full width.
                const double dy = (16.5 - y) / 9.5;
                // The max keeps rounding from handing a negative number to the square root.
                const double edge = 1.0 - std::sqrt(std::max(0.0, 1 - dy * dy));
                if (x < 4 + edge * 2 || x > 27 - edge * 2) continue;
                double v = 0.45 + 0.35 * dy - (x > 24 ? 0.2 : 0);
                // This row covers the top row of the box painted earlier and makes the dark seam
                // under the lid.
                if (y == 16) v = 0.15;
                Rgb c = Pick(wood, v, x, y);
                if (x == 7 || x == 8 || x == 23 || x == 24) c = Pick(gold, x == 7 || x == 23 ? 0.85 : 0.5, x, y);
                p.Put(x, y, c);
            }
        // The lock spans rows 14 to 19, across lid and box, so it has to follow both.
        p.Fill(14, 14, 17, 19, gold[3]);
        p.Fill(14, 14, 17, 14, gold[4]);
        p.Fill(17, 15, 17, 19, gold[1]);
        p.Fill(15, 16, 16, 17, Hex(0x1a1008));
    } else {
        // The lid stands open behind; the inside is dark with a last glint.
        for (int y = 3; y <= 12; ++y)
            for (int x = 5; x <= 26; ++x) {
                // Brightens towards the top of the raised lid, from 0.35 in row 12 to 0.59 in row
                // 4; row 3 is a plain light rim.
                double v = 0.35 + 0.03 * (12 - y) - (x > 23 ? 0.15 : 0);
                Rgb c = Pick(wood, v, x, y);
                if (x == 7 || x == 8 || x == 23 || x == 24) c = Pick(gold, 0.4, x, y);
                if (y == 3) c = wood[4];
                p.Put(x, y, c);
            }
        for (int y = 13; y <= 17; ++y)
            for (int x = 5; x <= 26; ++x) p.Put(x, y, y == 13 ? wood[4] : Hex(0x1a0e08));
        // Restores the front rim, since the dark inside has just covered rows 16 and 17 of the
        // box. The glints follow for the same reason.
        p.Fill(4, 16, 27, 16, wood[4]);
        p.Put(12, 15, gold[4]);
        p.Put(19, 14, gold[3]);
    }
    art::Outline(p, Rgb{16, 10, 6});
}

}  // namespace

// Clears the 32x32 cell to the mask colour, then colours the pixels by their depth from the outer
// edge. Numbers outside 1..9 draw the lantern.
void DrawWindowPiece(BITMAP* bmp, int x, int y, int piece)
{
    if (!bmp) return;
    Pen p{bmp, x, y, 32, 32, false};
    p.Clear();
    if (piece < 1 || piece > 9) {
        Lantern(p);
        return;
    }
    // Piece 6 gives column 2 and row 1, so its one bordered side is the right.
    const int col = (piece - 1) % 3, row = (piece - 1) / 3;
    const bool left = col == 0, right = col == 2, top = row == 0, bottom = row == 2;
    for (int j = 0; j < 32; ++j)
        for (int i = 0; i < 32; ++i) {
            const double d = EdgeDepth(i, j, left, top, right, bottom);
            if (d < 0) continue;
            // Which side the nearest edge is on decides the bevel: lit top and left.
            bool lit = true;
            // When the distance to the right or bottom edge is the depth itself, that edge is the
            // nearest and the silver turns to its shaded tone.
            if ((right && 32 - (i + 0.5) <= d + 0.01) || (bottom && 32 - (j + 0.5) <= d + 0.01)) lit = false;
            Rgb c;
            // The bands add up to kWindowFrame. On piece 4, column 0 is outline, 1 and 2 silver, 3
            // grey, 4 the dark inner line, and the body starts at 5.
            if (d < 1.0) c = Rgb{14, 14, 40};
            else if (d < 3.0) c = lit ? Rgb{236, 236, 246} : Rgb{176, 178, 198};
            else if (d < kWindowFrame - 1) c = Rgb{132, 136, 168};
            else if (d < kWindowFrame) c = Rgb{10, 14, 56};
            else c = kBody;
            p.Put(i, j, c);
        }
}

// The clear comes first because Outline recognises the background by the mask colour; old pixels
// left in the cell would be outlined as part of the door.
void DrawDoor(BITMAP* bmp, int x, int y, int door)
{
    if (!bmp) return;
    Pen p{bmp, x, y, 32, 32, false};
    p.Clear();
    Door(p, door);
}

// Lid and box share one cell, so both states can be drawn at the same position; the previous
// picture is cleared first.
void DrawChest(BITMAP* bmp, int x, int y, bool open)
{
    if (!bmp) return;
    Pen p{bmp, x, y, 32, 32, false};
    p.Clear();
    Chest(p, open);
}

}  // namespace lnf::sample
