/*
 * Lays segments directly over the global map and block tables to fix the order of bytes in their
 * files. A map is a run of planes, each holding one cell value for the whole grid, followed by the
 * people and then the flags. World and town maps use the same people and flag tables, so loading
 * either kind replaces what the other left there.
 */
#include "data/MapFileLayout.h"

#include <cstring>

#include "data/LNFMaps.h"

namespace lnf {

namespace {

// One plane: `member` of cells column 1..n, row 1..n, row fastest.
template <typename Cell, std::size_t N>
layout::Segment Plane(Cell (&cells)[N][N], int n, layout::Field member) {
    // A record here is a whole column of N cells. Moving the offset by one cell passes over row 0,
    // and the one-cell stride then takes the same member from [1][1], [1][2] .. [1][n] before
    // [2][1]. n must stay below N.
    layout::Field f = member;
    f.offset += sizeof(Cell);  // row 1
    f.count = n;
    f.stride = sizeof(Cell);
    return layout::Rows(cells, 1, n, {f});
}

layout::Segment People() {
    using layout::MakeField;
    return layout::Rows(NPC, 1, 50,
                        {LNF_FIELD(NPCDef, SpriteID), LNF_FIELD(NPCDef, SpeechID),
                         LNF_FIELD(NPCDef, Faceing), LNF_FIELD(NPCDef, Face), LNF_FIELD(NPCDef, PX),
                         LNF_FIELD(NPCDef, PY), LNF_FIELD(NPCDef, X), LNF_FIELD(NPCDef, Y),
                         LNF_FIELD(NPCDef, Stationary), LNF_FIELD(NPCDef, IsDead),
                         LNF_FIELD(NPCDef, NPCCount)});
}

layout::Segment Flags() {
    return layout::Rows(
        PermFlags, 1, 300,
        {LNF_FIELD(PermFlagsDef, Amount), LNF_FIELD(PermFlagsDef, ChestID),
         LNF_FIELD(PermFlagsDef, Count), LNF_FIELD(PermFlagsDef, DayNight),
         LNF_FIELD(PermFlagsDef, IsVisable), LNF_FIELD(PermFlagsDef, TX),
         LNF_FIELD(PermFlagsDef, TY), LNF_FIELD(PermFlagsDef, Type), LNF_FIELD(PermFlagsDef, X),
         LNF_FIELD(PermFlagsDef, Y), LNF_FIELD(PermFlagsDef, Category)});
}

}  // namespace

layout::FileLayout WorldMapLayout() {
    layout::FileLayout l;
    l.Add(Plane(MapBlocks, 499, LNF_FIELD(MapDef, ID1)));
    l.Add(Plane(MapBlocks, 499, LNF_FIELD(MapDef, ID2)));
    l.Add(Plane(MapBlocks, 499, LNF_FIELD(MapDef, BattleID)));
    l.Add(People());
    l.Add(Flags());
    return l;
}

layout::FileLayout TownMapLayout() {
    layout::FileLayout l;
    l.Add(Plane(NMapBlocks, 99, LNF_FIELD(NMapDef, ID1)));
    l.Add(Plane(NMapBlocks, 99, LNF_FIELD(NMapDef, ID2)));
    l.Add(Plane(NMapBlocks, 99, LNF_FIELD(NMapDef, BattleID)));
    l.Add(Plane(NMapBlocks, 99, LNF_FIELD(NMapDef, NPCUnWalkable)));
    l.Add(People());
    l.Add(Flags());
    return l;
}

layout::FileLayout BlockFileLayout() {
    layout::FileLayout l;
    // Record i gives seven values from Blocks1[i], then seven from Blocks2[i]. X and Y come last
    // in the first half but first in the second.
    l.Add(layout::Rows(
        Blocks1, 1, 500,
        {LNF_FIELD(BlocksDef, AnimateID), LNF_FIELD(BlocksDef, HPMPAmount),
         LNF_FIELD(BlocksDef, HPMPType), LNF_FIELD(BlocksDef, Passable),
         LNF_FIELD(BlocksDef, ShipPassable), LNF_FIELD(BlocksDef, X), LNF_FIELD(BlocksDef, Y),
         LNF_FIELD(BlocksDef, X).Of(Blocks2), LNF_FIELD(BlocksDef, Y).Of(Blocks2),
         LNF_FIELD(BlocksDef, AnimateID).Of(Blocks2), LNF_FIELD(BlocksDef, HPMPAmount).Of(Blocks2),
         LNF_FIELD(BlocksDef, HPMPType).Of(Blocks2), LNF_FIELD(BlocksDef, Passable).Of(Blocks2),
         LNF_FIELD(BlocksDef, ShipPassable).Of(Blocks2)}));
    return l;
}

std::string MapFolder(int gameId) {
    // Other ids go to the nearest folder: 0 gives Maps1, 4 gives Maps3.
    const int folder = gameId >= 3 ? 3 : (gameId < 1 ? 1 : gameId);
    return "LNFData/Maps" + std::to_string(folder) + "/";
}

std::string MapFilePath(int gameId, const char* name, std::size_t nameSize) {
    const std::size_t len = strnlen(name, nameSize);
    const std::string n(name, len);
    // The empty path is the only sign of refusal, so callers have to test for it. Two dots are
    // refused anywhere, even in "a..b".
    if (n.empty() || n.find('/') != std::string::npos || n.find('\\') != std::string::npos ||
        n.find("..") != std::string::npos)
        return std::string();
    return MapFolder(gameId) + n + ".dat";
}

}  // namespace lnf
