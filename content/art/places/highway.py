"""A highway through red canyon country: roadblocks on foot, and the open road from the back of a truck."""

from . import nature, town, works
from .site import PLATE_LENGTH, Daylight, Place

EARTH, ROCK, ASPHALT = "#e3a268", "#cf6a45", "#9a97a3"
HALF_ROAD = 5.6


def _stripe(m, _, width, length, color):
    m.panel((width, length), color, at=(0, 0.025, 0), rot=(-90, 0, 0))


def _road(site, middle=0.0, rails=((-0.5, 0.5),)):
    """One plate's length of road and roadside. `rails` are the stretches that have guard rails, as shares of it."""
    steps = 16
    zs = [PLATE_LENGTH * (i / steps - 0.5) for i in range(steps + 1)]
    site.put(nature.ground, 0, middle, 0, [HALF_ROAD * i / 2 for i in range(-2, 3)], zs, lambda x, z: ASPHALT, mesh="flat")
    for side in (-1, 1):
        xs = sorted(side * x for x in (HALF_ROAD, 8, 13, 24, 60, 220))
        site.put(nature.ground, 0, middle, 0, xs, zs[::2], lambda x, z: EARTH, mesh="flat")
        for z in zs[1::2]:
            site.put(_stripe, side * (HALF_ROAD - 0.5), middle + z, 0, 0.18, PLATE_LENGTH / 8, "#ffd23f", mesh="flat")
            site.put(_stripe, side * 1.75, middle + z, 0, 0.16, 3.6, "#f7f1dc", mesh="flat")
        for start, end in rails:
            site.put(works.guard_rail, side * (HALF_ROAD + 0.2), middle + PLATE_LENGTH * (start + end) / 2, 0, PLATE_LENGTH * (end - start))
    along = (middle + zs[0] + 2, middle + zs[-1] - 2)
    site.scatter(nature.patch, 14, (-4.6, 4.6), along, 0.6, "#8b8896", mesh="flat", scale=(0.5, 1.6))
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


def _open_road(site):
    _road(site)
    _lamps(site, (-25, -8, 8, 25))
    site.put(works.billboard, 11, 4, 195)


def _signs(site):
    _road(site)
    _cliffs(site, 0, 22, (8, 16))
    site.put(works.gantry, 0, 0, 180)


def _canyon(site):
    _road(site)
    _cliffs(site, 0, 6.5, (12, 22))


def _bridge(site):
    _road(site)
    _cliffs(site, 0, 9, (10, 13))
    site.put(works.overpass, 0, 0)


def _station(site):
    _road(site, rails=((-0.5, -0.1), (0.45, 0.5)))
    site.put(works.filling_station, 0, 11, 180)
    site.put(works.billboard, 9, 30, 190)


def horizon(site):
    for side in (-1, 1):
        for x, z in ((24, 215), (60, 190), (105, 150), (150, 70), (160, -30), (70, -170)):
            site.put(nature.mesa, side * x, z + site.rng.uniform(-10, 10), 0, site.rng.uniform(12, 20), site.rng.uniform(22, 44), ROCK, mesh="flat")


def _depot(site):
    site.put(town.wind_pump, 7, 42, 180)
    site.put(works.billboard, -7.5, 31, 168)


LANDMARKS = {"signs": lambda site: site.put(works.gantry, 0, 27, 180), "overpass": lambda site: site.put(works.overpass, 0, 31),
             "station": lambda site: site.put(works.filling_station, 0, 33, 180), "depot": _depot}


def dress(site, landmark):
    _road(site, rails=((-0.5, 0.15), (0.32, 0.5)))
    for middle in (-1, 1, 2):
        _road(site, middle * PLATE_LENGTH)
    _cliffs(site, 52, 6, (12, 22))
    _lamps(site, (15.5, 22, 38, 52))
    site.scatter(nature.rock, 30, (-5.4, 5.4), (0, 22), 0.1, ROCK, scale=(0.5, 1.5))
    for side in (-1, 1):
        site.put(works.container, side * 5.4, 13.4, -90 * side, solid=True)
    LANDMARKS[landmark](site)
    horizon(site)


LIGHTS = {
    "noon": Daylight(skyTop="#1f8fd8", skyMiddle="#6fcbe0", horizon="#fbe3bd", fogStart=30, fogEnd=230),
    "evening": Daylight(sunDirection=(0.4, 0.5, -0.77), sunColor=(1.2, 0.74, 0.44), ambientSky=(0.40, 0.38, 0.64), skyTop="#5560c8",
                        skyMiddle="#e596a8", horizon="#ffc88a", fogStart=30, fogEnd=230, clouds=("#ffe9d2", "#f0a3a0")),
}

HIGHWAY = Place("highway", LIGHTS, dress, horizon, (_open_road, _signs, _canyon, _bridge, _open_road), _station)
