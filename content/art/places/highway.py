"""A highway through red canyon country: roadblocks on foot, and the open road from the back of a truck."""

import math

from kit import mix

from . import market, nature, surfaces, town, works
from .site import PLATE_LENGTH, Daylight, Place

EARTH, ROCK, ASPHALT = "#e3a268", "#cf6a45", "#a7a3ab"
CHALK = "#f7f1dc"
HALF_ROAD = 5.6


def _water(x, _):
    return mix("#5fe0f0", "#2a9cf0", min(abs(x) / 30, 1))


def _road(site, middle=0.0, rails=((-0.5, 0.5),), is_flooded=False):
    """One plate's length of road and roadside. `rails` are the stretches that have guard rails, as shares of it."""
    def roadside(side, zs):
        # Beyond the shoulder: dry land, or the flood.
        beyond = sorted(side * x for x in (9.5, 13, 24, 60, 220))
        site.put(nature.ground, 0, middle, 0, beyond, zs[::2], _water if is_flooded else lambda x, z: EARTH, mesh="flat")
        for z in zs[1::2]:
            site.put(surfaces.stripe, side * (HALF_ROAD - 0.5), middle + z, 0, 0.18, PLATE_LENGTH / 8, "#ffd23f", mesh="flat")
            site.put(surfaces.stripe, side * 1.75, middle + z, 0, 0.16, 3.6, CHALK, mesh="flat")
        for start, end in rails:
            site.put(works.guard_rail, side * (HALF_ROAD + 0.2), middle + PLATE_LENGTH * (start + end) / 2, 0, PLATE_LENGTH * (end - start))

    zs = site.road(middle, 16, HALF_ROAD, ASPHALT, (HALF_ROAD, 7.5, 9.5), lambda x, z: EARTH, roadside)
    along = (middle + zs[0] + 2, middle + zs[-1] - 2)
    site.scatter(nature.patch, 14, (-4.6, 4.6), along, 0.45, "#9a96a1", mesh="flat", scale=(0.5, 1.6))
    if is_flooded:
        return
    site.scatter(nature.rock, 14, (11, 20), along, 1.3, ROCK, mirror=True, mesh="flat", scale=(0.5, 2))
    site.scatter(nature.cactus, 8, (10.5, 16), along, mirror=True, mesh="flat")
    site.scatter(nature.bush, 8, (10.5, 18), along, "#8fa045", mirror=True, mesh="flat")


def _cliffs(site, middle, gap, heights):
    for side in (-1, 1):
        for z in (-22, 0, 22):
            radius = site.rng.uniform(6, 9)
            site.put(nature.mesa, side * (gap + radius * 1.9), middle + z + site.rng.uniform(-4, 4), 0, radius,
                     site.rng.uniform(*heights), ROCK, mesh="flat")


def _lamps(site, zs):
    for i, z in enumerate(zs):
        side = 1 if i % 2 else -1
        site.put(works.street_lamp, side * 6.3, z, -90 * side)


def _canyon(site):
    _road(site)
    _cliffs(site, 0, 6.5, (12, 22))


def _signs(site):
    _road(site)
    _cliffs(site, 0, 12, (8, 16))
    site.put(works.gantry, 0, 0, 180)


def _overpass(site):
    _road(site)
    _cliffs(site, 0, 9, (10, 13))
    site.put(works.overpass, 0, 0)


def _wind_farm(site):
    _road(site)
    for x, z in ((-13, -20), (15, 2), (-24, 14), (30, 26)):
        site.put(works.turbine, x, z, site.rng.uniform(160, 200), mesh="flat")
    for z in (-3, -1, 1, 3):
        site.put(works.power_pole, -7.2, z * PLATE_LENGTH / 8, 0, PLATE_LENGTH / 4)


def _billboards(site):
    _road(site)
    _lamps(site, (-25, -8, 8, 25))
    site.put(works.billboard, 10, -12, 195)
    site.put(works.billboard, -10, 16, 165)


def _lake(site):
    _road(site, is_flooded=True)
    site.scatter(nature.rock, 10, (14, 40), (-30, 30), 3, ROCK, mirror=True, mesh="flat", scale=(0.5, 2))


def _causeway(site):
    _lake(site)
    _lamps(site, (-25, -8, 8, 25))
    for x, z in ((-8.2, -16), (8.2, -2), (-8.2, 18), (8.2, 30)):
        site.put(nature.palm, x, z, -90 * math.copysign(1, x), site.rng.uniform(6, 8))


def _lake_bridge(site):
    _lake(site)
    site.put(works.truss, 0, -21, 0, 6, "#f2f0e8")


def _freight_train(site):
    _road(site)
    site.put(surfaces.rails, 9, 0, 90, PLATE_LENGTH, mesh="flat")
    for i in range(8):
        site.put(market.wagon, 9, (i - 3.5) * 6.8, 90, i % 3 == 0, mesh="flat")
    site.put(town.water_tower, -12, 6, mesh="flat")


def _freight_yard(site):
    _road(site)
    site.put(surfaces.rails, 9, 0, 90, PLATE_LENGTH, mesh="flat")
    for z, levels in ((-24, 2), (-17, 1), (-10, 3), (10, 2), (17, 3), (24, 1)):
        for level in range(levels):
            site.put(works.container, -7.5, z, 90, y=level * 2.45, mesh="flat")
    site.put(works.crane, 0, 0, 180, scale=1.2)


def _rock_arch(site):
    _road(site)
    _cliffs(site, 0, 14, (14, 26))
    site.put(nature.arch, 0, 0, site.rng.uniform(-12, 12), 13, 17, ROCK, mesh="flat")


