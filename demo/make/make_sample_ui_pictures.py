#!/usr/bin/python3
"""Makes the three pictures of the described-UI sample (UICreationTester) in assets/."""
import pathlib

import cairo

ASSETS = pathlib.Path(__file__).resolve().parents[2] / "assets"


def draw(name, size, lines, width, color=(1, 1, 1), label=None):
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, *size)
    context = cairo.Context(surface)
    context.set_source_rgb(*color)
    context.set_line_cap(cairo.LINE_CAP_ROUND)
    context.set_line_join(cairo.LINE_JOIN_ROUND)
    context.set_line_width(width)
    for line in lines:
        for point in line:
            context.line_to(*point)
        context.stroke()
    if label:
        context.set_source_rgb(1, 1, 1)
        context.select_font_face("Inter", 0, cairo.FONT_WEIGHT_BOLD)
        context.set_font_size(64)
        context.move_to(166, 122)
        context.show_text(label)
    surface.write_to_png(ASSETS / name)


draw("icon_menu.png", (80, 80), [[(14, y), (66, y)] for y in (22, 40, 58)], 7)
draw("icon_X.png", (80, 80), [[(18, 18), (62, 62)], [(62, 18), (18, 62)]], 10)
cube = [[(80, 30), (140, 65), (140, 135), (80, 170), (20, 135), (20, 65), (80, 30)],
        [(20, 65), (80, 100), (140, 65)], [(80, 100), (80, 170)]]
draw("helloAR.png", (460, 200), cube, 10, (0.4, 0.93, 0.75), "Hello AR")
