"""A harbour: quays, container stacks and cranes over blue water, and the open water itself, fought from a boat."""

import math

from kit import glow, mix, palette, shade

from . import nature, surfaces, works
from .props import CONCRETE
from .site import PLATE_LENGTH, Daylight, Place

QUAY, QUAY_EDGE, TARMAC = "#b4b0a8", "#dcd6c6", "#8f949c"
SHALLOWS, DEEP = "#3cc4d8", "#1a6db0"
HULL_RED, HULL_NAVY, CRANE_ORANGE = "#c8412f", "#2b3f63", "#f06a24"
SIDES = (-1, 1)
WATER_LEVEL = -0.7
OPEN_WATER = -0.25  # where the boats float


def water_at(x, z):
    return glow(mix(SHALLOWS, DEEP, min((abs(x) + max(z, 0) * 0.2) / 40, 1)))


# Things of the harbour. Each draws one at the origin; fronts face +z.

def bollard(m, _):
    m.lathe([(0, 0.16), (0.42, 0.13), (0.5, 0.2), (0.56, 0)], [palette.CHARCOAL, palette.CHARCOAL, palette.YELLOW], sides=6)


def quay_wall(m, _, length):
    """The face of the quay down to the water, running along z, with tyres hung as fenders."""
    m.box((0.5, -WATER_LEVEL + 0.4, length), shade(QUAY, 0.78), at=(0, (WATER_LEVEL - 0.4) / 2 + 0.2, 0))
    m.box((0.56, 0.14, length), QUAY_EDGE, at=(0, 0.07, 0))
    for i in range(int(length / 5)):
        m.ring(0.32, 0.12, 0.22, palette.RUBBER, 8, at=(0.3, -0.35, (i + 0.5) * 5 - length / 2), rot=(0, 0, 90))


def ship(m, rng, length=34.0, color=HULL_RED):
    """A moored freighter, its bow to +z, with a bridge at the stern and containers on deck."""
    width = 9.0
    m.hull([(-length / 2, width * 0.9, 5.4), (-length / 2 + 3, width, 6.0), (length / 2 - 7, width, 6.0), (length / 2, 1.2, 6.6, 0.3)],
           [HULL_NAVY, color, color], 0.2, axis="z", at=(0, 1.2, 0))
    m.box((width * 0.96, 0.3, length - 6), shade(CONCRETE, 0.9), at=(0, 4.2, -1))
    with m.at((0, 4.3, -length / 2 + 4)):
        m.box((width * 0.8, 6, 5), palette.WHITE, at=(0, 3, 0))
        m.box((width * 0.84, 0.9, 5.2), palette.GLASS, at=(0, 5.2, 0.05))
        m.cylinder(0.8, 3, palette.ORANGE, 8, at=(0, 6, -1.2))
    for row in range(3):
        for side in (-1, 1):
            if rng.random() < 0.8:
                with m.at((side * 2.3, 4.3 + 2.45 * (row % 2), -4 + row * 6.3), (0, 90, 0), 0.9):
                    works.container(m, rng)


def gantry_crane(m, rng):
    """A ship-to-shore crane: four legs over the quay, and a boom out over the water to -x."""
    for x in (-4, 4):
        for z in (-5, 5):
            m.beam((x, 0, z), (x, 24, z), 0.7, CRANE_ORANGE)
        m.beam((x, 14, -5), (x, 14, 5), 0.5, CRANE_ORANGE)
    for z in (-5, 5):
        m.beam((-4, 24, z), (4, 24, z), 0.6, CRANE_ORANGE)
    m.box((46, 1.4, 2.4), CRANE_ORANGE, at=(-12, 25, 0))
    m.box((5, 3, 5), palette.WHITE, at=(1, 27, 0))
    m.box((3.2, 1.4, 2.4), palette.GLASS, at=(-20, 23.2, 0))
    for x in (-3.6, 3.6):
        m.rod((x, 25.6, 0), (0, 33, 0), 0.22, CRANE_ORANGE, 4)
    m.rod((0, 33, 0), (-34, 25.8, 0), 0.12, palette.CHARCOAL, 3)
    m.rod((-20, 22.5, 0), (-20, 13, 0), 0.06, palette.CHARCOAL, 3)


