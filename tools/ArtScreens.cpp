// Screen pictures: the repel ring, the two battle cursors, the two darkness overlays, and the
// title, story, ending and game-selection pictures. The big pictures are night scenes of
// lanterns drifting over a landscape, one mood per game, with the game's name in large
// lettering.
#include <allegro.h>

#include <cmath>

#include "engine/Datafiles.h"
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

// Builds pictures as new Allegro bitmaps: MakeScreen turns an object number into a call of one
// builder and hands the result to the caller, or null when the number is unknown or the bitmap
// can't be created. The four large pictures start with Scene, which paints from the far sky
// forward, and then lay panels, lettering and heroes on top, so the order of calls is the order of
// depth. Glows and beams read back what is already painted and blend with it, so they must come
// after their background. Variation comes from hashed seeds and coordinates. Games are numbered
// from 1 and tables are indexed by game - 1.
const char* const kGameNames[4] = {"Lanternfall I", "Lanternfall II", "Lanternfall III",
                                   "Lanternfall Ostrel"};
// Indexed by game - 1, like kGameNames. Title tests the length: the numerals have at most three
// letters and get size 8, while the longer last entry gets 6.
const char* const kSubtitles[4] = {"I", "II", "III", "Ostrel"};

// ---- small markers ----

// The repel ring: centred on the player's tile, which lies at (6, 11)..(37, 42) of the
// picture as the frame places it.
BITMAP* Repel()
{
    BITMAP* b = create_bitmap(80, 80);
    if (!b) return nullptr;
    // Pixels the ring does not touch keep the mask colour, which Allegro's sprite drawing skips.
    clear_to_color(b, art::MaskColour());
    Pen p{b, 0, 0, 80, 80, false};
    // The middle of the tile: its 32 columns run from edge 6 to edge 38, so 22, and its rows from
    // 11 to 43, so 27.
    const double cx = 22, cy = 27;
    static const Ramp ring = {Hex(0x2a6ab0), Hex(0x50a0e0), Hex(0x90d8ff), Hex(0xe0f8ff),
                              Hex(0xffffff)};
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 80; ++x) {
            // Measured from the pixel's centre. Stretching the vertical distance by 1.1 flattens
            // the ring: it reaches 20.5 pixels sideways but only about 18.6 up and down.
            const double d = std::hypot(x + 0.5 - cx, (y + 0.5 - cy) * 1.1);
            const double a = std::atan2(y + 0.5 - cy, x + 0.5 - cx);
            // Distance from the ring's centre line. Below 1.6 is the solid core; from there to 3.2
            // the ring thins out by dithering, so at 2.4 a pixel is kept only where its Bayer
            // value exceeds 0.5.
            const double band = std::fabs(d - 20.5);
            // The sine gives six brighter stretches around the ring; the shade runs from 0.5 to
            // 1.0, so the dark end of the ramp is not used.
            if (band < 1.6) p.Put(x, y, Pick(ring, 0.75 + 0.25 * std::sin(a * 6), x, y));
            else if (band < 3.2 && Bayer(x, y) > (band - 1.6) / 1.6) p.Put(x, y, ring[1]);
        }
    // Sparkles on the ring.
    for (int k = 0; k < 6; ++k) {
        const double a = k * kPi / 3 + 0.3;
        const int x = static_cast<int>(std::lround(cx + 20.5 * std::cos(a)));
        // Dividing by 1.1 matches the flattening above; without it the sparkles would leave the
        // ring at the top and bottom.
        const int y = static_cast<int>(std::lround(cy + 20.5 * std::sin(a) / 1.1));
        for (int r = -2; r <= 2; ++r) {
            p.Put(x + r, y, ring[4]);
            p.Put(x, y + r, ring[4]);
        }
    }
    // The bitmap passes to the caller, which has to destroy it; the other builders here do the
    // same.
    return b;
}

