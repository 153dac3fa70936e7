"""What soldiers and road builders put up: the furniture of ranges and highways. Fronts face +z."""

from kit import glow, palette, shade

from .props import CONCRETE
from .town import DARK, trestle


def target(m, _, height=1.7):
    for _ in m.mirrored():
        m.box((0.09, height, 0.09), palette.WOOD, at=(0.4, height / 2, -0.08))
    m.box((1.25, 1.25, 0.06), "#f0e4c4", at=(0, height, 0))
    for ring, color in enumerate((palette.RED, palette.WHITE, palette.RED, palette.YELLOW)):
        m.cylinder(0.56 - ring * 0.145, 0.08 + ring * 0.02, color, sides=12, axis="z", at=(0, height, 0))


def flag(m, _, color=palette.BLUE, height=6.5):
    m.rod((0, 0, 0), (0, height, 0), 0.05, palette.SILVER, sides=5)
    m.sphere(0.11, palette.GOLD, sides=6, bands=3, at=(0, height, 0))
    folds = [(i * 0.42, height - 0.2 - 0.02 * i * i, 0.14 * (i % 2)) for i in range(5)]
    for (x0, y0, z0), (x1, y1, z1) in zip(folds, folds[1:]):
        for top, bottom, cloth in ((0, 0.72, color), (0.72, 0.86, palette.CYAN), (0.86, 1.0, palette.NAVY)):
            m.sheet([(x0, y0 - top, z0), (x1, y1 - top, z1), (x1, y1 - bottom, z1), (x0, y0 - bottom, z0)], cloth)


def tent(m, rng):
    color = shade("#7f9150", rng.uniform(0.92, 1.1))
    m.prism([(-2, 0), (2, 0), (1.85, 1.7), (0, 3), (-1.85, 1.7)], 4.4, color, bevel=0.06, axis="z", at=(0, 0, -2.2))
    m.prism([(-2.1, 1.55), (0, 3.02), (2.1, 1.55), (2.1, 1.67), (0, 3.16), (-2.1, 1.67)], 4.7, shade(color, 1.2), axis="z", at=(0, 0, -2.2))
    m.face([(-0.7, 0, 0.02), (0.7, 0, 0.02), (0, 2.1, 0.02)], DARK)


def container(m, rng):
    color = rng.choice(("#2f7fc8", "#d9662f", "#2f9a8a", "#e0b23a"))
    m.box((5.6, 2.4, 2.3), shade(color, 0.85), at=(0, 1.2, -1.15))
    for i in range(9):
        m.box((0.3, 2.3, 2.42), color, at=(-2.6 + i * 0.65, 1.2, -1.15))
    for y in (0.08, 2.36):
        m.box((5.7, 0.16, 2.46), shade(color, 0.7), at=(0, y, -1.15))
    for z in (-0.7, -1.6):
        m.box((5.72, 2.2, 0.07), palette.SILVER, at=(0, 1.2, z))


def watchtower(m, _):
    trestle(m, 1.5, 1.0, 5.5, "#8a6238")
    m.box((2.8, 1.0, 2.8), palette.WOOD, bevel=0.05, taper=1.06, at=(0, 6, 0))
    for yaw in range(0, 360, 90):
        with m.at(rot=(0, yaw, 0)):
            m.box((0.14, 1.4, 0.14), "#8a6238", at=(1.25, 7.1, 1.25))
    m.box((3.7, 1.0, 3.7), palette.OLIVE, taper=0.1, at=(0, 8.25, 0))


def hangar(m, _):
    arch = [(-7, 0), (7, 0), (6.6, 3), (5, 5.5), (2.6, 6.9), (0, 7.3), (-2.6, 6.9), (-5, 5.5), (-6.6, 3)]
    m.prism(arch, 10, "#9fb0b8", axis="z", at=(0, 0, -5.2))
    m.prism([(x * 1.04, y * 1.05) for x, y in arch], 0.5, palette.NAVY, axis="z", at=(0, 0, -0.35))
    m.face([(x * 0.96, y * 0.96, 0) for x, y in arch], "#dfe4e0")
    m.panel((6, 4), DARK, at=(0, 2, 0.03))
    for _ in m.mirrored():
        m.box((1.8, 4, 0.15), palette.BLUE, at=(3, 2, 0.1))
    m.box((8, 0.3, 0.3), palette.YELLOW, at=(0, 4.15, 0.1))
    m.cylinder(0.8, 0.1, palette.BLUE, sides=3, axis="z", at=(0, 5.6, 0.05))


def radar(m, _):
    trestle(m, 1.8, 0.6, 11, palette.RED, levels=3)
    m.box((1.8, 0.8, 1.8), palette.WHITE, bevel=0.1, at=(0, 11.3, 0))
    with m.at((0, 13, 0.3), (62, 30, 0)):
        m.lathe([(-0.5, 0.3), (0, 1.7), (0.6, 2.5), (0.1, 1.6), (-0.2, 0)], palette.WHITE, sides=10)
        m.rod((0, -0.2, 0), (0, 1.8, 0), 0.08, palette.RED, sides=4)


def fence(m, _, length=6.0):
    for i in range(int(length / 1.5)):
        m.box((0.13, 1.3, 0.13), palette.WHITE, at=(0.75 + i * 1.5 - length / 2, 0.65, 0))
    for y in (0.55, 1.05):
        m.box((length, 0.14, 0.05), palette.WHITE, at=(0, y, 0.08))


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
