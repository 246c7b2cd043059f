// Shared drawing helpers for the sample game's pictures.
#include "tools/ArtPixels.h"

#include <allegro.h>

#include <algorithm>
#include <cmath>

namespace lnf::sample::art {

namespace {

// Turns colours, hashes and brightness values into pixels of an Allegro bitmap. Colours travel as
// unclamped Rgb triples until Col packs them, and drawn pixels then pass through Pen::PutRaw,
// which clips and mirrors. Ball, Column and BigText work out a brightness and let Pick choose a
// ramp entry against the Bayer threshold. Outline reads the finished figure back through Pen::Get,
// so it has to run after the figure is drawn on a window cleared to the mask colour.
int Clamp255(int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); }

}  // namespace

Rgb Hex(uint32_t rrggbb)
{
    return Rgb{static_cast<int>((rrggbb >> 16) & 255), static_cast<int>((rrggbb >> 8) & 255),
               static_cast<int>(rrggbb & 255)};
}

// Interpolates each channel and rounds; 100 to 200 at t 0.25 gives 125. t is not limited, so
// values outside 0 to 1 extrapolate and may leave 0 to 255 until Col clamps them.
Rgb Mix(Rgb a, Rgb b, double t)
{
    return Rgb{static_cast<int>(std::lround(a.r + (b.r - a.r) * t)),
               static_cast<int>(std::lround(a.g + (b.g - a.g) * t)),
               static_cast<int>(std::lround(a.b + (b.b - a.b) * t))};
}

Rgb Scale(Rgb a, double f)
{
    return Rgb{static_cast<int>(std::lround(a.r * f)), static_cast<int>(std::lround(a.g * f)),
               static_cast<int>(std::lround(a.b * f))};
}

Rgb Lighten(Rgb a, double t) { return Mix(a, Rgb{255, 255, 245}, t); }
Rgb Darken(Rgb a, double t) { return Mix(a, Rgb{12, 8, 26}, t); }

int MaskColour() { return makecol(255, 0, 255); }

int Col(Rgb c)
{
    const int r = Clamp255(c.r), g = Clamp255(c.g), b = Clamp255(c.b);
    const int colour = makecol(r, g, b);
    // The test compares packed colours, so at 16 bits near-magentas such as (250, 2, 250) collide
    // too. Green 8 is large enough to survive being cut to five or six bits.
    if (colour == MaskColour()) return makecol(r, 8, b);
    return colour;
}

Rgb Decode(int colour) { return Rgb{getr(colour), getg(colour), getb(colour)}; }

uint32_t Hash(uint32_t a, uint32_t b, uint32_t c, uint32_t d)
{
    uint32_t h = 0x9E3779B9u ^ a;
    // Each round folds in one argument, so their order matters. Unsigned overflow wraps by
    // definition, which keeps results equal on every platform; changing a constant changes all
    // textures built on it.
    for (uint32_t v : {b, c, d, 0x85EBCA6Bu}) {
        h ^= v + 0x7F4A7C15u + (h << 6) + (h >> 2);
        h *= 0xC2B2AE35u;
        h ^= h >> 15;
    }
    h ^= h >> 16;
    h *= 0x85EBCA6Bu;
    h ^= h >> 13;
    return h;
}

double Hash01(uint32_t a, uint32_t b, uint32_t c, uint32_t d)
{
    // Keeps the top 24 bits and divides by 2^24, so the largest result is 16777215/16777216, just
    // below 1.
    return (Hash(a, b, c, d) >> 8) / 16777216.0;
}

double Noise(double x, double y, uint32_t seed, int period)
{
    // A period of 0 would make the remainders below divide by zero.
    if (period < 1) period = 1;
    const double fx = std::floor(x), fy = std::floor(y);
    const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    auto at = [&](int i, int j) {
        // The remainder of a negative number is negative in C++, hence the second step: with
        // period 4, -1 becomes -1 + 4 = 3. Lattice point -1 thus shares its value with point 3 and
        // the texture tiles without a seam.
        const uint32_t u = static_cast<uint32_t>(((i % period) + period) % period);
        const uint32_t v = static_cast<uint32_t>(((j % period) + period) % period);
        return Hash01(u, v, seed);
    };
    const double tx = x - fx, ty = y - fy;
    // Eases the blend weights so the slope is zero at lattice points, which avoids visible creases
    // there; 0.25 becomes 0.15625.
    const double sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
    const double a = at(ix, iy) + (at(ix + 1, iy) - at(ix, iy)) * sx;
    const double b = at(ix, iy + 1) + (at(ix + 1, iy + 1) - at(ix, iy + 1)) * sx;
    return a + (b - a) * sy;
}

