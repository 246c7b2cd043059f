// Ground tiles (layer 1, opaque, seamless when repeated) and the masked things drawn over them
// (layer 2): each kind is one drawing rule with its own palette.
#include <allegro.h>

#include <cmath>
#include <functional>

#include "tools/ArtPixels.h"
#include "tools/SampleArt.h"

namespace lnf::sample {

namespace {

using art::Ball;
using art::Bayer;
using art::Darken;
using art::Hash;
using art::Hash01;
using art::Hex;
using art::kPi;
using art::Lighten;
using art::Mix;
using art::Noise;
using art::Pen;
using art::Pick;
using art::Ramp;
using art::Rgb;

// Hashes the characters with 32-bit FNV-1a, relying on unsigned wraparound in the multiply. The
// seed depends on the string alone, so a tile comes out the same on each run, and editing the
// string passed here re-rolls its texture. Two drawers that pass the same string share a pattern:
// Layer1Mountain and Layer1Hills pass "grass" so that their ground follows the plain grass tile.
uint32_t Seed(const char* kind)
{
    uint32_t h = 2166136261u;
    for (const char* p = kind; *p; ++p) h = (h ^ static_cast<unsigned char>(*p)) * 16777619u;
    return h;
}

// Two octaves of tileable noise over a 32-pixel tile, in [0, 1].
double Tex(int x, int y, uint32_t seed)
{
    // The last argument has to equal 32 divided by the coordinate divisor, or the noise would not
    // wrap at the tile edge: 32 / 8 = 4 cells for the coarse octave and 32 / 4 = 8 for the fine
    // one. The weights add up to 1, which keeps the sum in range, and seed + 17 stops the fine
    // octave from reusing the coarse one's values.
    return 0.6 * Noise(x / 8.0, y / 8.0, seed, 4) + 0.4 * Noise(x / 4.0, y / 4.0, seed + 17, 8);
}

// Calls draw(dx, dy) for the nine copies of a feature that may cross the tile edge.
void Wrapped(const std::function<void(int, int)>& draw)
{
    // A crown centred at x = 31 with radius 8 reaches x = 39. Its copy at dx = -32 is centred at
    // -1 and supplies the missing part on the left edge, so the two halves meet when the tile
    // repeats.
    for (int dy = -32; dy <= 32; dy += 32)
        for (int dx = -32; dx <= 32; dx += 32) draw(dx, dy);
}

// Dithered dark shadow under a masked object: every other pixel, so the ground shows through.
void Shadow(const Pen& p, double cx, double cy, double rx, double ry)
{
    // Callers run this after art::Outline, once the object is complete. The Solid test needs that
    // order, because it is what keeps the shadow behind pixels already drawn.
    for (int y = static_cast<int>(cy - ry); y <= static_cast<int>(cy + ry); ++y)
        for (int x = static_cast<int>(cx - rx); x <= static_cast<int>(cx + rx); ++x) {
            // Measures from the pixel centre in units of the radii, so the ellipse test is a plain
            // comparison with 1. Both radii must be non-zero.
            const double nx = (x + 0.5 - cx) / rx, ny = (y + 0.5 - cy) / ry;
            if (nx * nx + ny * ny > 1.0 || ((x + y) & 1) || p.Solid(x, y)) continue;
            p.Put(x, y, Rgb{16, 20, 16});
        }
}

// ---- palettes ----

const Ramp& GrassRamp()
{
    // Ramps run from darkest to lightest. Besides going through Pick, drawers index them directly,
    // so the length and order of the entries matter: Grass reads index 5 here for the tips of its
    // tufts.
    static const Ramp r = {Hex(0x24592a), Hex(0x33773a), Hex(0x439044), Hex(0x5aa64c),
                           Hex(0x7dbd5a), Hex(0xa3d16e)};
    return r;
}
const Ramp& LeafRamp()
{
    static const Ramp r = {Hex(0x102e1c), Hex(0x1b4626), Hex(0x2a6332), Hex(0x3d7f3a),
                           Hex(0x5b9c44), Hex(0x86bb58)};
    return r;
}
const Ramp& WaterRamp()
{
    static const Ramp r = {Hex(0x173d84), Hex(0x1f51a0), Hex(0x2a66b8), Hex(0x3b7fcc),
                           Hex(0x64a3de), Hex(0xb4dcf2)};
    return r;
}
const Ramp& DeepRamp()
{
    static const Ramp r = {Hex(0x0b1f52), Hex(0x112a68), Hex(0x18377e), Hex(0x224692),
                           Hex(0x3d68b0), Hex(0x7fa6d6)};
    return r;
}
const Ramp& RockRamp()
{
    static const Ramp r = {Hex(0x3c3434), Hex(0x5a4f49), Hex(0x776a5e), Hex(0x948572),
                           Hex(0xb3a58c), Hex(0xd6cbb2)};
    return r;
}
const Ramp& StoneRamp()
{
    static const Ramp r = {Hex(0x3e4150), Hex(0x575b6a), Hex(0x717584), Hex(0x8c909c),
                           Hex(0xa9acb5), Hex(0xcdcfd4)};
    return r;
}
const Ramp& WoodRamp()
{
    static const Ramp r = {Hex(0x4a2a16), Hex(0x653a1e), Hex(0x804d28), Hex(0x9a6334),
                           Hex(0xb47c46), Hex(0xcf9c62)};
    return r;
}
const Ramp& BarkRamp()
{
    // Four shades, unlike the six of the ramps above, so an index of 4 or 5 that suits those would
    // run past the end here.
    static const Ramp r = {Hex(0x2e1a10), Hex(0x4a2c18), Hex(0x6a4224), Hex(0x8a5a32)};
    return r;
}

// ---- shared pieces ----

void Grass(const Pen& p, uint32_t seed, double bias = 0.0)
{
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            // With no bias the value runs from 0.26 to 0.76, which leaves the ends of the ramp
            // mostly to the tufts. The mountain passes -0.05 for slightly darker ground with the
            // same pattern.
            const double v = 0.30 + bias + 0.42 * Tex(x, y, seed) + 0.08 * (Hash01(x, y, seed) - 0.5);
            p.Put(x, y, Pick(GrassRamp(), v, x, y));
        }
    // Tufts on a jittered grid, kept off the edges so the tile repeats cleanly.
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i) {
            // Drops roughly a third of the sixteen grid cells so that the grid does not show. The
            // trailing number in the hash calls picks a separate random stream, so presence, x
            // offset and y offset do not follow one another.
            if (Hash01(i, j, seed, 1) < 0.35) continue;
            // The base lands between 2 and 29, and the tuft spans x - 1 to x + 2, so it stays
            // within columns 1 to 31. A larger jitter or offset would push it over the edge, where
            // nothing wraps it.
            const int x = i * 8 + 2 + static_cast<int>(Hash(i, j, seed, 2) % 4);
            const int y = j * 8 + 3 + static_cast<int>(Hash(i, j, seed, 3) % 4);
            p.Put(x, y, GrassRamp()[1]);
            p.Put(x + 1, y, GrassRamp()[1]);
            p.Put(x - 1, y - 1, GrassRamp()[4]);
            p.Put(x + 2, y - 1, GrassRamp()[4]);
            p.Put(x, y - 2, GrassRamp()[5]);
            p.Put(x + 1, y - 1, GrassRamp()[3]);
        }
}