// An arrow pointing up, for markers drawn under a monster or a member.
BITMAP* Arrow(const Ramp& fill, Rgb ink)
{
    BITMAP* b = create_bitmap(16, 16);
    if (!b) return nullptr;
    clear_to_color(b, art::MaskColour());
    Pen p{b, 0, 0, 16, 16, false};
    // Row and column 0 and 15 stay empty, which leaves a one-pixel margin for the outline.
    for (int y = 1; y <= 14; ++y)
        for (int x = 1; x <= 14; ++x) {
            bool in;
            // The head widens by 0.85 to each side per row: row 1 takes columns 7 and 8, row 8
            // takes columns 2 to 13. Below it the shaft is six columns wide.
            if (y <= 8) in = std::fabs(x + 0.5 - 8) <= (y - 1) * 0.85 + 0.5;
            else in = x >= 5 && x <= 10;
            if (!in) continue;
            // The shade falls from 1.0 at the tip to about 0.19 in row 14, and the right side is
            // 0.25 darker, as if lit from the upper left.
            double v = 1.0 - (y - 1) / 16.0 - (x > 8 ? 0.25 : 0);
            p.Put(x, y, Pick(fill, v, x, y));
        }
    // Comes after the fill because it follows the edge of the finished shape.
    art::Outline(p, ink);
    return b;
}

// ---- darkness ----

BITMAP* Darkness(double radius, double edge)
{
    BITMAP* b = create_bitmap(640, 480);
    if (!b) return nullptr;
    // Black hides the map, while mask pixels are skipped in masked drawing and let it show
    // through.
    const int black = makecol(0, 0, 0), mask = art::MaskColour();
    const double cx = 336, cy = 240;  // the middle of the player's tile (320..351, 224..255)
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) {
            const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
            // The angle as a fraction of a full turn, 0 to 1. Below, 12 and 31 appear both as the
            // scale of this fraction and as the last argument of Noise; change them in pairs.
            const double a = std::atan2(dy, dx) / (2 * kPi) + 0.5;
            // A ragged rim: the radius wanders with the angle.
            const double rim = radius + edge * 0.35 * (Noise(a * 12, 0.5, 77, 12) - 0.5) +
                               edge * 0.2 * (Noise(a * 31, 3.5, 78, 31) - 0.5);
            const double d = std::hypot(dx, dy);
            // Three zones: clear up to the rim, black from rim + edge, dithered between. With a
            // rim of 34 and an edge of 44, black is complete at 78 pixels, and at 56 pixels a
            // Bayer value above 0.5 stays clear.
            bool clear;
            if (d <= rim) clear = true;
            else if (d >= rim + edge) clear = false;
            else clear = Bayer(x, y) > (d - rim) / edge;
            putpixel(b, x, y, clear ? mask : black);
        }
    // The player's own tile is always in the light.
    rectfill(b, 320, 224, 351, 255, mask);
    return b;
}

// ---- scenes ----

struct Theme {
    Ramp sky;      // top to horizon: dark to light
    // Scene indexes this with the layer number 0 to 2, so a theme needs at least three entries.
    // Entry 2 also colours the feature and the banners.
    Ramp hills;    // far to near: light to dark
    Rgb glow;      // lantern light
    Rgb moon;
    int feature;   // 0 castle, 1 lighthouse by the sea, 2 ruined tower in a forest, 3 ice spire
    bool water, snow;
};

// Any number other than 2, 3 or 4 gets the theme of game 1. The values are matched to the fields
// of Theme by position, so a change of field order must be made in each case too.
Theme ThemeFor(int game)
{
    switch (game) {
    case 2:
        return {{Hex(0x1a0e30), Hex(0x3a1a4a), Hex(0x7a2e5a), Hex(0xc25a50), Hex(0xf0a060)},
                {Hex(0x5a2a4a), Hex(0x3e1c3a), Hex(0x28122a), Hex(0x140a18)},
                Hex(0xffc060), Hex(0xfff0c0), 1, true, false};
    case 3:
        return {{Hex(0x040c14), Hex(0x0a1e26), Hex(0x123a3a), Hex(0x1e5a4a), Hex(0x3a8a62)},
                {Hex(0x1a4a3a), Hex(0x12362a), Hex(0x0a241c), Hex(0x04140e)},
                Hex(0x9affb0), Hex(0xe0ffe8), 2, false, false};
    case 4:
        return {{Hex(0x0a1430), Hex(0x1a2c5a), Hex(0x3a5a8a), Hex(0x7a9ac0), Hex(0xc8dcf0)},
                {Hex(0x8aa0c8), Hex(0x5a70a0), Hex(0x34486e), Hex(0x1a2440)},
                Hex(0xa0e0ff), Hex(0xffffff), 3, false, true};
    default:
        return {{Hex(0x04061a), Hex(0x0a1236), Hex(0x14245a), Hex(0x24407e), Hex(0x4a6aa0)},
                {Hex(0x2a3a66), Hex(0x1c284a), Hex(0x121a32), Hex(0x080c1a)},
                Hex(0xffd070), Hex(0xfff4d0), 0, false, false};
    }
}

