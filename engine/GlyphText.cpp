/*
 * Draws a line of text by copying cached glyph shapes into the target's 16-bit pixel rows.
 * DrawGlyphText first turns away what it can't handle, then GlyphOf renders each character the
 * first time it is needed and hands back the stored shape afterwards. Lines of 8-wide glyphs that
 * fit across the clip are blended eight pixels at a time where SSE2 is built in; other lines go
 * pixel by pixel. The cache lives between calls and holds one font at a time.
 */
#include "engine/GlyphText.h"

#include <allegro.h>

#include <cstdint>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace lnf {

namespace {

constexpr int kFirst = 0x20, kLast = 0x7e;
constexpr std::size_t kMaxFastLine = 128;  // characters of a line drawn the fastest way

// The set pixels of each printable character of one font, found by drawing it once with the
// library.
struct Glyph {
    int w = 0;
    std::vector<uint8_t> set;  // w x h, row by row
    uint8_t rows[16] = {};     // for a glyph 8 wide and at most 16 high: row bits, bit i column i
};

struct Glyphs {
    const FONT* font = nullptr;
    int h = 0;
    Glyph glyph[kLast - kFirst + 1];
    bool known[kLast - kFirst + 1] = {};
};

// The shape of c, which must lie in kFirst..kLast as it indexes the table unchecked. Null when the
// scratch bitmap can't be made; known stays false then, so the next call tries again.
const Glyph* GlyphOf(Glyphs& g, FONT* textFont, int c) {
    Glyph& glyph = g.glyph[c - kFirst];
    if (g.known[c - kFirst]) return &glyph;
    const char text[2] = {static_cast<char>(c), '\0'};
    glyph.w = text_length(textFont, text);
    glyph.set.assign(static_cast<std::size_t>(glyph.w) * g.h, 0);
    if (glyph.w > 0 && g.h > 0) {
        // At 8 bits a pixel is one byte, so line[y][x] below reads it directly; ink is 1 on a
        // ground of 0.
        BITMAP* b = create_bitmap_ex(8, glyph.w, g.h);
        if (!b) return nullptr;
        clear_to_color(b, 0);
        textout_ex(b, textFont, text, 0, 0, 1, -1);
        for (int y = 0; y < g.h; ++y)
            for (int x = 0; x < glyph.w; ++x) {
                const bool on = b->line[y][x] != 0;
                glyph.set[static_cast<std::size_t>(y) * glyph.w + x] = on;
                if (on && glyph.w == 8 && y < 16) glyph.rows[y] |= static_cast<uint8_t>(1u << x);
            }
        destroy_bitmap(b);
    }
    g.known[c - kFirst] = true;
    return &glyph;
}

#if defined(__SSE2__)
// For each row of eight glyph bits, the pixels it sets as all-ones 16-bit lanes.
struct RowMasks {
    __m128i lanes[256];
    RowMasks() {
        for (int bits = 0; bits < 256; ++bits) {
            alignas(16) uint16_t m[8];
            // Bits 5 (binary 101) fills lanes 0 and 2, the glyph's columns 0 and 2.
            for (int i = 0; i < 8; ++i) m[i] = (bits >> i & 1) ? 0xffff : 0;
            lanes[bits] = _mm_load_si128(reinterpret_cast<const __m128i*>(m));
        }
    }
};
#endif

bool Printable(const char* text) {
    // Where char is signed, bytes above 127 are negative and fail the first test; where it is
    // unsigned they fail the second.
    for (const char* p = text; *p; ++p)
        if (*p < kFirst || *p > kLast) return false;
    return true;
}

}  // namespace

bool DrawGlyphText(BITMAP* target, const FONT* textFont, const char* text, int x, int y,
                   int colour) {
    if (!target || !textFont || !text || !is_memory_bitmap(target) ||
        bitmap_color_depth(target) != 16 || !is_mono_font(const_cast<FONT*>(textFont)) ||
        !Printable(text))
        return false;
    // In these formats a printable ASCII character is one byte, so the text can be walked byte by
    // byte.
    const int format = get_uformat();
    if (format != U_ASCII && format != U_UTF8 && format != U_ASCII_CP) return false;
    static Glyphs glyphs;
    FONT* f = const_cast<FONT*>(textFont);
    // Another font empties the cache, so alternating fonts renders the glyphs anew at each change.
    if (glyphs.font != textFont) {
        glyphs = Glyphs();
        glyphs.font = textFont;
        glyphs.h = text_height(f);
    }
    int cl = 0, ct = 0, cr = target->w, cb = target->h;
    if (target->clip) {
        cl = target->cl > 0 ? target->cl : 0;
        ct = target->ct > 0 ? target->ct : 0;
        cr = target->cr < target->w ? target->cr : target->w;
        cb = target->cb < target->h ? target->cb : target->h;
    }
    const uint16_t pixel = static_cast<uint16_t>(colour);
    // With y = -3, ct = 0 and height 8, rows 0 to 4 are drawn from glyph rows 3 to 7.
    const int top = y > ct ? y : ct, bottom = y + glyphs.h < cb ? y + glyphs.h : cb;
#if defined(__SSE2__)
    // A line of glyphs 8 wide that lies inside the clip across: row by row along the line,
    // each glyph row one blend of eight pixels.
    const std::size_t length = std::strlen(text);
    // The height limit keeps row - y inside the 16 entries of rows; the width test lets the blend
    // store whole groups of eight without clipping.
    if (glyphs.h <= 16 && length <= kMaxFastLine && x >= cl &&
        x + 8 * static_cast<long>(length) <= cr) {
        const uint8_t* rows[kMaxFastLine];
        bool allEight = true;
        for (std::size_t k = 0; k < length && allEight; ++k) {
            const Glyph* glyph = GlyphOf(glyphs, f, static_cast<unsigned char>(text[k]));
            if (!glyph) return false;
            allEight = glyph->w == 8;
            rows[k] = glyph->rows;
        }
        if (allEight) {
            static const RowMasks masks;
            const __m128i ink = _mm_set1_epi16(static_cast<short>(pixel));
            for (int row = top; row < bottom; ++row) {
                __m128i* to = reinterpret_cast<__m128i*>(
                    reinterpret_cast<uint16_t*>(target->line[row]) + x);
                for (std::size_t k = 0; k < length; ++k, ++to) {
                    const __m128i on = masks.lanes[rows[k][row - y]];
                    const __m128i old = _mm_loadu_si128(to);
                    // Lanes set in the mask take the ink, the others keep the old pixel.
                    _mm_storeu_si128(to, _mm_or_si128(_mm_and_si128(on, ink), _mm_andnot_si128(on, old)));
                }
            }
            return true;
        }
    }
#endif
    for (const char* p = text; *p; ++p) {
        const Glyph* glyph = GlyphOf(glyphs, f, static_cast<unsigned char>(*p));
        if (!glyph) return false;
        // Only the columns are clipped here: x = -3 with cl = 0 starts at glyph column 3.
        const int left = x > cl ? x : cl, right = x + glyph->w < cr ? x + glyph->w : cr;
        for (int row = top; row < bottom; ++row) {
            const uint8_t* set = glyph->set.data() + static_cast<std::size_t>(row - y) * glyph->w;
            uint16_t* to = reinterpret_cast<uint16_t*>(target->line[row]);
            for (int col = left; col < right; ++col)
                if (set[col - x]) to[col] = pixel;
        }
        // Glyphs clipped away still advance x, keeping later ones in place.
        x += glyph->w;
    }
    return true;
}

}  // namespace lnf
