"""A river delta: muddy banks with reeds, fishing villages on stilts, jetties of planks and mangroves, and the brown-green
channels between them, fought on foot beside the water and from a boat along it."""

from kit import glow, mix, palette, shade

from . import nature, surfaces
from .site import PLATE_LENGTH, Daylight, Place

MUD, DRY_MUD, GRASS, REED = "#7d6346", "#a08562", "#86a84a", "#c2b85e"
SILT, CHANNEL = "#7fa38a", "#3f7f78"
PLANK, THATCH, HUT_BLUE, HUT_RED = "#a67a4a", "#d0a55c", "#4f86b8", "#b8503c"
SIDES = (-1, 1)
WATER_LEVEL = -0.35
OPEN_WATER = -0.25
# Where the channel behind a stage on foot begins; the skiffs float beyond it.
CHANNEL_FROM = 19.5


def water_at(x, z):
    return glow(mix(SILT, CHANNEL, min((abs(x) * 0.5 + max(z, 0) * 0.2) / 30, 1)))


# Things of the delta. Each draws one at the origin; fronts face +z.

def stilt_hut(m, rng, width=4.0, depth=3.5):
    """A fisherman's hut on poles, with a thatched roof and a ladder down to the water."""
    wall = rng.choice((HUT_BLUE, HUT_RED, "#d8cfa8"))
    for x in (-width / 2 + 0.2, width / 2 - 0.2):
        for z in (-depth + 0.2, -0.2):
            m.rod((x, -1.2, z), (x, 1.6, z), 0.1, shade(PLANK, 0.7), 5)
    m.box((width + 0.6, 0.16, depth + 0.8), PLANK, at=(0, 1.6, -depth / 2 + 0.3))
    m.box((width, 2.0, depth), wall, at=(0, 2.7, -depth / 2))
    m.box((0.8, 1.4, 0.06), shade(wall, 0.55), at=(0.6, 2.4, 0.02))
    m.box((0.7, 0.5, 0.06), palette.GLASS, at=(-1.0, 2.9, 0.02))
    m.prism([(-width / 2 - 0.5, 3.7), (width / 2 + 0.5, 3.7), (0, 5.2)], depth + 0.8, THATCH, axis="z", at=(0, 0, -depth - 0.4))
    m.rod((0.6, -0.3, 0.5), (0.6, 1.6, 0.2), 0.05, PLANK, 3)


def reeds(m, rng, count=7):
    for _ in range(count):
        x, z, h = rng.uniform(-0.8, 0.8), rng.uniform(-0.8, 0.8), rng.uniform(1.2, 2.2)
        m.rod((x, 0, z), (x + rng.uniform(-0.2, 0.2), h, z + rng.uniform(-0.2, 0.2)), 0.04, shade(REED, rng.uniform(0.85, 1.1)), 3)
        m.box((0.08, 0.3, 0.08), shade("#7a5a32", 0.9), at=(x, h, z))


def mangrove(m, rng, height=5.0):
    """A tree on arched roots, standing in the water."""
    for yaw in range(0, 360, 72):
        with m.at(rot=(0, yaw + rng.uniform(-10, 10), 0)):
            m.rod((0, 1.2, 0), (0, -0.4, 1.1), 0.09, "#6b5037", 4)
    m.rod((0, 1.0, 0), (0, height * 0.6, 0), 0.16, "#6b5037", 5)
    for dx, dz, r in ((0, 0, 1.9), (1.0, 0.4, 1.3), (-0.9, -0.3, 1.4)):
        m.sphere(r, shade("#3f7f3a", rng.uniform(0.9, 1.1)), 7, 4, at=(dx, height * 0.7, dz), scale=(1, 0.6, 1))


def jetty(m, _, length, width=2.0):
    """A walk of planks on posts, along z."""
    m.box((width, 0.14, length), PLANK, at=(0, 0.25, 0))
    for i in range(int(length / 2.5) + 1):
        for x in (-width / 2, width / 2):
            m.rod((x, -1.0, i * 2.5 - length / 2), (x, 0.6, i * 2.5 - length / 2), 0.08, shade(PLANK, 0.7), 4)


def net_rack(m, _):
    """Two poles with a fishing net hung between them to dry."""
    for x in (-1.4, 1.4):
        m.rod((x, 0, 0), (x, 2.6, 0), 0.06, PLANK, 4)
    m.box((2.8, 1.6, 0.04), "#5d7f6f", at=(0, 1.6, 0))
    m.box((2.9, 0.06, 0.06), PLANK, at=(0, 2.45, 0))


