"""The audio clip, a lullaby for a music box, and the chimes that the video plays too."""
import math
import subprocess

import numpy as np

from .drawing import FILES, GOLD, MINT, canvas, glow, picture_of, save_thumbnail, sky

RATE = 44100
RAW_INPUT = ["-f", "f32le", "-ar", str(RATE), "-ac", "2", "-i"]
# One bar to a row: the bass note, then six steps of melody, as MIDI notes; 0 is a rest.
LULLABY = [(48, 76, 0, 79, 84, 0, 79), (45, 81, 0, 76, 72, 0, 76), (41, 77, 0, 81, 84, 83, 81),
           (43, 79, 0, 0, 74, 76, 77), (48, 76, 0, 79, 84, 0, 86), (45, 88, 0, 84, 81, 0, 84),
           (43, 86, 0, 79, 83, 0, 86), (48, 84, 0, 0, 0, 0, 0)]


def chimes(notes, seconds):
    """Raw stereo samples of (time, MIDI note, loudness) triples."""
    mix = np.zeros((int((seconds + 4) * RATE), 2))
    t = np.arange(3 * RATE) / RATE
    for start, note, loudness in notes:
        pitch = 440 * 2 ** ((note - 69) / 12)
        tone = sum(share * np.sin(math.tau * pitch * partial * t) * np.exp(-t * decay)
                   for partial, share, decay in [(1, 1, 2.2), (2, 0.3, 4), (4.02, 0.1, 9)])
        right = np.clip((note - 40) / 60, 0.25, 0.75)
        for delay, echo in [(0, 1), (0.21, 0.22), (0.43, 0.08)]:
            first = int((start + delay) * RATE)
            mix[first:first + len(t)] += np.outer(tone * np.minimum(t / 0.004, 1) * loudness * echo,
                                                  (1 - right, right))
    mix = mix[:int(seconds * RATE)]
    mix *= np.minimum(np.arange(len(mix))[::-1] / (0.6 * RATE), 1)[:, None]
    return np.float32(mix / np.abs(mix).max() * 0.7).tobytes()


def make():
    step, notes = 0.33, []
    for bar, (bass, *melody) in enumerate(LULLABY):
        notes += [((bar * 6 + 2 * beat) * step, bass + 12 + up, 0.5) for beat, up in enumerate((0, 7, 12))]
        notes += [((bar * 6 + beat) * step, note, 1) for beat, note in enumerate(melody) if note]
    subprocess.run(["ffmpeg", "-v", "error", "-y", *RAW_INPUT, "-", "-b:a", "64k", FILES / "lullaby.mp3"],
                   input=chimes(notes, 17), check=True)

    cover = canvas(256, 256)
    sky(cover, 0, 0, 256, 256, stars=50)
    glow(cover, 128, 128, 130, MINT, 0.35)
    cover.set_line_cap(1)
    cover.set_line_width(11)
    cover.set_source_rgb(*GOLD)
    for index, height in enumerate((8, 24, 50, 30, 68, 42, 20, 36, 8)):
        cover.move_to(48 + 20 * index, 128 - height)
        cover.line_to(48 + 20 * index, 128 + height)
    cover.stroke()
    save_thumbnail(picture_of(cover), "lullaby")
