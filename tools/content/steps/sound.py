"""Renders the recipes in content/sound to WAV files, and writes a file of addresses for each sound list."""

import importlib
from functools import partial

from jobs import CONTENT, TOOLS, Job, write
from synth import wav_bytes

RECIPES = CONTENT / "sound"
SHARED = [TOOLS / "synth", RECIPES / "catalogue.py", RECIPES / "foley.py", RECIPES / "band.py"]
MODULES = ("interface", "weapons", "battlefield", "music")


def render(address, sound, out):
    if not isinstance(sound, list):
        write(out / f"{address}.wav", wav_bytes(*sound()))
        return
    takes = [f"{address}_{index}" for index in range(len(sound))]
    for take, clip in zip(takes, sound):
        render(take, clip, out)
    write(out / f"{address}.sounds", "".join(f"{take}\n" for take in takes))


def jobs():
    for name in MODULES:
        for path, sound in importlib.import_module(f"sound.{name}").sounds().items():
            yield Job(path, [*SHARED, RECIPES / f"{name}.py"], partial(render, f"sounds/{path}", sound))
