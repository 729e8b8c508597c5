"""A brass model of the planets that go round the sun."""
import numpy as np

from .glb import Material, Model, spin
from .paint import add_shadow, blend, coordinates, noise, picture, rgb, step
from .shapes import TAU, around, ball, curve, cylinder, lathe, mapped_from_above, ring, rod, slab

BRASS = Material("Brass", "#f2c260", rough=0.24, metal=1)
STEEL = Material("Steel", "#d9dde3", rough=0.2, metal=1)
ECLIPTIC, PERIOD, UP = 0.62, 48, (0, 1, 0)


def dial():
    u, v = coordinates(512)
    radius, angle = np.hypot(u - 0.5, v - 0.5) * 2, np.arctan2(u - 0.5, v - 0.5)
    lines = sum(step(0.01, 0.004, abs(radius - r)) for r in (0.55, 0.8, 0.93))
    for count, inner in ((12, 0.55), (72, 0.86)):
        lines += step(0.008, 0.003, abs(np.sin(angle * count / 2)) * radius * 2 / count) * (radius > inner) * (radius < 0.93)
    stars = step(1.05, 1.2, noise(512, 70, 1)) * (radius < 0.78)
    return picture(blend(rgb("#16285c"), rgb("#f0cf7c"), np.clip(lines + stars, 0, 1)))


def globe(name):
    _, v = coordinates(128)
    land = noise(128, 6, 5) + noise(128, 20, 6) * 0.3
    if name == "Earth":
        pixels = blend(blend(rgb("#2473d4"), rgb("#58ac52"), step(0.1, 0.18, land)), rgb("#fff"), step(0.37, 0.4, abs(v - 0.5) + land * 0.03))
    else:
        dark, light = {"Mars": ("#b8452a", "#e58a55"), "Venus": ("#e0a96a", "#f8e3b5"), "Saturn": ("#c99a5e", "#f5e2b8")}[name]
        pixels = blend(rgb(dark), rgb(light), step(-1, 1, np.sin(v * 34 + land) if name == "Saturn" else land))
    return Material(name, rough=0.4, texture=(name, picture(pixels)))


def gear(radius, teeth):
    outline = [(radius - 0.012 * (i % 4 > 1)) * np.array([np.cos(i / teeth / 4 * TAU), np.sin(i / teeth / 4 * TAU)]) for i in range(teeth * 4)]
    return slab(outline, 0.012).faceted().turned(x=90)


def stand(model):
    node = model.child("Stand")
    node.add(Material("Walnut", "#5a3220", rough=0.35), lathe([(0, 0.03), (0.28, 0.03), (0.285, 0.05), (0.265, 0.06), (0.265, 0.1)], 56))
    node.add(Material("Dial", rough=0.3, texture=("Dial", dial())), mapped_from_above(lathe([(0.26, 0.104), (0, 0.104)], 56), 0.52))
    node.add(BRASS, ring(0.263, 0.011, 56).at(0, 0.102, 0), ring(0.282, 0.008, 56).at(0, 0.04, 0), cylinder(0.013, ECLIPTIC - 0.1).at(0, 0.1, 0),
             lathe(curve([(0.085, 0.104), (0.08, 0.13), (0.02, 0.135), (0.02, 0.165), (0.06, 0.2), (0.02, 0.235), (0.014, 0.27)])),
             *[ball(0.024).at(*around(0.22, angle, 0.024)) for angle in range(45, 405, 90)])


def make():
    model = Model("Orrery")
    add_shadow(model, 1.06)  # as wide as the outer orbit, so that a fitted camera shows all of it
    stand(model)
    model.child("Sun", (0, ECLIPTIC, 0)).add(Material("Gold", "#ffc83d", rough=0.16, metal=1, glow="#5c3300"), ball(0.095, 40))
    tracks = []
    planets = [("Venus", 0.15, 0.03, 8, 300), ("Earth", 0.255, 0.04, 5, 60), ("Mars", 0.355, 0.028, 3, 205), ("Saturn", 0.45, 0.046, 1, 285)]
    for level, (name, reach, size, rounds, angle) in enumerate(planets):
        height = 0.44 - level * 0.05
        arm, elbow, top = model.child(f"{name}Arm", (0, height, 0)), around(reach, angle), around(reach, angle, ECLIPTIC - height)
        arm.add(STEEL if level % 2 else BRASS, gear(0.05 + level * 0.018, 12 + level * 4).at(0, -0.018, 0))
        arm.add(BRASS, cylinder(0.024, 0.026).at(0, -0.013, 0), rod((0, 0, 0), elbow, 0.0065), ball(0.013).at(*elbow), rod(elbow, top, 0.005))
        planet = arm.child(name, top).add(globe(name), ball(size, 28))
        tracks.append(spin(arm, UP, rounds, PERIOD))
        if name == "Saturn":
            planet.add(BRASS, lathe([(0.058, 0), (0.082, 0), (0.082, 0.003), (0.058, 0.003), (0.058, 0)], 40).turned(z=22))
        if name == "Earth":
            planet.child("Moon", (0.058, 0, 0)).add(STEEL, ball(0.011), rod((0, 0, 0), (-0.058, -0.06, 0), 0.002))
            tracks.append(spin(planet, UP, 12, PERIOD))
    model.animate("Orbit", tracks)
    model.save("orrery.glb")