def shed(m, rng, width, depth, color):
    """A warehouse with a ribbed roof, its big door toward +z."""
    height = 7.0
    m.box((width, height, depth), color, at=(0, height / 2, -depth / 2))
    m.prism([(-width / 2 - 0.3, height), (width / 2 + 0.3, height), (0, height + 2.2)], depth + 0.6, shade(color, 0.7), axis="z",
            at=(0, 0, -depth - 0.3))
    m.box((width * 0.45, height * 0.62, 0.1), shade(color, 0.55), at=(0, height * 0.31, 0.03))
    m.box((width * 0.8, 0.7, 0.1), palette.WHITE, at=(0, height - 0.8, 0.04))


def lighthouse(m, _):
    m.lathe([(0, 2.4), (1.2, 2.5), (1.3, 1.9), (12, 1.3), (12.1, 1.7), (12.5, 1.7)],
            [shade(CONCRETE, 0.8), palette.WHITE, palette.WHITE, palette.WHITE, palette.RED], sides=10)
    for y in (4.5, 8.5):
        m.cylinder(1.72 - y * 0.033, 1.4, palette.RED, 10, at=(0, y, 0))
    m.cylinder(1.0, 1.6, glow("#fff3c0"), 8, at=(0, 13.3, 0))
    m.lathe([(14.1, 1.3), (15.3, 0.2)], palette.RED, sides=10)


def buoy(m, rng):
    color = rng.choice((palette.RED, "#2faa4f", palette.YELLOW))
    m.lathe([(-0.4, 0.7), (0.2, 0.75), (0.5, 0.3), (1.6, 0.12), (1.8, 0)], [palette.CHARCOAL, color, color, color], sides=7)
    m.sphere(0.14, glow(palette.WHITE), 5, 3, at=(0, 1.8, 0))


def boat(m, rng, length=6.0):
    """A small moored work boat."""
    color = rng.choice(("#f2f0e8", "#e0b23a", "#2f7fc8", HULL_RED))
    m.hull([(-length / 2, 2.2, 1.2), (length / 3, 2.3, 1.3), (length / 2, 0.4, 1.5, 0.2)], [palette.CHARCOAL, color], 0.3,
           axis="z", at=(0, 0.3, 0))
    m.box((1.6, 1.3, 1.8), palette.WHITE, at=(0, 0.9, -length * 0.18))
    m.box((1.64, 0.4, 1.84), palette.GLASS, at=(0, 1.2, -length * 0.18 + 0.02))


def net_pile(m, rng):
    m.hull([(-0.6, 1.2, 0.3), (0, 1.5, 0.6), (0.6, 1.1, 0.3)], [shade("#3f8f6f", rng.uniform(0.9, 1.1))] * 2, 0.45, axis="z", at=(0, 0.3, 0))
    m.ring(0.5, 0.08, 0.12, palette.ORANGE, 8, at=(0.3, 0.45, 0))


# The pieces of a setting.

def _quay(site, width=9.5, reach=38, edge=True, markings=True):
    """The concrete apron, the water all round it, and its edge along both sides."""
    xs = [-width, *[width * i / 4 for i in range(-3, 4)], width]
    zs = [-14, -6, *range(-2, 25, 3), 30, reach]
    site.put(nature.ground, 0, 0, 0, xs, zs, lambda x, z: QUAY, 0.0, mesh="flat")
    site.scatter(nature.patch, 30, (-width + 0.5, width - 0.5), (-2, 24), 0.6, shade(QUAY, 0.92), mesh="flat", scale=(0.5, 1.8))
    site.scatter(surfaces.crack, 12, (-4.5, 4.5), (-1, 16), shade(QUAY, 0.7), mesh="flat")
    wide = [-220, -70, -30, -width, width, 30, 70, 220]
    site.put(nature.ground, 0, 0, 0, wide, [-220, -40, -14, reach, 60, 120, 240],
             lambda x, z: water_at(x, z) if abs(x) > width or z > reach else QUAY, mesh="flat", y=WATER_LEVEL)
    if edge:
        for side in SIDES:
            site.put(quay_wall, side * width, (reach - 14) / 2, 0, reach + 14, mesh="flat")
    if markings:
        for side in SIDES:
            site.put(surfaces.stripe, side * 4.6, 8, 0, 0.16, 30, palette.YELLOW, mesh="flat")


def _bollards(site, width, zs):
    for side in SIDES:
        for z in zs:
            site.put(bollard, side * (width - 0.5), z)


