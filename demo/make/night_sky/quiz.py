"""The described UI: a question whose buttons send the messages "right" and "wrong"."""
import base64
import io
import json

from .drawing import (FILES, GOLD, MINT, NIGHT, PLOUGH, PLOUGH_LINES, WHITE, canvas, constellation, picture_of,
                      save_thumbnail, sky, text)


def pair(x, y):
    """Lengths are pixels, or texts such as "100%"."""
    def length(value):
        percent = isinstance(value, str)
        return {"value": float(value[:-1]) if percent else value, "unit": "Percent" if percent else "Pixel"}
    return {"x": length(x), "y": length(y)}


def color(rgb):
    return dict(zip("rgba", (*rgb, 1)))


def font(size, rgb, style="Normal"):
    return {"alignment": {"horizontal": "Center", "vertical": "Center"}, "fontSize": size, "fontStyle": style,
            "fontColor": color(rgb)}


def node(kind, down, width, height, vertical="Top", **fields):
    return {"$type": f"Quor.UI.{kind}InstanceDescription", "offset": pair(0, -down), "size": pair(width, height),
            "alignment": {"horizontal": "Center", "vertical": vertical}, **fields}


def make():
    chart = canvas(440, 220)
    sky(chart, 0, 0, 440, 220, stars=90)
    constellation(chart, PLOUGH, PLOUGH_LINES, 66, 2, 340)
    jpeg = io.BytesIO()
    picture_of(chart).save(jpeg, "JPEG", quality=92)

    answers = [("Orion", "wrong"), ("The Plough", "right"), ("Cassiopeia", "wrong")]
    card = node("Panel", 0, 440, 576, "Center", color=color(NIGHT), children=[
        node("Image", 0, "100%", 220, imageDataBase64=base64.b64encode(jpeg.getvalue()).decode(),
             color=color(WHITE)),
        node("Text", 240, "90%", 28, text="STAR QUIZ", textProperties=font(16, MINT, "Bold")),
        node("Text", 268, "90%", 48, text="Which pattern is this?", textProperties=font(28, WHITE, "Bold")),
        *(node("Button", 336 + 72 * row, 376, 58, onClickMessage=message, text=label,
               textProperties=font(22, NIGHT)) for row, (label, message) in enumerate(answers))])
    root = {"$type": "Quor.UI.RootInstanceDescription", "children": [card]}
    (FILES / "star-quiz.json").write_text(json.dumps(root, indent=1) + "\n")

    cover = canvas(256, 256)
    sky(cover, 0, 0, 256, 256, stars=50)
    constellation(cover, PLOUGH, PLOUGH_LINES, 34, 12, 210)
    text(cover, 128, 216, "?", 96, GOLD, bold=True, centred=True)
    save_thumbnail(picture_of(cover), "star-quiz")
