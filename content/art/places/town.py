"""The buildings and street furniture of a desert town. Fronts stand at z = 0 and face +z."""

from kit import glow, palette, shade

PLASTER = ("#f0c08c", "#e59a66", "#f5dfb8", "#e8b070", "#d98560", "#f3d2a4")
# Nothing at the height of a man is red: that is the enemies' colour.
PAINT = ("#1f9aa0", "#2f7fc8", "#3f9a62", "#7a68c0")
AWNINGS = (palette.TEAL, palette.YELLOW, palette.BLUE, palette.LEAF)
CLOTH = (palette.RED, palette.TEAL, palette.YELLOW, palette.BLUE, palette.ORANGE, palette.WHITE)
TRIM = "#fbf0d8"
DARK = "#2c3348"
STOREY = 2.7


def awning(m, width, reach, color):
    """Striped cloth that hangs from the origin."""
    stripes = max(round(width / 0.36), 3)
    for i in range(stripes):
        left, right = (width * (k / stripes - 0.5) for k in (i, i + 1))
        cloth, drop = TRIM if i % 2 else color, -0.4 * reach
        m.sheet([(left, 0, 0), (left, drop, reach), (right, drop, reach), (right, 0, 0)], cloth)
        m.sheet([(left, drop, reach), (left + 0.06, drop - 0.2, reach), (right - 0.06, drop - 0.2, reach), (right, drop, reach)], cloth)


def _window(m, rng, paint):
    m.panel((0.86, 1.22), TRIM, at=(0, 0, 0.02))
    m.panel((0.66, 1.02), DARK, at=(0, 0, 0.04))
    m.box((1.0, 0.09, 0.24), TRIM, at=(0, -0.62, 0.1))
    shut = rng.random() < 0.25
    for _ in m.mirrored():
        m.box((0.31, 1.04, 0.06), paint, at=(0.165 if shut else 0.56, 0, 0.07))


def _door(m, paint):
    arch = [(-0.55, 0), (0.55, 0), (0.55, 1.65), (0.36, 2.0), (0, 2.12), (-0.36, 2.0), (-0.55, 1.65)]
    m.face([(x * 1.25, y * 1.07, 0.07) for x, y in arch], TRIM)
    m.face([(x, y, 0.09) for x, y in arch], paint)
    m.panel((0.04, 2.1), shade(paint, 0.5), at=(0, 1.05, 0.1))


def _balcony(m):
    m.box((1.7, 0.12, 0.75), palette.LEATHER, at=(0, -0.75, 0.37))
    m.box((1.7, 0.07, 0.07), palette.LEATHER, at=(0, 0, 0.71))
    for i in range(5):
        m.box((0.06, 0.72, 0.06), palette.WOOD, at=(-0.8 + i * 0.4, -0.36, 0.71))


def _facade(m, rng, width, storeys, paint, has_door):
    columns = max(int(width / 2.0), 1)
    door = rng.randrange(columns) if has_door else -1
    for column in range(columns):
        with m.at(((column + 0.5) * width / columns - width / 2, 0, 0)):
            if column == door:
                _door(m, paint)
                with m.at((0, 2.75, 0)):
                    awning(m, 2.1, 1.05, rng.choice(AWNINGS))
            for storey in range(column == door, storeys):
                with m.at((0, 1.6 + storey * STOREY, 0)):
                    _window(m, rng, paint)
                    if storey and has_door and column != door and rng.random() < 0.35:
                        _balcony(m)
    for i in range(int(width / 0.9)):
        m.box((0.13, 0.13, 0.4), palette.LEATHER, at=(0.5 + i * 0.9 - width / 2, storeys * STOREY + 0.02, 0.15))


