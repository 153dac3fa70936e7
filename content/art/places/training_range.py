"""The squad's base in a green valley: its range, camp, airfield, lake and parade ground."""

from kit import mix, palette

from . import base, nature, surfaces, town, works
from .site import Daylight, Place

GRASS, DIRT, CHALK = "#8cc152", "#dcc08c", "#f7f1dc"
SIDES = (-1, 1)


def _meadow(site, path=3.0):
    """Grass with a beaten path `path` metres to either side."""
    site.ground(lambda x, z: GRASS if z > 30 else mix(DIRT, GRASS, min(max(abs(x) - path, 0) / 1.6, 1)))
    site.scatter(nature.patch, 34, (-path - 0.6, path + 0.6), (-2, 24), 0.36, "#cfb07c", mesh="flat", scale=(0.4, 1.5))
    site.scatter(nature.patch, 16, (path, 4.4), (1, 24), 0.5, "#a3c760", mesh="flat", mirror=True, scale=(0.5, 1.3))
    site.scatter(nature.rock, 50, (-4.5, 4.5), (-1, 18), 0.09, "#a9a595", scale=(0.4, 1.5))
    site.scatter(nature.tuft, 70, (path * 0.6, 5.2), (0, 22), "#6fb040", mirror=True)
    site.scatter(surfaces.flowers, 18, (path * 0.8, 5), (1, 16), mirror=True)


def _valley(site, forest=(50, 70)):
    site.scatter(nature.pine, 36, (13, 30), (-20, 45), mirror=True, mesh="flat", scale=(0.9, 1.6))
    site.scatter(nature.pine, 40, (-30, 30), forest, mesh="flat", scale=(1.1, 1.9))
    site.scatter(nature.pine, 10, (-14, 14), (-26, -14), mesh="flat", scale=(1, 1.6))
    site.skyline(nature.mountain, 140, (28, 40), (30, 52), "#5f86a8", step=14)


def _fences(site):
    for side in SIDES:
        site.put(base.fence, side * 5.2, 7, -90 * side, 18, solid=True)


def _wood_edge(site):
    site.scatter(nature.bush, 10, (5, 9), (25, 33), "#4f9a3a", mirror=True)
    site.scatter(nature.pine, 10, (6.5, 11), (26, 34), mirror=True, scale=(0.9, 1.5))


def firing_range(site):
    _meadow(site)
    for z in (3, 8, 13):
        site.put(surfaces.stripe, 0, z, 0, 8, 0.12, CHALK, mesh="flat")
    for side in SIDES:
        site.put(base.fence, side * 5.2, 5, -90 * side, 12, solid=True)
        site.put(works.container, side * 5.3, 13.7, -90 * side, solid=True)
        site.put(base.tent, side * 7, 21.2, 180, solid=True)
        site.put(base.flag, side * 4.7, 16.4, 90 + 90 * side)
        site.put(base.target, side * 1.9, 25, 180, 2 + side * 0.3)
        site.put(base.target, side * 4.0, 22, 180)
    site.put(town.bunting, 0, 16.4, 0, 9.4, y=5.0)
    site.put(base.hangar, -1, 35, 180, solid=True)
    site.put(base.radar, 4.5, 44, 180)
    _wood_edge(site)
    _valley(site)


def camp(site):
    _meadow(site, 1.4)
    site.put(surfaces.tracks, 0.3, -3, 0, 32, "#c4a670", mesh="flat")
    for side in SIDES:
        for z in (4, 9.2, 14.2, 23, 28):
            site.put(base.tent, side * 5.2, z, -90 * side, solid=True)
    site.put(town.bunting, 0, 21, 8, 9.6, y=4.8)
    for x, z in ((-4.75, 21.7), (4.75, 20.4)):
        site.put(base.flag, x, z, 0, palette.ORANGE, 6)
    site.put(base.climbing_wall, -2, 33, 172)
    site.put(base.watchtower, 3, 32, 180)
    site.put(town.water_tower, -6, 47, 180, mesh="flat")
    _wood_edge(site)
    _valley(site, (42, 62))


