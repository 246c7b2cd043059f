// The sample game's generated pictures, tunes and sounds: every kind and look draws something
// real, masked pictures stay transparent around the figure, screens have their sizes, light
// keeps the mask, tunes are valid MIDI of their intended length, sounds are sane.
//
// With LNF_ART_SHEET set to a folder, SampleArt.ContactSheet also writes PNG contact sheets of
// every picture there (through /usr/bin/convert) for looking at the art.
#include <allegro.h>
#include <gtest/gtest.h>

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
};

Look Inspect(BITMAP* b, int x, int y, int w, int h)
{
    Look l;
    std::set<int> seen;
    const int mask = makecol(255, 0, 255);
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
    return l;
}

// A picture a player would see: several colours; masked ones keep transparent pixels.
void ExpectPicture(const Look& l, bool masked, const std::string& what, int colours = 4)
{
    EXPECT_GE(l.colours, colours) << what;
    if (masked) {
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
                clear_to_color(b, makecol(1, 2, 3));
                ASSERT_TRUE(DrawTile(b, 0, 0, layer, kind, frame)) << kind;
                const Look l = Inspect(b, 0, 0, 32, 32);
                if (kind == "black") {
                    EXPECT_EQ(1, l.colours);
                    continue;
                }
                EXPECT_GE(l.colours, 3) << kind;
                if (layer == 1) {
                    EXPECT_EQ(0, l.mask) << kind << " must be opaque";
                }
            }
    for (const char* kind : {"town", "castle", "cave_entrance", "tree", "flowers", "fence", "well"}) {
        ASSERT_TRUE(DrawTile(b, 0, 0, 2, kind, 0));
        ExpectPicture(Inspect(b, 0, 0, 32, 32), true, kind);
    }
    EXPECT_FALSE(DrawTile(b, 0, 0, 1, "no such kind", 0));
    EXPECT_FALSE(DrawTile(b, 0, 0, 3, "grass", 0));
    // Water animates.
    BITMAP* c = create_bitmap(32, 32);
    DrawTile(b, 0, 0, 1, "water", 0);
    DrawTile(c, 0, 0, 1, "water", 1);
    EXPECT_GT(Inspect(b, 0, 0, 32, 32).colours, 3);
    int differ = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) differ += getpixel(b, x, y) != getpixel(c, x, y);
    EXPECT_GT(differ, 50);
    destroy_bitmap(c);
    destroy_bitmap(b);
}

