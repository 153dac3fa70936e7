"""What road builders and hauliers put up: the furniture of highways and yards. Fronts face +z."""

from kit import glow, palette, shade

from .props import CONCRETE
from .town import DARK


def container(m, rng):
    color = rng.choice(("#2f7fc8", "#d9662f", "#2f9a8a", "#e0b23a"))
    m.box((5.6, 2.4, 2.3), shade(color, 0.85), at=(0, 1.2, -1.15))
    for i in range(9):
        m.box((0.3, 2.3, 2.42), color, at=(-2.6 + i * 0.65, 1.2, -1.15))
    for y in (0.08, 2.36):
        m.box((5.7, 0.16, 2.46), shade(color, 0.7), at=(0, y, -1.15))
    for z in (-0.7, -1.6):
        m.box((5.72, 2.2, 0.07), palette.SILVER, at=(0, 1.2, z))


def guard_rail(m, _, length):
    """Runs along z."""
    posts = round(length / 4.2)
    for i in range(posts):
        m.box((0.14, 0.7, 0.14), palette.GUNMETAL, at=(0, 0.35, length * ((i + 0.5) / posts - 0.5)))
        m.box((0.22, 0.26, length / posts), palette.RED if i % 4 == 0 else palette.SILVER, at=(0, 0.66, length * ((i + 0.5) / posts - 0.5)))


def street_lamp(m, _):
    m.rod((0, 0, 0), (0, 7, 0), 0.13, palette.STEEL, sides=5, taper=0.6)
    m.beam((0, 6.9, 0), (0, 7.6, 2.2), 0.12, palette.STEEL)
    m.box((0.36, 0.16, 0.9), [palette.SILVER], at=(0, 7.62, 2.5))
    m.box((0.28, 0.08, 0.7), glow("#fff3c0"), at=(0, 7.52, 2.5))


def gantry(m, _, span=15.0):
    for side in m.mirrored():
        m.box((0.36, 8.6, 0.36), palette.STEEL, at=(span / 2, 4.3, 0))
        m.box((4.0, 2.2, 0.12), palette.WHITE, at=(2.6, 8.2, 0.25))
        m.panel((3.8, 2.0), "#1f9a62" if side > 0 else "#2f7fc8", at=(2.6, 8.2, 0.33))
        m.face([(1.0, 8.3, 0.36), (2.0, 8.3, 0.36), (1.5, 8.95, 0.36)], palette.WHITE)
        for size, at in (((0.34, 0.8), (1.5, 7.9)), ((1.7, 0.24), (3.3, 8.55)), ((1.1, 0.24), (3.0, 7.95))):
            m.panel(size, palette.WHITE, at=(*at, 0.36))
    for y in (7.7, 8.5):
        m.box((span, 0.18, 0.18), palette.STEEL, at=(0, y, 0))


def billboard(m, rng):
    sky, sun = rng.choice(((palette.TEAL, palette.YELLOW), (palette.PURPLE, palette.ORANGE), (palette.BLUE, palette.WHITE)))
    for _ in m.mirrored():
        m.box((0.3, 4, 0.3), palette.GUNMETAL, at=(1.8, 2, -0.2))
    m.box((6.4, 3.4, 0.2), palette.WHITE, at=(0, 5.4, 0))
    m.panel((6, 3), sky, at=(0, 5.4, 0.12))
    m.cylinder(0.9, 0.3, sun, sides=10, axis="z", at=(-1.4, 5.7, 0))
    for x, height, color in ((0.2, 1.5, "#c9603f"), (1.7, 2.2, "#a84a34")):
        m.face([(x - 1.3, 3.9, 0.16 + x / 50), (x + 1.3, 3.9, 0.16 + x / 50), (x, 3.9 + height, 0.16 + x / 50)], color)


def overpass(m, _):
    m.box((44, 1.0, 5), CONCRETE, at=(0, 8.4, 0))
    m.box((44, 0.5, 5.3), palette.ORANGE, at=(0, 9.1, 0))
    for _ in m.mirrored():
        m.box((1.3, 8, 3.4), shade(CONCRETE, 0.9), bevel=0.15, at=(8, 4, 0))
        m.box((1.4, 1.2, 3.5), palette.YELLOW, at=(8, 1.0, 0))


def filling_station(m, _):
    """Its roof spans the road, which runs along z."""
    m.box((15, 0.9, 8), [palette.RED], bevel=0.0, at=(0, 6.4, 0))
    m.box((15.2, 0.3, 8.2), palette.WHITE, at=(0, 6.4, 0))
    for _ in m.mirrored():
        m.box((1.5, 0.2, 7), CONCRETE, bevel=0.05, at=(3.6, 0.1, 0))
        for z in (-2.8, 2.8):
            m.box((0.35, 6, 0.35), palette.WHITE, at=(3.6, 3, z))
            m.box((1.2, 0.06, 1.2), glow("#fff3c0"), at=(1.8, 5.93, z * 0.7))
        for z in (-1.2, 1.2):
            m.box((0.8, 1.8, 0.55), [palette.CHARCOAL, palette.RED, palette.WHITE], bevel=0.08, at=(3.6, 1.1, z))
            m.box((0.56, 0.4, 0.58), glow(palette.CYAN), at=(3.6, 1.55, z))
    m.box((6, 3.8, 9), "#f5dfb8", bevel=0.1, at=(11, 1.9, -12))
    m.box((6.3, 0.5, 9.3), palette.RED, at=(11, 3.7, -12))
    m.box((6.1, 1.5, 7), palette.GLASS, at=(11, 1.8, -12))


