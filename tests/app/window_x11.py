#!/usr/bin/python3
"""What the window test asks of the X server: a picture of a window as a PNG file, and a close
request as a window manager sends it when the user closes the window.

  window_x11.py shot WINDOW OUT.png
  window_x11.py close WINDOW
  window_x11.py wait-text WINDOW SINCE_NS   prints how long after SINCE_NS (nanoseconds since
                                            the epoch) a status text showed over the main view
"""
import sys
import time

from PIL import Image
from Xlib import X, display, protocol

from window_frames import STATUS_TEXT_PIXELS, status_pixels


def picture(window):
    geometry = window.get_geometry()
    image = window.get_image(0, 0, geometry.width, geometry.height, X.ZPixmap, 0xFFFFFFFF)
    return Image.frombytes("RGB", (geometry.width, geometry.height), image.data, "raw", "BGRX")


def shot(screen, window, out):
    picture(window).save(out)


def wait_text(screen, window, since_ns):
    deadline = time.time() + 10
    while time.time() < deadline:
        if status_pixels(picture(window)) >= STATUS_TEXT_PIXELS:
            print(f"status text on screen {(time.time_ns() - since_ns) / 1e6:.0f} ms after the key")
            return
    sys.exit("FAILED: no status text within 10 s")


def close(screen, window):
    protocols = screen.intern_atom("WM_PROTOCOLS")
    delete = screen.intern_atom("WM_DELETE_WINDOW")
    event = protocol.event.ClientMessage(
        window=window, client_type=protocols, data=(32, [delete, X.CurrentTime, 0, 0, 0]))
    window.send_event(event, event_mask=X.NoEventMask)
    screen.flush()


def main():
    command, window_id = sys.argv[1], int(sys.argv[2])
    screen = display.Display()
    window = screen.create_resource_object("window", window_id)
    if command == "shot":
        shot(screen, window, sys.argv[3])
    elif command == "wait-text":
        wait_text(screen, window, int(sys.argv[3]))
    elif command == "close":
        close(screen, window)
    else:
        sys.exit("unknown command " + command)


if __name__ == "__main__":
    main()
