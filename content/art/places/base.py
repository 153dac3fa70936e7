"""What soldiers put up: the furniture of ranges, camps and airfields. Fronts face +z."""

from kit import palette, shade

from .props import CONCRETE
from .town import CLOTH, DARK, trestle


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


def climbing_wall(m, rng):
    for plank in range(9):
        m.box((3.8, 0.46, 0.12), shade(palette.WOOD, rng.uniform(0.95, 1.2)), at=(0, 0.3 + plank * 0.5, 0))
    for _ in m.mirrored():
        m.box((0.25, 5, 0.25), palette.LEATHER, at=(1.95, 2.5, 0))
    for _ in range(16):
        m.box((0.2, 0.16, 0.16), rng.choice(CLOTH), at=(rng.uniform(-1.6, 1.6), rng.uniform(0.5, 4.2), 0.1))


def grandstand(m, _, length):
    for step in range(4):
        m.box((length, 0.5 * (step + 1), 0.8), CONCRETE, at=(0, 0.25 * (step + 1), -0.4 - step * 0.8))
        m.box((length - 0.3, 0.12, 0.45), palette.ORANGE if step % 2 else palette.BLUE, at=(0, 0.5 * step + 0.56, -0.35 - step * 0.8))
    for _ in m.mirrored():
        m.box((0.14, 4.2, 0.14), palette.WHITE, at=(length / 2 - 0.1, 2.1, -3.1))
    m.box((length + 0.3, 0.14, 3.2), palette.BLUE, at=(0, 4.45, -1.7), rot=(-10, 0, 0))


def jetty(m, rng, length):
    """Runs along +z."""
    for i in range(int(length / 0.7)):
        m.box((1.8, 0.1, 0.62), shade(palette.WOOD, rng.uniform(0.95, 1.2)), at=(0, 0.45, i * 0.7))
        for _ in m.mirrored() if i % 4 == 0 else ():
            m.cylinder(0.1, 1.1, palette.LEATHER, sides=5, at=(0.95, 0.55, i * 0.7))


def windsock(m, _):
    m.rod((0, 0, 0), (0, 5, 0), 0.05, palette.SILVER, sides=5)
    m.lathe([(i * 0.36, 0.3 - i * 0.04) for i in range(6)], [palette.ORANGE, palette.WHITE] * 2 + [palette.ORANGE], sides=6, axis="x",
            at=(0, 4.8, 0), rot=(0, 0, -12))


def control_tower(m, _):
    m.lathe([(0, 1.7), (3, 1.5), (5.5, 1.35), (8, 1.2), (8.6, 2.3), (9.2, 2.3), (10.8, 2.7), (10.8, 3), (11.5, 1)],
            [palette.WHITE, palette.RED, palette.WHITE, CONCRETE, palette.WHITE, "#3f8fb8", palette.NAVY, palette.NAVY])
    m.rod((0, 11.4, 0), (0, 14, 0), 0.06, palette.RED, sides=4)


def helicopter(m, _):
    m.hull([(-6, 0.25, 0.35, 0.7), (-2, 0.7, 0.8, 0.4), (-1.2, 1.9, 1.9), (1.2, 2, 2), (2.5, 1.3, 1.2, -0.3), (2.9, 0.6, 0.5, -0.45)],
           [palette.WHITE, palette.BLUE, palette.BLUE, palette.GLASS, palette.BLUE], axis="z", at=(0, 1.6, 0))
    m.prism([(-5.3, 2.3), (-6.1, 3.7), (-6.6, 3.7), (-6.2, 2)], 0.14, palette.ORANGE)
    m.box((1, 0.6, 1.9), palette.WHITE, bevel=0.15, at=(0, 2.8, -0.2))
    m.rod((0, 3, 0), (0, 3.6, 0), 0.12, palette.CHARCOAL)
    for yaw in (25, 115):
        m.box((0.36, 0.07, 9.4), palette.CHARCOAL, at=(0, 3.55, 0), rot=(0, yaw, 0))
    for _ in m.mirrored():
        m.box((0.06, 0.7, 1.3), palette.GLASS, at=(0.98, 1.8, 0.2))
        m.rod((1.1, 0.08, -1.4), (1.1, 0.08, 1.8), 0.07, palette.GUNMETAL, sides=4)
        for z in (-0.7, 1):
            m.rod((1.1, 0.08, z), (0.7, 0.8, z), 0.06, palette.GUNMETAL, sides=4)