// A glowing lantern: a halo of dithered light, a paper body, a flame.
void Lantern(const Pen& p, double cx, double cy, double size, Rgb glow)
{
    // The halo reaches 3.2 times the size of the lantern: 28.8 pixels for size 9.
    const double halo = size * 3.2;
    for (int y = static_cast<int>(cy - halo); y <= static_cast<int>(cy + halo); ++y)
        for (int x = static_cast<int>(cx - halo); x <= static_cast<int>(cx + halo); ++x) {
            const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy) / halo;
            if (d >= 1) continue;
            // Squaring makes the light fall off quickly: 0.55 at the centre, about 0.14 halfway
            // out and nothing at the rim.
            const double strength = (1 - d) * (1 - d) * 0.55;
            // The halo's square can reach past the picture, so the bounds are tested before the
            // pixel is read back.
            if (x < 0 || y < 0 || x >= p.w || y >= p.h) continue;
            const Rgb under = art::Decode(p.Get(x, y));
            // Blending with the pixel below lets the background shine through and overlapping
            // halos add up. The small Bayer term breaks up visible rings.
            p.Put(x, y, Mix(under, glow, strength + 0.06 * (Bayer(x, y) - 0.5)));
        }
    const Ramp paper = art::MakeRamp(Darken(glow, 0.5), glow, Lighten(glow, 0.8), 5);
    // The body goes over the halo and is a quarter taller than wide. The two dark caps that follow
    // straddle its ends, from 1.15 to 1.3 sizes off the centre.
    Ball(p, cx, cy, size, size * 1.25, paper, 0.45);
    p.Fill(static_cast<int>(cx - size * 0.6), static_cast<int>(cy - size * 1.3), static_cast<int>(cx + size * 0.6),
           static_cast<int>(cy - size * 1.15), Darken(glow, 0.7));
    p.Fill(static_cast<int>(cx - size * 0.6), static_cast<int>(cy + size * 1.15), static_cast<int>(cx + size * 0.6),
           static_cast<int>(cy + size * 1.3), Darken(glow, 0.7));
    // Small lanterns would get a flame of less than a pixel, such as 0.66 for size 2.2, so the
    // radius is held at 1 or more.
    p.Disc(cx, cy + size * 0.2, std::max(1.0, size * 0.3), Hex(0xffffff));
}

// Gives the row of a hill's top edge in column x. Three noise waves of about 60, 23 and 7 pixels
// are added with weights that sum to 1, so with noise from 0 to 1 the row stays between height and
// height + roughness. Larger rows lie lower in the picture.
double Ridge(double x, double height, uint32_t seed, double roughness)
{
    return height + roughness * (0.6 * Noise(x / 60.0, 0.5, seed, 1000) + 0.3 * Noise(x / 23.0, 1.5, seed + 1, 1000) +
                                 0.1 * Noise(x / 7.0, 2.5, seed + 2, 1000));
}

