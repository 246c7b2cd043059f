// Holds that block the game for a while (a tune played to its end, the pause after a message
// or a battle result, the world overview, the pacing wait after a press) but keep the way out
// open: they wait in short slices, look at the window after each (a destroyed window ends the
// game, engine/WindowWatch.h) and look for a request to end the game between them.
#pragma once

namespace lnf {

// Length of one slice of a hold.
constexpr int kHoldSlice = 100;

// A hold of this length or more is a long wait (a tune, a message or result pause, a pause of
// the field) rather than the pacing wait after a press.
constexpr int kLongHold = 1000;

// One slice of the `left` ms still to wait (kHoldSlice at most), then a look at the window: a
// window destroyed meanwhile ends the game within the slice, even in a wait that draws nothing.
void WaitSlice(int left);

// Waits `ms` milliseconds in slices of kHoldSlice. Between slices only the requests to end are
// looked at: an end signal ends the game (done = -1) and the hold at once, and so does a game
// already quitting; a press of the window's close button ends the hold and is left for the
// next poll, which asks the exit question. Keys and buttons are left for the poll after the
// hold, as with a plain wait; after a long wait, a key tapped again and again through it
// leaves one press.
void Hold(int ms);

// As Hold, and the keyboard is polled after each slice for the exit question alone
// (CheckExitKeys), so Esc and Y end the game meanwhile; no other key is read, and the presses
// of the others are left as Hold leaves them.
void HoldReadingExitKeys(int ms);

}  // namespace lnf