double Bayer(int x, int y)
{
    static const int m[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    // The half step keeps thresholds between 0.03125 and 0.96875, so an exact ramp entry is never
    // dithered. Masking with 3 repeats the pattern for negative coordinates too.
    return (m[y & 3][x & 3] + 0.5) / 16.0;
}

Rgb Pick(const Ramp& ramp, double v, int x, int y)
{
    if (ramp.empty()) return Rgb{};
    if (v < 0) v = 0;
    if (v > 1) v = 1;
    const double f = v * static_cast<double>(ramp.size() - 1);
    size_t i = static_cast<size_t>(f);
    // At v 1, or with a single colour, there is no next entry to dither towards.
    if (i >= ramp.size() - 1) return ramp.back();
    // The fraction decides how many pixels take the lighter entry. With five colours and v 0.6, f
    // is 2.4, so entry 3 is used where the threshold is below 0.4, on 6 of every 16 pixels, and
    // entry 2 elsewhere.
    if (f - static_cast<double>(i) > Bayer(x, y)) ++i;
    return ramp[i];
}

Ramp MakeRamp(Rgb dark, Rgb mid, Rgb light, int steps)
{
    Ramp r;
    // One step would divide by zero in the next computation of t.
    if (steps < 2) steps = 2;
    for (int i = 0; i < steps; ++i) {
        const double t = static_cast<double>(i) / (steps - 1);
        // The middle colour appears exactly only for an odd number of steps: with 5, entry 2 has t
        // 0.5, while 4 steps go from t 1/3 to 2/3.
        r.push_back(t < 0.5 ? Mix(dark, mid, t * 2) : Mix(mid, light, (t - 0.5) * 2));
    }
    return r;
}

// ---- Pen ----

void Pen::PutRaw(int x, int y, int colour) const
{
    // Clipping uses window coordinates before mirroring, so a mirrored figure loses the same
    // pixels as a plain one.
    if (x < 0 || y < 0 || x >= w || y >= h) return;
    putpixel(bmp, ox + (flip ? w - 1 - x : x), oy + y, colour);
}

void Pen::Put(int x, int y, Rgb c) const { PutRaw(x, y, Col(c)); }

int Pen::Get(int x, int y) const
{
    if (x < 0 || y < 0 || x >= w || y >= h) return MaskColour();
    // Mirrors exactly as PutRaw does, so a pixel is read back at the coordinates it was drawn
    // with.
    return getpixel(bmp, ox + (flip ? w - 1 - x : x), oy + y);
}

bool Pen::Solid(int x, int y) const { return Get(x, y) != MaskColour(); }

void Pen::Fill(int x0, int y0, int x1, int y1, Rgb c) const
{
    // Corners may come in any order, and both ends are included.
    if (x0 > x1) std::swap(x0, x1);
    if (y0 > y1) std::swap(y0, y1);
    const int colour = Col(c);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) PutRaw(x, y, colour);
}

void Pen::Clear() const
{
    rectfill(bmp, ox, oy, ox + w - 1, oy + h - 1, MaskColour());
}

void Pen::Line(int x0, int y0, int x1, int y1, Rgb c) const
{
    const int colour = Col(c);
    int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        PutRaw(x0, y0, colour);
        if (x0 == x1 && y0 == y1) break;
        // Both tests use the error from before either update, so one pass can step in x and y
        // together. From (0, 0) to (4, 2) this plots (0, 0), (1, 1), (2, 1), (3, 2), (4, 2).
        const int e2 = 2 * err;
        if (e2 >= dy) { err += dy; x0 += sx; }
        if (e2 <= dx) { err += dx; y0 += sy; }
    }
}

void Pen::Disc(double cx, double cy, double r, Rgb c) const { Ellipse(cx, cy, r, r, c); }

