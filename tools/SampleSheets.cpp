/*
 * Draws the sample game's pictures into memory bitmaps and hands them over through out as owning
 * Picture pointers in object order. DrawGraphics paints five day sheets first and then passes them
 * to AddLitSet, which adds the dusk and night copies, so the order of those last calls fixes the
 * numbering. The drawing functions clear out at their start and stop at the first failure with a
 * message in error. CheckSprites belongs before DrawGraphics, which places frames by sprite id
 * without a range test.
 */
#include "tools/SampleSheets.h"

#include <algorithm>

#include <allegro.h>

#include "engine/NewWorld.h"
#include "tools/SampleArt.h"

namespace lnf::sample {

namespace {

constexpr int kCell = 32;

// Returns an empty Picture when create_bitmap fails, so callers test the result before drawing.
// The clear is needed because Allegro leaves a new bitmap's pixels undefined.
Picture NewPicture(int w, int h, int colour) {
    Picture p(create_bitmap(w, h));
    if (p) clear_to_color(p.get(), colour);
    return p;
}

// Allegro's masked drawing skips magenta above 8-bit colour. The value follows the current colour
// depth, so it is computed at run time and not kept as a constant.
int MaskColour() { return makecol(255, 0, 255); }

// The day sheet and its dusk and night copies, in the order of the datafile's sets.
bool AddLitSet(Picture day, std::vector<Picture>& out, std::string& error) {
    if (!day) {
        error = "out of memory for a sheet";
        return false;
    }
    Picture dusk(create_bitmap(day->w, day->h)), night(create_bitmap(day->w, day->h));
    if (!dusk || !night) {
        error = "out of memory for a sheet";
        return false;
    }
    // Both copies come from the day sheet before any light is applied, so night is not darkened on
    // top of dusk.
    blit(day.get(), dusk.get(), 0, 0, 0, 0, day->w, day->h);
    blit(day.get(), night.get(), 0, 0, 0, 0, day->w, day->h);
    ApplyLight(dusk.get(), Light::Dusk);
    ApplyLight(night.get(), Light::Night);
    out.push_back(std::move(day));
    out.push_back(std::move(dusk));
    out.push_back(std::move(night));
    return true;
}

}  // namespace

void BitmapDeleter::operator()(BITMAP* bmp) const {
    if (bmp) destroy_bitmap(bmp);
}

void SpriteCell(int sprite, int frame, int& column, int& row) {
    // Frames start at 1, so cell 0 stays unused. Sprite 82 crosses the sheet border: frame 1 gives
    // n = 649, column 24, row 25, and frame 2 gives n = 650, column 0, row 26.
    const int n = (sprite - 1) * 8 + frame;
    column = n % 25;
    row = n / 25;
}

bool CheckSprites(const std::vector<SpriteSource>& sprites, std::string& error) {
    const std::vector<std::string> looks = SpriteLooks();
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        const SpriteSource& s = sprites[i];
        // SpriteCell relies on this range: id 0 with frame 1 would give n = -7 and a negative
        // column.
        if (s.id < 1 || s.id > SpriteMax) {
            error = s.where + ": sprite ids are 1.." + std::to_string(SpriteMax);
            return false;
        }
        for (std::size_t j = 0; j < i; ++j)
            if (sprites[j].id == s.id) {
                error = s.where + ": sprite " + std::to_string(s.id) + " is given twice";
                return false;
            }
        if (std::find(looks.begin(), looks.end(), s.look) == looks.end()) {
            error = s.where + ": no sprite look \"" + s.look + "\"";
            return false;
        }
    }
    return true;
}

