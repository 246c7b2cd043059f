// Small picture sheets drawn by the tests, memory pages, and reference pictures.
//
// Every layer-1 block is a flat square of its own colour, every layer-2 block a smaller square
// on the mask colour, every sprite frame a figure on the mask colour, and the three sheet sets
// differ in brightness (day full, dusk two thirds, night one third), so a picture shows which
// block, frame and set went where.
//
// A reference picture lives in tests/render/reference/<name>.pcx.lz: a PCX picture packed by
// the library's packed-file layer (pack "rp" to read it). A picture that differs from it (or
// has none) is written as a plain <build>/render-actual/<name>.pcx and the test fails; with
// LNF_UPDATE_REFERENCES=1 in the environment the reference itself is (re)written.
#pragma once

#include <allegro.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <ostream>
#include <string>

#include "data/Globals.h"
#include "data/LNFMaps.h"
#include "engine/NewWorld.h"
#include "engine/Pages.h"
#include "engine/Pictures.h"

#ifndef LNF_BINARY_DIR
#define LNF_BINARY_DIR "."
#endif

namespace lnf::test {

inline void StartHeadlessPictures() {
    static bool started = false;
    if (started) return;
    install_allegro(SYSTEM_NONE, &errno, atexit);
    set_color_depth(16);
    started = true;
}

// A decoded colour (raw 16-bit values depend on the channel order in force).
struct Rgb {
    int r, g, b;
    bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const Rgb& o) const { return !(*this == o); }
};
inline std::ostream& operator<<(std::ostream& out, const Rgb& c) {
    return out << "rgb(" << c.r << "," << c.g << "," << c.b << ")";
}
inline Rgb At(BITMAP* bmp, int x, int y) {
    const int p = getpixel(bmp, x, y);
    return {getr(p), getg(p), getb(p)};
}
inline Rgb Colour(int c) { return {getr(c), getg(c), getb(c)}; }

inline int Shade(int value, int set) { return value * (4 - set) / 3; }

// A colour of its own for index i of a kind, at a sheet set.
inline int KindColour(int kind, int i, int set) {
    const int r = (37 * i + 90 * kind) % 200 + 40;
    const int g = (71 * i + 50 * kind) % 200 + 40;
    const int b = (113 * i + 150 * kind) % 200 + 40;
    return makecol(Shade(r, set), Shade(g, set), Shade(b, set));
}

inline BITMAP* NewSheet(int columns, int rows) {
    BITMAP* b = create_bitmap(32 * columns, 32 * rows);
    clear_to_color(b, bitmap_mask_color(b));
    return b;
}

inline BITMAP* BlockSheet(int layer, int set) {
    BITMAP* s = NewSheet(25, 21);
    for (int cell = 0; cell < 25 * 21; ++cell) {
        const int x = 32 * (cell % 25), y = 32 * (cell / 25);
        if (layer == 1)
            rectfill(s, x, y, x + 31, y + 31, KindColour(1, cell, set));
        else
            rectfill(s, x + 8, y + 8, x + 23, y + 23, KindColour(2, cell, set));
    }
    return s;
}

inline BITMAP* SpriteSheet(int rows, int firstRow, int set) {
    BITMAP* s = NewSheet(25, rows);
    for (int cell = 0; cell < 25 * rows; ++cell) {
        const int x = 32 * (cell % 25), y = 32 * (cell / 25);
        const int index = cell + 25 * firstRow;
        rectfill(s, x + 10, y + 4, x + 21, y + 27, KindColour(3, index, set));
        rectfill(s, x + 12 + (index % 4) * 2, y + 6, x + 13 + (index % 4) * 2, y + 9,
                 makecol(255, 255, 255));
    }
    return s;
}

inline BITMAP* MiscSheet(int set) {
    BITMAP* s = NewSheet(20, 1);
    for (int cell = 0; cell < 20; ++cell)
        rectfill(s, 32 * cell + 4, 4, 32 * cell + 27, 27, KindColour(4, cell, set));
    return s;
}

inline BITMAP* Overlay(int w, int h, int holeX, int holeY, int holeW, int holeH) {
    BITMAP* b = create_bitmap(w, h);
    clear_to_color(b, makecol(0, 0, 40));
    rectfill(b, holeX, holeY, holeX + holeW - 1, holeY + holeH - 1, bitmap_mask_color(b));
    return b;
}

