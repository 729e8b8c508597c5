"""The image: northern lights over a mountain lake."""
import numpy as np
from PIL import Image, ImageFilter

from .drawing import FILES, save_thumbnail

WIDTH, HEIGHT, SHORE = 1600, 1200, 800


def ridge(random, cells, octaves):
    """Fractal noise along the width, from about -1 to 1."""
    across = np.linspace(0, 1, WIDTH)
    return sum(np.interp(across, np.linspace(0, 1, cells * 2**n + 1), random.uniform(-1, 1, cells * 2**n + 1))
               * 0.52**n for n in range(octaves)) / 1.5


def make():
    random = np.random.default_rng(11)
    x, y = np.meshgrid(np.linspace(0, 1, WIDTH), np.linspace(0, 1, SHORE))
    land = np.array([0.01, 0.02, 0.08]) + y[..., None] ** 2 * np.array([0.04, 0.13, 0.22])

    stars = Image.fromarray(np.uint8((random.random(x.shape) > 0.9988) * random.random(x.shape) ** 2 * 255))
    land += np.asarray(stars.filter(ImageFilter.GaussianBlur(0.8)))[..., None] / 70

    for level, slope, phase, strength in [(0.66, -0.34, 0.4, 1.0), (0.36, 0.3, 2.6, 0.55), (0.72, -0.05, 4.4, 0.3)]:
        above = level + slope * x + 0.06 * np.sin(7 * x + phase) + 0.02 * np.sin(17 * x + 2 * phase) - y
        rays = 1 + 0.22 * ridge(random, 40, 3)
        curtain = np.where(above > 0, np.exp(-np.abs(above) / (0.13 * rays)), np.exp(-(above / 0.025) ** 2))
        fade = strength * rays * (0.7 + 0.3 * np.sin(5 * x + phase))
        land += (curtain * fade)[..., None] * np.array([0.12, 1.0, 0.55])
        land += (np.exp(-((above - 0.27) / 0.16) ** 2) * fade)[..., None] * np.array([0.24, 0.03, 0.3])

    valley = np.abs(x - 0.52) * 2
    for base, rise, color in [(0.84, 0.16, (0.13, 0.27, 0.36)), (0.95, 0.25, (0.05, 0.13, 0.21)),
                              (1.03, 0.2, (0.015, 0.04, 0.08))]:
        depth = y - (base - rise * valley + 0.075 * ridge(random, 7, 7))
        cover = np.clip(depth * SHORE, 0, 1)[..., None]
        land = land * (1 - cover) + cover * np.array(color) * (0.7 + 0.7 * np.exp(-np.abs(depth) * 14))[..., None]

    row, column = np.mgrid[0:HEIGHT - SHORE, 0:WIDTH]
    ripple = np.sin(row**0.72 * 2.2 + 1.5 * np.sin(column / 90 + row / 7)) * row / 45
    lake = land[np.clip(SHORE - 1 - row * 1.5 + ripple, 0, SHORE - 1).astype(int),
                np.clip(column + ripple, 0, WIDTH - 1).astype(int)] * (0.72 - row / 1400)[..., None]

    picture = Image.fromarray(np.uint8(255 * (1 - np.exp(-1.55 * np.vstack([land, lake])))))
    water = picture.crop((0, SHORE, WIDTH, HEIGHT)).filter(ImageFilter.GaussianBlur(1.6))
    picture.paste(water, (0, SHORE))
    picture.save(FILES / "aurora.jpg", quality=88)
    save_thumbnail(picture, "aurora")
