"""A rocket on its pad. Its clip "Launch" flies it up and back, when a graph plays it."""
import numpy as np

from .glb import Material, Model, turns
from .paint import add_shadow, blend, coordinates, picture, rgb, step
from .shapes import ball, curve, cylinder, lathe, mapped_from_above, ring, rod, slab

PAD = 0.04
HULL = curve([(0.075, 0.15), (0.15, 0.3), (0.17, 0.55), (0.1, 0.82), (0, 0.95)], 3)


def hull(low, high, lift=0.0):
    heights = [low, *[y for y in HULL[:, 1] if low < y < high], high]
    return lathe([(radius_at(y) + lift, y) for y in heights], 40)


def radius_at(height):
    return np.interp(height, HULL[:, 1], HULL[:, 0])


def markings():
    u, v = coordinates(512)
    radius, angle = np.hypot(u - 0.5, v - 0.5) * 2, np.arctan2(u - 0.5, v - 0.5)
    deck = blend(rgb("#2a303c"), rgb("#687487"), step(0.05, 0.5, radius))
    deck = blend(deck, rgb("#eef1f5"), step(0.016, 0.01, abs(radius - 0.55)))
    warning = blend(rgb("#ffc531"), rgb("#252a33"), step(-0.08, 0.08, np.sin(angle * 18 + radius * 20)))
    return picture(blend(deck, warning, step(0.83, 0.84, radius)))


def make():
    model = Model("Rocket")
    add_shadow(model, 0.92)
    pad = lathe([(0, 0), (0.37, 0), (0.37, PAD - 0.01), (0.36, PAD), (0, PAD)], 56)
    model.child("Pad").add(Material("Pad", texture=("Markings", markings())), mapped_from_above(pad, 0.76))

    red, steel = Material("Paint", "#e23d35", rough=0.3), Material("Steel", "#d5dae2", rough=0.25, metal=1)
    ship = model.child("Ship", (0, PAD, 0))
    ship.child("Hull").add(Material("Hull", "#f7f4ee", rough=0.3), hull(0.15, 0.73)).add(red, hull(0.27, 0.31, 0.002))
    ship.child("Nose").add(red, hull(0.73, 0.95)).add(steel, ring(radius_at(0.73), 0.006, 40).at(0, 0.73, 0),
                                                    rod((0, 0.93, 0), (0, 1, 0), 0.004), ball(0.011).at(0, 1, 0))
    ship.child("Engine").add(steel, lathe([(0, 0.12), (0.06, 0.075), (0.072, 0.075), (0.045, 0.135), (0.08, 0.145), (0.08, 0.16)]))
    blade = slab(curve([(0.1, 0.22), (0.1, 0.19), (0.21, 0.17), (0.255, 0.05), (0.285, 0.05), (0.27, 0.28), (0.12, 0.42), (0.1, 0.4), (0.1, 0.25)]), 0.024, 0.008)
    fins = ship.child("Fins")
    for angle in range(45, 405, 90):
        fins.add(red, blade.turned(y=angle))
        fins.add(steel, ball(0.02).scaled(1, 2.6, 1).at(0.268, 0.058, 0).turned(y=angle), cylinder(0.028, 0.008).at(0.268, 0, 0).turned(y=angle))
    windows, glass = ship.child("Windows"), Material("Glass", "#2b9fe0", rough=0.08, glow="#0a2f4d")
    for height, size, angle in [(0.58, 0.055, 0), (0.43, 0.032, 0), (0.58, 0.055, 180)]:
        def placed(shape):
            return shape.turned(x=90 - (height - 0.47) * 70).at(0, height, radius_at(height) - 0.002).turned(y=angle)
        windows.add(steel, placed(ring(size, 0.011))).add(glass, placed(ball(size).scaled(1, 0.3, 1)))

    fire = picture(blend(rgb("#fff3b0"), rgb("#ff5a1f"), step(0.1, 0.9, coordinates(32)[1])))
    flame = ship.child("Flame", (0, 0.095, 0), scale=0.01)
    flame.add(Material("Flame", texture=("Fire", fire), unlit=True), lathe(curve([(0, -0.32), (0.04, -0.2), (0.085, -0.07), (0.035, 0)]), 16))
    times = np.linspace(0, 5, 101)
    flight = step(0.4, 2.2, times) * step(4.8, 2.8, times)
    burn = 0.01 + step(0, 0.4, times) * step(5, 4.7, times) * (0.4 + 0.6 * flight) * (1 + 0.1 * np.sin(times * 47))
    model.animate("Launch", [(ship, "translation", times, ship.at + np.outer(flight, (0, 0.45, 0))),
                             (ship, "rotation", times, turns((0, 1, 0), 360 * step(0.8, 4.4, times))),
                             (flame, "scale", times, np.outer(burn, (1, 1, 1)))], autoplay=False, loop=False)
    model.save("rocket.glb")
