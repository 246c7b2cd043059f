// The text sources of the sample games (sample/README.md describes their forms): record files
// of "[kind ids]" sections with "Field = value" lines, tables of numbers, block and sprite
// lists, and maps drawn as character grids with a legend. This side only reads and checks the
// form; SampleBuilder gives the contents their meaning.
#pragma once

#include <string>
#include <vector>

namespace lnf::sample {

// "file:line", for messages.
using Where = std::string;

// One "Field = value" or "Field[elements] = value" line.
struct Assignment {
    std::string key;
    bool hasElements = false;
    std::vector<int> elements;  // the listed element indexes, ranges expanded
    std::string value;          // trimmed; surrounding double quotes removed
    Where where;
};

// One "[kind ids]" section, or one row of a "[table kind]" section.
struct Section {
    std::string kind;
    std::vector<int> ids;
    std::vector<Assignment> lines;
    Where where;
};

// Reads a record source. Every "[table kind]" row becomes a section of its own with one
// assignment per column.
bool ReadRecordSource(const std::string& path, std::vector<Section>& out, std::string& error);

// "3", "1-5", "1-5 8 10-12": the ids in the order given. False on anything else.
bool ParseIdList(const std::string& text, std::vector<int>& ids);
// A whole decimal integer with an optional sign.
bool ParseInt(const std::string& text, long long& value);

// One block of blocks.txt: "layer id name picture Passable ShipPassable [options]".
struct BlockSource {
    int layer = 1;
    int id = 0;
    std::string name;
    std::string kind;  // the tile kind of the picture
    int frame = 0;     // "water/1": frame 1 of the kind
    int passable = 0;
    int shipPassable = 0;
    std::string animate;  // name of the block shown in the other animation phase
    int hpmpType = 0;
    int hpmpAmount = 0;
    Where where;
};
bool ReadBlockSource(const std::string& path, std::vector<BlockSource>& out, std::string& error);

// One line of sprites.txt: "sprite look".
struct SpriteSource {
    int id = 0;
    std::string look;
    Where where;
};
bool ReadSpriteSource(const std::string& path, std::vector<SpriteSource>& out, std::string& error);

// A place on a map: the one cell of the grid drawn with `symbol` ("@S"), or a cell given by
// its column and row ("12,40").
struct Position {
    bool marker = false;
    char symbol = 0;
    int column = 0, row = 0;
};
// "@S" or "12,40" into a place; false on anything else.
bool ParsePosition(const std::string& word, Position& p);

struct LegendEntry {
    char symbol = 0;
    std::string layer1;  // block names
    std::string layer2;  // empty: nothing on layer 2
    int battle = 0;
    bool noPerson = false;  // town maps: people may not step here
    Where where;
};

struct PersonSource {
    Position at;
    int sprite = 0;
    int speech = 0;
    int facing = 1;  // 1 down, 2 up, 3 right, 4 left
    bool stationary = true;
    Where where;
};

struct TeleportSource {
    Position at;
    std::string targetMap;  // the map table name of the target
    Position target;
    int dayNight = 0;  // 0 any time, 1 day, 2 night
    Where where;
};

// A flag square other than a teleport (tools/SampleFlagSquares.h): its flag type and number.
struct FlagSquareSource {
    Position at;
    int type = 0;
    int amount = 0;
    Where where;
};

struct MapSource {
    std::string path;
    bool town = false;
    int originColumn = 1, originRow = 1;  // the cell of the grid's first character
    char fill = 0;                        // the legend entry of every cell off the grid
    std::vector<LegendEntry> legend;
    std::vector<std::string> grid;
    Where gridWhere;
    std::vector<PersonSource> people;
    std::vector<TeleportSource> teleports;
    std::vector<FlagSquareSource> flags;
    bool hasStart = false, hasShip = false, hasBird = false;
    Position start, ship, bird;
    Where startWhere, shipWhere, birdWhere;
};
bool ReadMapSource(const std::string& path, MapSource& out, std::string& error);

// The words of a line, split at blanks.
std::vector<std::string> Words(const std::string& line);
std::string Trim(const std::string& text);

}  // namespace lnf::sample