// Draws one silhouette standing on row base, with heights subtracted upwards. It has to be called
// between two ranges of hills, so that the nearer range can cover its foot. A kind outside 0 to 2
// gives the ice spire.
void Feature(const Pen& p, int kind, int cx, int base, Rgb dark, Rgb lit)
{
    auto box = [&](int x0, int y0, int x1, int y1) { p.Fill(x0, y0, x1, y1, dark); };
    // Fill includes both corners, so a window is two pixels wide and three high.
    auto window = [&](int x, int y) { p.Fill(x, y, x + 1, y + 2, lit); };
    switch (kind) {
    case 0: {  // castle with towers and lit windows
        box(cx - 40, base - 40, cx + 40, base);
        // Ten battlements, five pixels wide with gaps of three.
        for (int k = -40; k <= 36; k += 8) box(cx + k, base - 44, cx + k + 4, base - 40);
        box(cx - 56, base - 62, cx - 40, base);
        box(cx + 40, base - 62, cx + 56, base);
        box(cx - 12, base - 80, cx + 12, base - 40);
        // The roofs overhang their towers by two pixels to each side.
        p.Triangle(cx - 58, base - 62, cx - 38, base - 62, cx - 48, base - 84, dark);
        p.Triangle(cx + 38, base - 62, cx + 58, base - 62, cx + 48, base - 84, dark);
        p.Triangle(cx - 15, base - 80, cx + 15, base - 80, cx, base - 108, dark);
        p.Line(cx, base - 108, cx, base - 118, dark);
        p.Fill(cx + 1, base - 118, cx + 8, base - 114, dark);
        for (int k = 0; k < 3; ++k) window(cx - 52 + k * 0, base - 50 + k * 12);
        for (int k = 0; k < 3; ++k) window(cx + 47, base - 54 + k * 12);
        window(cx - 5, base - 70);
        window(cx + 3, base - 70);
        window(cx - 1, base - 56);
        for (int k = -30; k <= 30; k += 12) window(cx + k, base - 28);
        // The gate glows weakly: 40 percent of the window light mixed into the wall colour.
        p.Fill(cx - 6, base - 16, cx + 6, base, Mix(dark, lit, 0.4));
        break;
    }
    case 1: {  // lighthouse on a rock with its beam
        p.Triangle(cx - 60, base, cx + 60, base, cx + 10, base - 24, dark);
        for (int y = base - 110; y <= base - 18; ++y) {
            // The tower widens by a pixel to each side every ten rows, from a half width of 8 at
            // the top to 17 at the rock.
            const int half = 8 + (y - (base - 110)) / 10;
            p.Fill(cx - half, y, cx + half, y, ((y / 12) % 2) ? dark : Mix(dark, Hex(0x6a2a3a), 0.5));
        }
        p.Fill(cx - 10, base - 124, cx + 10, base - 110, dark);
        p.Fill(cx - 7, base - 122, cx + 7, base - 112, lit);
        p.Triangle(cx - 12, base - 124, cx + 12, base - 124, cx, base - 136, dark);
        for (int y = base - 130; y <= base - 106; ++y)
            for (int x = cx + 8; x < p.w; ++x) {
                // At 100 pixels from the tower t is 0.25: the beam's middle has dropped 8 rows,
                // its half height has grown from 3 to 18, and a pixel needs a Bayer value above
                // 0.8. The rising threshold makes the beam fade out with distance.
                const double t = (x - cx) / 400.0;
                if (std::fabs(y - (base - 117) - (x - cx) * 0.08) < 3 + t * 60 && Bayer(x, y) > 0.55 + t)
                    p.Put(x, y, Mix(art::Decode(p.Get(x, y)), lit, 0.5));
            }
        break;
    }
    case 2: {  // a broken tower among trees
        box(cx - 18, base - 96, cx + 18, base);
        for (int k = -18; k <= 14; k += 8) box(cx + k, base - 102 + (k % 16 == 0 ? 6 : 0), cx + k + 4, base - 96);
        p.Triangle(cx + 4, base - 102, cx + 22, base - 102, cx + 22, base - 80, Darken(dark, 0.2));
        window(cx - 6, base - 80);
        window(cx + 4, base - 56);
        window(cx - 8, base - 34);
        for (int k = 0; k < 14; ++k) {
            // Trees stand 17 pixels apart and are 26 to 47 high. The hash takes only the tree's
            // number, so the forest has the same shape in each picture. Drawn after the tower, the
            // trees stand in front of it.
            const int tx = cx - 110 + k * 17, th = 26 + static_cast<int>(Hash(k, 91) % 22);
            p.Triangle(tx - 12, base + 2, tx + 12, base + 2, tx, base - th, Darken(dark, 0.15));
            p.Triangle(tx - 9, base - th / 2, tx + 9, base - th / 2, tx, base - th - 12, Darken(dark, 0.15));
        }
        break;
    }
    default: {  // an ice spire
        p.Triangle(cx - 26, base, cx + 26, base, cx, base - 150, dark);
        p.Triangle(cx - 50, base, cx - 20, base, cx - 34, base - 80, dark);
        p.Triangle(cx + 20, base, cx + 52, base, cx + 36, base - 96, dark);
        p.Line(cx, base - 150, cx - 8, base - 20, Mix(dark, lit, 0.5));
        p.Line(cx + 36, base - 96, cx + 30, base - 20, Mix(dark, lit, 0.4));
        window(cx - 1, base - 100);
        window(cx - 2, base - 60);
        window(cx - 35, base - 44);
        break;
    }
    }
}

