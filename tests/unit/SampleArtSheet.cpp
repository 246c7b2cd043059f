// Contact sheets of the sample game's art, for looking at it: with LNF_ART_SHEET set to a
// folder, SampleArtSheet.Write draws every tile, sprite, window piece, door, chest, monster and
// screen picture as the game shows them (masked pictures over ground, screens placed on the
// page with the game's own texts, day, dusk and night side by side) and saves PNGs there
// through /usr/bin/convert, with every tune as a .mid and every sound as a .wav beside them.
// Without the variable the test is skipped.
#include <allegro.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>

#include "tools/SampleArt.h"

namespace lnf::sample {
namespace {

// Enlarges the bitmap by a whole factor, writes it as a BMP and has convert turn that into a PNG.
// The caller keeps ownership of b. The BMP is deleted only when the conversion succeeds, and a
// failure is reported without ending the test, so the remaining sheets are still written.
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
    // The tile is drawn once and then copied across the area, with the last column and row cut to
    // what remains. On the 200-pixel-high misc sheet the seventh row starts at 192 and is 8 pixels
    // high.
    BITMAP* t = create_bitmap(32, 32);
    DrawTile(t, 0, 0, 1, kind, 0);
    for (int j = 0; j < h; j += 32)
        for (int i = 0; i < w; i += 32) blit(t, b, 0, 0, x + i, y + j, std::min(32, w - i), std::min(32, h - j));
    destroy_bitmap(t);
}

void Masked(BITMAP* src, BITMAP* dst, int x, int y)
{
    // Pixels of the mask colour are skipped, so whatever was drawn at that place before shows
    // through. The ground therefore has to be painted first.
    masked_blit(src, dst, 0, 0, x, y, src->w, src->h);
}

TEST(SampleArtSheet, Write)
{
    const char* dir = std::getenv("LNF_ART_SHEET");
    if (!dir) GTEST_SKIP() << "set LNF_ART_SHEET to a folder to write the contact sheets";
    // SYSTEM_NONE gives memory bitmaps without a display. The check matters when another test in
    // the same program has already started Allegro.
    if (!system_driver) install_allegro(SYSTEM_NONE, &errno, atexit);
    // Has to come before the first makecol and create_bitmap, since both follow the current colour
    // depth.
    set_color_depth(16);
    // When the folder already exists the call fails and changes nothing, so its result is not
    // looked at.
    mkdir(dir, 0755);
    const int mask = makecol(255, 0, 255);

    // Tiles: layer 1 in both frames, then layer 2 over grass and over floor.
    const auto k1 = TileKinds(1), k2 = TileKinds(2);
    // Cells are 34 pixels apart, which leaves a 2-pixel gap. Of the ten rows, 0 to 3 have room for
    // 24 layer-1 kinds in two frames, and 4 to 9 for 36 layer-2 kinds over two grounds.
    BITMAP* tiles = create_bitmap(34 * 12, 34 * 10);
    clear_to_color(tiles, makecol(40, 40, 48));
    BITMAP* cell = create_bitmap(32, 32);
    // Twelve kinds to a row, with frame 1 directly below frame 0. Kind 13 in frame 1 lands in
    // column 1, row 3, at x 34, y 102.
    for (size_t i = 0; i < k1.size(); ++i)
        for (int f = 0; f < 2; ++f)
            DrawTile(tiles, static_cast<int>(i % 12) * 34, static_cast<int>((i / 12) * 2 + f) * 34, 1, k1[i], f);
    for (size_t i = 0; i < k2.size(); ++i)
        for (int g = 0; g < 2; ++g) {
            // The layer-2 block starts at row 4. Kind 14 over floor goes to column 2, row 4 + 2 +
            // 1 = 7, at x 68, y 238.
            const int x = static_cast<int>(i % 12) * 34, y = static_cast<int>(4 + (i / 12) * 2 + g) * 34;
            Ground(tiles, x, y, 32, 32, g ? "floor" : "grass");
            // Goes through the scratch cell because the tile brings mask pixels of its own, which
            // would cover the ground if drawn straight onto the sheet.
            DrawTile(cell, 0, 0, 2, k2[i], 0);
            Masked(cell, tiles, x, y);
        }
    // A little seamless field of each layer-1 kind (3x3) on the last rows.
    Save(tiles, dir, "tiles", 3);

    // Eight by three fields of 96 pixels, hence the limit of 24 kinds in the loop. Repeating a
    // tile 3x3 makes a visible seam easy to spot.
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
    // One row for each look. Frames are numbered from 1, so the column is f - 1, and the ground
    // alternates from row to row.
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
            // Pieces 1 to 9 form a 3x3 grid read row by row: the row gives 1, 4 or 7 and the
            // column adds 0, 1 or 2. The bottom right cell is 7 + 2 = 9, and inner cells are 4 + 1
            // = 5, repeated to fill the window.
            const int piece = (j == 0 ? 1 : (j == 4 ? 7 : 4)) + (i == 0 ? 0 : (i == 11 ? 2 : 1));
            DrawWindowPiece(cell, 0, 0, piece);
            Masked(cell, misc, i * 32, 40 + j * 32);
        }
    // A background of -1 makes the text transparent, so the window stays visible between the
    // letters.
    textout_ex(misc, font, "Welcome, traveller! The inn is", 17, 55, makecol(255, 255, 255), -1);
    textout_ex(misc, font, "north of the well.", 17, 70, makecol(255, 255, 255), -1);
    textout_ex(misc, font, "Buy   Sell   Leave", 17, 100, makecol(128, 128, 128), -1);
    textout_ex(misc, font, "HP 120/130  MP 14/20", 17, 130, makecol(255, 0, 0), -1);
    Save(misc, dir, "misc", 2);

