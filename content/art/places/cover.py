"""The soldier's sandbags: two halves that are shot down in four stages, and the steel plates that a skill adds."""

import random

from kit import model, palette

from .props import STONE, sandbag

# Bags in each row of a half, from the ground up. They are lost from the outer end.
STATES = {"shelter_100": (2, 2, 2, 2), "shelter_60": (2, 2, 2, 1), "shelter_30": (2, 2, 1), "shelter_0": (1,)}


def _half(m, side):
    for name, rows in STATES.items():
        rng = random.Random(side)
        with m.node(name, surface=STONE, active=name == "shelter_100"):
            for row, count in enumerate(rows):
                for i in range(count):
                    x = side * (0.29 + i * 0.58) + (0.1 if row % 2 else -0.04)
                    sandbag(m, (x, 0.12 + row * 0.235, 0.3), rng)
            if name == "shelter_0":
                with m.node("rubble"):
                    for i in range(2):
                        with m.node(f"bag{i}", at=(side * (0.95 - 0.4 * i), 0.12, 0.35 + 0.5 * i), rot=(0, 40 - 70 * i, 0)):
                            sandbag(m, (0, 0, 0), rng)


@model("Models/Places/cover")
def cover(m):
    m.socket("plain")
    with m.node("reinforced", active=False):
        for _ in m.mirrored():
            m.box((1.1, 1.04, 0.07), palette.STEEL, bevel=0.03, at=(0.57, 0.52, 0.6), rot=(-4, 4, 0))
            m.box((1.0, 0.07, 0.1), palette.BLUE, at=(0.57, 1.02, 0.565), rot=(-4, 4, 0))
    for name, side in (("01", -1), ("02", 1)):
        with m.node(name):
            _half(m, side)
