// The sample game's generated pictures, tunes and sounds: every kind and look draws something
// real, masked pictures stay transparent around the figure, screens have their sizes, light
// keeps the mask, tunes are valid MIDI of their intended length, sounds are sane.
#include <allegro.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <unistd.h>

#include "tools/SampleArt.h"

namespace lnf::sample {
namespace {

class SampleArt : public ::testing::Test {
protected:
    // Runs once before the first test of the suite. The colour depth has to be fixed here, because
    // the tests compare getpixel results with makecol values directly.
    static void SetUpTestSuite()
    {
        if (!system_driver) install_allegro(SYSTEM_NONE, &errno, atexit);
        set_color_depth(16);
    }
};

struct Look {
    int colours = 0;      // distinct colours
    int mask = 0;         // mask pixels
    int total = 0;
    bool maskAtBorder = false;  // every border pixel is the mask colour
    bool maskAtCorners = false; // the four corner pixels are
};

// Counts what is in the given rectangle, so one cell of a strip can be examined alone. The mask
// counts as a colour too: a masked picture with 4 colours has 3 visible ones. The rectangle must
// lie inside the bitmap and not be empty.
Look Inspect(BITMAP* b, int x, int y, int w, int h)
{
    Look l;
    std::set<int> seen;
    const int mask = makecol(255, 0, 255);
    // Starts true and is dropped at the first edge pixel that is not the mask.
    l.maskAtBorder = true;
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            const int c = getpixel(b, x + i, y + j);
            seen.insert(c);
            ++l.total;
            if (c == mask) ++l.mask;
            else if (i == 0 || j == 0 || i == w - 1 || j == h - 1) l.maskAtBorder = false;
        }
    l.colours = static_cast<int>(seen.size());
    l.maskAtCorners = getpixel(b, x, y) == mask && getpixel(b, x + w - 1, y) == mask &&
                      getpixel(b, x, y + h - 1) == mask && getpixel(b, x + w - 1, y + h - 1) == mask;
    return l;
}

// A picture a player would see: several colours; masked ones keep transparent pixels, and a
// figure on a cell leaves the cell's corners clear.
void ExpectPicture(const Look& l, bool masked, const std::string& what, int colours = 4, bool figure = false)
{
    // The required number includes the mask colour. With masked false the mask count is not looked
    // at, so opacity has to be checked by the caller.
    EXPECT_GE(l.colours, colours) << what;
    if (figure) {
        EXPECT_TRUE(l.maskAtCorners) << what << " fills its cell";
    }
    if (masked) {
        // Strictly between none and all: a picture without transparent pixels and one with nothing
        // drawn both fail.
        EXPECT_GT(l.mask, 0) << what;
        EXPECT_LT(l.mask, l.total) << what;
    }
}

TEST_F(SampleArt, TilesDraw)
{
    BITMAP* b = create_bitmap(32, 32);
    for (int layer = 1; layer <= 2; ++layer)
        for (const std::string& kind : TileKinds(layer))
            for (int frame = 0; frame < 2; ++frame) {
                // The cell starts without mask pixels, so those counted afterwards were put there
                // by DrawTile.
                clear_to_color(b, makecol(1, 2, 3));
                ASSERT_TRUE(DrawTile(b, 0, 0, layer, kind, frame)) << kind;
                const Look l = Inspect(b, 0, 0, 32, 32);
                // The one kind that is meant to be a single colour, so the colour minimum below
                // must not apply to it.
                if (kind == "black") {
                    EXPECT_EQ(1, l.colours);
                    continue;
                }
                EXPECT_GE(l.colours, 3) << kind;
                // Layer 1 is the ground with nothing beneath it; layer 2 is laid over it and may
                // have transparent pixels.
                if (layer == 1) {
                    EXPECT_EQ(0, l.mask) << kind << " must be opaque";
                }
            }
    // Objects that stand free on their ground, so their four corners must be transparent as well.
    // Other layer-2 kinds are held just to the looser check above.
    for (const char* kind : {"town", "castle", "cave_entrance", "tree", "flowers", "fence", "well"}) {
        ASSERT_TRUE(DrawTile(b, 0, 0, 2, kind, 0));
        ExpectPicture(Inspect(b, 0, 0, 32, 32), true, kind, 4, true);
    }
    // An unknown kind and a layer outside 1 and 2 are both refused by the return value.
    EXPECT_FALSE(DrawTile(b, 0, 0, 1, "no such kind", 0));
    EXPECT_FALSE(DrawTile(b, 0, 0, 3, "grass", 0));
    // Water animates.
    BITMAP* c = create_bitmap(32, 32);
    DrawTile(b, 0, 0, 1, "water", 0);
    DrawTile(c, 0, 0, 1, "water", 1);
    EXPECT_GT(Inspect(b, 0, 0, 32, 32).colours, 3);
    // Adds one for each pixel position where the two frames disagree; more than 50 of the 1024
    // must, so that the movement can be seen.
    int differ = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) differ += getpixel(b, x, y) != getpixel(c, x, y);
    EXPECT_GT(differ, 50);
    destroy_bitmap(c);
    destroy_bitmap(b);
}