// Draws one of two animation phases. The ramp needs at least two entries, since the crests read
// the second brightest and the troughs read index 1. `crest` is how far the crests are lightened,
// 0.35 for shallow water and 0.05 for deep.
void Waves(const Pen& p, const Ramp& ramp, int frame, uint32_t seed, double crest)
{
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            // Frame 1 moves the swell by a quarter of a cycle.
            const double ph = frame * kPi / 2;
            // Shifting the noise by 4 pixels for frame 1 keeps the tile seamless because Tex
            // repeats after 32. The sine makes one whole cycle across and two down, so it also
            // meets itself at the edges; a fractional count would leave a visible seam.
            double v = 0.32 + 0.30 * Tex(x + frame * 4, y, seed) +
                       0.10 * std::sin(2 * kPi * (x / 32.0 + y / 16.0) + ph);
            p.Put(x, y, Pick(ramp, v, x, y));
        }
    // Crests: short bright arcs with a darker trough under them, shifted between the phases.
    for (int k = 0; k < 6; ++k) {
        // Rows are 5 apart with a jitter of 1, and a crest with its trough takes two rows, so
        // neighbouring crests do not collide. The lowest possible row is 3 + 25 + 1 + 1 = 30.
        const int cy = 3 + 5 * k + static_cast<int>(Hash(k, seed) % 2);
        // Odd crests move 5 pixels right and even ones 4 left in frame 1. Adding 32 before the
        // remainder keeps the sum from going below zero: a base of 0 on an even crest gives 0 - 4
        // + 32 = 28.
        const int cx = static_cast<int>((Hash(k, seed, 7) % 32 + frame * (k % 2 ? 5 : -4) + 32) % 32);
        const int len = 4 + static_cast<int>(Hash(k, seed, 9) % 4);
        for (int i = 0; i < len; ++i) {
            const int x = (cx + i) % 32;
            // The two end pixels sit one row lower, which bends the dash into an arc. The trough
            // is then drawn in that lower row between them, so it does not overwrite the ends.
            const int dy = (i == 0 || i == len - 1) ? 1 : 0;
            p.Put(x, (cy + dy) % 32, Lighten(ramp[ramp.size() - 2], crest));
            if (i > 0 && i < len - 1) p.Put(x, (cy + 1) % 32, ramp[1]);
        }
    }
}

// ---- layer 1 ----

void Layer1Grass(const Pen& p, int) { Grass(p, Seed("grass")); }

// Paints a dark floor, then overlapping crowns. List order is depth order within one copy: a later
// crown covers an earlier one. Several crowns cross the edge, hence the nine copies.
void Layer1Forest(const Pen& p, int)
{
    const uint32_t s = Seed("forest");
    p.Fill(0, 0, 31, 31, LeafRamp()[0]);
    struct Crown { int x, y, r; };
    const Crown crowns[] = {{7, 6, 8}, {23, 3, 8}, {15, 15, 9}, {31, 17, 8}, {6, 26, 8}, {22, 28, 9}};
    Wrapped([&](int dx, int dy) {
        for (const Crown& c : crowns) {
            // The trunk goes down before its crown, which hides its upper part. For a radius of 8
            // the crown ends about 6.8 below the centre and the trunk reaches 10 below, leaving a
            // short stub in view.
            p.Fill(c.x + dx - 1, c.y + dy + c.r - 2, c.x + dx + 1, c.y + dy + c.r + 2, art::Hex(0x3a2616));
            // The seed comes from the unshifted centre, so the wrapped copies of a crown share it.
            // Mixing in dx or dy would give the two halves of a split crown different seeds.
            Ball(p, c.x + dx, c.y + dy, c.r, c.r * 0.85, LeafRamp(), 0.12, 0.18, 0.35,
                 s + static_cast<uint32_t>(c.x * 7 + c.y));
        }
    });
}

void Layer1Mountain(const Pen& p, int)
{
    const uint32_t s = Seed("mountain");
    // Grass covers the tile first because the mountain leaves the upper corners free and layer 1
    // has to be opaque.
    Grass(p, Seed("grass"), -0.05);
    const double peakX = 15.5, peakY = 2;
    for (int y = 3; y < 32; ++y) {
        const double t = (y - peakY) / (31.0 - peakY);
        // The half width grows linearly from the peak: in the bottom row t is 1 and half is 16, so
        // the base fills the whole row and no grass shows there.
        const double half = 1.5 + t * 14.5;
        for (int x = 0; x < 32; ++x) {
            const double dx = x + 0.5 - peakX;
            if (std::fabs(dx) > half) continue;
            // The line between the lit and shaded faces wobbles by up to 1.5 pixels with the row.
            // Light comes from the left, so pixels left of the ridge take the brighter base value.
            const double ridge = 1.5 * std::sin(y * 0.7);
            const bool lit = dx < ridge;
            const double strata = Noise(x / 3.0, y / 6.0, s, 11);
            double v = (lit ? 0.62 : 0.28) + 0.22 * (strata - 0.5);
            if (std::fabs(dx) > half - 1.2) v -= 0.25;  // darker rim
            // The snow line varies by column between rows 6 and 14, which gives it a ragged edge.
            const double snow = 10 + 2.5 * std::sin(x * 1.3) + 1.5 * std::cos(x * 0.45);
            Rgb c = Pick(RockRamp(), v, x, y);
            // On the lit side, v > 0.5 works as a test for the rim: away from it v is at least
            // 0.62 - 0.11 = 0.51, and on it at most 0.73 - 0.25 = 0.48. The edge of the snow
            // therefore takes the second shade. This replaces the rock colour already picked.
            if (y < snow) c = lit ? (v > 0.5 ? Hex(0xf4f6fa) : Hex(0xd6dee8)) : Hex(0xa8b4c8);
            p.Put(x, y, c);
        }
    }
    // A few cracks down the faces.
    p.Line(10, 16, 8, 22, RockRamp()[1]);
    p.Line(20, 14, 23, 21, RockRamp()[0]);
    p.Line(17, 22, 19, 28, RockRamp()[0]);
}

void Layer1Water(const Pen& p, int frame) { Waves(p, WaterRamp(), frame, Seed("water"), 0.35); }
void Layer1Deep(const Pen& p, int frame) { Waves(p, DeepRamp(), frame, Seed("deepwater"), 0.05); }

void Layer1Sand(const Pen& p, int)
{
    const uint32_t s = Seed("sand");
    static const Ramp sand = {Hex(0xa88650), Hex(0xc4a064), Hex(0xd6b678), Hex(0xe4c88e),
                              Hex(0xf0dcaa)};
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            // The ripples make four cycles down the tile and one across, both whole numbers, so
            // they meet at the edges. The noise inside the sine bends them without breaking the
            // repeat.
            const double ripple = std::sin(2 * kPi * (y / 8.0 + x / 32.0 + 0.3 * Tex(x, y, s)));
            double v = 0.45 + 0.18 * ripple + 0.12 * (Tex(x, y, s + 5) - 0.5);
            const double h = Hash01(x, y, s);
            // About 3 percent of the pixels become dark grains and another 3 percent bright ones.
            // The same random number decides both, so a pixel cannot be both.
            if (h < 0.03) v -= 0.35;
            else if (h > 0.97) v += 0.3;
            p.Put(x, y, Pick(sand, v, x, y));
        }
}

// Noise above 0.55 is ooze and the rest mud. Bubbles and reeds repeat that same test on their own
// position, so the threshold has to change in all three places together. The ground ignores
// `frame` and stays still while the bubbles move.
void Layer1Swamp(const Pen& p, int frame)
{
    const uint32_t s = Seed("swamp");
    static const Ramp mud = {Hex(0x26301e), Hex(0x36422a), Hex(0x475434), Hex(0x5a6640)};
    static const Ramp ooze = {Hex(0x3a2446), Hex(0x553466), Hex(0x714884), Hex(0x9466a4),
                              Hex(0xc096cc)};
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const double t = Tex(x, y, s);
            // The ooze value restarts at 0.2 on the boundary so that pools have dark edges: t =
            // 0.65 gives 0.2 + 0.1 * 2.2 = 0.42.
            if (t > 0.55) p.Put(x, y, Pick(ooze, 0.2 + (t - 0.55) * 2.2, x, y));
            else p.Put(x, y, Pick(mud, 0.2 + t, x, y));
        }
    // Bubbles on the ooze, a different set in each phase.
    for (int k = 0; k < 5; ++k) {
        const int x = 2 + static_cast<int>(Hash(k, frame, s) % 28);
        const int y = 2 + static_cast<int>(Hash(k, frame, s, 1) % 28);
        // Candidates that fall on mud are dropped rather than moved, so a phase may show fewer
        // than five bubbles. The test looks at the upper left pixel of the 2 by 2 bubble.
        if (Tex(x, y, s) <= 0.55) continue;
        p.Put(x, y, ooze[4]);
        p.Put(x + 1, y, ooze[3]);
        p.Put(x, y + 1, ooze[1]);
        p.Put(x + 1, y + 1, ooze[2]);
    }
    // Reeds.
    const int reeds[][2] = {{5, 10}, {7, 11}, {24, 24}, {26, 23}, {14, 29}};
    for (const auto& r : reeds) {
        if (Tex(r[0], r[1], s) > 0.55) continue;
        // The stem goes first, then its top two pixels are recoloured as the tip and the brown
        // head.
        p.Line(r[0], r[1], r[0], r[1] - 5, Hex(0x4d6a2a));
        p.Put(r[0], r[1] - 5, Hex(0x9bb85a));
        p.Put(r[0], r[1] - 4, Hex(0x6b4a2a));
    }
}

