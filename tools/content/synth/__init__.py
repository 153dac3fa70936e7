"""A small synthesiser: sources, filters and a step sequencer, in plain Python."""

from .sound import RATE, Sound, mix, noise, pitch, ring, tone, wav_bytes
from .song import Song

__all__ = ["RATE", "Song", "Sound", "mix", "noise", "pitch", "ring", "tone", "wav_bytes"]
