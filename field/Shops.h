// The open shop or inn as the shop logic and the shop windows see it: the record, its rows and
// their prices, bounded so that no shop id, row or item id from the data reads past a table.
#pragma once

#include <cstdint>

#include "data/LNCStructs.h"

namespace lnf {

// The most pieces of one item the bag takes from a shop.
constexpr int kShopBagLimit = 99;
// Rows of a shop's buy list.
constexpr int kShopRows = 7;

// Shops[CurrShopID], or nullptr when no shop id of the table (1..500) is open.
const ShopDef* OpenShop();

// A shop id of the table (1..500).
bool ShopIdValid(int id);
// An item id of the item table and the bag (1..1000).
bool ItemIdValid(int id);

// The rows the buy list offers: the shop's ItemCount, 0..7.
int ShopRows(const ShopDef& shop);
// The item of row `row` (1..ShopRows), or 0 for another row or an item id outside the table.
int ShopRowItem(const ShopDef& shop, int row);

// The price the shop asks for one piece of item `itemId`: its BuyPrice by the shop's price
// rule (integer division first, so 7 at three quarters costs 3), never below 0 and never past
// the largest gold amount. 0 for an item id outside the table.
int32_t ShopPrice(const ShopDef& shop, int itemId);
// `pieces` times `each`, exactly (0 for a factor below 1).
int64_t PriceTimes(int32_t each, int pieces);
// A gold amount kept within 0..the largest amount the gold can hold.
int32_t ClampGold(int64_t amount);

// The bag count of item `itemId`; 0 outside the table.
int BagCount(int itemId);

// Ends the shop dialogue: no stage, no cursor, the player walks again.
void CloseShop();

// The night at an inn, once its price is paid: the twin map at dusk or night, the day, the
// living members healed.
void InnNight();

}  // namespace lnf
