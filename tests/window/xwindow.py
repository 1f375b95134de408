"""Drives an X window through XTest and watches what it draws through XDamage, with ctypes only."""
import ctypes, ctypes.util, os, select, time

X = ctypes.CDLL('libX11.so.6')
Xtst = ctypes.CDLL('libXtst.so.6')
Xdmg = ctypes.CDLL('libXdamage.so.1')

X.XOpenDisplay.restype = ctypes.c_void_p
X.XOpenDisplay.argtypes = [ctypes.c_char_p]
X.XDefaultRootWindow.restype = ctypes.c_ulong
X.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
X.XConnectionNumber.argtypes = [ctypes.c_void_p]
X.XPending.argtypes = [ctypes.c_void_p]
X.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
X.XFlush.argtypes = [ctypes.c_void_p]
X.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
X.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
X.XKeysymToKeycode.restype = ctypes.c_ubyte
X.XStringToKeysym.argtypes = [ctypes.c_char_p]
X.XStringToKeysym.restype = ctypes.c_ulong
X.XGetImage.restype = ctypes.c_void_p
X.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint, ctypes.c_uint,
                        ctypes.c_ulong, ctypes.c_int]
X.XTranslateCoordinates.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                    ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int),
                                    ctypes.POINTER(ctypes.c_ulong)]
X.XFree.argtypes = [ctypes.c_void_p]
X.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_ulong),
                         ctypes.POINTER(ctypes.c_void_p), ctypes.POINTER(ctypes.c_uint)]
Xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
Xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
Xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int, ctypes.c_ulong]
Xdmg.XDamageQueryExtension.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int)]
Xdmg.XDamageCreate.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int]
Xdmg.XDamageCreate.restype = ctypes.c_ulong

X.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
X.XInternAtom.restype = ctypes.c_ulong
X.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
X.XMoveWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int]

ZPIXMAP = 2
CLIENT_MESSAGE = 33
RAW_RECTANGLES = 0


class XImage(ctypes.Structure):
    _fields_ = [('width', ctypes.c_int), ('height', ctypes.c_int), ('xoffset', ctypes.c_int),
                ('format', ctypes.c_int), ('data', ctypes.c_void_p), ('byte_order', ctypes.c_int),
                ('bitmap_unit', ctypes.c_int), ('bitmap_bit_order', ctypes.c_int), ('bitmap_pad', ctypes.c_int),
                ('depth', ctypes.c_int), ('bytes_per_line', ctypes.c_int), ('bits_per_pixel', ctypes.c_int)]


class ClientMessage(ctypes.Structure):
    _fields_ = [('type', ctypes.c_int), ('serial', ctypes.c_ulong), ('send_event', ctypes.c_int),
                ('display', ctypes.c_void_p), ('window', ctypes.c_ulong), ('message_type', ctypes.c_ulong),
                ('format', ctypes.c_int), ('data', ctypes.c_long * 5)]