TEST_F(SampleArt, SpritesAndMiscDraw)
{
    BITMAP* b = create_bitmap(32 * 8, 32);
    for (const std::string& look : SpriteLooks()) {
        for (int f = 1; f <= 8; ++f) {
            ASSERT_TRUE(DrawSprite(b, (f - 1) * 32, 0, look, f)) << look;
            const Look l = Inspect(b, (f - 1) * 32, 0, 32, 32);
            ExpectPicture(l, true, look + " frame " + std::to_string(f));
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
    EXPECT_FALSE(DrawSprite(b, 0, 0, "hero", 0));
    EXPECT_FALSE(DrawSprite(b, 0, 0, "hero", 9));
    for (int piece = 1; piece <= 10; ++piece) {
        DrawWindowPiece(b, 0, 0, piece);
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
        EXPECT_LE(m->w, 80) << look;
        EXPECT_LE(m->h, 80) << look;
        const Look l = Inspect(m, 0, 0, m->w, m->h);
        ExpectPicture(l, true, look);
        EXPECT_GE(l.colours, 8) << look;
        EXPECT_TRUE(l.maskAtBorder) << look << " touches its edge";
        destroy_bitmap(m);
    }
    EXPECT_EQ(nullptr, MakeMonster("no such monster"));
}

TEST_F(SampleArt, ScreensHaveTheirSizes)
{
    struct Case { int object, w, h; bool masked; int colours; };
    const Case cases[] = {{0, 80, 80, true, 4},     {1, 16, 16, true, 4},     {2, 640, 480, true, 2},
                          {3, 640, 480, true, 2},   {4, 16, 16, true, 4},     {5, 650, 320, false, 64},
                          {8, 650, 320, false, 64}, {9, 500, 600, false, 64}, {10, 650, 320, false, 64},
                          {13, 650, 320, false, 64}, {14, 500, 600, false, 64}, {17, 500, 600, false, 64}};
    const int mask = makecol(255, 0, 255);
    for (const Case& c : cases) {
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
    for (int y = 224; y < 256; ++y)
        for (int x = 320; x < 352; ++x) {
            ASSERT_EQ(mask, getpixel(dark, x, y));
            ASSERT_EQ(mask, getpixel(lit, x, y));
        }
    EXPECT_EQ(makecol(0, 0, 0), getpixel(dark, 0, 0));
    EXPECT_EQ(makecol(0, 0, 0), getpixel(lit, 639, 479));
    EXPECT_GT(Inspect(lit, 0, 0, 640, 480).mask, Inspect(dark, 0, 0, 640, 480).mask);
    destroy_bitmap(dark);
    destroy_bitmap(lit);
    EXPECT_EQ(nullptr, MakeScreen(18));
    EXPECT_EQ(nullptr, MakeScreen(-1));
}

TEST_F(SampleArt, LightKeepsMaskAndDarkens)
{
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
                ASSERT_EQ(c0 == mask, c1 == mask) << x << "," << y;
                if (c0 == mask) continue;
                before += getr(c0) + getg(c0) + getb(c0);
                after += getr(c1) + getg(c1) + getb(c1);
                blueBefore += getb(c0) * 3 - (getr(c0) + getg(c0) + getb(c0));
                blueAfter += getb(c1) * 3 - (getr(c1) + getg(c1) + getb(c1));
            }
        EXPECT_LT(after, before * 9 / 10);
        if (light == Light::Night) {
            EXPECT_GT(blueAfter * before, blueBefore * after);
        }
        destroy_bitmap(b);
    }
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
    return (uint32_t{d[at]} << 24) | (uint32_t{d[at + 1]} << 16) | (uint32_t{d[at + 2]} << 8) | d[at + 3];
}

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
    if (d.size() < 14 || std::string(d.begin(), d.begin() + 4) != "MThd" || Be32(d, 4) != 6) return -1;
    const int format = d[8] << 8 | d[9];
    const int tracks = d[10] << 8 | d[11];
    const int division = d[12] << 8 | d[13];
    if (format > 1 || tracks < 1 || division <= 0 || (division & 0x8000)) return -1;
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
            tick += ReadVar(d, p, end);
            if (p >= end) return -1;
            uint8_t b = d[p];
            if (b & 0x80) { status = b; ++p; }
            if (status == 0xFF) {
                const uint8_t type = d[p++];
                const uint32_t n = ReadVar(d, p, end);
                if (type == 0x51 && n == 3) tempo.push_back({tick, (uint32_t{d[p]} << 16) | (d[p + 1] << 8) | d[p + 2]});
                if (type == 0x2F) ended = true;
                p += n;
            } else if (status == 0xF0 || status == 0xF7) {
                p += ReadVar(d, p, end);
            } else if ((status & 0xF0) == 0xC0 || (status & 0xF0) == 0xD0) {
                p += 1;
            } else if (status >= 0x80) {
                p += 2;
            } else {
                return -1;
            }
        }
        if (!ended || p != end) return -1;
        if (tick > lastTick) lastTick = tick;
        at = end;
    }
    double seconds = 0, us = 500000;
    uint32_t from = 0;
    for (const auto& [tick, value] : tempo) {
        if (tick > lastTick) break;
        seconds += (tick - from) * us / division / 1e6;
        from = tick;
        us = value;
    }
    return seconds + (lastTick - from) * us / division / 1e6;
}

TEST_F(SampleArt, TunesAreMidiOfTheirLength)
{
    struct Jingle { int n; double seconds; };
    const Jingle jingles[] = {{0, 6.5}, {1, 10.0}, {2, 4.2}, {44, 3.0}};
    char path[] = "/tmp/lnf-tune-XXXXXX";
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
        MIDI* m = load_midi(path);
        EXPECT_NE(nullptr, m) << "tune " << n;
        if (m) destroy_midi(m);
    }
    std::remove(path);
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
            peak = std::max(peak, std::abs(static_cast<int>(v)));
            energy += static_cast<double>(v) * v;
        }
        EXPECT_GT(peak, 6000) << n;
        EXPECT_GT(std::sqrt(energy / std::max<size_t>(1, pcm.samples.size())), 600) << n;
        // No click: it starts and ends near silence.
        ASSERT_FALSE(pcm.samples.empty());
        EXPECT_LT(std::abs(static_cast<int>(pcm.samples.front())), 1500) << n;
        EXPECT_LT(std::abs(static_cast<int>(pcm.samples.back())), 600) << n;
    }
    EXPECT_TRUE(MakeSound(22).samples.empty());
}

