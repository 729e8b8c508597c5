"""One illustration for each page of the intro."""
from .drawing import (AMBER, BLUE, CORAL, HIGH, INK, LIME, MUTED, NIGHT, OUTLINE, PAPER, SURFACE, TEAL, WHITE,
                      iso)


def backdrop(s, sparkles):
    s.circle(0, 0, 188).fill(SURFACE, 0.45)
    s.circle(0, 0, 150).fill(SURFACE)
    for x, y, size, color in sparkles:
        s.sparkle(x, y, size, color)


def drum(s, bottom, top, lower, upper, color):
    """A piece of a round tower between two heights, with its two radii, lit from the left."""
    def outline():
        s.curve((-lower, -bottom), (-lower, -bottom + lower * 0.62, lower, -bottom + lower * 0.62, lower, -bottom))
        s.c.line_to(upper, -top)
        s.c.curve_to(upper, -top - upper * 0.62, -upper, -top - upper * 0.62, -upper, -top)
        return s

    outline().fill(color)
    outline().fade(NIGHT, (-lower * 0.3, 0), (lower, 0), (0, 0.42))


def lighthouse(s):
    for side in (-1, 1):
        s.line((0, -166), (side * 150, -200), (side * 150, -136)).fade(LIME, (0, 0), (side * 150, 0), (0.75, 0))
    drum(s, 0, 12, 42, 38, MUTED)
    for band in range(5):
        drum(s, 12 + band * 26, 38 + band * 26, 30 - band * 2.2, 27.8 - band * 2.2, PAPER if band % 2 else CORAL)
    drum(s, 142, 148, 27, 28, OUTLINE)
    drum(s, 151, 178, 14, 14, 0xF4FF9C)
    drum(s, 179, 202, 21, 0.5, CORAL)
    s.circle(0, -205, 3.5).fill(PAPER)
    s.rounded(-12, -20, 13, 21, 6).fill(HIGH)
    s.rounded(-8, -91, 8, 12, 4).fill(HIGH)


def scan(s):
    backdrop(s, [(-140, -18, 11, LIME), (132, -6, 8, PAPER), (-72, -160, 7, PAPER), (84, -158, 10, TEAL)])
    with s.at(0, 72):
        with s.ground(-6):
            s.rounded(-84, -84, 168, 168, 8).fill(MUTED)
        with s.ground():
            s.rounded(-84, -84, 168, 168, 8).fill(PAPER)
            for x, y in [(1, 1), (1, -1), (-1, 1), (-1, -1)]:
                s.line((104 * x, 68 * y), (104 * x, 104 * y), (68 * x, 104 * y)).stroke(LIME, 6)
            s.rounded(-75, -75, 150, 150, 4).clip()
            s.circle(0, 0, 120).fill(BLUE)
            s.circle(0, 0, 64).fill(TEAL)
            s.circle(0, 0, 47).fill(AMBER)
            for x, y in [(-64, 62), (34, 68), (44, -62), (50, 50), (-70, -56)]:
                s.curve((x, y), (x + 4, y - 6, x + 6, y - 6, x + 10, y), (x + 14, y + 5, x + 16, y + 5, x + 20, y))
                s.stroke(WHITE, 2.5, 0.8)
        lighthouse(s)


def rocket(s):
    def body():
        return s.curve((-22, -26), (-42, -84, -32, -142, 0, -184), (32, -142, 42, -84, 22, -26), (10, -20, -10, -20, -22, -26))

    for side in (-1, 1):
        fin = [(side * 56, -62, side * 60, -30, side * 54, 0), (side * 44, -20, side * 34, -30, side * 18, -34)]
        s.curve((side * 28, -80), *fin).fill(CORAL, shade=0.9 - 0.1 * side)
    drum(s, 12, 26, 17, 13, MUTED)
    with s.at():
        body().clip()
        body().fill(PAPER)
        s.circle(0, -212, 72).fill(CORAL)
        body().fade(NIGHT, (-8, 0), (36, 0), (0, 0.35))
    s.circle(0, -106, 18).fill(OUTLINE)
    s.circle(0, -106, 13).fill(BLUE)
    s.circle(-4, -110, 4).fill(WHITE, 0.7)
    s.rounded(-4, -66, 8, 78, 4).fill(CORAL)


def plant(s):
    for degrees, size in [(-38, 0.8), (34, 0.85), (-4, 1)]:
        with s.at(0, -24, size, degrees):
            s.curve((0, 0), (-18, -22, -12, -44, 0, -58), (12, -44, 18, -22, 0, 0)).fill(TEAL, shade=size * size)
    s.line((-15, -26), (15, -26), (11, 0), (-11, 0)).fill(AMBER)


