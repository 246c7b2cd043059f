// Dusk and night versions of finished day sheets. Dusk is warmer and dimmer; night is dark and
// blue, with the brightness of each colour kept a little so that shapes still read (indoor
// maps are always drawn with the night set). Lamp-lit
// colours (warm, bright yellows such as lit windows and flames) keep glowing. Transparent
// pixels stay exactly the mask colour, and no other pixel becomes it.
#include <allegro.h>

#include "tools/ArtPixels.h"
#include "tools/SampleArt.h"

namespace lnf::sample {

namespace {

bool LampLit(int r, int g, int b) { return r > 220 && g > 170 && b < 140; }

art::Rgb Dusk(int r, int g, int b)
{
    if (LampLit(r, g, b)) return art::Rgb{r, g * 95 / 100, b * 80 / 100};
    return art::Rgb{r * 86 / 100 + 14, g * 68 / 100 + 4, b * 56 / 100 + 10};
}

art::Rgb Night(int r, int g, int b)
{
    if (LampLit(r, g, b)) return art::Rgb{r * 92 / 100, g * 84 / 100, b * 60 / 100};
    const int l = (30 * r + 59 * g + 11 * b) / 100;
    return art::Rgb{r * 30 / 100 + l * 10 / 100, g * 36 / 100 + l * 12 / 100 + 4, b * 48 / 100 + l * 26 / 100 + 30};
}

}  // namespace

void ApplyLight(BITMAP* sheet, Light light)
{
    if (!sheet || light == Light::Day) return;
    const int mask = art::MaskColour();
    for (int y = 0; y < sheet->h; ++y)
        for (int x = 0; x < sheet->w; ++x) {
            const int c = getpixel(sheet, x, y);
            if (c == mask) continue;
            const int r = getr(c), g = getg(c), b = getb(c);
            putpixel(sheet, x, y, art::Col(light == Light::Dusk ? Dusk(r, g, b) : Night(r, g, b)));
        }
}

}  // namespace lnf::sample