// Paints a scene into the rectangle of the pen: sky, stars, moon, hills, the game's feature,
// water or snow, and drifting lanterns.
void Scene(const Pen& p, int game, int horizon, int featureX, uint32_t seed, int lanterns)
{
    const Theme t = ThemeFor(game);
    for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x) {
            // Runs from 0 at the top to 1 at the horizon and stays 1 below it; the max avoids a
            // division by zero.
            const double v = std::min(1.0, static_cast<double>(y) / std::max(1, horizon));
            // The square keeps the upper sky dark for longer: halfway down, the shade is only
            // 0.225 before the noise is added.
            p.Put(x, y, Pick(t.sky, v * v * 0.9 + 0.05 * Noise(x / 40.0, y / 20.0, seed, 100), x, y));
        }
    // Stars, fewer towards the horizon.
    for (int k = 0; k < p.w * horizon / 260; ++k) {
        // The last argument of Hash separates the draws for one star: 1 and 2 place it, 3 thins, 4
        // colours, 5 adds rays. Reusing a number would tie two of these together.
        const int x = static_cast<int>(Hash(k, seed, 1) % static_cast<uint32_t>(p.w));
        const int y = static_cast<int>(Hash(k, seed, 2) % static_cast<uint32_t>(std::max(1, horizon)));
        // The chance to be dropped equals the height travelled down: half of the stars are lost
        // halfway to the horizon.
        if (Hash01(k, seed, 3) < static_cast<double>(y) / horizon) continue;
        const Rgb c = Hash01(k, seed, 4) < 0.8 ? Hex(0xd8e0ff) : Hex(0xfff0b0);
        p.Put(x, y, c);
        if (Hash01(k, seed, 5) < 0.12) {
            p.Put(x - 1, y, Darken(c, 0.4));
            p.Put(x + 1, y, Darken(c, 0.4));
            p.Put(x, y - 1, Darken(c, 0.4));
            p.Put(x, y + 1, Darken(c, 0.4));
        }
    }
    // The moon, with a soft glow.
    const double mx = p.w * (game == 2 ? 0.2 : 0.78), my = horizon * 0.32;
    for (int y = static_cast<int>(my - 40); y <= static_cast<int>(my + 40); ++y)
        for (int x = static_cast<int>(mx - 40); x <= static_cast<int>(mx + 40); ++x) {
            // The glow lies between 14 and 40 pixels; the disc drawn next covers what is inside.
            // At 20 pixels a third is the threshold, falling to zero at the edge.
            const double d = std::hypot(x - mx, y - my);
            if (d < 40 && d > 14 && Bayer(x, y) < (40 - d) / 60.0)
                p.Put(x, y, Mix(art::Decode(p.Get(x, y)), t.moon, 0.25));
        }
    Ball(p, mx, my, 14, 14, art::MakeRamp(Darken(t.moon, 0.35), Darken(t.moon, 0.1), t.moon, 5), 0.55);
    // Hills in three ranges, far to near, and the feature on the middle one.
    for (int layer = 0; layer < 3; ++layer) {
        // The far range lies highest and is roughest. With Ridge, the tops fall between horizon -
        // 120 and - 50, then - 74 and - 22, then - 28 and + 6.
        const double height = horizon - 50 + layer * 28;
        const double rough = 70 - layer * 18;
        for (int x = 0; x < p.w; ++x) {
            const int top = static_cast<int>(Ridge(x + layer * 300, height - rough, seed + layer * 7, rough));
            // Filling down to the foot of the picture lets the nearer ranges simply paint over the
            // farther ones. The max handles a top above the picture.
            for (int y = std::max(0, top); y < p.h; ++y) {
                Rgb c = t.hills[static_cast<size_t>(layer)];
                // Snow covers 6, 8 and 10 rows of the three ranges, thicker the nearer they are.
                if (t.snow && y < top + 6 + layer * 2) c = Lighten(c, 0.45);
                p.Put(x, y, c);
            }
        }
        // The 300 and 7 repeat layer * 300 and layer * 7 from above, so the base is found on this
        // very ridge; keep them equal. The 6 sinks the foot into the hill.
        if (layer == 1)
            Feature(p, t.feature, featureX, static_cast<int>(Ridge(featureX + 300, height - rough, seed + 7, rough)) + 6,
                    t.hills[2], t.glow);
    }
    if (t.water) {
        // The water starts below the horizon and paints over the hills from there down.
        const int sea = horizon + 20;
        for (int y = sea; y < p.h; ++y)
            for (int x = 0; x < p.w; ++x) {
                // Brightest at the far shore, 0.75, falling towards 0.25 at the viewer's side.
                const double v = 0.25 + 0.5 * (1 - static_cast<double>(y - sea) / (p.h - sea));
                Rgb c = Pick(Ramp{Hex(0x100a20), Hex(0x2a1840), Hex(0x5a2a5a), Hex(0x9a4a5a)}, v, x, y);
                // The moon's path on the water.
                if (std::fabs(x - mx) < 6 + (y - sea) * 0.3 && ((x * 3 + y * 7) % 11) < 3) c = t.moon;
                // Glints nine pixels long, 117 apart, on every third row.
                if (((x / 9 + y * 3) % 13) == 0 && y % 3 == 0) c = Lighten(c, 0.3);
                p.Put(x, y, c);
            }
    }
    // Lanterns drifting up, larger when nearer.
    for (int k = 0; k < lanterns; ++k) {
        const double x = 20 + Hash01(k, seed, 8) * (p.w - 40);
        const double y = 20 + Hash01(k, seed, 9) * (horizon + 30);
        // Size runs from 2.2 up to 6.7. The lower a lantern hangs, the larger it may get, which
        // gives depth.
        const double size = 2.2 + 4.5 * Hash01(k, seed, 10) * (0.4 + 0.6 * y / (horizon + 50));
        Lantern(p, x, y, size, t.glow);
    }
}

