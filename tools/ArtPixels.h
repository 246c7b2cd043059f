// Shared drawing helpers for the sample game's pictures: colours and colour ramps, a seeded
// hash and tileable value noise for deterministic texture, ordered dithering, a drawing window
// with local coordinates and mirroring, character templates, shaded shapes, outlines and large
// lettering. Nothing here reads the clock or the C generator, so a build is byte-for-byte
// repeatable.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct BITMAP;

namespace lnf::sample::art {

// The value of pi every picture and sound of the sample game is computed with (a closer one
// would change the built bytes).
constexpr double kPi = 3.14159265358979;

struct Rgb {
    int r = 0, g = 0, b = 0;
};

Rgb Hex(uint32_t rrggbb);
Rgb Mix(Rgb a, Rgb b, double t);  // t 0 gives a, 1 gives b
Rgb Scale(Rgb a, double f);
Rgb Lighten(Rgb a, double t);     // towards white
Rgb Darken(Rgb a, double t);      // towards a deep blue-black, not grey

// The library colour of c, clamped; a colour that would collide with the mask colour is nudged
// off it, so only deliberate mask pixels are transparent.
int Col(Rgb c);
int MaskColour();
Rgb Decode(int colour);

// Deterministic hashing and noise.
uint32_t Hash(uint32_t a, uint32_t b = 0, uint32_t c = 0, uint32_t d = 0);
double Hash01(uint32_t a, uint32_t b = 0, uint32_t c = 0, uint32_t d = 0);  // [0, 1)
// Smooth value noise in [0, 1] that repeats every `period` units in x and y.
double Noise(double x, double y, uint32_t seed, int period);
// Ordered-dither threshold of pixel (x, y), in (0, 1).
double Bayer(int x, int y);

// A ramp of colours from dark to light; Pick dithers between the two nearest entries.
using Ramp = std::vector<Rgb>;
Rgb Pick(const Ramp& ramp, double v, int x, int y);
Ramp MakeRamp(Rgb dark, Rgb mid, Rgb light, int steps);

// A drawing window on a bitmap: pixel (x, y) of the window is bitmap pixel (ox + x, oy + y),
// or (ox + w - 1 - x, oy + y) when mirrored. Drawing outside the window is dropped.
struct Pen {
    BITMAP* bmp = nullptr;
    int ox = 0, oy = 0, w = 32, h = 32;
    bool flip = false;

    void Put(int x, int y, Rgb c) const;
    void PutRaw(int x, int y, int colour) const;
    int Get(int x, int y) const;  // the mask colour outside the window
    bool Solid(int x, int y) const;
    void Fill(int x0, int y0, int x1, int y1, Rgb c) const;
    void Clear() const;  // the whole window to the mask colour
    void Line(int x0, int y0, int x1, int y1, Rgb c) const;
    void Disc(double cx, double cy, double r, Rgb c) const;
    void Ellipse(double cx, double cy, double rx, double ry, Rgb c) const;
    void Triangle(int x0, int y0, int x1, int y1, int x2, int y2, Rgb c) const;
};

// A palette for templates: one colour per letter; letters without a colour are skipped.
struct Palette {
    Rgb c[128];
    bool set[128] = {};
    void Set(char k, Rgb v) { c[static_cast<unsigned char>(k) & 127] = v; set[static_cast<unsigned char>(k) & 127] = true; }
    bool Has(char k) const { return set[static_cast<unsigned char>(k) & 127]; }
    Rgb At(char k) const { return c[static_cast<unsigned char>(k) & 127]; }
};

// Draws a character template: each row a string, '.' and ' ' skipped, other letters looked up.
void Stamp(const Pen& pen, int x, int y, const std::vector<std::string>& rows, const Palette& pal);

// A ball lit from the upper left: the ramp is picked by the lighting of each pixel.
// With `bumpy` above 0 the rim wobbles by that share of the radius, and `grain` adds that much
// pixel noise to the lighting (leaves, rock), both from `seed`.
void Ball(const Pen& pen, double cx, double cy, double rx, double ry, const Ramp& ramp,
          double ambient = 0.15, double bumpy = 0, double grain = 0, uint32_t seed = 0);
// The same for a vertical cylinder section (trunks, towers): lit across its width.
void Column(const Pen& pen, int x0, int y0, int x1, int y1, const Ramp& ramp);

// Outlines the figure in the window: every mask pixel next to a figure pixel becomes a dark
// version of that neighbour (mixed with `ink`). With `corners` diagonal neighbours count too.
void Outline(const Pen& pen, Rgb ink, bool corners = false);

// Large lettering made from the library font: smoothed, filled with a vertical gradient,
// outlined and with a drop shadow, centred on cx with its top at y. `scale` is any whole
// factor; its power-of-two part is smoothed, the rest is plain enlargement.
struct Lettering {
    Ramp fill;             // dark to light: the top of the letters is light, the foot dark
    Rgb outline{20, 10, 30};
    Rgb shadow{0, 0, 0};
    int shadowOffset = 3;
    bool shadowOn = true;
};
int TextWidth(const std::string& text, int scale);
void BigText(BITMAP* bmp, const std::string& text, int cx, int y, int scale, const Lettering& look);

}  // namespace lnf::sample::art