void Layer1Spring(const Pen& p, int frame)
{
    const uint32_t s = Seed("spring");
    static const Ramp pool = {Hex(0x1a6c7c), Hex(0x23899a), Hex(0x35a8b4), Hex(0x5cc6cc),
                              Hex(0x9ae4e0), Hex(0xe0fff8)};
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const double dx = x - 15.5, dy = y - 15.5;
            const double d = std::sqrt(dx * dx + dy * dy);
            // Frame 1 shifts the phase by half a cycle, which turns the sine upside down: bright
            // rings become dark and the other way round, so alternating the two phases looks like
            // ripples. Distance is measured from 15.5, the exact middle, so opposite edges carry
            // the same rings and match when repeated.
            const double ring = std::sin(d * 0.9 - frame * kPi);
            double v = 0.45 + 0.15 * ring + 0.2 * (Tex(x, y, s) - 0.5) + (d < 6 ? 0.15 : 0);
            p.Put(x, y, Pick(pool, v, x, y));
        }
    // Sparkles that move between the phases.
    for (int k = 0; k < 4; ++k) {
        // The centre stays between 4 and 27, so the arms of the sparkle reach at most columns 3
        // and 28.
        const int x = 4 + static_cast<int>(Hash(k, frame, s) % 24);
        const int y = 4 + static_cast<int>(Hash(k, frame, s, 2) % 24);
        const Rgb w = Hex(0xffffff);
        p.Put(x, y, w);
        p.Put(x - 1, y, pool[4]);
        p.Put(x + 1, y, pool[4]);
        p.Put(x, y - 1, pool[4]);
        p.Put(x, y + 1, pool[4]);
    }
}

// Scatters small balls at positions fixed by the seed. It runs after the ground is painted, since
// the pebbles lie on top of it, and `ramp` needs at least two entries for the shadow colour.
void Pebbles(const Pen& p, uint32_t s, int count, const Ramp& ramp)
{
    for (int k = 0; k < count; ++k) {
        const int x = 2 + static_cast<int>(Hash(k, s, 3) % 28);
        const int y = 2 + static_cast<int>(Hash(k, s, 4) % 28);
        // The radius is 1.2, 1.7 or 2.2. The shadow pixel below goes at the truncated radius plus
        // one, so 2, 2 or 3 pixels under the centre.
        const double r = 1.2 + 0.5 * (Hash(k, s, 5) % 3);
        Ball(p, x, y, r + 0.4, r, ramp, 0.2);
        p.Put(x, y + static_cast<int>(r) + 1, Darken(ramp[1], 0.3));
    }
}

void Layer1Dirt(const Pen& p, int)
{
    const uint32_t s = Seed("dirt");
    static const Ramp dirt = {Hex(0x5c3c22), Hex(0x74502e), Hex(0x8a613a), Hex(0xa07548),
                              Hex(0xb88c5c)};
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const double v = 0.3 + 0.45 * Tex(x, y, s) + 0.15 * (Hash01(x, y, s) - 0.5);
            p.Put(x, y, Pick(dirt, v, x, y));
        }
    Pebbles(p, s, 5, RockRamp());
}

void Layer1Path(const Pen& p, int)
{
    const uint32_t s = Seed("path");
    static const Ramp path = {Hex(0x8a6c48), Hex(0xa4845a), Hex(0xbc9c6e), Hex(0xd0b488),
                              Hex(0xe0c89c)};
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const double v = 0.35 + 0.4 * Tex(x, y, s) + 0.12 * (Hash01(x, y, s) - 0.5);
            p.Put(x, y, Pick(path, v, x, y));
        }
    Pebbles(p, s, 3, StoneRamp());
}

// Square slabs with bevelled joints; `ramp` sets the stone.
void Slabs(const Pen& p, const Ramp& ramp, uint32_t s, int size)
{
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            // `size` should divide 32 evenly, or the last slab is cut off and its joint does not
            // line up with the next tile. With 16 there are two slabs each way, and x = 16 starts
            // the second with local coordinate 0, its joint.
            const int sx = x / size, sy = y / size;
            const int lx = x % size, ly = y % size;
            double v = 0.45 + 0.16 * (Hash01(sx, sy, s) - 0.5) + 0.16 * (Tex(x, y, s) - 0.5);
            // The order of the tests settles the corners: the joint wins over the bevels, and the
            // lit top and left bevels win over the dark right and bottom ones.
            if (lx == 0 || ly == 0) v = 0.05;
            else if (lx == 1 || ly == 1) v += 0.22;
            else if (lx == size - 1 || ly == size - 1) v -= 0.2;
            p.Put(x, y, Pick(ramp, v, x, y));
        }
}

void Layer1Floor(const Pen& p, int)
{
    static const Ramp floor = {Hex(0x4a4238), Hex(0x6e6454), Hex(0x8a7e6a), Hex(0xa49882),
                               Hex(0xbeb49c), Hex(0xd8d0ba)};
    Slabs(p, floor, Seed("floor"), 16);
}

void Bricks(const Pen& p, const Ramp& ramp, uint32_t s)
{
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const int row = y / 8;
            // Odd rows move by half a brick for a running bond. In row 1, x = 8 becomes 16, the
            // first column of brick 1, while in row 0 the same x is the middle of brick 0.
            const int shift = (row % 2) * 8;
            const int bx = (x + shift) / 16, ly = y % 8, lx = (x + shift) % 16;
            double v = 0.5 + 0.2 * (Hash01(bx, row, s) - 0.5) + 0.18 * (Tex(x, y, s) - 0.5);
            // The mortar is the last row and column of a brick cell. It is tested first so that
            // the highlights on the top and left edges do not break the joints.
            if (ly == 7 || lx == 15) v = 0.02;
            else if (ly == 0) v += 0.25;
            else if (lx == 0) v += 0.12;
            else if (ly == 6) v -= 0.22;
            p.Put(x, y, Pick(ramp, v, x, y));
        }
}

void Layer1Wall(const Pen& p, int) { Bricks(p, StoneRamp(), Seed("wall")); }

void Layer1Brick(const Pen& p, int)
{
    static const Ramp brick = {Hex(0x3a1a16), Hex(0x6a2c22), Hex(0x8a3c2c), Hex(0xa65038),
                               Hex(0xc2704e), Hex(0xdc9670)};
    Bricks(p, brick, Seed("brick"));
}

void Shingles(const Pen& p, const Ramp& ramp, uint32_t s)
{
    // Rows of rounded tiles, each row overlapping the one below and offset by half a tile:
    // the round lower lip catches the light and throws a shadow on the row beneath.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const int row = y / 8;
            const int shift = (row % 2) * 4;
            const int lx = (x + shift) % 8, ly = y % 8;
            // The height of the lip follows half a sine wave across the tile: about 4.4 in the
            // outer columns and 6.7 in the middle. In column 0, row 4 is the lit lip and rows 5 to
            // 7 are shadow; in column 3 the lip is row 7 and no shadow fits beneath it. That
            // difference is what makes the tiles look round.
            const double lip = 3.8 + 3.0 * std::sin(kPi * (lx + 0.5) / 8.0);
            double v;
            if (ly > lip + 0.5) {
                v = 0.12;  // the shadowed top of the next row
            } else if (ly > lip - 0.7) {
                v = 0.88;  // the lit lip
            } else {
                v = 0.38 + 0.06 * ly + 0.1 * (Hash01((x + shift) / 8, row, s) - 0.5) +
                    0.08 * (Tex(x, y, s) - 0.5);
                // Darkens both side columns of the tile body to separate it from its neighbours in
                // the row.
                if (lx == 0 || lx == 7) v -= 0.14;
            }
            p.Put(x, y, Pick(ramp, v, x, y));
        }
}