// ---- contact sheets ----

void Save(BITMAP* b, const std::string& dir, const std::string& name, int zoom)
{
    BITMAP* z = create_bitmap(b->w * zoom, b->h * zoom);
    stretch_blit(b, z, 0, 0, b->w, b->h, 0, 0, z->w, z->h);
    const std::string bmp = dir + "/" + name + ".bmp";
    save_bitmap(bmp.c_str(), z, nullptr);
    destroy_bitmap(z);
    const std::string cmd = "/usr/bin/convert '" + bmp + "' '" + dir + "/" + name + ".png' && rm -f '" + bmp + "'";
    EXPECT_EQ(0, std::system(cmd.c_str())) << cmd;
}

// Fills with a ground tile under masked pictures so they are seen as in the game.
void Ground(BITMAP* b, int x, int y, int w, int h, const char* kind)
{
    BITMAP* t = create_bitmap(32, 32);
    DrawTile(t, 0, 0, 1, kind, 0);
    for (int j = 0; j < h; j += 32)
        for (int i = 0; i < w; i += 32) blit(t, b, 0, 0, x + i, y + j, std::min(32, w - i), std::min(32, h - j));
    destroy_bitmap(t);
}

void Masked(BITMAP* src, BITMAP* dst, int x, int y)
{
    masked_blit(src, dst, 0, 0, x, y, src->w, src->h);
}

