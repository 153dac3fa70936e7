"""A concrete dam high in snowy mountains, the pass that climbs to it, and the green reservoir behind it, fought from
a boat."""

from kit import glow, mix, palette, shade

from . import nature, surfaces, works
from .site import PLATE_LENGTH, Daylight, Place

CONCRETE, CONCRETE_DARK, ASPHALT = "#cfc9bb", "#a39d90", "#6d6f78"
SNOW, SNOW_SHADE, GRANITE, PINE = "#f6f8fb", "#c9d6e6", "#7e8696", "#2f6b4f"
ALPINE, ALPINE_DEEP = "#3fd0b8", "#15708c"
RUST = "#b4482c"
SIDES = (-1, 1)
WATER_LEVEL = -3.0  # of the reservoir below the crest
OPEN_WATER = -0.25  # where the boats float


def water_at(x, z):
    return glow(mix(ALPINE, ALPINE_DEEP, min((abs(x) + max(z, 0) * 0.25) / 45, 1)))


def _snowy(x, z):
    """Snow out beyond the road, trodden grey near it."""
    return mix(SNOW_SHADE, SNOW, min(max(abs(x) - 6, 0) / 10, 1))


# Things of the dam. Each draws one at the origin; fronts face +z.

def parapet(m, _, length):
    """The crest's low concrete wall, along z, with a lamp post now and then."""
    m.box((0.5, 1.0, length), CONCRETE, 0.05, at=(0, 0.5, 0))
    m.box((0.62, 0.12, length), CONCRETE_DARK, at=(0, 1.04, 0))
    for i in range(int(length / 8)):
        z = (i + 0.5) * 8 - length / 2
        m.rod((0, 1.0, z), (0, 4.2, z), 0.07, palette.GUNMETAL, 5)
        m.box((0.3, 0.16, 0.3), glow("#fff3c0"), at=(0, 4.25, z))


def dam_face(m, _, width, height):
    """The wall seen from the crest's far end: a curved concrete face, its buttresses and a band of rust."""
    m.box((width, height, 5), CONCRETE, at=(0, height / 2, -2.5), taper=0.92)
    for i in range(-3, 4):
        m.box((1.1, height, 1.2), CONCRETE_DARK, at=(i * width / 8, height / 2, 0.3))
    m.box((width + 0.6, 0.9, 5.6), shade(CONCRETE, 1.05), at=(0, height + 0.45, -2.5))
    m.box((width, 0.6, 0.1), RUST, at=(0, height * 0.35, 0.95))


def intake_tower(m, _, height=14.0):
    """A round tower rising out of the water, with a hut on top and a footbridge stub."""
    m.cylinder(2.2, height, CONCRETE, 10, taper=0.86, at=(0, height / 2, 0))
    for y in (0.3, 0.6):
        m.ring(2.1 - y * 0.4, 0.1, 0.3, RUST, 10, at=(0, height * y, 0))
    m.box((3.4, 2.4, 3.4), palette.WHITE, 0.08, at=(0, height + 1.2, 0))
    m.box((3.8, 0.3, 3.8), RUST, at=(0, height + 2.55, 0))
    m.box((2.4, 0.6, 0.1), palette.GLASS, at=(0, height + 1.4, 1.72))


def sluice_gantry(m, _, span=16.0):
    """Four gates between concrete piers, and the crane that runs over them."""
    for i in range(5):
        x = (i / 4 - 0.5) * span
        m.box((1.4, 7, 2.4), CONCRETE, at=(x, 3.5, 0))
        if i < 4:
            m.box((span / 4 - 1.5, 4.2, 0.4), shade(RUST, 0.9), at=(x + span / 8, 2.6, 0.2))
            for y in (1.4, 2.6, 3.8):
                m.box((span / 4 - 1.5, 0.14, 0.5), RUST, at=(x + span / 8, y, 0.25))
    m.box((span + 1.6, 0.6, 1.4), palette.YELLOW, at=(0, 7.6, 0))
    for side in m.mirrored():
        m.box((0.4, 2.4, 0.4), palette.YELLOW, at=(span / 2 + 0.4, 8.6, 0))
    m.box((2.6, 1.8, 1.8), palette.YELLOW, 0.06, at=(span * 0.2, 8.8, 0))


def pylon(m, _, height=16.0):
    """A lattice pylon carrying the power lines off the dam."""
    for x in (-1.4, 1.4):
        m.beam((x, 0, 0), (x * 0.25, height, 0), 0.22, palette.STEEL)
    for y in range(2, int(height), 3):
        w = 1.4 * (1 - 0.75 * y / height)
        m.beam((-w, y, 0), (w, y + 2.6, 0), 0.09, palette.STEEL)
        m.beam((w, y, 0), (-w, y + 2.6, 0), 0.09, palette.STEEL)
    for y, reach in ((height * 0.72, 3.6), (height * 0.9, 2.6)):
        m.box((reach * 2, 0.3, 0.3), palette.STEEL, at=(0, y, 0))


