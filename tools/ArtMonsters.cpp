// Monster pictures for battle: each kind a silhouette of its own built from lit shapes, with
// a material ramp that the colour variants swap. Every picture is masked, at most 80 x 80,
// and keeps a mask border so its outline shows.
#include <allegro.h>

#include <cmath>

#include "tools/ArtPixels.h"
#include "tools/SampleArt.h"

namespace lnf::sample {

namespace {

using art::Ball;
using art::Darken;
using art::Hex;
using art::kPi;
using art::Lighten;
using art::Mix;
using art::Pen;
using art::Pick;
using art::Ramp;
using art::Rgb;

struct Colours {
    // Ordered dark to light. Figures index these directly, so a variant needs as many entries as
    // its figure reads; the mushroom reads none from here and leaves it empty.
    Ramp main;    // skin, fur, scales, stone
    Ramp accent;  // belly, membrane, cap, cloth
    Rgb eye;
};

// Keeps the given order and length, so the list must already run from dark to light.
Ramp R(std::initializer_list<uint32_t> hex)
{
    Ramp r;
    for (uint32_t h : hex) r.push_back(Hex(h));
    return r;
}

// A thick stroke made of discs, tapering from r0 to r1.
void Stroke(const Pen& p, double x0, double y0, double x1, double y1, double r0, double r1, Rgb c)
{
    // The added 1 keeps n above zero, so a stroke of no length still divides safely by it. Discs
    // lie at most one pixel apart: from (43, 50) to (49, 22) is 28.6 long, so n is 29 and 30 discs
    // are drawn.
    const int n = static_cast<int>(std::hypot(x1 - x0, y1 - y0)) + 1;
    for (int i = 0; i <= n; ++i) {
        const double t = static_cast<double>(i) / n;
        p.Disc(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, r0 + (r1 - r0) * t, c);
    }
}

// A lit stroke: a chain of small balls, for limbs, necks and tails.
void Limb(const Pen& p, double x0, double y0, double x1, double y1, double r0, double r1, const Ramp& ramp)
{
    // Balls may sit up to 1.5 pixels apart because they overlap widely. A limb 9.2 long gives n =
    // 7, so eight balls. Each covers part of the one before, so the end point lies on top.
    const int n = static_cast<int>(std::hypot(x1 - x0, y1 - y0) / 1.5) + 1;
    for (int i = 0; i <= n; ++i) {
        const double t = static_cast<double>(i) / n;
        const double r = r0 + (r1 - r0) * t;
        Ball(p, x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, r, r, ramp, 0.2);
    }
}

void Eye(const Pen& p, int x, int y, Rgb iris, bool slit)
{
    p.Put(x, y, iris);
    p.Put(x + 1, y, Lighten(iris, 0.3));
    p.Put(x, y + 1, Darken(iris, 0.2));
    p.Put(x + 1, y + 1, iris);
    // Both cases overwrite a pixel of the two by two iris just painted: a dark pupil at the lower
    // right, or a white glint at the upper left.
    if (slit) p.Put(x + 1, y + 1, Hex(0x100808));
    else p.Put(x, y, Hex(0xffffff));
}

void GroundShadow(const Pen& p, double cx, double cy, double rx, double ry)
{
    for (int y = static_cast<int>(cy - ry); y <= static_cast<int>(cy + ry); ++y)
        for (int x = static_cast<int>(cx - rx); x <= static_cast<int>(cx + rx); ++x) {
            const double nx = (x + 0.5 - cx) / rx, ny = (y + 0.5 - cy) / ry;
            // Paints a checkerboard inside the ellipse and skips solid pixels, so the figure has
            // to be finished first or the shadow would lie under nothing and then be drawn over.
            if (nx * nx + ny * ny <= 1 && ((x + y) & 1) == 0 && !p.Solid(x, y)) p.Put(x, y, Rgb{12, 10, 16});
        }
}

// A dithered shadow under the lowest part of the figure, on transparent pixels only.
void FootShadow(const Pen& p)
{
    // Stays -1 when the picture holds no solid pixel; the scan runs upwards and ends at the first
    // row that has one.
    int bottom = -1;
    for (int y = p.h - 1; y >= 0 && bottom < 0; --y)
        for (int x = 0; x < p.w; ++x)
            if (p.Solid(x, y)) { bottom = y; break; }
    if (bottom < 0) return;
    int x0 = p.w, x1 = -1;
    // The width is taken from the lowest five rows, not the whole figure, so wings or a raised
    // weapon do not widen the shadow.
    for (int y = std::max(0, bottom - 4); y <= bottom; ++y)
        for (int x = 0; x < p.w; ++x)
            if (p.Solid(x, y)) { x0 = std::min(x0, x); x1 = std::max(x1, x); }
    // The ellipse reaches about five pixels past the feet on both sides. Feet from x 10 to 30 give
    // centre 20.5 and half width 15. That added 5 also keeps the divisor in GroundShadow above
    // zero for a single column.
    GroundShadow(p, (x0 + x1) / 2.0 + 0.5, bottom - 0.5, (x1 - x0) / 2.0 + 5, 2.6);
}

// ---- the monsters ----

void Slime(const Pen& p, const Colours& c)
{
    Ball(p, 22, 13, 8, 8, c.main, 0.2);
    Ball(p, 22, 24, 19, 12, c.main, 0.2);
    // The lower ball reaches about row 36; wiping from row 35 down to the mask gives the slime a
    // flat base to sit on.
    for (int y = 35; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x)
            if (p.Solid(x, y) && y > 34) p.PutRaw(x, y, art::MaskColour());
    // Tip, shine and face.
    p.Triangle(20, 6, 24, 6, 22, 1, c.main[3]);
    // Taken from the end of the ramp, so the shine follows the lightest colour however many
    // entries there are.
    p.Ellipse(13, 16, 3.5, 2.2, Lighten(c.main.back(), 0.6));
    p.Put(18, 11, Hex(0xffffff));
    for (int s = -1; s <= 1; s += 2) {
        p.Ellipse(22 + s * 6, 23, 3, 3.8, Hex(0xffffff));
        p.Ellipse(22 + s * 6 + 1, 24, 1.6, 2.4, Hex(0x101020));
        p.Put(22 + s * 6, 22, Hex(0xffffff));
    }
    for (int x = 17; x <= 27; ++x) {
        // The mouth dips in the middle: row 30 at both ends, row 32 at x 22, where 1.5 rounds up
        // to 2.
        const int y = 30 + static_cast<int>(std::lround(1.5 * std::sin((x - 17) / 10.0 * kPi)));
        p.Put(x, y, Darken(c.main[0], 0.4));
    }
}

void Bat(const Pen& p, const Colours& c)
{
    // Wings: a fan of membrane from the shoulder, scalloped between the fingers.
    for (int s = -1; s <= 1; s += 2) {
        // Mirrors an offset about x 30, so one set of numbers draws both wings: X(28) is 2 on the
        // left and 58 on the right.
        auto X = [&](double x) { return static_cast<int>(std::lround(30 + s * x)); };
        const int sx = X(5), sy = 16;
        const int tip[2] = {X(28), 6}, f2[2] = {X(24), 28}, f3[2] = {X(15), 32}, f4[2] = {X(7), 27};
        p.Triangle(sx, sy, tip[0], tip[1], f2[0], f2[1], c.accent[2]);
        p.Triangle(sx, sy, f2[0], f2[1], f3[0], f3[1], c.accent[1]);
        p.Triangle(sx, sy, f3[0], f3[1], f4[0], f4[1], c.accent[2]);
        p.Triangle(sx, sy, X(19), 5, tip[0], tip[1], c.accent[3]);
        // Scallops.
        const int cuts[3][2] = {{X(27), 20}, {X(20), 33}, {X(11), 32}};
        // Bites of radius about 3.7 are cut from the membrane by writing the mask colour. The
        // finger bones come after this, so the cuts cannot break them.
        for (const auto& k : cuts)
            for (int y = k[1] - 4; y <= k[1] + 4; ++y)
                for (int x = k[0] - 4; x <= k[0] + 4; ++x)
                    if ((x - k[0]) * (x - k[0]) + (y - k[1]) * (y - k[1]) <= 14) p.PutRaw(x, y, art::MaskColour());
        p.Line(sx, sy, tip[0], tip[1], c.main[1]);
        p.Line(X(19), 6, f2[0], f2[1], c.main[1]);
        p.Line(X(19), 6, f3[0], f3[1], c.main[1]);
        p.Line(sx, sy, f4[0], f4[1], c.main[1]);
        p.Line(sx, sy, X(19), 5, c.main[3]);
    }
    // The body follows both wings and hides their joints at the shoulders.
    Ball(p, 30, 20, 7, 9, c.main, 0.2, 0.1, 0.25, 3);
    // Ears, eyes, fangs, feet.
    p.Triangle(24, 14, 26, 3, 29, 12, c.main[2]);
    p.Triangle(31, 12, 34, 3, 36, 14, c.main[1]);
    p.Put(26, 8, c.accent[4]);
    p.Put(34, 8, c.accent[3]);
    p.Fill(26, 17, 27, 18, c.eye);
    p.Fill(33, 17, 34, 18, c.eye);
    p.Put(26, 17, Lighten(c.eye, 0.6));
    p.Put(33, 17, Lighten(c.eye, 0.6));
    p.Line(27, 23, 33, 23, Darken(c.main[0], 0.5));
    p.Fill(28, 24, 28, 26, Hex(0xffffff));
    p.Fill(32, 24, 32, 26, Hex(0xffffff));
    p.Line(27, 29, 26, 33, c.main[1]);
    p.Line(33, 29, 34, 33, c.main[1]);
}

void Wolf(const Pen& p, const Colours& c)
{
    // The ramp without its two lightest colours, for parts in shade. The main ramp must hold more
    // than two; the six listed leave the four darkest.
    const Ramp far(c.main.begin(), c.main.end() - 2);
    // A bushy tail hanging back, the far legs, the body, the near legs.
    Limb(p, 62, 27, 69, 33, 4.5, 4.2, c.main);
    Limb(p, 69, 33, 73, 43, 4.2, 3.0, c.main);
    // The tail tip uses just the two lightest colours of the ramp.
    Ball(p, 73, 44, 2.6, 2.6, Ramp(c.main.end() - 2, c.main.end()), 0.4);
    Limb(p, 31, 36, 33, 50, 3, 2.5, far);
    Limb(p, 59, 36, 61, 50, 3, 2.5, far);
    Ball(p, 46, 30, 19, 10, c.main, 0.18, 0.06, 0.3, 11);
    Ball(p, 58, 32, 9, 10, c.main, 0.18, 0.06, 0.3, 12);
    Ball(p, 29, 30, 10, 11, c.main, 0.18, 0.08, 0.3, 13);
    // A darker saddle along the back.
    for (int y = 19; y <= 27; ++y)
        for (int x = 30; x <= 64; ++x)
            if (p.Solid(x, y) && !p.Solid(x, y - 3) && art::Bayer(x, y) < 0.75) p.Put(x, y, c.main[1]);
    // The near legs come after the body and saddle so that they lie in front, while the far legs
    // drawn earlier stay partly hidden.
    Limb(p, 25, 36, 24, 50, 3.2, 2.8, c.main);
    Limb(p, 54, 38, 52, 50, 3.4, 2.8, c.main);
    for (int x : {21, 29, 49, 57}) {
        // Paws at x 29 and 57 belong to the far legs and take the darker colour.
        p.Fill(x, 50, x + 5, 52, c.main[x == 29 || x == 57 ? 1 : 2]);
        p.Put(x, 52, c.main[0]);
        p.Put(x + 2, 52, c.main[0]);
    }
    // The ruff: jagged fur round the neck.
    for (int k = 0; k < 6; ++k) {
        const int x = 22 + k * 3, y = 34 + (k % 2);
        // Counted from the end of the ramp. With six colours this is entry 3. Alternating y
        // between 34 and 35 makes the lower edge ragged.
        p.Triangle(x - 2, y - 3, x + 2, y - 3, x, y + 2, c.main[c.main.size() - 3]);
    }
    // The head, looking left with the jaws open.
    p.Triangle(12, 16, 14, 6, 20, 13, c.main[3]);
    p.Triangle(19, 14, 23, 5, 26, 17, c.main[2]);
    p.Triangle(14, 13, 15, 9, 18, 13, c.accent[2]);
    Ball(p, 18, 20, 10, 8.5, c.main, 0.2, 0.06, 0.25, 14);
    Ball(p, 8, 22, 8, 3.6, c.main, 0.2);  // upper jaw
    Ball(p, 10, 29, 7, 2.4, far, 0.2);    // lower jaw, dropped open
    // The mouth is filled after both jaws and before the teeth, which would otherwise be covered.
    p.Triangle(2, 25, 16, 24, 15, 29, Hex(0x6a0a14));
    p.Triangle(3, 25, 14, 25, 13, 27, Hex(0xa01a24));
    for (int x : {4, 8, 12}) p.Put(x, 25, Hex(0xffffff));
    for (int x : {6, 10}) p.Put(x, 28, Hex(0xffffff));
    p.Fill(0, 20, 2, 22, Hex(0x141014));
    p.Put(1, 20, Hex(0x6a6a70));
    p.Line(11, 16, 17, 17, c.main[0]);  // brow
    Eye(p, 13, 17, c.eye, true);
    p.Line(19, 23, 24, 27, c.main[1]);  // cheek fur
}

void Goblin(const Pen& p, const Colours& c, bool big)
{
    // The big form moves everything two pixels right and widens the trunk by the same amount;
    // heights do not change, so both forms share all the y values.
    const int o = big ? 2 : 0;
    // Club arm behind, legs, body, loincloth, other arm, head with ears.
    Stroke(p, 43 + o, 50, 49 + o, 22, 2, 3, Hex(0x6a4420));
    Ball(p, 49 + o, 19, 5, 6, R({0x3a2410, 0x5a3a1c, 0x7a5228, 0x9a6c38, 0xb88a50}), 0.2, 0.2, 0.3, 5);
    Limb(p, 21 + o, 48, 19 + o, 58, 3.5, 3, c.main);
    Limb(p, 31 + o, 48, 33 + o, 58, 3.5, 3, c.main);
    p.Fill(15 + o, 58, 22 + o, 60, c.main[1]);
    p.Fill(31 + o, 58, 38 + o, 60, c.main[1]);
    Ball(p, 26 + o, 38, 12 + o, 12, c.main, 0.2, 0.05, 0.2, 6);
    for (int y = 44; y <= 51; ++y)
        for (int x = 16 + o; x <= 36 + o; ++x) {
            // Leaving out each third pixel of the last row shows skin between the threads and
            // makes a fringe.
            if (y == 51 && (x % 3 == 0)) continue;
            // The cloth darkens downwards, from 0.6 at row 44 to 0.25 at row 51, and by a further
            // 0.2 at its right edge.
            p.Put(x, y, Pick(c.accent, 0.6 - (y - 44) * 0.05 - (x > 32 + o ? 0.2 : 0), x, y));
        }
    Limb(p, 15 + o, 31, 9 + o, 45, 3.5, 3, c.main);
    Limb(p, 37 + o, 31, 43 + o, 46, 3.5, 3, c.main);
    Ball(p, 44 + o, 47, 3.5, 3.5, c.main, 0.25);
    // Ears.
    p.Triangle(16 + o, 14, 1 + o, 9, 15 + o, 22, c.main[2]);
    p.Triangle(36 + o, 14, 51 + o, 9, 37 + o, 22, c.main[1]);
    p.Triangle(14 + o, 15, 5 + o, 11, 14 + o, 19, c.accent[4]);
    Ball(p, 26 + o, 17, 11, 10, c.main, 0.22, 0.04, 0.2, 7);
    p.Line(19 + o, 13, 24 + o, 15, Darken(c.main[0], 0.5));
    p.Line(33 + o, 13, 28 + o, 15, Darken(c.main[0], 0.5));
    Eye(p, 21 + o, 16, c.eye, true);
    Eye(p, 30 + o, 16, c.eye, true);
    Ball(p, 26 + o, 20, 2.5, 2, c.main, 0.4);
    p.Fill(20 + o, 24, 32 + o, 25, Hex(0x2a0a0a));
    // Teeth three pixels apart: 21, 24, 27 and 30 for the small form, two more for the big one.
    for (int x = 21 + o; x <= 31 + o; x += 3) p.Put(x, 24, Hex(0xf4f0d8));
    p.Put(22 + o, 26, Hex(0xf4f0d8));
    p.Put(30 + o, 26, Hex(0xf4f0d8));
}

void Skeleton(const Pen& p, const Colours& c)
{
    const Ramp& bone = c.main;
    const Rgb boneC = bone[3], boneD = bone[1];
    // Sword raised in the right hand.
    p.Fill(45, 3, 47, 26, Hex(0xc8ccd8));
    // The blade is three columns wide; a light left and a dark right column over the middle tone
    // give it an edge.
    p.Fill(45, 3, 45, 26, Hex(0xf0f2f8));
    p.Fill(47, 4, 47, 26, Hex(0x7a8090));
    p.Triangle(45, 3, 47, 3, 46, 0, Hex(0xd8dce8));
    p.Fill(41, 26, 51, 28, Hex(0xb08830));
    p.Fill(45, 29, 47, 33, Hex(0x5a3a1a));
    // Legs.
    Stroke(p, 22, 50, 19, 62, 1.6, 1.4, boneC);
    Stroke(p, 19, 62, 20, 71, 1.4, 1.3, boneC);
    Stroke(p, 30, 50, 33, 62, 1.6, 1.4, boneD);
    Stroke(p, 33, 62, 32, 71, 1.4, 1.3, boneD);
    Ball(p, 19, 62, 2.5, 2.5, bone, 0.3);
    Ball(p, 33, 62, 2.5, 2.5, bone, 0.3);
    p.Fill(14, 71, 21, 73, boneC);
    p.Fill(31, 71, 38, 73, boneD);
    // Spine, ribs, pelvis.
    p.Fill(25, 22, 27, 47, boneD);
    // A lighter row every five pixels splits the spine into vertebrae.
    for (int k = 0; k < 5; ++k) p.Fill(25, 23 + k * 5, 27, 23 + k * 5, boneC);
    for (int k = 0; k < 4; ++k) {
        const int y = 26 + k * 4;
        // Half widths shrink from 10 to 8.8, 7.6 and 6.4, so the rib cage tapers downwards.
        const double w = 10 - k * 1.2;
        for (int x = static_cast<int>(26 - w); x <= static_cast<int>(26 + w); ++x) {
            const double t = (x - 26) / w;
            // The curve is flat at the spine and drops at the ends: at t = -1 or 1 the offset 2.5
            // rounds to 3. The first rib runs from row 26 in the middle to row 29 outside.
            const int yy = y + static_cast<int>(std::lround(2.5 * t * t));
            p.Put(x, yy, t < 0 ? boneC : boneD);
            p.Put(x, yy + 1, Darken(boneD, 0.3));
        }
    }
    Ball(p, 26, 48, 8, 4, bone, 0.25);
    p.Fill(24, 47, 28, 49, Hex(0x1a1010));
    // Arms: one low with a round shield, one raised to the sword.
    Stroke(p, 16, 24, 11, 36, 1.6, 1.4, boneC);
    Stroke(p, 11, 36, 13, 46, 1.4, 1.3, boneC);
    Stroke(p, 36, 24, 42, 34, 1.6, 1.4, boneD);
    Stroke(p, 42, 34, 46, 30, 1.4, 1.3, boneD);
    Ball(p, 16, 24, 3, 3, bone, 0.3);
    Ball(p, 36, 24, 3, 3, bone, 0.3);
    Ball(p, 9, 44, 8, 8, R({0x2a1a10, 0x4a3018, 0x6a4624, 0x8a5e32, 0xa87a48}), 0.2);
    for (int y = 36; y <= 52; ++y)
        for (int x = 1; x <= 17; ++x) {
            const double d = std::hypot(x - 9.0, y - 44.0);
            // Keeps a ring one pixel thick round (9, 44), painted over the shield's face as a
            // metal rim.
            if (d > 7.2 && d <= 8.2) p.Put(x, y, Hex(0x9a9aa8));
        }
    Ball(p, 9, 44, 2, 2, R({0x6a6a78, 0xa0a0b0, 0xe0e0ee}), 0.3);
    // Skull.
    Ball(p, 26, 11, 9, 9, bone, 0.25);
    // The jaw covers the lower skull, so the teeth gaps, sockets and nose have to come after it.
    p.Fill(20, 17, 32, 22, bone[2]);
    p.Fill(20, 17, 21, 22, bone[3]);
    for (int x = 21; x <= 31; x += 2) p.Put(x, 19, Hex(0x1a1010));
    p.Line(20, 19, 32, 19, Hex(0x1a1010));
    p.Disc(22, 11, 2.6, Hex(0x100808));
    p.Disc(30, 11, 2.6, Hex(0x100808));
    // A single glowing pixel in the middle of each socket, so the dark disc must already be there.
    p.Put(22, 11, c.eye);
    p.Put(30, 11, c.eye);
    p.Triangle(25, 16, 27, 16, 26, 13, Hex(0x100808));
}

void Snake(const Pen& p, const Colours& c)
{
    // Coils go from the lowest and widest to the highest and narrowest, each covering the back of
    // the one below.
    Ball(p, 32, 50, 25, 7, c.main, 0.2, 0.03, 0.15, 21);
    Ball(p, 31, 43, 20, 6.5, c.main, 0.2, 0.03, 0.15, 22);
    Ball(p, 29, 37, 14, 5.5, c.main, 0.2, 0.03, 0.15, 23);
    // Diamond markings along the coils.
    for (int k = 0; k < 9; ++k) {
        // Marks alternate between coils: (12, 49), (17, 42), (22, 49), then the same rows again.
        const int x = 12 + k * 5, y = k % 3 == 0 ? 49 : (k % 3 == 1 ? 42 : 49);
        // Tests the centre alone; a mark whose centre is off the body is dropped whole.
        if (!p.Solid(x, y)) continue;
        p.Put(x, y - 1, c.main[0]);
        p.Put(x - 1, y, c.main[0]);
        p.Put(x + 1, y, c.main[0]);
        p.Put(x, y + 1, c.main[0]);
        p.Put(x, y, c.accent[3]);
    }
    // The neck rises and arches forward; the belly shows in front.
    const double pts[][3] = {{30, 34, 5}, {32, 28, 5}, {35, 22, 4.8}, {38, 17, 4.6}, {40, 13, 4.4}};
    for (int i = 0; i + 1 < 5; ++i) Limb(p, pts[i][0], pts[i][1], pts[i + 1][0], pts[i + 1][1], pts[i][2], pts[i + 1][2], c.main);
    for (int y = 16; y <= 34; ++y) {
        const double t = (y - 16) / 18.0;
        // The belly stripe leans with the neck, from x 42 at row 16 to x 33 at row 34.
        const int x = static_cast<int>(std::lround(42 - 9 * t));
        p.Put(x, y, c.accent[3]);
        p.Put(x - 1, y, c.accent[2]);
        // Overwrites the second stripe pixel on every third row, which reads as belly plates.
        if (y % 3 == 0) p.Put(x - 1, y, c.accent[1]);
    }
    Ball(p, 45, 11, 9, 6, c.main, 0.22);
    p.Fill(47, 13, 53, 14, c.accent[2]);
    Eye(p, 46, 8, c.eye, true);
    p.Put(52, 10, Hex(0x101010));
    // Forked tongue.
    p.Line(54, 14, 59, 15, Hex(0xe02040));
    p.Line(59, 15, 61, 13, Hex(0xe02040));
    p.Line(59, 15, 61, 17, Hex(0xe02040));
    // Fangs.
    p.Put(50, 15, Hex(0xffffff));
    p.Put(52, 15, Hex(0xffffff));
}

void Golem(const Pen& p, const Colours& c)
{
    const Ramp& st = c.main;
    // Legs come first, then trunk, shoulders, arms, fists and head, so that nearer stones overlap
    // those behind.
    Ball(p, 25, 66, 8, 10, st, 0.18, 0.1, 0.3, 31);
    Ball(p, 51, 66, 8, 10, st, 0.18, 0.1, 0.3, 32);
    p.Fill(15, 73, 34, 75, st[1]);
    p.Fill(42, 73, 61, 75, st[1]);
    Ball(p, 38, 42, 25, 18, st, 0.18, 0.08, 0.35, 33);
    Ball(p, 12, 30, 9, 9, st, 0.2, 0.12, 0.3, 34);
    Ball(p, 64, 30, 9, 9, st, 0.2, 0.12, 0.3, 35);
    Ball(p, 10, 46, 7, 11, st, 0.2, 0.12, 0.3, 36);
    Ball(p, 66, 46, 7, 11, st, 0.2, 0.12, 0.3, 37);
    Ball(p, 10, 61, 9, 8, st, 0.2, 0.1, 0.3, 38);
    Ball(p, 66, 61, 9, 8, st, 0.2, 0.1, 0.3, 39);
    Ball(p, 38, 15, 10, 9, st, 0.2, 0.08, 0.3, 40);
    // Cracks and a glowing rune on the chest.
    p.Line(28, 32, 33, 42, st[0]);
    p.Line(33, 42, 30, 50, st[0]);
    p.Line(48, 30, 45, 38, st[0]);
    p.Line(60, 62, 64, 66, st[0]);
    const Rgb glow = c.eye;
    p.Line(38, 36, 38, 48, glow);
    p.Line(33, 40, 43, 40, glow);
    p.Line(34, 46, 42, 46, glow);
    p.Put(38, 35, Lighten(glow, 0.6));
    p.Fill(33, 14, 35, 15, glow);
    p.Fill(41, 14, 43, 15, glow);
    p.Put(33, 14, Lighten(glow, 0.7));
    p.Put(41, 14, Lighten(glow, 0.7));
    p.Line(33, 20, 43, 20, st[0]);
    // Moss on the lit tops.
    for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x) {
            // Keeps a solid pixel whose neighbour two rows up is empty, that is, the top two rows
            // of any upper surface.
            if (!p.Solid(x, y) || p.Solid(x, y - 2)) continue;
            // Moss grows where the hash is below 0.55, so it comes in patches that are the same on
            // each run. Entries 2 and 3 are read, so the accent ramp needs at least four colours.
            if (art::Hash01(x, y, 41) < 0.55) p.Put(x, y, c.accent[art::Hash(x, y, 42) % 2 ? 3 : 2]);
        }
}

void Dragon(const Pen& p, const Colours& c)
{
    const Ramp& sc = c.main;
    const Ramp& mem = c.accent;
    // Wing behind: bones from the shoulder, membrane between them.
    const int sx = 48, sy = 30;
    const int tips[4][2] = {{62, 2}, {76, 10}, {79, 26}, {72, 38}};
    // Three triangles fan out from the shoulder with neighbouring tips in common; their shades
    // alternate 2, 1, 2 so the folds can be told apart.
    for (int k = 0; k + 1 < 4; ++k) p.Triangle(sx, sy, tips[k][0], tips[k][1], tips[k + 1][0], tips[k + 1][1], mem[k % 2 ? 1 : 2]);
    p.Triangle(sx, sy, 52, 12, tips[0][0], tips[0][1], mem[3]);
    // The bones follow the membrane and cover the joins between its triangles.
    for (const auto& t : tips) p.Line(sx, sy, t[0], t[1], sc[1]);
    p.Line(sx, sy, 52, 12, sc[2]);
    p.Line(52, 12, tips[0][0], tips[0][1], sc[2]);
    // Tail, curling round the front.
    const double tail[][3] = {{60, 58, 7}, {70, 64, 5.5}, {74, 72, 4}, {66, 77, 3}, {56, 77, 2}};
    // Five points make four limbs; the radius falls from 7 to 2 towards the tip, where a small
    // triangle closes the tail.
    for (int i = 0; i + 1 < 5; ++i) Limb(p, tail[i][0], tail[i][1], tail[i + 1][0], tail[i + 1][1], tail[i][2], tail[i + 1][2], sc);
    p.Triangle(56, 75, 50, 78, 56, 79, sc[3]);
    // Hind leg, body, belly, front leg.
    Ball(p, 58, 62, 9, 10, sc, 0.18, 0.05, 0.25, 51);
    Ball(p, 48, 50, 18, 14, sc, 0.18, 0.04, 0.25, 52);
    // The accent ramp serves both wing and belly. With six colours the belly starts at entry 2 and
    // so avoids the two darkest wing tones; a shorter ramp is used whole.
    Ball(p, 38, 52, 9, 11, c.accent.size() > 5 ? Ramp(mem.begin() + 2, mem.end()) : mem, 0.3);
    for (int y = 44; y <= 62; y += 3)
        for (int x = 30; x <= 46; ++x)
            if (p.Solid(x, y) && std::hypot((x - 38) / 9.0, (y - 52) / 11.0) < 0.95) p.Put(x, y, Darken(mem[3], 0.3));
    Limb(p, 36, 58, 33, 70, 4, 3.5, sc);
    for (int k = 0; k < 3; ++k) p.Line(30 + k * 3, 72, 29 + k * 3, 75, Hex(0xf4ecd8));
    for (int k = 0; k < 3; ++k) p.Line(56 + k * 3, 71, 55 + k * 3, 74, Hex(0xf4ecd8));
    // Neck up to the head.
    const double neck[][3] = {{40, 42, 7}, {33, 34, 6}, {27, 27, 5.5}, {23, 21, 5}};
    for (int i = 0; i + 1 < 4; ++i) Limb(p, neck[i][0], neck[i][1], neck[i + 1][0], neck[i + 1][1], neck[i][2], neck[i + 1][2], sc);
    // Spines along the back and neck.
    const int spines[][2] = {{28, 20}, {33, 26}, {39, 33}, {47, 36}, {56, 38}, {64, 47}};
    // Each spine is a triangle four pixels wide at its base and leaning one pixel to the right,
    // set along the neck and back already drawn.
    for (const auto& s : spines) p.Triangle(s[0] - 2, s[1] + 2, s[0] + 2, s[1] + 2, s[0] + 1, s[1] - 3, Hex(0xf0e0b0));
    // Head with horns and jaws.
    p.Line(24, 12, 36, 3, Hex(0xf0e4c4));
    p.Line(25, 13, 37, 4, Hex(0xb8a888));
    p.Line(20, 11, 26, 1, Hex(0xf0e4c4));
    // The head comes after the horns and hides their roots.
    Ball(p, 19, 18, 10, 8, sc, 0.22, 0.03, 0.2, 53);
    Ball(p, 9, 22, 9, 5, sc, 0.22);
    p.Fill(1, 26, 16, 28, Hex(0x3a0a0a));
    // Upper teeth start at x 2, lower ones a pixel to the right, so the two rows interlock.
    for (int x = 2; x <= 15; x += 3) {
        p.Put(x, 26, Hex(0xffffff));
        p.Put(x + 1, 28, Hex(0xffffff));
    }
    Ball(p, 9, 30, 8, 3, sc, 0.2);
    p.Put(2, 20, Hex(0x100808));
    p.Put(3, 20, Hex(0x100808));
    Eye(p, 16, 15, c.eye, true);
    p.Line(13, 13, 19, 14, Darken(sc[0], 0.5));
}

void Ghost(const Pen& p, const Colours& c)
{
    for (int y = 2; y <= 52; ++y)
        for (int x = 0; x < p.w; ++x) {
            double half;
            // The dome widens downwards to half width 16 near row 24. The clamp keeps the root
            // valid above it: row 12 gives about 5, while row 11 would be 256 - 270.4 and becomes
            // 0, so it is skipped below.
            if (y < 24) half = std::sqrt(std::max(0.0, 16.0 * 16.0 - (24 - y) * (24 - y) * 1.6));
            else half = 16 - (y - 24) * 0.12 + 2.5 * std::sin(y * 0.35);
            // The centre line sways by up to three pixels from row 25 on, starting from zero so
            // that it meets the dome smoothly.
            const double cx = 24 + (y > 24 ? 3 * std::sin((y - 24) * 0.18) : 0);
            if (half < 1) continue;
            const double dx = (x + 0.5 - cx) / half;
            if (std::fabs(dx) > 1) continue;
            // The tail dissolves: fewer pixels towards the bottom.
            const double fade = y > 40 ? (y - 40) / 13.0 : 0;
            // Fade climbs from 0 at row 40 to 12/13 at row 52. A pixel is dropped when its dither
            // threshold is below that, so at row 46 those under 0.46 go.
            if (fade > art::Bayer(x, y)) continue;
            // Light comes from the upper left: brightness falls with dx across the body and slowly
            // with y.
            const double v = 0.75 - 0.45 * dx - (y - 2) / 90.0;
            p.Put(x, y, Pick(c.main, v, x, y));
        }
    // Little arms.
    Ball(p, 8, 30, 4, 3, c.main, 0.3);
    Ball(p, 41, 29, 4, 3, c.main, 0.3);
    // The ghost is hollowed with dark ellipses after the body and arms; the bright eye pixels have
    // to come last to show in them.
    p.Ellipse(18, 19, 3, 4.5, Hex(0x101020));
    p.Ellipse(30, 19, 3, 4.5, Hex(0x101020));
    p.Put(17, 17, c.eye);
    p.Put(29, 17, c.eye);
    p.Ellipse(24, 30, 3.5, 4.5, Hex(0x181028));
    p.Ellipse(24, 31, 2, 2.5, Hex(0x4a2040));
}

void Spider(const Pen& p, const Colours& c)
{
    // Legs, four a side, bent at the knee.
    for (int s = -1; s <= 1; s += 2)
        for (int k = 0; k < 4; ++k) {
            // The knees of the first pair lie 14 out at row 8, those of the fourth 26 out at row
            // 23. Being higher than the hips, they give the legs their arch.
            const double kx = 35 + s * (14 + k * 4), ky = 8 + k * 5;
            const double fx = 35 + s * (20 + k * 3.5), fy = 42 + (k % 2);
            const double hx = 35 + s * 6, hy = 24 + k * 2;
            Stroke(p, hx, hy, kx, ky, 1.8, 1.5, c.main[k % 2 ? 1 : 2]);
            Stroke(p, kx, ky, fx, fy, 1.5, 0.8, c.main[k % 2 ? 1 : 2]);
            // A light pixel above each knee picks out the joint.
            p.Put(static_cast<int>(kx), static_cast<int>(ky) - 1, c.main[4]);
        }
    // The abdomen is drawn over the hips, which sit just six pixels from its middle, so the legs
    // seem to come from beneath.
    Ball(p, 35, 17, 15, 12, c.main, 0.18, 0.04, 0.3, 61);
    // The red hourglass on the abdomen.
    p.Triangle(31, 9, 39, 9, 35, 15, c.accent[2]);
    p.Triangle(31, 21, 39, 21, 35, 15, c.accent[2]);
    p.Put(33, 10, c.accent[4]);
    // The front part comes after the abdomen and its mark, as it lies nearer the viewer; the eyes
    // and fangs then go on top.
    Ball(p, 35, 30, 9, 7, c.main, 0.22, 0.04, 0.3, 62);
    const int eyes[][2] = {{31, 27}, {34, 26}, {37, 26}, {40, 27}, {32, 30}, {38, 30}};
    for (const auto& e : eyes) {
        p.Put(e[0], e[1], c.eye);
        p.Put(e[0], e[1] - 1, Lighten(c.eye, 0.6));
    }
    p.Line(32, 34, 31, 39, Hex(0xe8e0d0));
    p.Line(38, 34, 39, 39, Hex(0xe8e0d0));
}

void Mushroom(const Pen& p, const Colours& c)
{
    // The stalk has a ramp of its own, as the catalogue gives the mushroom no main colours;
    // reading that ramp here would run past its end.
    const Ramp stalk = R({0x8a7a60, 0xb8a888, 0xdcd0b4, 0xf0e8d4, 0xfffaf0});
    Limb(p, 16, 40, 13, 48, 3, 3, stalk);
    Limb(p, 28, 40, 31, 48, 3, 3, stalk);
    Ball(p, 22, 35, 11, 12, stalk, 0.25);
    // Cap with spots.
    Ball(p, 22, 16, 21, 13, c.accent, 0.2);
    // Darkens the lower part of the cap but leaves out the area in front of the stalk, so the cap
    // seems to overhang on both sides.
    for (int y = 23; y < 30; ++y)
        for (int x = 0; x < p.w; ++x)
            if (p.Solid(x, y) && y >= 24 && std::hypot((x - 22) / 21.0, (y - 16) / 13.0) < 1.0 &&
                std::hypot((x - 22) / 11.0, (y - 35) / 12.0) > 1.0)
                p.Put(x, y, Darken(c.accent[0], 0.3));
    const double spots[][3] = {{13, 11, 3}, {25, 7, 3.5}, {33, 15, 2.8}, {18, 20, 2.2}, {6, 17, 2}, {39, 20, 1.8}};
    for (const auto& s : spots) {
        p.Disc(s[0], s[1], s[2], Hex(0xfaf4e8));
        // One greyer pixel half a radius right and down gives the spot a shaded side.
        p.Put(static_cast<int>(s[0] + s[2] * 0.5), static_cast<int>(s[1] + s[2] * 0.5), Hex(0xc8c0b0));
    }
    // An angry face.
    p.Line(15, 31, 19, 33, Hex(0x2a1a10));
    p.Line(29, 31, 25, 33, Hex(0x2a1a10));
    Eye(p, 17, 34, c.eye, false);
    Eye(p, 25, 34, c.eye, false);
    p.Fill(19, 40, 25, 41, Hex(0x3a1a10));
}

void EvilEye(const Pen& p, const Colours& c)
{
    // Tentacles beneath, then the eyeball with a lid.
    for (int k = 0; k < 4; ++k) {
        double x = 17 + k * 6, y = 38;
        for (int i = 0; i < 14; ++i) {
            // Each step goes one row down and sideways by a sine. The tentacle number shifts its
            // phase, so the four do not bend alike.
            const double nx = x + 1.6 * std::sin(i * 0.7 + k), ny = y + 1.0;
            // The radius shrinks from 2.4 to 0.71 over the 14 steps, and the two accent shades
            // alternate as rings.
            p.Disc(nx, ny, 2.4 - i * 0.13, c.accent[i % 2 ? 2 : 3]);
            x = nx;
            y = ny;
        }
    }
    const Ramp white = R({0x8a6a6a, 0xc8a8a8, 0xead4d0, 0xfaf0ec, 0xffffff});
    // The eyeball covers the tops of the tentacles, which start at row 38, inside its lower edge.
    Ball(p, 26, 24, 17, 17, white, 0.25);
    // Veins.
    for (int k = 0; k < 6; ++k) {
        // Six veins lie 60 degrees apart. Each runs from 10 to 15 pixels out and turns by 0.2
        // radians on the way, so none points straight at the centre.
        const double a = k * kPi / 3 + 0.4;
        p.Line(26 + static_cast<int>(10 * std::cos(a)), 24 + static_cast<int>(10 * std::sin(a)),
               26 + static_cast<int>(15 * std::cos(a + 0.2)), 24 + static_cast<int>(15 * std::sin(a + 0.2)), Hex(0xc02030));
    }
    Ball(p, 24, 25, 8, 8, c.main, 0.3);
    p.Disc(24, 25, 3.5, Hex(0x080408));
    p.Fill(21, 21, 22, 22, Hex(0xffffff));
    // The heavy upper lid.
    for (int y = 6; y <= 16; ++y)
        for (int x = 8; x <= 44; ++x) {
            // Slightly wider than the eyeball, 17.5 against 17, so the lid overlaps its rim
            // instead of leaving white at the edge.
            const double d = std::hypot((x - 26) / 17.5, (y - 24) / 17.5);
            if (d > 1.0) continue;
            const double lid = 13 + 0.02 * (x - 26) * (x - 26) * 0.0;
            if (y <= lid) p.Put(x, y, Pick(c.accent, 0.7 - (y - 6) * 0.04 - (x - 8) * 0.01, x, y));
        }
    p.Line(9, 14, 43, 14, Darken(c.accent[0], 0.4));
}

// ---- the catalogue ----

struct Monster {
    // The key that MakeMonster compares exactly, case included.
    const char* look;
    // Size of the whole bitmap. The figure itself gets two pixels less each way, as the border
    // ring is kept clear.
    int w, h;
    void (*draw)(const Pen&, const Colours&);
    Colours colours;
    bool flies = false;  // no shadow on the ground
};

// These two fix the last argument of Goblin, so that both forms match the function pointer in the
// table.
void GoblinSmall(const Pen& p, const Colours& c) { Goblin(p, c, false); }
void GoblinBig(const Pen& p, const Colours& c) { Goblin(p, c, true); }

// Built on the first call and then kept, so references and look names stay valid for the rest of
// the run. A colour variant is another row with the same drawing function and other ramps; its
// ramps must be long enough for the entries that function reads.
const std::vector<Monster>& Catalogue()
{
    static const std::vector<Monster> v = {
        {"slime", 46, 40, Slime, {R({0x1a2a7a, 0x2a48b0, 0x3a6ad8, 0x5a94f0, 0x9cc8ff, 0xe8f4ff}), {}, Hex(0xffffff)}},
        {"bat", 62, 40, Bat,
         {R({0x1a0c22, 0x34183f, 0x54285e, 0x78428a, 0xa070b0}), R({0x2a1430, 0x46224e, 0x64346c, 0x84508c, 0xc08ac8}), Hex(0xff3030)}, true},
        {"wolf", 78, 58, Wolf,
         {R({0x24242e, 0x3e3e4e, 0x5e5e70, 0x828296, 0xaeaec0, 0xdcdce8}), R({0x5a3040, 0x8a4a5a, 0xc07080, 0xe0a0a8, 0xf8d0d0}), Hex(0xf8d020)}},
        {"goblin", 56, 64, GoblinSmall,
         {R({0x1e3412, 0x33541c, 0x4a7626, 0x66982e, 0x8ebc48}), R({0x3a2410, 0x5a3a1c, 0x7a5228, 0x9a6c38, 0xe8a8a0}), Hex(0xf0d020)}},
        {"skeleton", 54, 76, Skeleton,
         {R({0x5a5444, 0x8a8470, 0xb4ae96, 0xd8d2ba, 0xf4f0e0}), {}, Hex(0xff3030)}},
        {"snake", 64, 60, Snake,
         {R({0x143a18, 0x22602a, 0x34843a, 0x52a84a, 0x8ad070}), R({0x7a5a18, 0xa88a28, 0xd0b040, 0xece070, 0xfff4b0}), Hex(0xf8e040)}},
        {"golem", 78, 78, Golem,
         {R({0x2e2a28, 0x4a4440, 0x6a625a, 0x8a8276, 0xaea494, 0xd0c8b8}), R({0x1e3a14, 0x2e5a1c, 0x447a28, 0x5e9a34}), Hex(0x40f0ff)}},
        {"dragon", 80, 80, Dragon,
         {R({0x3a0a0a, 0x661414, 0x962020, 0xc03828, 0xe0603c, 0xf49868}), R({0x4a1020, 0x6e1a30, 0x9a3040, 0xd0a040, 0xf0d070, 0xfff0b0}), Hex(0xf8e020)}},
        {"ghost", 50, 56, Ghost, {R({0x6a7aa0, 0x96a6c8, 0xbccae4, 0xdce6f4, 0xf4f8ff}), {}, Hex(0x60e0ff)}, true},
        {"spider", 72, 48, Spider,
         {R({0x141018, 0x262030, 0x3a3248, 0x544a64, 0x786c8a}), R({0x5a0a0a, 0x9a1414, 0xd02828, 0xf05050, 0xff9090}), Hex(0xff4040)}},
        {"mushroom", 46, 54, Mushroom,
         {{}, R({0x5a0a0a, 0x8a1414, 0xb82020, 0xe03a30, 0xf87a60}), Hex(0x201010)}},
        {"eye", 54, 60, EvilEye,
         {R({0x0a4a2a, 0x167a40, 0x2aa858, 0x5ad080, 0xa0f0b8}), R({0x2a1030, 0x4a1e52, 0x6a3074, 0x8a4a94, 0xb070b8}), Hex(0xffffff)}, true},
        // Colour variants.
        {"red_slime", 46, 40, Slime, {R({0x6a0a0a, 0xa01818, 0xd03028, 0xf05a40, 0xff9a80, 0xfff0e8}), {}, Hex(0xffffff)}},
        {"frost_wolf", 78, 58, Wolf,
         {R({0x2a3a5a, 0x4a6088, 0x7090b8, 0x9ab8dc, 0xc8dcf4, 0xf4f8ff}), R({0x3a4a7a, 0x5a70a8, 0x8aa0d0, 0xb8c8f0, 0xe0e8ff}), Hex(0x40c0ff)}},
        {"orc", 60, 66, GoblinBig,
         {R({0x2a2a1e, 0x44463a, 0x5e6250, 0x7a8068, 0x9ca288}), R({0x3a1a10, 0x6a2a1a, 0x8a3a22, 0xa85030, 0xd08060}), Hex(0xff3020)}},
        {"sea_snake", 64, 60, Snake,
         {R({0x0a2a4a, 0x14406e, 0x205a94, 0x3a7eba, 0x70b0e0}), R({0x3a6a7a, 0x5a9aa8, 0x80c0c8, 0xb0e0e0, 0xe0fff8}), Hex(0xff6060)}},
        {"ice_golem", 78, 78, Golem,
         {R({0x2a3a5a, 0x42608a, 0x6088b4, 0x88b0d8, 0xb4d4f0, 0xe8f4ff}), R({0xc8dcf0, 0xe0ecf8, 0xf4f8ff, 0xffffff}), Hex(0x2050ff)}},
        {"black_dragon", 80, 80, Dragon,
         {R({0x0a0a12, 0x1a1a26, 0x2a2a3c, 0x3c3c54, 0x565670, 0x7a7a94}), R({0x1a0a2a, 0x2a1440, 0x3e2058, 0x6a4a8a, 0x9a78b8, 0xd0b8e8}), Hex(0xff3030)}},
    };
    return v;
}

}  // namespace

