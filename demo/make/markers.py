#!/usr/bin/python3
"""Draws the demo's four markers into demo/files/ and packs the first two as a dataset."""
import math
import pathlib
import random
import zipfile

import cairo
from PIL import Image

FILES = pathlib.Path(__file__).resolve().parent.parent / "files"
W, H = 1200, 900
TAU = 2 * math.pi


def ink(c, color, alpha=1):
    c.set_source_rgba(*(int(color[i:i + 2], 16) / 255 for i in (0, 2, 4)), alpha)


def box(c, color, x, y, w, h):
    ink(c, color)
    c.rectangle(x, y, w, h)
    c.fill()


def disc(c, color, x, y, r):
    ink(c, color)
    c.arc(x, y, r, 0, TAU)
    c.fill()


def trace(c, points):
    for point in points:
        c.line_to(*point)


def shape(c, color, *points):
    ink(c, color)
    trace(c, points)
    c.fill()


def line(c, color, width, *points):
    ink(c, color)
    c.set_line_width(width)
    trace(c, points)
    c.stroke()


def label(c, color, size, x, y, text):
    ink(c, color)
    c.select_font_face("Inter", cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    c.set_font_size(size)
    c.move_to(x, y)
    c.show_text(text)
    c.new_path()


def polar(x, y, r, angle):
    return x + r * math.cos(angle), y + r * math.sin(angle)


def star(c, color, x, y, r, tips, turn, waist=0.42):
    shape(c, color, *(polar(x, y, r * (waist if i % 2 else 1), turn + i * math.pi / tips) for i in range(2 * tips)))


def house(c, r, x, base, w, h):
    wall = r.choice(["e4572e", "f3a712", "fff4e0", "2a9d8f", "f7c59f", "c0392b", "5b8fb9", "ffd766"])
    box(c, wall, x, base - h, w, h + 200)
    peak = r.uniform(30, 70)
    shape(c, r.choice(["22303f", "6b2737", "34435e"]), (x - 6, base - h), (x + w * r.uniform(.3, .7), base - h - peak),
          (x + w + 6, base - h))
    columns = max(2, int(w / 36))
    for row in range(int(h / 46)):
        for column in range(columns):
            if r.random() < .75:
                box(c, r.choice(["1b2631", "1b2631", "ffffff"]), x + (column + .26) * w / columns,
                    base - h + 14 + row * 46, w / columns * .48, r.choice([18, 28]))


def harbour(c, r):
    box(c, "bfe3ef", 0, 0, W, H)
    star(c, "f3a712", 1030, 130, 108, 13, 0, .7)
    disc(c, "fff4e0", 1030, 130, 56)
    for x, y in [(640, 90), (730, 160), (820, 70), (560, 215), (880, 215), (1130, 270)]:
        s = r.uniform(18, 32)
        line(c, "22303f", 6, (x - s, y), (x - s / 2, y - s / 2), (x, y), (x + s / 2, y - s * .6), (x + s, y - 6))
    label(c, "22303f", 108, 60, 150, "Harbour")
    for base, tallest in [(480, 190), (600, 170)]:
        x = r.uniform(-30, 0)
        while x < W:
            w = r.uniform(70, 135)
            house(c, r, x, base, w, r.uniform(90, tallest))
            x += w + r.choice([0, 0, 14])
    box(c, "22303f", 0, 600, W, 18)
    box(c, "17608a", 0, 618, W, H)
    for _ in range(70):
        x, y, s = r.uniform(0, W), r.uniform(635, H), r.uniform(10, 18)
        line(c, r.choice(["bfe3ef", "0b3954"]), 6, *((x + i * s, y + i % 2 * s / 2) for i in range(r.randint(3, 6))))
    for x, y, s in [(150, 800, 1.1), (400, 730, .75), (640, 830, 1.25), (880, 720, .7), (1060, 820, 1)]:
        shape(c, r.choice(["e4572e", "f3a712", "111a22"]), (x - 85 * s, y), (x + 95 * s, y), (x + 55 * s, y + 38 * s),
              (x - 60 * s, y + 38 * s))
        shape(c, "ffffff", (x, y - 8), (x, y - 165 * s), (x + 80 * s, y - 8))
        shape(c, "ffd766", (x - 10, y - 8), (x - 10, y - 120 * s), (x - 70 * s, y - 8))
        label(c, "22303f", 44 * s, x + 10 * s, y - 24 * s, str(r.randint(2, 9)))


def planet(c, r, x, y, size):
    colors = r.sample(["ff8552", "ffd166", "06d6a0", "7bdff2", "ef476f", "f7f4ea", "9b8cff"], 3)
    c.save()
    c.arc(x, y, size, 0, TAU)
    c.clip()
    disc(c, colors[0], x, y, size)
    slope = r.uniform(-.5, .5)
    for _ in range(4):
        at, start = y + r.uniform(-size, size), r.uniform(-1, .2) * size
        line(c, colors[1], r.uniform(.08, .2) * size, (x + start, at), (x + start + size, at + slope * size))
    for _ in range(int(size / 9)):
        disc(c, r.choice(["1d2150", colors[2]]), *polar(x, y, size * r.random() ** .5, r.uniform(0, TAU)),
             r.uniform(5, 6 + size / 7))
    c.restore()


def orbit(c, r):
    box(c, "141738", 0, 0, W, H)
    for radius in (250, 400, 560, 720):
        c.set_dash([r.uniform(14, 60), 16, 6, 16])
        line(c, "8f9be0", 5, *(polar(470, 400, radius, i * TAU / 120) for i in range(121)))
    c.set_dash([])
    for _ in range(150):
        star(c, r.choice(["ffffff", "ffd166", "7bdff2"]), r.uniform(0, W), r.uniform(0, H), r.uniform(6, 20),
             r.choice([4, 5]), r.random())
    for spot in [(470, 400, 165), (140, 150, 85), (850, 170, 105), (1060, 420, 78), (150, 560, 66), (790, 590, 72),
                 (560, 95, 48), (310, 760, 92), (1100, 110, 44), (80, 800, 40)]:
        planet(c, r, *spot)
    c.save()
    c.translate(830, 385)
    c.rotate(.9)
    shape(c, "ff8552", (-18, 55), (0, 125), (18, 55))
    shape(c, "ef476f", (-58, 75), (0, -20), (58, 75), (0, 45))
    shape(c, "f7f4ea", (-26, 55), (-30, -40), (0, -105), (30, -40), (26, 55))
    disc(c, "141738", 0, -30, 15)
    c.restore()
    box(c, "141738", 700, 700, 440, 150)
    label(c, "f7f4ea", 160, 720, 835, "Orbit")


def leaf(c, color, x, y, length, angle):
    c.save()
    c.translate(x, y)
    c.rotate(angle)
    c.move_to(0, 0)
    c.curve_to(length * .3, -length * .36, length * .7, -length * .26, length, 0)
    c.curve_to(length * .7, length * .26, length * .3, length * .36, 0, 0)
    ink(c, color)
    c.fill()
    c.restore()


def garden(c, r):
    box(c, "fbf3df", 0, 0, W, H)
    for _ in range(46):
        x, y, angle = r.uniform(0, W), r.uniform(0, H), r.uniform(0, TAU)
        green, size = r.choice(["1b4332", "2d6a4f", "74a57f", "14342b"]), r.uniform(38, 75)
        for step in range(r.randint(3, 6)):
            to = polar(x, y, size * .7, angle)
            line(c, green, 5, (x, y), to)
            for side in (-.9, .9):
                leaf(c, green, *to, size * (1 - step * .1), angle + side)
            (x, y), angle = to, angle + r.uniform(-.1, .35)
    for i in range(24):
        x, y = (i % 6 + r.uniform(.15, .85)) * 200, (i // 6 + r.uniform(.15, .85)) * 225
        size, petals = r.uniform(42, 100), r.randint(5, 10)
        colors = r.sample(["d62828", "f77f00", "fcbf49", "7b2d8e", "f48fb1", "27408b"], 2)
        for color, length, turn in zip(colors, (size, size * .55), (r.random(), r.random())):
            for petal in range(petals):
                leaf(c, color, x, y, length, turn + petal * TAU / petals)
        disc(c, r.choice(["2b1b17", "ffffff"]), x, y, size * .17)
    shape(c, "14342b", (340, 375), (860, 375), (830, 450), (860, 525), (340, 525), (370, 450))
    label(c, "fbf3df", 112, 402, 492, "Garden")


def blocks(c, r, x, y, w, h):
    if max(w, h) > r.uniform(70, 190):
        cut = r.uniform(.33, .67)
        halves = ([(x, y, w * cut, h), (x + w * cut, y, w * (1 - cut), h)] if w > h else
                  [(x, y, w, h * cut), (x, y + h * cut, w, h * (1 - cut))])
        for half in halves:
            blocks(c, r, *half)
        return
    color = r.choice(["3d405b", "e07a5f", "f2cc8f", "81b29a", "9c3d2e", "3d405b"])
    box(c, color, x + 6, y + 6, w - 12, h - 12)
    for _ in range(int(w * h / 1500) if color == "81b29a" else 0):
        disc(c, "24523b", x + r.uniform(.2, .8) * w, y + r.uniform(.2, .8) * h, r.uniform(6, 11))
    if color != "81b29a" and r.random() < .6:
        box(c, "f8f5ec", x + w * r.uniform(.1, .4), y + h * r.uniform(.1, .4), w * .35, h * .35)


def old_town(c, r):
    box(c, "f8f5ec", 0, 0, W, H)
    c.save()
    c.rotate(.2)
    blocks(c, r, -20, -280, 1450, 1220)
    c.restore()
    river = [(x, 520 + 130 * math.sin(x / 210) - x / 7) for x in range(-20, W + 40, 20)]
    line(c, "f8f5ec", 84, *river)
    line(c, "4a90c2", 62, *river)
    for x, y in river[6::13]:
        line(c, "22223b", 16, (x + 12, y - 52), (x - 12, y + 52))
    disc(c, "f8f5ec", 1040, 740, 105)
    star(c, "22223b", 1040, 740, 95, 4, 0, .25)
    box(c, "22223b", 60, 60, 540, 130)
    label(c, "f8f5ec", 100, 92, 162, "Old Town")


def draw(name, paint):
    surface = cairo.ImageSurface(cairo.FORMAT_RGB24, W, H)
    paint(cairo.Context(surface), random.Random(name))
    picture = Image.frombuffer("RGB", (W, H), bytes(surface.get_data()), "raw", "BGRX")
    # At this resolution a print is 20 cm wide.
    picture.save(FILES / f"marker-{name}.jpg", quality=80, optimize=True, dpi=(152, 152))


def pack(dataset, names):
    targets = "".join(f'    <ImageTarget name="{name}" size="0.2 0.15"/>\n' for name in names)
    (FILES / f"{dataset}.xml").write_text(
        f'<?xml version="1.0" encoding="UTF-8"?>\n<Dataset>\n  <Tracking>\n{targets}  </Tracking>\n</Dataset>\n')
    with zipfile.ZipFile(FILES / f"{dataset}.dat", "w") as archive:
        for name in names:
            archive.writestr(zipfile.ZipInfo(f"{name}.jpg"), (FILES / f"marker-{name}.jpg").read_bytes())


if __name__ == "__main__":
    for marker, painter in {"harbour": harbour, "orbit": orbit, "garden": garden, "old-town": old_town}.items():
        draw(marker, painter)
    pack("demo-markers", ["harbour", "orbit"])