// Used for the names, except that game 4 takes Silver for its subtitle and its banner.
art::Lettering Gold()
{
    art::Lettering l;
    l.fill = {Hex(0x8a4a10), Hex(0xc07a18), Hex(0xe8a828), Hex(0xf8d050), Hex(0xfff0a0)};
    l.outline = Hex(0x2a1206);
    l.shadow = Hex(0x000000);
    l.shadowOffset = 3;
    return l;
}

art::Lettering Silver()
{
    art::Lettering l;
    l.fill = {Hex(0x4a5a7a), Hex(0x7a8aaa), Hex(0xa8b8d4), Hex(0xd4e0f0), Hex(0xffffff)};
    l.outline = Hex(0x0a1020);
    l.shadowOffset = 3;
    return l;
}

// A framed banner behind a line of big text.
void Banner(BITMAP* b, int cx, int y, int w, int h, Rgb body)
{
    Pen p{b, 0, 0, b->w, b->h, false};
    // Both end columns are painted, so a width of 440 covers 441 columns.
    const int x0 = cx - w / 2, x1 = cx + w / 2;
    for (int j = y; j < y + h; ++j)
        for (int i = x0; i <= x1; ++i) {
            const double v = 1.0 - static_cast<double>(j - y) / h;
            p.Put(i, j, Mix(Darken(body, 0.3), body, v * 0.5 + 0.25 * (Bayer(i, j) - 0.5)));
        }
    p.Fill(x0, y, x1, y + 1, Hex(0xe8c050));
    p.Fill(x0, y + h - 2, x1, y + h - 1, Hex(0xa07a28));
    // The pointed ends reach 18 pixels past the given width; leave room for them.
    p.Triangle(x0 - 18, y + h / 2, x0, y, x0, y + h - 1, Darken(body, 0.2));
    p.Triangle(x1 + 18, y + h / 2, x1, y, x1, y + h - 1, Darken(body, 0.2));
}