// Names come in table order, the colour variants last, and each can be passed back to MakeMonster.
std::vector<std::string> MonsterLooks()
{
    std::vector<std::string> out;
    for (const Monster& m : Catalogue()) out.push_back(m.look);
    return out;
}

// Returns a new bitmap that the caller must destroy, or null when the look is unknown or the
// bitmap cannot be made.
BITMAP* MakeMonster(const std::string& look)
{
    for (const Monster& m : Catalogue()) {
        if (look != m.look) continue;
        // Drawn one pixel in from every edge so the outline has room.
        BITMAP* bmp = create_bitmap(m.w, m.h);
        if (!bmp) return nullptr;
        // A new Allegro bitmap holds undefined pixels, and the later tests for solid pixels depend
        // on the background being the mask.
        clear_to_color(bmp, art::MaskColour());
        // Local (0, 0) is bitmap (1, 1). For the slime, 46 by 40, the figure is given 44 by 38.
        Pen inner{bmp, 1, 1, m.w - 2, m.h - 2, false};
        m.draw(inner, m.colours);
        // The second pen covers the full bitmap, so the outline can use the ring that the figure
        // was kept out of.
        Pen whole{bmp, 0, 0, m.w, m.h, false};
        art::Outline(whole, Rgb{12, 8, 16});
        // Comes after the outline; a shadow drawn earlier would be outlined as if it were part of
        // the body.
        if (!m.flies) FootShadow(whole);
        // Keep the border transparent.
        for (int x = 0; x < m.w; ++x) {
            // Has to be the last step, since the outline and shadow may both have reached the
            // outer ring.
            putpixel(bmp, x, 0, art::MaskColour());
            putpixel(bmp, x, m.h - 1, art::MaskColour());
        }
        for (int y = 0; y < m.h; ++y) {
            putpixel(bmp, 0, y, art::MaskColour());
            putpixel(bmp, m.w - 1, y, art::MaskColour());
        }
        return bmp;
    }
    return nullptr;
}

}  // namespace lnf::sample
