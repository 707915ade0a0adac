#!/usr/bin/env python3
"""The game's icons from the player ship's preview (vnr5tool preview): its first view, the ship
seen from above, on a transparent ground, cut to a square around the ship and scaled down to each
size of the hicolor theme.

  make_icons.py PREVIEW.bmp OUT_FOLDER NAME SIZE...

writes OUT_FOLDER/SIZExSIZE/apps/NAME.png for each size.
"""
import os
import sys

from PIL import Image


def ship_from_above(preview):
    picture = Image.open(preview).convert("RGB")
    side = picture.height
    view = picture.crop((0, 0, side, side)).convert("RGBA")
    # The renderer clears to black; the ship itself never draws pure black.
    view.putdata([(r, g, b, 0 if (r, g, b) == (0, 0, 0) else 255) for r, g, b, _ in view.getdata()])
    left, top, right, bottom = view.getbbox()
    reach = max(right - left, bottom - top)
    middle_x, middle_y = (left + right) // 2, (top + bottom) // 2
    square = Image.new("RGBA", (reach, reach), (0, 0, 0, 0))
    square.paste(view.crop((middle_x - reach // 2, middle_y - reach // 2,
                            middle_x - reach // 2 + reach, middle_y - reach // 2 + reach)))
    return square


def main():
    preview, out, name, *sizes = sys.argv[1:]
    ship = ship_from_above(preview)
    for size in map(int, sizes):
        folder = os.path.join(out, f"{size}x{size}", "apps")
        os.makedirs(folder, exist_ok=True)
        ship.resize((size, size), Image.LANCZOS).save(os.path.join(folder, name + ".png"))


if __name__ == "__main__":
    main()
