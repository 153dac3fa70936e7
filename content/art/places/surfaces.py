"""What lies flat on the ground, so that nobody stumbles over it: paving, tracks, water, rugs and road paint."""

import math

from kit import glow, mix, palette, shade

# Heights that keep the layers apart: stains lie below 0.02.
PAVING, PAINT, CLOTH = 0.02, 0.028, 0.036


def rectangle(m, x, z, width, length, color, y=PAINT):
    m.panel((width, length), color, at=(x, y, z), rot=(-90, 0, 0))


def stripe(m, _, width, length, color):
    rectangle(m, 0, 0, width, length, color)


def paving(m, rng, width, length, stone, colors, missing=0.06):
    """Stones of the size `stone` in staggered rows, from the origin along +z."""
    across, along = stone
    columns = round(width / across)
    for row in range(round(length / along)):
        for column in range(columns - row % 2):
            if rng.random() > missing:
                x, z = (column + 0.5 + row % 2 / 2 - columns / 2) * across, (row + 0.5) * along
                m.face([(x + sx * (across / 2 - rng.uniform(0.015, 0.045)), PAVING, z + sz * (along / 2 - rng.uniform(0.015, 0.045)))
                        for sx, sz in ((-1, -1), (-1, 1), (1, 1), (1, -1))], shade(rng.choice(colors), rng.uniform(0.96, 1.05)))


def _ribbon(m, points, width, color, y):
    """A band along (x, z) points that run towards +z."""
    for (x0, z0), (x1, z1) in zip(points, points[1:]):
        m.face([(x0 - width / 2, y, z0), (x1 - width / 2, y, z1), (x1 + width / 2, y, z1), (x0 + width / 2, y, z0)], color)


def tracks(m, rng, length, color, sway=0.7, width=0.24):
    """Two wheel marks that wind from the origin along +z."""
    phase = rng.uniform(0, 6)
    line = [(sway * math.sin(phase + z / 4.5), z) for z in range(int(length) + 1)]
    for side in (-0.75, 0.75):
        _ribbon(m, [(x + side, z) for x, z in line], width, color, PAVING)


def crack(m, rng, color):
    _ribbon(m, [(rng.uniform(-0.16, 0.16), i * 0.3) for i in range(6)], 0.035, color, PAINT + 0.004)


def rug(m, rng, width=1.5, length=2.3):
    field, border = rng.choice((("#1f8a9a", "#fbf0d8"), ("#8a3f8f", "#f7961e"), ("#2f62b8", "#f2c14e")))
    lift = CLOTH + rng.uniform(0, 0.004)
    for layer, (inset, color) in enumerate(((0, field), (0.16, border), (0.32, field))):
        rectangle(m, 0, 0, width - inset, length - inset, color, lift + layer * 0.005)
    for z in (-0.26 * length, 0, 0.26 * length):
        m.face([(-0.3, lift + 0.015, z), (0, lift + 0.015, z + 0.27), (0.3, lift + 0.015, z), (0, lift + 0.015, z - 0.27)], border)


def disc(m, _, radius, colors, sides=20):
    """Rings of equal width, the outermost first."""
    m.lathe([(PAINT, radius * (1 - i / len(colors))) for i in range(len(colors) + 1)], list(colors), sides, caps=False)


def pool(m, rng, radius, bank, water="#2fb8d8"):
    outline = [(2 * math.pi * i / 14, rng.uniform(0.88, 1.1)) for i in range(14)]
    for layer, (share, color) in enumerate(((1.12, bank), (1, glow(mix(water, palette.WHITE, 0.45))), (0.88, glow(water)))):
        m.face([(radius * share * r * math.sin(a), PAINT + 0.012 * layer, radius * share * r * math.cos(a)) for a, r in outline], color)


def landing_pad(m, rng, radius):
    disc(m, rng, radius, [palette.YELLOW] + ["#8b97a3"] * 9)
    for x, width, length in ((-0.3, 0.13, 0.9), (0.3, 0.13, 0.9), (0, 0.5, 0.13)):
        rectangle(m, x * radius, 0, width * radius, length * radius, palette.WHITE, CLOTH)


def crossing(m, _, width, color):
    for i in range(round(width)):
        rectangle(m, i + 0.5 - round(width) / 2, 0, 0.5, 2.2, color, CLOTH)


def arrow(m, _, color):
    """Points along +z."""
    rectangle(m, 0, -0.7, 0.28, 1.4, color)
    m.face([(-0.5, PAINT, 0), (0, PAINT, 1.3), (0.5, PAINT, 0)], color)


def rails(m, _, length):
    """A railway track along x."""
    rectangle(m, 0, 0, length, 2.5, "#a8876f", PAVING)
    for i in range(int(length / 0.7)):
        rectangle(m, i * 0.7 - length / 2, 0, 0.28, 2.0, palette.LEATHER)
    for z in (-0.65, 0.65):
        m.box((length, 0.07, 0.09), palette.SILVER, at=(0, 0.05, z))


def flowers(m, rng):
    color = rng.choice((palette.WHITE, palette.YELLOW, "#ff8fb8"))
    for _ in range(4):
        m.lathe([(0.1, 0), (0.17, 0.055)], color, sides=5, at=(rng.uniform(-0.3, 0.3), 0, rng.uniform(-0.3, 0.3)))
