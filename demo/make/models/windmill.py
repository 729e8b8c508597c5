"""A windmill among tulips; its sails turn."""
import numpy as np

from .glb import Material, Model, spin
from .paint import blend, coordinates, courses, noise, picture, rgb, step
from .shapes import (arch, around, ball, box, curve, cylinder, lathe, mapped_from_above, ring, rod, roughened)

GROUND, STAGE, CAP = 0.06, 0.24, 0.6
WOOD = Material("Wood", "#7a4e2d")
WHITE = Material("Trim", "#f7f2e6")


def meadow():
    u, v = coordinates(256)
    grass = blend(rgb("#62a844"), rgb("#8cc653"), step(-1, 1, noise(256, 7, 1) + noise(256, 70, 2) * 0.5))
    path = step(0.055, 0.04, abs(u - 0.5 - np.sin((v - 0.6) * 14) * 0.025)) * (v > 0.5)
    return picture(blend(grass, rgb("#e2c996") + noise(256, 90, 3)[..., None] * 14, path))


def garden(model):
    ground = model.child("Ground")
    ground.add(Material("Soil", "#77523a", rough=1), lathe([(0, 0), (0.43, 0), (0.455, 0.04)], 56))
    lawn = lathe([(0.45, 0.035), *curve([(0.466, 0.036), (0.47, GROUND), (0.44, GROUND)]), (0, GROUND)], 56)
    ground.add(Material("Grass", rough=1, texture=("Meadow", meadow())), mapped_from_above(lawn, 0.96))
    tulips, stem = model.child("Tulips", (0, GROUND, 0)), Material("Stem", "#2f7d3a")
    bloom = lathe([(0, 0), (0.011, 0.006), (0.012, 0.016), (0.007, 0.027), (0, 0.02)], 5)
    for radius, name, color in [(0.29, "Red", "#e5332f"), (0.35, "Yellow", "#ffc928"), (0.41, "Pink", "#f573b0")]:
        petals = Material(f"{name}Tulip", color)
        for angle in [side * a for side in (-1, 1) for a in np.arange(20, 84, 2.3 / radius)]:
            height = 0.028 + 0.005 * np.sin(angle * 7)
            tulips.add(stem, lathe([(0.006, 0), (0.001, height + 0.003)], 3).at(*around(radius, angle)))
            tulips.add(petals, bloom.at(*around(radius, angle, height)))
    trees, leaves = model.child("Trees", (0, GROUND, 0)), Material("Leaves", "#3f9147", rough=1)
    for seed, (angle, size) in enumerate([(112, 0.075), (148, 0.06), (215, 0.08), (252, 0.062)]):
        trees.add(WOOD, cylinder(0.012, 0.08, 7).at(*around(0.35, angle)))
        trees.add(leaves, roughened(ball(size, 10), size * 0.08, seed).scaled(1, 1.2, 1).at(*around(0.35, angle, 0.05 + size * 1.1)))


def mill(model):
    node = model.child("Mill")
    brick = Material("Brick", texture=("Bricks", picture(rgb("#c4623f") * courses(256, 32, 12, 1, 0.3))))
    thatch = Material("Shingle", texture=("Shingles", picture(rgb("#3f8079") * courses(512, 40, 20, 2, 0.35))))
    node.add(brick, lathe([(0.165, GROUND), (0.15, STAGE)], 8).turned(y=22.5))
    node.add(thatch, lathe([(0.15, STAGE), (0.118, 0.38), (0.098, 0.5), (0.09, CAP)], 8).turned(y=22.5))
    node.add(WOOD, cylinder(0.205, 0.012, 16).at(0, STAGE - 0.006, 0),
             *[rod(around(0.15, a + 22.5, 0.15), around(0.195, a + 22.5, STAGE), 0.005) for a in range(0, 360, 45)])
    node.add(WHITE, ring(0.198, 0.0035, 16).at(0, STAGE + 0.045, 0), arch(0.08, 0.122, 0.02).at(0, GROUND, 0.145),
             *[rod(around(0.198, a, STAGE), around(0.198, a, STAGE + 0.045), 0.003) for a in np.arange(0, 360, 22.5)])
    node.child("Door").add(Material("Door", "#27506e"), arch(0.06, 0.11, 0.02).at(0, GROUND, 0.148))
    pane = Material("Window", "#26425c", rough=0.15)
    for angle in range(0, 360, 90):
        node.add(WHITE, arch(0.044, 0.062, 0.03).at(0, 0.375, 0.098).turned(y=angle))
        node.add(pane, arch(0.03, 0.047, 0.03).at(0, 0.382, 0.1).turned(y=angle))
    cap = node.child("Cap", (0, CAP, 0)).add(WHITE, cylinder(0.1, 0.018, 32).at(0, -0.008, 0), ball(0.012).at(0, 0.135, 0))
    cap.add(Material("Roof", "#b5382f", rough=0.5), lathe([(0, 0.01), *curve([(0.11, 0.01), (0.105, 0.08), (0.03, 0.11), (0, 0.13)])]))
    return cap.add(WOOD, rod((0, 0.045, 0), (0, 0.045, 0.225), 0.014))


def sails(cap):
    node, cloth = cap.child("Sails", (0, 0.045, 0.22)), Material("Cloth", "#fff6df", rough=1, glow="#70695a")
    node.add(WHITE, ball(0.024))
    frame = [box(0.014, 0.39, 0.012), *[box(0.005, 0.295, 0.006).at(x, 0.085, 0) for x in (0.05, 0.098)],
             *[box(0.115, 0.005, 0.007).at(0.043, y, 0) for y in np.linspace(0.085, 0.376, 8)]]
    for angle in range(35, 395, 90):
        node.add(WOOD, *[beam.turned(z=angle) for beam in frame])
        node.add(cloth, box(0.092, 0.29, 0.002).at(0.05, 0.087, -0.001).turned(z=angle))
    return node


def make():
    model = Model("Windmill")
    garden(model)
    model.animate("Turn", [spin(sails(mill(model)), (0, 0, 1), 1, 7)])
    model.save("windmill.glb")
