"""A small brick town sealed off by the army: boarded-up row houses, chain-link fences with warning signs, white
isolation tents and floodlights, under a low green-grey sky."""

from kit import glow, mix, palette, shade

from . import nature, surfaces, works
from .site import PLATE_LENGTH, Daylight, Place

TARMAC, KERB, VERGE, MUD = "#6f7378", "#9aa0a4", "#6d7d55", "#5a5a48"
BRICKS = ("#9a5a48", "#7d6a5e", "#8a7b6e", "#a06a50")
BOARD, HAZARD, SICK = "#b08a5a", "#f2c230", glow("#9dff3a")
SIDES = (-1, 1)
HALF_ROAD = 5.4


def _floor(x, z):
    if abs(x) < 4.6:
        return shade(TARMAC, 0.96 + 0.04 * (int(z) % 2))
    if abs(x) < 5.6:
        return KERB
    return mix(VERGE, MUD, min((abs(x) - 5.6) / 20, 1))


# Things of the town. Each draws one at the origin; fronts face +z.

def row_house(m, rng, width, storeys=2):
    """A brick house with a pitched roof, its windows boarded up and a cross of tape on its door."""
    brick, height = rng.choice(BRICKS), storeys * 3.0
    m.box((width, height, 6), brick, bevel=0.06, at=(0, height / 2, -3))
    m.prism([(-width / 2 - 0.3, 0), (width / 2 + 0.3, 0), (0, 2.2)], 6.4, "#4a4f5c", axis="z", at=(0, height, -3.2))
    for storey in range(storeys):
        for i in range(max(int(width / 2.2), 1)):
            x = (i + 0.5) * width / max(int(width / 2.2), 1) - width / 2
            m.panel((1.0, 1.3), "#2a2c33", at=(x, storey * 3 + 1.7, 0.02))
            for tilt in (-18, 14):
                m.box((1.2, 0.14, 0.05), BOARD, at=(x, storey * 3 + 1.7, 0.05), rot=(0, 0, tilt))
    with m.at((width / 2 - 1.0, 0, 0.03)):
        m.panel((0.9, 2.0), "#3a2e2a", at=(0, 1.0, 0))
        for tilt in (40, -40):
            m.box((1.1, 0.1, 0.02), HAZARD, at=(0, 1.1, 0.03), rot=(0, 0, tilt))


def chain_fence(m, _, length):
    """A tall fence of mesh along x, topped with wire, with a yellow warning sign in its middle."""
    posts = max(int(length / 2.5), 1)
    for i in range(posts + 1):
        m.box((0.08, 2.4, 0.08), palette.STEEL, at=(length * (i / posts - 0.5), 1.2, 0))
    m.box((length, 2.0, 0.02), "#b9c2c8", at=(0, 1.2, 0))
    m.box((length, 0.06, 0.06), palette.STEEL, at=(0, 2.4, 0))
    m.box((0.9, 0.7, 0.04), HAZARD, at=(0, 1.4, 0.04))
    m.box((0.5, 0.1, 0.05), palette.RUBBER, at=(0, 1.5, 0.06))
    m.sphere(0.12, palette.RUBBER, 6, 3, at=(0, 1.3, 0.06))


def isolation_tent(m, rng):
    """A white tent with a green stripe and a glowing sign over its door."""
    m.prism([(-2.2, 0), (2.2, 0), (2.2, 1.8), (0, 2.8), (-2.2, 1.8)], 5, "#eef0ec", 0.05, axis="z", at=(0, 0, -2.5))
    m.box((4.5, 0.3, 5.05), "#3fae6a", at=(0, 1.3, -2.5))
    m.panel((1.2, 1.8), "#2a3a30", at=(0, 0.9, 0.02))
    m.box((0.8, 0.3, 0.06), SICK, at=(0, 2.1, 0.04))


def floodlight(m, _):
    """A mast with a bank of four lamps tipped toward the street."""
    m.rod((0, 0, 0), (0, 6, 0), 0.1, palette.GUNMETAL, 5)
    with m.at((0, 6, 0), (25, 0, 0)):
        m.box((1.6, 0.9, 0.3), palette.CHARCOAL)
        for x in (-0.4, 0.4):
            for y in (-0.2, 0.2):
                m.panel((0.32, 0.3), glow("#f4ffe0"), at=(x, y, 0.16))


def wrecked_car(m, rng):
    """A burnt-out car on its rims."""
    m.box((1.7, 0.55, 3.9), "#3a3532", bevel=0.1, at=(0, 0.45, 0), rot=(0, 0, rng.uniform(-5, 5)))
    m.box((1.5, 0.45, 2.0), "#2a2624", taper=(0.85, 0.7), at=(0, 0.95, -0.2))
    for _ in m.mirrored():
        for z in (-1.25, 1.25):
            m.cylinder(0.28, 0.2, palette.GUNMETAL, 8, axis="x", at=(0.76, 0.28, z))


def water_tower(m, _):
    for _ in m.mirrored():
        for z in (-1, 1):
            m.rod((1.2, 0, z), (0.9, 8, z * 0.8), 0.1, palette.STEEL, 4)
    m.cylinder(1.8, 2.6, "#8a9aa0", 12, at=(0, 9.3, 0))
    m.cylinder(1.9, 0.3, HAZARD, 12, at=(0, 9.8, 0))
    m.lathe([(10.6, 1.9), (11.4, 0.2)], "#6a7a80", 12)


# The pieces of a setting.

