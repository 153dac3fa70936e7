"""A desert town, from its outskirts through the market to the gate of the fort."""

from kit import mix, palette, shade

from . import base, market, nature, surfaces, town, works
from .site import Daylight, Place

SAND, TRACK, GREEN = "#e2b67e", "#d2a26e", "#9fbf55"
# Where the houses of a street start and end, and how far from its middle they stand. The gap is the cross lane.
PLOTS = ((-9, -2.5, 6.2), (-2.5, 4.5, 6.0), (4.5, 11, 5.7), (11, 16.6, 5.3), (20.6, 26, 5.0), (26, 31.5, 5.6))
SIDES = (-1, 1)


def _house(site, x, z, yaw, width, storeys, sides=()):
    site.put(town.house, x, z, yaw, width, storeys, sides=sides, solid=(width, storeys * town.STOREY, 5, -2.5))


def _street(site, storeys, plots=PLOTS, narrower=0.0):
    """Houses on both sides. Behind the soldier they are low, so that the sun reaches the street."""
    for side in SIDES:
        for start, end, kerb in plots:
            floors = site.rng.choice(storeys) if side > 0 or start > 10 else 1
            _house(site, side * (kerb - narrower + site.rng.uniform(0, 0.4)), (start + end) / 2, -90 * side, end - start - 0.1,
                   floors, sides=(-side,) if start > 4 else ())
        _house(site, side * 13, 18.6, -90 * side, 7, 2)


def _street_end(site, z, storeys=(2, 1, 2)):
    for x, floors in zip((-7, 0, 7), storeys):
        _house(site, x + site.rng.uniform(-0.4, 0.4), z + site.rng.uniform(-1, 1), 180, 6.4, floors)


def _sand(site, color_at=lambda x, z: mix(TRACK, SAND, min(abs(abs(x) - 1.2) / 2.2, 1)), stones=70):
    site.ground(color_at)
    for color, radius in (("#e9c28c", 0.45), ("#cf9d6c", 0.3)):
        site.scatter(nature.patch, 30, (-5, 5), (-2, 24), radius, color, mesh="flat", scale=(0.4, 1.5))
    site.scatter(nature.rock, stones, (-4.5, 4.5), (-1, 16), 0.1, "#bf8d62", scale=(0.4, 1.5))
    site.scatter(nature.tuft, 22, (2, 5), (1, 22), "#9aa545", mirror=True)


def _roofs(site, zs=(52, 72), heights=(7, 14)):
    for x in range(-32, 33, 8):
        site.put(town.block, x + site.rng.uniform(-2, 2), site.rng.uniform(*zs), 180, site.rng.uniform(5, 8), site.rng.uniform(*heights), mesh="flat")
    _house(site, 0, -15, 0, 12, 2)
    site.skyline(nature.mesa, 135, (14, 24), (18, 34), "#cf8158")


def _palms(site, *places):
    for x, z in places:
        site.put(nature.palm, x, z, (-90 if x > 0 else 90) + site.rng.uniform(-40, 40), site.rng.uniform(5.2, 7.5))


def street(site):
    _sand(site)
    site.put(surfaces.tracks, 0.6, -3, 0, 36, "#c99763", mesh="flat")
    _street(site, (2, 2, 3))
    _palms(site, (-4.75, 12), (4.75, 14.5), (-4.4, 28), (4.4, 30))
    for side in SIDES:
        site.put(town.stall, side * 4.9, 23, -90 * side)
    site.put(town.lantern, -4.9, 16.2, 90)
    site.put(town.bunting, 0, 14, 7, 11.6, y=5.5)
    site.put(town.bunting, 0, 23, -10, 11, y=5.7)
    site.put(town.water_tower, 3.5, 41, 180, mesh="flat")
    _street_end(site, 35)
    _roofs(site)


