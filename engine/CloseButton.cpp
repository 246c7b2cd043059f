/*
 * Carries close-button presses between threads in one atomic flag.
 */
#include "engine/CloseButton.h"

#include <allegro.h>

#include <atomic>

namespace lnf {

namespace {
std::atomic<bool> closeRequested{false};
}  // namespace

void CloseButtonPressed() { closeRequested.store(true); }

void InstallCloseButton() { set_close_button_callback(CloseButtonPressed); }

// Reads and clears in one step, so no press is lost between; untaken presses merge into one.
bool TakeCloseRequest() { return closeRequested.exchange(false); }

bool CloseRequestWaiting() { return closeRequested.load(); }

}  // namespace lnf