def airfield(site):
    site.ground(lambda x, z: "#9aa3a8" if abs(x) < 6.5 and z < 60 else GRASS)
    site.put(surfaces.paving, 0, -4, 0, 13, 40, (2.2, 2), ("#cfd3d0", "#c4c9c8", "#d8dad4"), 0, mesh="flat")
    site.put(surfaces.landing_pad, 0.3, 6.5, 0, 2.7, mesh="flat")
    site.scatter(surfaces.crack, 14, (-4, 4), (-1, 16), "#8f979a", mesh="flat")
    for side in SIDES:
        site.put(surfaces.stripe, side * 3.9, 14, 0, 0.16, 36, palette.YELLOW, mesh="flat")
        site.put(works.container, side * 5.3, 13.7, -90 * side, solid=True)
        site.put(works.street_lamp, side * 5.6, 21.5, -90 * side)
    site.put(base.helicopter, -1, 29, 118, solid=True)
    site.put(base.control_tower, 5.4, 38, 180)
    site.put(base.hangar, -8, 44, 160)
    site.put(base.windsock, 4.7, 16.3, 200)
    _valley(site, (62, 80))


def lake(site):
    _meadow(site, 0.9)
    _fences(site)
    site.put(surfaces.pool, 0, 52, 0, 23, "#e8d8a8", "#3f9fe0", mesh="flat")
    site.put(surfaces.pool, 2.2, 3.6, 0, 0.6, "#bfa070", "#6fbbe8", mesh="flat")
    site.put(base.jetty, 2.4, 27, 0, 14)
    for x, z in ((-5.9, 12), (6.2, 14.5), (-6.4, 22), (7, 23), (-8.4, 27)):
        site.put(nature.pine, x, z, scale=site.rng.uniform(1.1, 1.4))
    site.scatter(nature.rock, 8, (4.4, 8), (22, 28), 1.2, "#a9a595", mirror=True)
    for x, z in ((-2.5, 36), (-5, 44), (0.5, 48)):
        site.put(base.target, x, z, 180)
    site.put(base.radar, 9, 80, 180, mesh="flat", scale=1.5)
    _valley(site, (80, 96))


def parade_ground(site):
    _meadow(site, 3.6)
    site.put(surfaces.disc, 0, 8, 0, 3, (CHALK, *["#d9b070"] * 5, CHALK, *["#4f9fe0"] * 3), mesh="flat")
    for side in SIDES:
        site.put(base.grandstand, side * 5.2, 11.5, -90 * side, 9, solid=True)
        site.put(base.grandstand, side * 5.2, 26, -90 * side, 9, solid=True)
        for z in (16.4, 21, 31):
            site.put(base.flag, side * 4.7, z, 90 + 90 * side, height=7)
    for z in (16.4, 21):
        site.put(town.bunting, 0, z, 0, 9.4, y=5.6)
    site.put(base.hangar, 0, 37, 180, solid=True)
    site.put(base.watchtower, -7, 36, 180)
    _valley(site)


LIGHTS = {
    "noon": Daylight(sunColor=(0.92, 0.84, 0.64), ambientGround=(0.34, 0.37, 0.28), skyMiddle="#7cc6f0", horizon="#dcefee",
                     fogEnd=260),
    "evening": Daylight(sunDirection=(-0.42, 0.58, -0.7), sunColor=(1.12, 0.82, 0.5), ambientGround=(0.36, 0.35, 0.28),
                        skyTop="#3f74d4", skyMiddle="#b9b4d8", horizon="#ffdca4", fogEnd=260, clouds=("#fff4e0", "#f5c8b0")),
}

TRAINING_RANGE = Place("training_range", LIGHTS, (firing_range, camp, airfield, lake, parade_ground))