def oasis(site):
    _sand(site, lambda x, z: mix(SAND, GREEN, min(max(abs(x) - 1.4, 0) / 2.5, 1)) if abs(x) < 16 and z < 46 else SAND, stones=40)
    site.put(surfaces.pool, 0, 34, 0, 7, "#f3dcaa", mesh="flat")
    site.put(surfaces.pool, 2.3, 3.2, 0, 0.7, TRACK, mesh="flat")
    site.scatter(nature.tuft, 50, (1.8, 5), (1, 27), "#6fb040", mirror=True, scale=(1, 1.8))
    site.scatter(surfaces.flowers, 16, (2, 4.6), (2, 16), mirror=True)
    for side in SIDES:
        site.put(market.mud_wall, side * 5.2, 7, -90 * side, 19, solid=True)
    site.put(market.pavilion, -6, 22.8, 150, solid=True)
    site.put(market.pavilion, 6.6, 23, 215, solid=True)
    _palms(site, (-4.8, 13), (4.7, 15.5), (5.8, 9), (-4.2, 27), (5.2, 28), (-8, 33), (8, 36), (-5, 42), (1, 43), (10, 41))
    site.scatter(nature.bush, 14, (4.5, 10), (25, 44), "#4f9a3a", mirror=True)
    site.put(town.wind_pump, 4.5, 46, 180, mesh="flat")
    site.skyline(nature.dune, 75, (16, 26), (4, 8), SAND)
    site.skyline(nature.mesa, 150, (14, 24), (14, 30), "#cf8158")


def bazaar(site):
    _sand(site, stones=30)
    for x, z, yaw in ((2, 2.6, 24), (-2.3, 5, -14), (0.4, 8.5, 78), (-3.4, 13.5, 8), (3.3, 14.5, -10)):
        site.put(surfaces.rug, x, z, yaw, mesh="flat")
    _street(site, (2, 2, 3))
    for side in SIDES:
        for z in (9, 12, 15, 22, 25):
            site.put(town.stall, side * 5.4, z, -90 * side)
    for x in (-2.6, 0, 2.6):
        site.put(town.stall, x, 29, 180)
    for z, y, color in ((9.5, 6.4, palette.ORANGE), (14, 6.2, palette.TEAL), (21, 6.6, palette.RED), (27, 6.4, palette.YELLOW)):
        site.put(market.canopy, 0, z, site.rng.uniform(-12, 12), 11.6, color, y=y)
    site.put(market.lanterns, 0, 16, 5, 11, y=5.0)
    _street_end(site, 34, (3, 2, 3))
    _roofs(site)


def square(site):
    site.ground(lambda x, z: "#c9a57a")
    site.put(surfaces.paving, 0, -3, 0, 12, 34, (0.9, 0.9), ("#efd9b0", "#e6cba0", "#f2e0bd", "#e2b98c"), 0.03, mesh="flat")
    site.put(surfaces.disc, 0, 6.5, 0, 2.6, (market.TILE, town.TRIM, "#3fb0b0", "#3fb0b0", town.TRIM, "#f2c14e"), 12, mesh="flat")
    for side in SIDES:
        for z, bays in ((9.3, 6), (26.7, 5)):
            site.put(market.arcade, side * 5.9, z, -90 * side, bays, solid=(bays * 2.4, 4, 4.2, -2.1))
        _house(site, side * 13, 18.6, -90 * side, 7, 2)
        _house(site, side * 6.2, 39, 180, 7, 3)
        site.put(town.lantern, side * 4.9, 15, -90 * side)
        site.put(base.flag, side * 3.4, 33, 90 - 90 * side, palette.RED, 8)
    _palms(site, (-4.8, 22), (4.8, 22.5))
    site.put(market.fountain, 0, 29.5, solid=True)
    site.put(town.clock_tower, 0, 41, 180, mesh="flat")
    _roofs(site)


def alley(site):
    site.ground(lambda x, z: "#b9946e")
    site.put(surfaces.paving, 0, -3, 0, 10, 20, (0.55, 0.45), ("#dcc3a0", "#d2b28c", "#e4cfae", "#c9a888"), 0.1, mesh="flat")
    site.put(surfaces.paving, 0, 17, 0, 10, 16, (1.1, 0.9), ("#dcc3a0", "#d2b28c"), mesh="flat")
    site.scatter(nature.tuft, 20, (1.5, 4.6), (1, 16), "#7fa545", mirror=True)
    _street(site, (3,), narrower=0.6)
    for z, y in ((10, 5.6), (14.5, 6.2), (28, 4.6)):
        site.put(market.laundry, 0, z, site.rng.uniform(-14, 14), 10.4, y=y)
    site.put(market.archway, 0, 23, 180, 9.6)
    site.put(town.lantern, 4.5, 15.5, -90)
    _palms(site, (2.6, 33))
    _street_end(site, 37, (2, 2, 3))
    _roofs(site)


