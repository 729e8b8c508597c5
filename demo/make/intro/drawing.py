"""A square sheet of 400 units around its centre, with flat shapes and an isometric view."""
import contextlib
import math

import cairo

# The app's theme, and a few colours that go with it.
NIGHT, SURFACE, HIGH, OUTLINE = 0x0F1218, 0x1A1F29, 0x252C39, 0x353E4F
WHITE, PAPER, MUTED, LIME, INK = 0xFFFFFF, 0xF2F4F8, 0xA3ADBF, 0xC9E030, 0x161B04
CORAL, TEAL, BLUE, AMBER = 0xFF7A6B, 0x35C4B5, 0x4C7DF0, 0xFFC65C

ICONS = {"view_in_ar": 0xE9FE, "play_arrow": 0xE037, "music_note": 0xE405, "download_done": 0xF091,
         "touch_app": 0xE913, "image": 0xE3F4}
COS30 = math.cos(math.pi / 6)


def rgb(color, shade=1.0):
    return [min(1, (color >> shift & 255) / 255 * shade) for shift in (16, 8, 0)]


def iso(x, y, z=0):
    """x runs to the lower right, y to the lower left, z up."""
    return (x - y) * COS30, (x + y) / 2 - z


class Sheet:
    """The shape methods set the path and return the sheet, to be filled or stroked."""

    def __init__(self, surface):
        self.c = cairo.Context(surface)
        self.c.scale(surface.get_width() / 400, surface.get_height() / 400)
        self.c.translate(200, 200)
        self.c.set_line_cap(cairo.LINE_CAP_ROUND)
        self.c.set_line_join(cairo.LINE_JOIN_ROUND)

    @contextlib.contextmanager
    def at(self, x=0, y=0, scale=1, degrees=0):
        self.c.save()
        self.c.translate(x, y)
        self.c.rotate(math.radians(degrees))
        self.c.scale(scale, scale)
        yield
        self.c.restore()

    @contextlib.contextmanager
    def ground(self, z=0):
        """Draws flat on the isometric plane at that height."""
        with self.at(0, -z):
            self.c.transform(cairo.Matrix(COS30, 0.5, -COS30, 0.5, 0, 0))
            yield

    def line(self, *points):
        self.c.new_sub_path()
        for point in points:
            self.c.line_to(*point)
        return self

    def curve(self, start, *triples):
        self.c.move_to(*start)
        for triple in triples:
            self.c.curve_to(*triple)
        return self

    def circle(self, x, y, radius):
        self.c.new_sub_path()
        self.c.arc(x, y, radius, 0, math.tau)
        return self

    def rounded(self, x, y, width, height, radius):
        self.c.new_sub_path()
        left, top, right, bottom = x + radius, y + radius, x + width - radius, y + height - radius
        for quarter, centre in enumerate([(right, bottom), (left, bottom), (left, top), (right, top)]):
            self.c.arc(*centre, radius, quarter * math.pi / 2, (quarter + 1) * math.pi / 2)
        self.c.close_path()
        return self

    def fill(self, color, alpha=1.0, shade=1.0):
        self.c.set_source_rgba(*rgb(color, shade), alpha)
        self.c.fill()

    def fade(self, color, start, end, alphas):
        gradient = cairo.LinearGradient(*start, *end)
        for offset, alpha in enumerate(alphas):
            gradient.add_color_stop_rgba(offset, *rgb(color), alpha)
        self.c.set_source(gradient)
        self.c.fill()

    def stroke(self, color, width, alpha=1.0, dash=()):
        self.c.set_source_rgba(*rgb(color), alpha)
        self.c.set_line_width(width)
        self.c.set_dash(dash)
        self.c.stroke()

    def clip(self):
        self.c.clip()

    def icon(self, name, x, y, size, color):
        self.c.select_font_face("Material Icons")
        self.c.set_font_size(size)
        self.c.move_to(x - size / 2, y + size / 2)
        self.c.text_path(chr(ICONS[name]))
        self.fill(color)

    def block(self, x, y, width, depth, height, color, z=0):
        x2, y2, top = x + width, y + depth, z + height
        self.line(iso(x, y2, z), iso(x2, y2, z), iso(x2, y2, top), iso(x, y2, top)).fill(color, shade=0.8)
        self.line(iso(x2, y, z), iso(x2, y2, z), iso(x2, y2, top), iso(x2, y, top)).fill(color, shade=0.62)
        self.line(iso(x, y, top), iso(x2, y, top), iso(x2, y2, top), iso(x, y2, top)).fill(color)

    def sparkle(self, x, y, size, color):
        with self.at(x, y, size):
            tips = [(1, 0), (0, 1), (-1, 0), (0, -1)]
            self.curve((0, -1), *[(0, 0, 0, 0, *tip) for tip in tips]).fill(color)
