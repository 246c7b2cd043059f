// The shop and inn dialogue: opening the counter ahead, the cursor and the quantity on the
// direction buttons, buying and selling on Confirm, and backing out on Cancel. The inn's night
// is in Inn.cpp, the windows in ShopWindows.cpp.
#include "data/Codes.h"
#include "data/Globals.h"
#include "data/LNCStructs.h"
#include "data/LNFMaps.h"
#include "engine/Audio.h"
#include "engine/Holds.h"
#include "engine/Host.h"
#include "engine/WalkCells.h"
#include "field/Field.h"
#include "field/Shops.h"
#include "party/Lookups.h"

namespace lnf {

namespace {

constexpr int kQuantityWait = 200;
constexpr int kShopConfirmWait = 300;

// The flag square on the cell ahead of the player, as flags store their place.
bool FlagAhead(const PermFlagsDef& flag) {
    switch (Faceing) {
        case FaceingUp: return flag.X == SpriteX && flag.Y == SpriteY - 1;
        case FaceingDown: return flag.X == SpriteX && flag.Y == SpriteY + 1;
        case FaceingLeft: return flag.X == SpriteX - 1 && flag.Y == SpriteY;
        case FaceingRight: return flag.X == SpriteX + 1 && flag.Y == SpriteY;
        default: return false;
    }
}

bool InBuyList() { return ShopStage == ShopStageBuy; }
bool InSellList() { return ShopStage == ShopStageSell; }

// The item under the buy list's cursor, or 0.
int BuyRowItem(const ShopDef& shop) { return ShopRowItem(shop, ShopCursor); }

// The sell cursor goes to the nearest owned item below it (step -1) or above it (step 1),
// within 1..the item table; it stays where none is found or the one found has no name.
void MoveSellCursor(int step) {
    const int last = party::ItemCount();
    for (int id = ShopCursor + step; id >= 1 && id <= last; id += step) {
        if (BagCount(id) <= 0) continue;
        if (Items[id].Name[0] != '\0') ShopCursor = static_cast<int16_t>(id);
        return;
    }
}

void Buy(const ShopDef& shop) {
    const int item = BuyRowItem(shop);
    const int64_t total = PriceTimes(ShopPrice(shop, item), TotalBuyQty);
    // The bag holds at most 99 of an item; the price is met from the gold the party has.
    if (item != 0 && TotalBuyQty >= 1 && BagCount(item) + TotalBuyQty <= kShopBagLimit &&
        total <= PartyGold) {
        PartyGold -= total;
        PartyItems[item].Quanity = static_cast<int16_t>(BagCount(item) + TotalBuyQty);
        ShopStage = ShopStageBought;
    } else {
        ShopStage = ShopStageCantBuy;
        ShopCursor = 1;
    }
}

// Only pieces the party holds are sold, and only an item with a price pays.
void Sell() {
    const int item = ShopCursor;
    if (!ItemIdValid(item)) return;
    const int32_t each = Items[item].SellPrice;
    if (each <= 0 || TotalBuyQty < 1 || BagCount(item) < TotalBuyQty) return;
    PartyItems[item].Quanity = static_cast<int16_t>(BagCount(item) - TotalBuyQty);
    PartyGold = ClampGold(static_cast<int64_t>(PartyGold < 0 ? 0 : PartyGold) +
                          PriceTimes(each, TotalBuyQty));
    ShopStage = ShopStageSold;
}

void InnWelcome(const ShopDef& inn) {
    if (ShopCursor == 1) {
        const int32_t price = inn.InnPrice < 0 ? 0 : inn.InnPrice;
        if (PartyGold < price) {
            ShopStage = ShopStageInnNoGold;
        } else {
            ShopStage = ShopStageInnNight;
            PartyGold -= price;
            InnNight();
        }
    } else if (ShopCursor == 2) {
        ShopStage = ShopStageInnCancel;
    }
    ShopCursor = 1;
}

void ShopWelcome() {
    if (ShopCursor != 1 && ShopCursor != 2) return;
    ShopStage = ShopCursor == 1 ? ShopStageBuy : ShopStageSell;
    TotalBuyQty = 1;
    ShopCursor = 1;
}

}  // namespace

void GetShopID() {
    for (int f = 1; f <= FlagsOnMap(); ++f) {
        const PermFlagsDef& flag = PermFlags[f];
        // A shop id outside the shop table opens nothing.
        if (flag.Type != FlagTypeShop || !ShopIdValid(flag.Amount) || !FlagAhead(flag)) continue;
        CurrShopID = flag.Amount;
        ShopStage = ShopStageWelcome;
        JoySwitch = 1;
        ShopCursor = 1;
    }
    if (ShopStage > ShopStageNone) PlaySound(SoundConfirm);
}

void CheckShops() {
    const ShopDef* shop = OpenShop();
    if (shop == nullptr) {
        CloseShop();
    } else if (shop->ShopType == ShopTypeShop) {
        switch (ShopStage) {
            case ShopStageWelcome: ShopWelcome(); break;
            case ShopStageBuy: Buy(*shop); break;
            case ShopStageSell: Sell(); break;
            case ShopStageBought:
            case ShopStageCantBuy:
            case ShopStageSold:
            case ShopStageCancel: CloseShop(); break;
            default: break;
        }
    } else if (shop->ShopType == ShopTypeInn) {
        switch (ShopStage) {
            case ShopStageWelcome: InnWelcome(*shop); break;
            case ShopStageInnNoGold: ShopStage = ShopStageInnFarewell; break;
            case ShopStageInnCancel:
            case ShopStageInnFarewell: CloseShop(); break;
            default: break;
        }
    }
    Hold(kShopConfirmWait);
}

void ShopUp() {
    TotalBuyQty = 1;
    if (ShopStage == ShopStageWelcome) {
        ShopCursor = 1;
    } else if (InBuyList()) {
        if (ShopCursor > 1) --ShopCursor;
    } else if (InSellList()) {
        MoveSellCursor(-1);
    }
}

void ShopDown() {
    TotalBuyQty = 1;
    if (ShopStage == ShopStageWelcome) {
        ShopCursor = 2;
    } else if (InBuyList()) {
        if (const ShopDef* shop = OpenShop(); shop != nullptr && ShopCursor < ShopRows(*shop))
            ++ShopCursor;
    } else if (InSellList()) {
        MoveSellCursor(1);
    }
}

void ShopRight() {
    if (InBuyList()) {
        const ShopDef* shop = OpenShop();
        const int item = shop != nullptr ? BuyRowItem(*shop) : 0;
        if (item == 0 || TotalBuyQty >= kShopBagLimit - BagCount(item)) return;
        if (PriceTimes(ShopPrice(*shop, item), TotalBuyQty + 1) <= PartyGold) ++TotalBuyQty;
        Rest(kQuantityWait);
    } else if (InSellList()) {
        if (TotalBuyQty >= BagCount(ShopCursor)) return;
        ++TotalBuyQty;
        Rest(kQuantityWait);
    }
}

void ShopLeft() {
    if ((InBuyList() || InSellList()) && TotalBuyQty > 1) {
        --TotalBuyQty;
        Rest(kQuantityWait);
    }
}

void ShopCancel() {
    if (ShopStage >= ShopStageWelcome && ShopStage < ShopStageCancel)
        ShopStage = ShopStageCancel;
    else if (ShopStage == ShopStageCancel)
        CloseShop();
}

}  // namespace lnf
