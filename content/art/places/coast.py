"""A rocky coast and the open sea beyond it: pale sand and a concrete sea wall, bunkers and a radar on white cliffs,
turquoise shallows falling to deep blue water, and an oil platform far out, fought on the shore and from a boat."""

from kit import glow, mix, palette, shade

from . import nature, works
from .site import PLATE_LENGTH, Daylight, Place

SAND, WET_SAND, DUNE_GRASS = "#ecd9a4", "#c9b484", "#9bb85a"
CHALK, CHALK_SHADOW, CONCRETE, BUNKER = "#ece6d4", "#c9c1aa", "#b0aca2", "#8c8a80"
SHALLOWS, SEA, DEEP = "#4fd6cf", "#1c9cc8", "#0e4f94"
STRIPE_RED = "#d8432e"
SIDES = (-1, 1)
WATER_LEVEL = -0.45
OPEN_WATER = -0.25
SHORE = 19.5


def water_at(x, z):
    return glow(mix(SHALLOWS, DEEP, min((max(z - SHORE, 0) * 0.5 + abs(x) * 0.1) / 30, 1)))


def sea_at(x, z):
    return glow(mix(SEA, DEEP, min(abs(x) / 50, 1)))


# Things of the coast. Each draws one at the origin; fronts face +z.

def bunker(m, _, width=5.0):
    """A squat concrete pillbox with a firing slit toward +z."""
    m.box((width, 2.0, 3.6), BUNKER, 0.2, taper=0.85, at=(0, 1.0, 0))
    m.box((width + 0.4, 0.3, 4.0), shade(BUNKER, 0.85), at=(0, 2.1, 0))
    m.box((width * 0.6, 0.3, 0.1), palette.INK, at=(0, 1.4, 1.82))


def radar(m, _):
    """A white dome on a red and white lattice tower."""
    for x in (-1.5, 1.5):
        for z in (-1.5, 1.5):
            m.rod((x, 0, z), (x * 0.6, 9, z * 0.6), 0.14, STRIPE_RED if x * z > 0 else palette.WHITE, 5)
    m.box((2.6, 0.3, 2.6), palette.STEEL, at=(0, 9.1, 0))
    m.sphere(2.0, palette.WHITE, 10, 5, dome=True, at=(0, 9.2, 0))


def cliff(m, rng, width, height):
    """A white cliff face toward +z, with a green top."""
    m.box((width, height, 8), CHALK, 0.6, taper=0.9, at=(0, height / 2, -4))
    for _ in range(4):
        m.box((rng.uniform(1, 3), rng.uniform(2, height * 0.7), 0.6), CHALK_SHADOW, at=(rng.uniform(-width / 2, width / 2), height * 0.4, 0.2))
    m.box((width + 0.4, 0.5, 8.4), DUNE_GRASS, 0.2, at=(0, height + 0.2, -4))


def sea_stack(m, rng, height):
    m.lathe([(0, 2.6), (height * 0.4, 2.2), (height * 0.8, 1.7), (height, 0.9)], [CHALK_SHADOW, CHALK, CHALK], sides=7,
            rot=(0, rng.uniform(0, 360), 0))
    m.lathe([(height, 1.0), (height + 0.4, 0.2)], DUNE_GRASS, sides=7)


def groyne(m, _, length):
    """A line of timber posts running out into the sea, along z."""
    for i in range(int(length / 0.8)):
        m.box((0.3, 1.4, 0.3), shade(palette.WOOD, 0.7), at=(0, 0.3, i * 0.8))


def beach_hut(m, rng):
    color = rng.choice(("#3f8fd8", "#f0c040", STRIPE_RED, "#5fbf7f"))
    m.box((2.4, 2.4, 2.2), color, 0.05, at=(0, 1.5, -1.1))
    m.prism([(-1.4, 2.7), (1.4, 2.7), (0, 3.6)], 2.4, palette.WHITE, axis="z", at=(0, 0, -2.3))
    m.box((1.0, 1.6, 0.06), palette.WHITE, at=(0, 1.2, 0.02))
    for x in (-1, 1):
        m.rod((x, 0, -0.2), (x, 0.4, -0.2), 0.08, palette.WOOD, 4)


