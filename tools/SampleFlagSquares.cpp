/*
 * Takes the flag squares other than teleports from a source line to their PermFlags entries.
 * ReadFlagSquare turns a line into a FlagSquareSource, CheckFlagSquares tests the collected
 * squares against the map and its blocks, and PutFlagSquares stores them behind the teleports.
 * Positions stay as written, marker or coordinates, until Locate resolves them in the last two
 * steps.
 */
#include "tools/SampleFlagSquares.h"

#include "data/Codes.h"
#include "data/LNCStructs.h"
#include "tools/SampleMaps.h"
#include "tools/SampleShops.h"

namespace lnf::sample {

namespace {

bool Fail(std::string& error, const Where& where, const std::string& message) {
    error = where + ": " + message;
    return false;
}

// Returns 0 for a word that is none of these directives, which ReadFlagSquare passes on as "not
// mine".
int TypeOf(const std::string& directive) {
    if (directive == "chest") return FlagTypeItemChest;
    if (directive == "hidden") return FlagTypeHiddenItem;
    if (directive == "keyspot") return FlagTypeKeySpot;
    if (directive == "returnsquare") return FlagTypeReturnSquare;
    if (directive == "shop") return FlagTypeShop;
    if (directive == "gold") return FlagTypeGoldChest;
    if (directive == "door") return FlagTypeDoor;
    if (directive == "counter") return FlagTypeCounter;
    return 0;
}

}  // namespace

bool ReadFlagSquare(const std::string& directive, const std::vector<std::string>& words,
                    const Where& where, std::vector<FlagSquareSource>& out, std::string& error) {
    // Both "not one of these directives" and "wrong line" return false, so the caller tells them
    // apart by the error text; old text must be gone before the first return.
    error.clear();
    const int type = TypeOf(directive);
    if (type == 0) return false;
    FlagSquareSource f;
    f.type = type;
    f.where = where;
    long long n = 0;
    // The word count is tested first, so words[1] and words[2] exist. The upper limit is the
    // largest int16_t, the type PutFlagSquares stores: 32767 passes, 32768 is refused.
    if (words.size() != 3 || !ParsePosition(words[1], f.at) || !ParseInt(words[2], n) || n < 1 ||
        n > 32767)
        return Fail(error, where, "expected \"" + directive + " @X|col,row N\" with N 1 or more");
    f.amount = static_cast<int>(n);
    out.push_back(f);
    return true;
}

bool CheckFlagSquares(const SampleMap& map, const BlockTable& blocks, std::string& error) {
    for (const FlagSquareSource& f : map.source.flags) {
        int c = 0, r = 0;
        if (!Locate(map, f.at, f.where, c, r, error)) return false;
        if (f.type == FlagTypeShop) {
            if (!CheckShopSquare(map, blocks, f, c, r, error)) return false;
            continue;
        }
        // A key spot is faced and a counter is talked across, so both may lie on blocked cells.
        if (f.type != FlagTypeKeySpot && f.type != FlagTypeCounter && !OnFoot(map, blocks, c, r))
            return Fail(error, f.where, "the square cannot be walked onto");
        if (f.type == FlagTypeReturnSquare && f.amount >= kReturn)
            return Fail(error, f.where, "return points are 1.." + std::to_string(kReturn - 1));
    }
    return true;
}

bool PutFlagSquares(const SampleMap& map, int first, std::string& error) {
    // Teleports take the entries before `first`: with two of them the caller passes 3, and the
    // first square here goes into PermFlags[3].
    int i = first;
    for (const FlagSquareSource& f : map.source.flags) {
        int c = 0, r = 0;
        if (!Locate(map, f.at, f.where, c, r, error)) return false;
        if (i >= kPermFlags) return Fail(error, f.where, "a map holds at most 300 flag squares");
        PermFlagsDef& flag = PermFlags[i++];
        flag.Type = static_cast<int16_t>(f.type);
        flag.Amount = static_cast<int16_t>(f.amount);
        flag.X = static_cast<int16_t>(c - 1);  // kept the player's way: column - 1, row
        flag.Y = static_cast<int16_t>(r);
    }
    return true;
}

}  // namespace lnf::sample
