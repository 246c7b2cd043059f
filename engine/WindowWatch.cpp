/*
 * Asking is the whole point, so the attributes go unread: XGetWindowAttributes waits for the
 * server's reply, and the clock test limits that wait to one per interval.
 */
#include "engine/WindowWatch.h"

#include <allegro.h>
#include <xalleg.h>

#include <chrono>

namespace lnf {

namespace {
constexpr std::chrono::milliseconds kEvery{kWindowLookEvery};
std::chrono::steady_clock::time_point last;
}  // namespace

void WatchWindow() {
    if (!_xwin.display || !_xwin.window) return;
    const auto now = std::chrono::steady_clock::now();
    if (now - last < kEvery) return;
    last = now;
    XWindowAttributes attributes;
    XLOCK();
    XGetWindowAttributes(_xwin.display, _xwin.window, &attributes);
    XUNLOCK();
}

}  // namespace lnf
