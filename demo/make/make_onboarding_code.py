#!/usr/bin/python3
"""Makes demo/files/onboarding-qr.png: the demo project's configuration as a QR code, to show to the camera."""
import json
import pathlib

import qrcode
from PIL import Image, ImageDraw, ImageFont

DEMO = pathlib.Path(__file__).resolve().parents[1]
HOST = "http://127.0.0.1:8473"  # where quor-demo-cms listens unless told otherwise

project = json.loads((DEMO / "project.json").read_text())
config = {"host": HOST, "projectId": project["_id"], "projectAPIKey": project["apikey"],
          "vuforiaClientKey": project["recognitionKey"], "vuforiaClientSecret": project["recognitionSecret"]}
code = qrcode.make(json.dumps(config, separators=(",", ":")), box_size=6, border=4).get_image().convert("RGB")

# A card on a dark desk, shaped like a phone's camera picture.
picture = Image.new("RGB", (720, 1280), "#252C39")
draw = ImageDraw.Draw(picture)
half = code.width // 2 + 12
draw.rounded_rectangle((360 - half, 640 - half, 360 + half, 640 + half), 20, fill="white")
picture.paste(code, (360 - code.width // 2, 640 - code.height // 2))
draw.text((360, 960), project["name"], "white", ImageFont.truetype("Inter-SemiBold.otf", 40), "mm")
picture.save(DEMO / "files" / "onboarding-qr.png", optimize=True)
