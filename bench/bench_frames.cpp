// One frame of the game-selection screen and one of the story scroll, each a whole pass of
// the main loop (clear, canvas copy, pictures, texts, the input poll, show and swap) into
// memory pages with the waits recorded instead of slept; beside a bare full-screen 640 x 480
// copy in the same run, the anchor.
#include <benchmark/benchmark.h>

#include <allegro.h>

#include <string>

#include "bench/BareBlit.h"
#include "data/Globals.h"
#include "data/LNCStructs.h"
#include "data/SettingsFiles.h"
#include "data/Text.h"
#include "engine/MainLoop.h"
#include "engine/ModeScreens.h"
#include "engine/Pages.h"
#include "engine/Pictures.h"
#include "tests/render/ScreenFixture.h"
#include "tests/support/DbFixture.h"
#include "tests/support/HostFake.h"

namespace {

using namespace lnf;

void PrepareScreens() {
    test::FillMinimalDatabase();
    test::MakeScreenPictures();
    ResetModeScreens();
    DefaultConfig();
    DefaultJoystick();
    DisSound = 1;
    for (int s = 1; s <= 3; ++s)
        for (int l = 1; l <= 7; ++l)
            SetText(Speeches[s].Lines[l], ("A line of the story, number " + std::to_string(l)).c_str());
}

void BM_SelectionFrame(benchmark::State& state) {
    test::TempWorkDir dir;
    test::HostFake host;
    PrepareScreens();
    for (auto _ : state) {
        GameStart = GameStartSelect;
        MainLoopPass();
        host.sleeps.clear();
    }
}
BENCHMARK(BM_SelectionFrame)->Unit(benchmark::kMicrosecond);

void BM_StoryFrame(benchmark::State& state) {
    test::TempWorkDir dir;
    test::HostFake host;
    PrepareScreens();
    for (auto _ : state) {
        GameStart = GameStartStory;
        if (StoryScroll <= -300) StoryScroll = 470;
        MainLoopPass();
        host.sleeps.clear();
    }
}
BENCHMARK(BM_StoryFrame)->Unit(benchmark::kMicrosecond);

void BM_BareFullScreenBlit(benchmark::State& state) {
    PrepareScreens();
    bench::BareFullScreenBlit(state);
}
BENCHMARK(BM_BareFullScreenBlit)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