TEST_F(SampleArt, ContactSheet)
{
    const char* dir = std::getenv("LNF_ART_SHEET");
    if (!dir) GTEST_SKIP() << "set LNF_ART_SHEET to a folder to write the contact sheets";
    const int mask = makecol(255, 0, 255);

    // Tiles: layer 1 in both frames, then layer 2 over grass and over floor.
    const auto k1 = TileKinds(1), k2 = TileKinds(2);
    BITMAP* tiles = create_bitmap(34 * 12, 34 * 10);
    clear_to_color(tiles, makecol(40, 40, 48));
    BITMAP* cell = create_bitmap(32, 32);
    for (size_t i = 0; i < k1.size(); ++i)
        for (int f = 0; f < 2; ++f)
            DrawTile(tiles, static_cast<int>(i % 12) * 34, static_cast<int>((i / 12) * 2 + f) * 34, 1, k1[i], f);
    for (size_t i = 0; i < k2.size(); ++i)
        for (int g = 0; g < 2; ++g) {
            const int x = static_cast<int>(i % 12) * 34, y = static_cast<int>(4 + (i / 12) * 2 + g) * 34;
            Ground(tiles, x, y, 32, 32, g ? "floor" : "grass");
            DrawTile(cell, 0, 0, 2, k2[i], 0);
            Masked(cell, tiles, x, y);
        }
    // A little seamless field of each layer-1 kind (3x3) on the last rows.
    Save(tiles, dir, "tiles", 3);

    BITMAP* fields = create_bitmap(96 * 8, 96 * 3);
    for (size_t i = 0; i < k1.size() && i < 24; ++i)
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 3; ++k)
                DrawTile(fields, static_cast<int>(i % 8) * 96 + k * 32, static_cast<int>(i / 8) * 96 + j * 32, 1, k1[i], 0);
    Save(fields, dir, "fields", 2);

    // Sprites: each look, eight frames, on grass.
    const auto looks = SpriteLooks();
    BITMAP* sprites = create_bitmap(34 * 8, 34 * static_cast<int>(looks.size()));
    clear_to_color(sprites, makecol(40, 40, 48));
    for (size_t i = 0; i < looks.size(); ++i)
        for (int f = 1; f <= 8; ++f) {
            const int x = (f - 1) * 34, y = static_cast<int>(i) * 34;
            Ground(sprites, x, y, 32, 32, i % 2 ? "grass" : "floor");
            DrawSprite(cell, 0, 0, looks[i], f);
            Masked(cell, sprites, x, y);
        }
    Save(sprites, dir, "sprites", 3);

    // The misc sheet and a window built from it with texts as the game prints them.
    BITMAP* misc = create_bitmap(32 * 19, 32 + 8 + 160);
    Ground(misc, 0, 0, misc->w, misc->h, "grass");
    for (int p = 1; p <= 10; ++p) {
        DrawWindowPiece(cell, 0, 0, p);
        Masked(cell, misc, (p - 1) * 32, 0);
    }
    for (int d = 1; d <= 7; ++d) {
        DrawDoor(cell, 0, 0, d);
        Masked(cell, misc, (9 + d) * 32, 0);
    }
    DrawChest(cell, 0, 0, false);
    Masked(cell, misc, 17 * 32, 0);
    DrawChest(cell, 0, 0, true);
    Masked(cell, misc, 18 * 32, 0);
    for (int i = 0; i < 12; ++i)
        for (int j = 0; j < 5; ++j) {
            const int piece = (j == 0 ? 1 : (j == 4 ? 7 : 4)) + (i == 0 ? 0 : (i == 11 ? 2 : 1));
            DrawWindowPiece(cell, 0, 0, piece);
            Masked(cell, misc, i * 32, 40 + j * 32);
        }
    textout_ex(misc, font, "Welcome, traveller! The inn is", 17, 55, makecol(255, 255, 255), -1);
    textout_ex(misc, font, "north of the well.", 17, 70, makecol(255, 255, 255), -1);
    textout_ex(misc, font, "Buy   Sell   Leave", 17, 100, makecol(128, 128, 128), -1);
    textout_ex(misc, font, "HP 120/130  MP 14/20", 17, 130, makecol(255, 0, 0), -1);
    Save(misc, dir, "misc", 2);

    // Monsters, at the game's double size, side by side.
    const auto mons = MonsterLooks();
    BITMAP* monsters = create_bitmap(170 * 6, 170 * static_cast<int>((mons.size() + 5) / 6));
    clear_to_color(monsters, makecol(24, 24, 40));
    for (size_t i = 0; i < mons.size(); ++i) {
        BITMAP* m = MakeMonster(mons[i]);
        if (!m) continue;
        const int x = static_cast<int>(i % 6) * 170, y = static_cast<int>(i / 6) * 170;
        stretch_sprite(monsters, m, x + 5, y + 5, m->w * 2, m->h * 2);
        textout_ex(monsters, font, mons[i].c_str(), x + 5, y + 160, makecol(200, 200, 200), -1);
        destroy_bitmap(m);
    }
    Save(monsters, dir, "monsters", 1);

    // Screens as placed on the 640x480 page, over a grass field where masked.
    for (int o = 0; o <= 17; ++o) {
        BITMAP* s = MakeScreen(o);
        if (!s) continue;
        if (o <= 4) {
            BITMAP* page = create_bitmap(o == 2 || o == 3 ? 640 : 160, o == 2 || o == 3 ? 480 : 160);
            Ground(page, 0, 0, page->w, page->h, "grass");
            if (o == 0) {
                DrawSprite(cell, 0, 0, "hero", 1);
                Masked(cell, page, 6 + 30, 11 + 30);
            }
            Masked(s, page, o == 2 || o == 3 ? 0 : 30, o == 2 || o == 3 ? 0 : 30);
            Save(page, dir, "screen" + std::to_string(o), o == 2 || o == 3 ? 1 : 3);
            destroy_bitmap(page);
        } else {
            BITMAP* page = create_bitmap(640, 480);
            clear_to_color(page, 0);
            const bool tall = o == 9 || o >= 14;
            if (tall) Masked(s, page, 310 - s->w / 2, 50);
            else Masked(s, page, o <= 8 ? 50 : 0, o <= 8 ? 100 : 120);
            if (o == 9) {
                textout_ex(page, font, "Please choose your game.", 220, 180, makecol(128, 0, 128), -1);
                const char* names[] = {"Lanternfall I", "Lanternfall II", "Lanternfall III", "Lanternfall Ostrel"};
                for (int g = 0; g < 4; ++g)
                    textout_ex(page, font, names[g], 220, 200 + 15 * g, g == 0 ? makecol(255, 0, 0) : makecol(128, 128, 128), -1);
            } else if (o >= 14) {
                for (int i = 0; i < 3; ++i)
                    for (int j = 0; j < 3; ++j) {
                        DrawWindowPiece(cell, 0, 0, (j == 0 ? 1 : (j == 2 ? 7 : 4)) + (i == 0 ? 0 : (i == 2 ? 2 : 1)));
                        Masked(cell, page, (8 + i) * 32, (10 + j) * 32);
                    }
                textout_ex(page, font, "New Game", 270, 347, makecol(255, 255, 255), -1);
                textout_ex(page, font, "Load Game", 270, 377, makecol(128, 128, 128), -1);
                textout_ex(page, font, "*Press ESC at anytime to end your game.", 170, 430, makecol(255, 255, 255), -1);
            } else if (o <= 8) {
                textout_ex(page, font, "*Press ESC then Y at anytime to end your game.", 170, 430, mask, -1);
            }
            Save(page, dir, "screen" + std::to_string(o), 1);
            destroy_bitmap(page);
        }
        destroy_bitmap(s);
    }

    // Day, dusk and night of a small scene.
    BITMAP* scene = create_bitmap(32 * 6, 32 * 3);
    const char* ground[] = {"grass", "water", "sand", "forest", "mountain", "floor"};
    for (int i = 0; i < 6; ++i) DrawTile(scene, i * 32, 0, 1, ground[i], 0);
    const char* things[] = {"town", "castle", "tree", "house_door", "flowers", "well"};
    for (int i = 0; i < 6; ++i) {
        DrawTile(scene, i * 32, 32, 1, "grass", 0);
        DrawTile(cell, 0, 0, 2, things[i], 0);
        Masked(cell, scene, i * 32, 32);
    }
    for (int i = 0; i < 6; ++i) {
        DrawTile(scene, i * 32, 64, 1, "dirt", 0);
        DrawSprite(cell, 0, 0, looks[i], 1);
        Masked(cell, scene, i * 32, 64);
    }
    BITMAP* light = create_bitmap(scene->w, scene->h * 3 + 8);
    clear_to_color(light, 0);
    for (int l = 1; l <= 3; ++l) {
        BITMAP* copy = create_bitmap(scene->w, scene->h);
        blit(scene, copy, 0, 0, 0, 0, scene->w, scene->h);
        ApplyLight(copy, static_cast<Light>(l));
        blit(copy, light, 0, 0, 0, (l - 1) * (scene->h + 4), scene->w, scene->h);
        destroy_bitmap(copy);
    }
    Save(light, dir, "light", 3);

    // The tunes and sounds, to listen to.
    for (int n = 0; n <= 60; ++n) {
        const std::vector<uint8_t> smf = MakeTune(n);
        char name[64];
        std::snprintf(name, sizeof name, "%s/tune%02d.mid", dir, n);
        if (FILE* f = std::fopen(name, "wb")) {
            std::fwrite(smf.data(), 1, smf.size(), f);
            std::fclose(f);
        }
    }
    for (int n = 0; n <= 21; ++n) {
        const Pcm pcm = MakeSound(n);
        char name[64];
        std::snprintf(name, sizeof name, "%s/sound%02d.wav", dir, n);
        FILE* f = std::fopen(name, "wb");
        if (!f) continue;
        const uint32_t data = static_cast<uint32_t>(pcm.samples.size() * 2);
        auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) std::fputc((v >> (8 * i)) & 255, f); };
        auto u16 = [&](uint32_t v) { std::fputc(v & 255, f); std::fputc((v >> 8) & 255, f); };
        std::fputs("RIFF", f);
        u32(36 + data);
        std::fputs("WAVEfmt ", f);
        u32(16);
        u16(1);
        u16(1);
        u32(static_cast<uint32_t>(pcm.freq));
        u32(static_cast<uint32_t>(pcm.freq * 2));
        u16(2);
        u16(16);
        std::fputs("data", f);
        u32(data);
        for (int16_t v : pcm.samples) u16(static_cast<uint16_t>(v));
        std::fclose(f);
    }

    destroy_bitmap(light);
    destroy_bitmap(scene);
    destroy_bitmap(monsters);
    destroy_bitmap(misc);
    destroy_bitmap(sprites);
    destroy_bitmap(fields);
    destroy_bitmap(tiles);
    destroy_bitmap(cell);
}

}  // namespace
}  // namespace lnf::sample