def place(s):
    backdrop(s, [(-104, -112, 11, LIME), (92, -128, 8, PAPER), (140, -66, 10, TEAL)])
    with s.at(0, 66):
        s.block(-108, -108, 216, 216, 8, HIGH, z=-8)
        with s.ground():
            for x in range(-90, 91, 20):
                for y in range(-90, 91, 20):
                    s.circle(x, y, 1.7).fill(LIME, max(0.15, 1 - (x * x + y * y) / 13000))
            s.circle(0, 0, 60).fill(LIME, 0.16)
            s.circle(0, 0, 60).stroke(LIME, 4.5)
        with s.at(*iso(-76, 80)):
            plant(s)
        s.block(58, -98, 38, 34, 12, BLUE)
        s.block(62, -95, 30, 28, 9, AMBER, z=12)
        with s.at(0, 0, 1.15):
            rocket(s)
    s.circle(84, 118, 27).fill(LIME)
    s.icon("touch_app", 84, 118, 32, INK)


def pin(s, x, y, size, color, icon):
    with s.ground():
        s.circle(x, y, 13 * size).fill(color, 0.3)
    with s.at(*iso(x, y), size):
        s.curve((0, 0), (-10, -22, -30, -36, -30, -58), (-30, -98, 30, -98, 30, -58), (30, -36, 10, -22, 0, 0)).fill(color)
        s.circle(0, -58, 21).fill(NIGHT)
        s.icon(icon, 0, -58, 27, color)


def nearby(s):
    backdrop(s, [(-118, -108, 10, PAPER), (112, -124, 11, LIME), (-64, -156, 7, TEAL)])
    with s.at(0, 56):
        s.block(-108, -108, 216, 216, 8, HIGH, z=-8)
        with s.ground():
            s.rounded(-108, -108, 216, 216, 0).clip()
            s.curve((-112, 60), (-70, 50, -50, 80, -50, 116)).stroke(BLUE, 20, 0.8)
            s.line((-110, -10), (110, -10)).line((10, -110), (10, 110)).line((10, 66), (110, 66)).stroke(OUTLINE, 17)
            s.rounded(26, 6, 72, 44, 8).fill(TEAL, 0.35)
            s.circle(10, 66, 34).fill(LIME, 0.14)
            s.line((10, 66), (10, -10), (-34, -10)).stroke(LIME, 5, dash=(0.1, 10))
            s.circle(10, 66, 13).fill(WHITE)
            s.circle(10, 66, 9).fill(BLUE)
        for x, y, width, depth, height in [(-98, -98, 36, 36, 74), (-52, -98, 44, 30, 46), (-98, -54, 30, 28, 34),
                                           (28, -98, 28, 30, 52), (28, -58, 26, 32, 22)]:
            s.block(x, y, width, depth, height, 0x66748F)
        pin(s, -44, -10, 1.5, LIME, "view_in_ar")
        pin(s, 84, -56, 0.95, CORAL, "play_arrow")
        pin(s, -74, 84, 0.8, AMBER, "music_note")
        for x, y in [(62, 18), (42, 34), (84, 36)]:
            with s.at(*iso(x, y)):
                s.line((0, 0), (0, -12)).stroke(MUTED, 3)
                s.circle(0, -19, 10).fill(TEAL)


def card(s, x, y, degrees, color, picture):
    with s.at(x, y, 1, degrees):
        s.rounded(-70, -92, 140, 196, 20).fill(NIGHT, 0.45)
        s.rounded(-66, -94, 132, 188, 16).fill(OUTLINE)
        s.rounded(-54, 52, 84, 9, 4.5).fill(PAPER)
        s.rounded(-54, 70, 54, 7, 3.5).fill(MUTED)
        s.rounded(-58, -86, 116, 124, 10).clip()
        s.circle(0, 0, 200).fill(color)
        picture(s)


def mountains(s):
    s.circle(-28, -54, 13).fill(AMBER)
    s.line((-70, 40), (-30, -22), (20, 40)).fill(PAPER)
    s.line((-30, 40), (22, -44), (80, 40)).fill(TEAL)


def film(s):
    s.circle(10, -24, 30).fill(PAPER)
    s.icon("play_arrow", 10, -24, 44, CORAL)


def model(s):
    s.circle(0, 112, 92).fill(TEAL)
    with s.at(0, 24, 0.5):
        lighthouse(s)


def collect(s):
    backdrop(s, [(-112, -128, 11, LIME), (104, -136, 8, PAPER), (-92, 140, 8, TEAL)])
    card(s, -98, 14, -14, BLUE, mountains)
    card(s, 98, 14, 14, CORAL, film)
    with s.at(0, -8, 1.18):
        card(s, 0, 0, 0, 0x1D2F55, model)
    s.circle(66, 104, 34).fill(SURFACE)
    s.circle(66, 104, 28).fill(LIME)
    s.icon("download_done", 66, 104, 34, INK)
