"""A vase on a plinth. Its glaze has a pattern with an alpha channel, so that every shader looks its own."""
import numpy as np

from .glb import Material, Model
from .paint import add_shadow, blend, coordinates, picture, rgb, step
from .shapes import curve, lathe

PLINTH = 0.07


def pattern():
    u, v = coordinates(512)
    across, along = u * 10 % 1 - 0.5, v * 7 % 1 - 0.5
    diamonds = step(0.36, 0.33, abs(across) + abs(along))
    dots = step(0.11, 0.09, np.hypot(abs(across) - 0.5, abs(along) - 0.5))
    color = blend(blend(rgb("#1f62b8"), rgb("#fbf6e9"), diamonds), rgb("#f6b73c"), dots)
    return picture(np.dstack([color, 255 - diamonds * 190]))


def make():
    model = Model("Vase")
    add_shadow(model, 0.85)
    plinth = lathe([(0, 0), (0.3, 0), (0.3, PLINTH - 0.01), (0.29, PLINTH), (0, PLINTH)], 56)
    model.child("Plinth").add(Material("Stone", "#59606e"), plinth)
    outside = curve([(0.14, 0), (0.12, 0.04), (0.27, 0.26), (0.31, 0.48), (0.11, 0.62), (0.09, 0.74), (0.18, 0.84)], 3)
    inside = curve([(0.165, 0.845), (0.08, 0.75), (0.08, 0.66)])
    glaze = Material("Glaze", rough=0.2, texture=("Diamonds", pattern()))
    model.child("Vessel", (0, PLINTH, 0)).add(glaze, lathe([*outside, *inside, (0, 0.66)], 56))
    model.save("vase.glb")