void Pen::Ellipse(double cx, double cy, double rx, double ry, Rgb c) const
{
    if (rx <= 0 || ry <= 0) return;
    const int colour = Col(c);
    for (int y = static_cast<int>(std::floor(cy - ry)); y <= static_cast<int>(std::ceil(cy + ry)); ++y)
        for (int x = static_cast<int>(std::floor(cx - rx)); x <= static_cast<int>(std::ceil(cx + rx)); ++x) {
            // Tests pixel centres, not corners. For centre (2, 2) and radius 2, pixel (1, 0) gives
            // 0.625 and is drawn, while (0, 0) gives 1.125 and is not.
            const double nx = (x + 0.5 - cx) / rx, ny = (y + 0.5 - cy) / ry;
            if (nx * nx + ny * ny <= 1.0) PutRaw(x, y, colour);
        }
}

void Pen::Triangle(int x0, int y0, int x1, int y1, int x2, int y2, Rgb c) const
{
    const int colour = Col(c);
    const int minX = std::min({x0, x1, x2}), maxX = std::max({x0, x1, x2});
    const int minY = std::min({y0, y1, y2}), maxY = std::max({y0, y1, y2});
    // Twice the signed area of a triangle; the sign tells on which side of the edge a-b the point
    // lies.
    auto edge = [](double ax, double ay, double bx, double by, double px, double py) {
        return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
    };
    const double area = edge(x0, y0, x1, y1, x2, y2);
    // Corners on one line have no area to divide by, so the shape is drawn as two lines.
    if (area == 0) {
        Line(x0, y0, x1, y1, c);
        Line(x1, y1, x2, y2, c);
        return;
    }
    for (int y = minY; y <= maxY; ++y)
        for (int x = minX; x <= maxX; ++x) {
            const double px = x + 0.5, py = y + 0.5;
            // Dividing by the signed area makes inside weights positive whichever way round the
            // corners are given.
            const double w0 = edge(x1, y1, x2, y2, px, py) / area;
            const double w1 = edge(x2, y2, x0, y0, px, py) / area;
            const double w2 = edge(x0, y0, x1, y1, px, py) / area;
            // The small slack keeps centres that lie on an edge from being lost to rounding.
            if (w0 >= -0.02 && w1 >= -0.02 && w2 >= -0.02) PutRaw(x, y, colour);
        }
}

// ---- templates and shapes ----

void Stamp(const Pen& pen, int x, int y, const std::vector<std::string>& rows, const Palette& pal)
{
    for (size_t j = 0; j < rows.size(); ++j)
        for (size_t i = 0; i < rows[j].size(); ++i) {
            const char k = rows[j][i];
            // Dots and spaces stay transparent even if the palette gives them a colour.
            if (k == '.' || k == ' ' || !pal.Has(k)) continue;
            pen.Put(x + static_cast<int>(i), y + static_cast<int>(j), pal.At(k));
        }
}

void Ball(const Pen& pen, double cx, double cy, double rx, double ry, const Ramp& ramp, double ambient,
          double bumpy, double grain, uint32_t seed)
{
    if (rx <= 0 || ry <= 0) return;
    const double pi = 3.14159265358979;
    // The light direction; y grows downwards, so negative x and y mean upper left, and positive z
    // points to the viewer. It is not of unit length, hence the division by ln.
    const double lx = -0.55, ly = -0.65, lz = 0.52;
    const double ln = std::sqrt(lx * lx + ly * ly + lz * lz);
    for (int y = static_cast<int>(std::floor(cy - ry)); y <= static_cast<int>(std::ceil(cy + ry)); ++y)
        for (int x = static_cast<int>(std::floor(cx - rx)); x <= static_cast<int>(std::ceil(cx + rx)); ++x) {
            const double nx = (x + 0.5 - cx) / rx, ny = (y + 0.5 - cy) / ry;
            double d = nx * nx + ny * ny;
            if (bumpy > 0) {
                const double a = std::atan2(ny, nx) / (2 * pi) + 0.5;
                // The angle runs from 0 to 1 and is stretched to 9 noise units with period 9, so
                // the rim meets itself where the angle wraps. Noise only pulls the rim inwards:
                // bumpy 0.2 and noise 0.5 give 0.9 of the radius. Keep bumpy below 1 so the rim
                // stays positive.
                const double rim = 1.0 - bumpy * Noise(a * 9.0, 0.5, seed, 9);
                d /= rim * rim;
            }
            if (d > 1.0) continue;
            // Uses the adjusted d, so the surface turns edge-on at the wobbled rim, not at the
            // plain ellipse.
            const double nz = std::sqrt(1.0 - d);
            double lam = (nx * lx + ny * ly + nz * lz) / ln;
            if (lam < 0) lam = 0;
            double v = ambient + (1.0 - ambient) * lam;
            if (grain > 0)
                v += grain * (Hash01(static_cast<uint32_t>(x + 1000), static_cast<uint32_t>(y + 1000), seed) - 0.5);
            // Dithers by bitmap position, so the pattern continues across neighbouring unmirrored
            // windows.
            pen.Put(x, y, Pick(ramp, v, pen.ox + x, pen.oy + y));
        }
}