const Ramp& RoofRamp()
{
    static const Ramp r = {Hex(0x3c1010), Hex(0x6e1e1a), Hex(0x962c22), Hex(0xb8402c),
                           Hex(0xd4623e), Hex(0xec9268)};
    return r;
}
const Ramp& BlueRoofRamp()
{
    static const Ramp r = {Hex(0x141e3c), Hex(0x22346a), Hex(0x2e4a8c), Hex(0x3c62aa),
                           Hex(0x5a86c6), Hex(0x8eb4e0)};
    return r;
}

void Layer1Roof(const Pen& p, int) { Shingles(p, RoofRamp(), Seed("roof")); }

void Planks(const Pen& p, uint32_t s, bool across)
{
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            // The pattern is worked out along and across the plank, and `across` swaps the axes.
            // With true the planks run horizontally and are stacked in four rows of 8 pixels.
            const int u = across ? x : y;  // along the plank
            const int w = across ? y : x;  // across the planks
            const int plank = w / 8, lw = w % 8;
            // Each plank has one butt joint at its own hashed position. `lu` is the distance past
            // that joint, wrapped around the tile: with the joint at 10, u = 5 gives 5 - 10 + 32 =
            // 27.
            const int cut = static_cast<int>(Hash(plank, s) % 32);
            const int lu = (u - cut + 32) % 32;
            const double grain = std::sin((w * 1.7 + 2.5 * std::sin(u * 0.21 + plank)) * 1.3);
            double v = 0.5 + 0.12 * (Hash01(plank, s, 1) - 0.5) + 0.1 * grain;
            if (lw == 7) v = 0.05;
            else if (lw == 0) v += 0.22;
            else if (lw == 6) v -= 0.18;
            // Set after the long edges are shaded so that the butt joint cuts straight through the
            // highlight. The nails below sit on both sides of it, at 3 pixels past the joint and 4
            // before the next.
            if (lu == 0) v = 0.1;
            if ((lu == 3 || lu == 28) && (lw == 3 || lw == 4)) v = 0.15;  // nails
            p.Put(x, y, Pick(WoodRamp(), v, x, y));
        }
}

void Layer1Wood(const Pen& p, int) { Planks(p, Seed("wood"), true); }

void Layer1Carpet(const Pen& p, int)
{
    static const Ramp red = {Hex(0x4a0c16), Hex(0x6e1420), Hex(0x8c1c2a), Hex(0xa82a34),
                             Hex(0xc44444)};
    const Rgb gold = Hex(0xe0b040), goldDark = Hex(0x9a6c1c);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            // Two diagonals of the weave, a darker and a lighter one. The mask with 3 gives the
            // right result for a negative x - y, where the % operator would give a negative
            // remainder.
            const double weave = ((x + y) % 4 == 0) ? -0.08 : (((x - y) & 3) == 0 ? 0.06 : 0);
            p.Put(x, y, Pick(red, 0.55 + weave, x, y));
        }
    // A gold lozenge in the middle and quarter-lozenges in the corners make a lattice.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const int d = std::abs(x - 16) + std::abs(y - 16);
            // Distance to the nearest corner of the repeating lattice, with 32 - x measuring to
            // the next tile's origin. It always equals 32 - d, so a pixel cannot belong to both
            // lozenges. Column 31 counts as 1 away, so four neighbouring tiles together complete
            // one corner lozenge.
            const int dc = std::min(std::min(x, 32 - x), 32) + std::min(y, 32 - y);
            if (d == 9 || dc == 9) p.Put(x, y, gold);
            else if (d == 10 || dc == 10) p.Put(x, y, goldDark);
            else if (d <= 3) p.Put(x, y, d == 3 ? goldDark : gold);
        }
}

void Layer1Stone(const Pen& p, int)
{
    // Cobbles: the nearest of a jittered, wrapping set of centres, with joints where two meet.
    const uint32_t s = Seed("stone");
    struct C { double x, y; };
    std::vector<C> cs;
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i)
            cs.push_back({i * 8 + 2 + 4 * Hash01(i, j, s), j * 8 + 2 + 4 * Hash01(i, j, s, 1)});
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            double d1 = 1e9, d2 = 1e9;
            int best = 0;
            double bdx = 0, bdy = 0;
            for (size_t k = 0; k < cs.size(); ++k)
                for (int oy = -32; oy <= 32; oy += 32)
                    for (int ox = -32; ox <= 32; ox += 32) {
                        // The distance is taken to the nine copies of a centre, so a pixel near an
                        // edge can belong to a stone on the opposite side. That is what makes the
                        // cobbles wrap.
                        const double dx = x + 0.5 - (cs[k].x + ox), dy = y + 0.5 - (cs[k].y + oy);
                        const double d = std::sqrt(dx * dx + dy * dy);
                        if (d < d1) {
                            // The old nearest becomes the second nearest, so it has to be saved
                            // before d1 is overwritten.
                            d2 = d1;
                            d1 = d;
                            // Stores the index without the offset, so a stone split by the tile
                            // edge keeps one shade in both parts.
                            best = static_cast<int>(k);
                            bdx = dx;
                            bdy = dy;
                        } else if (d < d2) {
                            d2 = d;
                        }
                    }
            double v;
            // Where the two nearest centres are almost equally far, the pixel lies between two
            // stones. Distances of 3.0 and 4.0 differ by 1.0 and make a joint; a difference
            // between 1.3 and 2.3 gives the darkened rim of a stone.
            if (d2 - d1 < 1.3) v = 0.04;
            else v = 0.5 + 0.15 * (Hash01(best, s, 2) - 0.5) - 0.05 * (bdx + bdy) / 2.0 +
                     0.1 * (Hash01(x, y, s) - 0.5) - (d2 - d1 < 2.3 ? 0.15 : 0);
            p.Put(x, y, Pick(StoneRamp(), v, x, y));
        }
}

void Bridge(const Pen& p, bool eastWest)
{
    const uint32_t s = Seed("bridge");
    // Starts with the first phase of the ordinary water tile, using the same seed and crest, so
    // the strips beside the bridge match it. They stay in that phase because the bridge is not
    // given a frame.
    Waves(p, WaterRamp(), 0, Seed("water"), 0.35);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const int u = eastWest ? x : y, w = eastWest ? y : x;  // u along the bridge
            // Leaves three columns or rows of water on either side of the deck.
            if (w < 3 || w > 28) continue;
            const int board = u / 6, lu = u % 6;
            double v = 0.52 + 0.14 * (Hash01(board, s) - 0.5) + 0.08 * std::sin(w * 0.9 + board);
            if (lu == 5) v = 0.06;
            else if (lu == 0) v += 0.2;
            // The rails replace the board shading on the three outermost lines of each side: dark
            // outside, bright in the middle and a shadow towards the deck. This has to come after
            // the board joints, which would otherwise cut through them.
            if (w < 6 || w > 25) v = (w == 4 || w == 27) ? 0.75 : 0.2;  // rails
            if ((w == 3 || w == 28)) v = 0.05;
            p.Put(x, y, Pick(WoodRamp(), v, x, y));
        }
}

void Layer1Bridge(const Pen& p, int) { Bridge(p, false); }
void Layer1BridgeH(const Pen& p, int) { Bridge(p, true); }