def _spires(site):
    _road(site)
    for i in range(10):
        site.put(nature.mesa, site.rng.uniform(11, 22) * (-1) ** i, i * 6.4 - 29, 0, site.rng.uniform(1.3, 2.4), site.rng.uniform(10, 24), ROCK, mesh="flat")


def _station(site):
    _road(site, rails=((-0.5, -0.1), (0.45, 0.5)))
    site.put(works.filling_station, 0, 11, 180)
    site.put(works.billboard, 9, 30, 190)


def horizon(site):
    for side in (-1, 1):
        for x, z in ((24, 215), (60, 190), (105, 150), (150, 70), (160, -30), (70, -170)):
            site.put(nature.mesa, side * x, z + site.rng.uniform(-10, 10), 0, site.rng.uniform(12, 20), site.rng.uniform(22, 44), ROCK, mesh="flat")


def _roadblock(site, cliffs=(12, 22), containers=(-1, 1), is_flooded=False):
    """The stretch of road on which every stage on foot is fought. The rails are open where the enemies come in."""
    _road(site, rails=((-0.5, 0.15), (0.32, 0.5)), is_flooded=is_flooded)
    for middle in (-1, 1, 2):
        _road(site, middle * PLATE_LENGTH, is_flooded=is_flooded and middle < 1)
    if cliffs:
        _cliffs(site, 52, 6, cliffs)
    site.scatter(nature.rock, 50, (-5.4, 5.4), (-1, 18), 0.08, ROCK, scale=(0.4, 1.5))
    site.scatter(surfaces.crack, 18, (-4.5, 4.5), (-1, 16), "#726e7c", mesh="flat")
    site.scatter(nature.patch, 18, (3.2, 5.4), (0, 26), 0.6, "#d9a878", mirror=True, mesh="flat", scale=(0.5, 1.6))
    site.put(surfaces.tracks, site.rng.uniform(-1, 1), -4, 0, 19, "#8f8b97", 1.3, 0.18, mesh="flat")
    for side in containers:
        site.put(works.container, side * 5.4, 13.4, -90 * side, solid=True)
    horizon(site)


def junction(site):
    _roadblock(site)
    _lamps(site, (15.5, 22, 38, 52))
    for x in (-3.4, 0, 3.4):
        site.put(surfaces.arrow, x, 5, 0, CHALK, mesh="flat")
    site.put(works.gantry, 0, 25, 180)
    site.put(works.overpass, 0, 44, mesh="flat")


def tunnel(site):
    _roadblock(site, (20, 30), containers=(1,))
    _lamps(site, (15.5, 22))
    site.put(works.tunnel, 0, 32, 180, ROCK)
    for x, y, z, radius, height in ((-13, 0, 33, 4.2, 17), (13.5, 0, 34, 4.4, 20), (-4.5, 9, 38, 4.5, 9), (4, 9, 39, 5, 12)):
        site.put(nature.mesa, x, z, 0, radius, height, ROCK, y=y, mesh="flat")
    for x, z in ((-8, 12), (-7.5, 25), (8, 26)):
        site.put(nature.rock, x, z, 0, 3, ROCK)


def station(site):
    _roadblock(site, None, containers=())
    site.put(surfaces.crossing, 0, 3.5, 0, 10, CHALK, mesh="flat")
    site.put(works.filling_station, 0, 30, 180)
    site.put(works.billboard, 7.5, 23, 200)
    site.put(town.wind_pump, -6.5, 44, 180, mesh="flat")
    site.put(town.water_tower, 9, 58, 180, mesh="flat")
    site.scatter(nature.cactus, 6, (6.4, 8), (8, 15), mirror=True)
    for z in (15, 28):
        site.put(works.power_pole, -6.2, z, 0, 13)


def bridge(site):
    _roadblock(site, None, containers=(), is_flooded=True)
    _cliffs(site, 72, 7, (14, 26))
    for z in (2, 8, 14):
        site.put(surfaces.stripe, 0, z, 0, 2 * HALF_ROAD, 0.14, "#726e7c", mesh="flat")
    site.put(works.truss, 0, 4, 0, 5, "#2f9aa8")


def toll(site):
    _roadblock(site, (8, 14))
    _lamps(site, (15.5, 22, 40, 54))
    for z in (2.5, 3.2, 3.9):
        site.put(surfaces.stripe, 0, z, 0, 10, 0.22, "#ffd23f", mesh="flat")
    site.put(works.toll_gate, 0, 29, 180)
    site.put(works.billboard, -9, 38, 168)


LIGHTS = {
    "noon": Daylight(skyTop="#1f8fd8", skyMiddle="#6fcbe0", horizon="#fbe3bd", fogStart=30, fogEnd=230),
    "evening": Daylight(sunDirection=(0.36, 0.58, -0.73), sunColor=(1.2, 0.84, 0.52), ambientSky=(0.40, 0.38, 0.64), skyTop="#5560c8",
                        skyMiddle="#e596a8", horizon="#ffc88a", fogStart=30, fogEnd=230, clouds=("#ffe9d2", "#f0a3a0")),
}

ROUTES = {"canyon": (_canyon, _signs, _overpass), "plains": (_wind_farm, _billboards), "lake": (_causeway, _lake_bridge),
          "freight": (_freight_train, _freight_yard), "arches": (_rock_arch, _spires)}

HIGHWAY = Place("highway", LIGHTS, (junction, tunnel, station, bridge, toll), horizon, ROUTES, _station)
