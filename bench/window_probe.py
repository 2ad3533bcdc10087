#!/usr/bin/env python3
"""Watches the windowed game on an X display and prints what a player's machine
pays for it: launch to window and to the first picture that is not all black,
the CPU share of one core over frame ranges (from the process's own
accounting), peak RSS, and the frame intervals the game itself wrote with
--frame-times. Frame ranges are read off the frame-times file as it grows.
Usage: window_probe.py TIMES_FILE TITLE_FROM TITLE_TO PLAY_FROM PLAY_TO GAME [ARGS...]
The probe starts the game (GAME ARGS...) once it has the display open, and
exits with the game's status. After PLAY_TO the window is minimised for HIDE_S
seconds, which pauses the game, then shown again."""
import ctypes
import ctypes.util
import os
import subprocess
import sys
import time

times_path = sys.argv[1]
title_from, title_to, play_from, play_to = map(int, sys.argv[2:6])
game_command = sys.argv[6:]
HIDE_S = 10
ticks_per_s = os.sysconf("SC_CLK_TCK")

x11 = ctypes.CDLL(ctypes.util.find_library("X11"))
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XGetImage.restype = ctypes.c_void_p
x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                          ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
x11.XFree.argtypes = [ctypes.c_void_p]


class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p),
                ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
                ("bits_per_pixel", ctypes.c_int)]


def since_launch_ms():
    return (time.time_ns() - launch_ns) / 1e6


def alive():
    """Running, not merely waiting to be reaped."""
    try:
        with open(f"/proc/{pid}/stat") as f:
            return f.read().rsplit(")", 1)[1].split()[0] != "Z"
    except OSError:
        return False


def cpu_seconds():
    """User plus system time of every thread of the game so far."""
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / ticks_per_s


def peak_rss_mb():
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1]) / 1024
    return 0.0


def frames_done():
    try:
        with open(times_path, "rb") as f:
            return f.read().count(b"\n")
    except OSError:
        return 0


# ---- the window and its first picture ----
# Looked for in this process by walking the window tree for a viewable window
# whose _NET_WM_PID is the game's: a spawned xdotool takes a few hundred ms
# on a busy machine, longer than the time being measured.
class XWindowAttributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int),
                ("height", ctypes.c_int), ("border_width", ctypes.c_int), ("depth", ctypes.c_int),
                ("visual", ctypes.c_void_p), ("root", ctypes.c_ulong), ("c_class", ctypes.c_int),
                ("bit_gravity", ctypes.c_int), ("win_gravity", ctypes.c_int),
                ("backing_store", ctypes.c_int), ("backing_planes", ctypes.c_ulong),
                ("backing_pixel", ctypes.c_ulong), ("save_under", ctypes.c_int),
                ("colormap", ctypes.c_ulong), ("map_installed", ctypes.c_int),
                ("map_state", ctypes.c_int), ("all_event_masks", ctypes.c_long),
                ("your_event_mask", ctypes.c_long), ("do_not_propagate_mask", ctypes.c_long),
                ("override_redirect", ctypes.c_int), ("screen", ctypes.c_void_p)]


ulong_p = ctypes.POINTER(ctypes.c_ulong)
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XInternAtom.restype = ctypes.c_ulong
x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x11.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ulong_p, ulong_p,
                           ctypes.POINTER(ulong_p), ctypes.POINTER(ctypes.c_uint)]
x11.XGetWindowProperty.argtypes = [
    ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_long, ctypes.c_long, ctypes.c_int,
    ctypes.c_ulong, ulong_p, ctypes.POINTER(ctypes.c_int), ulong_p, ulong_p,
    ctypes.POINTER(ctypes.c_void_p)]
x11.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong,
                                     ctypes.POINTER(XWindowAttributes)]
x11.XSetErrorHandler.argtypes = [ctypes.c_void_p]
display = x11.XOpenDisplay(None)
# A window can go between the walk and the question asked of it: such errors
# are no reason to stop.
ignore_errors = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(lambda d, e: 0)
x11.XSetErrorHandler(ctypes.cast(ignore_errors, ctypes.c_void_p))
WM_PID = x11.XInternAtom(display, b"_NET_WM_PID", 0)
IS_VIEWABLE = 2


def window_pid(window):
    kind, fmt = ctypes.c_ulong(), ctypes.c_int()
    count, after, data = ctypes.c_ulong(), ctypes.c_ulong(), ctypes.c_void_p()
    if x11.XGetWindowProperty(display, window, WM_PID, 0, 1, 0, 0, ctypes.byref(kind),
                              ctypes.byref(fmt), ctypes.byref(count), ctypes.byref(after),
                              ctypes.byref(data)) != 0 or not data.value:
        return None
    found = ctypes.cast(data, ulong_p)[0] if count.value == 1 and fmt.value == 32 else None
    x11.XFree(data)
    return found


def game_window(parent, depth=0):
    """The game's viewable window under parent (window managers add a frame
    or two around it)."""
    root, up, children, count = ctypes.c_ulong(), ctypes.c_ulong(), ulong_p(), ctypes.c_uint()
    if not x11.XQueryTree(display, parent, ctypes.byref(root), ctypes.byref(up),
                          ctypes.byref(children), ctypes.byref(count)):
        return None
    kids = [children[i] for i in range(count.value)]
    if children:
        x11.XFree(children)
    for kid in kids:
        attributes = XWindowAttributes()
        if not x11.XGetWindowAttributes(display, kid, ctypes.byref(attributes)) or \
                attributes.map_state != IS_VIEWABLE:
            continue
        if window_pid(kid) == int(pid):
            return kid
        if depth < 2:
            found = game_window(kid, depth + 1)
            if found:
                return found
    return None


