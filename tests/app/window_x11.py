#!/usr/bin/python3
"""What the window test asks of the X server: a picture of a window as a PNG file, and a close
request as a window manager sends it when the user closes the window.

  window_x11.py shot WINDOW OUT.png
  window_x11.py close WINDOW
  window_x11.py shown WINDOW                succeeds while the window is on the screen
  window_x11.py list-line WINDOW            prints where the first line of a dialog's white on
                                            black list is, as "X Y" in window pixels
  window_x11.py wait-text WINDOW COMMAND... runs the command (a key press) and prints how long
                                            after it a status text showed over the main view
"""
import subprocess
import sys
import time

from PIL import Image
from Xlib import X, display, error, protocol

from window_frames import CLIENT_H, CLIENT_W, STATUS_BAND, STATUS_TEXT_PIXELS, status_pixels


def picture(window):
    geometry = window.get_geometry()
    image = window.get_image(0, 0, geometry.width, geometry.height, X.ZPixmap, 0xFFFFFFFF)
    return Image.frombytes("RGB", (geometry.width, geometry.height), image.data, "raw", "BGRX")


def shot(screen, window, out):
    picture(window).save(out)


def list_line(screen, window):
    image = picture(window)
    pixels = image.load()
    for y in range(image.height):
        run = 0
        for x in range(image.width):
            run = run + 1 if pixels[x, y] == (0, 0, 0) else 0
            # Only a list is that wide and black; labels' letters are not.
            if run == 100:
                print(x - run + 10, y + 8)
                return
    sys.exit("FAILED: no list in the window")


def wait_text(screen, window, command):
    width = window.get_geometry().width
    since_ns = time.time_ns()
    subprocess.run(command, check=True)
    deadline = time.time() + 30
    while time.time() < deadline:
        # Light polling, so as not to slow the game down: a look every 10 ms at the band of the
        # main view where the texts stand, placed in a picture of the whole window.
        time.sleep(0.01)
        band = window.get_image(0, STATUS_BAND[0], width, STATUS_BAND[1] - STATUS_BAND[0],
                                X.ZPixmap, 0xFFFFFFFF)
        image = Image.new("RGB", (CLIENT_W, CLIENT_H))
        image.paste(Image.frombytes("RGB", (width, STATUS_BAND[1] - STATUS_BAND[0]), band.data,
                                    "raw", "BGRX"), (0, STATUS_BAND[0]))
        if status_pixels(image) >= STATUS_TEXT_PIXELS:
            print(f"status text on screen {(time.time_ns() - since_ns) / 1e6:.0f} ms after the key")
            return
    sys.exit("FAILED: no status text within 30 s")


def close(screen, window):
    protocols = screen.intern_atom("WM_PROTOCOLS")
    delete = screen.intern_atom("WM_DELETE_WINDOW")
    event = protocol.event.ClientMessage(
        window=window, client_type=protocols, data=(32, [delete, X.CurrentTime, 0, 0, 0]))
    window.send_event(event, event_mask=X.NoEventMask)
    screen.flush()


def shown(screen, window):
    try:
        viewable = window.get_attributes().map_state == X.IsViewable
    except error.BadWindow:
        viewable = False
    sys.exit(0 if viewable else 1)


def main():
    command, window_id = sys.argv[1], int(sys.argv[2])
    screen = display.Display()
    window = screen.create_resource_object("window", window_id)
    if command == "shot":
        shot(screen, window, sys.argv[3])
    elif command == "list-line":
        list_line(screen, window)
    elif command == "wait-text":
        wait_text(screen, window, sys.argv[3:])
    elif command == "close":
        close(screen, window)
    elif command == "shown":
        shown(screen, window)
    else:
        sys.exit("unknown command " + command)


if __name__ == "__main__":
    main()
