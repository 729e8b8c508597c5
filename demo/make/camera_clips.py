#!/usr/bin/python3
"""Films the demo's markers on a drawn desk, and the floor beside it, into demo/files/.

Run markers.py first. The camera has a field of view of 60 degrees and looks 50 degrees down throughout.
Lengths are in metres: x runs along the desk, y up from the floor, z away from the viewer.
"""
import math
import random
import subprocess

import cairo
import numpy as np
from PIL import Image, ImageFilter

from markers import FILES, TAU, box, disc, ink, line, polar, shape

WIDTH, HEIGHT, FPS = 576, 768, 30
FOCAL = WIDTH / 2 / math.tan(math.radians(30))
TILT = math.radians(50)
DESK_TOP = 0.75
# The cloud recogniser looks only until its first find, so its marker comes before those of the dataset.
MARKERS = [("garden", 0, 4), ("harbour", 1.1, -7), ("orbit", 2.2, 9)]  # name, x, degrees turned

# Seconds; the point looked at (x, y, z); the camera's height above it; its heading in degrees.
DESK_PATH = [(0, -.45, DESK_TOP, .04, .33, 0), (1, -.42, DESK_TOP, .04, .33, 0), (2.5, 0, DESK_TOP, .04, .31, -14),
             (9, 0, DESK_TOP, .04, .28, 18), (10.5, .53, DESK_TOP, .04, .31, 0), (11.5, .57, DESK_TOP, .04, .31, 0),
             (13, 1.1, DESK_TOP, .04, .29, 14), (19, 1.1, DESK_TOP, .04, .32, -18),
             (20.5, 1.63, DESK_TOP, .04, .31, 0), (21.5, 1.67, DESK_TOP, .04, .31, 0),
             (23, 2.2, DESK_TOP, .04, .31, -12), (29, 2.2, DESK_TOP, .04, .28, 20), (30.5, 2.85, DESK_TOP, .04, .33, 8),
             (33, 5.2, 0, .9, 1.4, 10), (37, 5.35, 0, 1, 1.4, -16), (42, 5.15, 0, .9, 1.4, 14)]
FLOOR_PATH = [(0, 5.9, 0, 2, 1.4, -12), (4, 6.1, 0, 2.1, 1.4, 12), (8, 5.9, 0, 2, 1.4, -12)]


class Plane:
    """A level, painted rectangle. Its painter draws in metres, with y running towards the viewer."""

    def __init__(self, left, far, width, depth, height, density, paint):
        surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, int(width * density), int(depth * density))
        c = cairo.Context(surface)
        c.scale(density, density)
        c.translate(-left, far)
        paint(c, random.Random(7))
        image = Image.frombuffer("RGBa", (surface.get_width(), surface.get_height()), bytes(surface.get_data()),
                                 "raw", "BGRa")
        self.sizes = [image.resize((round(image.width / 1.3**i), round(image.height / 1.3**i)), Image.LANCZOS)
                      for i in range(10)]
        self.height, self.density = height, density
        self.to_unit = np.array([[1 / width, 0, -left / width], [0, -1 / depth, far / depth], [0, 0, 1]])

    def draw(self, frame, position, rays):
        drop = position[1] - self.height
        to_plane = np.array([position[0] * -rays[1] + drop * rays[0], position[2] * -rays[1] + drop * rays[2], -rays[1]])
        # Strip by strip, each from the size of the picture that suits its distance.
        for top in range(0, HEIGHT, 16):
            descent = to_plane[2] @ (WIDTH / 2, top + 8, 1)
            footprint = drop / descent / FOCAL * self.density / min(1, descent)**.5
            image = self.sizes[min(9, max(0, round(math.log(footprint, 1.3))))]
            m = np.diag([image.width, image.height, 1]) @ self.to_unit @ to_plane @ [[1, 0, 0], [0, 1, top], [0, 0, 1]]
            strip = image.transform((WIDTH, 16), Image.PERSPECTIVE, (m / m[2, 2]).flat[:8], Image.BILINEAR)
            strip = strip.convert("RGBA")
            frame.paste(strip, (0, top), strip)


def lay(c, x, z, degrees, width, depth):
    """Moves the origin to a thing lying on the desk and draws its shadow; the caller restores."""
    c.save()
    c.translate(x, -z)
    c.rotate(math.radians(degrees))
    for spread in (.0005, .0012, .002, .003):
        ink(c, "2b1a0c", .07)
        c.rectangle(-width / 2 - spread / 2, -depth / 2, width + 2 * spread, depth + 1.5 * spread)
        c.fill()


