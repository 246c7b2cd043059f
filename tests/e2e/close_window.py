# close_window.py WINDOW: asks an X window to close, as a window manager's close button does
# (a WM_DELETE_WINDOW message); for displays without a window manager.
import ctypes
import sys

x = ctypes.CDLL('libX11.so.6')
x.XOpenDisplay.restype = ctypes.c_void_p
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                         ctypes.c_void_p]
x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
x.XCloseDisplay.argtypes = [ctypes.c_void_p]


class ClientMessage(ctypes.Structure):
    _fields_ = [('type', ctypes.c_int), ('serial', ctypes.c_ulong), ('send_event', ctypes.c_int),
                ('display', ctypes.c_void_p), ('window', ctypes.c_ulong),
                ('message_type', ctypes.c_ulong), ('format', ctypes.c_int),
                ('l', ctypes.c_long * 5), ('pad', ctypes.c_char * 64)]


display = x.XOpenDisplay(None)
if not display:
    sys.exit('cannot open the display')
event = ClientMessage(type=33, window=int(sys.argv[1]), format=32)  # 33: ClientMessage
event.message_type = x.XInternAtom(display, b'WM_PROTOCOLS', 0)
event.l[0] = x.XInternAtom(display, b'WM_DELETE_WINDOW', 0)
x.XSendEvent(display, event.window, 0, 0, ctypes.byref(event))
# Returns once the server has taken the message: a request still unread when this program
# ends is dropped with its connection (a busy server may not have read it yet).
x.XSync(display, 0)
x.XCloseDisplay(display)