void Column(const Pen& pen, int x0, int y0, int x1, int y1, const Ramp& ramp)
{
    if (x0 > x1) std::swap(x0, x1);
    const double wdt = x1 - x0 + 1;
    for (int x = x0; x <= x1; ++x) {
        // Maps pixel centres to -1 to 1 across the width; four columns give -0.75, -0.25, 0.25 and
        // 0.75. Light then falls from the left, brightest near -0.6.
        const double nx = ((x - x0) + 0.5) / wdt * 2.0 - 1.0;
        const double nz = std::sqrt(std::max(0.0, 1.0 - nx * nx));
        double lam = (-0.6 * nx + 0.8 * nz);
        if (lam < 0) lam = 0;
        const double v = 0.12 + 0.88 * lam;
        for (int y = y0; y <= y1; ++y) pen.Put(x, y, Pick(ramp, v, pen.ox + x, pen.oy + y));
    }
}

void Outline(const Pen& pen, Rgb ink, bool corners)
{
    const int mask = MaskColour();
    // Neighbours are read from this copy because the loop draws into the same window; otherwise
    // fresh outline pixels would count as figure and the outline would spread.
    std::vector<int> snap(static_cast<size_t>(pen.w * pen.h));
    for (int y = 0; y < pen.h; ++y)
        for (int x = 0; x < pen.w; ++x) snap[static_cast<size_t>(y * pen.w + x)] = pen.Get(x, y);
    auto at = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= pen.w || y >= pen.h) return mask;
        return snap[static_cast<size_t>(y * pen.w + x)];
    };
    static const int d4[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    static const int d8[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (int y = 0; y < pen.h; ++y)
        for (int x = 0; x < pen.w; ++x) {
            if (at(x, y) != mask) continue;
            int found = mask;
            // The first solid neighbour in the order up, right, down, left supplies the colour;
            // diagonals are tried only when none of these is solid.
            for (const auto& d : d4)
                if (at(x + d[0], y + d[1]) != mask) { found = at(x + d[0], y + d[1]); break; }
            if (found == mask && corners)
                for (const auto& d : d8)
                    if (at(x + d[0], y + d[1]) != mask) { found = at(x + d[0], y + d[1]); break; }
            if (found == mask) continue;
            // For a channel of 200 and ink 20, scaling gives 60 and mixing gives 36.
            pen.Put(x, y, Mix(Scale(Decode(found), 0.3), ink, 0.6));
        }
}

// ---- lettering ----

namespace {

// An on/off picture of the lettering. At treats cells outside as off, so neighbour tests need no
// edge cases; Set does not check, so callers must stay inside.
struct Grid {
    int w = 0, h = 0;
    std::vector<uint8_t> v;
    bool At(int x, int y) const
    {
        return x >= 0 && y >= 0 && x < w && y < h && v[static_cast<size_t>(y * w + x)] != 0;
    }
    void Set(int x, int y, bool on) { v[static_cast<size_t>(y * w + x)] = on ? 1 : 0; }
};

Grid Scale2x(const Grid& g)
{
    Grid o;
    o.w = g.w * 2;
    o.h = g.h * 2;
    o.v.assign(static_cast<size_t>(o.w * o.h), 0);
    for (int y = 0; y < g.h; ++y)
        for (int x = 0; x < g.w; ++x) {
            const bool p = g.At(x, y), a = g.At(x, y - 1), b = g.At(x + 1, y), c = g.At(x - 1, y),
                       d = g.At(x, y + 1);
            bool e1 = p, e2 = p, e3 = p, e4 = p;
            // A quarter copies two touching neighbours when they agree and differ from the
            // opposite ones. This fills the notches of diagonal steps and trims outer corners: an
            // off cell with on cells above and left gets only its top left quarter set.
            if (c == a && c != d && a != b) e1 = a;
            if (a == b && a != c && b != d) e2 = b;
            if (d == c && d != b && c != a) e3 = c;
            if (b == d && b != a && d != c) e4 = d;
            o.Set(2 * x, 2 * y, e1);
            o.Set(2 * x + 1, 2 * y, e2);
            o.Set(2 * x, 2 * y + 1, e3);
            o.Set(2 * x + 1, 2 * y + 1, e4);
        }
    return o;
}

Grid Enlarge(const Grid& g, int k)
{
    Grid o;
    o.w = g.w * k;
    o.h = g.h * k;
    o.v.assign(static_cast<size_t>(o.w * o.h), 0);
    for (int y = 0; y < o.h; ++y)
        for (int x = 0; x < o.w; ++x) o.Set(x, y, g.At(x / k, y / k));
    return o;
}

Grid TextGrid(const std::string& text, int scale)
{
    Grid g;
    g.w = text_length(font, text.c_str());
    g.h = text_height(font);
    g.v.assign(static_cast<size_t>(std::max(0, g.w * g.h)), 0);
    if (g.w <= 0 || g.h <= 0) return g;
    BITMAP* tmp = create_bitmap(g.w, g.h);
    // The grid is still all off here, so BigText would draw nothing.
    if (!tmp) return g;
    clear_to_color(tmp, makecol(0, 0, 0));
    // Background -1 leaves the cleared black in place, so only glyph pixels pass the brightness
    // test.
    textout_ex(tmp, font, text.c_str(), 0, 0, makecol(255, 255, 255), -1);
    for (int y = 0; y < g.h; ++y)
        for (int x = 0; x < g.w; ++x) g.Set(x, y, getr(getpixel(tmp, x, y)) > 128);
    destroy_bitmap(tmp);
    // Needed before the loop: 0 is even and halving it would never end.
    if (scale < 1) scale = 1;
    // A scale of 6 is doubled once with smoothing and then enlarged by 3; a scale of 4 is doubled
    // twice.
    while (scale % 2 == 0) {
        g = Scale2x(g);
        scale /= 2;
    }
    if (scale > 1) g = Enlarge(g, scale);
    return g;
}

}  // namespace

int TextWidth(const std::string& text, int scale) { return text_length(font, text.c_str()) * scale; }

void BigText(BITMAP* bmp, const std::string& text, int cx, int y, int scale, const Lettering& look)
{
    const Grid g = TextGrid(text, scale);
    if (g.w == 0) return;
    const int x0 = cx - g.w / 2;
    const int thick = std::max(1, scale / 3);
    Pen pen{bmp, 0, 0, bmp->w, bmp->h, false};
    auto near = [&](int x, int yy, int r) {
        for (int j = -r; j <= r; ++j)
            for (int i = -r; i <= r; ++i)
                if (i * i + j * j <= r * r + r && g.At(x + i, yy + j)) return true;
        return false;
    };
    // Shadow, then outline, then the letters themselves.
    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 0 && !look.shadowOn) continue;
        const int off = pass == 0 ? look.shadowOffset : 0;
        // The margin of thick cells around the grid leaves room for the rim outside the letters.
        for (int j = -thick; j < g.h + thick; ++j)
            for (int i = -thick; i < g.w + thick; ++i) {
                if (g.At(i, j) && pass == 1) continue;
                if (!near(i, j, thick)) continue;
                pen.Put(x0 + i + off, y + j + off, pass == 0 ? look.shadow : look.outline);
            }
    }
    for (int j = 0; j < g.h; ++j)
        for (int i = 0; i < g.w; ++i) {
            if (!g.At(i, j)) continue;
            const double t = g.h > 1 ? static_cast<double>(j) / (g.h - 1) : 0.0;
            // The gradient is reversed because ramps run from dark to light: the top row asks for
            // brightness 1, the bottom row for 0.
            Rgb c = Pick(look.fill, 1.0 - t, x0 + i, y + j);
            // Gives strokes a bevel: cells with nothing above are lit, those with nothing below
            // shaded. A stroke one cell high only gets the light.
            if (!g.At(i, j - 1)) c = Lighten(c, 0.45);
            else if (!g.At(i, j + 1)) c = Darken(c, 0.3);
            pen.Put(x0 + i, y + j, c);
        }
}

}  // namespace lnf::sample::art
