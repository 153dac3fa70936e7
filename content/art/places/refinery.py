"""An oil refinery on a dusty plain: storage tanks, distillation columns, pipe racks and flare stacks burning under a
hazy sky, and the service road through it, fought from the back of a truck."""

from kit import glow, mix, palette, shade

from . import nature, surfaces, works
from .site import PLATE_LENGTH, Daylight, Place

ASPHALT, OILY, DUST, DUST_DARK = "#5e5a5c", "#3e3a3e", "#c7a77a", "#a8875e"
TANK, TANK_SHADE, PIPE_YELLOW, PIPE_RED = "#e4e2da", "#b9b8b2", "#f2b62a", "#c8402e"
RUST = "#9a4a2a"
FLAME, FLAME_CORE = glow("#ff7a1e"), glow("#ffe27a")
SIDES = (-1, 1)
HALF_ROAD = 5.6


def _floor(x, z):
    """Stained concrete where the fight is, the dusty plain beyond."""
    if abs(x) < 6 and -4 < z < 26:
        return OILY if (int(z // 3) + int((x + 6) // 3)) % 3 == 0 else ASPHALT
    return mix(DUST, DUST_DARK, min((abs(x) + max(z, 0)) / 80, 1))


# Things of the refinery. Each draws one at the origin; fronts face +z.

def storage_tank(m, _, radius, height, color=TANK):
    """A squat tank with a domed roof, a red band and a stair winding up its side."""
    m.cylinder(radius, height, color, 12, at=(0, height / 2, 0))
    m.lathe([(height, radius), (height + radius * 0.18, radius * 0.6), (height + radius * 0.25, 0)], shade(color, 0.95), 12)
    m.ring(radius + 0.02, 0.1, 0.5, PIPE_RED, 12, at=(0, height * 0.7, 0))
    for i in range(6):
        y = height * (i + 0.5) / 6
        m.box((1.1, 0.12, 0.5), palette.GUNMETAL, at=(radius * 0.3 - i * 0.35, y, radius + 0.2), rot=(0, 0, -25))


def column(m, _, height, radius=1.1):
    """A distillation column with platforms and a ladder cage."""
    m.cylinder(radius, height, palette.SILVER, 10, at=(0, height / 2, 0))
    m.lathe([(height, radius), (height + 0.8, radius * 0.5), (height + 1.2, 0)], palette.SILVER, 10)
    for y in range(4, int(height), 5):
        m.ring(radius + 0.5, 0.5, 0.12, PIPE_YELLOW, 10, at=(0, y, 0))
    m.rod((radius + 0.3, 0, 0), (radius + 0.3, height, 0), 0.06, PIPE_YELLOW, 4)


def flare_stack(m, _, height):
    """A thin stack held by guy wires, burning at its top."""
    m.cylinder(0.45, height, palette.STEEL, 8, taper=0.7, at=(0, height / 2, 0))
    for y in range(int(height * 0.3), int(height), int(height * 0.3)):
        m.ring(0.5, 0.06, 0.3, PIPE_RED, 8, at=(0, y, 0))
    m.lathe([(0, 0.35), (1.4, 0.8), (2.8, 0.45), (3.8, 0)], [FLAME, FLAME, FLAME_CORE], 7, at=(0, height, 0))
    for x, z in ((4, 0), (-2, 3.5), (-2, -3.5)):
        m.rod((x, 0, z), (0, height * 0.8, 0), 0.03, palette.CHARCOAL, 3)


def pipe_rack(m, _, length, tiers=3):
    """Steel bents along x carrying bundles of coloured pipes."""
    bents = int(length / 6) + 1
    for i in range(bents):
        x = (i / (bents - 1) - 0.5) * length
        for z in (-1.3, 1.3):
            m.box((0.3, 2.2 * tiers + 0.6, 0.3), RUST, at=(x, 1.1 * tiers + 0.3, z))
        for tier in range(tiers):
            m.box((0.3, 0.3, 3.0), RUST, at=(x, 2.2 * (tier + 1), 0))
    for tier in range(tiers):
        for k, color in enumerate((PIPE_YELLOW, palette.SILVER, PIPE_RED, palette.SILVER)):
            m.cylinder(0.22, length, color, 6, axis="x", at=(0, 2.2 * (tier + 1) + 0.35, -0.9 + 0.6 * k))


def pipeline(m, _, length):
    """Two fat pipes on low saddles, along z."""
    for x, color in ((-0.7, palette.SILVER), (0.7, PIPE_YELLOW)):
        m.cylinder(0.45, length, color, 8, axis="z", at=(x, 0.9, 0))
    for i in range(int(length / 5)):
        m.box((2.4, 0.5, 0.4), palette.CHARCOAL, at=(0, 0.25, (i + 0.5) * 5 - length / 2))


def cracker(m, rng):
    """A boxy unit of heaters and stacks, the heart of the plant."""
    m.box((10, 6, 6), shade(palette.GUNMETAL, 1.1), at=(0, 3, 0))
    m.box((10.4, 0.4, 6.4), PIPE_YELLOW, at=(0, 6.2, 0))
    for x in (-3.5, 0, 3.5):
        m.cylinder(0.5, 8, palette.CHARCOAL, 8, at=(x, 10, -1.5))
        m.ring(0.55, 0.06, 0.4, PIPE_RED, 8, at=(x, 13.5, -1.5))
    for x in (-4, -1.5, 1, 3.5):
        m.box((1.4, 1.8, 0.1), glow("#ffb060"), at=(x, 2.4, 3.02))


# The pieces of a setting.

def _grounds(site, fences=True):
    site.ground(_floor)
    site.scatter(nature.patch, 16, (-5.5, 5.5), (-1, 22), 0.8, "#2c282c", mesh="flat", scale=(0.6, 2))
    site.scatter(surfaces.crack, 12, (-4.5, 4.5), (-1, 16), "#2c282c", mesh="flat")
    site.scatter(nature.bush, 8, (12, 30), (0, 60), "#8b7a44", mirror=True, mesh="flat")
    if fences:
        for side in SIDES:
            site.put(surfaces.stripe, side * 5.2, 10, 0, 0.2, 30, PIPE_YELLOW, mesh="flat")


def _skyline(site):
    """Columns and flares far off, and a low line of brown hills."""
    site.skyline(nature.mesa, 220, (20, 32), (8, 14), "#9c7650", step=20)
    for x in (-90, -55, 40, 75, 110):
        site.put(column, x, 150 + site.rng.uniform(-15, 15), 0, site.rng.uniform(22, 34), 2.2, mesh="flat")
    for x in (-70, 95):
        site.put(flare_stack, x, 170, 0, 40, mesh="flat")


def tank_farm(site):
    _grounds(site)
    for side in SIDES:
        site.put(storage_tank, side * 14, 10, 0, 5, 7, mesh="flat")
        site.put(storage_tank, side * 16, 27, 0, 6.5, 9, TANK_SHADE if side < 0 else TANK, mesh="flat")
    site.put(pipeline, 0, 32, 90, 30, mesh="flat")
    site.put(flare_stack, 8, 44, 0, 26, mesh="flat")
    _skyline(site)


def cracking_unit(site):
    _grounds(site)
    site.put(cracker, 0, 34, 180, mesh="flat")
    for x, height in ((-11, 26), (-7.5, 20), (10, 30)):
        site.put(column, x, 24, 0, height, mesh="flat")
    for side in SIDES:
        site.put(works.street_lamp, side * 5.6, 6, -90 * side)
    _skyline(site)


def pipe_alley(site):
    _grounds(site, fences=False)
    for z in (26, 40):
        site.put(pipe_rack, 0, z, 0, 30, 3 if z < 30 else 2, mesh="flat")
    for side in SIDES:
        site.put(pipeline, side * 7.6, 8, 0, 26, mesh="flat")
        site.put(column, side * 13, 16, 0, 22, mesh="flat")
    _skyline(site)


def loading_bay(site):
    _grounds(site)
    site.put(surfaces.rails, 10, 10, 90, 60, mesh="flat")
    for z in (-4, 10, 24):
        site.put(storage_tank, 10, z, 0, 1.4, 9, PIPE_YELLOW, mesh="flat")
    site.put(pipe_rack, -10, 20, 90, 24, 2, mesh="flat")
    site.put(storage_tank, -18, 40, 0, 7, 10, mesh="flat")
    site.put(flare_stack, 4, 52, 0, 30, mesh="flat")
    _skyline(site)


# The service road of the vehicle stages.

def _road(site, middle=0.0):
    def lane_marks(side, zs):
        for z in zs[1::2]:
            site.put(surfaces.stripe, side * 1.75, middle + z, 0, 0.16, 3.6, palette.WHITE, mesh="flat")

    site.road(middle, 8, HALF_ROAD, ASPHALT, (HALF_ROAD, 9, 20, 60, 220), lambda x, z: DUST, lane_marks)
    site.scatter(nature.patch, 10, (-4.6, 4.6), (middle - 30, middle + 30), 0.6, OILY, mesh="flat", scale=(0.5, 1.6))


def _pipeline_run(site):
    _road(site)
    for side in SIDES:
        site.put(pipeline, side * 7.5, 0, 0, PLATE_LENGTH, mesh="flat")


def _tank_row(site):
    _road(site)
    for z in (-22, 0, 22):
        site.put(storage_tank, -16, z, 0, 6, 8, mesh="flat")
    site.put(pipe_rack, 12, 0, 90, 50, 2, mesh="flat")


def _flare_field(site):
    _road(site)
    for x, z in ((-14, -18), (16, 4), (-20, 24)):
        site.put(flare_stack, x, z, 0, 24, mesh="flat")
    site.put(pipeline, 7.5, 0, 0, PLATE_LENGTH, mesh="flat")


def _columns(site):
    _road(site)
    for x, z, height in ((-12, -20, 28), (-10, 4, 22), (13, 14, 30), (11, -8, 18)):
        site.put(column, x, z, 0, height, mesh="flat")


def _gate(site):
    _road(site)
    site.put(works.toll_gate, 0, 8, 180)
    site.put(storage_tank, 15, 10, 0, 5, 6, mesh="flat")


def horizon(site):
    site.skyline(nature.mesa, 230, (24, 34), (10, 16), "#9c7650", step=20)
    for x in (-120, -60, 70, 130):
        site.put(flare_stack, x, 200, 0, 44, mesh="flat")


LIGHTS = {
    "haze": Daylight(sunDirection=(-0.3, 0.75, -0.58), sunColor=(1.0, 0.84, 0.6), ambientSky=(0.44, 0.42, 0.48),
                     ambientGround=(0.44, 0.34, 0.26), skyTop="#5d8fc2", skyMiddle="#d7c39a", horizon="#f0d6a8",
                     fogStart=24, fogEnd=200, clouds=("#f4e6cc", "#cdb48e")),
    "flare": Daylight(sunDirection=(0.46, 0.36, -0.81), sunColor=(1.25, 0.6, 0.36), ambientSky=(0.38, 0.28, 0.44),
                      ambientGround=(0.46, 0.30, 0.22), skyTop="#2c2450", skyMiddle="#b6485a", horizon="#ff9a56",
                      fogStart=20, fogEnd=190, clouds=("#ffb48a", "#7a3a52")),
}

ROUTES = {"pipeline": (_pipeline_run, _tank_row), "flares": (_flare_field, _columns)}

REFINERY = Place("refinery", LIGHTS, (tank_farm, cracking_unit, pipe_alley, loading_bay), horizon, ROUTES, _gate)
