// Shops on the field buttons: opening the counter ahead, the price rules, buying with a
// quantity against the gold and the bag limit, selling some or all of an item (and never what
// the party does not hold), and backing out with Cancel.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "data/Codes.h"
#include "data/Globals.h"
#include "data/LNCStructs.h"
#include "data/LNFMaps.h"
#include "data/Text.h"
#include "engine/Audio.h"
#include "engine/Input.h"
#include "field/Field.h"
#include "field/Shops.h"
#include "tests/unit/FieldFixture.h"

namespace lnf {
namespace {

// Drives the shop by button presses and reads the result from the shared globals: ShopStage,
// ShopCursor, TotalBuyQty, PartyGold and PartyItems. Confirm in front of a counter opens the
// greeting, which leads to the buy or the sell list; a deal, a refusal or Cancel leads to a
// closing message, and one more press ends the visit. A shop left open would take the next Confirm
// as a choice, so tests that visit more than once close it in between. ShopPrice is also checked
// alone, without the field fixture.
constexpr int kSword = 10, kPotion = 11, kCap = 12;

class Shop : public test::FieldTest {
protected:
    // Prices and gold are picked to sit near the limits: 150 gold buys one sword at 100 but not
    // two, and exactly two once a price rule brings it to 75. The cap sells for 0, which makes it
    // an item the shop will not take.
    void SetUp() override {
        FieldTest::SetUp();
        Item(kSword, "Iron Sword", 100, 50);
        Item(kPotion, "Potion", 7, 12);
        Item(kCap, "Cap", 30, 0);
        ShopDef& s = Shops[1];
        s.ShopType = ShopTypeShop;
        s.ItemID[1] = kSword;
        s.ItemID[2] = kPotion;
        s.ItemID[3] = kCap;
        s.ItemCount = 3;
        // The counter below the player (facing down), stored the player's way.
        FlagsCount = 1;
        Flag(1, SpriteX, SpriteY + 1, 1);
        PartyGold = 150;
    }
    static void Item(int id, const char* name, int32_t buy, int32_t sell) {
        SetText(Items[id].Name, name);
        Items[id].BuyPrice = buy;
        Items[id].SellPrice = sell;
    }
    // The flag's Amount carries the shop's ID, so a test can point a counter at any shop, even one
    // outside the table.
    static void Flag(int f, int x, int y, int shop, int16_t type = FlagTypeShop) {
        PermFlagsDef& p = PermFlags[f];
        p.Type = type;
        p.X = static_cast<int16_t>(x);
        p.Y = static_cast<int16_t>(y);
        p.Amount = static_cast<int16_t>(shop);
    }
    // Opens the shop and chooses Buy (cursor 1) or Sell (cursor 2) at the greeting.
    void Enter(int choice) {
        // Needs a closed shop, with the player facing the counter. A failed ASSERT in this helper
        // ends only the helper, so the test itself runs on.
        Press(ButtonConfirm);
        ASSERT_EQ(ShopStageWelcome, ShopStage);
        // The greeting opens with the cursor on 1, Buy, so one step down reaches Sell.
        if (choice == 2) Press(ButtonDown);
        Press(ButtonConfirm);
        ASSERT_EQ(choice == 1 ? ShopStageBuy : ShopStageSell, ShopStage);
    }
    void Owns(int item, int count) { PartyItems[item].Quanity = static_cast<int16_t>(count); }
};

// Three quarters is a whole-number division by 4 and then a multiplication by 3: 7 gives 1 and
// then 3, where multiplying first would give 21 / 4 = 5. In the same way 30 gives 7 and then 21,
// not 22. A rule that is not known leaves the price as it is, a negative price becomes 0, and
// doubling the largest amount stays at that amount instead of overflowing.
TEST(ShopPrices, TheRuleDividesFirstAndNeverGoesBelowZeroOrPastTheGold) {
    const struct {
        int32_t buy;
        int16_t rule;
        int32_t price;
    } cases[] = {
        {100, ChangePricesThreeQuarters, 75},
        {7, ChangePricesThreeQuarters, 3},
        {30, ChangePricesThreeQuarters, 21},
        {7, ChangePricesHalf, 3},
        {7, ChangePricesQuarter, 1},
        {7, ChangePricesDouble, 14},
        {7, 0, 7},
        {7, 9, 7},
        {-40, 0, 0},
        {-40, ChangePricesDouble, 0},
        {std::numeric_limits<int32_t>::max(), ChangePricesDouble, std::numeric_limits<int32_t>::max()},
    };
    ShopDef shop{};
    for (const auto& c : cases) {
        Items[5].BuyPrice = c.buy;
        shop.ChangePrices = c.rule;
        EXPECT_EQ(c.price, ShopPrice(shop, 5)) << c.buy << " at rule " << c.rule;
    }
    // Item 0 and the first ID past the table cost 0, without an entry being looked up as a ware.
    EXPECT_EQ(0, ShopPrice(shop, 0));
    EXPECT_EQ(0, ShopPrice(shop, kItems));
}

TEST_F(Shop, TheCounterAheadOpensWithTheConfirmSound) {
    const struct {
        int faceing, dx, dy;
    } cases[] = {{FaceingUp, 0, -1}, {FaceingDown, 0, 1}, {FaceingLeft, -1, 0}, {FaceingRight, 1, 0}};
    for (const auto& c : cases) {
        // The counter moves round the player with the facing, so the same press is tried in all
        // four directions.
        Flag(1, SpriteX + c.dx, SpriteY + c.dy, 1);
        Faceing = c.faceing;
        audio.sounds.clear();
        host.sleeps.clear();
        Press(ButtonConfirm);
        EXPECT_EQ(ShopStageWelcome, ShopStage) << "facing " << c.faceing;
        EXPECT_EQ(1, CurrShopID);
        EXPECT_EQ(1, ShopCursor);
        EXPECT_EQ(1, JoySwitch);
        EXPECT_EQ(std::vector<int>{SoundConfirm}, audio.sounds);
        EXPECT_EQ(test::HostFake::HoldOf(500), host.sleeps);
        // Without this the next round's Confirm would choose at the greeting instead of opening a
        // shop.
        CloseShop();
    }
}

TEST_F(Shop, OnlyAShopOfTheTableOnTheCellAheadOpens) {
    const struct {
        int dx, dy, shop;
        int16_t type;
    } refused[] = {
        {0, 2, 1, FlagTypeShop},     // two cells ahead
        {1, 1, 1, FlagTypeShop},     // beside the cell ahead
        {0, 1, 1, FlagTypeCounter},  // another kind of square
        {0, 1, 0, FlagTypeShop},     // no shop
        {0, 1, kShops, FlagTypeShop},
        {0, 1, -3, FlagTypeShop},
    };
    for (const auto& c : refused) {
        // One flag is rewritten for each case, so nothing else ahead can open a shop. A refused
        // press must also stay silent and leave JoySwitch at 0.
        Flag(1, SpriteX + c.dx, SpriteY + c.dy, c.shop, c.type);
        audio.sounds.clear();
        Press(ButtonConfirm);
        EXPECT_EQ(ShopStageNone, ShopStage) << c.dx << "," << c.dy << " shop " << c.shop;
        EXPECT_EQ(0, JoySwitch);
        EXPECT_TRUE(audio.sounds.empty());
    }
}

TEST_F(Shop, OfTwoCountersOnTheCellAheadTheLaterOpensAndNoTalkStarts) {
    FlagsCount = 2;
    // Both flags lie on the same cell, flag 1 with shop 1 and flag 2 with shop 7, so the ID that
    // opens tells which flag won.
    Flag(2, SpriteX, SpriteY + 1, 7);
    NPCCount = 1;
    NPC[1].X = static_cast<int16_t>(SpriteX + 1);  // a person on the cell ahead too
    NPC[1].Y = static_cast<int16_t>(SpriteY + 1);
    NPC[1].SpeechID = 4;
    Press(ButtonConfirm);
    EXPECT_EQ(7, CurrShopID);
    EXPECT_EQ(0, Talking);
}

TEST_F(Shop, RightRaisesTheQuantityWhileTheGoldCoversItAndConfirmPays) {
    Shops[1].ChangePrices = ChangePricesThreeQuarters;  // the sword costs 75
    Enter(1);
    EXPECT_EQ(1, TotalBuyQty);
    host.sleeps.clear();
    // Two swords cost 2 x 75 = 150, exactly the gold held, and that is still allowed.
    Press(ButtonRight);
    EXPECT_EQ(2, TotalBuyQty);
    Press(ButtonRight);  // 3 x 75 is more than 150
    EXPECT_EQ(2, TotalBuyQty);
    // Two presses leave two waits of 200, although only the first one raised the quantity.
    EXPECT_EQ((std::vector<int>{200, 200}), host.sleeps);
    Press(ButtonLeft);
    EXPECT_EQ(1, TotalBuyQty);
    // The quantity never drops below 1, so Confirm on a row always asks for at least one item.
    Press(ButtonLeft);
    EXPECT_EQ(1, TotalBuyQty);
    Press(ButtonRight);
    host.sleeps.clear();
    Press(ButtonConfirm);
    EXPECT_EQ(ShopStageBought, ShopStage);
    // 150 - 2 x 75 leaves nothing.
    EXPECT_EQ(0, PartyGold);
    EXPECT_EQ(2, PartyItems[kSword].Quanity);
    EXPECT_EQ(test::Waits({test::HostFake::HoldOf(300), test::HostFake::HoldOf(500)}), host.sleeps);
    // The message after a purchase is the end of the visit: Confirm closes the shop and does not
    // go back to the list.
    Press(ButtonConfirm);
    EXPECT_EQ(ShopStageNone, ShopStage);
    EXPECT_EQ(0, ShopCursor);
    EXPECT_EQ(0, JoySwitch);
}

TEST_F(Shop, UpAndDownMoveOverTheRowsAndStartTheQuantityAgain) {
    // Enough gold that a second sword can be chosen, so that the step to another row has a
    // quantity to reset.
    PartyGold = 1000;
    Enter(1);
    Press(ButtonRight);
    ASSERT_EQ(2, TotalBuyQty);
    Press(ButtonDown);
    EXPECT_EQ(2, ShopCursor);
    EXPECT_EQ(1, TotalBuyQty);
    Press(ButtonDown);
    Press(ButtonDown);  // no row 4
    EXPECT_EQ(3, ShopCursor);
    Press(ButtonUp);
    Press(ButtonUp);
    Press(ButtonUp);
    EXPECT_EQ(1, ShopCursor);
}

TEST_F(Shop, TooLittleGoldOrAFullBagIsRefused) {
    // The first case is one gold short of the sword's 100. The second has the bag at its limit of
    // 99, and the third is already above it: the purchase is refused and the count of 120 is not
    // cut down.
    const struct {
        int32_t gold;
        int owned;
    } cases[] = {{99, 0}, {1000, 99}, {1000, 120}};
    for (const auto& c : cases) {
        PartyGold = c.gold;
        Owns(kSword, c.owned);
        Enter(1);
        Press(ButtonConfirm);
        EXPECT_EQ(ShopStageCantBuy, ShopStage) << c.gold << " gold, " << c.owned << " owned";
        EXPECT_EQ(1, ShopCursor);
        EXPECT_EQ(c.gold, PartyGold);
        EXPECT_EQ(c.owned, PartyItems[kSword].Quanity);
        // Closes the refusal message, so that the next case's Enter starts from a closed shop.
        Press(ButtonConfirm);
        EXPECT_EQ(ShopStageNone, ShopStage);
    }
}

TEST_F(Shop, TheQuantityStopsAtNinetyNineInTheBag) {
    PartyGold = 100000;
    // With 98 held there is room for one: a quantity of 2 would make 100.
    Owns(kSword, 98);
    Enter(1);
    host.sleeps.clear();
    Press(ButtonRight);
    EXPECT_EQ(1, TotalBuyQty);
    EXPECT_TRUE(host.sleeps.empty());  // no raise possible: no wait either
    Press(ButtonConfirm);
    EXPECT_EQ(99, PartyItems[kSword].Quanity);
    EXPECT_EQ(100000 - 100, PartyGold);

    // The shop still shows the message of the first purchase and has to be closed before Enter can
    // open it again.
    CloseShop();
    Owns(kSword, 90);
    Enter(1);
    // Twenty presses against room for nine: 90 + 9 = 99, while the gold would cover far more.
    for (int i = 0; i < 20; ++i) Press(ButtonRight);
    EXPECT_EQ(9, TotalBuyQty);
    Press(ButtonConfirm);
    EXPECT_EQ(99, PartyItems[kSword].Quanity);
}

TEST_F(Shop, SellingSomeOrAllOfAnItemPaysItsSellingPrice) {
    Owns(kPotion, 5);
    Enter(2);
    // Item 1 is where the list opens even though the party holds none; the first Down then jumps
    // over the unowned IDs to the potion, 11. In the sell list the cursor is an item ID, not a row
    // number.
    EXPECT_EQ(1, ShopCursor);  // the list opens on item 1
    EXPECT_EQ(1, TotalBuyQty);
    Press(ButtonDown);
    EXPECT_EQ(kPotion, ShopCursor);
    Press(ButtonRight);
    Press(ButtonRight);
    EXPECT_EQ(3, TotalBuyQty);
    Press(ButtonConfirm);
    EXPECT_EQ(ShopStageSold, ShopStage);
    // Three potions at 12 each pay 36.
    EXPECT_EQ(150 + 36, PartyGold);
    EXPECT_EQ(2, PartyItems[kPotion].Quanity);
    Press(ButtonConfirm);
    EXPECT_EQ(ShopStageNone, ShopStage);

    Enter(2);
    Press(ButtonDown);
    // Five presses stop at 2, the number left in the bag, and those two pay 24.
    for (int i = 0; i < 5; ++i) Press(ButtonRight);
    EXPECT_EQ(2, TotalBuyQty);  // no more than the bag holds
    Press(ButtonConfirm);
    EXPECT_EQ(150 + 36 + 24, PartyGold);
    EXPECT_EQ(0, PartyItems[kPotion].Quanity);
}

TEST_F(Shop, WhatThePartyDoesNotHoldOrWhatHasNoPriceIsNotSold) {
    // The cap is the only item held, so one Down from item 1 lands on it.
    Owns(kCap, 4);  // selling price 0
    Enter(2);
    ASSERT_EQ(1, ShopCursor);
    Press(ButtonConfirm);  // item 1 is not owned
    EXPECT_EQ(ShopStageSell, ShopStage);
    EXPECT_EQ(150, PartyGold);
    EXPECT_EQ(0, PartyItems[1].Quanity);
    Press(ButtonDown);
    ASSERT_EQ(kCap, ShopCursor);
    Press(ButtonConfirm);
    EXPECT_EQ(ShopStageSell, ShopStage);
    EXPECT_EQ(4, PartyItems[kCap].Quanity);
    // A quantity above what is held (the bag changed since it was chosen) sells nothing.
    Owns(kPotion, 2);
    Press(ButtonUp);
    ASSERT_EQ(kPotion, ShopCursor);
    Press(ButtonRight);
    // The quantity is 2 by now and the bag drops to 1 behind its back. Confirm has to compare
    // again and sells nothing, rather than selling the one that is left.
    Owns(kPotion, 1);
    Press(ButtonConfirm);
    EXPECT_EQ(150, PartyGold);
    EXPECT_EQ(1, PartyItems[kPotion].Quanity);
}

TEST_F(Shop, TheSellCursorVisitsOnlyOwnedItemsWithNames) {
    Item(3, "Rope", 5, 2);
    Owns(3, 1);
    Owns(kPotion, 1);
    Owns(40, 2);  // owned, but without a name: the cursor stays
    // The list opens on item 1, which is not owned. Once the cursor has moved to item 3 it cannot
    // go back there, because Up looks for owned items only.
    Enter(2);
    Press(ButtonDown);
    EXPECT_EQ(3, ShopCursor);
    Press(ButtonDown);
    EXPECT_EQ(kPotion, ShopCursor);
    Press(ButtonDown);
    EXPECT_EQ(kPotion, ShopCursor);
    Press(ButtonUp);
    EXPECT_EQ(3, ShopCursor);
    Press(ButtonUp);  // nothing owned below
    EXPECT_EQ(3, ShopCursor);
}

TEST_F(Shop, SellingNeverTakesTheGoldPastItsLargestAmount) {
    // Ten below the largest amount, and two potions pay 24: the gold stops at the maximum instead
    // of wrapping to a negative number. Both potions are still taken, although only 10 of the 24
    // could be credited.
    PartyGold = std::numeric_limits<int32_t>::max() - 10;
    Owns(kPotion, 3);
    Enter(2);
    Press(ButtonDown);
    Press(ButtonRight);
    Press(ButtonConfirm);
    EXPECT_EQ(std::numeric_limits<int32_t>::max(), PartyGold);
    EXPECT_EQ(1, PartyItems[kPotion].Quanity);
}

TEST_F(Shop, CancelChangesTheMindThenCloses) {
    // Choice 0 cancels at the greeting, 1 in the buy list and 2 in the sell list.
    for (int choice : {0, 1, 2}) {
        if (choice == 0)
            Press(ButtonConfirm);
        else
            Enter(choice);
        Press(ButtonCancel);
        EXPECT_EQ(ShopStageCancel, ShopStage);
        EXPECT_EQ(1, JoySwitch);
        // The first Cancel shows a message and keeps JoySwitch at 1. Either button then closes the
        // shop: Confirm is tried after the buy list, Cancel after the other two.
        Press(choice == 1 ? ButtonConfirm : ButtonCancel);
        EXPECT_EQ(ShopStageNone, ShopStage) << "choice " << choice;
        EXPECT_EQ(0, JoySwitch);
    }
}

TEST_F(Shop, AShopOfMoreThanSevenRowsOffersSeven) {
    // The count claims 12 rows while the setup filled three. The cursor must stop at row 7
    // whatever the count says.
    Shops[1].ItemCount = 12;
    Enter(1);
    for (int i = 0; i < 10; ++i) Press(ButtonDown);
    EXPECT_EQ(7, ShopCursor);
    Press(ButtonConfirm);  // row 7 holds no item
    // ShopPrice gives 0 for item 0, so the gold alone would not refuse an empty row; the missing
    // item has to.
    EXPECT_EQ(ShopStageCantBuy, ShopStage);
    EXPECT_EQ(150, PartyGold);
}

}  // namespace
}  // namespace lnf
