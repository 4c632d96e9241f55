#!/usr/bin/env python3
"""The player's window under a virtual X display: a short session taps
btn_play and holds the loading screen; a capture of the window (xwd) must show
the very pixels of the headless screenshot of that frame, and closing the
window ends the game.

usage: WindowTest.py PLAYER SESSION WORKDIR"""
import ctypes
import ctypes.util
import os
import shutil
import struct
import subprocess
import sys
import time
import zlib


def read_png(path):
    """RGBA rows of an 8-bit RGBA or RGB PNG (not interlaced)."""
    data = open(path, "rb").read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", path
    at, idat, width = 8, b"", 0
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            assert depth == 8 and colour in (2, 6) and interlace == 0, "unexpected PNG form"
            channels = 4 if colour == 6 else 3
        elif kind == b"IDAT":
            idat += body
        at += 12 + length
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append([tuple(line[x * channels:x * channels + 3]) for x in range(width)])
        previous = line
    return width, height, rows


def read_xwd(path):
    """RGB rows of a 24/32-bit ZPixmap window dump."""
    data = open(path, "rb").read()
    fields = struct.unpack(">25I", data[:100])
    header_size, _, _, depth, width, height = fields[:6]
    byte_order, bits_per_pixel, line_bytes = fields[7], fields[11], fields[12]
    red_mask, green_mask, blue_mask = fields[14:17]
    colours = fields[19]
    assert bits_per_pixel == 32, "expected 32 bits a pixel, got %d" % bits_per_pixel
    start = header_size + colours * 12
    order = "<" if byte_order == 0 else ">"

    def shift(mask):
        return (mask & -mask).bit_length() - 1

    shifts = [shift(m) for m in (red_mask, green_mask, blue_mask)]
    rows = []
    for y in range(height):
        line = data[start + y * line_bytes:start + y * line_bytes + width * 4]
        values = struct.unpack(order + "%dI" % width, line)
        rows.append([tuple((v >> s) & 255 for s in shifts) for v in values])
    return width, height, rows


def close_window(display, window_id):
    """Asks the window to close as a window manager's close button does:
    a WM_DELETE_WINDOW message of the WM_PROTOCOLS kind."""
    x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    connection = x11.XOpenDisplay(display.encode())
    if not connection:
        return False
    protocols = x11.XInternAtom(connection, b"WM_PROTOCOLS", 0)
    delete = x11.XInternAtom(connection, b"WM_DELETE_WINDOW", 0)
    event = ctypes.create_string_buffer(192)  # an XClientMessageEvent inside the XEvent union
    struct.pack_into("i", event, 0, 33)  # ClientMessage
    struct.pack_into("Q", event, 32, window_id)
    struct.pack_into("Q", event, 40, protocols)
    struct.pack_into("i", event, 48, 32)
    struct.pack_into("qq", event, 56, delete, 0)
    x11.XSendEvent(connection, window_id, 0, 0, event)
    x11.XFlush(connection)
    x11.XCloseDisplay(connection)
    return True


def main():
    player, session, work = sys.argv[1:4]
    for tool in ("Xvfb", "xwd", "xdotool"):
        if not shutil.which(tool):
            print("%s is missing (scripts/packages.txt has it)" % tool)
            return 1
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    # A display of its own: Xvfb picks a free number and tells it through the pipe.
    reader, writer = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(writer), "-screen", "0", "1024x1280x24", "-nolisten", "tcp"],
                            pass_fds=(writer,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(writer)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(reader, 16)
        if not chunk:
            break
        number += chunk
    os.close(reader)
    display = ":" + number.decode().strip()
    env = dict(os.environ, DISPLAY=display, SDL_VIDEODRIVER="x11", SDL_AUDIODRIVER="dummy")
    try:
        game = subprocess.Popen([player, "--window", "--fresh", "--data", work + "/data", "--shots", work,
                                 "--clock", "2026-01-01T08:00:00", "--session", session],
                                env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        seen = []
        for line in game.stdout:
            seen.append(line.rstrip())
            print(line.rstrip())
            if line.startswith("holding"):
                break
        else:
            print("the player ended before holding the frame")
            return 1
        capture = work + "/window.xwd"
        subprocess.run(["xwd", "-silent", "-name", "Gardenrobe", "-out", capture], env=env, check=True)
        # Closing the window ends the game well before the hold runs out.
        closed_at = time.monotonic()
        found = subprocess.run(["xdotool", "search", "--name", "Gardenrobe"], env=env, capture_output=True, text=True)
        if not found.stdout.split() or not close_window(display, int(found.stdout.split()[0])):
            print("the window could not be found to close it")
            return 1
        try:
            code = game.wait(timeout=15)
        except subprocess.TimeoutExpired:
            game.kill()
            print("the player did not end when its window was closed")
            return 1
        if code != 0:
            print("the player ended with %d" % code)
            return 1
        if time.monotonic() - closed_at > 10:
            print("the player ran out its hold instead of ending at the close")
            return 1
        width, height, shot = read_png(work + "/loading.png")
        wwidth, wheight, window = read_xwd(capture)
        if (width, height) != (wwidth, wheight):
            print("the window shows %dx%d, the frame is %dx%d" % (wwidth, wheight, width, height))
            return 1
        worst, differing = 0, 0
        for y in range(height):
            for a, b in zip(shot[y], window[y]):
                d = max(abs(a[i] - b[i]) for i in range(3))
                worst = max(worst, d)
                differing += d > 0
        print("window against headless: %d pixels differ, at most by %d" % (differing, worst))
        return 0 if worst <= 1 else 1
    finally:
        xvfb.terminate()
        xvfb.wait()


if __name__ == "__main__":
    sys.exit(main())
