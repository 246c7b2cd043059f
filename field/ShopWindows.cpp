// The shop and inn windows of the field overlays: the greetings with the gold window, the buy
// list's comparison with what each member wears, the inn's night, the result texts, the
// Buy/Sell or Yes/No choice, the sell window and the buy list.
#include <cstdlib>

#include "data/Codes.h"
#include "data/Globals.h"
#include "data/LNCStructs.h"
#include "data/LNFMaps.h"
#include "engine/Audio.h"
#include "engine/Painters.h"
#include "engine/TextBoxes.h"
#include "engine/WalkCells.h"
#include "field/FieldOverlays.h"
#include "field/OverlayColours.h"
#include "field/Shops.h"
#include "party/Lookups.h"
#include "party/Party.h"

namespace lnf {

namespace {

using overlay::Cyan;
using overlay::Grey;
using overlay::Orange;
using overlay::White;

constexpr int kTextX = 145;
constexpr int kLine1 = 335, kLine2 = 350, kLine3 = 365;

// Windows are started and ended only while neither the search nor the field menu is open.
bool FieldQuiet() { return Searching == 0 && MenuStage == 0; }

// Callers pair this with DisplayMainWindow, so the player's gold stays in view beside every
// greeting and result.
void GoldWindow() {
    DisplayWindow(0, 12, 4, 2);
    PaintInt("Gold: %i", 8, 412, White(), PartyGold);
}

// A null second text leaves the kLine2 row free, so the sell greeting can paint its offer there
// with a number in it.
void Lines(const char* first, const char* second = nullptr) {
    PaintText(first, kTextX, kLine1, White());
    if (second != nullptr) PaintText(second, kTextX, kLine2, White());
}

// The description, who may wear it and its equipment stats, under the list.
void ItemTexts(int itemId) {
    // The id can be 0 here, from a buy row that offers nothing, so the record is fetched through
    // party::ItemOf and not by indexing Items.
    const ItemDef& item = party::ItemOf(itemId);
    PaintStr("%s", ItemTextBox.x, 270, White(), item.Description);
    PaintStr("%s", ItemTextBox.x, 285, Orange(), item.EquipBy);
    PaintStr("%s", ItemTextBox.x, 300, Cyan(), item.EquipStats);
}

// An inn paints the same three lines whatever the stage, while a shop's text follows ShopStage. A
// stage or shop type without a text leaves the main window, already drawn by the caller, empty.
void Greeting(const ShopDef& shop) {
    if (shop.ShopType == ShopTypeInn) {
        PaintText("Welcome to the Wayfarer's Inn?", kTextX, kLine1, White());
        PaintInt("One night's stay is %i gold pieces.", kTextX, kLine2, White(), shop.InnPrice);
        PaintText("Do you want to stay?", kTextX, kLine3, White());
        return;
    }
    if (shop.ShopType != ShopTypeShop) return;
    if (ShopStage == ShopStageWelcome) {
        Lines("Welcome to my shop, what do you want?");
    } else if (ShopStage == ShopStageBuy) {
        Lines("What do you want to buy?");
    } else if (ShopStage == ShopStageSell && ItemIdValid(ShopCursor)) {
        const ItemDef& item = Items[ShopCursor];
        if (item.Priceless == 0) {
            Lines("What do you want to sell?");
            // The offer covers the whole quantity: a SellPrice of 40 with TotalBuyQty 3 shows 120.
            // PriceTimes works in 64 bits, so a large product is clamped and does not wrap.
            PaintInt("For that I will pay %i gold, is that ok?", kTextX, kLine2, White(),
                     ClampGold(PriceTimes(item.SellPrice, TotalBuyQty)));
        } else if (item.Priceless == 1) {
            Lines("What do you want to sell?", "What is that? I can't put a price on that.");
        }
    }
}

// The candidate's bonus against the worn item's: "<stat>: + n", "<stat>: - n" or "<stat>: =".
struct CompareTexts {
    // The first two take the size of the difference through %i; the last has no placeholder and
    // goes through PaintText.
    const char *more, *less, *same;
};
constexpr CompareTexts kStrTexts{"Str: + %i", "Str: - %i", "Str: ="};
constexpr CompareTexts kDefTexts{"Def: + %i", "Def: - %i", "Def: ="};

void CompareLine(const CompareTexts& texts, unsigned candidate, unsigned worn, int x, int y) {
    // The bonuses are unsigned, so subtracting them directly would wrap. With candidate 3 and worn
    // 5 the cast gives -2, abs makes it 2, and the minus sign comes from the "less" text.
    const int difference = std::abs(static_cast<int>(candidate) - static_cast<int>(worn));
    if (candidate > worn)
        PaintInt(texts.more, x, y, White(), difference);
    else if (candidate < worn)
        PaintInt(texts.less, x, y, White(), difference);
    else
        PaintText(texts.same, x, y, White());
}

// Goes through the battle slots and sets the item under the buy cursor against what each member
// wears in the matching equipment slot. Weapons compare by StrBonus, armor, shields and helmets by
// DefBonus.
void ComparisonWindow(const ShopDef& shop) {
    DisplayWindow(16, 0, 4, 5);
    const int c = ShopRowItem(shop, ShopCursor);
    const ItemDef& candidate = party::ItemOf(c);
    for (int i = 1; i <= party::MemberSlotCount(); ++i) {
        const PartyDef* m = PartyMember(BattleLogic[i].PartyMemberID);
        if (m == nullptr) continue;
        // Each slot has a fixed band of 50 pixels: slot 2 has its name at 65 and its result at 80.
        // An empty slot leaves a gap, and the members after it do not move up.
        const int nameY = 15 + 50 * (i - 1), y = 30 + 50 * (i - 1);
        PaintStr("%s", 525, nameY, White(), m->Name);
        if (!CanEquip(m->ClassID, c)) {
            PaintText("Can Not Equip", 530, y, White());
            continue;
        }
        // -1 means the item's type has no slot to compare, 0 that the slot exists but is empty,
        // and a larger value is the worn item's id.
        int worn = -1;
        switch (candidate.EquipmentType) {
            case EquipmentTypeWeapon: worn = m->Weapon; break;
            case EquipmentTypeArmor: worn = m->Armor; break;
            case EquipmentTypeShield: worn = m->Shield; break;
            case EquipmentTypeHelmet: worn = m->Helmet; break;
            default: break;
        }
        if (worn < 0) continue;  // a waist item, a ring or no equipment: no comparison
        if (worn == 0) {
            PaintText("None Equipped", 530, y, White());
        } else if (candidate.EquipmentType == EquipmentTypeWeapon) {
            CompareLine(kStrTexts, candidate.StrBonus, party::ItemOf(worn).StrBonus, 530, y);
        } else {
            CompareLine(kDefTexts, candidate.DefBonus, party::ItemOf(worn).DefBonus, 530, y);
        }
    }
}

// More than a painter: every call during the night stage also copies LastMusic into TMus, sets
// NoRepeat and asks for the inn's music.
void InnNightLayer() {
    GoldWindow();
    DisplayMainWindow();
    PaintText("Have a good night!", kTextX, kLine1, White());
    TMus = LastMusic;
    NoRepeat = 1;
    PlayMusic(MusicInn);
}

// The text is chosen before anything is drawn, and a stage without one returns early, so no empty
// window covers the screen. The shop record is not needed.
void ResultTexts() {
    const char *first = nullptr, *second = nullptr;
    switch (ShopStage) {
        case ShopStageInnFarewell: first = "Farewell.", second = "Do come again."; break;
        case ShopStageInnCancel:
        case ShopStageCancel:
            first = "Changed your mind.", second = "Please come again anytime.";
            break;
        case ShopStageInnNoGold:
            first = "I am very sorry, you do not have enough", second = "gold pieces.";
            break;
        case ShopStageBought: first = "Thank you for buying that.", second = "Please come again anytime."; break;
        case ShopStageCantBuy:
            first = "You do not have enough gold for that, or you";
            second = "can't hold anymore of that item.";
            break;
        case ShopStageSold: first = "I made a good buy today."; break;
        default: return;
    }
    GoldWindow();
    DisplayMainWindow();
    Lines(first, second);
}

// Cursor 1 is Buy or Yes and 2 is Sell or No, the same numbers that Confirm acts on in the welcome
// stage. The chosen line is white, the other grey.
void ChoiceBox(const ShopDef& shop) {
    if (ShopCursor != 1 && ShopCursor != 2) return;
    const char *first = nullptr, *second = nullptr;
    if (shop.ShopType == ShopTypeShop)
        first = "Buy", second = "Sell";
    else if (shop.ShopType == ShopTypeInn)
        first = "Yes", second = "No";
    else
        return;
    DisplayWindow(16, 10, 2, 2);
    PaintText(first, 535, 337, ShopCursor == 1 ? White() : Grey());
    PaintText(second, 535, 358, ShopCursor == 2 ? White() : Grey());
}

// ShopCursor is an item id in this stage, not a row number. With an id outside the table both
// windows are still drawn, but stay empty.
void SellWindow() {
    DisplayWindow(ItemTextBox.windowX, 8, ItemTextBox.windowWidth, 2);
    DisplayWindow(SellTextBox.windowX, 3, SellTextBox.windowWidth, 2);
    const int s = ShopCursor;
    if (!ItemIdValid(s)) return;
    PaintStr("%s", SellTextBox.x, 126, White(), Items[s].Name);
    // One-digit quantities get an extra space so the digits line up: 5 gives ":  5" and 12 gives
    // ": 12".
    PaintInt(TotalBuyQty < 10 ? ":  %i" : ": %i", SellTextBox.end, 126, White(), TotalBuyQty);
    PaintInt(" /%i", 405, 126, White(), PartyItems[s].Quanity);
    ItemTexts(s);
}

// Here ShopCursor is a row, 1 to kShopRows, which ShopRowItem turns into an item id.
void BuyList(const ShopDef& shop) {
    DisplayWindow(ItemTextBox.windowX, 8, ItemTextBox.windowWidth, 2);
    DisplayWindow(ShopListTextBox.windowX, 0, ShopListTextBox.windowWidth, 5);
    ItemTexts(ShopRowItem(shop, ShopCursor));
    if (ShopCursor < 1 || ShopCursor > kShopRows) return;
    for (int k = 1; k <= ShopRows(shop); ++k) {
        const int item = ShopRowItem(shop, k);
        if (item == 0) continue;  // an item id outside the table offers nothing
        // The height follows the row number, so a skipped row leaves its 20 pixels blank: row 3 is
        // at 55 whether or not row 2 is shown.
        const int y = 15 + 20 * (k - 1);
        const int32_t price = ShopPrice(shop, item);
        // The chosen row shows the quantity and the total for it, the others the price of one
        // piece. At 30 gold and quantity 4 the chosen row reads 120.
        if (k == ShopCursor) {
            PaintStr("%s", ShopListTextBox.x, y, White(), Items[item].Name);
            PaintInt("x %i", ShopListTextBox.end, y, White(), TotalBuyQty);
            PaintInt("Gold: %i", 400, y, White(), ClampGold(PriceTimes(price, TotalBuyQty)));
        } else {
            PaintStr("%s", ShopListTextBox.x, y, Grey(), Items[item].Name);
            PaintInt("Gold: %i", 400, y, Grey(), price);
        }
    }
}

}  // namespace

// Without a valid shop the gold and main windows still appear for these stages, only without text.
// The comparison is added in the buy stage alone.
void PaintShopGreeting() {
    if (!FieldQuiet()) return;
    const ShopDef* shop = OpenShop();
    if (ShopStage >= ShopStageWelcome && ShopStage <= 9) {
        GoldWindow();
        DisplayMainWindow();
        if (shop != nullptr) Greeting(*shop);
    }
    if (ShopStage == ShopStageBuy && shop != nullptr) ComparisonWindow(*shop);
}

// An open search or menu holds back only the inn's night and the result texts. The choice box,
// sell window and buy list depend on the stage and a valid shop record.
void PaintShopWindows() {
    if (FieldQuiet()) {
        if (ShopStage == ShopStageInnNight) InnNightLayer();
        ResultTexts();
    }
    const ShopDef* shop = OpenShop();
    if (shop == nullptr) return;
    if (ShopStage == ShopStageWelcome) ChoiceBox(*shop);
    if (ShopStage == ShopStageSell) SellWindow();
    if (ShopStage == ShopStageBuy) BuyList(*shop);
}

}  // namespace lnf
