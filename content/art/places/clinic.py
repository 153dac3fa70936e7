"""A clinic high on a green hill, and the research compound behind it: white wards with teal trim, glass domes,
tanks and a helipad among pines, under mountains with snow on their tops."""

from kit import glow, mix, palette, shade

from . import nature, surfaces, works
from .site import Daylight, Place

TILE, TILE_LINE, LAWN, SLOPE = "#b4c4a2", "#aab8b4", "#6fb35a", "#4f9a4a"
WARD, TEAL, GLASS_TEAL = "#f2f4f0", "#1f9e94", "#7fe0dc"
SIDES = (-1, 1)


def _floor(x, z):
    """Tiles where the fight is, lawn beside it, and the hill falling away beyond."""
    if abs(x) < 5.5 and -4 < z < 24:
        return TILE if (int(z // 2) + int((x + 6) // 2)) % 2 else shade(TILE, 0.95)
    return mix(LAWN, SLOPE, min((abs(x) + max(z, 0)) / 60, 1))


# Things of the clinic. Each draws one at the origin; fronts face +z.

def ward(m, _, width, depth, floors=2):
    """A white block of wards with a teal band under each row of windows and a red cross on its front."""
    height = 3.2 * floors
    m.box((width, height, depth), WARD, at=(0, height / 2, -depth / 2))
    m.box((width + 0.4, 0.3, depth + 0.4), TEAL, at=(0, height + 0.15, -depth / 2))
    for floor in range(floors):
        y = 3.2 * floor + 1.9
        m.box((width * 0.9, 0.9, 0.08), palette.GLASS, at=(0, y, 0.02))
        m.box((width * 0.92, 0.18, 0.1), TEAL, at=(0, y - 0.6, 0.03))
    with m.at((0, height - 1.4, 0.08)):
        m.box((1.6, 0.45, 0.06), palette.RED)
        m.box((0.45, 1.6, 0.06), palette.RED)


def dome(m, _, radius):
    """A research dome of teal glass on a white drum."""
    m.cylinder(radius, 1.6, WARD, 12, at=(0, 0.8, 0))
    m.sphere(radius * 0.96, glow(GLASS_TEAL), 12, 5, dome=True, at=(0, 1.6, 0))
    m.box((0.9, 2.1, 0.3), TEAL, at=(0, 1.05, radius))


def tank(m, _, height=4.0):
    """A tall gas tank in a frame, with a ladder."""
    m.lathe([(0, 0.9), (height - 0.5, 0.9), (height, 0.3)], ["#cfd8dc", palette.WHITE], sides=10)
    m.ring(0.95, 0.08, 0.12, TEAL, 10, at=(0, height * 0.3, 0))
    m.ring(0.95, 0.08, 0.12, TEAL, 10, at=(0, height * 0.7, 0))
    m.rod((0.9, 0, 0.2), (0.9, height - 0.4, 0.2), 0.04, palette.STEEL, 3)


def dish(m, _):
    """A dish aerial on a mast, tipped toward the sky."""
    m.cylinder(0.14, 5, palette.STEEL, 6, at=(0, 2.5, 0))
    m.lathe([(0, 0.2), (0.5, 1.4), (0.7, 2.0)], [palette.WHITE, palette.WHITE], sides=12, caps=False, at=(0, 5.2, 0),
            rot=(-50, 0, 0))


def fence(m, _, length):
    """A low white wall topped by railings, along z."""
    m.box((0.3, 0.7, length), WARD, at=(0, 0.35, 0))
    m.box((0.08, 0.08, length), TEAL, at=(0, 1.3, 0))
    for i in range(int(length / 2.5) + 1):
        m.box((0.06, 0.6, 0.06), TEAL, at=(0, 1.0, i * 2.5 - length / 2))


# The pieces of a setting.

def _grounds(site, trees=(9, 40)):
    site.ground(_floor)
    site.scatter(nature.tuft, 18, (6, 9), (-2, 22), "#5aa24a", mirror=True, mesh="flat")
    site.scatter(nature.pine, trees[0], (11, trees[1]), (16, 80), mirror=True, mesh="flat", scale=(0.9, 1.4))
    for side in SIDES:
        site.put(fence, side * 6.2, 8, 0, 26, mesh="flat")


def _skyline(site):
    site.skyline(nature.mountain, 190, (28, 42), (30, 48), "#5d8a6e", step=20)


def courtyard(site):
    _grounds(site)
    for side in SIDES:
        site.put(ward, side * 12, 16, -90 * side, 16, 8, mesh="flat")
    site.put(ward, 0, 34, 180, 20, 10, 3, mesh="flat")
    site.put(nature.bush, -4.8, 4, 0, "#3f8f4a")
    site.put(nature.bush, 4.8, 12, 0, "#3f8f4a")
    _skyline(site)


def helipad(site):
    _grounds(site)
    site.put(surfaces.landing_pad, 0, 24, 0, 6, mesh="flat")
    site.put(ward, -13, 30, 150, 16, 8, mesh="flat")
    site.put(dish, 10, 28, 200, mesh="flat")
    site.put(tank, 12, 14, 0, 5, mesh="flat")
    for z in (4, 16):
        site.put(works.street_lamp, 5.4, z, -90)
    _skyline(site)


def laboratory(site):
    _grounds(site, trees=(7, 34))
    site.put(dome, -11, 22, 30, 6, mesh="flat")
    site.put(dome, 12, 30, -20, 8, mesh="flat")
    for x in (-9, 9):
        site.put(tank, x, 8, 0, 4, mesh="flat")
    site.put(ward, 0, 42, 180, 18, 8, mesh="flat")
    _skyline(site)


LIGHTS = {
    "noon": Daylight(sunDirection=(-0.3, 0.8, -0.52), sunColor=(1.0, 0.95, 0.86), ambientSky=(0.40, 0.52, 0.60),
                     ambientGround=(0.30, 0.40, 0.28), skyTop="#2a9ad8", skyMiddle="#9fdcec", horizon="#e8f6ee",
                     fogStart=40, fogEnd=240),
    "morning": Daylight(sunDirection=(0.45, 0.5, -0.74), sunColor=(1.0, 0.88, 0.78), ambientSky=(0.44, 0.50, 0.62),
                        ambientGround=(0.32, 0.38, 0.30), skyTop="#6aa8d8", skyMiddle="#cfe6e6", horizon="#f6efe0",
                        fogStart=18, fogEnd=150, clouds=("#ffffff", "#dbe8e6")),
}

CLINIC = Place("clinic", LIGHTS, (courtyard, helipad, laboratory))
