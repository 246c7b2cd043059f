// One battle frame with a full line-up of seven monsters, four members, two summons and every
// window (the status windows, the message window, the command window and the target cursor),
// into memory pages with the waits recorded instead of slept; beside a bare full-screen
// 640 x 480 copy in the same run, the anchor.
#include <benchmark/benchmark.h>

#include <allegro.h>

#include "battle/Battle.h"
#include "battle/BattleSetup.h"
#include "battle/BattleSlots.h"
#include "bench/BareBlit.h"
#include "data/Globals.h"
#include "data/LNCStructs.h"
#include "data/LNFMaps.h"
#include "data/SettingsFiles.h"
#include "engine/Pages.h"
#include "engine/Pictures.h"
#include "tests/support/BattleFixture.h"

namespace {

using namespace lnf;

void PrepareBattle() {
    test::FillMinimalDatabase();
    test::MakeBattlePictures();
    DefaultConfig();
    DefaultJoystick();
    DisSound = 1;
    GameStart = GameStartPlay;
    for (int s = 1; s <= 4; ++s) {
        PartyDef& m = Party[s];
        std::snprintf(m.Name, sizeof m.Name, "Member %d", s);
        m.HP = m.HPMax2 = 40;
        m.MP = m.MPMax2 = 10;
        m.Level = 1;
        m.BattleCommandsID[1] = 1;
        m.BattleCommandsIDCount = 1;
        BattleLogic[s].PartyMemberID = static_cast<int16_t>(s);
    }
    PartyCharCount = 4;
    CharBattleCount = 4;
    for (int id = 1; id <= 4; ++id) {
        std::snprintf(Monsters[id].Name, sizeof Monsters[id].Name, "Monster %d", id);
        Monsters[id].HPMax = 30;
    }
    const int lineUp[] = {1, 2, 3, 4, 1, 2, 3};
    for (int i = 0; i < 7; ++i) BattleLogic[5 + i].MonID = static_cast<int16_t>(lineUp[i]);
    MonsterBattleCount = 7;
    BattleStart = 1;
    BattleBool = 1;
    BattleBegin();
    SummonBattleCount = 2;
    for (int s = 12; s <= 13; ++s) {
        BattleLogic[s].MonID = 4;
        BattleLogic[s].Dead = 0;
        BattleLogic[s].HP = 30;
    }
    BattleLogic[2].Poisoned = 1;
    CurrTurn = 1;
    BattleLogic[1].TargetID = 6;
}

void BM_BattleFrame(benchmark::State& state) {
    test::TempWorkDir dir;
    test::HostFake host;
    PrepareBattle();
    for (auto _ : state) {
        BattleStage = BattleStageAttackTarget;
        PauseSwitch = PauseSwitchOff;
        BattleMain();
        host.sleeps.clear();
        benchmark::DoNotOptimize(BackPage()->line[0][0]);
    }
}
BENCHMARK(BM_BattleFrame)->Unit(benchmark::kMicrosecond);

void BM_BareFullScreenBlit(benchmark::State& state) {
    PrepareBattle();
    bench::BareFullScreenBlit(state);
}
BENCHMARK(BM_BareFullScreenBlit)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