void Layer1Cave(const Pen& p, int)
{
    const uint32_t s = Seed("cave");
    static const Ramp cave = {Hex(0x16121a), Hex(0x241e26), Hex(0x332a30), Hex(0x443838),
                              Hex(0x5a4c48), Hex(0x74645a)};
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const double t = Tex(x, y, s);
            double v = 0.25 + 0.5 * t + 0.12 * (Hash01(x, y, s) - 0.5);
            // Noise close to 0.5 forms thin contour lines, which read as cracks; raising 0.03
            // widens them. Five cells of 6.4 pixels make 32, so the cracks continue across the
            // tile edge.
            if (std::fabs(Noise(x / 6.4, y / 6.4, s + 3, 5) - 0.5) < 0.03) v = 0.0;  // cracks
            p.Put(x, y, Pick(cave, v, x, y));
        }
    Pebbles(p, s, 4, cave);
}

void Layer1Black(const Pen& p, int) { p.Fill(0, 0, 31, 31, Rgb{0, 0, 0}); }

void Layer1Hills(const Pen& p, int)
{
    const uint32_t s = Seed("hills");
    Grass(p, Seed("grass"));
    static const Ramp hill = {Hex(0x244a22), Hex(0x3a6a2e), Hex(0x52883a), Hex(0x6ea246),
                              Hex(0x92bc5a), Hex(0xb8d47a)};
    // The second hill is drawn later and lower, so it overlaps the first and seems nearer.
    Ball(p, 10, 20, 10, 8, hill, 0.2, 0.05, 0.12, s);
    Ball(p, 23, 25, 9, 6.5, hill, 0.2, 0.05, 0.12, s + 1);
}

void Layer1Snow(const Pen& p, int)
{
    const uint32_t s = Seed("snow");
    static const Ramp snow = {Hex(0x8c9cc0), Hex(0xaebcd8), Hex(0xc8d4e8), Hex(0xdfe7f4),
                              Hex(0xf4f8ff)};
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            double v = 0.5 + 0.35 * (Tex(x, y, s) - 0.5) + 0.06 * (Hash01(x, y, s) - 0.5);
            // Around 1.5 percent of the pixels glint. They use a separate random stream, so glints
            // are not tied to the brighter grain.
            if (Hash01(x, y, s, 1) > 0.985) v = 1.0;
            p.Put(x, y, Pick(snow, v, x, y));
        }
}

void Layer1Lava(const Pen& p, int frame)
{
    const uint32_t s = Seed("lava");
    static const Ramp lava = {Hex(0x2a0a06), Hex(0x5a1408), Hex(0x9a2a0a), Hex(0xd4520e),
                              Hex(0xf48e1e), Hex(0xffd860)};
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            // The glow moves by 3 pixels across and 2 down in frame 1 while the crust keeps its
            // place, so the melt appears to flow beneath it.
            const double t = Tex(x + frame * 3, y + frame * 2, s);
            const double crust = Noise(x / 6.4, y / 6.4, s + 9, 5);
            double v = 0.35 + 0.6 * t;
            // Replaces the glow instead of darkening it, so crust stays dark over even the hottest
            // spot: with noise at most 1 the value does not exceed 0.157.
            if (crust > 0.62) v = 0.1 + 0.15 * (crust - 0.62);
            p.Put(x, y, Pick(lava, v, x, y));
        }
}

// ---- layer 2 ----

art::Palette HousePalette(Rgb wall, const Ramp& roof)
{
    art::Palette pal;
    pal.Set('w', wall);
    pal.Set('W', Darken(wall, 0.3));
    pal.Set('l', Lighten(wall, 0.3));
    pal.Set('r', roof[3]);
    pal.Set('R', roof[1]);
    pal.Set('h', roof[5]);
    pal.Set('d', Hex(0x4a2a16));
    pal.Set('g', Hex(0x84c4f0));
    pal.Set('G', Hex(0x3a6a9a));
    pal.Set('c', Hex(0x6a6a78));
    return pal;
}

void Layer2Town(const Pen& p, int)
{
    // Three cottages of a village seen from above the roofs.
    const std::vector<std::string> cottage = {
        "....hhhh....",
        "...hrrrrr...",
        "..hrrrrrrR..",
        ".hrrrrrrrRR.",
        "hrrrrrrrrrRR",
        "RRRRRRRRRRRR",
        ".lwwwwwwwwW.",
        ".lwgGwwgGwW.",
        ".lwGGwwGGwW.",
        ".lwwwddwwwW.",
        ".lwwwddwwwW.",
    };
    // The stamps are 12 by 11 pixels and fill separate areas: the first two side by side at the
    // top, the third from row 16, just under the first. The single outline pass afterwards handles
    // the three together.
    art::Stamp(p, 2, 5, cottage, HousePalette(Hex(0xe8dcc0), RoofRamp()));
    art::Stamp(p, 18, 3, cottage, HousePalette(Hex(0xd8d0c8), BlueRoofRamp()));
    art::Stamp(p, 10, 16, cottage, HousePalette(Hex(0xf0e4c8), RoofRamp()));
    art::Outline(p, Rgb{20, 14, 20});
    Shadow(p, 16, 28, 14, 3);
}

void Layer2Castle(const Pen& p, int)
{
    art::Palette pal;
    const Ramp& st = StoneRamp();
    pal.Set('s', st[3]);
    pal.Set('S', st[1]);
    pal.Set('l', st[4]);
    pal.Set('b', BlueRoofRamp()[3]);
    pal.Set('B', BlueRoofRamp()[1]);
    pal.Set('h', BlueRoofRamp()[5]);
    pal.Set('f', Hex(0xe03030));
    pal.Set('|', Hex(0x505050));
    pal.Set('d', Hex(0x201418));
    pal.Set('y', Hex(0xf0d060));
    const std::vector<std::string> castle = {
        "..f.................f...",
        "..|ff..............|ff..",
        "..|.......f........|....",
        "..h.......|ff......h....",
        ".hbb......|.......hbb...",
        ".hbbB.....h.......hbbB..",
        "hbbbBB...hbb.....hbbbBB.",
        "lsssSS..hbbbB....lsssSS.",
        "lsysSS.hbbbbBB...lsysSS.",
        "lsssSS.lssssSS...lsssSS.",
        "lsssSSl.l.l.l.l.llsssSS.",
        "lsssSSlsssssssssSlsssSS.",
        "lsysSSlssysssysssSlsysSS",
        "lsssSSlsssssssssSSlsssSS",
        "lsssSSlssssddsssSSlsssSS",
        "lsssSSlsssddddssSSlsssSS",
        "lsssSSlsssddddssSSlsssSS",
        "lsssSSlsssddddssSSlsssSS",
    };
    // The picture has 24 columns and 18 rows, so from (4, 8) it covers columns 4 to 27 and rows 8
    // to 25. A larger picture needs a new origin to stay inside the tile.
    art::Stamp(p, 4, 8, castle, pal);
    art::Outline(p, Rgb{16, 14, 26});
    Shadow(p, 16, 29, 15, 2.5);
}

void Layer2CaveEntrance(const Pen& p, int)
{
    const uint32_t s = Seed("cave_entrance");
    Ball(p, 16, 20, 15, 12, RockRamp(), 0.15, 0.12, 0.3, s);
    Ball(p, 8, 22, 7, 7, RockRamp(), 0.15, 0.15, 0.3, s + 1);
    Ball(p, 25, 23, 6, 6, RockRamp(), 0.15, 0.15, 0.3, s + 2);
    // The mouth: an arch that darkens inwards.
    for (int y = 15; y <= 30; ++y)
        for (int x = 9; x <= 22; ++x) {
            // The ellipse is centred on the bottom row of the loop, so its upper half forms the
            // arch. Its squared distance also picks the shade, from brown at the rim to nearly
            // black in the middle.
            const double dx = (x + 0.5 - 16) / 6.5, dy = (y + 0.5 - 30) / 14.0;
            const double d = dx * dx + dy * dy;
            if (d > 1) continue;
            p.Put(x, y, d > 0.75 ? Hex(0x2a2220) : (d > 0.45 ? Hex(0x140e10) : Hex(0x050304)));
        }
    art::Outline(p, Rgb{14, 10, 10});
    Shadow(p, 16, 28, 15, 3);
}

