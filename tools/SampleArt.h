// The sample game's pictures, tunes and sounds, drawn and composed by program. The builder
// (SampleBuilder) lays them out in the library datafiles; this side only makes them.
//
// Every picture is drawn into a 16-bit bitmap at a given position. Where a picture is
// transparent, it leaves the mask colour (magenta, makecol(255, 0, 255)). Pictures are drawn
// in daylight; ApplyLight turns a finished sheet into its dusk or night version.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct BITMAP;

namespace lnf::sample {

enum class Light { Day = 1, Dusk = 2, Night = 3 };

// Tile kinds of layer 1 (opaque ground) and layer 2 (masked, drawn over layer 1). frame is 0
// or 1 for kinds that animate (the two phases of water, for instance); others ignore it.
// Layer-1 kinds include at least: "grass", "forest", "mountain", "water", "deepwater", "sand",
// "swamp" (hurts), "spring" (heals), "dirt", "floor", "wall", "roof", "wood", "carpet",
// "stone", "bridge", "cave" (a dark interior floor), "black".
// Layer-2 kinds include at least: "town", "castle", "cave_entrance", "tree", "house_wall",
// "house_roof", "house_door", "table", "counter", "sign", "flowers", "fence", "well", "stairs".
// Also drawn: layer 1 "bridge_h" (a bridge running east-west; "bridge" runs north-south),
// "path", "brick", "hills", "snow", "lava"; layer 2 "stairs_up", "bed", "barrel", "shelf",
// "rock", "grave", "pillar", "altar". Layer-1 tiles repeat seamlessly. Kinds with two frames:
// "water", "deepwater", "spring", "swamp", "lava".
std::vector<std::string> TileKinds(int layer);
bool DrawTile(BITMAP* bmp, int x, int y, int layer, const std::string& kind, int frame);

// Walking sprites: 32x32, on the mask colour. frame 1/2 down, 3/4 up, 5/6 right, 7/8 left.
// Looks include at least: "hero", "fighter", "mage", "thief", "villager", "elder", "woman",
// "child", "guard", "merchant", "priest", "innkeeper", "king", "undead", "ship", "bird".
// Also drawn: "princess", "knight", "sage", "sailor", "dancer", "monk".
std::vector<std::string> SpriteLooks();
bool DrawSprite(BITMAP* bmp, int x, int y, const std::string& look, int frame);

// The pieces of the misc sheet, 32x32 each: window pieces 1..9 (the 3x3 frame: 1 top-left,
// 2 top, 3 top-right, 4 left, 5 middle, 6 right, 7 bottom-left, 8 bottom, 9 bottom-right),
// piece 10 (unused, any picture), doors 1..7 (closed locked doors, masked), and the closed and
// the open chest (masked).
// The frame of the window pieces: the pixels along each outer edge of a piece that the border
// takes (the body lies inside them).
constexpr int kWindowFrame = 5;
void DrawWindowPiece(BITMAP* bmp, int x, int y, int piece);
void DrawDoor(BITMAP* bmp, int x, int y, int door);
void DrawChest(BITMAP* bmp, int x, int y, bool open);

// Turns a finished day sheet into its dusk or night version in place; the mask colour stays.
void ApplyLight(BITMAP* sheet, Light light);

// A monster picture of its own size (at most 80 wide and 80 high, masked), newly created.
// Looks include at least: "slime", "bat", "wolf", "goblin", "skeleton", "snake", "golem",
// "dragon". Also drawn: "ghost", "spider", "mushroom", "eye", and the colour variants
// "red_slime", "frost_wolf", "orc", "sea_snake", "ice_golem", "black_dragon".
std::vector<std::string> MonsterLooks();
BITMAP* MakeMonster(const std::string& look);

// The screen pictures, newly created, by object number of the screen datafile:
//  0 repel marker 80x80 (masked; its ring is centred on the player's tile as the frame places
//  the picture, at (6, 11)..(37, 42) of it), 1 target cursor 16x16 (masked), 2 darkness
//  640x480 (black with a masked hole around the player's tile at column 10, row 7), 3 the lit
//  darkness (a wider hole), 4 the acting-monster marker 16x16 (masked), 5..8 ending pictures
//  of games 1..4 (650x320), 9 the game-selection picture (500x600), 10..13 story pictures of
//  games 1..4 (650x320), 14..17 title pictures of games 1..4 (500x600). Title, story and ending
//  pictures carry the game's name. Other numbers give no picture.
BITMAP* MakeScreen(int object);

// Tune n (0..60) as a standard MIDI file; empty for other numbers. The jingles last as long
// as the game waits for them (0: 6.5 s, 1: 10 s, 2: 4.2 s, 44: 3 s; 3 about 5 s), the other
// tunes are loops of 10 to 30 seconds. TuneName says what a number is meant for (world map,
// town, cave, battle, ...), so map entries can pick their music: 10 world, 11 town, 4 cave,
// 5 castle, 12 shrine, 13 tower, 8 boss, 9 victory; the second game's set is 16..21, the
// third's 24..29, and 30..60 are further moods and variations.
std::vector<uint8_t> MakeTune(int n);
std::string TuneName(int n);

// Sound n (0..21): mono 16-bit signed samples at `freq` Hz; no samples for other numbers.
struct Pcm {
    int freq = 22050;
    std::vector<int16_t> samples;
};
Pcm MakeSound(int n);

}  // namespace lnf::sample
