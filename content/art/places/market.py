"""What gives each quarter of the desert town its face: the bazaar, the square, the alley, the railway and the walls."""

import math

from kit import glow, palette, shade

from .town import AWNINGS, CLOTH, DARK, PLASTER, TRIM

TILE = "#c9603f"


def _sagging(span, sag, count):
    return [(span * (i / count - 0.5), -4 * sag * i / count * (1 - i / count)) for i in range(count + 1)]


def canopy(m, _, span, color, depth=1.5):
    """A length of cloth slung along x. The sun shines through it."""
    points = _sagging(span, 0.9, 10)
    for i, ((x0, y0), (x1, y1)) in enumerate(zip(points, points[1:])):
        m.sheet([(x0, y0, 0), (x1, y1, 0), (x1, y1 - 0.25, depth), (x0, y0 - 0.25, depth)], glow(shade(color, 1.16 if i % 2 else 0.94)))


def _line(m, points):
    for a, b in zip(points, points[1:]):
        m.sheet([(*a, 0), (*b, 0), (b[0], b[1] + 0.03, 0), (a[0], a[1] + 0.03, 0)], palette.LEATHER)


def laundry(m, rng, span):
    points = _sagging(span, 0.5, int(span / 0.8))
    _line(m, points)
    for (x0, y0), (x1, y1) in zip(points[1:-1], points[2:-1]):
        drop = rng.uniform(0.55, 1.15)
        if rng.random() < 0.75:
            m.sheet([(x0 + 0.08, y0, 0), (x1 - 0.08, y1, 0), (x1 - 0.05, y1 - drop, -0.15), (x0 + 0.1, y0 - drop, -0.15)],
                    shade(rng.choice(CLOTH + (palette.WHITE,) * 2), 1.25))


def lanterns(m, rng, span):
    points = _sagging(span, 0.7, int(span / 1.1))
    _line(m, points)
    for x, y in points[1:-1]:
        color = glow(rng.choice(("#ffd25e", "#ff9a4a", "#fff0b8")))
        m.lathe([(-0.46, 0.07), (-0.36, 0.17), (-0.16, 0.17), (-0.04, 0.06)], [color, color, palette.LEATHER], sides=6, at=(x, y, 0))


def _half_arch(m, reach, spring, height, thickness, color):
    """The wall above the right half of a round arch, which starts `spring` above the ground."""
    rise = min(reach, height - spring - 0.4)
    curve = [(reach * math.sin(a), spring + rise * math.cos(a)) for a in (math.pi / 8 * i for i in range(5))]
    m.prism([*curve, (reach + 0.01, height), (0, height)], thickness, color, axis="z")


def arcade(m, rng, bays, bay=2.4):
    """A hall whose front is a row of arches under a tiled roof."""
    color, width = rng.choice(PLASTER[2:4]), bays * bay
    m.box((width, 4, 3), shade(color, 0.62), at=(0, 2, -2.8))
    m.prism([(0.5, 4), (-4.4, 4), (-4.4, 5.6), (-2.2, 5.6)], width + 0.5, TILE)
    for i in range(bays + 1):
        m.box((0.45, 2.4, 0.6), TRIM, at=(i * bay - width / 2, 1.2, -0.25))
    for i in range(bays):
        with m.at(((i + 0.5) * bay - width / 2, 0, -0.25)):
            m.panel((1, 2), rng.choice(AWNINGS), at=(0, 1, -1.03))
            for _ in m.mirrored():
                _half_arch(m, bay / 2, 2.4, 4, 0.5, color)


def archway(m, rng, span):
    """A room that bridges a street."""
    color = rng.choice(PLASTER)
    for _ in m.mirrored():
        _half_arch(m, span / 2, 2.6, 6, 2, color)
    m.box((span, 2.2, 2), color, at=(0, 7.1, 0))
    m.prism([(1.4, 8.2), (-1.4, 8.2), (0, 9.2)], span, TILE)
    m.box((span, 0.18, 2.2), TRIM, at=(0, 6, 0))
    for x in (-2.4, -0.8, 0.8, 2.4):
        m.panel((0.95, 1.3), TRIM, at=(x, 7.1, 1.02))
        m.panel((0.7, 1.05), palette.TEAL, at=(x, 7.1, 1.04))


def fountain(m, _):
    water = glow("#6fd6f0")
    m.lathe([(0, 2.7), (0.6, 2.6), (0.6, 2.3), (0.45, 2.3), (0.45, 0)], [TRIM, TRIM, palette.TEAL, water], sides=10, caps=False)
    m.lathe([(0.4, 0.5), (1.6, 0.28), (2, 1.3), (2.15, 1.3), (2.15, 0.2), (3, 0.16), (3.25, 0.7), (3.35, 0.7)],
            [TRIM, PLASTER[0], palette.TEAL, water, TRIM, PLASTER[0], palette.TEAL])
    m.lathe([(3.3, 0.06), (4, 0.22), (4.2, 0)], water, sides=5)
    for yaw in range(0, 360, 45):
        with m.at(rot=(0, yaw + 20, 0)):
            m.rod((0, 2.1, 1.3), (0, 0.5, 1.75), 0.05, water, sides=3, taper=2)
            m.rod((0, 3.3, 0.68), (0, 2.15, 0.95), 0.035, water, sides=3, taper=2)


