#!/usr/bin/python3
"""Makes the demo's image, video, audio clip, PDF and described UI, with their thumbnails."""
from night_sky import aurora, guide, orbits, quiz, sound

for piece in (aurora, sound, orbits, guide, quiz):
    piece.make()