class Screen:
    """One connection to a display: input in, drawn rectangles out."""

    def __init__(self, display, window):
        self.dpy = X.XOpenDisplay(display.encode())
        if not self.dpy:
            raise RuntimeError(f'no display {display}')
        self.window = window
        base, error = ctypes.c_int(), ctypes.c_int()
        if not Xdmg.XDamageQueryExtension(self.dpy, ctypes.byref(base), ctypes.byref(error)):
            raise RuntimeError('the X server has no Damage extension')
        self.damage_event = base.value
        Xdmg.XDamageCreate(self.dpy, window, RAW_RECTANGLES)
        X.XSync(self.dpy, 0)
        self.fd = X.XConnectionNumber(self.dpy)
        self.event = ctypes.create_string_buffer(192)

    @property
    def root(self):
        return X.XDefaultRootWindow(self.dpy)

    def parent(self):
        """The window that holds this one: the root, or a window manager's frame."""
        root, parent, children, count = ctypes.c_ulong(), ctypes.c_ulong(), ctypes.c_void_p(), ctypes.c_uint()
        X.XQueryTree(self.dpy, self.window, ctypes.byref(root), ctypes.byref(parent), ctypes.byref(children),
                     ctypes.byref(count))
        if children:
            X.XFree(children)
        return parent.value

    def origin(self):
        """The window's top left on the root window."""
        x, y, child = ctypes.c_int(), ctypes.c_int(), ctypes.c_ulong()
        X.XTranslateCoordinates(self.dpy, self.window, X.XDefaultRootWindow(self.dpy), 0, 0, ctypes.byref(x),
                                ctypes.byref(y), ctypes.byref(child))
        return x.value, y.value

    def drawn(self):
        """The rectangles drawn since the last call, in window coordinates."""
        rects = []
        while X.XPending(self.dpy):
            X.XNextEvent(self.dpy, self.event)
            raw = self.event.raw
            if int.from_bytes(raw[0:4], 'little') == self.damage_event:
                area = raw[64:72]
                x, y = int.from_bytes(area[0:2], 'little', signed=True), int.from_bytes(area[2:4], 'little', signed=True)
                w, h = int.from_bytes(area[4:6], 'little'), int.from_bytes(area[6:8], 'little')
                rects.append((x, y, w, h))
        return rects

    def wait(self, seconds):
        select.select([self.fd], [], [], max(0, seconds))

    def grab(self, region):
        """The pixels of `region` (x, y, w, h) of the window, as bytes."""
        x, y, w, h = region
        pointer = X.XGetImage(self.dpy, self.window, x, y, w, h, 0xFFFFFFFF, ZPIXMAP)
        if not pointer:
            return b''
        image = XImage.from_address(pointer)
        data = ctypes.string_at(image.data, image.bytes_per_line * image.height)
        # XDestroyImage is a macro: the image's own destroy function frees both.
        X.XFree(image.data)
        X.XFree(pointer)
        return data

    def ask_for_sync(self, value):
        """Does what a window manager does before it resizes a window that counts its redraws: asks for word of the
        next drawing, at the counter's `value`, and moves it."""
        message = ClientMessage(type=CLIENT_MESSAGE, window=self.window, format=32,
                                message_type=X.XInternAtom(self.dpy, b'WM_PROTOCOLS', 0))
        message.data[0] = X.XInternAtom(self.dpy, b'_NET_WM_SYNC_REQUEST', 0)
        message.data[2] = value
        event = ctypes.create_string_buffer(bytes(message), 192)
        X.XSendEvent(self.dpy, self.window, 0, 0, event)
        X.XMoveWindow(self.dpy, self.window, 1, 1)
        X.XFlush(self.dpy)

    def move(self, x, y):
        """Puts the pointer on the window's own point."""
        left, top = self.origin()
        Xtst.XTestFakeMotionEvent(self.dpy, -1, left + x, top + y, 0)
        X.XFlush(self.dpy)

    def click(self):
        Xtst.XTestFakeButtonEvent(self.dpy, 1, 1, 0)
        Xtst.XTestFakeButtonEvent(self.dpy, 1, 0, 0)
        X.XFlush(self.dpy)

    def key(self, name):
        code = X.XKeysymToKeycode(self.dpy, X.XStringToKeysym(name.encode()))
        Xtst.XTestFakeKeyEvent(self.dpy, code, 1, 0)
        Xtst.XTestFakeKeyEvent(self.dpy, code, 0, 0)
        X.XFlush(self.dpy)


def overlaps(a, b):
    return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3]


def latency(screen, act, region, limit=1.0):
    """Seconds from `act` until the pixels of `region` change on screen, or None within `limit`."""
    screen.drawn()
    before = screen.grab(region)
    start = time.monotonic()
    act()
    while time.monotonic() - start < limit:
        screen.wait(start + limit - time.monotonic())
        if any(overlaps(r, region) for r in screen.drawn()) and screen.grab(region) != before:
            return time.monotonic() - start
    return None
