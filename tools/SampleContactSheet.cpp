/*
 * Makes the sheet in two steps that share a BMP file: ComposeContactSheet lays out and draws the
 * pictures with the library and saves the BMP, then ConvertContactSheet has an outside program
 * turn it into the PNG and deletes it. The layout is computed in full before any drawing, because
 * the sheet's height depends on it.
 */
#include "tools/SampleContactSheet.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include <allegro.h>

namespace lnf::sample {

namespace {

constexpr int kWidth = 1664;
constexpr int kGap = 16;
constexpr int kLabel = 12;

// Single quotes for the shell; the paths come from the build, but stay safe all the same.
std::string Quoted(const std::string& s) {
    std::string q = "'";
    // A quote inside the text closes the string, adds an escaped quote and opens it again: a'b
    // becomes 'a'\''b'.
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

}  // namespace

bool ComposeContactSheet(const std::string& bmpPath, const std::vector<LabelledPicture>& pictures,
                         std::string& error) {
    // First pass places the pictures, the second draws them.
    struct Place {
        int x, y, w, h;
    };
    // Entry i belongs to pictures[i]; the drawing loop relies on the same order.
    std::vector<Place> places;
    int x = kGap, y = kGap, rowHeight = 0;
    for (const LabelledPicture& p : pictures) {
        // The scale must be at least 1, as it divides.
        const int w = p.bmp->w / p.scale, h = p.bmp->h / p.scale;
        // The first test keeps a picture wider than the sheet from leaving an empty row. Otherwise
        // x = 1500 and w = 160 give 1676, more than 1664, and start a new row.
        if (x > kGap && x + w + kGap > kWidth) {
            x = kGap;
            y += rowHeight + kGap;
            rowHeight = 0;
        }
        places.push_back({x, y + kLabel, w, h});
        // The font is 8 pixels wide, so a long label can need more room than its picture.
        x += std::max(w, 8 * static_cast<int>(p.label.size())) + kGap;
        rowHeight = std::max(rowHeight, h + kLabel);
    }
    const int height = y + rowHeight + kGap;
    BITMAP* sheet = create_bitmap(kWidth, height);
    if (!sheet) {
        error = "out of memory for the contact sheet";
        return false;
    }
    // A new bitmap holds random memory until it is cleared.
    clear_to_color(sheet, makecol(40, 40, 48));
    const int light = makecol(150, 150, 160), dark = makecol(110, 110, 120);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const Place& pl = places[i];
        // Cuts the checkerboard at the picture's edge: at a width of 20 the third square would
        // cover 16 to 23.
        set_clip_rect(sheet, pl.x, pl.y, pl.x + pl.w - 1, pl.y + pl.h - 1);
        for (int cy = 0; cy < pl.h; cy += 8)
            for (int cx = 0; cx < pl.w; cx += 8)
                rectfill(sheet, pl.x + cx, pl.y + cy, pl.x + cx + 7, pl.y + cy + 7,
                         ((cx + cy) / 8) % 2 ? dark : light);
        if (pictures[i].scale == 1)
            draw_sprite(sheet, pictures[i].bmp, pl.x, pl.y);
        else
            stretch_sprite(sheet, pictures[i].bmp, pl.x, pl.y, pl.w, pl.h);
        // The label lies above the picture, outside the clip set for it.
        set_clip_rect(sheet, 0, 0, kWidth - 1, height - 1);
        textout_ex(sheet, font, pictures[i].label.c_str(), pl.x, pl.y - kLabel + 2,
                   makecol(255, 255, 255), -1);
    }
    const bool saved = save_bitmap(bmpPath.c_str(), sheet, nullptr) == 0;
    destroy_bitmap(sheet);
    if (!saved) {
        error = bmpPath + ": cannot be written";
        return false;
    }
    return true;
}

bool ConvertContactSheet(const std::string& bmpPath, const std::string& pngPath, std::string& error) {
    const std::string command = "/usr/bin/convert " + Quoted(bmpPath) +
                                " -strip -define png:exclude-chunks=date,time " + Quoted(pngPath);
    const int status = std::system(command.c_str());
    // Removed before the status is looked at, so a failed conversion leaves no BMP behind.
    std::remove(bmpPath.c_str());
    if (status != 0) {
        error = pngPath + ": the converter failed (" + command + ")";
        return false;
    }
    return true;
}

}  // namespace lnf::sample
