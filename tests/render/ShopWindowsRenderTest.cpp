// The shop and inn windows of the field overlays, drawn by CheckMenu into a memory page: the
// greetings and the choice, the buy list with its totals and the comparison with what each
// member wears, the sell window's offer, the result texts, and the inn's night in a whole frame.
#include <allegro.h>
#include <gtest/gtest.h>

#include <string>

#include "data/Codes.h"
#include "data/Globals.h"
#include "data/LNCStructs.h"
#include "data/LNFMaps.h"
#include "data/Text.h"
#include "engine/Audio.h"
#include "engine/Frame.h"
#include "engine/Pages.h"
#include "field/Field.h"
#include "tests/render/MapViewFixture.h"
#include "tests/render/ScreenFixture.h"
#include "tests/support/DbFixture.h"
#include "tests/support/HostFake.h"
#include "tests/unit/WalkTestKit.h"

namespace lnf {
namespace {

using test::ShowsText;

// Item ids of the stock. They stay clear of 1 and 2, the sword and the armor that Aren already
// wears in SetUp.
constexpr int kAxe = 10, kBlade = 11, kPotion = 12, kMail = 13, kRing = 14;

// The tests start from the same shop and party, then pick a stage, draw, and look for texts at
// fixed pixel positions. White marks plain text and the choice under the cursor, grey the other
// choices.
class ShopWindows : public ::testing::Test {
protected:
    void SetUp() override {
        test::FillMinimalDatabase();
        test::MakeFixturePictures();
        page_num = 1;
        DayTime = DayTimeDay;
        DisSound = 1;
        Item(kAxe, "Hand Axe", EquipmentTypeWeapon, 30, 8, 0);
        Item(kBlade, "Long Blade", EquipmentTypeWeapon, 120, 2, 0);
        Item(kPotion, "Potion", 0, 10, 0, 0);
        Item(kMail, "Chain Mail", EquipmentTypeArmor, 90, 0, 4);
        Item(kRing, "Ring", EquipmentTypeRing, 200, 0, 0);
        SetText(Items[kAxe].Description, "A woodsman's axe.");
        SetText(Items[kAxe].EquipBy, "Equip: Ftr");
        SetText(Items[kAxe].EquipStats, "Str +8");
        Items[kPotion].SellPrice = 5;
        // The potion is left out, which makes the buy window call it not equippable for this
        // class; the ring is in, to reach the case without a comparison line.
        for (int id : {1, kAxe, kBlade, kMail, kRing}) Class[1].EquipableItemID[id] = 1;
        Items[1].StrBonus = 5;
        Items[2].DefBonus = 6;

        // Four members: a sword, no weapon, a class that wears nothing of the shop's, and a
        // weapon as strong as the axe.
        const char* names[] = {"", "Aren", "Mira", "Tobin", "Sela"};
        PartyCharCount = CharBattleCount = 4;
        for (int m = 1; m <= 4; ++m) {
            SetText(Party[m].Name, names[m]);
            Party[m].ClassID = 1;
            BattleLogic[m].PartyMemberID = static_cast<int16_t>(m);
        }
        Party[1].Weapon = 1;
        Party[1].Armor = 2;
        // Nothing here fills the equip list of class 2, so Tobin is refused each item.
        Party[3].ClassID = 2;
        Party[4].Weapon = kAxe;

        // The index in ItemID is the row of the buy list and the value of ShopCursor in the buy
        // stage. The ring is not in stock until a test puts it in row 3.
        ShopDef& shop = Shops[3];
        shop.ShopType = ShopTypeShop;
        shop.ItemID[1] = kBlade;
        shop.ItemID[2] = kAxe;
        shop.ItemID[3] = kPotion;
        shop.ItemID[4] = kMail;
        shop.ItemCount = 4;
        shop.ChangePrices = ChangePricesThreeQuarters;
        Shops[4].ShopType = ShopTypeInn;
        Shops[4].InnPrice = 25;
        CurrShopID = 3;
        PartyGold = 1234;
        JoySwitch = 1;
        clear_to_color(BackPage(), makecol(0, 0, 0));
    }
    static void Item(int id, const char* name, int type, int32_t price, int str, int def) {
        SetText(Items[id].Name, name);
        Items[id].EquipmentType = static_cast<uint8_t>(type);
        Items[id].BuyPrice = price;
        Items[id].StrBonus = static_cast<uint16_t>(str);
        Items[id].DefBonus = static_cast<uint16_t>(def);
    }
    // Clears the page first, so a text left by an earlier Draw in the same test can't satisfy a
    // later check, nor spoil one for absence.
    static BITMAP* Draw() {
        clear_to_color(BackPage(), makecol(0, 0, 0));
        CheckMenu();
        return BackPage();
    }
    static bool White(const char* text, int x, int y) {
        return ShowsText(BackPage(), text, x, y, 255, 255, 255);
    }
    static bool Grey(const char* text, int x, int y) {
        return ShowsText(BackPage(), text, x, y, 128, 128, 128);
    }
    void Expect(BITMAP* picture, const char* name) {
        std::string message;
        EXPECT_TRUE(test::MatchesReference(picture, name, message)) << message;
    }

