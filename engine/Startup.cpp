#include "engine/Startup.h"

#include <allegro.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "data/Codes.h"
#include "data/FileIO.h"
#include "data/Globals.h"
#include "data/LNCStructs.h"
#include "data/LNFMaps.h"
#include "data/RecordFiles.h"
#include "data/SaveFiles.h"
#include "data/SettingsFiles.h"
#include "engine/Audio.h"
#include "engine/BackgroundThread.h"
#include "engine/CloseButton.h"
#include "engine/Datafiles.h"
#include "engine/DeveloperMode.h"
#include "engine/EndSignals.h"
#include "engine/Host.h"
#include "engine/Input.h"
#include "engine/KeyLatch.h"
#include "engine/MainLoop.h"
#include "engine/Maps.h"
#include "engine/ModeScreens.h"
#include "engine/NewWorld.h"
#include "engine/Pages.h"
#include "engine/People.h"
#include "party/Party.h"

namespace lnf {

namespace {

constexpr const char* kProgram = "LNFPlay";

std::string stopMessage;
bool libraryStarted = false;
bool graphicsModeSet = false;

// Reports a start-up or run-time failure: on standard error, and in the library's message box
// once the library has started (a player who started the game from a desktop sees no standard
// error). Returns the exit code.
int Fail(const std::string& message) {
    TellRefusal(message);
    if (graphicsModeSet) set_gfx_mode(GFX_TEXT, 0, 0, 0, 0);
    if (libraryStarted) allegro_message("%s\n", message.c_str());
    return 1;
}

// The graphics mode of WindowedMode: 0 the autodetected driver, 1 (and any other value, which
// names no mode) the autodetected windowed driver. The virtual screen asked for first holds
// both pages and the map canvas; a driver that refuses it gets the plain screen size, and the
// pages then fall back to memory bitmaps.
bool SetGraphicsMode() {
    const int card = (WindowedMode == 0) ? GFX_AUTODETECT : GFX_AUTODETECT_WINDOWED;
    if (set_gfx_mode(card, kPageW, kPageH, kVirtualW, kVirtualH) == 0) return true;
    return set_gfx_mode(card, kPageW, kPageH, 0, 0) == 0;
}

// The block definitions and the record files (a failure names the file in
// DataError()). The settings files fall back to defaults.
bool LoadRecordFiles() {
    return Loaddat() && LoadItems() && LoadBattleCommands() && LoadShops() &&
           LoadMonsters() && LoadSpells() && LoadMapValues(GameID) && LoadBattles() &&
           LoadReturn() && LoadCharacters() && (LoadJoystick(), true) && LoadClass() &&
           LoadBase();
}

void Shutdown() {
    RemoveKeyLatch();
    remove_int(CheckSpriteTickCount);
    remove_int(Timer1);
    StopAudio();
    ReleasePictures();
    DestroyPages();
    ResetAudio();
    UnloadDatafiles();
}

// Start-up, in its fixed order, up to the main loop; on failure the exit code, else -1.
int StartUp() {
    ResetState();
    ResetAudio();
    ResetModeScreens();
    ClearStopMessage();
    libraryStarted = graphicsModeSet = false;

    // The generator is seeded here, once; nothing reseeds it later, so rolls made within
    // the same second still differ.
    Host.Seed(static_cast<unsigned>(Host.ClockSeconds()));
    // The datafile password is set only around the datafile reads (Datafiles.cpp), so the
    // library's own files are read without it.
    UseQuietBackgroundThread();
    if (allegro_init() != 0) {
        const char* display = std::getenv("DISPLAY");
        return Fail(std::string("cannot start the game library: ") +
                    (display && *display ? std::string("the display \"") + display +
                                               "\" cannot be opened"
                                         : std::string("no display (DISPLAY is not set)")) +
                    (allegro_error[0] ? std::string(" (") + allegro_error + ")" : ""));
    }
    libraryStarted = true;
    // The library's own handlers shut it down inside the signal, which can hang when the
    // display goes away at the same moment: the game's handler only asks the main loop to end.
    InstallEndSignals();
    install_keyboard();
    InstallKeyLatch();
    install_timer();
    SetAudioDevice(install_sound(DIGI_AUTODETECT, MIDI_AUTODETECT, nullptr) == 0);
    install_joystick(JOY_TYPE_AUTODETECT);

    LoadConfig();
    if (!LoadRecordFiles()) return Fail(DataError());

    DisSound = static_cast<uint8_t>(KeysSetup[KeysSetupMenu].SoundSupport & 0xFF);
    if (DisSound != 0) SetBackgroundPeriod(kSilentBackgroundPeriod);
    if (DisSound == 0 && !LoadAudioDatafiles()) return Fail(DataError());
    if (!LoadData()) return Fail(DataError());
    LookForDeveloperMarker();

    set_color_depth(16);
    if (!SetGraphicsMode()) {
        const std::string error = allegro_error;
        set_gfx_mode(GFX_TEXT, 0, 0, 0, 0);
        std::fprintf(stderr, "Error setting graphics mode\n%s\n", error.c_str());
        allegro_message("Error setting graphics mode\n%s\n", error.c_str());
        return 1;
    }
    graphicsModeSet = true;
    set_window_title(kProgram);
    InstallCloseButton();

    if (!LoadPictureDatafiles()) return Fail(DataError());
    TakePictures();
    if (!CreatePages()) return Fail("not enough memory for the pages and the map canvas");
    PollInput();
    PlayMusic(MusicTitle);
    ClearBackPage();
    ClearCanvas();
    if (!LoadSpeeches(GameID)) return Fail(DataError());
    LoadConfig();

    install_int(Timer1, 1000);
    install_int(CheckSpriteTickCount, 250);

    LoadFileGameEnd1();
    LoadFileGameEnd2();
    LoadFileGameEnd3();
    SMax = GamesOffered();
    NewGame();
    PlayedPrior1 = PlayedPrior2 = PlayedPrior3 = 0;
    return -1;
}

}  // namespace

void TellRefusal(const std::string& message) {
    std::fprintf(stderr, "%s: %s\n", kProgram, message.c_str());
}

void StopGame(const std::string& message) {
    if (stopMessage.empty()) stopMessage = message.empty() ? "a required file failed" : message;
    done = -1;
}

const std::string& StopMessage() { return stopMessage; }
void ClearStopMessage() { stopMessage.clear(); }

int RunGame() {
    const int failed = StartUp();
    if (failed >= 0) return failed;
    RunMainLoop();
    const std::string message = stopMessage;
    Shutdown();
    if (!message.empty()) return Fail(message);
    return 0;
}

}  // namespace lnf