// Needs a game from 1 to 4, because the subtitle is looked up by game - 1.
BITMAP* Title(int game)
{
    BITMAP* b = create_bitmap(500, 600);
    if (!b) return nullptr;
    Pen p{b, 0, 0, 500, 600, false};
    Scene(p, game, 300, 250, 1000 + game, 18);
    // The ground darkens towards the foot, where the menu and the hint line sit.
    for (int y = 300; y < 600; ++y)
        for (int x = 0; x < 500; ++x) {
            // The darkening grows over 70 rows. At row 335 t is 0.5, so pixels with a Bayer value
            // under 0.5 are darkened by 0.75; from row 370 the full strength applies, just before
            // the solid block at 372.
            const double t = std::min(1.0, (y - 300) / 70.0);
            if (Bayer(x, y) < t) p.Put(x, y, Darken(art::Decode(getpixel(b, x, y)), 0.5 + 0.5 * t));
        }
    rectfill(b, 0, 372, 499, 599, makecol(6, 6, 14));
    const art::Lettering gold = Gold();
    art::BigText(b, "Lanternfall", 250, 36, 4, gold);
    const std::string sub = kSubtitles[game - 1];
    art::BigText(b, sub, 250, 90, sub.size() > 3 ? 6 : 8, game == 4 ? Silver() : gold);
    return b;
}

// Borrows the scene of game 1, with a seed and layout of its own.
BITMAP* Selection()
{
    BITMAP* b = create_bitmap(500, 600);
    if (!b) return nullptr;
    Pen p{b, 0, 0, 500, 600, false};
    Scene(p, 1, 330, 400, 2000, 12);
    rectfill(b, 0, 420, 499, 599, makecol(6, 6, 14));
    art::BigText(b, "Lanternfall", 250, 28, 4, Gold());
    // A parchment panel behind the list of games (drawn by the game at x 220, y 180..253 of
    // the screen, which is 160, 130..203 of this picture).
    const Ramp parchment = {Hex(0xb89a6a), Hex(0xd4ba88), Hex(0xe8d4a8), Hex(0xf4e8c8)};
    for (int y = 116; y <= 216; ++y)
        for (int x = 140; x <= 360; ++x) {
            // The noise mottles the sheet, and its borders are darkened. In the corners both
            // deductions apply, 0.6 together.
            double v = 0.7 + 0.2 * (Noise(x / 9.0, y / 9.0, 5, 100) - 0.5);
            if (x < 146 || x > 354) v -= 0.35;
            if (y < 120 || y > 212) v -= 0.25;
            p.Put(x, y, Pick(parchment, v, x, y));
        }
    for (int y = 110; y <= 222; ++y) {
        const bool roll = y < 118 || y > 214;
        if (!roll) continue;
        for (int x = 132; x <= 368; ++x) {
            // Shades the two rolls as cylinders: 0.9 on the middle rows 114 and 218, down to 0.3
            // four rows away.
            const double v = 0.9 - std::fabs((y < 118 ? y - 114 : y - 218) / 4.0) * 0.6;
            p.Put(x, y, Pick(parchment, v, x, y));
        }
    }
    // The four lanterns of the four games under the panel.
    const Rgb glows[4] = {Hex(0xffd070), Hex(0xffa060), Hex(0x9affb0), Hex(0xa0e0ff)};
    // Columns 130, 210, 290 and 370, with every second lantern hanging 14 rows lower.
    for (int g = 0; g < 4; ++g) Lantern(p, 130 + g * 80, 300 + (g % 2) * 14, 9, glows[g]);
    return b;
}

