"""A toy car in two colours. Its clip "Drive" turns the wheels and the key, when a graph plays it."""
from .glb import Material, Model, spin
from .paint import add_shadow
from .shapes import ball, box, curve, cylinder, lathe, ring, rod, slab

CHROME = Material("Chrome", "#e8ebf0", rough=0.15, metal=1)
CREAM = Material("Roof", "#fbf3e0", rough=0.3)


def rounded(corners, rounds=2):
    """A closed outline with its corners cut."""
    count = len(corners) * 2 ** rounds
    return curve(corners * 3, rounds)[count:2 * count]


def body(car, color):
    paint, glass = Material("Paint", color, rough=0.22), Material("Glass", "#27496b", rough=0.08)
    side = rounded([(-0.44, 0.075), (-0.3, 0.075), (0.3, 0.075), (0.45, 0.075), (0.45, 0.26), (0.2, 0.29), (-0.25, 0.29), (-0.44, 0.28)], 3)
    node = car.child("Body").add(paint, slab(side, 0.4, 0.05))
    cabin = rounded([(-0.33, 0.2), (0.23, 0.2), (0.18, 0.3), (0.1, 0.46), (-0.08, 0.47), (-0.26, 0.46), (-0.32, 0.3)], 3)
    roof = car.child("Cabin").add(CREAM, slab(cabin, 0.34, 0.04))
    for window in ([(-0.06, 0.3), (-0.04, 0.3), (0.11, 0.3), (0.135, 0.3), (0.07, 0.415), (0.04, 0.42), (-0.04, 0.422), (-0.06, 0.422)],
                   [(-0.27, 0.3), (-0.25, 0.3), (-0.105, 0.3), (-0.085, 0.3), (-0.085, 0.422), (-0.105, 0.422), (-0.2, 0.42), (-0.23, 0.412)]):
        roof.add(glass, slab(rounded(window), 0.346))
    screen = slab(rounded([(-0.125, 0), (-0.09, 0), (0.09, 0), (0.125, 0), (0.12, 0.12), (0.09, 0.12), (-0.09, 0.12), (-0.12, 0.12)]), 0.03, 0.006)
    roof.add(glass, screen.turned(x=-27, y=90).at(0.17, 0.298, 0), screen.scaled(1, 0.85, 1).turned(x=-21, y=-90).at(-0.307, 0.305, 0))

    lights, lamp, tail = car.child("Lights"), Material("Headlight", "#fff4c2", glow="#bfae70"), Material("Taillight", "#ff9b21", glow="#803c00")
    for z in (-1, 1):
        for x in (-0.26, 0.26):
            node.add(paint, ball(0.135, 28).scaled(1.12, 0.86, 0.42).at(x, 0.145, z * 0.178))
        node.add(CHROME, rod((-0.04, 0.235, z * 0.204), (0.005, 0.235, z * 0.204), 0.007), ball(0.02).scaled(0.6, 1, 1.2).at(0.15, 0.305, z * 0.19),
                 ring(0.038, 0.009).turned(z=90).at(0.437, 0.205, z * 0.115), ball(0.02).at(0.455, 0.1, z * 0.17), ball(0.02).at(-0.45, 0.1, z * 0.17))
        lights.add(lamp, ball(0.037).scaled(0.7, 1, 1).at(0.435, 0.205, z * 0.115)).add(tail, ball(0.022).at(-0.428, 0.2, z * 0.125))
    node.add(CHROME, *[rod((x, 0.1, -0.17), (x, 0.1, 0.17), 0.02, 16) for x in (-0.45, 0.455)],
             *[box(0.03, 0.008, 0.11).at(0.437, y, 0) for y in (0.145, 0.165, 0.185)])


def wheels(car):
    tyre = lathe(curve([(0.05, -0.035), (0.104, -0.05), (0.104, 0.05), (0.05, 0.035)], 3)).turned(x=90)
    rubber, made = Material("Tyre", "#26282d", rough=0.8), []
    for name, x, z in [("FrontLeft", 1, -1), ("FrontRight", 1, 1), ("RearLeft", -1, -1), ("RearRight", -1, 1)]:
        wheel = car.child(f"Wheel{name}", (x * 0.26, 0.104, z * 0.212)).add(rubber, tyre)
        wheel.add(CREAM, cylinder(0.066, 0.084, 28).at(0, -0.042, 0).turned(x=90))
        made.append(wheel.add(CHROME, ball(0.036).scaled(1, 1, 0.55).at(0, 0, z * 0.042),
                              *[ball(0.007, 8).at(0.05, 0, z * 0.042).turned(z=angle) for angle in range(0, 360, 72)]))
    return made


def make():
    for filename, color in (("toy-car.glb", "#e5392f"), ("toy-car-blue.glb", "#2a7de1")):
        model = Model("ToyCar")
        car = model.child("Car", heading=-160)
        add_shadow(model, 1.05, 0.8)
        body(car, color)
        key = car.child("Key", (-0.08, 0.46, 0))
        key.add(Material("Brass", "#f2c260", rough=0.22, metal=1), cylinder(0.011, 0.085),
                *[ring(0.036, 0.011).turned(x=90).at(x, 0.09, 0) for x in (-0.042, 0.042)])
        model.animate("Drive", [spin(key, (0, 1, 0), 1, 2), *[spin(wheel, (0, 0, 1), -2, 2) for wheel in wheels(car)]], autoplay=False)
        model.save(filename)
