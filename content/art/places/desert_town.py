"""A market street between plastered houses, with a landmark at its end."""

from kit import mix

from . import nature, town
from .site import Daylight, Place

SAND, TRACK = "#e2b67e", "#d2a26e"
LANDMARKS = {"water_tower": (town.water_tower, 3.5, 41), "clock_tower": (town.clock_tower, -3, 43),
             "wind_pump": (town.wind_pump, -3.5, 40), "gate": (town.town_gate, 0, 33)}


def _house(site, x, z, yaw, width, storeys, sides):
    site.put(town.house, x, z, yaw, width, storeys, sides=sides, solid=(width, storeys * town.STOREY, 5, -2.5))


def _street(site, side):
    """The houses of one side, with the gap of the cross lane. Those on the sun's side are lower."""
    rng = site.rng
    for start, end, kerb in ((-9, -2.5, 6.2), (-2.5, 4.5, 6.0), (4.5, 11, 5.7), (11, 16.6, 5.3), (20.6, 26, 5.0), (26, 31.5, 5.6)):
        storeys = rng.choice((2, 2, 3)) if side > 0 else 1 if start < 4 else rng.choice((1, 2, 2))
        _house(site, side * (kerb + rng.uniform(0, 0.4)), (start + end) / 2, -90 * side, end - start - 0.1, storeys,
               sides=(-side,) if start > 4 else ())
    _house(site, side * 13, 18.6, -90 * side, 7, 2, sides=())
    site.put(nature.palm, side * 4.75, rng.uniform(10.5, 15.5), -90 * side + rng.uniform(-30, 30), rng.uniform(5, 6.6))
    site.put(nature.palm, side * 4.4, rng.uniform(27, 31), rng.uniform(0, 360), rng.uniform(6, 8))
    site.put(town.stall, side * 4.9, rng.uniform(22, 25), -90 * side)
    site.put(town.lantern, side * 4.9, 16.2 if side < 0 else 8, -90 * side)


def dress(site, landmark):
    rng = site.rng
    site.ground(lambda x, z: mix(TRACK, SAND, min(abs(abs(x) - 1.2) / 2.2, 1)))
    for color, count, radius in (("#ecc792", 26, 0.6), ("#c9966a", 22, 0.42)):
        site.scatter(nature.patch, count, (-5, 5), (-3, 24), radius, color, mesh="flat", scale=(0.5, 1.5))
    site.scatter(nature.rock, 60, (-5, 5), (-2, 22), 0.12, "#bf8d62", scale=(0.5, 1.5))
    site.scatter(nature.tuft, 18, (3.4, 5.2), (2, 24), "#9aa545", mirror=True)
    for side in (-1, 1):
        _street(site, side)
    site.put(town.bunting, 0, rng.uniform(13, 15.5), rng.uniform(-9, 9), 11.6, y=5.5)
    site.put(town.bunting, 0, rng.uniform(22, 25), rng.uniform(-12, 12), 11, y=5.7)

    draw, x, z = LANDMARKS[landmark]
    site.put(draw, x, z, 180, mesh="flat")
    if landmark != "gate":
        for x in (-7, 0, 7):
            _house(site, x + rng.uniform(-0.4, 0.4), 35 + rng.uniform(-1, 1), 180, 6.4, 1 if x == 0 else 2, sides=())
    for x in range(-32, 33, 8):
        site.put(town.block, x + rng.uniform(-2, 2), rng.uniform(52, 72), 180, rng.uniform(5, 8), rng.uniform(7, 14), mesh="flat")
    _house(site, 0, -15, 0, 12, 2, sides=())
    site.skyline(nature.mesa, 135, (14, 24), (18, 34), "#cf8158")


LIGHTS = {
    "noon": Daylight(),
    "morning": Daylight(sunDirection=(0.3, 0.66, -0.69), sunColor=(0.98, 0.84, 0.62), skyTop="#3d9be6", skyMiddle="#93d0ea",
                        horizon="#fbe9cb"),
    "evening": Daylight(sunDirection=(-0.3, 0.52, -0.8), sunColor=(1.15, 0.72, 0.42), ambientSky=(0.38, 0.38, 0.64),
                        skyTop="#4a6fd0", skyMiddle="#d9a0b4", horizon="#ffcb94", clouds=("#fff0dc", "#f5b7a6")),
}

DESERT_TOWN = Place("desert_town", LIGHTS, dress)
