"""Colours and drawing steps that the night-sky pieces share."""
import math
import pathlib

import cairo
import numpy as np
from PIL import Image

FILES = pathlib.Path(__file__).resolve().parents[2] / "files"
NIGHT, DUSK = (0.04, 0.06, 0.15), (0.12, 0.17, 0.36)
GOLD, MINT, WHITE = (1, 0.8, 0.38), (0.4, 0.93, 0.75), (1, 1, 1)
# The seven stars of the Plough from the handle on, in a unit square, and the lines between them.
PLOUGH = [(0, 0.36), (0.19, 0.2), (0.34, 0.24), (0.53, 0.28), (0.6, 0.48), (0.88, 0.42), (0.9, 0.16)]
PLOUGH_LINES = [0, 1, 2, 3, 4, 5, 6, 3]


def canvas(width, height):
    return cairo.Context(cairo.ImageSurface(cairo.FORMAT_RGB24, width, height))


def picture_of(context):
    surface = context.get_target()
    surface.flush()
    size = surface.get_width(), surface.get_height()
    return Image.frombytes("RGB", size, bytes(surface.get_data()), "raw", "BGRX")


def save_thumbnail(picture, name):
    side = min(picture.size)
    left, top = (picture.width - side) // 2, (picture.height - side) // 2
    square = picture.crop((left, top, left + side, top + side)).resize((256, 256), Image.LANCZOS)
    square.save(FILES / f"{name}-thumbnail.jpg", quality=88)


def disc(context, x, y, radius, color, alpha=1):
    context.new_path()
    context.arc(x, y, radius, 0, math.tau)
    context.set_source_rgba(*color, alpha)
    context.fill()


def glow(context, x, y, radius, color, alpha=0.6):
    halo = cairo.RadialGradient(x, y, 0, x, y, radius)
    for stop, share in [(0, 1), (0.35, 0.35), (1, 0)]:
        halo.add_color_stop_rgba(stop, *color, alpha * share)
    context.set_source(halo)
    context.new_path()
    context.arc(x, y, radius, 0, math.tau)
    context.fill()


def sky(context, x, y, width, height, stars=150):
    shade = cairo.LinearGradient(0, y, 0, y + height)
    shade.add_color_stop_rgb(0, *NIGHT)
    shade.add_color_stop_rgb(1, *DUSK)
    context.set_source(shade)
    context.rectangle(x, y, width, height)
    context.fill()
    for across, down, size in np.random.default_rng(7).random((stars, 3)):
        disc(context, x + across * width, y + down * height, 0.4 + size**4 * 1.1, WHITE, 0.3 + 0.6 * size)


def constellation(context, stars, lines, x, y, scale):
    points = [(x + across * scale, y + down * scale) for across, down in stars]
    context.new_path()
    for index in lines:
        context.line_to(*points[index])
    context.set_source_rgba(*MINT, 0.7)
    context.set_line_width(scale / 220)
    context.stroke()
    for point in points:
        glow(context, *point, scale / 20, GOLD)
        disc(context, *point, scale / 85, WHITE)
    return points


def text(context, x, y, words, size, color, bold=False, centred=False):
    context.select_font_face("Inter", 0, cairo.FONT_WEIGHT_BOLD if bold else cairo.FONT_WEIGHT_NORMAL)
    context.set_font_size(size)
    context.move_to(x - context.text_extents(words).x_advance / 2 * centred, y)
    context.set_source_rgb(*color)
    context.show_text(words)
    context.new_path()
