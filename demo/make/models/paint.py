"""What the models' textures are painted with. Pictures are arrays of rows, from the top, of RGB."""
import numpy as np
from PIL import Image, ImageColor

from .glb import Material
from .shapes import lathe, mapped_from_above


def rgb(color):
    return np.array(ImageColor.getrgb(color), float)


def coordinates(size):
    """u to the right and v downwards, from 0 to 1."""
    return np.meshgrid(*[(np.arange(size) + 0.5) / size] * 2)


def step(low, high, value):
    share = np.clip((value - low) / (high - low), 0, 1)
    return share * share * (3 - 2 * share)


def blend(under, over, share):
    return under + (over - under) * share[..., None]


def noise(size, cells, seed):
    """Smooth, seamless and roughly from -1 to 1."""
    frequency = np.hypot(*np.meshgrid(*[np.fft.fftfreq(size, 1 / size)] * 2))
    white = np.random.default_rng(seed).normal(size=(size, size))
    field = np.fft.ifft2(np.fft.fft2(white) * np.exp(-((frequency / cells) ** 2))).real
    return (field - field.mean()) / field.std() / 2.5


def courses(size, columns, rows, seed, joint=0.25):
    """The light and shade of bricks or tiles, as a factor."""
    u, v = coordinates(size)
    row = (v * rows).astype(int)
    across = u * columns + row % 2 / 2
    tone = np.random.default_rng(seed).uniform(0.9, 1, (rows, columns))[row, across.astype(int) % columns]
    face = step(0, 0.08, across % 1) * step(0, 0.22, v * rows % 1)
    return (tone * (1 - joint + joint * face))[..., None]


def picture(pixels):
    return Image.fromarray(np.clip(pixels, 0, 255).astype(np.uint8))


def add_shadow(node, width, depth=None, height=0.001):
    """A soft patch on the ground, since nothing casts shadows."""
    u, v = coordinates(64)
    opacity = step(0.5, 0.2, np.hypot(u - 0.5, v - 0.5)) * 120
    shade = picture(np.dstack([u * 0 + 15, u * 0 + 20, u * 0 + 35, opacity]))
    disc = mapped_from_above(lathe([(0.5, height), (0, height)]), 1).scaled(width, 1, depth or width)
    node.child("Shadow").add(Material("Shadow", texture=("Shadow", shade), alpha=1, unlit=True), disc)
