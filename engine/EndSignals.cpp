#include "engine/EndSignals.h"

#include <X11/Xlib.h>
#include <signal.h>
#include <unistd.h>

#include <csignal>
#include <cstddef>
#include <cstdio>

namespace lnf {

namespace {

volatile std::sig_atomic_t endSignalled = 0;

// Only what is safe inside a signal handler: setting the flag.
extern "C" void OnEndSignal(int) { endSignalled = 1; }

// The display went away (the X server ended, as at a logout): nothing more can be drawn or
// read. The library's threads may be inside the display's calls, so no shutdown is tried (the
// ordinary exit would run the library's exit handler among them and can hang); nothing is
// left unwritten, as the game writes no file at its end. Exit code 0 when the game was asked
// to end, else 1.
extern "C" int OnDisplayLost(Display*) {
    static const char message[] = "LNFPlay: the display went away; the game ends\n";
    if (write(STDERR_FILENO, message, sizeof message - 1) < 0) {
        // nothing more to tell
    }
    _exit(endSignalled ? 0 : 1);
}

// The display refused a request (the window was destroyed by another program, say): the game
// can no longer show itself. The X library's own handler would exit through the ordinary
// shutdown, which waits for the library's threads, one of which may be waiting for the display
// this thread holds; so it ends here at once, as when the display goes away (exit code 1, or 0
// when the game was asked to end).
extern "C" int OnDisplayError(Display*, XErrorEvent* error) {
    char message[160];
    const int length = std::snprintf(message, sizeof message,
                                     "LNFPlay: the display refused a request of the game "
                                     "(error %d, request %d): the window is gone; the game ends\n",
                                     error->error_code, error->request_code);
    if (length > 0 && write(STDERR_FILENO, message, static_cast<std::size_t>(length)) < 0) {
        // nothing more to tell
    }
    _exit(endSignalled ? 0 : 1);
}

}  // namespace

void InstallEndSignals() {
    struct sigaction action {};
    action.sa_handler = OnEndSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;  // a wait or read it interrupts carries on
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
    XSetIOErrorHandler(OnDisplayLost);
    XSetErrorHandler(OnDisplayError);
}

bool EndSignalled() { return endSignalled != 0; }

void SetEndSignalled(bool signalled) { endSignalled = signalled ? 1 : 0; }

}  // namespace lnf