def snow_bank(m, rng, length):
    """Ploughed snow along z, lumpy on top."""
    for i in range(int(length / 2.4)):
        z = (i + 0.5) * 2.4 - length / 2
        m.sphere(rng.uniform(1.0, 1.6), SNOW, 7, 3, dome=True, at=(0, 0, z), scale=(1, 0.6, 1.2))


def avalanche_shed(m, _, rock):
    """A concrete roof on pillars over the road, dug into the mountain on its uphill side."""
    m.box((14, 0.9, 12), CONCRETE, at=(0, 6.2, 0))
    m.box((14.4, 0.5, 12.4), SNOW, at=(0, 6.9, 0))
    for x in (-6.4, 6.4):
        for z in (-4.5, 0, 4.5):
            m.box((0.7, 5.8, 0.7), CONCRETE_DARK, at=(x, 2.9, z))
    m.lathe([(0, 9), (6, 7), (12, 4), (16, 0)], [rock, shade(rock, 1.1), SNOW], 7, at=(-11, 0, 0))


def powerhouse(m, _, width=18.0):
    """The turbine hall at the dam's foot: a long block with tall windows and three penstocks running into it."""
    m.box((width, 8, 9), shade(CONCRETE, 0.96), at=(0, 4, -4.5))
    m.box((width + 0.4, 0.6, 9.4), RUST, at=(0, 8.3, -4.5))
    for i in range(6):
        m.box((1.4, 4.2, 0.1), palette.GLASS, at=((i - 2.5) * width / 6.5, 4.6, 0.02))
    for x in (-5, 0, 5):
        m.cylinder(0.8, 10, palette.GUNMETAL, 8, axis="z", at=(x, 6.5, -14), rot=(-20, 0, 0))


# The pieces of a setting.

def _crest(site):
    """The road along the top of the dam: the reservoir far below on one side, the valley on the other."""
    xs = [-7.5, -5.6, -4.3, -2.6, -0.9, 0.9, 2.6, 4.3, 5.6, 7.5]
    zs = [-60, -25, -10, *range(-5, 24, 2), 26, 30, 36, 45, 60, 90]
    site.put(nature.ground, 0, 0, 0, xs, zs, lambda x, z: ASPHALT if abs(x) < 5.6 else CONCRETE, mesh="flat")
    site.put(nature.ground, 0, 0, 0, [-220, -60, -20, -7.5, 7.5, 20, 60, 220], [-220, -30, 0, 30, 60, 240],
             lambda x, z: water_at(x, z) if x < 0 else mix(PINE, SNOW, min(abs(z) / 80, 1)), mesh="flat", y=WATER_LEVEL * 4)
    for side in SIDES:
        site.put(parapet, side * 6.6, 10, 0, 34, mesh="flat")
        site.put(surfaces.stripe, side * 4.8, 10, 0, 0.16, 30, palette.YELLOW, mesh="flat")
    site.scatter(surfaces.crack, 12, (-4.5, 4.5), (-1, 16), shade(ASPHALT, 0.75), mesh="flat")
    site.scatter(nature.patch, 10, (-5, 5), (0, 20), 0.6, SNOW_SHADE, mesh="flat", scale=(0.5, 1.4))


def _peaks(site, near=True):
    """Snowy mountains all round, close and tall straight ahead."""
    site.skyline(nature.mountain, 150 if near else 200, (30, 46), (40, 70), GRANITE, step=15)
    for x in (-70, -40, 45, 80):
        site.put(nature.mountain, x, 95 + site.rng.uniform(-10, 10), 0, 26, 48, shade(GRANITE, 0.9), mesh="flat")


def crest(site):
    _crest(site)
    site.put(intake_tower, -22, 26, 0, 16, mesh="flat", y=WATER_LEVEL * 4)
    site.put(works.street_lamp, 5.4, 4, -90)
    site.put(pylon, 16, 30, 20, 18, mesh="flat")
    _peaks(site)


def spillway(site):
    _crest(site)
    site.put(sluice_gantry, 0, 30, 180, 18, mesh="flat")
    site.put(intake_tower, -26, 44, 0, 12, mesh="flat", y=WATER_LEVEL * 4)
    for z in (14, 26):
        site.put(works.street_lamp, -5.4, z, 90)
    _peaks(site)


