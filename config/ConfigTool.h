// LNFConfig's dialogue: the numbered menu on the console, one choice per run, the keyboard and
// joystick captures, and the two settings files below the working folder, written through the
// game's own writers.
#pragma once

#include <functional>
#include <string>

namespace lnf {

// What the tool needs from the outside world. The program wires these to the library's key
// and joystick state, its rest and the console; tests script them.
struct ConfigToolIO {
    // Refreshes the key and joystick state. False once no more input can come (the tool's
    // window was closed): the tool then ends without writing anything.
    std::function<bool()> Poll;
    std::function<bool(int code)> KeyDown;                 // a library key code, 1..126
    std::function<bool()> JoystickPresent;
    std::function<bool(int button)> JoystickButtonDown;    // button 0..15 of the first joystick
    std::function<void(int ms)> Sleep;
    std::function<void(const std::string&)> Print;         // the prompts: standard output
    std::function<void(const std::string&)> Error;         // failures: standard error
};

// Exit codes: the choice was carried out; the tool ended early (no LNFData folder, the window
// closed, no joystick for the joystick capture, a settings file that cannot be written). An
// early end leaves both settings files as they were.
constexpr int kConfigDone = 0, kConfigFailed = 1;

// One run: menu, choice, capture, final write. Returns the exit code.
int RunConfigTool(const ConfigToolIO& io);

}  // namespace lnf
