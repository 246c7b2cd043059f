// One field frame with the field menu's status page open over the map (a party of four, the
// member windows along the top) and one with a shop's buy list and its comparison window, each
// a whole field frame (map view, canvas copy, player, overlays, show and swap) into memory
// pages; beside a bare full-screen 640 x 480 copy in the same run, the anchor.
#include <benchmark/benchmark.h>

#include <allegro.h>

#include "data/Codes.h"
#include "bench/BareBlit.h"
#include "data/Globals.h"
#include "data/LNCStructs.h"
#include "data/LNFMaps.h"
#include "data/SettingsFiles.h"
#include "data/Text.h"
#include "engine/Frame.h"
#include "engine/Pages.h"
#include "tests/render/MapViewFixture.h"
#include "tests/support/HostFake.h"
#include "tests/unit/MenuFixture.h"

namespace {

using namespace lnf;

// The town with the party of four standing in it, nothing open.
void PrepareField() {
    test::FillMenuWorld();
    test::MakeFixturePictures();
    DefaultConfig();
    DefaultJoystick();
    DisSound = 1;
    GameStart = GameStartPlay;
    BattleBool = 0;
    DayTime = DayTimeDay;
    page_num = 1;
    test::StandOn(1, 250, 250);
    PlayerSprite = 1;
    Face = 1;
    MenuStage = MenuStageNone;
    ShopStage = 0;
}

void PrepareStatusPage() {
    PrepareField();
    for (int m = 1; m <= 4; ++m) {
        Party[m].Level = static_cast<int16_t>(m);
        Party[m].XP = 35 * m;
    }
    BattleLogic[2].Poisoned = 1;
    Menu[MenuStageStatusWho].CommandID = 3;
    MenuStage = MenuStageStatus;
}

void PrepareBuyList() {
    PrepareField();
    constexpr int kAxe = 20, kBlade = 21, kMail = 22, kPotion = 23;
    auto item = [](int id, const char* name, int type, int32_t price, int str, int def) {
        SetText(Items[id].Name, name);
        Items[id].EquipmentType = static_cast<uint8_t>(type);
        Items[id].BuyPrice = price;
        Items[id].StrBonus = static_cast<uint16_t>(str);
        Items[id].DefBonus = static_cast<uint16_t>(def);
    };
    item(kAxe, "Hand Axe", EquipmentTypeWeapon, 30, 8, 0);
    item(kBlade, "Long Blade", EquipmentTypeWeapon, 120, 2, 0);
    item(kMail, "Chain Mail", EquipmentTypeArmor, 90, 0, 4);
    item(kPotion, "Potion", 0, 10, 0, 0);
    SetText(Items[kAxe].Description, "A woodsman's axe.");
    SetText(Items[kAxe].EquipBy, "Equip: Ftr");
    SetText(Items[kAxe].EquipStats, "Str +8");
    for (int id : {kAxe, kBlade, kMail}) Class[1].EquipableItemID[id] = 1;
    Party[2].Weapon = 0;
    ShopDef& shop = Shops[3];
    shop.ShopType = ShopTypeShop;
    const int offer[] = {kBlade, kAxe, kPotion, kMail};
    for (int k = 0; k < 4; ++k) shop.ItemID[k + 1] = static_cast<int16_t>(offer[k]);
    shop.ItemCount = 4;
    CurrShopID = 3;
    PartyGold = 1234;
    ShopStage = ShopStageBuy;
    ShopCursor = 2;
    TotalBuyQty = 5;
}

void RunFieldFrames(benchmark::State& state) {
    for (auto _ : state) {
        PaintPicture();
        benchmark::DoNotOptimize(BackPage()->line[0][0]);
    }
}

void BM_MenuStatusFrame(benchmark::State& state) {
    test::HostFake host;
    PrepareStatusPage();
    RunFieldFrames(state);
}
BENCHMARK(BM_MenuStatusFrame)->Unit(benchmark::kMicrosecond);

void BM_ShopBuyFrame(benchmark::State& state) {
    test::HostFake host;
    PrepareBuyList();
    RunFieldFrames(state);
}
BENCHMARK(BM_ShopBuyFrame)->Unit(benchmark::kMicrosecond);

void BM_BareFullScreenBlit(benchmark::State& state) {
    PrepareField();
    bench::BareFullScreenBlit(state);
}
BENCHMARK(BM_BareFullScreenBlit)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