def _pass_ground(site):
    site.ground(lambda x, z: ASPHALT if abs(x) < 5 else _snowy(x, z))
    for side in SIDES:
        site.put(snow_bank, side * 6.4, 8, 0, 24, mesh="flat")
        site.put(surfaces.stripe, side * 4.4, 8, 0, 0.16, 30, palette.WHITE, mesh="flat")
        for z in (-6, 16, 34):
            site.put(nature.mountain, side * (16 + site.rng.uniform(0, 4)), z, 0, 9, 22, GRANITE, mesh="flat")
    site.scatter(nature.pine, 10, (10, 22), (8, 60), mirror=True, mesh="flat", scale=(0.9, 1.5))
    site.scatter(nature.rock, 12, (6.5, 9), (0, 24), 1.1, GRANITE, mirror=True, mesh="flat", scale=(0.6, 1.6))


def mountain_pass(site):
    _pass_ground(site)
    site.put(avalanche_shed, 0, 34, 180, GRANITE, mesh="flat")
    site.put(works.guard_rail, 5.4, 26, 0, 12)
    _peaks(site)


def powerhouse_yard(site):
    site.ground(lambda x, z: CONCRETE_DARK if abs(x) < 6 and z < 26 else _snowy(x, z))
    site.put(powerhouse, 0, 32, 180, 20, mesh="flat")
    site.put(dam_face, 0, 52, 180, 46, 30, mesh="flat")
    for side in SIDES:
        site.put(pylon, side * 14, 22, 0, 16, mesh="flat")
        site.put(snow_bank, side * 7.4, 10, 0, 20, mesh="flat")
    site.scatter(nature.pine, 8, (12, 24), (0, 30), mirror=True, mesh="flat", scale=(0.9, 1.4))
    site.scatter(nature.patch, 14, (-5.5, 5.5), (0, 22), 0.7, shade(CONCRETE_DARK, 0.85), mesh="flat", scale=(0.5, 1.6))
    _peaks(site, near=False)


# The reservoir of the boat stages.

def _water_plate(site, middle=0.0):
    zs = [PLATE_LENGTH * (i / 4 - 0.5) for i in range(5)]
    site.put(nature.ground, 0, middle, 0, [-220, -60, -24, -8, 8, 24, 60, 220], zs, water_at, 0.0, mesh="flat", y=OPEN_WATER)


def _shores(site, gap):
    """Rock and pines falling into the water on both sides."""
    for side in SIDES:
        for z in (-24, 0, 24):
            site.put(nature.mountain, side * (gap + site.rng.uniform(6, 10)), z + site.rng.uniform(-5, 5), 0,
                     site.rng.uniform(9, 13), site.rng.uniform(14, 26), GRANITE, mesh="flat", y=OPEN_WATER)
        site.scatter(nature.pine, 4, (gap + 2, gap + 6), (-30, 30), mesh="flat", scale=(1, 1.5))


def _reservoir(site):
    _water_plate(site)
    _shores(site, 20)


def _gorge(site):
    _water_plate(site)
    _shores(site, 11)


def _tower_reach(site):
    _water_plate(site)
    site.put(intake_tower, 17, 6, 0, 12, mesh="flat", y=OPEN_WATER - 2)
    _shores(site, 26)


def _jetty(site):
    _water_plate(site)
    site.put(nature.ground, 0, 0, 0, [10, 14], [-10, 10], lambda x, z: palette.WOOD, 0.0, mesh="flat", y=0.3)
    site.put(powerhouse, 18, 0, -90, 12, mesh="flat")


def horizon(site):
    site.skyline(nature.mountain, 210, (34, 48), (50, 80), GRANITE, step=15)
    site.put(dam_face, 0, 190, 180, 60, 34, mesh="flat")


LIGHTS = {
    "noon": Daylight(sunDirection=(-0.25, 0.85, -0.46), sunColor=(1.0, 0.96, 0.9), ambientSky=(0.42, 0.52, 0.72),
                     ambientGround=(0.40, 0.40, 0.44), skyTop="#1c6fd6", skyMiddle="#8cc4f2", horizon="#eaf4ff",
                     fogStart=50, fogEnd=280, clouds=("#ffffff", "#d6e4f4")),
    "dusk": Daylight(sunDirection=(0.5, 0.42, -0.76), sunColor=(1.15, 0.72, 0.62), ambientSky=(0.40, 0.36, 0.62),
                     ambientGround=(0.36, 0.32, 0.40), skyTop="#34407e", skyMiddle="#c68ab0", horizon="#ffd0c0",
                     fogStart=30, fogEnd=220, clouds=("#ffe6e6", "#b884b0")),
}

ROUTES = {"reservoir": (_reservoir, _tower_reach), "gorge": (_gorge, _reservoir)}

DAM = Place("dam", LIGHTS, (crest, spillway, mountain_pass, powerhouse_yard), horizon, ROUTES, _jetty, "boat")