// The heroes of a game standing in the foreground, three times their walking size: seen
// from behind looking out (frame 3) or turned to the viewer (frame 1).
void Heroes(BITMAP* b, int game, int x, int foot, int frame)
{
    // Rows go by game - 1. The names must be looks known to DrawSprite; for an unknown one it
    // leaves the cell as it was.
    static const char* const party[4][3] = {{"hero", "fighter", "mage"},
                                            {"thief", "hero", "priest"},
                                            {"knight", "sage", "dancer"},
                                            {"hero", "princess", "sage"}};
    // One scratch cell serves the three heroes, since DrawSprite clears it before drawing. If it
    // can't be created, the picture simply has no heroes.
    BITMAP* cell = create_bitmap(32, 32);
    if (!cell) return;
    for (int k = 0; k < 3; ++k) {
        DrawSprite(cell, 0, 0, party[game - 1][k], frame);
        // Skips mask pixels, so the scene shows around the figure. Figures are 96 wide but 70
        // apart, so later ones overlap earlier ones.
        stretch_sprite(b, cell, x + k * 70, foot - 96 + (k == 1 ? 6 : 0), 96, 96);
    }
    destroy_bitmap(cell);
}

BITMAP* Story(int game)
{
    BITMAP* b = create_bitmap(650, 320);
    if (!b) return nullptr;
    Pen p{b, 0, 0, 650, 320, false};
    Scene(p, game, 200, game == 2 ? 460 : 420, 3000 + game, 14);
    // The banner has to precede its lettering. It takes the near hill colour of the game's theme.
    Banner(b, 320, 18, 440, 52, ThemeFor(game).hills[2]);
    art::BigText(b, kGameNames[game - 1], 320, 28, 4, game == 4 ? Silver() : Gold());
    Heroes(b, game, 40, 318, 3);
    return b;
}

BITMAP* Ending(int game)
{
    BITMAP* b = create_bitmap(650, 320);
    if (!b) return nullptr;
    Pen p{b, 0, 0, 650, 320, false};
    // The game draws this picture 50 pixels in, so its middle on screen is x 295.
    Scene(p, game, 220, 150, 4000 + game, 40);
    Banner(b, 295, 16, 440, 52, ThemeFor(game).hills[2]);
    art::BigText(b, kGameNames[game - 1], 295, 26, 4, game == 4 ? Silver() : Gold());
    art::BigText(b, "The End", 380, 250, 4, Silver());
    // Frame 1 faces the viewer, where Story uses frame 3, the back view.
    Heroes(b, game, 10, 316, 1);
    return b;
}

}  // namespace

// Each successful call builds a fresh bitmap that the caller owns; nothing is cached here.
BITMAP* MakeScreen(int object)
{
    switch (object) {
    case ScreenRepel: return Repel();
    case ScreenCursor:
        return Arrow({Hex(0xa07010), Hex(0xe0b020), Hex(0xf8e060), Hex(0xfffac0), Hex(0xffffff)}, Rgb{30, 16, 4});
    // Clear radius and width of the fade: this overlay lets far less of the map show than the next
    // one.
    case ScreenDark: return Darkness(34, 44);
    case ScreenDark2: return Darkness(80, 56);
    case ScreenECursor:
        return Arrow({Hex(0x801010), Hex(0xc02020), Hex(0xf05030), Hex(0xff9a60), Hex(0xffe0c0)}, Rgb{30, 6, 6});
    case ScreenMainTitle: return Selection();
    default: break;
    }
    // The game 1..4 of a picture of the four that start at object `first`; 0 for none of them.
    const auto gameOf = [object](int first) {
        // With first = 10, objects 10 to 13 give games 1 to 4. The zero for anything else makes
        // the tests below fall through to the next range.
        return object >= first && object < first + 4 ? object - first + 1 : 0;
    };
    if (const int game = gameOf(ScreenEndFirst)) return Ending(game);
    if (const int game = gameOf(ScreenStoryFirst)) return Story(game);
    if (const int game = gameOf(ScreenTitleFirst)) return Title(game);
    return nullptr;
}

}  // namespace lnf::sample
