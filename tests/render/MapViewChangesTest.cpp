// The field frame's map view draws only what changed since the view it drew last. Through a
// script of frames (nothing new, animation phases, people sliding over cell edges and off the
// canvas, a chest opened, a door unlocked, the time of day, a step, darkness, the hidden border,
// an indoor map, a cleared canvas) its canvas must equal, pixel for pixel, the canvas of the
// same script drawn whole every frame, cells the view skips keeping what they held.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/Globals.h"
#include "data/LNCStructs.h"
#include "data/LNFMaps.h"
#include "engine/MapView.h"
#include "engine/Pages.h"
#include "engine/Pictures.h"
#include "tests/render/MapViewFixture.h"
#include "tests/support/DbFixture.h"

namespace lnf {
namespace {

constexpr int kSentinel = 0x123;  // a colour the view never draws

void Scene() {
    test::FillMinimalDatabase();
    test::MakeFixturePictures();
    LandID = 1;
    MapSize = 500;
    SpriteX = SpriteY = 250;
    DayTime = DayTimeDay;
    WalkA = WalkB = 0;
    for (int x = 200; x <= 300; ++x)
        for (int y = 200; y <= 300; ++y) {
            MapDef& c = MapBlocks[x][y];
            c.ID1 = static_cast<int16_t>(1 + (x + 2 * y) % 7);
            c.ID2 = static_cast<int16_t>((x * 3 + y) % 9 == 0 ? 1 + x % 4 : 0);
        }
    Blocks1[3].AnimateID = 20;  // ground that turns with WalkB on the world map
    Blocks2[2].AnimateID = 6;   // a layer-2 block that turns with WalkA
    for (int b = 1; b < kBlocks; ++b) {
        Blocks2[b].X = static_cast<int16_t>(b % 25);
        Blocks2[b].Y = static_cast<int16_t>(b / 25);
    }
    FlagsCount = 2;
    PermFlags[1] = PermFlagsDef{};
    PermFlags[1].Type = FlagTypeGoldChest, PermFlags[1].X = 247, PermFlags[1].Y = 252;
    PermFlags[2] = PermFlagsDef{};
    PermFlags[2].Type = FlagTypeDoor, PermFlags[2].X = 253, PermFlags[2].Y = 247;
    PermFlags[2].Amount = 2;
    SaveFiles[1].PermFlag[1] = SaveFiles[1].PermFlag[2] = 0;
    NPCCount = 3;
    for (int n = 1; n <= 3; ++n) {
        NPC[n] = NPCDef{};
        NPC[n].X = static_cast<int16_t>(245 + 3 * n);
        NPC[n].Y = 250;
        NPC[n].SpriteID = static_cast<int16_t>(n + 1);
        NPC[n].Face = 1;
    }
    clear_to_color(vimage, kSentinel);
    CanvasDrawn();
}

struct Step {
    const char* what;
    std::function<void()> change;
};

const std::vector<Step>& Script() {
    static const std::vector<Step> steps = {
        {"first frame", [] {}},
        {"nothing new", [] {}},
        {"layer-2 phase", [] { WalkA = 1; }},
        {"layer-1 phase", [] { WalkB = 1; }},
        {"a person slides left over a cell edge", [] { NPC[1].DX = 20; }},
        {"further", [] { NPC[1].DX = 27; }},
        {"a person one cell on, sliding the other way", [] { NPC[1].X -= 1, NPC[1].DX = -12, NPC[1].DY = -9; }},
        {"a person turns", [] { NPC[2].Face = 3; }},
        {"two people on one cell", [] { NPC[3].X = NPC[2].X, NPC[3].Y = NPC[2].Y, NPC[3].DY = 14; }},
        {"a person off the canvas's left edge", [] { NPC[2].X = 240, NPC[2].DX = 25; }},
        {"a person past the canvas's bottom edge", [] { NPC[1].Y = 258, NPC[1].DY = -30; }},
        {"the chest opened", [] { SaveFiles[1].PermFlag[1] = 1; }},
        {"the door unlocked", [] { SaveFiles[1].PermFlag[2] = 1; }},
        {"a person gone", [] { NPC[3].IsDead = 1; }},
        {"the ship parked in view", [] {
             SaveFiles[1].ShipOwn = 1, SaveFiles[1].ShipLandID = 1;
             SaveFiles[1].ShipX = 251, SaveFiles[1].ShipY = 253;
         }},
        {"dusk", [] { DayTime = DayTimeDusk; }},
        {"a step to the right", [] { SpriteX += 1; }},
        {"a step down", [] { SpriteY += 1; }},
        {"dark: only the window around the player", [] { Dark = DarkOn; }},
        {"a person slides in the dark", [] { NPC[1].X = 251, NPC[1].Y = 251, NPC[1].DX = 5; }},
        {"light again", [] { Dark = DarkOff; }},
        {"a hidden border", [] { BlockMask = 3; }},
        {"a step within the border", [] { SpriteX -= 1; }},
        {"no border", [] { BlockMask = 0; }},
        {"the canvas cleared", [] { ClearCanvas(); }},
        {"the canvas drawn into from outside", [] {
             clear_to_color(vimage, kSentinel);
             CanvasDrawn();
             SpriteY -= 1;
         }},
        {"indoors: the night sheets", [] { MapValues[1].Outside = 0; }},
    };
    return steps;
}

TEST(MapViewChanges, CanvasEqualsTheViewDrawnWholeEveryFrame) {
    const std::vector<Step>& steps = Script();
    std::vector<BITMAP*> drawn;
    std::vector<unsigned> copies;
    Scene();
    for (const Step& s : steps) {
        s.change();
        const unsigned before = CanvasDrawCount();
        PaintBackgroundChanges();
        copies.push_back(CanvasDrawCount() - before);
        BITMAP* shot = create_bitmap(vimage->w, vimage->h);
        blit(vimage, shot, 0, 0, 0, 0, vimage->w, vimage->h);
        drawn.push_back(shot);
    }

    Scene();
    unsigned wholeCopies = 0, changedCopies = 0;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        steps[i].change();
        const unsigned before = CanvasDrawCount();
        PaintBackground();
        wholeCopies += CanvasDrawCount() - before;
        changedCopies += copies[i];
        EXPECT_EQ(0, test::DifferentPixels(drawn[i], vimage)) << "after: " << steps[i].what;
        destroy_bitmap(drawn[i]);
    }
    EXPECT_EQ(0u, copies[1]) << "a frame with nothing new draws nothing";
    EXPECT_LT(changedCopies, wholeCopies / 2);
}

}  // namespace
}  // namespace lnf