def _stacks(site, x, zs, levels):
    """Containers stacked end on, along z."""
    for z, count in zip(zs, levels):
        for level in range(count):
            site.put(works.container, x, z, 90 * (1 if x > 0 else -1), y=level * 2.45, solid=level == 0)


def _skyline(site, ships=True):
    """The far side of the harbour: more cranes, a town on the hill, and a breakwater."""
    for x in (-46, -30, 24, 40):
        site.put(gantry_crane, x, 118 + site.rng.uniform(-6, 6), 90 if x < 0 else -90, mesh="flat", scale=0.9)
    for x in range(-90, 91, 12):
        site.put(shed, x + site.rng.uniform(-3, 3), 150 + site.rng.uniform(-6, 6), 180, site.rng.uniform(10, 16), 12,
                 site.rng.choice(("#d9d2c3", "#9fb4c7", "#c7a88c")), mesh="flat")
    site.skyline(nature.mountain, 200, (26, 40), (22, 40), "#6f8fa6", step=20)
    if ships:
        site.put(ship, -62, 70, 100, 60, HULL_NAVY, mesh="flat")
        site.put(ship, 70, 90, -80, 48, mesh="flat")


def quay(site):
    _quay(site)
    _bollards(site, 9.5, (2, 12, 22))
    for side in SIDES:
        # The lane from z = 17 to 20, where the enemies come in, stays open.
        _stacks(site, side * 6.6, (11.5, 25.5), (2, 3) if side < 0 else (3, 2))
    site.put(gantry_crane, 0, 33, -90)
    site.put(ship, -17, 30, 0, 40, mesh="flat")
    site.put(works.street_lamp, 5.4, 3, -90)
    _skyline(site)


def container_yard(site):
    _quay(site, 12, markings=False)
    for x in (-3.3, 0, 3.3):
        site.put(surfaces.stripe, x, 10, 0, 0.12, 24, palette.WHITE, mesh="flat")
    for side in SIDES:
        _stacks(site, side * 6.4, (3, 9.5, 25), (3, 2, 1) if side > 0 else (2, 3, 2))
        _stacks(site, side * 9.6, (6, 12.5, 29), (3, 3, 2))
    for x in (-2.6, 2.6):
        site.put(works.container, x, 30, 0, y=0, solid=True)
        site.put(works.container, x, 30, 0, y=2.45)
    site.put(gantry_crane, -15, 40, 0, mesh="flat")
    for z in (14, 26):
        site.put(works.street_lamp, -4.8, z, 90)
    _skyline(site, ships=False)


def pier(site):
    _quay(site, 9.2, reach=30)
    _bollards(site, 9.2, (0, 8, 16, 24))
    for side, z in ((-1, 6), (1, 14), (-1, 22), (1, 30)):
        site.put(boat, side * 12.2, z, site.rng.uniform(-8, 8), site.rng.uniform(5, 8), y=WATER_LEVEL + 0.2, mesh="flat")
    site.scatter(buoy, 8, (14, 24), (4, 50), mirror=True, mesh="flat")
    site.put(lighthouse, 3, 56, 0, mesh="flat")
    site.put(shed, 0, 40, 180, 12, 7, "#9fb4c7", mesh="flat")
    for z in (5, 19):
        site.put(works.street_lamp, 5.6, z, -90)
    _skyline(site)


def fish_market(site):
    _quay(site, 10)
    _bollards(site, 10, (4, 20))
    for side in SIDES:
        site.put(shed, side * 9.6, 11, -90 * side, 12, 6, "#d9d2c3" if side < 0 else "#c7a88c", solid=(12, 7, 6, -3))
        site.put(shed, side * 9.8, 25, -90 * side, 10, 6, "#9fb4c7", solid=(10, 7, 6, -3))
        site.scatter(net_pile, 3, (5, 6), (3, 18), mirror=False)
    site.put(shed, 0, 34, 180, 16, 8, "#e3e0d5")
    site.put(boat, -13, 4, 10, 7, y=WATER_LEVEL + 0.2, mesh="flat")
    _skyline(site)


