#!/usr/bin/python3
"""Makes the pictures that lists show for an entry without a thumbnail, in assets/thumbnails."""
import pathlib
import subprocess

from PIL import Image, ImageDraw, ImageFont

FOLDER = pathlib.Path(__file__).resolve().parents[2] / "assets" / "thumbnails"
SIDE = 192
ICONS = {"default": "view_in_ar", "video": "play_circle_outline", "pdf": "description"}

font = ImageFont.truetype(subprocess.check_output(["fc-match", "-f", "%{file}", "Material Icons"], text=True), SIDE // 2)
FOLDER.mkdir(exist_ok=True)
for name, icon in ICONS.items():
    picture = Image.new("RGB", (SIDE, SIDE), "#252C39")
    ImageDraw.Draw(picture).text((SIDE / 2, SIDE / 2), icon, font=font, fill="#7D889C", anchor="mm")
    picture.save(FOLDER / f"{name}.png", optimize=True)
