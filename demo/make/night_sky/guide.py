"""The PDF: a four-page guide to the night sky."""
import math
import textwrap

import cairo

from .drawing import (DUSK, FILES, GOLD, MINT, NIGHT, PLOUGH, PLOUGH_LINES, WHITE, canvas, constellation, disc,
                      glow, picture_of, save_thumbnail, sky, text)

WIDTH, HEIGHT, MARGIN = 420, 595, 40
GREY = (0.3, 0.33, 0.42)


def moon(page, x, y, radius, phase):
    """`phase` runs from 0 (new) over 0.5 (full) to 1."""
    disc(page, x, y, radius, (0.2, 0.25, 0.42))
    side, bulge = (1 if phase <= 0.5 else -1), math.cos(phase * math.tau)
    for step in range(64):
        angle = step / 64 * math.tau
        page.line_to(x + side * radius * math.sin(angle) * (1 if step <= 32 else -bulge),
                     y - radius * math.cos(angle))
    page.set_source_rgb(1, 0.95, 0.8)
    page.fill()


def cover(page):
    sky(page, 0, 0, WIDTH, HEIGHT, stars=260)
    glow(page, 210, 225, 190, GOLD, 0.4)
    moon(page, 210, 225, 84, 0.19)
    text(page, 210, 412, "The night sky", 40, WHITE, bold=True, centred=True)
    text(page, 210, 446, "A pocket guide for the naked eye", 16, MINT, centred=True)


def phases(page):
    names = ["New", "Crescent", "First quarter", "Gibbous", "Full", "Gibbous", "Last quarter", "Crescent"]
    for index, name in enumerate(names):
        x, y = 75 + index % 4 * 90, 70 + index // 4 * 115
        moon(page, x, y, 27, index / 8)
        text(page, x, y + 47, name, 11, WHITE, centred=True)


def north(page):
    stars = constellation(page, PLOUGH, PLOUGH_LINES, 110, 160, 190)
    pole = (292, 42)
    page.set_dash([4, 5])
    page.set_source_rgba(*WHITE, 0.6)
    page.move_to(*stars[6])
    page.line_to(*pole)
    page.stroke()
    page.set_dash([])
    glow(page, *pole, 22, GOLD, 1)
    disc(page, *pole, 3.5, WHITE)
    text(page, 312, 46, "Polaris", 12, GOLD, bold=True)
    text(page, 110, 256, "The Plough", 12, WHITE)


def planets(page):
    for index, (name, radius, color) in enumerate([
            ("Mercury", 8, (0.75, 0.73, 0.7)), ("Venus", 16, (1, 0.93, 0.75)), ("Mars", 11, (0.95, 0.45, 0.3)),
            ("Jupiter", 32, (0.93, 0.75, 0.55)), ("Saturn", 25, (0.95, 0.85, 0.6))]):
        x = (50, 110, 168, 240, 345)[index]
        glow(page, x, 130, radius * 2.2, color, 0.4)
        disc(page, x, 130, radius, color)
        text(page, x, 195, name, 11, WHITE, centred=True)
    for step in range(-2, 35):
        page.line_to(345 + 46 * math.cos(step / 32 * math.pi), 130 + 11 * math.sin(step / 32 * math.pi))
    page.set_source_rgb(0.75, 0.62, 0.42)
    page.set_line_width(3.5)
    page.stroke()


CHAPTERS = [
    (phases, "Follow the Moon",
     "The Moon goes through its phases in 29 and a half days. While it grows you find it in the evening; "
     "once it shrinks, it belongs to the morning.",
     "Look along the edge of the shadow: that is where craters stand out best."),
    (north, "Find north",
     "Two stars at the end of the Plough point the way. Follow their line about five times as far and you "
     "reach Polaris, which stays put while the whole sky turns around it.",
     "Polaris stands as high above the horizon as your latitude."),
    (planets, "Spot a planet",
     "Five planets are bright enough to be seen without a telescope. They keep close to the path that the Sun "
     "takes by day, and wander a little from week to week.",
     "Stars twinkle. A bright light that holds steady is most likely a planet."),
]


def chapter(page, number, illustrate, title, body, tip):
    sky(page, 0, 0, WIDTH, 280)
    illustrate(page)
    text(page, MARGIN, 334, title, 26, NIGHT, bold=True)
    for row, line in enumerate(textwrap.wrap(body, 48)):
        text(page, MARGIN, 366 + 21 * row, line, 14, GREY)
    page.set_source_rgb(0.92, 0.95, 1)
    page.rectangle(MARGIN, 466, WIDTH - 2 * MARGIN, 76)
    page.fill()
    text(page, MARGIN + 16, 488, "TIP", 10, DUSK, bold=True)
    for row, line in enumerate(textwrap.wrap(tip, 48)):
        text(page, MARGIN + 16, 507 + 18 * row, line, 12.5, GREY)
    text(page, WIDTH / 2, 572, f"The night sky  ·  {number}", 8, GREY, centred=True)


def make():
    with cairo.PDFSurface(FILES / "night-sky-guide.pdf", WIDTH, HEIGHT) as pdf:
        page = cairo.Context(pdf)
        cover(page)
        for number, content in enumerate(CHAPTERS, start=2):
            page.show_page()
            chapter(page, number, *content)
    front = canvas(WIDTH, HEIGHT)
    cover(front)
    save_thumbnail(picture_of(front), "night-sky-guide")
