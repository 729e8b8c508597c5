"""A brick lighthouse on a rock in the sea; its light goes round."""
import numpy as np

from .glb import Material, Model, spin
from .paint import blend, coordinates, courses, noise, picture, rgb, step
from .shapes import (arch, around, ball, box, curve, cylinder, lathe, mapped_from_above, ring, rod, roughened, slab)

GROUND, GALLERY = 0.19, 0.74
WHITE = Material("Trim", "#f6f1e7")
PANE = Material("Window", "#22405e", rough=0.15)
DOOR = Material("Door", "#1f6f6b")
RED = Material("Roof", "#cf3a30", rough=0.45)


def waves():
    u, v = coordinates(512)
    distance = np.hypot(u - 0.5, v - 0.5) * 2 + noise(512, 9, 1) * 0.05
    sea = blend(rgb("#55cfd0"), rgb("#1667ad"), step(0.6, 0.98, distance))
    ripples = step(0.75, 1, np.sin(distance * 62)) * step(-0.2, 0.5, noise(512, 8, 2)) * 0.55
    return picture(blend(sea, rgb("#f4fdff"), np.maximum(ripples, step(0.70, 0.65, distance + noise(512, 50, 3) * 0.025))))


def bricks():
    _, v = coordinates(512)
    return picture(blend(rgb("#fffaf0"), rgb("#dd3b30"), (v * 5).astype(int) % 2) * courses(512, 24, 40, 4, 0.18))


def island(model):
    water = lathe([(0, 0), (0.47, 0), (0.48, 0.01), (0.48, 0.04), (0.47, 0.05), (0, 0.05)], 64)
    model.child("Sea").add(Material("Water", rough=0.25, texture=("Waves", waves())), mapped_from_above(water, 0.98))
    rock, stone = model.child("Rock"), Material("Stone", "#8d8a8c", rough=0.95)
    rock.add(stone, roughened(lathe([(0.3, 0.03), (0.29, 0.09), (0.26, 0.14), (0.245, 0.178), (0, 0.17)], 15), (0.018, 0.01, 0.018), 1))
    rock.add(Material("Grass", "#72b04a", rough=1),
             roughened(lathe([(0.2, 0.16), (0.258, 0.172), (0.24, GROUND), (0, GROUND + 0.004)], 15), (0.012, 0.002, 0.012), 2))
    for seed, (angle, radius, size) in enumerate([(35, 0.3, 0.06), (55, 0.36, 0.03), (110, 0.28, 0.075), (170, 0.3, 0.05),
                                                  (230, 0.28, 0.07), (295, 0.3, 0.055), (315, 0.37, 0.028)]):
        rock.add(stone, roughened(ball(size, 7), size * 0.16, seed).at(*around(radius, angle, 0.03 + size * 0.7)))
    steps = [box(0.07, GROUND - 0.04 - i * 0.022, 0.03).at(-0.05, 0.04, 0.235 + i * 0.024) for i in range(6)]
    model.child("Steps").add(Material("Steps", "#d9cdb8"), *steps)


def tower(model):
    node = model.child("Tower", (-0.05, 0, 0))
    node.add(Material("Wall", texture=("Bricks", bricks())), lathe([(0.11, GROUND), (0.068, GALLERY)], 40))
    node.add(WHITE, lathe([(0.122, GROUND - 0.01), (0.122, GROUND + 0.015), (0.105, GROUND + 0.025)], 40),
             lathe([(0.068, GALLERY - 0.04), (0.08, GALLERY - 0.015), (0.108, GALLERY), (0.108, GALLERY + 0.012), (0, GALLERY + 0.012)]),
             arch(0.064, 0.1, 0.04).at(0, GROUND, 0.104))
    node.child("Door").add(DOOR, arch(0.046, 0.088, 0.04).at(0, GROUND, 0.107))
    for height, angle in [(0.33, 180), (0.435, 0), (0.545, 90), (0.545, 270), (0.645, 0)]:
        wall = np.interp(height, [GROUND, GALLERY], [0.11, 0.068]) - 0.008
        node.add(WHITE, arch(0.036, 0.054, 0.02).at(0, height - 0.005, wall).turned(y=angle))
        node.add(PANE, arch(0.024, 0.042, 0.02).at(0, height, wall + 0.002).turned(y=angle))

    iron, top = Material("Iron", "#2b3340", rough=0.5), node.child("Lantern", (0, GALLERY + 0.012, 0))
    top.add(iron, ring(0.1, 0.0035).at(0, 0.045, 0), ring(0.1, 0.002).at(0, 0.023, 0),
            *[rod(around(0.1, a), around(0.1, a, 0.045), 0.0025) for a in range(0, 360, 24)],
            *[rod(around(0.056, a), around(0.056, a, 0.12), 0.003) for a in range(22, 382, 45)])
    top.add(RED, cylinder(0.06, 0.03, 32), ball(0.012).at(0, 0.2, 0), rod((0, 0.2, 0), (0, 0.24, 0), 0.002),
            lathe([(0, 0.115), (0.074, 0.115), *curve([(0.074, 0.122), (0.055, 0.165), (0.012, 0.178), (0.004, 0.2)])]))
    top.child("Glass").add(Material("Glass", "#ffe9a8", rough=0.05, alpha=0.25), lathe([(0.054, 0.03), (0.054, 0.115)]))
    lamp = top.child("Lamp", (0, 0.075, 0)).add(Material("Lamp", "#ffd94d", glow="#ffcf40"), ball(0.028))
    _, v = coordinates(32)
    fading = picture(np.dstack([v * 0 + 255, v * 0 + 222, v * 0 + 90, step(0.1, 1, v) * step(0.94, 0.88, v) * 210]))
    cone = lathe([(0.016, 0.02), (0.06, 0.4)], 20)
    lamp.child("Beam").add(Material("Beam", texture=("Beam", fading), alpha=1, unlit=True), cone.turned(z=90), cone.turned(z=-90))
    return lamp


def cottage(model):
    node = model.child("Cottage", (0.125, GROUND, 0.01))
    node.add(WHITE, slab([(-0.06, 0), (0.06, 0), (0.06, 0.08), (0, 0.13), (-0.06, 0.08)], 0.17).faceted().turned(y=90),
             box(0.024, 0.07, 0.024).at(0.045, 0.095, -0.02))
    for side in (0, 180):
        node.add(RED, box(0.19, 0.01, 0.1).at(0, 0, 0.046).turned(x=40).at(0, 0.13, 0).turned(y=side))
        node.add(PANE, *[box(0.026, 0.03, 0.004).at(x, 0.028, 0.06).turned(y=side) for x in (-0.015, 0.045)])
    node.add(DOOR, box(0.004, 0.062, 0.036).at(0.085, 0, 0))


def make():
    model = Model("Lighthouse")
    island(model)
    cottage(model)
    model.animate("Shine", [spin(tower(model), (0, 1, 0), 1, 8)])
    model.save("lighthouse.glb")