def house(m, rng, width, storeys, depth=5.0, sides=(-1, 1)):
    """`sides` are the gable walls that can be seen, and get windows."""
    color, paint, height = rng.choice(PLASTER), rng.choice(PAINT), storeys * STOREY + 0.6
    m.box((width, height, depth), color, bevel=0.08, at=(0, height / 2 - 0.08, -depth / 2))
    m.box((width + 0.1, 0.55, depth + 0.1), shade(color, 0.82), at=(0, 0.27, -depth / 2))
    m.box((width + 0.24, 0.2, depth + 0.24), TRIM, bevel=0.05, at=(0, height - 0.05, -depth / 2))
    _facade(m, rng, width, storeys, paint, has_door=True)
    for side in sides:
        with m.at((side * width / 2, 0, -depth / 2), (0, side * 90, 0)):
            _facade(m, rng, depth, storeys, paint, has_door=False)
    with m.at((rng.uniform(-0.25, 0.25) * width, height, -1.3)):
        rng.choice((_roof_tank, _aerial, _roof_hut))(m, color)


def _roof_tank(m, _):
    m.box((0.8, 0.5, 0.8), palette.GUNMETAL, taper=0.8, at=(0, 0.25, 0))
    m.lathe([(0.5, 0.55), (1.4, 0.55), (1.6, 0.1)], ["#4f8fc0", palette.SILVER])


def _aerial(m, _):
    m.rod((0, 0, 0), (0, 2.2, 0), 0.035, palette.GUNMETAL, sides=4)
    m.lathe([(0, 0.05), (0.16, 0.5), (0.1, 0.05)], palette.WHITE, at=(0, 1.0, 0.1), rot=(55, 40, 0))
    for y in (1.75, 2.05):
        m.box((0.04, 0.04, 0.8), palette.GUNMETAL, at=(0, y, 0))


def _roof_hut(m, color):
    m.box((1.9, 1.7, 1.9), shade(color, 1.12), bevel=0.06, at=(0, 0.8, -0.6))
    m.box((2.1, 0.14, 2.1), "#c9603f", at=(0, 1.7, -0.6))
    m.panel((0.7, 1.2), DARK, at=(0, 0.65, 0.37))


def block(m, rng, width, height):
    """A house so far away that it needs no more than an outline and dark windows."""
    m.box((width, height, width), rng.choice(PLASTER), at=(0, height / 2, -width / 2))
    m.box((width + 0.3, 0.3, width + 0.3), TRIM, at=(0, height, -width / 2))
    for y in range(4, int(height) - 1, 3):
        for x in (-0.28, 0, 0.28):
            m.panel((0.8, 1.2), "#5d6580", at=(x * width, y, 0.03))


def stall(m, rng):
    m.box((2.0, 0.8, 0.8), palette.WOOD, bevel=0.03, at=(0, 0.4, 0.5))
    for i in range(4):
        m.sphere(0.24, rng.choice((palette.ORANGE, palette.PURPLE, palette.YELLOW, palette.LEAF)), sides=6, bands=2, dome=True,
                 at=(-0.72 + i * 0.48, 0.8, 0.55))
    for _ in m.mirrored():
        m.rod((1.02, 0, 1.0), (1.02, 2.05, 1.0), 0.04, palette.LEATHER, sides=4)
    with m.at((0, 2.45, 0)):
        awning(m, 2.3, 1.2, rng.choice(AWNINGS))


def bunting(m, rng, span, sag=0.8):
    """A string of pennants along x, whose ends are level with the origin."""
    count = int(span / 0.62)
    points = [(span * (i / count - 0.5), -4 * sag * i / count * (1 - i / count), 0) for i in range(count + 1)]
    first = rng.randrange(len(CLOTH))
    for i, (a, b) in enumerate(zip(points, points[1:])):
        m.sheet([a, b, (b[0], b[1] + 0.03, 0), (a[0], a[1] + 0.03, 0)], palette.LEATHER)
        m.sheet([(a[0] + 0.1, a[1], 0), (b[0] - 0.1, b[1], 0), ((a[0] + b[0]) / 2, a[1] - 0.55, -0.08)], CLOTH[(first + i) % len(CLOTH)])


