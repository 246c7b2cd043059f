// A battle waiting for the player keeps its frame on the pages while nothing changes: the
// frame is neither drawn nor shown again, the stage still reads its input and rests, and any
// change (a cursor move, the status lines' cycle) shows the frame a battle drawing every frame
// would show.
#include <allegro.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/MainLoop.h"
#include "engine/Pages.h"
#include "tests/render/ShownPages.h"
#include "tests/support/BattleFixture.h"

namespace lnf::test {
namespace {

class BattleKeptFrames : public BattleTest {
protected:
    void TearDown() override {
        SetFramesKeptOnMemoryPages(false);
        SetShowHook(nullptr);
        if (picture) destroy_bitmap(picture);
    }

    // A battle of the hero (poisoned and silenced, so that his status line cycles) with Attack
    // and Run against two monsters, at the command menu, with frames kept or not.
    void ToCommands(bool kept) {
        SetUp();
        PutRun();
        Meet({1, 2});
        OpenToCommands();
        BattleLogic[1].Poisoned = 1;
        BattleLogic[1].Silenced = 1;
        SetFramesKeptOnMemoryPages(kept);
        SetShowHook(CountShow);
        shows = 0;
        host.sleeps.clear();
    }
    // Main-loop battle passes, each with these keys held (one entry per pass).
    void Passes(const std::vector<std::map<int, bool>>& keys) {
        for (const auto& k : keys) {
            host.QueuePolls({k});
            BattlePass();
        }
    }
    // The picture on screen after the passes, drawing every frame.
    void Reference(const std::vector<std::map<int, bool>>& keys) {
        ToCommands(false);
        Passes(keys);
        if (picture) destroy_bitmap(picture);
        picture = create_bitmap(kPageW, kPageH);
        blit(ShownPage(), picture, 0, 0, 0, 0, kPageW, kPageH);
    }
    BITMAP* picture = nullptr;
};

TEST_F(BattleKeptFrames, TheCommandMenuStaysOnTheFrameWhileNothingChanges) {
    ToCommands(true);
    Passes({{}, {}});
    EXPECT_EQ(shows, 2);
    Passes({{}, {}, {}, {}, {{KEY_LEFT, true}}, {{kCancelKey, true}}});
    EXPECT_EQ(shows, 2) << "the frame on screen is the one that would be drawn";
    EXPECT_EQ(host.sleeps, std::vector<int>(8, 8)) << "every pass still rests";
    EXPECT_EQ(BattleStage, BattleStageCommand);
}

struct KeptCase {
    const char* what;
    std::vector<std::map<int, bool>> keys;
};

TEST_F(BattleKeptFrames, AChangeShowsWhatADrawnFrameShows) {
    std::vector<std::map<int, bool>> idle(40);  // one turn of the two-line cycle
    std::vector<std::map<int, bool>> down(3);
    down.push_back({{KEY_DOWN, true}});
    down.insert(down.end(), 3, {});
    std::vector<std::map<int, bool>> target(3);
    target.push_back({{kConfirmKey, true}});
    target.insert(target.end(), 3, {});
    const KeptCase cases[] = {
        {"the status lines cycle while nothing is held", idle},
        {"the command cursor moves", down},
        {"Attack opens the target cursor", target},
    };
    for (const KeptCase& c : cases) {
        SCOPED_TRACE(c.what);
        Reference(c.keys);
        const int stage = BattleStage, cursor = BattleLogic[1].SelectedCommandID;
        ToCommands(true);
        Passes(c.keys);
        EXPECT_EQ(BattleStage, stage);
        EXPECT_EQ(BattleLogic[1].SelectedCommandID, cursor);
        EXPECT_LT(shows, static_cast<int>(c.keys.size()));
        EXPECT_TRUE(SamePixels(ShownPage(), picture));
        SetFramesKeptOnMemoryPages(false);
    }
}

}  // namespace
}  // namespace lnf::test