def oil_platform(m, _):
    """A rig far out to sea: legs, decks, a derrick and a flare."""
    for x in (-8, 8):
        for z in (-8, 8):
            m.cylinder(1.2, 22, "#e8b030", 8, at=(x, 1, z))
    for y, color in ((14, palette.STEEL), (20, "#d8d8d0")):
        m.box((22, 1.2, 22), color, at=(0, y, 0))
    m.box((10, 6, 8), palette.WHITE, at=(-4, 24, -4))
    m.rod((8, 21, 8), (16, 30, 12), 0.4, palette.STEEL, 5)
    m.sphere(1.2, glow(palette.ORANGE), 6, 4, at=(16.4, 30.6, 12.2))


def light_tower(m, _):
    """A squat navigation light on a rock, striped black and white."""
    m.lathe([(0, 3.0), (1.0, 2.4), (1.4, 1.3)], shade(CHALK_SHADOW, 0.8), sides=7)
    m.lathe([(1.4, 0.9), (8, 0.7)], [palette.CHARCOAL, palette.WHITE], sides=8)
    for y in (2.8, 5.4):
        m.cylinder(0.8, 1.2, palette.WHITE if y > 4 else palette.CHARCOAL, 8, at=(0, y, 0))
    m.cylinder(0.6, 1.0, glow("#bff6ff"), 8, at=(0, 8.5, 0))


# The pieces of a setting.

_GROUND_XS = [-220, -70, -30, -16, -10, -6.5, -4.3, -2.6, -0.9, 0.9, 2.6, 4.3, 6.5, 10, 16, 30, 70, 220]


def _floor(x, z):
    if z > SHORE - 3:
        return WET_SAND
    return mix(SAND, DUNE_GRASS, min(max(abs(x) - 8, 0) / 20, 1))


def _shore(site):
    """The sand where the fight is, the surf, and the sea all the way to the horizon."""
    zs = [-220, -70, -25, -10, *range(-5, 18, 2), SHORE]
    site.put(nature.ground, 0, 0, 0, _GROUND_XS, zs, _floor, mesh="flat")
    site.put(nature.ground, 0, 0, 0, [-220, -60, -20, -6, 6, 20, 60, 220], [SHORE - 1, 24, 34, 60, 120, 240], water_at, 0.0,
             mesh="flat", y=WATER_LEVEL)
    site.scatter(nature.patch, 18, (-5, 5), (-2, 18), 0.7, shade(SAND, 0.93), mesh="flat", scale=(0.5, 1.6))
    site.scatter(nature.tuft, 14, (6, 12), (-4, 12), DUNE_GRASS, mirror=True, mesh="flat")


def _horizon_line(site):
    site.put(oil_platform, 60, 190, 30, mesh="flat")
    for x in (-120, -70, 90):
        site.put(sea_stack, x, 150 + site.rng.uniform(-20, 20), 0, site.rng.uniform(14, 24), mesh="flat", y=WATER_LEVEL)


def beach(site):
    _shore(site)
    for side in SIDES:
        site.put(groyne, side * 7.5, 12, 0, 16, mesh="flat")
        site.put(beach_hut, side * 11, 4, -90 * side, mesh="flat")
        site.put(beach_hut, side * 11.5, 9, -90 * side, mesh="flat")
    site.put(nature.rock, 5.6, 16, 0, 1.2, CHALK_SHADOW, y=-0.2)
    _horizon_line(site)


def sea_wall(site):
    _shore(site)
    for side in SIDES:
        site.put(cliff, side * 15, 8, -90 * side, 24, 6, mesh="flat")
        site.put(bunker, side * 8.5, 15, -20 * side, 4.4, mesh="flat")
    site.put(works.street_lamp, 5.4, 3, -90)
    site.put(works.street_lamp, -5.4, 12, 90)
    _horizon_line(site)