def lantern(m, _):
    m.lathe([(0, 0.13), (0.5, 0.06), (3.4, 0.045)], palette.GUNMETAL, sides=6)
    m.box((0.05, 0.05, 0.7), palette.GUNMETAL, at=(0, 3.35, 0.3))
    m.lathe([(0, 0.08), (0.32, 0.15), (0.32, 0.2), (0.48, 0)], [glow("#ffe9a0"), palette.GUNMETAL, palette.GUNMETAL], sides=6, at=(0, 2.85, 0.6))


def trestle(m, foot, top, height, color, levels=2):
    """Four legs that lean together, with cross braces."""
    def corner(level, side):
        reach = foot + (top - foot) * level / levels
        return side * reach, height * level / levels, reach

    for yaw in range(0, 360, 90):
        with m.at(rot=(0, yaw, 0)):
            m.beam(corner(0, 1), corner(levels, 1), 0.24, color)
            for level in range(levels):
                for side in (-1, 1):
                    m.beam(corner(level, side), corner(level + 1, -side), 0.11, color)


def water_tower(m, _):
    trestle(m, 2.3, 1.4, 11, "#9a6a4c", levels=3)
    m.cylinder(2.7, 0.2, "#7a5540", sides=10, at=(0, 11, 0))
    m.lathe([(11, 2.2), (12.2, 2.2), (12.9, 2.2), (14.4, 2.2), (14.4, 2.55), (15.8, 0)],
            [palette.TEAL, TRIM, palette.TEAL, "#a85a3c", "#c9703f"], sides=10)


def clock_tower(m, _):
    m.box((3.8, 12, 3.8), PLASTER[0], bevel=0.1, taper=0.88, at=(0, 6, 0))
    m.box((3.8, 3.4, 3.8), PLASTER[2], bevel=0.1, at=(0, 13.6, 0))
    for y in (11.9, 15.3):
        m.box((4.3, 0.3, 4.3), "#c9603f", at=(0, y, 0))
    m.box((4.0, 2.0, 4.0), palette.TEAL, taper=0, at=(0, 16.45, 0))
    m.cylinder(1.3, 0.2, [palette.LEATHER], sides=12, axis="z", at=(0, 13.6, 1.9))
    m.cylinder(1.1, 0.26, palette.WHITE, sides=12, axis="z", at=(0, 13.6, 1.9))
    for tip in ((0, 14.45), (0.55, 13.3)):
        m.beam((0, 13.6, 2.06), (*tip, 2.06), 0.13, DARK)
    for y in (7, 9.8):
        m.panel((0.6, 1.4), DARK, at=(0, y, 1.82))


def wind_pump(m, _):
    trestle(m, 1.7, 0.3, 13, palette.STEEL, levels=4)
    with m.at((0, 13.3, 0.6), (0, 20, 0)):
        m.beam((0, 0, 0.2), (0, 0, -2.6), 0.2, palette.GUNMETAL)
        m.sheet([(0, 0, -2), (0, 0.9, -3.8), (0, -0.9, -3.8)], palette.RED)
        for blade in range(12):
            with m.at(rot=(0, 0, blade * 30)):
                m.sheet([(0, 0.2, 0.3), (0.45, 2.7, 0.4), (-0.45, 2.7, 0.2)], palette.RED if blade % 3 == 0 else palette.WHITE)


def town_gate(m, _):
    for _ in m.mirrored():
        m.box((3.2, 10, 3.2), PLASTER[3], bevel=0.1, taper=0.86, at=(4.4, 5, 0))
        m.box((3.3, 0.5, 3.3), TRIM, at=(4.4, 10, 0))
        for x in (3.15, 4.4, 5.65):
            m.box((0.75, 0.8, 3.2), PLASTER[3], at=(x, 10.6, 0))
        m.prism([(0, 6), (1.6, 5.5), (2.6, 4.3), (3, 2.8), (3.3, 2.8), (3.3, 8), (0, 8)], 2, PLASTER[0], axis="z")
        m.face([(3.8, 8.8, 1.62), (3.8, 5.6, 1.62), (4.4, 5, 1.62), (5, 5.6, 1.62), (5, 8.8, 1.62)], palette.RED)
    m.box((6.2, 0.3, 2.3), TRIM, at=(0, 8, 0))
