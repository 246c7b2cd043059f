// Timers, pacing and the logical button: one poll reduces the keyboard and the joystick to
// one logical button, JButton (the joystick button number stored in the settings slot of the
// role pressed, JButtonNone when nothing is), and handles the hotkeys on the way (world
// overview, next lead member, the exit prompt) and, in developer mode, the developer keys.
#pragma once

namespace lnf {

void Timer1();        // the 1000 ms timer callback: framerate = ticks, ticks = 0
void Rest1();         // polled during the field frame's wait
void CheckInput();    // the field logic, while the player stands exactly on a tile
void CheckButtons();  // one poll of joystick and keyboard; the result is in JButton
void CheckKeys();     // the keyboard part of the poll, the hotkeys, the developer keys
// The keyboard poll of a pause: only the exit question's keys (Esc, Y, N) and the window's
// close button are read. The other keys, and their presses, are left for the poll after it.
void CheckExitKeys();

// The logical button of the last poll has ended a wait for a button: the keys, joystick
// buttons or stick that gave it count once, so the next polls do not take them again until
// they have been let go (a tap the key latch took of them included).
void SpendButton();

// True when the logical button of the last poll is the one stored for `role` (a JoystickSlot);
// never while nothing is pressed.
bool ButtonPressed(int role);

// The field frame's wait of `ms` milliseconds: the sprite ticks run and the input is polled
// (Rest1); with nothing held the rest of the wait is one sleep, while a key or a joystick
// button is held it goes on in short sleeps each followed by Rest1. Nothing is waited once
// the game is quitting.
void RestPolling(int ms);
// Whether any key, joystick button or stick direction is down in the last poll's state.
bool InputHeld();

// The short sleep between polls (RestPolling while input is held; loops waiting for a button).
constexpr int kPollSleep = 2;

// CheckButtons reads the joystick settings file again on every this many polls.
constexpr unsigned kSettingsCheckPolls = 8;

}  // namespace lnf