void Layer2Tree(const Pen& p, int)
{
    const uint32_t s = Seed("tree");
    art::Column(p, 14, 19, 18, 29, BarkRamp());
    p.Put(13, 29, BarkRamp()[1]);
    p.Put(19, 29, BarkRamp()[0]);
    // The crown goes over the top of the trunk, which starts at row 19, and hides the join. The
    // smaller ball after it adds a clump to the upper left.
    Ball(p, 16, 12, 13, 11.5, LeafRamp(), 0.12, 0.15, 0.35, s);
    Ball(p, 12, 9, 6, 5, LeafRamp(), 0.35, 0.2, 0.3, s + 1);
    art::Outline(p, Rgb{10, 24, 12});
    Shadow(p, 16, 29, 10, 2.5);
}

void HouseWall(const Pen& p, bool door)
{
    // Beams along the top, the foot and the left side only, so that a row of wall tiles
    // shares one beam between neighbours.
    const Rgb plaster = Hex(0xe6d8b8), beam = Hex(0x5a3820), beamHi = Hex(0x7c5232);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const double v = Hash01(x, y, Seed("plaster"));
            p.Put(x, y, v < 0.15 ? Darken(plaster, 0.08) : (v > 0.9 ? Lighten(plaster, 0.2) : plaster));
        }
    p.Fill(0, 0, 31, 2, beam);
    // The beams are painted in layers: highlights go over beams, and the left beam comes after the
    // top and foot, so it runs the full height through their corners.
    p.Fill(0, 0, 31, 0, beamHi);
    p.Fill(0, 29, 31, 31, beam);
    p.Fill(0, 0, 2, 31, beam);
    p.Fill(1, 3, 1, 28, beamHi);
    if (door) {
        art::Palette pal;
        pal.Set('d', Hex(0x6a3c1c));
        pal.Set('D', Hex(0x46260f));
        pal.Set('l', Hex(0x8e5a2c));
        pal.Set('y', Hex(0xf0c850));
        pal.Set('f', Hex(0x3a2412));
        const std::vector<std::string> d = {
            "...ffffffff...",
            "..fllddddddf..",
            ".fldddDdddDDf.",
            ".fldDdDdDdDDf.",
            "fldddDdddDdDDf",
            "fldDdDdDdDdDDf",
            "fldddDdddDdDDf",
            "fldDdDdDdDdDDf",
            "fldddDdddDdDDf",
            "fldDdDdDdDydDf",
            "fldddDdddDdDDf",
            "fldDdDdDdDdDDf",
            "fldddDdddDdDDf",
            "fldDdDdDdDdDDf",
            "fldddDdddDdDDf",
            "fldDdDdDdDdDDf",
            "fldddDdddDdDDf",
            "fldDdDdDdDdDDf",
            "fldddDdddDdDDf",
            "fldDdDdDdDdDDf",
            "fldddDdddDdDDf",
            "fldDdDdDdDdDDf",
            "fldddDdddDdDDf",
            "fffffffffffffD",
        };
        // The door is 14 by 24 pixels and covers rows 5 to 28, ending directly above the stone
        // step. The step then replaces part of the foot beam.
        art::Stamp(p, 10, 5, d, pal);
        p.Fill(6, 29, 27, 31, Hex(0x8c8c94));
        p.Fill(6, 29, 27, 29, Hex(0xb4b4bc));
    } else {
        // A window with a sill and mullions.
        const Rgb frame = Hex(0x4a2c16), glass = Hex(0x78b8e8), glassHi = Hex(0xc8ecff);
        p.Fill(9, 7, 24, 22, frame);
        p.Fill(11, 9, 22, 20, glass);
        // A diagonal glint that drops one row every two columns. The mullions follow and cover its
        // last two pixels, so it stays within the upper left pane.
        for (int k = 0; k < 6; ++k) p.Put(12 + k, 10 + k / 2, glassHi);
        p.Fill(16, 9, 17, 20, frame);
        p.Fill(11, 14, 22, 15, frame);
        p.Fill(7, 23, 26, 24, beamHi);
        p.Fill(7, 25, 26, 25, beam);
        // Flower box.
        for (int x = 9; x <= 24; x += 3) {
            p.Put(x, 22, Hex(0xe04040));
            p.Put(x + 1, 22, Hex(0x3c8030));
        }
    }
}

void Layer2HouseWall(const Pen& p, int) { HouseWall(p, false); }
void Layer2HouseDoor(const Pen& p, int) { HouseWall(p, true); }
void Layer2HouseRoof(const Pen& p, int) { Shingles(p, BlueRoofRamp(), Seed("house_roof")); }

void Layer2Table(const Pen& p, int)
{
    const Ramp& w = WoodRamp();
    // The legs come first and the table top covers their upper ends. The outer pair reaches two
    // rows lower than the inner one, which makes it look nearer.
    p.Fill(5, 14, 6, 27, w[1]);
    p.Fill(25, 14, 26, 27, w[0]);
    p.Fill(8, 14, 9, 25, w[0]);
    p.Fill(22, 14, 23, 25, w[1]);
    for (int y = 7; y <= 16; ++y)
        for (int x = 3; x <= 28; ++x) {
            double v = 0.62 + 0.08 * std::sin(x * 0.8 + y * 0.2);
            if (y == 7) v = 0.95;
            if (y >= 15) v = 0.3;
            p.Put(x, y, Pick(w, v, x, y));
        }
    // A candle and a mug.
    p.Fill(9, 4, 10, 8, Hex(0xf4ecd0));
    p.Put(9, 2, Hex(0xffd040));
    p.Put(9, 3, Hex(0xff8020));
    p.Put(10, 3, Hex(0xffe080));
    p.Fill(20, 6, 23, 10, Hex(0x8a8a96));
    p.Fill(20, 6, 23, 6, Hex(0xc0c0cc));
    p.Put(24, 8, Hex(0x6a6a76));
    art::Outline(p, Rgb{20, 12, 8});
    Shadow(p, 16, 27, 13, 3);
}

void Layer2Counter(const Pen& p, int)
{
    const Ramp& w = WoodRamp();
    for (int y = 8; y <= 28; ++y)
        for (int x = 0; x < 32; ++x) {
            double v;
            // Rows 8 to 13 are the top, fading towards the front; row 14 is the shadow under its
            // edge, and the rest is the front. The front repeats every 16 columns, a light and a
            // dark line marking the sides of a panel.
            if (y <= 13) v = 0.78 - (y - 8) * 0.04 + 0.05 * std::sin(x * 0.6);
            else if (y == 14) v = 0.1;
            else v = 0.42 + ((x % 16 == 1) ? 0.2 : 0) - ((x % 16 == 14) ? 0.2 : 0) -
                     (y == 28 ? 0.3 : 0) + (y == 15 ? 0.15 : 0);
            p.Put(x, y, Pick(w, v, x, y));
        }
    p.Fill(0, 8, 31, 8, Lighten(w[5], 0.3));
}

void Layer2Sign(const Pen& p, int)
{
    const Ramp& w = WoodRamp();
    art::Column(p, 14, 14, 17, 29, w);
    for (int y = 4; y <= 16; ++y)
        for (int x = 4; x <= 27; ++x) {
            double v = 0.6 + 0.1 * std::sin(y * 1.9 + x * 0.1);
            if (y == 4 || x == 4) v = 0.9;
            // Comes after the highlight, so the upper right and lower left corners are dark. The
            // board also covers the top of the post drawn before it.
            if (y == 16 || x == 27) v = 0.25;
            p.Put(x, y, Pick(w, v, x, y));
        }
    // A painted arrow.
    const Rgb ink = Hex(0x2a1a10);
    p.Fill(8, 10, 19, 11, ink);
    p.Triangle(19, 6, 24, 10, 19, 15, ink);
    art::Outline(p, Rgb{20, 12, 8});
    Shadow(p, 16, 29, 7, 2);
}