TEST_F(SampleArt, SpritesAndMiscDraw)
{
    // Eight cells side by side, so that all frames of one look are present at once for the
    // comparison further down.
    BITMAP* b = create_bitmap(32 * 8, 32);
    for (const std::string& look : SpriteLooks()) {
        for (int f = 1; f <= 8; ++f) {
            ASSERT_TRUE(DrawSprite(b, (f - 1) * 32, 0, look, f)) << look;
            const Look l = Inspect(b, (f - 1) * 32, 0, 32, 32);
            ExpectPicture(l, true, look + " frame " + std::to_string(f), 4, true);
        }
        // The two frames of a facing differ (a walk), and the facings differ.
        for (int f = 0; f < 8; f += 2) {
            int differ = 0;
            for (int y = 0; y < 32; ++y)
                for (int x = 0; x < 32; ++x)
                    differ += getpixel(b, f * 32 + x, y) != getpixel(b, (f + 1) * 32 + x, y);
            EXPECT_GT(differ, 6) << look << " facing " << f / 2;
        }
    }
    // Frames run from 1 to 8, and the numbers on either side must be refused.
    EXPECT_FALSE(DrawSprite(b, 0, 0, "hero", 0));
    EXPECT_FALSE(DrawSprite(b, 0, 0, "hero", 9));
    for (int piece = 1; piece <= 10; ++piece) {
        DrawWindowPiece(b, 0, 0, piece);
        // Piece 5 is the middle of the window and may be one flat colour; the others have to show
        // at least three.
        EXPECT_GE(Inspect(b, 0, 0, 32, 32).colours, piece == 5 ? 1 : 3) << piece;
    }
    for (int door = 1; door <= 7; ++door) {
        DrawDoor(b, 0, 0, door);
        ExpectPicture(Inspect(b, 0, 0, 32, 32), true, "door " + std::to_string(door));
    }
    for (bool open : {false, true}) {
        DrawChest(b, 0, 0, open);
        ExpectPicture(Inspect(b, 0, 0, 32, 32), true, open ? "open chest" : "chest");
    }
    destroy_bitmap(b);
}

TEST_F(SampleArt, MonstersFitAndAreMasked)
{
    for (const std::string& look : MonsterLooks()) {
        BITMAP* m = MakeMonster(look);
        ASSERT_NE(nullptr, m) << look;
        // The contact sheet doubles monsters into slots of 170 pixels, which leaves room for 80 at
        // most.
        EXPECT_LE(m->w, 80) << look;
        EXPECT_LE(m->h, 80) << look;
        const Look l = Inspect(m, 0, 0, m->w, m->h);
        ExpectPicture(l, true, look);
        EXPECT_GE(l.colours, 8) << look;
        // Stricter than the corner check for sprites: the whole outer ring must be transparent, so
        // no part of the figure is cut off by the edge of its bitmap.
        EXPECT_TRUE(l.maskAtBorder) << look << " touches its edge";
        destroy_bitmap(m);
    }
    EXPECT_EQ(nullptr, MakeMonster("no such monster"));
}

