/*
 * Validates shop data in two parts: CheckShopRecords walks the global shop table, and
 * CheckShopSquare tests one counter on a map against that table and its surroundings. Both stop at
 * the first problem, put its place and reason in error and return false.
 */
#include "tools/SampleShops.h"

#include "data/Codes.h"
#include "data/LNCStructs.h"
#include "tools/SampleChecks.h"

namespace lnf::sample {

namespace {

bool Fail(std::string& error, const std::string& where, const std::string& message) {
    error = where + ": " + message;
    return false;
}

// The range test comes first because it guards the Shops index; record 0 never counts as a shop.
bool ShopNamed(int id) { return id >= 1 && id < kShops && Named(Shops[id].Name); }

}  // namespace

bool CheckShopRecords(std::string& error) {
    for (int id = 1; id < kShops; ++id) {
        const ShopDef& shop = Shops[id];
        if (!Named(shop.Name)) continue;
        const std::string at = "shop " + std::to_string(id);
        if (shop.ShopType == ShopTypeInn) {
            if (shop.InnPrice < 1) return Fail(error, at, "an inn needs a price for the night");
            // An inn is done after its price; its item list is not looked at.
            continue;
        }
        if (shop.ShopType != ShopTypeShop) return Fail(error, at, "ShopType is 0 (shop) or 1 (inn)");
        if (shop.ItemCount < 1 || shop.ItemCount > 7)
            return Fail(error, at, "a shop offers 1 to 7 items (ItemCount)");
        // Rows start at 1, so ItemCount 3 reads ItemID[1] to ItemID[3]. The range test on item
        // precedes both lookups by it.
        for (int row = 1; row <= shop.ItemCount; ++row) {
            const int item = shop.ItemID[row];
            if (item < 1 || item >= kItems || !ItemNamed(item))
                return Fail(error, at, "ItemID[" + std::to_string(row) + "] names no item");
            if (Items[item].BuyPrice < 1)
                return Fail(error, at, "item " + std::to_string(item) + " has no buying price");
        }
    }
    return true;
}

bool CheckShopSquare(const SampleMap& map, const BlockTable& blocks, const FlagSquareSource& square,
                     int column, int row, std::string& error) {
    const int c = column, r = row;
    if (!ShopNamed(square.amount))
        return Fail(error, square.where, "shop " + std::to_string(square.amount) + " is no named shop record");
    for (const TeleportSource& t : map.source.teleports) {
        int tc = 0, tr = 0;
        if (Locate(map, t.at, t.where, tc, tr, error) && tc == c && tr == r)
            return Fail(error, square.where, "the counter is a teleport square");
    }
    // One walkable side is enough and diagonals do not count: a counter at 10,4 needs 9,4 or 11,4
    // or 10,3 or 10,5.
    if (!OnFoot(map, blocks, c - 1, r) && !OnFoot(map, blocks, c + 1, r) &&
        !OnFoot(map, blocks, c, r - 1) && !OnFoot(map, blocks, c, r + 1))
        return Fail(error, square.where, "no cell beside the counter can be walked on to face it");
    return true;
}

}  // namespace lnf::sample