bool DrawGraphics(const BlockTable& blocks, const std::vector<SpriteSource>& sprites,
                  std::vector<Picture>& out, std::string& error) {
    out.clear();
    const int mask = MaskColour();

    // Sprites: the main sheet holds rows 0..25, the B sheet rows 26 and up.
    Picture main = NewPicture(kSheetWidth, kSpriteSheetHeight, mask);
    Picture second = NewPicture(kSheetWidth, kSpriteSheetBHeight, mask);
    if (!main || !second) {
        error = "out of memory for the sprite sheets";
        return false;
    }
    for (const SpriteSource& s : sprites)
        for (int f = 1; f <= 8; ++f) {
            int c = 0, r = 0;
            SpriteCell(s.id, f, c, r);
            // Chosen per frame, as one sprite's frames can fall on both sheets; row 26 becomes row
            // 0 of the second.
            BITMAP* sheet = r <= 25 ? main.get() : second.get();
            const int y = (r <= 25 ? r : r - 26) * kCell;
            if (!DrawSprite(sheet, c * kCell, y, s.look, f)) {
                error = s.where + ": sprite look \"" + s.look + "\" cannot be drawn";
                return false;
            }
        }

    // Blocks at their default cells.
    const int rows = std::max(13, std::max(blocks.MaxId(1), blocks.MaxId(2)) / 25 + 1);
    // The minimum of 13 rows holds ids up to 324; a highest id of 325 gives 325 / 25 + 1 = 14.
    // Layer 1 starts black, layer 2 in the mask colour, so its cells without a block stay
    // see-through.
    Picture layer1 = NewPicture(kSheetWidth, rows * kCell, makecol(0, 0, 0));
    Picture layer2 = NewPicture(kSheetWidth, rows * kCell, mask);
    if (!layer1 || !layer2) {
        error = "out of memory for the block sheets";
        return false;
    }
    for (const BlockSource& b : blocks.blocks) {
        BITMAP* sheet = b.layer == 1 ? layer1.get() : layer2.get();
        if (!DrawTile(sheet, (b.id % 25) * kCell, (b.id / 25) * kCell, b.layer, b.kind, b.frame)) {
            error = b.where + ": picture \"" + b.kind + "\" cannot be drawn";
            return false;
        }
    }

    // Window pieces 1..10 in cells 0..9, doors 1..7 in cells 10..16, chests in 17 and 18.
    Picture misc = NewPicture(kMiscSheetWidth, kCell, mask);
    if (!misc) {
        error = "out of memory for the misc sheet";
        return false;
    }
    for (int piece = 1; piece <= 10; ++piece) DrawWindowPiece(misc.get(), (piece - 1) * kCell, 0, piece);
    for (int door = 1; door <= 7; ++door) DrawDoor(misc.get(), (9 + door) * kCell, 0, door);
    DrawChest(misc.get(), 17 * kCell, 0, false);
    DrawChest(misc.get(), 18 * kCell, 0, true);

    // The chain stops at the first failure, so earlier sets may already be in out when it returns
    // false. The sheets are moved from and must not be used afterwards.
    return AddLitSet(std::move(main), out, error) && AddLitSet(std::move(layer1), out, error) &&
           AddLitSet(std::move(layer2), out, error) && AddLitSet(std::move(misc), out, error) &&
           AddLitSet(std::move(second), out, error);
}

bool DrawScreens(std::vector<Picture>& out, std::string& error) {
    out.clear();
    for (int object = 0; object < 18; ++object) {
        Picture p(MakeScreen(object));
        if (!p) {
            error = "screen picture " + std::to_string(object) + " cannot be drawn";
            return false;
        }
        out.push_back(std::move(p));
    }
    return true;
}

bool DrawMonsters(const std::vector<std::string>& looks, std::vector<Picture>& out, std::string& error) {
    out.clear();
    for (std::size_t i = 0; i < looks.size(); ++i) {
        Picture p(MakeMonster(looks[i]));
        if (!p) {
            error = "monster " + std::to_string(i + 1) + ": picture \"" + looks[i] + "\" cannot be drawn";
            return false;
        }
        if (p->w > kMaxMonsterSize || p->h > kMaxMonsterSize) {
            error = "monster " + std::to_string(i + 1) + ": picture \"" + looks[i] + "\" is " +
                    std::to_string(p->w) + "x" + std::to_string(p->h) + ", larger than 80x80";
            return false;
        }
        out.push_back(std::move(p));
    }
    return true;
}

}  // namespace lnf::sample