def breakwater(site):
    _quay(site, 9.2, reach=26, markings=False)
    for side in SIDES:
        for z in range(-4, 30, 3):
            site.put(nature.rock, side * (9.7 + site.rng.uniform(0, 1.5)), z + site.rng.uniform(-1, 1), 0, 1.6, "#8a8f96",
                     mesh="flat", y=WATER_LEVEL, scale=site.rng.uniform(0.8, 1.4))
    site.put(lighthouse, 0, 32, 0, solid=(5, 15, 5, 0))
    site.scatter(buoy, 6, (12, 26), (0, 40), mirror=True, mesh="flat")
    site.put(ship, 28, 46, -60, 36, HULL_NAVY, mesh="flat")
    _skyline(site, ships=False)


# The open water of the boat stages.

def _water_plate(site, middle=0.0):
    zs = [PLATE_LENGTH * (i / 4 - 0.5) for i in range(5)]
    site.put(nature.ground, 0, middle, 0, [-220, -60, -24, -8, 8, 24, 60, 220], zs, water_at, 0.0, mesh="flat", y=OPEN_WATER)
    site.scatter(buoy, 3, (7, 14), (middle - 30, middle + 30), mirror=True, mesh="flat")


def _moorings(site):
    _water_plate(site)
    for side in SIDES:
        for z in (-24, -8, 8, 24):
            site.put(boat, side * site.rng.uniform(10, 13), z, site.rng.uniform(-10, 10), site.rng.uniform(5, 8), y=OPEN_WATER + 0.2,
                     mesh="flat")


def _freighters(site):
    _water_plate(site)
    site.put(ship, -21, -4, 0, 46, mesh="flat")
    site.put(ship, 22, 18, 180, 40, HULL_NAVY, mesh="flat")


def _dock_side(site):
    _water_plate(site)
    site.put(nature.ground, 0, 0, 0, [-60, -16], [-PLATE_LENGTH / 2, PLATE_LENGTH / 2], lambda x, z: QUAY, 0.0, mesh="flat", y=0.5)
    site.put(quay_wall, -16, 0, 0, PLATE_LENGTH, mesh="flat", y=0.5)
    for z in (-22, 0, 22):
        site.put(gantry_crane, -21, z, 0, mesh="flat")
    for z in (-28, -14, 14, 28):
        site.put(works.container, -26, z, 90, mesh="flat")


def _open_sea(site):
    _water_plate(site)
    site.put(lighthouse, 26, 10, 0, mesh="flat")
    for z in (-20, 10):
        site.put(nature.rock, 24 + site.rng.uniform(-2, 2), z, 0, 3, "#8a8f96", mesh="flat", y=OPEN_WATER)


def _fuel_pier(site):
    _water_plate(site)
    site.put(nature.ground, 0, 0, 0, [10, 14], [-10, 10], lambda x, z: palette.WOOD, 0.0, mesh="flat", y=0.3)
    site.put(shed, 16, 0, -90, 10, 6, "#e3e0d5", mesh="flat")


def horizon(site):
    for angle in range(-70, 71, 28):
        a = math.radians(angle)
        site.put(gantry_crane, 170 * math.sin(a), 170 * math.cos(a), 90, mesh="flat", scale=1.1)
    site.skyline(nature.mountain, 230, (30, 44), (26, 44), "#6f8fa6", step=20)


LIGHTS = {
    "noon": Daylight(sunColor=(0.95, 0.86, 0.70), ambientSky=(0.36, 0.46, 0.66), skyTop="#1f7fd0", skyMiddle="#7cc6ea",
                     horizon="#e6f2f2", fogStart=40, fogEnd=260),
    "morning": Daylight(sunDirection=(0.4, 0.6, -0.69), sunColor=(1.0, 0.86, 0.70), ambientSky=(0.40, 0.46, 0.62), skyTop="#4d8fd6",
                        skyMiddle="#b6d6e8", horizon="#fde6cf", fogStart=30, fogEnd=220, clouds=("#ffffff", "#f6d6c8")),
    "evening": Daylight(sunDirection=(-0.42, 0.5, -0.76), sunColor=(1.2, 0.74, 0.46), ambientSky=(0.40, 0.36, 0.60), skyTop="#3c4fa8",
                        skyMiddle="#e08a8f", horizon="#ffb874", fogStart=30, fogEnd=240, clouds=("#ffe2c6", "#e8939a")),
}

ROUTES = {"moorings": (_moorings, _dock_side), "freighters": (_freighters, _moorings), "sea": (_open_sea, _freighters)}

HARBOUR = Place("harbour", LIGHTS, (quay, container_yard, pier, fish_market, breakwater), horizon, ROUTES, _fuel_pier, "boat")
