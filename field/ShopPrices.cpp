// The open shop's record, rows and prices.
#include <cstdint>
#include <limits>

#include "data/Codes.h"
#include "data/Globals.h"
#include "data/LNCStructs.h"
#include "data/LNFMaps.h"
#include "field/Shops.h"

namespace lnf {

namespace {

constexpr int64_t kMaxGold = std::numeric_limits<int32_t>::max();

// Clamping happens in 64 bits, before the cast, so an oversized value stops at the limit instead
// of wrapping: 4,000,000,000 gives 2,147,483,647 and -5 gives 0.
int32_t GoldAmount(int64_t value) {
    return static_cast<int32_t>(value < 0 ? 0 : value > kMaxGold ? kMaxGold : value);
}

}  // namespace

bool ShopIdValid(int id) { return id >= 1 && id < kShops; }

// One id indexes both Items and PartyItems, so it has to lie below both sizes. Id 0 is refused,
// which leaves 0 free to mean no item.
bool ItemIdValid(int id) { return id >= 1 && id < kItems && id < kPartyItems; }

const ShopDef* OpenShop() { return ShopIdValid(CurrShopID) ? &Shops[CurrShopID] : nullptr; }

int ShopRows(const ShopDef& shop) {
    return shop.ItemCount < 0 ? 0 : shop.ItemCount > kShopRows ? kShopRows : shop.ItemCount;
}

int ShopRowItem(const ShopDef& shop, int row) {
    if (row < 1 || row > ShopRows(shop)) return 0;
    const int32_t id = shop.ItemID[row];
    return ItemIdValid(id) ? id : 0;
}

int32_t ShopPrice(const ShopDef& shop, int itemId) {
    if (!ItemIdValid(itemId)) return 0;
    // Held in 64 bits so that doubling a large price reaches GoldAmount unwrapped.
    const int64_t p = Items[itemId].BuyPrice;
    switch (shop.ChangePrices) {
        case ChangePricesThreeQuarters: return GoldAmount(p / 4 * 3);
        case ChangePricesHalf: return GoldAmount(p / 2);
        case ChangePricesQuarter: return GoldAmount(p / 4);
        case ChangePricesDouble: return GoldAmount(p * 2);
        default: return GoldAmount(p);
    }
}

int64_t PriceTimes(int32_t each, int pieces) {
    if (each <= 0 || pieces <= 0) return 0;
    return static_cast<int64_t>(each) * pieces;
}

int32_t ClampGold(int64_t amount) { return GoldAmount(amount); }

int BagCount(int itemId) { return ItemIdValid(itemId) ? PartyItems[itemId].Quanity : 0; }

// CurrShopID is left as it is, so OpenShop still returns the last record; ShopStage is what says
// the dialogue is over.
void CloseShop() {
    ShopStage = ShopStageNone;
    ShopCursor = 0;
    JoySwitch = 0;
}

}  // namespace lnf