TEST_F(SampleArt, ScreensHaveTheirSizes)
{
    struct Case { int object, w, h; bool masked; int colours; };
    // Screens 2 and 3 need just two colours, the black and the mask. The large pictures are opaque
    // scenes, for which 64 colours rule out a flat or barely drawn one.
    const Case cases[] = {{0, 80, 80, true, 4},     {1, 16, 16, true, 4},     {2, 640, 480, true, 2},
                          {3, 640, 480, true, 2},   {4, 16, 16, true, 4},     {5, 650, 320, false, 64},
                          {8, 650, 320, false, 64}, {9, 500, 600, false, 64}, {10, 650, 320, false, 64},
                          {13, 650, 320, false, 64}, {14, 500, 600, false, 64}, {17, 500, 600, false, 64}};
    const int mask = makecol(255, 0, 255);
    for (const Case& c : cases) {
        // Each call makes a new bitmap that the caller has to destroy.
        BITMAP* s = MakeScreen(c.object);
        ASSERT_NE(nullptr, s) << c.object;
        EXPECT_EQ(c.w, s->w) << c.object;
        EXPECT_EQ(c.h, s->h) << c.object;
        ExpectPicture(Inspect(s, 0, 0, s->w, s->h), c.masked, "screen " + std::to_string(c.object), c.colours);
        destroy_bitmap(s);
    }
    // The darkness: the player's tile is clear, the corners black, the lit hole wider.
    BITMAP* dark = MakeScreen(2);
    BITMAP* lit = MakeScreen(3);
    // The tile in column 10, row 7 of the 640x480 page, which must be transparent in both pictures
    // down to its last pixel.
    for (int y = 224; y < 256; ++y)
        for (int x = 320; x < 352; ++x) {
            ASSERT_EQ(mask, getpixel(dark, x, y));
            ASSERT_EQ(mask, getpixel(lit, x, y));
        }
    EXPECT_EQ(makecol(0, 0, 0), getpixel(dark, 0, 0));
    EXPECT_EQ(makecol(0, 0, 0), getpixel(lit, 639, 479));
    // The number of transparent pixels measures the size of the hole.
    EXPECT_GT(Inspect(lit, 0, 0, 640, 480).mask, Inspect(dark, 0, 0, 640, 480).mask);
    destroy_bitmap(dark);
    destroy_bitmap(lit);
    // Numbers just outside 0 to 17 give no bitmap.
    EXPECT_EQ(nullptr, MakeScreen(18));
    EXPECT_EQ(nullptr, MakeScreen(-1));
}

TEST_F(SampleArt, LightKeepsMaskAndDarkens)
{
    // The left half is opaque ground and the right half a sprite with transparent pixels, so both
    // sorts go through the light together.
    BITMAP* day = create_bitmap(64, 32);
    DrawTile(day, 0, 0, 1, "grass", 0);
    DrawSprite(day, 32, 0, "hero", 1);
    const int mask = makecol(255, 0, 255);
    for (Light light : {Light::Dusk, Light::Night}) {
        BITMAP* b = create_bitmap(64, 32);
        blit(day, b, 0, 0, 0, 0, 64, 32);
        ApplyLight(b, light);
        long before = 0, after = 0, blueBefore = 0, blueAfter = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 64; ++x) {
                const int c0 = getpixel(day, x, y), c1 = getpixel(b, x, y);
                // Checks both directions: a mask pixel must stay the mask, and a visible pixel
                // must not turn into it, or the picture would get a hole.
                ASSERT_EQ(c0 == mask, c1 == mask) << x << "," << y;
                if (c0 == mask) continue;
                before += getr(c0) + getg(c0) + getb(c0);
                after += getr(c1) + getg(c1) + getb(c1);
                // How far blue lies above the average of the three channels, times three. A pixel
                // of 10, 20, 60 gives 180 - 90 = 90, and a grey one gives 0.
                blueBefore += getb(c0) * 3 - (getr(c0) + getg(c0) + getb(c0));
                blueAfter += getb(c1) * 3 - (getr(c1) + getg(c1) + getb(c1));
            }
        // The light has to take away more than a tenth of the total brightness: from 1000, the
        // result must be below 900.
        EXPECT_LT(after, before * 9 / 10);
        if (light == Light::Night) {
            // Compares the blue share of the brightness before and after, multiplied out to avoid
            // a division. With 100 of 1000 before and 60 of 500 after, 60000 > 50000 holds: less
            // blue in total, but a bluer picture.
            EXPECT_GT(blueAfter * before, blueBefore * after);
        }
        destroy_bitmap(b);
    }
    // Daylight must leave the pixels exactly as they are, the mask included.
    BITMAP* same = create_bitmap(64, 32);
    blit(day, same, 0, 0, 0, 0, 64, 32);
    ApplyLight(same, Light::Day);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x) ASSERT_EQ(getpixel(day, x, y), getpixel(same, x, y));
    destroy_bitmap(same);
    destroy_bitmap(day);
}

