#!/usr/bin/env bash
# Talking and finding in Brightwater, the town of the first game, by key presses in a real
# window: a two-speech chain that ends in a question (read, then asked with its Yes/No box),
# answered No and then Yes; the warden's
# key, the locked garden gate it opens, the chest behind it found by searching; and the
# window's close button, which asks the same exit question as Esc.
#
# The checks read the message window along the foot of the screen: the white text of its lines
# (x 145, line k at y 335 + 15 (k - 1)) and of the Yes/No box (x 535, y 337 and 358). Texts
# of different lengths tell the speeches apart. Developer level 3 keeps random battles away on
# the way into the town.
source "$(dirname "$0")/lib.sh"
require xdotool xwd /usr/bin/convert python3

start_xvfb
make_game_dir
set_audio_off 1
set_windowed_mode 1
: > "$WORK/game/ZQMode"
start_game
wait_window 20
sleep 1.5

# step KEY: a press shorter than one step; then the step completes.
step() {
    xdotool keydown "$1"
    sleep 0.04
    xdotool keyup "$1"
    sleep 0.45
}
# confirm: one Confirm (the handler then waits 500 ms).
confirm() { press Return 0.8; }
n=0
# look NAME: a screenshot $WORK/NAME.png of the game's window.
look() { shot "$WORK/$1.png"; last="$WORK/$1.png"; }
# white_at WHAT X0 X1 Y: fails unless white text lies between x X0 and X1 on the text row at Y.
white_at() { expect_colour "$1" "$last" 3 "$2" "$4" $(($3 - $2)) 8 255 255 255; }
# no_white_at WHAT X0 X1 Y: fails when white text lies there.
no_white_at() { expect_no_colour "$1" "$last" "$2" "$4" $(($3 - $2)) 8 255 255 255; }

# Game 1, New Game, Normal, the story; then developer level 3, and into the town: the town's
# square lies three steps up from the start.
press Return 0.6
press Return 0.6
press Return 1.5
press Return 1.5
for _ in 1 2 3; do press F1 0.4; done
step Up
step Up
step Up
sleep 1
look town
no_white_at "no window open on arrival" 145 400 335

# Noll stands two steps off the arrival square: up, left, then facing up.
step Up
step Left
step Up
confirm
look chain1
white_at "the first speech of Noll's chain" 145 340 335
white_at "its second line" 145 300 350
no_white_at "no question yet" 535 560 337
confirm
look question
white_at "Noll's question" 145 320 335
no_white_at "the question is read before it is asked" 535 560 337
confirm
look question_yes
white_at "Noll's question stays" 145 320 335
white_at "Yes highlighted" 535 560 337
no_white_at "No not highlighted" 535 552 358
step Down
look question_no
white_at "No highlighted" 535 552 358
no_white_at "Yes not highlighted" 535 560 337
confirm
look answer_no
white_at "the answer to No" 145 340 335
no_white_at "the No answer has one line" 145 400 350
confirm
look closed1
no_white_at "the talk has ended" 145 400 335

confirm
confirm
confirm
look question2
white_at "the question again" 535 560 337
confirm
look answer_yes
white_at "the answer to Yes" 145 440 335
white_at "the Yes answer has a second line" 145 400 350
confirm
look closed2
no_white_at "the talk has ended again" 145 400 335
note "ok: a two-speech chain, and its question answered both ways"

# The warden: down to the lane, four steps west, facing up.
step Down
for _ in 1 2 3 4; do step Left; done
step Up
confirm
confirm
look gift
white_at "the warden gives the key" 145 370 380
confirm
look closed3
no_white_at "the warden's talk has ended" 145 400 335

# The garden gate: two steps west, then facing it.
step Left
step Left
step Left
confirm
look door
white_at "the gate opens with the key" 300 409 335
confirm
look door_closed
no_white_at "the gate's message is closed" 145 420 335
note "ok: the warden's key opens the garden gate"

# Through the gate onto the chest, and search it.
step Left
step Left
xdotool keydown backslash
sleep 0.1
xdotool keyup backslash
sleep 1.45
look found
white_at "the ground is searched" 145 400 335
white_at "the Lantern Flame is found" 335 369 350
sleep 2
note "ok: the chest behind the gate holds the Lantern Flame"

# The window's close button: the exit question; N closes it, Y after a second press quits.
close_window() {
    python3 - "$GAME_WINDOW" <<'EOF'
import ctypes, sys
x = ctypes.cdll.LoadLibrary("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
x.XFlush.argtypes = [ctypes.c_void_p]
x.XCloseDisplay.argtypes = [ctypes.c_void_p]
class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                ("data", ctypes.c_long * 5), ("pad", ctypes.c_long * 12)]
d = x.XOpenDisplay(None)
if not d:
    sys.exit("no display")
e = ClientMessage()
e.type = 33  # ClientMessage
e.display = d
e.window = int(sys.argv[1])
e.message_type = x.XInternAtom(d, b"WM_PROTOCOLS", 0)
e.format = 32
e.data[0] = x.XInternAtom(d, b"WM_DELETE_WINDOW", 0)
e.data[1] = 0  # CurrentTime
x.XSendEvent(d, e.window, 0, 0, ctypes.byref(e))
x.XFlush(d)
x.XCloseDisplay(d)
EOF
}
close_window
sleep 0.8
look close_prompt
expect_colour "the close button asks the exit question" "$last" 60 170 210 312 8 255 255 255
expect_colour "with its warning" "$last" 60 170 170 280 8 255 0 0
kill -0 "$GAME_PID" 2>/dev/null || fail "the close button ended the game without asking"
press n 0.6
look close_no
expect_no_colour "N closes the question" "$last" 170 170 280 8 255 0 0
close_window
sleep 0.8
press y 0.2
wait_exit 10
[ "$GAME_RC" -eq 0 ] || fail "exit code $GAME_RC after the close button and Y"
note "ok: the close button asks the exit question; Y ends the game"