void Layer2Flowers(const Pen& p, int)
{
    const uint32_t s = Seed("flowers");
    const Rgb colours[] = {Hex(0xf04860), Hex(0xf8d040), Hex(0xf8f8f0), Hex(0x8070f0),
                           Hex(0xf890c8)};
    for (int k = 0; k < 9; ++k) {
        // The ranges leave room for a flower: the side petals and leaves reach columns 3 to 28,
        // and the stem ends at row 30 at the lowest. Flowers may overlap, and then the later one
        // is in front.
        const int x = 4 + static_cast<int>(Hash(k, s) % 24);
        const int y = 5 + static_cast<int>(Hash(k, s, 1) % 22);
        const Rgb c = colours[Hash(k, s, 2) % 5];
        p.Line(x, y + 1, x, y + 4, Hex(0x2e7a2a));
        p.Put(x - 1, y + 3, Hex(0x4a9a36));
        p.Put(x + 1, y + 2, Hex(0x4a9a36));
        p.Put(x, y - 1, c);
        p.Put(x - 1, y, c);
        p.Put(x + 1, y, c);
        p.Put(x, y + 1, Darken(c, 0.3));
        p.Put(x, y, Hex(0xffe860));
    }
    art::Outline(p, Rgb{16, 40, 16});
}

void Layer2Fence(const Pen& p, int)
{
    const Ramp& w = WoodRamp();
    for (int x = 0; x < 32; ++x) {
        for (int y = 11; y <= 13; ++y) p.Put(x, y, w[y == 11 ? 4 : 2]);
        for (int y = 20; y <= 22; ++y) p.Put(x, y, w[y == 20 ? 4 : 2]);
    }
    // Posts 16 columns apart keep an even spacing over a row of fence tiles, since 22 to 6 + 32 is
    // again 16. The rails run the full width and are drawn first, so the posts stand in front.
    for (int px : {6, 22}) {
        art::Column(p, px, 7, px + 3, 27, w);
        p.Put(px + 1, 6, w[4]);
        p.Put(px + 2, 6, w[3]);
    }
    art::Outline(p, Rgb{24, 14, 8});
}

void Layer2Well(const Pen& p, int)
{
    const Ramp& st = StoneRamp();
    // Posts and a little roof.
    art::Column(p, 5, 4, 7, 22, WoodRamp());
    art::Column(p, 24, 4, 26, 22, WoodRamp());
    // The tip of the roof lies two rows above the tile.
    p.Triangle(2, 6, 16, -2, 29, 6, RoofRamp()[3]);
    p.Fill(2, 5, 29, 7, RoofRamp()[1]);
    p.Line(7, 9, 24, 9, WoodRamp()[1]);
    p.Line(15, 10, 15, 15, Hex(0x9a8a6a));
    p.Fill(13, 15, 17, 18, Hex(0x7a5a30));
    // The stone ring and the dark water.
    for (int y = 16; y <= 30; ++y)
        for (int x = 3; x <= 28; ++x) {
            const double dx = (x + 0.5 - 16) / 12.5, dy = (y + 0.5 - 21) / 5.0;
            const double d = dx * dx + dy * dy;
            // Three tests shape the ring: above row 21 it is half an ellipse, below it has
            // straight sides, and the bottom is rounded by a second, deeper curve. The side test
            // comes before the square root, so that one is reached with dx between -1 and 1.
            if (y <= 21 && d > 1) continue;
            if (y > 21 && std::fabs(dx) > 1) continue;
            if (y > 21 && y > 21 + 9 * std::sqrt(std::max(0.0, 1 - dx * dx))) continue;
            // Courses are three rows high and each shifts the joints by three columns, out of a
            // brick length of five, so joints do not line up. The same shift is used for the
            // mortar test below and has to match.
            const int brick = ((x + (y / 3) * 3) / 5) + y / 3;
            double v = 0.5 + 0.2 * (Hash01(brick, y / 3, 5) - 0.5) - 0.25 * dx;
            if (y % 3 == 0 || (x + (y / 3) * 3) % 5 == 0) v = 0.12;
            p.Put(x, y, Pick(st, v, x, y));
        }
    for (int y = 18; y <= 22; ++y)
        for (int x = 6; x <= 25; ++x) {
            // The water is painted over the upper part of the ring, so what remains around it
            // reads as the rim. The lighter shade is used along the back.
            const double dx = (x + 0.5 - 16) / 9.5, dy = (y + 0.5 - 20.5) / 2.6;
            if (dx * dx + dy * dy <= 1) p.Put(x, y, dy < -0.3 ? Hex(0x1a2a4a) : Hex(0x0c1428));
        }
    art::Outline(p, Rgb{16, 14, 20});
    Shadow(p, 17, 29, 13, 2.5);
}

void Layer2Stairs(const Pen& p, bool up)
{
    // Steps between two stone cheeks. Going down they narrow and sink into the dark; going
    // up they widen towards the viewer and the top step is the brightest.
    const Ramp& st = StoneRamp();
    p.Fill(0, 0, 31, 31, st[1]);
    for (int k = 0; k < 6; ++k) {
        const int y0 = 2 + k * 5;
        // k counts down the tile. Going down, the inset grows from 0 to 5 and the light falls from
        // 1.0 to 0.15; going up, the inset shrinks from 5 to 0 and the light rises from 0.6 to
        // 1.0.
        const int inset = up ? 5 - k : k;
        const double light = up ? 1.0 - 0.08 * (5 - k) : 1.0 - 0.17 * k;
        for (int y = y0; y < y0 + 5 && y < 32; ++y)
            for (int x = 4 + inset; x <= 27 - inset; ++x) {
                double v = (y - y0 <= 1) ? 0.85 : (y - y0 == 4 ? 0.15 : 0.42);
                if (x == 4 + inset) v += 0.1;
                if (x == 27 - inset) v -= 0.2;
                p.Put(x, y, Pick(st, v * light, x, y));
            }
    }
    // The cheeks have a joint every eighth row, and the left one is brighter to match light from
    // the left. They are painted after the steps, and the lintel on rows 0 and 1 goes over both.
    for (int y = 0; y < 32; ++y) {
        p.Fill(0, y, 3, y, st[y % 8 == 7 ? 0 : 3]);
        p.Fill(28, y, 31, y, st[y % 8 == 7 ? 0 : 1]);
    }
    p.Fill(0, 0, 31, 1, st[4]);
}

void Layer2StairsDown(const Pen& p, int) { Layer2Stairs(p, false); }
void Layer2StairsUp(const Pen& p, int) { Layer2Stairs(p, true); }

void Layer2Bed(const Pen& p, int)
{
    const Ramp& w = WoodRamp();
    p.Fill(5, 2, 26, 30, w[1]);
    p.Fill(6, 3, 25, 29, w[3]);
    p.Fill(7, 4, 24, 10, Hex(0xf4f4f0));   // pillow
    p.Fill(7, 10, 24, 10, Hex(0xc8c8d0));
    p.Fill(7, 11, 24, 27, Hex(0x3c64b4));  // blanket
    for (int y = 11; y <= 27; y += 4) p.Fill(7, y, 24, y, Hex(0x5a84d0));
    // The turned-down sheet goes over the blanket and its first stripe, so it must follow the
    // stripe loop.
    p.Fill(7, 11, 24, 12, Hex(0xf4f4f0));
    p.Fill(5, 2, 26, 3, w[4]);
    art::Outline(p, Rgb{20, 12, 8});
}

void Layer2Barrel(const Pen& p, int)
{
    art::Column(p, 8, 6, 23, 28, WoodRamp());
    // Each hoop is a one-row column with the same width as the barrel, so it is shaded across just
    // like the wood it covers.
    for (int y : {9, 10, 24, 25}) art::Column(p, 8, y, 23, y, StoneRamp());
    for (int y = 4; y <= 7; ++y)
        for (int x = 9; x <= 22; ++x) p.Put(x, y, y == 4 ? WoodRamp()[4] : WoodRamp()[2]);
    art::Outline(p, Rgb{20, 12, 8});
    Shadow(p, 16, 29, 10, 2);
}