// ---- tunes ----

uint32_t Be32(const std::vector<uint8_t>& d, size_t at)
{
    // MIDI files store numbers high byte first. The caller makes sure that four bytes are there.
    return (uint32_t{d[at]} << 24) | (uint32_t{d[at + 1]} << 16) | (uint32_t{d[at + 2]} << 8) | d[at + 3];
}

// Reads a MIDI variable-length number, seven bits per byte with the top bit meaning that more
// follow, and moves at past it. The bytes 81 48 give 1 * 128 + 72 = 200. It stops after four bytes
// or at end.
uint32_t ReadVar(const std::vector<uint8_t>& d, size_t& at, size_t end)
{
    uint32_t v = 0;
    for (int i = 0; i < 4 && at < end; ++i) {
        const uint8_t b = d[at++];
        v = (v << 7) | (b & 0x7F);
        if (!(b & 0x80)) break;
    }
    return v;
}

// Walks an SMF: checks the chunks and returns the length in seconds (tempo changes honoured,
// from the first track's tempo map), or -1 when the file is malformed.
double MidiSeconds(const std::vector<uint8_t>& d)
{
    // The size test comes first, so the reads of the 14-byte header that follow stay inside the
    // data.
    if (d.size() < 14 || std::string(d.begin(), d.begin() + 4) != "MThd" || Be32(d, 4) != 6) return -1;
    const int format = d[8] << 8 | d[9];
    const int tracks = d[10] << 8 | d[11];
    const int division = d[12] << 8 | d[13];
    // Format 2 holds independent sequences with no common length. A division with the top bit set
    // counts in time-code frames, not in ticks per quarter, and the sum at the end could not use
    // it.
    if (format > 1 || tracks < 1 || division <= 0 || (division & 0x8000)) return -1;
    // Filled in reading order. The sum below needs ascending ticks, which holds when one track
    // carries all tempo changes.
    std::vector<std::pair<uint32_t, uint32_t>> tempo;  // tick, us per quarter
    uint32_t lastTick = 0;
    size_t at = 14;
    for (int t = 0; t < tracks; ++t) {
        if (at + 8 > d.size() || std::string(d.begin() + at, d.begin() + at + 4) != "MTrk") return -1;
        const size_t len = Be32(d, at + 4);
        size_t p = at + 8;
        const size_t end = p + len;
        if (end > d.size()) return -1;
        uint32_t tick = 0;
        uint8_t status = 0;
        bool ended = false;
        while (p < end) {
            // Times in the file are distances from the previous event; adding them up gives the
            // absolute tick.
            tick += ReadVar(d, p, end);
            if (p >= end) return -1;
            uint8_t b = d[p];
            // Running status: a byte without the top bit is already data for the previous status,
            // so p stays on it and the old status is used again.
            if (b & 0x80) { status = b; ++p; }
            if (status == 0xFF) {
                const uint8_t type = d[p++];
                const uint32_t n = ReadVar(d, p, end);
                // The tempo is a three-byte number of microseconds per quarter: 07 A1 20 is
                // 500000.
                if (type == 0x51 && n == 3) tempo.push_back({tick, (uint32_t{d[p]} << 16) | (d[p + 1] << 8) | d[p + 2]});
                if (type == 0x2F) ended = true;
                p += n;
            } else if (status == 0xF0 || status == 0xF7) {
                // ReadVar first moves p past the length, then the length is added. This relies on
                // C++17 evaluating the right side of += first.
                p += ReadVar(d, p, end);
            } else if ((status & 0xF0) == 0xC0 || (status & 0xF0) == 0xD0) {
                // Program change and channel pressure have one data byte; the other channel
                // messages have two.
                p += 1;
            } else if (status >= 0x80) {
                p += 2;
            } else {
                // Data before the first status byte cannot be understood.
                return -1;
            }
        }
        // A track needs its end marker, and the last event must finish exactly at the chunk's end;
        // one that runs past it fails here too.
        if (!ended || p != end) return -1;
        // Tracks play together, so the longest one sets the length.
        if (tick > lastTick) lastTick = tick;
        at = end;
    }
    // Half a second per quarter is the MIDI default until the first tempo event.
    double seconds = 0, us = 500000;
    uint32_t from = 0;
    for (const auto& [tick, value] : tempo) {
        if (tick > lastTick) break;
        // Each stretch is timed with the tempo in force before the change. With division 480, 960
        // ticks at 500000 take 1 second; after a change to 250000 the next 960 take half a second,
        // 1.5 in total.
        seconds += (tick - from) * us / division / 1e6;
        from = tick;
        us = value;
    }
    return seconds + (lastTick - from) * us / division / 1e6;
}