def outskirts(site):
    _sand(site)
    site.put(surfaces.tracks, 0, -3, 0, 44, "#c99763", 1.1, mesh="flat")
    for side in SIDES:
        site.put(market.mud_wall, side * 5.1, 7, -90 * side, 19, solid=True)
        _house(site, side * 5.6, 23.6, -90 * side, 6, 1 if side < 0 else 2, sides=(-side,))
        site.put(market.rampart, side * 19, 58, 180, 26, mesh="flat")
    for z in (15.5, 28, 41):
        site.put(works.power_pole, -4.7, z, 0, 12.6)
    site.scatter(nature.cactus, 8, (5.8, 9), (8, 15), mirror=True)
    site.scatter(nature.cactus, 8, (3.5, 12), (29, 48), mirror=True, mesh="flat")
    site.scatter(nature.rock, 8, (3, 10), (28, 48), 1.1, "#cf8158", mirror=True, mesh="flat")
    site.put(town.wind_pump, 5, 36, 180)
    site.put(town.town_gate, 0, 57, 180, mesh="flat")
    _roofs(site, (66, 84), (9, 18))


def railway(site):
    _sand(site, lambda x, z: shade(SAND, 0.96))
    for z, yaw in ((4, -12), (28, 0), (32, 0)):
        site.put(surfaces.rails, 0, z, yaw, 30, mesh="flat")
    for x, is_tank in ((-10.2, False), (-3.4, True), (3.4, False), (10.2, True)):
        site.put(market.wagon, x, 28, 0, is_tank, solid=True)
    _street(site, (1, 2), PLOTS[:3])
    for side in SIDES:
        site.put(works.container, side * 5.2, 13.7, -90 * side, solid=True)
        site.put(works.street_lamp, side * 5.4, 21.5, -90 * side)
    site.put(works.container, 5.4, 13.9, -90, y=2.45)
    site.put(works.crane, 0, 33, 180)
    site.put(town.water_tower, -4.5, 45, 180, mesh="flat")
    _roofs(site)


def gate(site):
    _sand(site)
    site.put(surfaces.paving, 0, -3, 0, 5, 38, (1.0, 0.8), ("#efd9b0", "#e6cba0", "#e2b98c"), 0.12, mesh="flat")
    for side in SIDES:
        site.put(market.rampart, side * 6, 9.6, -90 * side, 14, 4.5 if side < 0 else 6, solid=True)
        site.put(market.rampart, side * 6, 26, -90 * side, 10.5, solid=True)
        site.put(market.rampart, side * 13, 18.6, -90 * side, 7, solid=True)
        for z in (9, 15, 23, 29):
            site.put(market.brazier, side * 4.9, z)
    site.put(town.town_gate, 0, 32, 180)
    site.put(town.clock_tower, 0, 58, 180, mesh="flat", scale=1.3)
    _roofs(site)


LIGHTS = {
    "noon": Daylight(),
    "morning": Daylight(sunDirection=(-0.3, 0.66, -0.69), sunColor=(0.98, 0.84, 0.62), skyTop="#3d9be6", skyMiddle="#93d0ea",
                        horizon="#fbe9cb"),
    "evening": Daylight(sunDirection=(-0.3, 0.58, -0.76), sunColor=(1.15, 0.8, 0.5), ambientSky=(0.38, 0.40, 0.64),
                        skyTop="#4a6fd0", skyMiddle="#d9a0b4", horizon="#ffcb94", clouds=("#fff0dc", "#f5b7a6")),
}

DESERT_TOWN = Place("desert_town", LIGHTS, (street, oasis, bazaar, square, alley, outskirts, railway, gate))