    // Monsters, at the game's double size, side by side.
    const auto mons = MonsterLooks();
    // Adding 5 before dividing rounds the row count up: 13 monsters need 3 rows. A slot of 170
    // pixels holds an 80-pixel monster at double size with 5 pixels on either side.
    BITMAP* monsters = create_bitmap(170 * 6, 170 * static_cast<int>((mons.size() + 5) / 6));
    clear_to_color(monsters, makecol(24, 24, 40));
    for (size_t i = 0; i < mons.size(); ++i) {
        BITMAP* m = MakeMonster(mons[i]);
        // A look without a picture leaves its slot empty, and the others keep their places.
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
            // Screens 2 and 3 fill the whole page. The small ones get a 160-pixel page that is
            // saved at triple size.
            BITMAP* page = create_bitmap(o == 2 || o == 3 ? 640 : 160, o == 2 || o == 3 ? 480 : 160);
            Ground(page, 0, 0, page->w, page->h, "grass");
            if (o == 0) {
                // Drawn before the screen, so the hero lies under it, 6 pixels right and 11 down
                // from the corner of the picture.
                DrawSprite(cell, 0, 0, "hero", 1);
                Masked(cell, page, 6 + 30, 11 + 30);
            }
            Masked(s, page, o == 2 || o == 3 ? 0 : 30, o == 2 || o == 3 ? 0 : 30);
            Save(page, dir, "screen" + std::to_string(o), o == 2 || o == 3 ? 1 : 3);
            destroy_bitmap(page);
        } else {
            BITMAP* page = create_bitmap(640, 480);
            clear_to_color(page, 0);
            // Tall pictures are centred on x 310: one 500 wide starts at 60. What reaches past the
            // page is clipped by the blit.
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
                        // The same piece numbering as in the window above, for a box of three by
                        // three cells whose corner is at 256, 320; the two menu texts fall inside
                        // it.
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
    // Three copies with a 4-pixel gap after the first two. The scene is 96 high, so they start at
    // y 0, 100 and 200.
    BITMAP* light = create_bitmap(scene->w, scene->h * 3 + 8);
    clear_to_color(light, 0);
    for (int l = 1; l <= 3; ++l) {
        // ApplyLight changes the bitmap it is given, so each light starts from a fresh copy and
        // the effects do not add up.
        BITMAP* copy = create_bitmap(scene->w, scene->h);
        blit(scene, copy, 0, 0, 0, 0, scene->w, scene->h);
        ApplyLight(copy, static_cast<Light>(l));
        blit(copy, light, 0, 0, 0, (l - 1) * (scene->h + 4), scene->w, scene->h);
        destroy_bitmap(copy);
    }
    Save(light, dir, "light", 3);

    // The tunes and sounds, to listen to.
    for (int n = 0; n <= 60; ++n) {
        // The bytes already form a complete MIDI file and are written as they are. A file that
        // cannot be opened is skipped.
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
        // Two bytes per sample: 1000 samples give 2000 data bytes and a RIFF size of 2036.
        const uint32_t data = static_cast<uint32_t>(pcm.samples.size() * 2);
        // WAV numbers are stored low byte first. Writing them bytewise gives the same file on any
        // host.
        auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) std::fputc((v >> (8 * i)) & 255, f); };
        auto u16 = [&](uint32_t v) { std::fputc(v & 255, f); std::fputc((v >> 8) & 255, f); };
        std::fputs("RIFF", f);
        // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and
        // 8 for the data header make 36.
        u32(36 + data);
        std::fputs("WAVEfmt ", f);
        u32(16);
        // Format 1 is plain PCM, and the next 1 is a single channel. The later fields must agree
        // with this: bytes per second is freq * 2, then 2 bytes per frame and 16 bits per sample.
        u16(1);
        u16(1);
        u32(static_cast<uint32_t>(pcm.freq));
        u32(static_cast<uint32_t>(pcm.freq * 2));
        u16(2);
        u16(16);
        std::fputs("data", f);
        u32(data);
        // The cast keeps the two's complement bits, so -2 is written as FE FF.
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