// The fifteen sheets, the overlays, the memory pages and the sheet cell tables. The pictures
// are made once and put back into the picture globals on every call (a test may have put
// other pictures there).
inline void MakeFixturePictures() {
    StartHeadlessPictures();
    struct Sheets {
        BITMAP *first[3], *second[3], *sprites[3], *spritesB[3], *misc[3];
        BITMAP *dark, *dark2, *repel;
    };
    static const Sheets sheets = [] {
        Sheets s{};
        for (int set = 1; set <= 3; ++set) {
            s.first[set - 1] = BlockSheet(1, set);
            s.second[set - 1] = BlockSheet(2, set);
            s.sprites[set - 1] = SpriteSheet(26, 0, set);
            s.spritesB[set - 1] = SpriteSheet(37, 26, set);
            s.misc[set - 1] = MiscSheet(set);
        }
        s.dark = Overlay(640, 480, 320 - 96, 224 - 96, 224, 224);
        s.dark2 = Overlay(640, 480, 320 - 160, 224 - 160, 352, 352);
        s.repel = Overlay(80, 80, 20, 20, 40, 40);
        return s;
    }();
    IFirstBlocks1 = sheets.first[0], IFirstBlocks2 = sheets.first[1], IFirstBlocks3 = sheets.first[2];
    ISecondBlocks1 = sheets.second[0], ISecondBlocks2 = sheets.second[1],
    ISecondBlocks3 = sheets.second[2];
    ISprites1 = sheets.sprites[0], ISprites2 = sheets.sprites[1], ISprites3 = sheets.sprites[2];
    ISprites1B = sheets.spritesB[0], ISprites2B = sheets.spritesB[1],
    ISprites3B = sheets.spritesB[2];
    IMisc1 = sheets.misc[0], IMisc2 = sheets.misc[1], IMisc3 = sheets.misc[2];
    IDark = sheets.dark;
    IDark2 = sheets.dark2;
    IRepel = sheets.repel;
    CreateMemoryPages();
    SetupSheetCells();
}

inline std::string ReferencePath(const std::string& name) {
    return std::string(LNF_SOURCE_DIR) + "/tests/render/reference/" + name + ".pcx.lz";
}

// Pixels that differ (by decoded colour) between two bitmaps of the same size; -1 when the
// sizes differ.
inline long DifferentPixels(BITMAP* a, BITMAP* b) {
    if (a->w != b->w || a->h != b->h) return -1;
    long n = 0;
    const int da = bitmap_color_depth(a), db = bitmap_color_depth(b);
    for (int y = 0; y < a->h; ++y)
        for (int x = 0; x < a->w; ++x) {
            const int pa = getpixel(a, x, y), pb = getpixel(b, x, y);
            if (getr_depth(da, pa) != getr_depth(db, pb) || getg_depth(da, pa) != getg_depth(db, pb) ||
                getb_depth(da, pa) != getb_depth(db, pb))
                ++n;
        }
    return n;
}

// Compares a picture with its reference; the message says what went wrong and where the
// actual picture was written.
inline bool MatchesReference(BITMAP* picture, const std::string& name, std::string& message) {
    const std::string reference = ReferencePath(name);
    const char* update = std::getenv("LNF_UPDATE_REFERENCES");
    packfile_password(nullptr);
    if (update != nullptr && std::string(update) == "1") {
        PACKFILE* out = pack_fopen(reference.c_str(), F_WRITE_PACKED);
        const bool written = out != nullptr && save_pcx_pf(out, picture, nullptr) == 0;
        if (out) pack_fclose(out);
        if (!written) message = "cannot write " + reference;
        return written;
    }
    long differ = -2;
    BITMAP* expected = nullptr;
    if (PACKFILE* in = pack_fopen(reference.c_str(), F_READ_PACKED)) {
        expected = load_pcx_pf(in, nullptr);
        pack_fclose(in);
    }
    if (expected) {
        differ = DifferentPixels(picture, expected);
        destroy_bitmap(expected);
        if (differ == 0) return true;
    }
    const std::string folder = std::string(LNF_BINARY_DIR) + "/render-actual";
    ::mkdir(folder.c_str(), 0755);
    const std::string actual = folder + "/" + name + ".pcx";
    save_bitmap(actual.c_str(), picture, nullptr);
    message = differ == -2 ? "no reference " + reference
                           : std::to_string(differ) + " pixels differ from " + reference;
    message += "; the picture drawn is " + actual;
    return false;
}

}  // namespace lnf::test
