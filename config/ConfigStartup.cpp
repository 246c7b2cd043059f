/*
 * Brings up Allegro step by step, then hands the dialogue in RunConfigTool a table of callbacks
 * over the live key, joystick and console state. The first step that fails, other than the
 * joystick, ends the run with a message and kConfigFailed. While the dialogue waits, it calls
 * RealPoll, which refreshes the input that the other callbacks read. Closing the window only sets
 * a flag, which the next poll reports as the end of input.
 */
#include "config/ConfigStartup.h"

#include <allegro.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "config/ConfigTool.h"

namespace lnf {

namespace {

constexpr const char* kProgram = "LNFConfig";
constexpr int kWindowW = 320, kWindowH = 40;
// Each poll gives the processor away this long, so that waiting for a key costs nothing.
constexpr int kPollYield = 1;

// Set from Allegro's close callback, which may run on another thread, hence atomic. It is never
// cleared, so every later poll also returns false.
std::atomic<bool> windowClosed{false};

void CloseButtonPressed() { windowClosed = true; }

int StartFailed(const std::string& why) {
    std::fprintf(stderr, "%s: %s\n", kProgram, why.c_str());
    return kConfigFailed;
}

std::string LibraryError() {
    return allegro_error[0] ? std::string(" (") + allegro_error + ")" : std::string();
}

bool RealPoll() {
    ::rest(kPollYield);
    if (keyboard_needs_poll()) poll_keyboard();
    if (num_joysticks > 0) poll_joystick();
    return !windowClosed;
}

// The range check keeps the index inside key[], which has KEY_MAX entries; code 0 is no key.
bool RealKeyDown(int code) { return code > 0 && code < KEY_MAX && key[code] != 0; }

bool RealJoystickPresent() { return num_joysticks > 0; }

bool RealButtonDown(int button) {
    return num_joysticks > 0 && button >= 0 && button < MAX_JOYSTICK_BUTTONS &&
           joy[0].button[button].b != 0;
}

void RealSleep(int ms) { ::rest(static_cast<unsigned>(ms)); }

void PrintOut(const std::string& text) {
    std::fputs(text.c_str(), stdout);
    // A prompt without a newline, such as the menu's last line, could otherwise stay buffered
    // while the tool waits for a key.
    std::fflush(stdout);
}

void PrintError(const std::string& text) {
    std::fputs(text.c_str(), stderr);
    std::fflush(stderr);
}

// The window that receives the keys, with a word on where the questions are.
bool OpenWindow() {
    // The depth applies to the next mode set, so it must come before set_gfx_mode.
    set_color_depth(16);
    if (set_gfx_mode(GFX_AUTODETECT_WINDOWED, kWindowW, kWindowH, 0, 0) != 0) return false;
    set_window_title(kProgram);
    set_close_button_callback(CloseButtonPressed);
    clear_to_color(screen, makecol(0, 0, 0));
    const int white = makecol(255, 255, 255);
    textout_ex(screen, font, "LNFConfig reads your keys here.", 8, 8, white, -1);
    textout_ex(screen, font, "Its questions are in the console.", 8, 24, white, -1);
    return true;
}

}  // namespace

int RunLNFConfig() {
    // Must precede the other library calls; it also registers Allegro's exit cleanup, so the
    // failure returns below need no teardown.
    if (allegro_init() != 0) {
        const char* display = std::getenv("DISPLAY");
        return StartFailed(std::string("cannot start the game library: ") +
                           (display && *display ? std::string("the display \"") + display +
                                                      "\" cannot be opened"
                                                : std::string("no display (DISPLAY is not set)")) +
                           LibraryError());
    }
    if (install_keyboard() != 0) return StartFailed("cannot use the keyboard" + LibraryError());
    if (install_timer() != 0) return StartFailed("cannot start the timer" + LibraryError());
    // Without a joystick the keyboard choices still work; the joystick capture says so.
    if (install_joystick(JOY_TYPE_AUTODETECT) != 0) num_joysticks = 0;
    if (!OpenWindow()) return StartFailed("cannot open the tool's window" + LibraryError());

    // RunConfigTool calls these members without testing them, and an empty std::function would
    // throw, so each one is filled.
    ConfigToolIO io;
    io.Poll = RealPoll;
    io.KeyDown = RealKeyDown;
    io.JoystickPresent = RealJoystickPresent;
    io.JoystickButtonDown = RealButtonDown;
    io.Sleep = RealSleep;
    io.Print = PrintOut;
    io.Error = PrintError;
    const int code = RunConfigTool(io);
    set_close_button_callback(nullptr);
    return code;
}

}  // namespace lnf