root_window = x11.XDefaultRootWindow(display)


def warm_up_window_manager():
    """Maps and closes a window of the probe's own first. A window manager
    that has just started loads its theme and fonts for the first window it
    frames, which added 30-90 ms to the game's window on a fresh display; a
    player's desktop has framed windows long before the game starts."""
    x11.XCreateSimpleWindow.restype = ctypes.c_ulong
    x11.XCreateSimpleWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int,
                                        ctypes.c_int, ctypes.c_uint, ctypes.c_uint,
                                        ctypes.c_uint, ctypes.c_ulong, ctypes.c_ulong]
    x11.XMapWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    x11.XDestroyWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    probe_window = x11.XCreateSimpleWindow(display, root_window, 0, 0, 64, 64, 0, 0, 0)
    x11.XMapWindow(display, probe_window)
    x11.XSync(display, 0)
    attributes = XWindowAttributes()
    for _ in range(1000):
        if x11.XGetWindowAttributes(display, probe_window, ctypes.byref(attributes)) and \
                attributes.map_state == IS_VIEWABLE:
            break
        time.sleep(0.002)
    time.sleep(0.2)  # the frame drawn
    x11.XDestroyWindow(display, probe_window)
    x11.XSync(display, 0)
    time.sleep(0.2)


warm_up_window_manager()
launch_ns = time.time_ns()
game = subprocess.Popen(game_command, stdout=subprocess.DEVNULL)
pid = str(game.pid)
window = None
while window is None and alive() and since_launch_ms() < 20000:
    window = game_window(root_window)
    if window is None:
        time.sleep(0.002)
    else:
        window_ms = since_launch_ms()
if window is None:
    game.kill()
    sys.exit(f"window: never seen ({since_launch_ms():.0f} ms after launch, game running: {alive()})")


def colour_bytes(image):
    """The image's colour bytes: at 32 bits a pixel the padding byte, which
    X may fill with 0xFF even on black, is left out."""
    data = ctypes.string_at(image.data, image.bytes_per_line * image.height)
    if image.bits_per_pixel != 32:
        return data
    pad = 3 if image.byte_order == 0 else 0  # LSBFirst: B, G, R, pad
    return b"".join(data[k::4] for k in range(4) if k != pad)


picture_ms = None
ZPIXMAP, ALL_PLANES = 2, 0xFFFFFFFF
while picture_ms is None and alive() and since_launch_ms() < 20000:
    address = x11.XGetImage(display, window, 0, 0, 640, 480, ALL_PLANES, ZPIXMAP)
    if address:
        image = XImage.from_address(address)
        if colour_bytes(image).strip(b"\0"):
            picture_ms = since_launch_ms()
        x11.XFree(image.data)
        x11.XFree(address)
    if picture_ms is None:
        time.sleep(0.003)

# ---- CPU share over frame ranges ----
def wait_for_frame(n):
    while alive() and frames_done() < n:
        time.sleep(0.005)
    return time.monotonic(), cpu_seconds() if alive() else 0.0


def share(start, end):
    (t0, c0), (t1, c1) = start, end
    return 100.0 * (c1 - c0) / max(t1 - t0, 1e-9)


marks = {}
for name, frame in (("title_from", title_from), ("title_to", title_to),
                    ("play_from", play_from), ("play_to", play_to)):
    marks[name] = wait_for_frame(frame)
peak_mb = peak_rss_mb()
# Minimised, the game pauses until it is shown again: measured over time.
subprocess.run(["xdotool", "windowminimize", str(window)])
time.sleep(1)
marks["hide_from"] = time.monotonic(), cpu_seconds()
time.sleep(HIDE_S)
marks["hide_to"] = time.monotonic(), cpu_seconds()
peak_mb = max(peak_mb, peak_rss_mb())
subprocess.run(["xdotool", "windowactivate", str(window)])
while alive():
    time.sleep(0.01)


# ---- frame intervals ----
def intervals(first, last):
    values = []
    with open(times_path) as f:
        for line in f:
            frame, ms = line.split()
            if first <= int(frame) <= last:
                values.append(float(ms))
    return sorted(values)


def describe(values):
    def pick(q):
        return values[min(len(values) - 1, int(q * len(values)))]
    mean = sum(values) / len(values)
    late = sum(1 for v in values if v > 17.0)
    very_late = sum(1 for v in values if v > 18.0)
    return (f"mean {mean:.3f}  p50 {pick(0.5):.3f}  p99 {pick(0.99):.3f}  "
            f"max {values[-1]:.3f} ms  ({len(values)} frames, {late} over 17 ms, "
            f"{very_late} over 18 ms)")


print(f"launch to window:          {window_ms:.0f} ms")
print("launch to first picture:   " + (f"{picture_ms:.0f} ms" if picture_ms else "never seen"))
print(f"CPU, title:                {share(marks['title_from'], marks['title_to']):.1f} % of a core")
print(f"CPU, play:                 {share(marks['play_from'], marks['play_to']):.1f} % of a core")
print(f"CPU, minimised (paused):   {share(marks['hide_from'], marks['hide_to']):.1f} % of a core")
print(f"peak RSS:                  {peak_mb:.1f} MB")
print(f"frame intervals, title:    {describe(intervals(title_from + 1, title_to))}")
print(f"frame intervals, play:     {describe(intervals(play_from + 1, play_to))}")
sys.exit(game.wait())