def _street(site, plots=((-4, 4), (4, 11), (11, 16.5), (20.7, 27)), storeys=(2, 2, 3)):
    site.ground(_floor)
    site.scatter(surfaces.crack, 16, (-4.2, 4.2), (-1, 18), "#55595e", mesh="flat")
    site.scatter(nature.patch, 14, (-4.4, 4.4), (0, 20), 0.5, "#8e4a3a", mesh="flat", scale=(0.4, 1.2))
    for side in SIDES:
        for start, end in plots:
            site.put(row_house, side * 7.6, (start + end) / 2, -90 * side, end - start - 0.3, site.rng.choice(storeys),
                     solid=(end - start - 0.3, 6, 6, -3))


def _skyline(site):
    site.skyline(nature.mountain, 180, (24, 36), (20, 34), "#4c5a52", step=20)
    for x in range(-30, 31, 10):
        site.put(row_house, x + site.rng.uniform(-2, 2), 46 + site.rng.uniform(-3, 3), 180, 8, 3, mesh="flat")


def checkpoint(site):
    _street(site)
    for side in SIDES:
        site.put(chain_fence, side * 3.2, 24, 0, 4.4, mesh="flat")
        site.put(floodlight, side * 5.2, 20, 180)
    site.put(isolation_tent, -2, 34, 180, mesh="flat")
    site.put(water_tower, 12, 40, 0, mesh="flat")
    _skyline(site)


def main_street(site):
    _street(site, storeys=(2, 3, 3))
    for z, side in ((6, 1), (15, -1)):
        site.put(wrecked_car, side * 4.9, z, 8 * side)
    for z in (4, 18):
        site.put(works.street_lamp, -5.4, z, 90)
    site.put(chain_fence, 0, 30, 0, 10, mesh="flat")
    _skyline(site)


def square(site):
    site.ground(_floor)
    for side in SIDES:
        site.put(row_house, side * 11, 10, -90 * side, 14, 3, solid=(14, 9, 6, -3))
        site.put(isolation_tent, side * 5.6, 20, 180 - 20 * side)
        site.put(floodlight, side * 5.4, 4, 180 + 30 * side)
    site.put(row_house, 0, 30, 180, 16, 3, mesh="flat")
    site.put(surfaces.disc, 0, 12, 0, 2.4, ("#8a8e92", "#6f7378"), mesh="flat")
    site.put(water_tower, -13, 36, 0, mesh="flat")
    _skyline(site)


def depot(site):
    site.ground(lambda x, z: mix(TARMAC, MUD, min(abs(x) / 12, 1)))
    for side in SIDES:
        site.put(works.container, side * 6.2, 13, -90 * side, solid=True)
        site.put(chain_fence, side * 7, 6, 90, 10, mesh="flat")
    for x in (-3, 3):
        site.put(isolation_tent, x * 3, 30, 180, mesh="flat")
    site.put(floodlight, 5.2, 22, 200)
    site.put(water_tower, 10, 34, 0, mesh="flat")
    _skyline(site)


def _road(site, middle=0.0, cars=2):
    def hazard_marks(side, zs):
        for z in zs[1::2]:
            site.put(surfaces.stripe, side * 1.6, middle + z, 0, 0.16, 3.2, HAZARD, mesh="flat")

    site.road(middle, 16, HALF_ROAD, TARMAC, (HALF_ROAD, 8, 14, 30, 80, 220),
              lambda x, z: mix(VERGE, MUD, min(abs(x) / 40, 1)), hazard_marks)
    for i in range(cars):
        z = middle + PLATE_LENGTH * ((i + 0.5) / cars - 0.5)
        site.put(wrecked_car, (-1) ** i * 7.5, z, 70 * (-1) ** i, mesh="flat")


def _outskirts(site):
    _road(site)
    for side in SIDES:
        for z in (-22, 0, 22):
            site.put(row_house, side * 11, z, -90 * side, 9, 2, mesh="flat")


def _cordon(site):
    _road(site, cars=3)
    for side in SIDES:
        for z in (-24, 8):
            site.put(chain_fence, side * 7, z, 90, 16, mesh="flat")
        site.put(floodlight, side * 6.5, -8, -90 * side, mesh="flat")
    site.put(isolation_tent, 12, 20, -90, mesh="flat")


def _station(site):
    _road(site, cars=0)
    site.put(works.filling_station, 0, 11, 180)


def horizon(site):
    site.skyline(nature.mountain, 200, (26, 40), (22, 36), "#4c5a52", step=20)


LIGHTS = {
    "noon": Daylight(sunDirection=(-0.3, 0.75, -0.6), sunColor=(0.78, 0.84, 0.7), ambientSky=(0.36, 0.44, 0.42),
                         ambientGround=(0.30, 0.32, 0.26), skyTop="#4f6a66", skyMiddle="#9fb6a0", horizon="#d6dcc0",
                         fogStart=16, fogEnd=150, clouds=("#c8d0c4", "#8f9c90")),
    "dusk": Daylight(sunDirection=(0.5, 0.45, -0.74), sunColor=(1.0, 0.7, 0.5), ambientSky=(0.34, 0.36, 0.50),
                     ambientGround=(0.30, 0.26, 0.24), skyTop="#3a3f6a", skyMiddle="#a78a9a", horizon="#e6b48a",
                     fogStart=18, fogEnd=160, clouds=("#e0c0b0", "#8a7a90")),
}

ROUTES = {"outskirts": (_outskirts, _cordon)}

QUARANTINE = Place("quarantine", LIGHTS, (checkpoint, main_street, square, depot), horizon, ROUTES, _station)
