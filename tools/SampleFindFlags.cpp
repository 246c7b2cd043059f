/*
 * Guards the squares where the party finds something or meets a locked door. CheckFindFlags works
 * on the map source and refuses an item that does not exist or a square shared with a teleport or
 * a person. KeepPeopleOffFinds works later, on the cell table: it marks the same squares in
 * NMapBlocks, so it must run after that table has been cleared and filled.
 */
#include "tools/SampleFindFlags.h"

#include "data/Codes.h"
#include "data/LNCStructs.h"
#include "data/LNFMaps.h"
#include "tools/SampleChecks.h"

namespace lnf::sample {

namespace {

bool Fail(std::string& error, const Where& where, const std::string& message) {
    error = where + ": " + message;
    return false;
}

// Locate's message goes to a throwaway string: a position that cannot be resolved counts as a
// different cell and leaves the caller's error alone.
bool SameCell(const SampleMap& map, const Position& p, const Where& where, int column, int row) {
    std::string ignored;
    int c = 0, r = 0;
    return Locate(map, p, where, c, r, ignored) && c == column && r == row;
}

bool Find(int type) {
    return type == FlagTypeHiddenItem || type == FlagTypeItemChest || type == FlagTypeGoldChest ||
           type == FlagTypeDoor;
}

}  // namespace

bool CheckFindFlags(const SampleMap& map, std::string& error) {
    const MapSource& s = map.source;
    for (const FlagSquareSource& f : s.flags) {
        if (!Find(f.type)) continue;
        int c = 0, r = 0;
        if (!Locate(map, f.at, f.where, c, r, error)) return false;
        // A gold chest's amount is a sum of gold, so no item is looked up. The range test comes
        // first and keeps ids from kItems up away from ItemNamed.
        if (f.type != FlagTypeGoldChest && (f.amount >= kItems || !ItemNamed(f.amount)))
            return Fail(error, f.where, "item " + std::to_string(f.amount) + " does not exist");
        for (const TeleportSource& t : s.teleports)
            if (SameCell(map, t.at, t.where, c, r)) return Fail(error, f.where, "the square is a teleport square");
        for (const PersonSource& p : s.people)
            if (SameCell(map, p.at, p.where, c, r)) return Fail(error, f.where, "a person stands on the square");
    }
    return true;
}

void KeepPeopleOffFinds(const SampleMap& map) {
    if (!map.Town()) return;
    for (const FlagSquareSource& f : map.source.flags) {
        std::string ignored;
        int c = 0, r = 0;
        if (Find(f.type) && Locate(map, f.at, f.where, c, r, ignored)) NMapBlocks[c][r].NPCUnWalkable = 1;
    }
}

}  // namespace lnf::sample