TEST_F(SampleArt, TunesAreMidiOfTheirLength)
{
    struct Jingle { int n; double seconds; };
    // Tunes with a set length, allowed to be off by 0.3 seconds. The others just have to fall in a
    // range, apart from tune 3, which merely has to be valid and longer than nothing.
    const Jingle jingles[] = {{0, 6.5}, {1, 10.0}, {2, 4.2}, {44, 3.0}};
    char path[] = "/tmp/lnf-tune-XXXXXX";
    // mkstemp fills in the name and creates the file. The descriptor is closed at once because
    // just the name is needed: each tune overwrites the same file.
    const int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    close(fd);
    for (int n = 0; n <= 60; ++n) {
        const std::vector<uint8_t> smf = MakeTune(n);
        const double s = MidiSeconds(smf);
        ASSERT_GT(s, 0) << "tune " << n << " is not a valid MIDI file";
        bool jingle = false;
        for (const Jingle& j : jingles)
            if (j.n == n) {
                jingle = true;
                EXPECT_NEAR(j.seconds, s, 0.3) << "tune " << n;
            }
        if (!jingle && n != 3) {
            EXPECT_GE(s, 9.5) << "tune " << n;
            EXPECT_LE(s, 31.0) << "tune " << n;
        }
        FILE* f = std::fopen(path, "wb");
        ASSERT_NE(nullptr, f);
        std::fwrite(smf.data(), 1, smf.size(), f);
        std::fclose(f);
        // A second opinion besides the walk above: Allegro's own reader must accept the file too.
        MIDI* m = load_midi(path);
        EXPECT_NE(nullptr, m) << "tune " << n;
        if (m) destroy_midi(m);
    }
    std::remove(path);
    // Past the last tune the result is empty, not an error.
    EXPECT_TRUE(MakeTune(61).empty());
}

TEST_F(SampleArt, SoundsAreShortAndAudible)
{
    for (int n = 0; n <= 21; ++n) {
        const Pcm pcm = MakeSound(n);
        EXPECT_GE(pcm.freq, 8000) << n;
        const double seconds = static_cast<double>(pcm.samples.size()) / pcm.freq;
        EXPECT_GE(seconds, 0.08) << n;
        EXPECT_LE(seconds, 1.6) << n;
        int peak = 0;
        double energy = 0;
        for (int16_t v : pcm.samples) {
            // Widened to int first, because the absolute value of -32768 does not fit in 16 bits.
            peak = std::max(peak, std::abs(static_cast<int>(v)));
            energy += static_cast<double>(v) * v;
        }
        EXPECT_GT(peak, 6000) << n;
        // The root mean square measures loudness over the whole sound, so a single loud spike in
        // near silence passes the peak test but fails here. The lower bound of 1 avoids dividing
        // by zero for an empty sound.
        EXPECT_GT(std::sqrt(energy / std::max<size_t>(1, pcm.samples.size())), 600) << n;
        // No click: it starts and ends near silence.
        ASSERT_FALSE(pcm.samples.empty());
        EXPECT_LT(std::abs(static_cast<int>(pcm.samples.front())), 1500) << n;
        // The end is held to a tighter limit than the start, where a sound may set in more
        // sharply.
        EXPECT_LT(std::abs(static_cast<int>(pcm.samples.back())), 600) << n;
    }
    EXPECT_TRUE(MakeSound(22).samples.empty());
}

}  // namespace
}  // namespace lnf::sample
