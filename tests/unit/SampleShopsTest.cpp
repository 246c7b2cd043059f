// The sample game's shops through the game's own loaders: from the first map of every game the
// teleport squares lead to a weapon shop, an armour shop, a shop of other goods and an inn,
// each counter faced from a free cell, with prices a new hero's gold meets; each market is
// entered through its door.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/Codes.h"
#include "data/FileIO.h"
#include "data/Globals.h"
#include "data/LNCStructs.h"
#include "data/LNFMaps.h"
#include "data/RecordFiles.h"
#include "engine/MapCoords.h"
#include "engine/Maps.h"
#include "field/Shops.h"
#include "tests/support/DbFixture.h"
#include "tests/unit/MapFixture.h"
#include "tests/unit/SampleFolderFixture.h"

namespace lnf {
namespace {

constexpr int32_t kNewGameGold = 200;

class SampleShops : public test::SampleFolder {
protected:
    void SetUp() override {
        SampleFolder::SetUp();
        if (!Ready()) return;
        ASSERT_TRUE(LoadItems() && LoadShops()) << DataError();
        DisSound = 1;
    }
};

// What a shop sells: weapons only, armour only (armour, shields, helmets), no equipment, or
// the night of an inn.
enum class Kind { Weapons, Armour, Goods, Inn, Mixed };

Kind KindOf(const ShopDef& shop) {
    if (shop.ShopType == ShopTypeInn) return Kind::Inn;
    std::set<Kind> kinds;
    for (int row = 1; row <= ShopRows(shop); ++row) {
        const int type = Items[ShopRowItem(shop, row)].EquipmentType;
        kinds.insert(type == EquipmentTypeWeapon                              ? Kind::Weapons
                     : type >= EquipmentTypeArmor && type <= EquipmentTypeHelmet ? Kind::Armour
                     : type == 0                                              ? Kind::Goods
                                                                              : Kind::Mixed);
    }
    return kinds.size() == 1 ? *kinds.begin() : Kind::Mixed;
}

int32_t Cheapest(const ShopDef& shop) {
    int32_t least = INT32_MAX;
    for (int row = 1; row <= ShopRows(shop); ++row)
        least = std::min(least, ShopPrice(shop, ShopRowItem(shop, row)));
    return least;
}

TEST_F(SampleShops, EveryGameReachesAWeaponArmourAndGoodsShopAndAnInn) {
    for (int game = 1; game <= 4; ++game) {
        GameID = game;
        ASSERT_TRUE(LoadMapValues(game)) << DataError();
        std::set<Kind> found;
        std::set<int> seen;
        std::deque<int> next{game == 4 ? 166 : 1};
        // Teleports by the map they lead to, and whether walls stand left and right of each.
        std::map<int, std::vector<std::pair<std::string, bool>>> ways_in;
        std::set<int> with_shops;
        while (!next.empty()) {
            const int id = next.front();
            next.pop_front();
            if (!seen.insert(id).second) continue;
            ASSERT_TRUE(Load(id)) << DataError();
            for (int f = 1; f <= FlagsCount; ++f) {
                const PermFlagsDef& flag = PermFlags[f];
                if (flag.Type == FlagTypeTeleport) {
                    next.push_back(flag.Amount);
                    const int c = ColumnOfStored(flag.X), r = flag.Y;
                    ways_in[flag.Amount].push_back(
                        {"map " + std::to_string(id) + " at " + std::to_string(c) + "," +
                             std::to_string(r),
                         Solids[c - 1][r].Passable != 0 && Solids[c + 1][r].Passable != 0});
                }
                if (flag.Type != FlagTypeShop) continue;
                with_shops.insert(id);
                const std::string at = "game " + std::to_string(game) + " map " +
                                       std::to_string(id) + " shop " + std::to_string(flag.Amount);
                ASSERT_TRUE(ShopIdValid(flag.Amount)) << at;
                const ShopDef& shop = Shops[flag.Amount];
                const Kind kind = KindOf(shop);
                EXPECT_NE(Kind::Mixed, kind) << at;
                found.insert(kind);
                // The counter is faced from a free cell beside it.
                const int c = ColumnOfStored(flag.X), r = flag.Y;
                const bool faced = Solids[c - 1][r].Passable == 0 || Solids[c + 1][r].Passable == 0 ||
                                   Solids[c][r - 1].Passable == 0 || Solids[c][r + 1].Passable == 0;
                EXPECT_TRUE(faced) << at;
                if (kind == Kind::Inn)
                    EXPECT_LE(shop.InnPrice, kNewGameGold / 4) << at;
                else
                    EXPECT_LE(Cheapest(shop), kNewGameGold) << at;
            }
        }
        for (Kind k : {Kind::Weapons, Kind::Armour, Kind::Goods, Kind::Inn})
            EXPECT_TRUE(found.count(k)) << "game " << game << " lacks shop kind " << static_cast<int>(k);
        // A market is entered through its door, in a wall: walking along a lane past the
        // house never pulls the player in.
        for (int market : with_shops)
            for (const auto& [where, in_wall] : ways_in[market])
                EXPECT_TRUE(in_wall) << "game " << game << ": the way into map " << market
                                     << " from " << where << " is open at its sides";
    }
}

}  // namespace
}  // namespace lnf
