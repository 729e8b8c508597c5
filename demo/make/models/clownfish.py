"""A skinned clownfish that swims above its anemone."""
from dataclasses import replace

import numpy as np

from .glb import Material, Model, turns
from .paint import blend, coordinates, noise, picture, rgb, step
from .shapes import TAU, around, ball, curve, lathe, mapped_from_above, roughened, slab

ORANGE, DARK = rgb("#ff7417"), rgb("#231a1c")
SPINE = {"Head": 0.2, "Chest": 0.06, "Belly": -0.08, "Hip": -0.2, "Tail": -0.32}  # along x


def stripes():
    """The side view: u runs from the tail to the mouth."""
    u, v = coordinates(512)
    skin = blend(ORANGE * (0.9, 0.8, 1), rgb("#ffa03a"), step(0.25, 0.8, v))
    for middle, half, bow in [(0.73, 0.04, -0.035), (0.44, 0.05, 0.04), (0.14, 0.024, 0.01)]:
        distance = abs(u - middle - bow * np.cos((v - 0.5) * 11))
        skin = blend(skin, DARK, step(half + 0.016, half + 0.011, distance))
        skin = blend(skin, rgb("#fffdf8"), step(half + 0.002, half - 0.002, distance))
    mouth = step(0.006, 0.002, abs(v - 0.545 + (0.97 - u) ** 2 * 5)) * step(0.895, 0.905, u)
    return picture(blend(skin, rgb("#7a2408"), mouth))


def fin_rays():
    u, v = coordinates(256)
    rays = ORANGE * (0.94 + 0.06 * np.sin(np.arctan2(u - 0.5, 1.1 - v) * 46))[..., None]
    return picture(blend(rays, DARK, step(0.39, 0.41, np.hypot(u - 0.5, v - 0.56)) * step(0.75, 0.6, v)))


def fin(width, length):
    """Grows upwards from the origin."""
    blade = slab([(np.cos(a) * (0.46 + 0.04 * np.sin(a)), 0.5 + np.sin(a) / 2) for a in np.arange(24) / 24 * TAU], 0.06, 0.03)
    return replace(blade, uvs=blade.corners[..., :2] * (0.94, -0.92) + (0.5, 0.98)).scaled(width, length, 0.2)


def fish(model):
    swimmer = model.child("Fish", (-0.08, 0.5, 0), heading=180)
    joints, previous = [], 0
    for name, x in SPINE.items():
        joints.append((joints[-1] if joints else swimmer).child(name, (x - previous, 0, 0)))
        previous = x
    body = swimmer.child("Body")
    body.joints = joints
    body.weigh = lambda points: np.stack([np.interp(-points[:, 0], [0.06 - x for x in SPINE.values()], row) for row in np.eye(5)], axis=1)

    profile = curve([(0, -0.36), (0.055, -0.34), (0.045, -0.26), (0.13, -0.14), (0.18, 0.06), (0.15, 0.24), (0.06, 0.335), (0, 0.34)])
    trunk = lathe(profile, 28).turned(z=-90).scaled(1, 1, 0.56)
    trunk = replace(trunk, uvs=trunk.corners[..., :2] / (0.72, -0.72) + (0.51, 0.5), crease=80)
    body.add(Material("Skin", rough=0.35, texture=("Stripes", stripes())), trunk)
    body.add(Material("Fin", rough=0.45, texture=("FinRays", fin_rays())),
             fin(0.23, 0.22).turned(z=90).at(-0.28, 0, 0), fin(0.24, 0.17).turned(z=8).at(0.07, 0.075, 0),
             fin(0.19, 0.18).turned(z=38).at(-0.07, 0.04, 0), fin(0.14, 0.15).turned(z=140).at(-0.09, -0.05, 0),
             *[fin(0.11, 0.14).turned(z=108, y=side * 32).at(0.13, -0.035, side * 0.078) for side in (-1, 1)],
             *[fin(0.07, 0.12).turned(z=155, x=side * -22).at(0.1, -0.12, side * 0.03) for side in (-1, 1)])
    eyes, white, pupil = joints[0].child("Eyes"), Material("Eye", "#fff8e8", rough=0.15), Material("Pupil", "#120e10", rough=0.1)
    for side in (-1, 1):
        eyes.add(white, ball(0.03).at(0.045, 0.035, side * 0.048))
        eyes.add(pupil, ball(0.02).at(0.051, 0.036, side * 0.062))
    return swimmer, joints


def reef(model):
    sand = picture(rgb("#ecd7a8") * (1 + noise(256, 80, 1) * 0.04 + np.sin(coordinates(256)[1] * 70 + noise(256, 4, 2) * 5) * 0.03)[..., None])
    bed = lathe([(0, 0), *curve([(0.44, 0), (0.44, 0.035), (0.25, 0.05), (0, 0.06)])], 48)
    node = model.child("Reef").add(Material("Sand", rough=1, texture=("Sand", sand)), mapped_from_above(bed, 0.9))
    node.add(Material("Pebble", "#7d8ba1", rough=0.9), *[roughened(ball(size, 8), size * 0.12, angle).scaled(1, 0.7, 1).at(*around(0.31, angle, 0.055))
                                                       for angle, size in [(40, 0.05), (58, 0.028), (170, 0.06), (290, 0.045), (325, 0.025)]])

    def stalk(length, radius, lean, wave=0.0):
        shape = lathe([*[(radius * (1 - 0.25 * t), length * t) for t in np.linspace(0, 0.94, 8)], (radius * 0.5, length * 0.98), (0, length)], 7)
        return replace(shape, crease=80).warp(lambda p: p + np.outer(lean * p[:, 1] ** 2 / length + wave * np.sin(p[:, 1] * 24), (0, 0, 1)))

    tint = picture(blend(rgb("#ffd0ea"), rgb("#a23bb5"), step(0.05, 0.7, coordinates(32)[1])))
    tentacles = [stalk(0.2 - i * 0.0022, 0.017, i / 42).at(0, 0, 0.017 * i ** 0.5).turned(y=i * 137.5) for i in range(40)]
    anemone = node.child("Anemone", (0, 0.045, 0.02)).add(Material("Anemone", rough=0.5, texture=("Tentacle", tint)), *tentacles)
    weed = [stalk(length, 0.016, 0.1, 0.012).scaled(0.5, 1, 1).turned(y=angle * 3).at(*around(0.33, angle, 0.035))
            for angle, length in [(112, 0.2), (120, 0.28), (129, 0.22), (222, 0.26), (231, 0.33), (240, 0.21)]]
    node.child("Seaweed").add(Material("Seaweed", "#2fa877"), *weed)
    return anemone


def make():
    model = Model("Clownfish")
    anemone, (swimmer, joints) = reef(model), fish(model)
    phase = np.linspace(0, TAU, 49)
    times = phase / TAU * 3.6
    tracks = [(joint, "rotation", times, turns((0, 1, 0), (4 + i * 4) * np.sin(phase * 3 - i * 0.9))) for i, joint in enumerate(joints)]
    tracks.append((swimmer, "translation", times, swimmer.at + np.outer(np.sin(phase), (0, 0.02, 0))))
    tracks.append((anemone, "rotation", times, turns((0, 0, 1), 3 * np.sin(phase))))
    model.animate("Swim", tracks)
    model.save("clownfish.glb")
