// The pictures of the sample game's datafiles, drawn with SampleArt: the fifteen sheets of the
// graphics datafile in their object order, the eighteen screen pictures and one picture per
// monster.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tools/SampleMaps.h"
#include "tools/SampleSources.h"

struct BITMAP;

namespace lnf::sample {

struct BitmapDeleter {
    void operator()(BITMAP* bmp) const;
};
using Picture = std::unique_ptr<BITMAP, BitmapDeleter>;

// Sheet sizes: 25 columns of 32-pixel cells.
constexpr int kSheetWidth = 800;
constexpr int kSpriteSheetHeight = 832;    // sprite rows 0..25
constexpr int kSpriteSheetBHeight = 1184;  // sprite rows 26..62
constexpr int kMiscSheetWidth = 608;       // window pieces, doors, chests: 19 cells
constexpr int kMaxMonsterSize = 80;

// The sheet cell of frame f (1..8) of sprite s (1..195): n = (s - 1) * 8 + f, column n mod 25,
// row n div 25; rows from 26 on lie on the B sheets at row - 26.
void SpriteCell(int sprite, int frame, int& column, int& row);

// Graphics objects 0..14: sprites, layer-1 blocks, layer-2 blocks, misc, sprites B, each kind
// as day, dusk and night. Every block is drawn at its default cell (b mod 25, b div 25).
bool DrawGraphics(const BlockTable& blocks, const std::vector<SpriteSource>& sprites,
                  std::vector<Picture>& out, std::string& error);
// Screen objects 0..17.
bool DrawScreens(std::vector<Picture>& out, std::string& error);
// Monster pictures in monster order, each at most 80 x 80.
bool DrawMonsters(const std::vector<std::string>& looks, std::vector<Picture>& out, std::string& error);

// Checks the sprite list: ids 1..195, each once, with a look SampleArt draws.
bool CheckSprites(const std::vector<SpriteSource>& sprites, std::string& error);

}  // namespace lnf::sample