def cliff_battery(site):
    _shore(site)
    site.put(cliff, -16, 10, 90, 30, 14, mesh="flat")
    site.put(cliff, 18, 4, -90, 24, 9, mesh="flat")
    site.put(radar, 12, 26, 0, mesh="flat")
    site.put(bunker, -8.6, 6, 90, 4.0, mesh="flat")
    site.put(sea_stack, -9, 30, 0, 12, mesh="flat", y=WATER_LEVEL)
    _horizon_line(site)


def radar_point(site):
    _shore(site)
    site.put(radar, -11, 8, 0, mesh="flat")
    site.put(light_tower, 9, 26, 0, mesh="flat", y=WATER_LEVEL)
    for side in SIDES:
        for z in (2, 10, 16):
            site.put(nature.rock, side * site.rng.uniform(6.5, 9), z, 0, site.rng.uniform(0.8, 1.6), CHALK_SHADOW, mesh="flat")
    _horizon_line(site)


# The open water of the boat stages.

def _sea_plate(site):
    zs = [PLATE_LENGTH * (i / 4 - 0.5) for i in range(5)]
    site.put(nature.ground, 0, 0, 0, [-220, -60, -24, -8, 8, 24, 60, 220], zs, sea_at, 0.0, mesh="flat", y=OPEN_WATER)


def _stacks(site):
    _sea_plate(site)
    for side in SIDES:
        for z in (-24, 4, 26):
            site.put(sea_stack, side * site.rng.uniform(14, 22), z, 0, site.rng.uniform(8, 16), mesh="flat", y=OPEN_WATER)


def _cliffs(site):
    _sea_plate(site)
    for z in (-22, 0, 22):
        site.put(cliff, -20, z, 90, PLATE_LENGTH / 3 + 1, site.rng.uniform(10, 16), mesh="flat", y=OPEN_WATER)
    site.put(light_tower, 18, 8, 0, mesh="flat", y=OPEN_WATER)


def _swell(site):
    _sea_plate(site)
    for z in (-20, 14):
        site.put(nature.rock, 16 + site.rng.uniform(-2, 2), z, 0, 3, CHALK_SHADOW, mesh="flat", y=OPEN_WATER)


def _buoy_station(site):
    _sea_plate(site)
    site.put(light_tower, 14, 0, 0, mesh="flat", y=OPEN_WATER)


def horizon(site):
    site.put(oil_platform, -70, 200, 10, mesh="flat")
    site.put(oil_platform, 110, 230, -20, mesh="flat")
    for x in (-160, 150):
        site.put(sea_stack, x, 140, 0, 20, mesh="flat", y=OPEN_WATER)


LIGHTS = {
    "noon": Daylight(sunDirection=(-0.25, 0.85, -0.45), sunColor=(1.05, 0.96, 0.84), ambientSky=(0.38, 0.50, 0.70),
                       ambientGround=(0.44, 0.40, 0.32), skyTop="#1a86e0", skyMiddle="#8fd4f4", horizon="#eaf8fa",
                       fogStart=50, fogEnd=300, clouds=("#ffffff", "#e0eefa")),
    "storm": Daylight(sunDirection=(0.3, 0.55, -0.78), sunColor=(0.78, 0.76, 0.80), ambientSky=(0.40, 0.44, 0.54),
                      ambientGround=(0.34, 0.34, 0.34), skyTop="#3a4a66", skyMiddle="#8c9cb0", horizon="#c8d0d8",
                      fogStart=20, fogEnd=160, clouds=("#b8c0cc", "#6f7a8c")),
}

ROUTES = {"stacks": (_stacks, _swell), "cliffs": (_cliffs, _stacks), "swell": (_swell, _cliffs)}

COAST = Place("coast", LIGHTS, (beach, sea_wall, cliff_battery, radar_point), horizon, ROUTES, _buoy_station, "boat")
