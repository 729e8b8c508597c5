#!/usr/bin/python3
"""Makes the intro's illustrations, its dots and its logo in assets/intro/."""
import pathlib

import cairo

from intro import pages
from intro.drawing import INK, LIME, WHITE, Sheet

FOLDER = pathlib.Path(__file__).resolve().parents[2] / "assets" / "intro"


def make(name, pixels, draw):
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, pixels, pixels)
    draw(Sheet(surface))
    surface.write_to_png(FOLDER / f"{name}.png")


def logo(sheet):
    sheet.rounded(-200, -200, 400, 400, 120).fill(LIME)
    sheet.icon("view_in_ar", 0, 0, 248, INK)


FOLDER.mkdir(exist_ok=True)
for page in (pages.scan, pages.place, pages.nearby, pages.collect):
    make(page.__name__, 900, page)
make("logo", 128, logo)
# The dots are white, for the app to tint, and small within their touch target.
make("dot-filled", 96, lambda sheet: sheet.rounded(-130, -50, 260, 100, 50).fill(WHITE))
make("dot-empty", 96, lambda sheet: sheet.circle(0, 0, 50).fill(WHITE, 0.3))