def pavilion(m, rng):
    """A trader's striped tent."""
    color = rng.choice(AWNINGS)
    m.cylinder(1.9, 1.9, TRIM, at=(0, 0.95, 0))
    m.face([(-0.6, 0, 1.78), (0.6, 0, 1.78), (0, 1.8, 1.78)], DARK)
    for i in range(12):
        with m.at(rot=(0, i * 30, 0)):
            m.face([(-0.6, 1.9, 2.24), (0.6, 1.9, 2.24), (0, 3.5, 0)], color if i % 2 else TRIM)
            m.sheet([(-0.6, 1.9, 2.24), (0.6, 1.9, 2.24), (0, 1.5, 2.24)], color if i % 2 else TRIM)
    m.rod((0, 3.4, 0), (0, 4.3, 0), 0.04, palette.LEATHER, sides=4)
    m.sheet([(0, 4.3, 0), (0, 3.9, 0), (0.8, 4.1, 0)], color)


def mud_wall(m, rng, length):
    color, pieces = rng.choice(PLASTER[:2]), round(length / 1.6)
    for i in range(pieces):
        height = rng.uniform(1.2, 2.1)
        m.box((length / pieces + 0.1, height, 0.5), shade(color, rng.uniform(0.95, 1.08)), bevel=0.1, taper=(0.96, 0.8),
              at=(length * ((i + 0.5) / pieces - 0.5), height / 2 - 0.1, -0.25))


def wagon(m, rng, is_tank=False):
    """Stands on a track that runs along x."""
    m.box((6.4, 0.3, 2.2), palette.CHARCOAL, at=(0, 0.95, 0))
    for x in (-2.5, -1.6, 1.6, 2.5):
        m.cylinder(0.42, 1.6, palette.GUNMETAL, axis="z", at=(x, 0.48, 0))
    if is_tank:
        m.lathe([(-3, 0.7), (-2.7, 1.15), (-0.4, 1.15), (0.4, 1.15), (2.7, 1.15), (3, 0.7)],
                [palette.SILVER, palette.SILVER, palette.ORANGE, palette.SILVER, palette.SILVER], sides=10, axis="x", at=(0, 2.2, 0))
        m.cylinder(0.4, 0.4, palette.STEEL, at=(0, 3.4, 0))
        return
    color = rng.choice(("#2f8a8f", "#3f6fb8"))
    m.box((6.1, 2.4, 2.3), color, at=(0, 2.3, 0))
    m.box((6.4, 0.35, 2.6), TRIM, taper=(1, 0.5), at=(0, 3.65, 0))
    m.box((1.7, 2.1, 2.42), shade(color, 1.25), at=(0, 2.2, 0))
    for x in (-3, -2, 2, 3):
        m.box((0.12, 2.4, 2.4), shade(color, 0.7), at=(x, 2.3, 0))


def rampart(m, _, length, height=6.0):
    m.box((length, height, 2), PLASTER[1], taper=(1, 0.85), at=(0, height / 2, -1))
    m.box((length, 0.25, 2), TRIM, at=(0, height - 0.6, -1))
    for i in range(int(length / 1.4)):
        m.box((0.8, 0.8, 1.7), PLASTER[1], at=(0.7 + i * 1.4 - length / 2, height + 0.4, -1))
    for i in range(int(length / 3.5)):
        x = 1.75 + i * 3.5 - length / 2
        m.face([(x - 0.55, height - 0.8, 0.04), (x - 0.55, 2.4, 0.04), (x, 1.9, 0.04), (x + 0.55, 2.4, 0.04), (x + 0.55, height - 0.8, 0.04)], palette.RED)
        m.cylinder(0.32, 0.12, palette.YELLOW, sides=4, axis="z", at=(x, 3.9, 0), rot=(0, 0, 45))


def brazier(m, _):
    m.lathe([(0, 0.3), (0.2, 0.1), (1.5, 0.08), (1.85, 0.45)], palette.CHARCOAL, sides=6)
    for color, radius, height, x in (("#ff7a2a", 0.38, 1.0, 0), ("#ffd85e", 0.26, 0.7, 0.2), ("#ffd85e", 0.26, 0.6, -0.2)):
        m.lathe([(0, radius * 0.8), (height * 0.3, radius), (height, 0)], glow(color), sides=5, at=(x, 1.85, 0))