    // Built before SetUp runs and destroyed after the test body, so holds made by the drawing code
    // are recorded and don't slow the test.
    test::HostFake host;
};

TEST_F(ShopWindows, TheShopGreetsWithBuyAndSell) {
    ShopStage = ShopStageWelcome;
    ShopCursor = 1;
    Draw();
    EXPECT_TRUE(White("Welcome to my shop, what do you want?", 145, 335));
    EXPECT_TRUE(White("Gold: 1234", 8, 412));
    EXPECT_TRUE(White("Buy", 535, 337));
    EXPECT_TRUE(Grey("Sell", 535, 358));
    Expect(BackPage(), "shop_welcome");
    ShopCursor = 2;
    Draw();
    EXPECT_TRUE(Grey("Buy", 535, 337));
    EXPECT_TRUE(White("Sell", 535, 358));
}

TEST_F(ShopWindows, TheInnAsksWithYesAndNo) {
    CurrShopID = 4;
    ShopStage = ShopStageWelcome;
    ShopCursor = 2;
    Draw();
    EXPECT_TRUE(White("Welcome to the Wayfarer's Inn?", 145, 335));
    EXPECT_TRUE(White("One night's stay is 25 gold pieces.", 145, 350));
    EXPECT_TRUE(White("Do you want to stay?", 145, 365));
    EXPECT_TRUE(Grey("Yes", 535, 337));
    EXPECT_TRUE(White("No", 535, 358));
    Expect(BackPage(), "inn_welcome");
}

TEST_F(ShopWindows, TheBuyListShowsTheRowsTheTotalAndEveryMembersComparison) {
    ShopStage = ShopStageBuy;
    ShopCursor = 2;  // the axe: 30 / 4 x 3 = 21 a piece
    TotalBuyQty = 5;
    Draw();
    EXPECT_TRUE(White("What do you want to buy?", 145, 335));
    EXPECT_TRUE(Grey("Long Blade", 145, 15));
    // A row away from the cursor shows the price of one piece: 120 / 4 x 3 = 90.
    EXPECT_TRUE(Grey("Gold: 90", 400, 15));
    EXPECT_TRUE(White("Hand Axe", 145, 35));
    EXPECT_TRUE(White("x 5", 350, 35));
    EXPECT_TRUE(White("Gold: 105", 400, 35));
    EXPECT_TRUE(Grey("Potion", 145, 55));
    // The division comes first and drops the remainder: 10 / 4 = 2, then 2 x 3 = 6, where
    // multiplying first would give 7.
    EXPECT_TRUE(Grey("Gold: 6", 400, 55));
    EXPECT_TRUE(Grey("Chain Mail", 145, 75));
    EXPECT_FALSE(Grey("Ring", 145, 95));  // four rows only
    EXPECT_TRUE(White("A woodsman's axe.", 113, 270));
    EXPECT_TRUE(ShowsText(BackPage(), "Equip: Ftr", 113, 285, 255, 128, 0));
    EXPECT_TRUE(ShowsText(BackPage(), "Str +8", 113, 300, 0, 255, 255));
    EXPECT_TRUE(White("Aren", 525, 15));
    // The item's bonus minus that of the worn one: 8 - 5 = 3. Each member's line sits 15 pixels
    // under the name, and the members are 50 apart.
    EXPECT_TRUE(White("Str: + 3", 530, 30));
    EXPECT_TRUE(White("Mira", 525, 65));
    EXPECT_TRUE(White("None Equipped", 530, 80));
    EXPECT_TRUE(White("Tobin", 525, 115));
    EXPECT_TRUE(White("Can Not Equip", 530, 130));
    EXPECT_TRUE(White("Sela", 525, 165));
    // Sela wears the same axe, so the difference is 0 and an equals sign stands in place of a
    // number.
    EXPECT_TRUE(White("Str: =", 530, 180));
    Expect(BackPage(), "shop_buy_list");
}

TEST_F(ShopWindows, TheComparisonByItemKind) {
    ShopStage = ShopStageBuy;
    TotalBuyQty = 1;
    // Expected lines per buy row: the blade gives 2 - 5 = -3 for Aren and 2 - 8 = -6 for Sela, the
    // mail 4 - 6 = -2 for Aren. Sela has a weapon but no armor, so her line depends on the kind of
    // item.
    const struct {
        int row;
        const char *aren, *mira, *sela;
    } cases[] = {
        {1, "Str: - 3", "None Equipped", "Str: - 6"},  // a weaker blade than the sword and axe
        {4, "Def: - 2", "None Equipped", "None Equipped"},  // mail against leather of 6
    };
    for (const auto& c : cases) {
        ShopCursor = static_cast<int16_t>(c.row);
        Draw();
        EXPECT_TRUE(White(c.aren, 530, 30)) << "row " << c.row;
        EXPECT_TRUE(White(c.mira, 530, 80)) << "row " << c.row;
        EXPECT_TRUE(White("Can Not Equip", 530, 130)) << "row " << c.row;
        EXPECT_TRUE(White(c.sela, 530, 180)) << "row " << c.row;
    }
    // A potion: no member's class allows it; a ring the class allows shows no line.
    Shops[3].ItemID[3] = kPotion;
    ShopCursor = 3;
    Draw();
    EXPECT_TRUE(White("Can Not Equip", 530, 30));
    Shops[3].ItemID[3] = kRing;
    Draw();
    EXPECT_TRUE(White("Aren", 525, 15));
    // An allowed ring leaves the line under the name without these texts, while the class check
    // still applies to it: Tobin is refused.
    EXPECT_FALSE(White("None Equipped", 530, 30));
    EXPECT_FALSE(White("Can Not Equip", 530, 30));
    EXPECT_TRUE(White("Can Not Equip", 530, 130));
}

TEST_F(ShopWindows, TheSellWindowOffersAPriceOrRefusesAPricelessItem) {
    ShopStage = ShopStageSell;
    // In the sell stage the cursor holds an item id, here 12, instead of a list row.
    ShopCursor = kPotion;
    PartyItems[kPotion].Quanity = 20;
    TotalBuyQty = 12;
    Draw();
    EXPECT_TRUE(White("What do you want to sell?", 145, 335));
    EXPECT_TRUE(White("For that I will pay 60 gold, is that ok?", 145, 350));
    EXPECT_TRUE(White("Potion", 243, 126));
    EXPECT_TRUE(White(": 12", 380, 126));
    EXPECT_TRUE(White(" /20", 405, 126));
    Expect(BackPage(), "shop_sell");

    TotalBuyQty = 3;
    Draw();
    // The quantity is padded to two characters, so a single digit gets a space in front. The offer
    // follows the quantity: 3 x 5 = 15.
    EXPECT_TRUE(White(":  3", 380, 126));
    EXPECT_TRUE(White("For that I will pay 15 gold, is that ok?", 145, 350));

    // The sell price of 5 is still set, yet the flag wins and the refusal takes the offer's place.
    Items[kPotion].Priceless = 1;
    Draw();
    EXPECT_TRUE(White("What is that? I can't put a price on that.", 145, 350));
}

TEST_F(ShopWindows, EveryResultHasItsTexts) {
    // A null second text marks a result with one line; the loop then skips the check at y = 350.
    const struct {
        int16_t stage;
        const char *first, *second;
    } cases[] = {
        {ShopStageInnFarewell, "Farewell.", "Do come again."},
        {ShopStageInnCancel, "Changed your mind.", "Please come again anytime."},
        {ShopStageInnNoGold, "I am very sorry, you do not have enough", "gold pieces."},
        {ShopStageBought, "Thank you for buying that.", "Please come again anytime."},
        {ShopStageCantBuy, "You do not have enough gold for that, or you",
         "can't hold anymore of that item."},
        {ShopStageSold, "I made a good buy today.", nullptr},
        {ShopStageCancel, "Changed your mind.", "Please come again anytime."},
    };
    for (const auto& c : cases) {
        ShopStage = c.stage;
        Draw();
        EXPECT_TRUE(White(c.first, 145, 335)) << "stage " << c.stage;
        if (c.second != nullptr) {
            EXPECT_TRUE(White(c.second, 145, 350)) << "stage " << c.stage;
        }
        EXPECT_TRUE(White("Gold: 1234", 8, 412)) << "stage " << c.stage;
    }
    ShopStage = ShopStageBought;
    Draw();
    Expect(BackPage(), "shop_bought");
    // With the field menu open the results wait.
    MenuStage = MenuStageMain;
    Draw();
    EXPECT_FALSE(White("Thank you for buying that.", 145, 335));
}

TEST_F(ShopWindows, TheInnNightIsOneBlackFrameHeldWithTheInnTune) {
    test::AudioLog audio;
    test::FrameRecorder frames;
    // SetUp turned the sound off; the tunes must reach the audio log here.
    DisSound = 0;
    GameStart = GameStartPlay;
    LandID = 2;
    SpriteX = SpriteY = 50;
    PlayerSprite = -1;
    // The blocks of the town get a tile, so a map painted under the windows would have something
    // to show at the pixel tested below.
    for (int x = 1; x < kTownSize; ++x)
        for (int y = 1; y < kTownSize; ++y) NMapBlocks[x][y].ID1 = 3;
    CurrShopID = 4;
    ShopStage = ShopStageInnNight;
    LastMusic = 11;
    // One call paints and shows the frame, plays the inn tune, holds, restores the tune and moves
    // the stage on.
    PaintPicture();
    ASSERT_EQ(1u, frames.Count());
    BITMAP* night = frames.Last();
    EXPECT_TRUE(ShowsText(night, "Have a good night!", 145, 335, 255, 255, 255));
    EXPECT_EQ(test::Rgb({0, 0, 0}), test::At(night, 320, 100));  // no map under the windows
    Expect(night, "inn_night");
    // The inn tune starts first, then the tune in LastMusic comes back and is left current in
    // TMus.
    EXPECT_EQ((std::vector<int>{MusicInn, 11}), audio.tunes);
    EXPECT_EQ(11, TMus);
    // Holds are made of short slices, so the fake looks for a run of them adding up to 3000 ms,
    // not for a single wait.
    EXPECT_TRUE(host.Held(3000));
    EXPECT_EQ(ShopStageInnFarewell, ShopStage);
}

}  // namespace
}  // namespace lnf
