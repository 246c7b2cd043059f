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

bool SameCell(const SampleMap& map, const Position& p, const Where& where, int column, int row) {
    std::string ignored;
    int c = 0, r = 0;
    return Locate(map, p, where, c, r, ignored) && c == column && r == row;
}

}  // namespace

bool CheckFindFlags(const SampleMap& map, const BlockTable& blocks, std::string& error) {
    const MapSource& s = map.source;
    if (s.teleports.size() + s.findFlags.size() > 300)
        return Fail(error, s.path, "a map holds at most 300 flag squares");
    for (const FindFlagSource& f : s.findFlags) {
        int c = 0, r = 0;
        if (!Locate(map, f.at, f.where, c, r, error)) return false;
        const bool item = f.type == FlagTypeHiddenItem || f.type == FlagTypeItemChest;
        if ((item || f.type == FlagTypeDoor) && (f.amount < 1 || f.amount >= kItems || !ItemNamed(f.amount)))
            return Fail(error, f.where, "item " + std::to_string(f.amount) + " does not exist");
        if (f.type == FlagTypeGoldChest && (f.amount < 1 || f.amount > 32767))
            return Fail(error, f.where, "a chest holds 1..32767 gold");
        if (f.type != FlagTypeCounter && !OnFoot(map, blocks, c, r))
            return Fail(error, f.where, f.type == FlagTypeDoor
                                            ? "an open door must be walkable: put it on a floor"
                                            : "the party must be able to stand on a chest or a hidden item");
        for (const TeleportSource& t : s.teleports)
            if (SameCell(map, t.at, t.where, c, r))
                return Fail(error, f.where, "the square is a teleport square");
        if (f.type != FlagTypeCounter)
            for (const PersonSource& p : s.people)
                if (SameCell(map, p.at, p.where, c, r))
                    return Fail(error, f.where, "a person stands on the square");
    }
    return true;
}

bool PutFindFlags(const SampleMap& map, std::string& error) {
    const MapSource& s = map.source;
    int f = PermFlags[1].Count;
    for (const FindFlagSource& source : s.findFlags) {
        int c = 0, r = 0;
        if (!Locate(map, source.at, source.where, c, r, error)) return false;
        if (++f >= kPermFlags) return Fail(error, s.path, "a map holds at most 300 flag squares");
        PermFlagsDef& flag = PermFlags[f];
        flag.Type = static_cast<int16_t>(source.type);
        flag.Amount = static_cast<int16_t>(source.amount);
        flag.X = static_cast<int16_t>(c - 1);  // kept the player's way: column - 1, row
        flag.Y = static_cast<int16_t>(r);
        if (map.Town() && source.type != FlagTypeCounter) NMapBlocks[c][r].NPCUnWalkable = 1;
    }
    PermFlags[1].Count = static_cast<int16_t>(f);
    return true;
}

}  // namespace lnf::sample
