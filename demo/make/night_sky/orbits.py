"""The video: planets that chime whenever they cross a line, so picture and sound are seen to agree."""
import math
import subprocess
import tempfile

from .drawing import FILES, GOLD, MINT, WHITE, canvas, disc, glow, picture_of, save_thumbnail, sky, text
from .sound import RAW_INPUT, chimes

WIDTH, HEIGHT, FPS, SECONDS = 960, 540, 30, 12
FIRST_CROSSING, CYCLE = 0.5, 10
# Rounds in a cycle, MIDI note, colour, radius of the planet.
PLANETS = [(7, 84, (0.85, 0.8, 0.75), 7), (6, 81, (1, 0.7, 0.45), 10), (5, 76, (0.4, 0.7, 1), 11),
           (4, 74, (1, 0.45, 0.4), 9), (3, 67, MINT, 15), (2, 60, (0.75, 0.6, 1), 13)]


def frame(time):
    context = canvas(WIDTH, HEIGHT)
    sky(context, 0, 0, WIDTH, HEIGHT, stars=260)
    x, y, tilt = WIDTH / 2, HEIGHT / 2 + 20, 0.46
    context.set_source_rgba(*WHITE, 0.3)
    context.rectangle(x + 50, y - 0.75, 390, 1.5)
    context.fill()
    glow(context, x, y, 130, GOLD, 0.9)
    disc(context, x, y, 30, (1, 0.92, 0.68))
    for index, (rounds, _, color, size) in enumerate(PLANETS):
        radius = 110 + 60 * index
        turns = (time - FIRST_CROSSING) * rounds / CYCLE

        def place(turn):
            return x + radius * math.cos(turn * math.tau), y + radius * tilt * math.sin(turn * math.tau)

        for step in range(120):
            context.move_to(*place(turns - step / 120))
            context.line_to(*place(turns - (step + 1) / 120))
            context.set_source_rgba(*color, 0.14 + 0.8 * math.exp(-step / 12))
            context.set_line_width(1.5 + 3 * math.exp(-step / 12))
            context.stroke()
        flash = math.exp(-4 * (turns % 1) * CYCLE / rounds)
        glow(context, *place(0), 70, color, flash)
        glow(context, *place(turns), size * 3, color)
        disc(context, *place(turns), size, color)
    text(context, 36, 58, "Music of the spheres", 30, WHITE, bold=True)
    text(context, 36, 86, "Each planet rings as it crosses the line", 18, (0.7, 0.76, 0.9))
    return picture_of(context)


def make():
    notes = [(FIRST_CROSSING + turn * CYCLE / rounds, note, 1)
             for rounds, note, *_ in PLANETS for turn in range(rounds + 1)]
    with tempfile.NamedTemporaryFile() as sound:
        sound.write(chimes(notes, SECONDS))
        sound.flush()
        subprocess.run(["ffmpeg", "-v", "error", "-y", "-f", "rawvideo", "-pix_fmt", "rgb24", "-s",
                        f"{WIDTH}x{HEIGHT}", "-r", str(FPS), "-i", "-", *RAW_INPUT, sound.name, "-c:v", "libx264",
                        "-crf", "27", "-g", "90", "-pix_fmt", "yuv420p", "-b:a", "64k", "-movflags", "+faststart",
                        FILES / "orbits.mp4"],
                       input=b"".join(frame(n / FPS).tobytes() for n in range(SECONDS * FPS)), check=True)
    save_thumbnail(frame(3.6).crop((260, 100, 700, 540)), "orbits")
