/*
 * Turns block and map sources into the game's block file and map files, by way of the global
 * tables Blocks1, Blocks2, MapBlocks, NMapBlocks, NPC and PermFlags. ResolveBlocks comes first,
 * because LoadSampleMap looks up legend names in its table. CheckMap needs the whole map table
 * loaded, since teleports lead to other maps. WriteMapFile then clears the globals, fills them
 * from one map and encodes them, so maps are written one at a time. At supplies the cells and
 * Locate the positions for both checking and writing.
 */
#include "tools/SampleMaps.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

#include "data/Codes.h"
#include "data/FileIO.h"
#include "data/LNFMaps.h"
#include "data/MapFileLayout.h"
#include "tools/SampleArt.h"
#include "tools/SampleDatafile.h"
#include "tools/SampleFindFlags.h"
#include "tools/SampleFlagSquares.h"

namespace lnf::sample {

namespace {

// Returns false so that a check can set its message and leave in one statement.
bool Fail(std::string& error, const Where& where, const std::string& message) {
    error = where + ": " + message;
    return false;
}

std::string CellName(int column, int row) {
    return "column " + std::to_string(column) + ", row " + std::to_string(row);
}

// Block ids the engine treats specially: layer-1 74 and 75 and layer-2 32 and 33 are always
// free, and a teleport square over layer-1 block 32 freezes the game for ten seconds.
bool Reserved(int layer, int id) {
    return layer == 1 ? (id == 32 || id == 74 || id == 75) : (id == 32 || id == 33);
}

// The area a walker may reach: 15 cells off every edge of a world map (the world wraps there),
// and on a town map the positions whose view stays on the map (player x 10..88, y 8..91).
bool InsideWalkArea(const SampleMap& map, int column, int row) {
    if (!map.Town()) return column >= 16 && column <= 484 && row >= 16 && row <= 484;
    // The town limits are in player x, one less than the column, so columns 11..89 pass: column 10
    // gives x 9 and is refused.
    const int x = column - 1;
    return x >= 10 && x <= 88 && row >= 8 && row <= 91;
}

std::string WalkAreaText(const SampleMap& map) {
    return map.Town() ? "the town area (player x 10..88, y 8..91)"
                      : "the world area (columns and rows 16..484, away from the wrap)";
}

struct Square {
    int column, row;
};

// Appends in list order, so with an empty `out` entry i belongs to teleport i; CheckMap indexes
// both lists together. The first position that fails to resolve ends the run with its error.
bool LocateAll(const SampleMap& map, const std::vector<TeleportSource>& list, std::vector<Square>& out,
               std::string& error) {
    for (const TeleportSource& t : list) {
        Square s{};
        if (!Locate(map, t.at, t.where, s.column, s.row, error)) return false;
        out.push_back(s);
    }
    return true;
}

bool IsSquare(const std::vector<Square>& squares, int column, int row) {
    return std::any_of(squares.begin(), squares.end(),
                       [&](const Square& s) { return s.column == column && s.row == row; });
}

// The result points into `table`, so it holds only while the table is not changed. The first map
// of that name wins.
const SampleMap* FindMap(const std::vector<SampleMap>& table, const std::string& name) {
    for (const SampleMap& m : table)
        if (m.name == name) return &m;
    return nullptr;
}

}  // namespace

// Names are looked up per layer, so a layer-1 and a layer-2 block may share one. The pointer leads
// into `blocks` and does not outlast a change to that vector.
const BlockSource* BlockTable::Named(int layer, const std::string& name) const {
    for (const BlockSource& b : blocks)
        if (b.layer == layer && b.name == name) return &b;
    return nullptr;
}

const BlockSource* BlockTable::ById(int layer, int id) const {
    for (const BlockSource& b : blocks)
        if (b.layer == layer && b.id == id) return &b;
    return nullptr;
}

// Gives 0 for a layer without blocks, which is no valid id because ResolveBlocks starts them at 1.
int BlockTable::MaxId(int layer) const {
    int n = 0;
    for (const BlockSource& b : blocks)
        if (b.layer == layer) n = std::max(n, b.id);
    return n;
}

// Checks each block and then adds it, so the lookups for duplicates see the blocks before it and
// the error names the second use. After a failure the table holds just the blocks accepted so far
// and should not be used.
bool ResolveBlocks(const std::vector<BlockSource>& sources, BlockTable& table, std::string& error) {
    table.blocks.clear();
    for (const BlockSource& b : sources) {
        if (b.layer != 1 && b.layer != 2) return Fail(error, b.where, "the layer is 1 or 2");
        if (b.id < 1 || b.id >= kBlocks) return Fail(error, b.where, "block ids are 1..500");
        if (Reserved(b.layer, b.id))
            return Fail(error, b.where, "block " + std::to_string(b.id) + " of layer " +
                                            std::to_string(b.layer) +
                                            " has a fixed meaning in the engine; use another id");
        if (table.ById(b.layer, b.id)) return Fail(error, b.where, "the id is used twice");
        if (table.Named(b.layer, b.name)) return Fail(error, b.where, "the name is used twice");
        const std::vector<std::string> kinds = TileKinds(b.layer);
        if (std::find(kinds.begin(), kinds.end(), b.kind) == kinds.end())
            return Fail(error, b.where, "no picture \"" + b.kind + "\" on layer " +
                                            std::to_string(b.layer));
        if (b.frame < 0 || b.frame > 1) return Fail(error, b.where, "frames are 0 and 1");
        // The two layers have different ranges: layer 1 may use values up to PassableLeftOnly,
        // layer 2 stops at PassableBlocked.
        const int maxPassable = b.layer == 1 ? PassableLeftOnly : PassableBlocked;
        if (b.passable < 0 || b.passable > maxPassable)
            return Fail(error, b.where, "Passable is 0.." + std::to_string(maxPassable));
        if (b.shipPassable < 0 || b.shipPassable > 1)
            return Fail(error, b.where, "ShipPassable is 0 or 1");
        if (b.hpmpType < 0 || b.hpmpType > HPMPTypeEncounters || b.hpmpAmount < 0 ||
            b.hpmpAmount > 32767)
            return Fail(error, b.where, "hpmp is a type 0..7 and an amount 0..32767");
        table.blocks.push_back(b);
    }
    // Animation partners need a second pass, because a block may name one that stands later in the
    // source. The partner must be on the same layer.
    for (const BlockSource& b : table.blocks)
        if (!b.animate.empty() && !table.Named(b.layer, b.animate))
            return Fail(error, b.where, "no block \"" + b.animate + "\" to animate with");
    return true;
}

// Expects a table that passed ResolveBlocks: the ids index the global arrays unchecked, and the
// animation partner is used without a null test.
bool WriteBlockFile(const BlockTable& table, std::string& error) {
    // Clearing first leaves zeros at ids the table does not define, instead of values from earlier
    // use.
    std::memset(Blocks1, 0, sizeof Blocks1);
    std::memset(Blocks2, 0, sizeof Blocks2);
    for (const BlockSource& b : table.blocks) {
        BlocksDef& d = b.layer == 1 ? Blocks1[b.id] : Blocks2[b.id];
        // The picture position follows from the id, 25 to a row: block 57 gets X 7 and Y 2.
        d.X = static_cast<int16_t>(b.id % 25);
        d.Y = static_cast<int16_t>(b.id / 25);
        d.Passable = static_cast<int16_t>(b.passable);
        d.ShipPassable = static_cast<int16_t>(b.shipPassable);
        d.AnimateID = static_cast<int16_t>(b.animate.empty() ? 0 : table.Named(b.layer, b.animate)->id);
        d.HPMPType = static_cast<int16_t>(b.hpmpType);
        d.HPMPAmount = static_cast<int16_t>(b.hpmpAmount);
    }
    if (!SaveLayout(kBlockFilePath, BlockFileLayout())) {
        error = DataError();
        return false;
    }
    return true;
}

// The grid covers just part of the map; a cell outside it takes the fill symbol. With originColumn
// 20, column 22 reads grid index 2 and column 19 gives -1, hence fill. A symbol missing from the
// legend yields a default MapCell, which LoadSampleMap rules out for maps it accepts.
MapCell SampleMap::At(int column, int row) const {
    const int r = row - source.originRow, c = column - source.originColumn;
    char symbol = source.fill;
    if (r >= 0 && r < static_cast<int>(source.grid.size()) && c >= 0 &&
        c < static_cast<int>(source.grid[r].size()))
        symbol = source.grid[r][c];
    const auto it = legend.find(symbol);
    return it == legend.end() ? MapCell() : it->second;
}

// Starts from an empty SampleMap, so nothing of an earlier load remains. Legend names become block
// ids here, and later steps work with ids. On failure `map` is left partly filled.
bool LoadSampleMap(int id, const std::string& name, const std::string& path,
                   const BlockTable& blocks, SampleMap& map, std::string& error) {
    map = SampleMap();
    map.id = id;
    map.name = name;
    if (!ReadMapSource(path, map.source, error)) return false;
    MapSource& s = map.source;
    for (const LegendEntry& e : s.legend) {
        if (e.symbol == '#') return Fail(error, e.where, "'#' starts a comment; use another symbol");
        MapCell cell;
        const BlockSource* b1 = blocks.Named(1, e.layer1);
        if (!b1) return Fail(error, e.where, "no layer-1 block \"" + e.layer1 + "\"");
        cell.id1 = b1->id;
        // The second layer is optional: without a name, id2 keeps its default, and OnFoot and
        // Sailable read 0 as no block.
        if (!e.layer2.empty()) {
            const BlockSource* b2 = blocks.Named(2, e.layer2);
            if (!b2) return Fail(error, e.where, "no layer-2 block \"" + e.layer2 + "\"");
            cell.id2 = b2->id;
        }
        if (e.battle < 0 || e.battle >= kBattles)
            return Fail(error, e.where, "encounter groups are 1..1000");
        cell.battle = e.battle;
        cell.noPerson = e.noPerson;
        if (e.noPerson && !s.town) return Fail(error, e.where, "noperson is for town maps");
        map.legend[e.symbol] = cell;
    }
    // Together with the symbol test on the grid rows below, this ensures that At finds a legend
    // entry for any cell, inside the grid or out.
    if (!s.fill || !map.legend.count(s.fill))
        return Fail(error, path + ":1", "\"fill\" must name a legend symbol");
    const std::size_t width = s.grid[0].size();
    for (std::size_t r = 0; r < s.grid.size(); ++r) {
        const Where where = s.gridWhere + " (grid row " + std::to_string(r + 1) + ")";
        if (s.grid[r].size() != width)
            return Fail(error, where, "every grid row has the width of the first (" +
                                          std::to_string(width) + ")");
        for (char ch : s.grid[r])
            if (!map.legend.count(ch))
                return Fail(error, where, std::string("symbol '") + ch + "' is not in the legend");
    }
    const int last = map.Last();
    // The last covered cell is origin + size - 1: a grid 10 wide from column 5 ends at column 14,
    // which may equal Last() but not pass it.
    if (s.originColumn < 1 || s.originRow < 1 ||
        s.originColumn + static_cast<int>(width) - 1 > last ||
        s.originRow + static_cast<int>(s.grid.size()) - 1 > last)
        return Fail(error, s.gridWhere, "the grid does not fit the map's cells 1.." + std::to_string(last));
    return true;
}

// Resolves a position given as coordinates or as a marker symbol in the grid. `column` and `row`
// may be written even when it returns false, so use them only after success.
bool Locate(const SampleMap& map, const Position& p, const Where& where, int& column, int& row,
            std::string& error) {
    if (!p.marker) {
        column = p.column;
        row = p.row;
        if (column < 1 || row < 1 || column > map.Last() || row > map.Last())
            return Fail(error, where, CellName(column, row) + " is off the map " + map.name);
        return true;
    }
    // The scan goes on after a hit in order to count, since a repeated marker would be ambiguous.
    // With origin column 10 and row 20, a marker at grid index c 3, r 2 is column 13, row 22. Fill
    // cells around the grid are not searched.
    int found = 0;
    for (std::size_t r = 0; r < map.source.grid.size(); ++r)
        for (std::size_t c = 0; c < map.source.grid[r].size(); ++c)
            if (map.source.grid[r][c] == p.symbol) {
                ++found;
                column = map.source.originColumn + static_cast<int>(c);
                row = map.source.originRow + static_cast<int>(r);
            }
    if (found != 1)
        return Fail(error, where, std::string("marker '") + p.symbol + "' appears " +
                                      std::to_string(found) + " times in the grid of " + map.name +
                                      "; a marker names exactly one cell");
    return true;
}

// On layer 1 just the value 1 blocks, so the other nonzero passable values still count as
// walkable; on layer 2 any nonzero value blocks. A cell ships can use is not walkable, and neither
// is one whose layer-1 id is not in the table.
bool OnFoot(const SampleMap& map, const BlockTable& blocks, int column, int row) {
    const MapCell c = map.At(column, row);
    const BlockSource* b1 = blocks.ById(1, c.id1);
    const BlockSource* b2 = c.id2 ? blocks.ById(2, c.id2) : nullptr;
    return b1 && b1->passable != 1 && b1->shipPassable == 0 && (!b2 || b2->passable == 0);
}

// Stricter than OnFoot on layer 1: passable must be exactly 0. As shipPassable must be 1 here and
// 0 there, no cell is both sailable and walkable.
bool Sailable(const SampleMap& map, const BlockTable& blocks, int column, int row) {
    const MapCell c = map.At(column, row);
    const BlockSource* b1 = blocks.ById(1, c.id1);
    const BlockSource* b2 = c.id2 ? blocks.ById(2, c.id2) : nullptr;
    return b1 && b1->passable == 0 && b1->shipPassable == 1 && (!b2 || b2->passable == 0);
}

// Stops at the first problem, with the message in `error`. `table` must hold the other maps
// already, because each teleport is followed to its arrival cell.
bool CheckMap(const SampleMap& map, const std::vector<SampleMap>& table, const BlockTable& blocks,
              std::string& error) {
    const MapSource& s = map.source;
    const int last = map.Last();
    // Fill cells are scanned too. A walkable fill therefore fails at column 1, row 1 unless the
    // grid covers the outer strip with blocked cells.
    for (int c = 1; c <= last; ++c)
        for (int r = 1; r <= last; ++r)
            if (OnFoot(map, blocks, c, r) && !InsideWalkArea(map, c, r))
                return Fail(error, s.path, "the cell at " + CellName(c, r) +
                                               " can be walked on but lies outside " +
                                               WalkAreaText(map));
    if (s.people.size() > 50) return Fail(error, s.path, "a map holds at most 50 people");
    // Teleports and the other flag squares share PermFlags, so the limit applies to their sum: 200
    // teleports and 101 flags are refused.
    if (s.teleports.size() + s.flags.size() > 300)
        return Fail(error, s.path, "a map holds at most 300 flag squares");
    std::vector<Square> squares;
    if (!LocateAll(map, s.teleports, squares, error)) return false;
    // Grows as people are accepted, so each person is compared with those before and the error
    // names the later one.
    std::vector<Square> taken;
    for (const PersonSource& p : s.people) {
        int c = 0, r = 0;
        if (!Locate(map, p.at, p.where, c, r, error)) return false;
        if (!OnFoot(map, blocks, c, r))
            return Fail(error, p.where, "a person stands on a cell that cannot be walked on");
        if (IsSquare(squares, c, r)) return Fail(error, p.where, "a person stands on a teleport square");
        if (IsSquare(taken, c, r)) return Fail(error, p.where, "two people stand on one cell");
        taken.push_back({c, r});
    }
    for (std::size_t i = 0; i < s.teleports.size(); ++i) {
        const TeleportSource& t = s.teleports[i];
        if (!OnFoot(map, blocks, squares[i].column, squares[i].row))
            return Fail(error, t.where, "the teleport square cannot be walked onto");
        const SampleMap* target = FindMap(table, t.targetMap);
        if (!target) return Fail(error, t.where, "no map \"" + t.targetMap + "\" in this map table");
        int c = 0, r = 0;
        // The arrival position belongs to the target map: a marker is searched in that map's grid,
        // not in this one's.
        if (!Locate(*target, t.target, t.where, c, r, error)) return false;
        // The area test is repeated for the target because its own CheckMap may not have run yet.
        if (!OnFoot(*target, blocks, c, r) || !InsideWalkArea(*target, c, r))
            return Fail(error, t.where, "the arrival cell " + CellName(c, r) + " of " + target->name +
                                            " cannot be walked on");
        // Arriving on another teleport square is refused, even when that square is on the same
        // map.
        std::vector<Square> targetSquares;
        if (!LocateAll(*target, target->source.teleports, targetSquares, error)) return false;
        if (IsSquare(targetSquares, c, r))
            return Fail(error, t.where, "the arrival cell is itself a teleport square of " + target->name);
        for (const PersonSource& p : target->source.people) {
            int pc = 0, pr = 0;
            if (Locate(*target, p.at, p.where, pc, pr, error) && pc == c && pr == r)
                return Fail(error, t.where, "a person of " + target->name + " stands on the arrival cell");
        }
    }
    // Flag squares come last; CheckFindFlags adds its item and overlap tests once CheckFlagSquares
    // has found the squares themselves valid.
    return CheckFlagSquares(map, blocks, error) && CheckFindFlags(map, error);
}

namespace {

// The cells of a map into the cell table of its kind, which is cleared first; a town's cells
// also keep where people may not walk.
template <typename Cell, std::size_t N>
void PutCells(const SampleMap& map, Cell (&cells)[N][N]) {
    // The array comes by reference, so sizeof covers the whole table. Row and column 0 stay zero,
    // as cells count from 1.
    std::memset(cells, 0, sizeof cells);
    const int last = map.Last();
    for (int c = 1; c <= last; ++c)
        for (int r = 1; r <= last; ++r) {
            const MapCell cell = map.At(c, r);
            Cell& d = cells[c][r];
            d.ID1 = static_cast<int16_t>(cell.id1);
            d.ID2 = static_cast<int16_t>(cell.id2);
            d.BattleID = static_cast<int16_t>(cell.battle);
            // Decided at compile time, so the template also builds for a cell type that has no
            // NPCUnWalkable member.
            if constexpr (std::is_same<Cell, NMapDef>::value)
                d.NPCUnWalkable = cell.noPerson ? 1 : 0;
        }
}

}  // namespace

// Expects a map that passed CheckMap, whose limits on people and flag squares keep the fixed
// tables from overflowing. A failure can leave the global tables partly filled.
bool WriteMapFile(const SampleMap& map, const std::vector<SampleMap>& table, const std::string& path,
                  std::string& error) {
    const MapSource& s = map.source;
    std::memset(NPC, 0, sizeof NPC);
    std::memset(PermFlags, 0, sizeof PermFlags);
    // The cells must go in before teleports and finds are handled: PutCells clears the table and
    // would wipe their NPCUnWalkable marks.
    if (map.Town())
        PutCells(map, NMapBlocks);
    else
        PutCells(map, MapBlocks);
    for (std::size_t i = 0; i < s.people.size(); ++i) {
        const PersonSource& p = s.people[i];
        // People are stored from entry 1, so person i of the source becomes NPC[i + 1] and entry 0
        // stays zero.
        NPCDef& n = NPC[i + 1];
        int c = 0, r = 0;
        if (!Locate(map, p.at, p.where, c, r, error)) return false;
        n.SpriteID = static_cast<int16_t>(p.sprite);
        n.SpeechID = static_cast<int16_t>(p.speech);
        n.Faceing = static_cast<int16_t>(p.facing);
        // Facings 1, 2, 3 and 4 become Face 1, 3, 5 and 7.
        n.Face = static_cast<int16_t>(2 * p.facing - 1);
        n.X = static_cast<int16_t>(c);  // people keep their cell itself
        n.Y = static_cast<int16_t>(r);
        n.Stationary = p.stationary ? 1 : 0;
    }
    // The count for the whole map sits in entry 1, and is written as 0 there when the map has no
    // people.
    NPC[1].NPCCount = static_cast<int16_t>(s.people.size());
    for (std::size_t i = 0; i < s.teleports.size(); ++i) {
        const TeleportSource& t = s.teleports[i];
        const SampleMap* target = FindMap(table, t.targetMap);
        int c = 0, r = 0, tc = 0, tr = 0;
        // The null test comes first, so the target is not dereferenced when its name is unknown.
        // Locate sets its own error, which is why a message is added just for the missing map.
        if (!target || !Locate(map, t.at, t.where, c, r, error) ||
            !Locate(*target, t.target, t.where, tc, tr, error)) {
            if (!target) error = t.where + ": no map \"" + t.targetMap + "\"";
            return false;
        }
        PermFlagsDef& f = PermFlags[i + 1];
        f.Type = FlagTypeTeleport;
        f.Amount = static_cast<int16_t>(target->id);
        f.X = static_cast<int16_t>(c - 1);  // flags are kept the player's way: column - 1, row
        f.Y = static_cast<int16_t>(r);
        // The arrival cell gets the same shift as the square: column 12 on the target map is
        // stored as TX 11, while the row stays as it is.
        f.TX = static_cast<int16_t>(tc - 1);
        f.TY = static_cast<int16_t>(tr);
        f.DayNight = static_cast<int16_t>(t.dayNight);
        // People must not wander onto the way out.
        if (map.Town()) NMapBlocks[c][r].NPCUnWalkable = 1;
    }
    // The squares follow directly on the teleports: with four teleports they start at entry 5,
    // leaving no gap within the count stored below.
    if (!PutFlagSquares(map, static_cast<int>(s.teleports.size()) + 1, error)) return false;
    KeepPeopleOffFinds(map);
    // Entry 1 carries the count of teleports and other flag squares together, matching the entries
    // filled from 1 on.
    PermFlags[1].Count = static_cast<int16_t>(s.teleports.size() + s.flags.size());
    PermFlags[2].Count = 0;  // no day-or-night twin
    std::vector<uint8_t> bytes;
    std::string why;
    // The layout must match the cell table filled above, town or world. Encoding goes to memory
    // first, so a failure here returns before WritePackedFile is called.
    if (!layout::Encode(map.Town() ? TownMapLayout() : WorldMapLayout(), bytes, why)) {
        error = path + ": " + why;
        return false;
    }
    return WritePackedFile(path, bytes, error);
}

}  // namespace lnf::sample
