"""The street of the idle battle: one piece of road that the strip lays four times end to end and scrolls past."""

import random

from kit import model, palette

LENGTH = 6.0  # along x; the strip reads it off the third piece's place
ASPHALT = ("#5a5f6c", "#545968")
PAVEMENT = "#b9b2a4"
WALLS = ("#c98a5a", "#d9b07a", "#8fa7c4", "#c66a52", "#a9b89a")


@model("Models/Places/idle_street")
def idle_street(m):
    rng = random.Random(11)
    m.box((LENGTH, 0.1, 5), ASPHALT[0], at=(0, -0.05, 0))
    for x in (-2.2, -0.7, 0.8, 2.3):  # the dashes down the middle
        m.box((0.8, 0.02, 0.14), palette.WHITE, at=(x, 0.005, -0.6))
    m.box((LENGTH, 0.18, 1.6), PAVEMENT, bevel=0.03, at=(0, 0.04, 2.5))
    m.box((LENGTH, 0.18, 1.2), PAVEMENT, bevel=0.03, at=(0, 0.04, -3.2))
    for i in range(3):  # the houses behind the far pavement
        width = LENGTH / 3
        height = rng.uniform(3.2, 5.4)
        x = -LENGTH / 2 + width * (i + 0.5)
        m.box((width - 0.1, height, 2.4), rng.choice(WALLS), bevel=0.05, taper=0.97, at=(x, height / 2, 4.6))
        m.box((width + 0.1, 0.25, 2.6), palette.CHARCOAL, bevel=0.04, at=(x, height + 0.1, 4.6))
        for row in range(int(height // 1.6)):
            for col in (-0.45, 0.45):
                m.box((0.5, 0.7, 0.08), palette.GLASS, at=(x + col * width * 0.7, 1.2 + row * 1.5, 3.38))
    for x in (-1.8, 1.6):  # something to hide behind on the near side
        m.box((0.9, 0.8, 0.6), rng.choice(("#8c6b45", "#7a5c3c")), bevel=0.06, at=(x, 0.5, -3.1))
    m.cylinder(0.08, 3.2, palette.GUNMETAL, sides=6, at=(0.2, 1.7, 1.9))
    m.box((0.7, 0.14, 0.2), palette.GUNMETAL, at=(0.5, 3.25, 1.9))