def sampan(m, rng, length=5.0):
    """A long narrow boat with a curved cover of matting."""
    color = rng.choice(("#6f4a2e", "#2f6f8f", "#8f3a2e"))
    m.hull([(-length / 2, 0.5, 0.5, 0.3), (0, 1.3, 0.6), (length / 2, 0.3, 0.6, 0.35)], [palette.CHARCOAL, color], 0.2, axis="z",
           at=(0, 0.2, 0))
    m.hull([(-0.8, 1.1, 0.5), (0.8, 1.1, 0.5)], [THATCH, THATCH], 0.45, axis="z", at=(0, 0.7, -0.3))


def water_tower_stilts(m, _):
    """The village's tank, high on a frame of poles."""
    for x in (-1.2, 1.2):
        for z in (-1.2, 1.2):
            m.rod((x, 0, z), (x * 0.8, 7, z * 0.8), 0.12, shade(PLANK, 0.75), 5)
    m.cylinder(1.5, 2.0, "#8fa8b8", 10, at=(0, 8, 0))
    m.lathe([(9.0, 1.55), (9.8, 0.2)], HUT_RED, sides=10)


# The pieces of a setting.

def _floor(x, z):
    if z > CHANNEL_FROM:
        return MUD
    if abs(x) < 5.2 and z < CHANNEL_FROM - 1:
        return DRY_MUD if (int(z // 3) + int(x // 3)) % 2 else shade(DRY_MUD, 0.95)
    return mix(GRASS, MUD, min(abs(x) / 30, 1))


def bank_edge(m, _, length):
    """The slope of mud from the bank down into the water, along x."""
    m.box((length, -WATER_LEVEL + 0.3, 1.2), shade(MUD, 0.8), at=(0, (WATER_LEVEL - 0.3) / 2, 0.3))


_GROUND_XS = [-220, -70, -30, -16, -10, -6.5, -4.3, -2.6, -0.9, 0.9, 2.6, 4.3, 6.5, 10, 16, 30, 70, 220]


def _banks(site):
    """The bank where the fight is, the channel behind it, and the far bank with its mangroves."""
    zs = [-220, -70, -25, -10, *range(-5, 18, 2), CHANNEL_FROM]
    site.put(nature.ground, 0, 0, 0, _GROUND_XS, zs, _floor, mesh="flat")
    site.put(bank_edge, 0, CHANNEL_FROM, 0, 440, mesh="flat")
    site.scatter(nature.patch, 20, (-5, 5), (-2, 18), 0.7, shade(MUD, 1.1), mesh="flat", scale=(0.5, 1.6))
    site.scatter(reeds, 16, (6, 11), (-2, 18), mirror=True, mesh="flat")
    site.put(nature.ground, 0, 0, 0, [-220, -60, -20, -6, 6, 20, 60, 220], [CHANNEL_FROM - 1, 26, 40, 46],
             water_at, 0.0, mesh="flat", y=WATER_LEVEL)
    site.put(nature.ground, 0, 0, 0, [-220, -60, -20, 20, 60, 220], [46, 90, 240], lambda x, z: GRASS, 0.0, mesh="flat", y=0.1)
    site.scatter(reeds, 10, (7, 16), (CHANNEL_FROM, CHANNEL_FROM + 3), mirror=True, mesh="flat")
    for x in range(-40, 41, 9):
        site.put(mangrove, x + site.rng.uniform(-2, 2), 44 + site.rng.uniform(-3, 3), site.rng.uniform(0, 360),
                 site.rng.uniform(4, 6), mesh="flat", y=WATER_LEVEL)


def _skyline(site):
    site.skyline(nature.mesa, 210, (30, 46), (6, 12), "#7f9f86", step=22)
    for x in (-70, 55):
        site.put(water_tower_stilts, x, 120, 0, mesh="flat", scale=1.3)


def stilt_village(site):
    _banks(site)
    for side in SIDES:
        site.put(stilt_hut, side * 9.5, 12, -90 * side, 5, 4, mesh="flat")
        site.put(stilt_hut, side * 10, 26, 180, 4.5, 3.5, mesh="flat", y=WATER_LEVEL)
    site.put(jetty, -6.5, 24, 0, 10, mesh="flat")
    site.put(sampan, 8, 24, 15, mesh="flat", y=WATER_LEVEL + 0.1)
    site.put(net_rack, 5.4, 5, -90)
    _skyline(site)


def reed_bank(site):
    _banks(site)
    site.scatter(reeds, 14, (5.4, 7), (2, 17), mirror=True)
    site.put(net_rack, -5.6, 9, 90)
    site.put(sampan, -5.8, 15, 80, 6, mesh="flat")
    site.put(mangrove, 11, 10, 0, 6, mesh="flat")
    site.put(mangrove, -12, 3, 140, 5, mesh="flat")
    site.put(stilt_hut, 0, 40, 180, 6, 4, mesh="flat", y=WATER_LEVEL)
    _skyline(site)


def ferry_landing(site):
    _banks(site)
    site.put(surfaces.stripe, 0, 9, 0, 3.2, 20, shade(PLANK, 1.1), mesh="flat")
    for side in SIDES:
        site.put(jetty, side * 4.2, 26, 0, 14, 1.6, mesh="flat")
        site.put(stilt_hut, side * 11, 6, -90 * side, 4, 4, mesh="flat")
    site.put(water_tower_stilts, 9.5, 16, 0, mesh="flat")
    site.put(sampan, -9, 28, -20, 7, mesh="flat", y=WATER_LEVEL + 0.1)
    _skyline(site)


def mangrove_creek(site):
    _banks(site)
    for side in SIDES:
        for z in (3, 11, 17):
            site.put(mangrove, side * site.rng.uniform(7.5, 10), z, site.rng.uniform(0, 360), site.rng.uniform(4.5, 6.5), mesh="flat")
    site.put(net_rack, 5.5, 14, -70)
    _skyline(site)


# The channels of the boat stages.

def _water_plate(site, middle=0.0):
    zs = [PLATE_LENGTH * (i / 4 - 0.5) for i in range(5)]
    site.put(nature.ground, 0, middle, 0, [-220, -60, -24, -8, 8, 24, 60, 220], zs, water_at, 0.0, mesh="flat", y=OPEN_WATER)


def _bank_side(site, side, huts=True):
    half = PLATE_LENGTH / 2
    site.put(nature.ground, 0, 0, 0, sorted([side * 14, side * 70]), [-half, half], lambda x, z: GRASS, 0.0, mesh="flat", y=0.3)
    for z in range(-30, 31, 8):
        site.put(reeds, side * 13.5, z + site.rng.uniform(-2, 2), 0, mesh="flat")
    if huts:
        for z in (-22, 2, 24):
            site.put(stilt_hut, side * 16, z, -90 * side, mesh="flat", y=0.3)


def _village_reach(site):
    _water_plate(site)
    for side in SIDES:
        _bank_side(site, side)


def _mangrove_reach(site):
    _water_plate(site)
    for side in SIDES:
        for z in range(-30, 31, 10):
            site.put(mangrove, side * site.rng.uniform(12, 18), z, site.rng.uniform(0, 360), site.rng.uniform(4.5, 6.5),
                     mesh="flat", y=OPEN_WATER)


def _open_reach(site):
    _water_plate(site)
    _bank_side(site, -1, huts=False)
    for z in (-20, 12):
        site.put(sampan, 12, z, 10, 6, mesh="flat", y=OPEN_WATER + 0.1)


def _landing_stage(site):
    _water_plate(site)
    site.put(jetty, 12, 0, 0, 20, 3, mesh="flat")
    site.put(stilt_hut, 16, 0, -90, mesh="flat", y=0.3)


def horizon(site):
    site.skyline(nature.mesa, 230, (34, 50), (6, 14), "#7f9f86", step=20)
    for x in (-90, -30, 40, 100):
        site.put(water_tower_stilts, x, 170, 0, mesh="flat", scale=1.4)


LIGHTS = {
    "noon": Daylight(sunDirection=(-0.3, 0.7, -0.65), sunColor=(1.0, 0.9, 0.72), ambientSky=(0.42, 0.48, 0.52),
                     ambientGround=(0.40, 0.36, 0.26), skyTop="#5e9cc0", skyMiddle="#bcd8c8", horizon="#f0ecc8",
                     fogStart=24, fogEnd=170, clouds=("#fbf8ec", "#d8dcc0")),
    "dusk": Daylight(sunDirection=(0.5, 0.35, -0.8), sunColor=(1.25, 0.68, 0.40), ambientSky=(0.44, 0.38, 0.50),
                     ambientGround=(0.42, 0.30, 0.24), skyTop="#5a4f8c", skyMiddle="#e2967a", horizon="#ffc98a",
                     fogStart=26, fogEnd=200, clouds=("#ffd6b0", "#c98a8c")),
}

ROUTES = {"village_reach": (_village_reach, _mangrove_reach), "mangrove_reach": (_mangrove_reach, _open_reach),
          "open_reach": (_open_reach, _village_reach)}

DELTA = Place("delta", LIGHTS, (stilt_village, reed_bank, ferry_landing, mangrove_creek), horizon, ROUTES, _landing_stage, "boat")
