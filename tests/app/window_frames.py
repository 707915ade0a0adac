#!/usr/bin/python3
"""Checks what the game's window showed: screenshots of the client area and the frames the V
switch captured into the folder "m", for a client area of 1232 x 672.

  window_frames.py text SHOT.png          the status text colour over the main view
  window_frames.py frames FOLDER D_NS     ships in the main view, markers on the map and motion
                                          in the frames before the D key
  window_frames.py timing FOLDER D_NS     frame pacing, and the end countdown after the D key
                                          pressed at D_NS (nanoseconds since the epoch)
Exits non-zero with a reason when a check fails; timing only prints its figures.
"""
import os
import statistics
import sys

from PIL import Image

CLIENT_W, CLIENT_H = 1232, 672
SIDE_W = round(CLIENT_W * 0.28)
MAIN_W, MAIN_H = CLIENT_W - SIDE_W, CLIENT_H - 4
SECOND_H = round(SIDE_W * MAIN_H / MAIN_W - 1)
# Client rectangles (left, top, right, bottom).
MAIN_VIEW = (1, 1, MAIN_W, MAIN_H)
MAP_PANEL = (MAIN_W + 2, MAIN_H - SECOND_H, CLIENT_W - 1, MAIN_H - 2)
# The status texts' colour 0x906040 (blue, green, red).
STATUS_RGB = (0x40, 0x60, 0x90)
# The rows of the client area where the texts stand ("Lose" and "Press Enter" below it).
STATUS_BAND = ((MAIN_H - 30) // 2 - 10, (MAIN_H - 30) // 2 + 90)
# Fewer pixels of that colour are no status text.
STATUS_TEXT_PIXELS = 300


def fail(reason):
    sys.exit("FAILED: " + reason)


def scaled(box, image):
    sx, sy = image.width / CLIENT_W, image.height / CLIENT_H
    return (int(box[0] * sx), int(box[1] * sy), int(box[2] * sx), int(box[3] * sy))


def region(image, box):
    return list(image.convert("RGB").crop(scaled(box, image)).getdata())


def status_pixels(image):
    """How many pixels of the main view have the status texts' colour."""
    return sum(1 for p in region(image, MAIN_VIEW)
               if all(abs(a - b) <= 24 for a, b in zip(p, STATUS_RGB)))


def status_text(shot):
    near = status_pixels(Image.open(shot))
    print(f"{shot}: {near} pixels in the status text colour")
    if near < STATUS_TEXT_PIXELS:
        fail("no status text over the main view")


def frame_files(folder):
    names = sorted(n for n in os.listdir(folder) if n.startswith("G") and n.endswith(".BMP"))
    return [os.path.join(folder, n) for n in names]


def frames(folder, pressed_ns):
    files = [p for p in frame_files(folder) if os.stat(p).st_mtime_ns < pressed_ns]
    print(f"{len(files)} frames captured before D")
    if len(files) < 20:
        fail("fewer than 20 frames")
    # Six frames spread over the battle, past its first moments.
    picks = [files[5 + i * (len(files) - 6) // 5] for i in range(6)]
    for path in picks:
        image = Image.open(path)
        lit = sum(1 for p in region(image, MAIN_VIEW) if max(p) > 40)
        # Markers are drawn in the bodies' colours, thin lines that the shrinking dims; the box
        # and the counters are neutral grey.
        coloured = sum(1 for p in region(image, MAP_PANEL) if max(p) - min(p) >= 3)
        print(f"{os.path.basename(path)}: main view {lit} lit pixels, map {coloured} coloured")
        if lit < 150:
            fail(f"{path}: no ships in the main view")
        if coloured < 50:
            fail(f"{path}: no markers on the map")
    first, later = (region(Image.open(p), MAIN_VIEW) for p in (picks[0], picks[-1]))
    moved = sum(1 for a, b in zip(first, later) if a != b)
    print(f"{moved} main view pixels differ between {picks[0]} and {picks[-1]}")
    if moved < 500:
        fail("the world did not move")


def timing(folder, pressed_ns):
    times = [os.stat(p).st_mtime_ns for p in frame_files(folder)]
    gaps = [(b - a) / 1e6 for a, b in zip(times, times[1:])]
    before = [t for t in times if t < pressed_ns]
    gaps_before = [(b - a) / 1e6 for a, b in zip(before, before[1:])]
    span = (before[-1] - before[0]) / 1e9
    print(f"frame gaps (ms) before D: min {min(gaps_before):.1f} "
          f"median {statistics.median(gaps_before):.1f} max {max(gaps_before):.1f}; "
          f"{(len(before) - 1) / span:.1f} frames/s held over {span:.1f} s")
    print(f"all gaps: {sum(1 for g in gaps if g <= 35)} of {len(gaps)} at or under 35 ms")
    after = [t for t in times if t >= pressed_ns]
    if after:
        print(f"loss countdown: {len(after)} frames after D, the last "
              f"{(after[-1] - pressed_ns) / 1e6:.0f} ms after the key")


def main():
    command = sys.argv[1]
    if command == "text":
        status_text(sys.argv[2])
    elif command == "frames":
        frames(sys.argv[2], int(sys.argv[3]))
    elif command == "timing":
        timing(sys.argv[2], int(sys.argv[3]))
    else:
        fail("unknown command " + command)


if __name__ == "__main__":
    main()