def paint_desk(c, r):
    box(c, "c99f6f", -1.4, -.5, 4.6, .85)
    for board in range(5):
        top = -.5 + board * .17
        box(c, r.choice(["c99f6f", "cfa878", "c39767"]), -1.4, top, 4.6, .17)
        for _ in range(110):
            x, y, phase, waves = r.uniform(-2, 3.2), top + r.uniform(.005, .165), r.uniform(0, TAU), r.uniform(3, 9)
            line(c, r.choice(["bb8e5e", "d6b184", "b58857"]), r.uniform(.0006, .002),
                 *((x + i * .03, y + .004 * math.sin(phase + i * .03 * waves)) for i in range(r.randint(10, 45))))
        box(c, "8f6a40", -1.4, top, 4.6, .0012)
    for name, x, degrees in MARKERS:
        lay(c, x, 0, degrees, .216, .166)
        box(c, "fbfaf6", -.108, -.083, .216, .166)
        picture = Image.open(FILES / f"marker-{name}.jpg").resize((440, 330), Image.LANCZOS)
        c.translate(-.1, -.075)
        c.scale(.2 / 440, .2 / 440)
        c.set_source_surface(cairo.ImageSurface.create_for_data(bytearray(picture.tobytes("raw", "BGRX")),
                                                                cairo.FORMAT_RGB24, 440, 330))
        c.paint()
        c.restore()
    for x, z, degrees, cover in [(-.47, .06, -12, "2f4858"), (.56, .08, 8, "8c2f39"), (1.66, .05, -5, "33673b")]:
        lay(c, x, z, degrees, .13, .18)
        box(c, cover, -.065, -.09, .13, .18)
        box(c, "f1ece0", -.035, -.055, .07, .035)
        box(c, "1c1c1c", .045, -.09, .005, .18)
        c.restore()
    for x, z, degrees in [(.17, .2, 14), (.95, .24, -10), (1.3, .18, 20), (2.02, .22, 5), (2.7, .05, -15)]:
        lay(c, x, z, degrees, .06, .06)
        box(c, r.choice(["ffe680", "ffc2d1", "b8f2e6"]), -.03, -.03, .06, .06)
        for row in range(3):
            line(c, "3a4a7a", .0009, *((-.022 + i * .002, row * .013 - .014 + r.uniform(-.002, .002))
                                       for i in range(r.randint(12, 22))))
        c.restore()
    for x, z, degrees in [(-.1, .19, -20), (.03, -.125, 5), (.69, .02, 80), (1.08, -.125, -9), (2.3, .2, 28)]:
        lay(c, x, z, degrees, .14, .007)
        box(c, r.choice(["e9b824", "2a6f97", "c1121f"]), -.07, -.0035, .14, .007)
        shape(c, "ecd5b3", (.07, -.0035), (.086, 0), (.07, .0035))
        disc(c, "222222", .085, 0, .001)
        c.restore()


def paint_floor(c, r):
    box(c, "8d8880", -4, -9, 15, 11)
    for column in range(25):
        for row in range(19):
            x, y = -4 + column * .6, -9 + row * .6
            box(c, r.choice(["d9d4ca", "d2cdc3", "dfdad1"]), x + .004, y + .004, .592, .592)
            for _ in range(60):
                middle, size = (x + r.uniform(.03, .57), y + r.uniform(.03, .57)), r.uniform(.008, .028)
                shape(c, r.choice(["a39d94", "b9836a", "77807c", "f3f0ea", "b5afa5"]),
                      *(polar(*middle, size * r.uniform(.5, 1), (i + r.random()) * TAU / 5) for i in range(5)))


def camera_at(path, time):
    """The position, and the matrix that takes a pixel to its ray. The hand sways with a period of 8 s."""
    start, end = next((a, b) for a, b in zip(path, path[1:]) if time <= b[0])
    share = (time - start[0]) / (end[0] - start[0])
    _, x, y, z, above, heading = np.add(start, np.subtract(end, start) * share * share * (3 - 2 * share))
    sway = lambda turns, phase: math.sin(time * TAU / 8 * turns + phase)
    yaw = math.radians(heading + .4 * sway(3, 1))
    ahead = np.array([math.sin(yaw) * math.cos(TILT), -math.sin(TILT), math.cos(yaw) * math.cos(TILT)])
    right = np.array([math.cos(yaw), 0, -math.sin(yaw)])
    down = np.cross(right, ahead)
    position = np.array([x + .002 * sway(5, 0), y, z + .002 * sway(4, 2)]) - ahead * above / math.sin(TILT)
    return position, np.column_stack([right / FOCAL, down / FOCAL, ahead - (right * WIDTH + down * HEIGHT) / 2 / FOCAL])


def film(name, path, planes):
    encoder = subprocess.Popen(
        f"ffmpeg -v error -y -f rawvideo -pix_fmt rgb24 -s {WIDTH}x{HEIGHT} -r {FPS} -i - -vf vignette=PI/7 "
        "-c:v libx264 -preset slow -crf 28 -pix_fmt yuv420p -map_metadata -1".split() + [FILES / name],
        stdin=subprocess.PIPE)
    for index in range(int(path[-1][0] * FPS)):
        frame = Image.new("RGB", (WIDTH, HEIGHT), "#d2cdc3")
        for plane in planes:
            plane.draw(frame, *camera_at(path, index / FPS))
        encoder.stdin.write(frame.filter(ImageFilter.GaussianBlur(.35)).tobytes())
    encoder.stdin.close()
    if encoder.wait():
        raise SystemExit("ffmpeg failed")


if __name__ == "__main__":
    floor = Plane(-4, 9, 15, 11, 0, 300, paint_floor)
    desk = Plane(-1.4, .5, 4.6, .85, DESK_TOP, 2000, paint_desk)
    film("floor.mp4", FLOOR_PATH, [floor])
    film("desk.mp4", DESK_PATH, [floor, desk])
