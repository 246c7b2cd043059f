// The mode screens under test: the sheets and memory pages of the map-view fixture, the
// screen pictures (selection, title, story and ending, each a framed panel with a masked
// hole), story and ending speeches, the record files a game choice reads in a temporary
// working folder, and a host that records waits and scripts the keys.
#pragma once

#include <allegro.h>
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "data/Globals.h"
#include "data/LNCStructs.h"
#include "data/LNFMaps.h"
#include "data/RecordFiles.h"
#include "data/SettingsFiles.h"
#include "data/Text.h"
#include "engine/Audio.h"
#include "engine/ModeScreens.h"
#include "engine/Pages.h"
#include "engine/Pictures.h"
#include "engine/Startup.h"
#include "tests/render/MapViewFixture.h"
#include "tests/support/DbFixture.h"
#include "tests/support/HostFake.h"

namespace lnf::test {

// A panel of w x h: a border, a fill of its own colour, a masked hole in the middle.
inline BITMAP* Panel(int w, int h, int r, int g, int b) {
    BITMAP* p = create_bitmap(w, h);
    clear_to_color(p, makecol(r, g, b));
    rect(p, 0, 0, w - 1, h - 1, makecol(255, 255, 0));
    rectfill(p, w / 3, h / 3, 2 * w / 3, 2 * h / 3, bitmap_mask_color(p));
    return p;
}

// Made once, put in place for every test (another test may have taken other pictures).
inline void MakeScreenPictures() {
    MakeFixturePictures();
    static BITMAP* const mainTitle = Panel(400, 120, 0, 90, 160);
    static BITMAP* const title = Panel(300, 200, 120, 60, 0);
    static BITMAP* const story = Panel(650, 320, 0, 100, 40);
    static BITMAP* const ending = Panel(650, 320, 90, 0, 90);
    IMainTitle = mainTitle;
    ITitle = title;
    IStory = story;
    IEnd = ending;
}

// True when every pixel of `text` drawn at (x, y) in the 8 x 8 font has colour (r, g, b) in
// the picture (as the picture's depth holds that colour).
inline bool ShowsText(BITMAP* picture, const char* text, int x, int y, int r, int g, int b) {
    const int w = text_length(font, text), h = text_height(font);
    BITMAP* glyphs = create_bitmap(w, h);
    clear_to_color(glyphs, makecol(0, 0, 0));
    textout_ex(glyphs, font, text, 0, 0, makecol(255, 255, 255), -1);
    bool all = w > 0;
    const int depth = bitmap_color_depth(picture);
    const int want = makecol_depth(depth, r, g, b);
    r = getr_depth(depth, want);
    g = getg_depth(depth, want);
    b = getb_depth(depth, want);
    for (int j = 0; j < h && all; ++j)
        for (int i = 0; i < w && all; ++i) {
            if (getpixel(glyphs, i, j) == makecol(0, 0, 0)) continue;
            const int p = getpixel(picture, x + i, y + j);
            all = getr_depth(depth, p) == r && getg_depth(depth, p) == g && getb_depth(depth, p) == b;
        }
    destroy_bitmap(glyphs);
    return all;
}

// Copies of every page shown while installed.
class FrameRecorder {
public:
    FrameRecorder() { SetShowHook(&Record); }
    ~FrameRecorder() {
        SetShowHook(nullptr);
        Clear();
    }
    static std::vector<BITMAP*>& Frames() {
        static std::vector<BITMAP*> frames;
        return frames;
    }
    static void Clear() {
        for (BITMAP* b : Frames()) destroy_bitmap(b);
        Frames().clear();
    }
    BITMAP* Last() const { return Frames().empty() ? nullptr : Frames().back(); }
    std::size_t Count() const { return Frames().size(); }
    BITMAP* operator[](std::size_t i) const { return Frames().at(i); }

private:
    static void Record(BITMAP* shown) {
        BITMAP* copy = create_bitmap(shown->w, shown->h);
        blit(shown, copy, 0, 0, 0, 0, shown->w, shown->h);
        Frames().push_back(copy);
    }
};

class ScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        FrameRecorder::Clear();
        FillMinimalDatabase();
        ResetAudio();
        ResetModeScreens();
        ClearStopMessage();
        DisSound = 1;
        MakeScreenPictures();
        DefaultConfig();
        DefaultJoystick();
        for (int s = 1; s <= 3; ++s)
            for (int l = 1; l <= 7; ++l)
                SetText(Speeches[s].Lines[l],
                        ("Story " + std::to_string(s) + " line " + std::to_string(l)).c_str());
        for (int l = 1; l <= 7; ++l) {
            SetText(Speeches[20].Lines[l], ("The end, line " + std::to_string(l)).c_str());
            SetText(Speeches[21].Lines[l], ("Epilogue line " + std::to_string(l)).c_str());
        }
        for (int g = 1; g <= 3; ++g) {
            SetText(MapValues[1].Name, ("World" + std::to_string(g)).c_str());
            ASSERT_TRUE(SaveMapValues(g));
            ASSERT_TRUE(SaveSpeeches(g));
        }
        SetText(MapValues[1].Name, "World");
        ASSERT_TRUE(SaveSetupGame());
        ASSERT_TRUE(SaveCharacters());
        page_num = 1;
    }
    void TearDown() override {
        std::memset(const_cast<char*>(key), 0, KEY_MAX);
        ClearStopMessage();
    }

    // Keys held at the next poll (one entry per poll).
    void Hold(std::vector<std::map<int, bool>> polls) { host.QueuePolls(std::move(polls)); }
    void Expect(BITMAP* picture, const char* name) {
        ASSERT_NE(picture, nullptr);
        std::string message;
        EXPECT_TRUE(MatchesReference(picture, name, message)) << message;
    }

    TempWorkDir dir;
    HostFake host;
    FrameRecorder frames;
};

}  // namespace lnf::test