void Layer2Shelf(const Pen& p, int)
{
    const Ramp& w = WoodRamp();
    p.Fill(2, 1, 29, 31, w[1]);
    p.Fill(4, 3, 27, 30, w[0]);
    const Rgb books[] = {Hex(0xa02a2a), Hex(0x2a5aa0), Hex(0x2a8a4a), Hex(0xb08a2a),
                         Hex(0x6a3a8a)};
    for (int shelf = 0; shelf < 3; ++shelf) {
        // Shelves are 9 rows apart and two rows thick, and books are at most 7 high: the tallest
        // on the second shelf starts at row 13, directly below the first board.
        const int base = 11 + shelf * 9;
        p.Fill(3, base, 28, base + 1, w[4]);
        int x = 5;
        // Books are at least two pixels wide, so the loop ends. The last one starts at column 25
        // at the latest and ends at 27, the edge of the back panel.
        for (int k = 0; x < 26; ++k) {
            const int wdt = 2 + static_cast<int>(Hash(k, shelf, 77) % 2);
            const int ht = 5 + static_cast<int>(Hash(k, shelf, 78) % 3);
            const Rgb c = books[Hash(k, shelf, 79) % 5];
            p.Fill(x, base - ht, x + wdt - 1, base - 1, c);
            p.Fill(x, base - ht, x, base - 1, Lighten(c, 0.3));
            p.Put(x + wdt - 1, base - ht + 1, Hex(0xe0c060));
            x += wdt + (Hash(k, shelf, 80) % 4 == 0 ? 1 : 0);
        }
    }
    art::Outline(p, Rgb{20, 12, 8});
}

void Layer2Rock(const Pen& p, int)
{
    const uint32_t s = Seed("rock");
    Ball(p, 16, 19, 12, 9, RockRamp(), 0.15, 0.15, 0.28, s);
    Ball(p, 23, 23, 6, 5, RockRamp(), 0.15, 0.2, 0.28, s + 1);
    art::Outline(p, Rgb{16, 12, 12});
    Shadow(p, 16, 27, 12, 3);
}

void Layer2Grave(const Pen& p, int)
{
    const Ramp& st = StoneRamp();
    for (int y = 5; y <= 28; ++y)
        for (int x = 9; x <= 22; ++x) {
            // Rows above 11 are clipped to half an ellipse for the rounded top, while lower rows
            // use the full width of the loop. The shading falls from 0.55 at the left to about
            // 0.23 at the right.
            if (y < 11) {
                const double dx = (x + 0.5 - 16) / 7.0, dy = (y + 0.5 - 11) / 6.0;
                if (dx * dx + dy * dy > 1) continue;
            }
            double v = 0.55 - (x - 9) * 0.025 + 0.1 * (Hash01(x, y, 31) - 0.5);
            if (x == 9) v += 0.2;
            p.Put(x, y, Pick(st, v, x, y));
        }
    p.Fill(15, 10, 16, 20, st[0]);
    p.Fill(12, 13, 19, 14, st[0]);
    p.Fill(6, 27, 25, 29, Hex(0x5a4a38));
    art::Outline(p, Rgb{16, 14, 20});
    Shadow(p, 16, 29, 10, 2);
}

void Layer2Pillar(const Pen& p, int)
{
    const Ramp& st = StoneRamp();
    p.Fill(7, 0, 24, 4, st[4]);
    p.Fill(7, 4, 24, 4, st[2]);
    art::Column(p, 9, 5, 22, 27, st);
    for (int x = 11; x <= 20; x += 3) p.Line(x, 6, x, 26, st[1]);
    p.Fill(6, 28, 25, 31, st[3]);
    p.Fill(6, 28, 25, 28, st[5]);
    art::Outline(p, Rgb{16, 14, 20});
}

void Layer2Altar(const Pen& p, int)
{
    const Ramp& st = StoneRamp();
    p.Fill(4, 12, 27, 28, st[2]);
    p.Fill(3, 10, 28, 13, st[4]);
    p.Fill(3, 10, 28, 10, st[5]);
    p.Fill(4, 14, 27, 15, Hex(0xb02a3a));
    p.Fill(14, 16, 17, 26, Hex(0xd8b040));
    p.Fill(12, 19, 19, 20, Hex(0xd8b040));
    // A glowing orb.
    static const Ramp glow = {Hex(0x2a3a8a), Hex(0x4a6ad0), Hex(0x8ab0f8), Hex(0xe0f0ff)};
    // The orb spans four rows above and below its centre, so it rests on the slab's top edge at
    // row 10 and is drawn after it.
    Ball(p, 16, 6, 4, 4, glow, 0.3);
    art::Outline(p, Rgb{16, 14, 20});
    Shadow(p, 16, 29, 14, 2);
}

// Ties the name callers ask for to its drawing rule. These are plain function pointers, so a
// drawer needs exactly this signature even if it ignores the animation phase; that is why helpers
// with other parameters, such as Layer2Stairs and Bridge, sit behind small wrappers.
struct Kind {
    const char* name;
    void (*draw)(const Pen&, int);
};

// To add a tile, write a drawer and list it here. Names must be unique within a table, because
// DrawTile stops at the first match, and the order is the one TileKinds returns. The name is
// separate from the string a drawer gives to Seed, so renaming an entry does not change its
// picture.
const Kind kLayer1[] = {
    {"grass", Layer1Grass},   {"forest", Layer1Forest}, {"mountain", Layer1Mountain},
    {"water", Layer1Water},   {"deepwater", Layer1Deep}, {"sand", Layer1Sand},
    {"swamp", Layer1Swamp},   {"spring", Layer1Spring}, {"dirt", Layer1Dirt},
    {"floor", Layer1Floor},   {"wall", Layer1Wall},     {"roof", Layer1Roof},
    {"wood", Layer1Wood},     {"carpet", Layer1Carpet}, {"stone", Layer1Stone},
    {"bridge", Layer1Bridge}, {"cave", Layer1Cave},     {"black", Layer1Black},
    {"bridge_h", Layer1BridgeH}, {"path", Layer1Path},  {"brick", Layer1Brick},
    {"hills", Layer1Hills},   {"snow", Layer1Snow},     {"lava", Layer1Lava},
};

const Kind kLayer2[] = {
    {"town", Layer2Town},         {"castle", Layer2Castle},
    {"cave_entrance", Layer2CaveEntrance}, {"tree", Layer2Tree},
    {"house_wall", Layer2HouseWall}, {"house_roof", Layer2HouseRoof},
    {"house_door", Layer2HouseDoor}, {"table", Layer2Table},
    {"counter", Layer2Counter},   {"sign", Layer2Sign},
    {"flowers", Layer2Flowers},   {"fence", Layer2Fence},
    {"well", Layer2Well},         {"stairs", Layer2StairsDown},
    {"stairs_up", Layer2StairsUp}, {"bed", Layer2Bed},
    {"barrel", Layer2Barrel},     {"shelf", Layer2Shelf},
    {"rock", Layer2Rock},         {"grave", Layer2Grave},
    {"pillar", Layer2Pillar},     {"altar", Layer2Altar},
};

}  // namespace

// Returns the names in table order. A layer other than 1 or 2 gives an empty list.
std::vector<std::string> TileKinds(int layer)
{
    std::vector<std::string> out;
    if (layer == 1)
        for (const Kind& k : kLayer1) out.push_back(k.name);
    if (layer == 2)
        for (const Kind& k : kLayer2) out.push_back(k.name);
    return out;
}

bool DrawTile(BITMAP* bmp, int x, int y, int layer, const std::string& kind, int frame)
{
    // Bad arguments and unknown names are reported as false before the bitmap is touched.
    if (!bmp || (layer != 1 && layer != 2)) return false;
    const Kind* begin = layer == 1 ? std::begin(kLayer1) : std::begin(kLayer2);
    const Kind* end = layer == 1 ? std::end(kLayer1) : std::end(kLayer2);
    for (const Kind* k = begin; k != end; ++k) {
        if (kind != k->name) continue;
        Pen pen{bmp, x, y, 32, 32, false};
        // Clears before drawing because masked drawers leave part of the tile unpainted, and
        // Shadow asks which pixels are solid. Old contents would remain in the gaps and upset that
        // test.
        pen.Clear();
        // Reduces the frame to phase 0 or 1, so callers may pass a running counter: frame 7 draws
        // phase 1. The drawers depend on this, since their pixel shifts are written for those two
        // values.
        k->draw(pen, frame & 1);
        return true;
    }
    return false;
}

}  // namespace lnf::sample
