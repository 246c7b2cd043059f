// The sample maps: block definitions from blocks.txt, map sources turned into cells, people
// and teleport squares, the checks that keep a map playable, and the writing of the map files
// and of LNC.dat.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/SampleSources.h"

namespace lnf::sample {

struct BlockTable {
    std::vector<BlockSource> blocks;

    const BlockSource* Named(int layer, const std::string& name) const;
    const BlockSource* ById(int layer, int id) const;
    int MaxId(int layer) const;
};

// Checks the block list (ids 1..500, unique names and ids per layer, known tile kinds,
// animation partners, codes in range; the ids the engine treats specially are refused) and
// resolves it.
bool ResolveBlocks(const std::vector<BlockSource>& sources, BlockTable& table, std::string& error);

// Fills Blocks1 and Blocks2 (their sheet cell is the block's default cell, b mod 25, b div 25)
// and writes LNC.dat.
bool WriteBlockFile(const BlockTable& table, std::string& error);

struct MapCell {
    int id1 = 0, id2 = 0, battle = 0;
    bool noPerson = false;
};

struct SampleMap {
    int id = 0;          // map table entry
    std::string name;    // map table Name, the file name
    MapSource source;
    std::map<char, MapCell> legend;

    bool Town() const { return source.town; }
    int Last() const { return Town() ? 99 : 499; }  // last column and row
    MapCell At(int column, int row) const;          // a grid cell, or the fill
};

// Reads <folder>/<name>.map and resolves its legend against the blocks.
bool LoadSampleMap(int id, const std::string& name, const std::string& path,
                   const BlockTable& blocks, SampleMap& map, std::string& error);

// The cell of a position on a map: the one grid cell drawn with a marker's symbol, or the
// column and row given.
bool Locate(const SampleMap& map, const Position& p, const Where& where, int& column, int& row,
            std::string& error);

// A cell the party can enter on foot, or sail onto.
bool OnFoot(const SampleMap& map, const BlockTable& blocks, int column, int row);
bool Sailable(const SampleMap& map, const BlockTable& blocks, int column, int row);

// The map's own checks and those of its teleport squares against the other maps of its table:
// every walkable cell, person, square and target away from the edges, every square and target
// walkable, people on free cells, a named target map with a walkable arrival cell.
bool CheckMap(const SampleMap& map, const std::vector<SampleMap>& table, const BlockTable& blocks,
              std::string& error);

// Fills the cell, people and flag tables from the map and writes its packed map file.
bool WriteMapFile(const SampleMap& map, const std::vector<SampleMap>& table, const std::string& path,
                  std::string& error);

}  // namespace lnf::sample