def toll_gate(m, _):
    """Three lanes under one roof; the road runs along z."""
    m.box((15, 0.5, 4), palette.WHITE, at=(0, 6, 0))
    m.box((15.3, 1.1, 4.3), [palette.BLUE], taper=(0.96, 0.8), at=(0, 6.8, 0))
    for x, color in ((-4, "#ff5a48"), (0, "#6fff8a"), (4, "#ff5a48")):
        m.box((1.1, 1.1, 0.2), DARK, at=(x, 6.4, 2.2))
        m.cylinder(0.38, 0.26, glow(color), sides=10, axis="z", at=(x, 6.4, 2.2))
    for _ in m.mirrored():
        for x in (2.1, 6.2):
            m.box((1.2, 2.5, 1.8), palette.YELLOW, bevel=0.08, at=(x, 1.25, 0))
            m.box((1.0, 0.9, 1.86), glow("#ffe9b0"), at=(x, 1.7, 0))
            m.box((0.3, 3.4, 0.3), palette.WHITE, at=(x, 4.1, 0))
        for i in range(6):
            m.box((0.5, 0.14, 0.1), palette.WHITE if i % 2 else palette.RED, at=(2.95 + i * 0.5, 1.1, 1))


def tunnel(m, _, rock):
    """A portal in a wall of rock, and the lit tube behind it."""
    arch = [(6.2, 0), (6.2, 3.2), (4.9, 5.6), (2.6, 6.9), (0, 7.3)]
    for _ in m.mirrored():
        m.prism([*arch, (0, 9.2), (5.5, 9.2), (7.8, 6), (7.8, 0)], 1.4, CONCRETE, axis="z")
        m.prism([*arch, (0, 10), (16, 10), (24, 0)], 22, rock, axis="z", at=(0, 0, -11.2))
        for z in range(3, 22, 4):
            m.box((0.9, 0.14, 0.5), glow("#ffe9a0"), at=(2.4, 6.7, -z))
        for i in range(5):
            m.panel((0.9, 0.5), palette.CHARCOAL if i % 2 else palette.YELLOW, at=(7, 0.45 + i * 0.5, 0.72))
    m.panel((5, 1.1), "#1f9a62", at=(0, 8.25, 0.72))
    m.panel((3.6, 0.26), palette.WHITE, at=(0, 8.25, 0.74))


def truss(m, _, panels, color, panel=6.0):
    """The steel of a bridge, from the origin along +z."""
    for _ in m.mirrored():
        m.beam((6, 0, 0), (6, 7.5, panel), 0.5, color)
        m.beam((6, 7.5, panel), (6, 7.5, panels * panel), 0.5, color)
        for z in (panel * i for i in range(1, panels + 1)):
            m.beam((6, 0, z), (6, 7.5, z), 0.36, color)
            m.beam((6, 7.5, z), (6, 0, z + panel), 0.26, color)
            m.beam((0, 7.5, z), (6, 7.5, z), 0.4, color)
            m.beam((3.6, 7.5, z), (6, 5.4, z), 0.22, color)
            if z < panels * panel:
                m.beam((6, 7.5, z), (-6, 7.5, z + panel), 0.18, shade(color, 0.85))


def power_pole(m, _, reach):
    """With the wires that run `reach` metres back to the pole before it."""
    m.rod((0, 0, 0), (0, 7.4, 0), 0.13, palette.LEATHER, sides=5, taper=0.7)
    m.box((1.9, 0.13, 0.13), palette.LEATHER, at=(0, 6.8, 0))
    for x in (-0.8, 0.8):
        m.cylinder(0.07, 0.22, palette.WHITE, sides=5, at=(x, 6.97, 0))
        wire = [(x, 7.05 - 2.4 * t * (1 - t), -reach * t) for t in (i / 4 for i in range(5))]
        for start, end in zip(wire, wire[1:]):
            m.rod(start, end, 0.02, palette.CHARCOAL, sides=3)


def crane(m, rng):
    for _ in m.mirrored():
        for z in (-1.6, 1.6):
            m.beam((7, 0, z), (6.4, 9.5, 0), 0.4, palette.YELLOW)
        m.rod((1.9, 9.2, 0), (1.9, 7.4, 0), 0.04, palette.CHARCOAL, sides=3)
    m.box((15, 0.9, 0.9), palette.YELLOW, at=(0, 9.7, 0))
    m.box((4.4, 0.5, 1.3), palette.CHARCOAL, at=(0, 9.2, 0))
    with m.at((0, 5.5, 0.9), (0, 8, 0), 0.8):
        container(m, rng)


def turbine(m, rng):
    m.lathe([(0, 0.6), (17, 0.3)], palette.WHITE, sides=6)
    with m.at((0, 17, 0.8), (0, 0, rng.uniform(0, 120))):
        m.lathe([(-1.8, 0.5), (0, 0.55), (0.7, 0)], palette.WHITE, sides=6, axis="z")
        for blade in range(3):
            with m.at(rot=(0, 0, blade * 120)):
                m.sheet([(-0.15, 0, 0.1), (-0.12, 6.4, 0.1), (0.22, 6.4, 0.1), (0.75, 1.4, 0.1)], palette.WHITE)
                m.sheet([(-0.12, 6.4, 0.1), (-0.1, 7.6, 0.1), (0.22, 6.4, 0.1)], palette.RED)
