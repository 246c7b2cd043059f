#include "engine/ModeScreens.h"

#include <allegro.h>

#include <cstdint>
#include <string>

#include "data/Codes.h"
#include "data/FileIO.h"
#include "data/Globals.h"
#include "data/LNCStructs.h"
#include "data/LNFMaps.h"
#include "data/RecordFiles.h"
#include "data/SaveFiles.h"
#include "data/SaveLayout.h"
#include "data/Text.h"
#include "engine/Audio.h"
#include "engine/Frame.h"
#include "engine/Holds.h"
#include "engine/Host.h"
#include "engine/Input.h"
#include "engine/MapView.h"
#include "engine/Maps.h"
#include "engine/NewWorld.h"
#include "engine/Pages.h"
#include "engine/Painters.h"
#include "engine/Pictures.h"
#include "engine/SavedGame.h"
#include "engine/Startup.h"
#include "engine/Walking.h"
#include "party/Party.h"

namespace lnf {

int8_t EasyModeSelect;

namespace {

bool titleShownOnce = false;

// The frame the main loop found kept on the pages for this pass (its key), 0 for none.
unsigned long long keptKey = 0;

// The key of a selection or title frame: the screen, its cursors and picture, the exit prompt,
// and the canvas under it.
unsigned long long ScreenKey() {
    unsigned long long h = 1469598103934665603ull;
    auto mix = [&h](unsigned long long v) {
        h ^= v;
        h *= 1099511628211ull;
    };
    mix(static_cast<unsigned long long>(GameStart));
    mix(static_cast<unsigned long long>(GameMenu));
    mix(static_cast<unsigned long long>(SMax));
    if (GameStart == GameStartTitle) {  // the selection screen shows neither
        mix(static_cast<unsigned long long>(EasyMode));
        mix(static_cast<unsigned long long>(EasyModeSelect));
    }
    mix(RUSure);
    mix(static_cast<unsigned long long>(SheetSet()));
    for (const BITMAP* p : {IMainTitle, ITitle, IMisc1, IMisc2, IMisc3, vimage})
        mix(reinterpret_cast<std::uintptr_t>(p));
    mix(CanvasDrawCount());
    mix(static_cast<unsigned long long>(static_cast<long long>(static_cast<int>(DirectBX))));
    mix(static_cast<unsigned long long>(static_cast<long long>(static_cast<int>(DirectBY))));
    return h == 0 ? 1 : h;
}

// Whether this screen's frame is the one kept on the pages; taken once per pass.
bool TakeKept(unsigned long long key) {
    const bool kept = keptKey != 0 && keptKey == key;
    keptKey = 0;
    return kept;
}

const char* const kGameTitles[] = {"Lanternfall I", "Lanternfall II", "Lanternfall III",
                                   "Lanternfall Ostrel"};

void PollJoystick() {
    if (num_joysticks > 0) poll_joystick();
}

// A picture drawn masked from its top-left corner, at most w x h of it.
void DrawPicture(BITMAP* picture, int x, int y, int w, int h) {
    BITMAP* back = BackPage();
    if (picture == nullptr || back == nullptr) return;
    PaintPicturePart(back, picture, 0, 0, x, y, w, h, true);
}

// Title pictures are centred on x 310.
int CentredX(BITMAP* picture) { return picture ? 310 - picture->w / 2 : 0; }

// Speech line `line` (1..7) of speech `id`, when the speech exists.
void PaintSpeechLine(int id, int line, int x, int y) {
    if (id < 0 || id >= kSpeeches || line < 1 || line > 7) return;
    PaintStr("%s", x, y, White(), Speeches[id].Lines[line]);
}

// Up and Down move a list cursor within first..last, with a wait after each move; a press at
// an end of the list does nothing.
template <typename Cursor>
void MoveListCursor(Cursor& cursor, int first, int last) {
    if (ButtonPressed(ButtonUp) && cursor > first) {
        --cursor;
        Rest(200);
    } else if (ButtonPressed(ButtonDown) && cursor < last) {
        ++cursor;
        Rest(200);
    }
}

void FinishScreen() {
    PaintExitPrompt();
    ShowAndSwap();
}

// The end of a selection or title pass whose frame was drawn from `key` (kept: left on the
// pages as it was). What the input did since the frame's start decides: nothing on the back
// page and the prompt as it was keeps the frame; otherwise the page is finished and shown.
void FinishKeptScreen(bool kept, unsigned long long key, unsigned long long uses, uint8_t prompt) {
    const bool untouched = BackPageUses() == uses;
    if (kept && untouched && RUSure == prompt) return;
    if (kept && untouched && RUSure == 0) {
        ForgetFrames();  // the prompt closed: the next pass draws the frame without it
        return;
    }
    FinishScreen();
    FrameShown(!kept && untouched && RUSure == prompt ? key : 0);
}

}  // namespace

int White() { return makecol(255, 255, 255); }
int Grey() { return makecol(128, 128, 128); }
int Red() { return makecol(255, 0, 0); }
int Purple() { return makecol(128, 0, 128); }
int Magenta() { return makecol(255, 0, 255); }

void ResetModeScreens() {
    EasyModeSelect = 0;
    titleShownOnce = false;
    keptKey = 0;
}

bool ModeScreenFrameKept() {
    keptKey = 0;
    if (GameStart != GameStartSelect && GameStart != GameStartTitle) return false;
    const unsigned long long key = ScreenKey();
    if (!FrameUnchanged(key)) return false;
    keptKey = key;
    return true;
}

void PaintExitPrompt() {
    if (RUSure != 1) return;
    DisplayWindow(5, 5, 11, 3);
    PaintText("Don't forget to save with a priest,", 170, 170, Red());
    PaintText("before exiting.", 170, 190, Red());
    PaintText("Are you sure you want to exit the game?", 170, 210, White());
    PaintText("Press Y for Yes or N for No.", 170, 230, White());
}

void LoadChosenGame() {
    if (!LoadSetupGame()) return StopGame(DataError());
    if (!LoadData()) return StopGame(DataError());
    NewGame();
    if (!LoadMapValues(GameID)) return StopGame(DataError());
    if (!LoadSpeeches(GameID)) return StopGame(DataError());
    TakeGamePictures();
    CheckSpeed();
}

void SelectionScreen() {
    PollJoystick();
    const unsigned long long key = ScreenKey();
    const bool kept = TakeKept(key);
    const uint8_t prompt = RUSure;
    if (!kept) {
        ReleaseBackPage();
        DisplayScreen();
        DrawPicture(IMainTitle, CentredX(IMainTitle), 50, 500, 600);
        PaintText("Please choose your game.", 220, 180, Purple());
    }
    EasyMode = 1;
    if (!kept)
        for (int g = 1; g <= SMax && g <= 4; ++g)
            PaintText(kGameTitles[g - 1], 220, 200 + 15 * (g - 1), g == GameMenu ? Red() : Grey());
    const unsigned long long uses = BackPageUses();

    CheckButtons();
    if (ButtonPressed(ButtonUp)) {
        if (GameMenu > 1) --GameMenu;
        Hold(300);
    }
    if (ButtonPressed(ButtonDown)) {
        if (GameMenu < SMax) ++GameMenu;
        Hold(300);
    }
    if (ButtonPressed(ButtonConfirm)) {
        PlaySound(SoundConfirm);
        ClearBackPage();
        GameID = GameMenu;
        GameMenu = 1;
        GameStart = GameStartTitle;
        Hold(250);
        LoadChosenGame();
    }
    FinishKeptScreen(kept, key, uses, prompt);
    Rest(kScreenPassWait);
}

void TitleScreen() {
    PollJoystick();
    if (!titleShownOnce) {
        titleShownOnce = true;
        GetWhoCanEquip();
    }
    const unsigned long long key = ScreenKey();
    const bool kept = TakeKept(key);
    const uint8_t prompt = RUSure;
    if (!kept) {
        ReleaseBackPage();
        DisplayScreen();
        DrawPicture(ITitle, CentredX(ITitle), 50, 500, 600);
        DisplayWindow(8, 10, 3, 3);
        if (EasyModeSelect == 0) {
            PaintText("New Game", 270, 347, GameMenu == 1 ? White() : Grey());
            PaintText("Load Game", 270, 377, GameMenu == 2 ? White() : Grey());
        } else {
            PaintText("Hard", 270, 337, EasyMode == 0 ? White() : Grey());
            PaintText("Normal", 270, 362, EasyMode == 1 ? White() : Grey());
            PaintText("Easy", 270, 387, EasyMode == 2 ? White() : Grey());
        }
        PaintText("*Press ESC at anytime to end your game.", 170, 430, White());
    }
    const unsigned long long uses = BackPageUses();
    // A save that Load Game refused: the file is named, the title stays.
    if (EasyModeSelect == 0 && GameMenu == 2 && !LoadRefusal().empty()) {
        PaintStr("The saved game %s cannot be loaded.", 130, 455, White(), SaveFilePath(GameID));
    }

    CheckButtons();
    if (EasyModeSelect == 0) MoveListCursor(GameMenu, 1, 2);
    if (EasyModeSelect == 1) MoveListCursor(EasyMode, 0, 2);
    if (ButtonPressed(ButtonConfirm)) {
        if (EasyModeSelect == 0) {
            PlaySound(SoundConfirm);
            if (GameMenu == 1) {
                EasyModeSelect = 1;
                Hold(250);
            } else {
                LoadFile1();
                // A save refused (or none) leaves the title: the wait after it, as after New
                // Game, makes one press one try, and one refusal told.
                if (GameStart == GameStartTitle) Hold(250);
            }
            CheckSpeed();
        } else {
            PlaySound(SoundConfirm);
            ClearBackPage();
            GameStart = GameStartStory;
            Hold(250);
            CheckSpeed();
        }
    }
    FinishKeptScreen(kept, key, uses, prompt);
    Rest(kScreenPassWait);
}

void StoryScreen() {
    PollJoystick();
    ReleaseBackPage();
    DisplayScreen();
    Rest(80);
    int& t = StoryScroll;
    for (int i = 0; i <= 20; ++i) PaintSpeechLine(1 + i / 7, 1 + i % 7, 130, t + 20 * i);
    DrawPicture(IStory, 0, t + 420, 650, 320);
    if (t > -300) --t;

    CheckButtons();
    if (ButtonPressed(ButtonConfirm)) {
        PlaySound(SoundConfirm);
        Hold(250);
        GameStart = GameStartPlay;
        t = 470;
        LandID = StartingLandID();
        const std::string name = TextOf(MapValues[LandID].Name);
        if (!LoadMap(name.c_str())) return StopGame(DataError());
        EnableSolidBlocks();
        PartyItems[499].Quanity = 1;
        PartyToBattleStats();
    }
    FinishScreen();
}

void EndingScreen() {
    ClearBackPage();
    ClearCanvas();
    ReleaseBackPage();
    DisplayScreen();
    Rest(80);
    int& t = EndScroll;
    for (int i = 0; i <= 13; ++i) PaintSpeechLine(CurrSpeechID + i / 7, 1 + i % 7, 130, t + 20 * i);
    DrawPicture(IEnd, 50, t + 280, 650, 320);
    if (t <= -180)
        PaintText("*Press ESC then Y at anytime to end your game.", 170, 430, Magenta());
    else
        --t;
    FinishScreen();
    CheckKeys();
}

void DeathScreen() {
    ReleaseBackPage();
    DisplayScreen();
    if (Dark > DarkOff) PaintDarkness();
    PaintBackground();
    DisplayMainWindow();
    NoRepeat = 1;
    Face = 1;
    Faceing = FaceingDown;
    PlayMusic(MusicDeath);
    PaintText("Thou art Dead.", 145, 335, Red());
    ShowAndSwap();
    Hold(5000);
    PlayMusic(MusicTitle);

    GameMenu = 1;
    GameStart = GameStartTitle;
    EasyModeSelect = 0;
    DirectBX = DirectBY = 0.0;
    DirectBool = DirectBoolNone;
    BattleBool = 0;
    for (BITMAP* p : page)
        if (p) clear_to_color(p, makecol(0, 0, 0));
    ClearCanvas();
    if (!LoadCharacters()) return StopGame(DataError());
    NewGame();
    Dark = DarkOff;
    PlaceAtGameStart();
}

}  // namespace lnf
