"""A firing range in a green valley: lanes, targets, tents and the squad's hangar."""

from kit import mix

from . import nature, town, works
from .site import Daylight, Place

GRASS, DIRT = "#8cc152", "#dcc08c"
LANDMARKS = {"radar": (works.radar, 4.5, 44), "water_tower": (town.water_tower, -5, 47), "watchtower": (works.watchtower, 3.5, 29)}


def _line(m, _, length):
    m.panel((length, 0.12), "#f7f1dc", at=(0, 0.02, 0), rot=(-90, 0, 0))


def _camp(site, side):
    rng = site.rng
    site.put(works.fence, side * 5.2, 5, -90 * side, 12)
    site.put(works.container, side * 5.3, 13.7, -90 * side, solid=True)
    if rng.random() < 0.5:
        site.put(works.container, side * 5.6, 14, -90 * side, y=2.45)
    site.put(works.tent, side * 7, 21.2, 180, solid=True)
    site.put(works.flag, side * 4.7, 16.2 + rng.uniform(0, 0.4), 90 + 90 * side, height=rng.uniform(6, 7))
    site.put(works.tent, side * 8, -2, -90 * side)


def dress(site, landmark):
    rng = site.rng
    site.ground(lambda x, z: GRASS if abs(x) > 4.4 or z > 30 else mix(DIRT, GRASS, max(abs(x) - 3, 0) / 3))
    site.scatter(nature.patch, 30, (-4, 4), (-3, 24), 0.5, "#cfb07c", mesh="flat", scale=(0.5, 1.5))
    site.scatter(nature.patch, 12, (2.2, 4.4), (1, 24), 0.6, "#a3c760", mesh="flat", mirror=True, scale=(0.5, 1.3))
    site.scatter(nature.rock, 40, (-5, 5), (-2, 22), 0.11, "#a9a595", scale=(0.5, 1.5))
    site.scatter(nature.tuft, 44, (2, 5.2), (1, 24), "#6fb040", mirror=True)
    for z in (3, 8, 13):
        site.put(_line, 0, z, 0, 8, mesh="flat")
    for side in (-1, 1):
        _camp(site, side)
        site.put(works.target, side * rng.uniform(1.6, 2.2), rng.uniform(23, 26), 180, rng.uniform(1.7, 2.4))
        site.put(works.target, side * 4.0, rng.uniform(21, 23), 180)
    site.put(town.bunting, 0, 16.4, 0, 9.4, y=5.0)

    site.put(works.hangar, rng.uniform(-2.5, 2.5), 35, 180, solid=True)
    draw, x, z = LANDMARKS[landmark]
    site.put(draw, x, z, 180)
    site.scatter(nature.bush, 10, (5, 9), (25, 33), "#4f9a3a", mirror=True)
    site.scatter(nature.pine, 10, (6.5, 11), (26, 34), mirror=True, scale=(0.9, 1.5))
    site.scatter(nature.pine, 36, (13, 30), (-20, 45), mirror=True, mesh="flat", scale=(0.9, 1.6))
    site.scatter(nature.pine, 30, (-26, 26), (50, 70), mesh="flat", scale=(1.1, 1.9))
    site.scatter(nature.pine, 10, (-14, 14), (-26, -14), mesh="flat", scale=(1, 1.6))
    site.skyline(nature.mountain, 140, (28, 40), (30, 52), "#5f86a8", step=14)


LIGHTS = {
    "noon": Daylight(sunColor=(0.92, 0.84, 0.64), ambientGround=(0.34, 0.37, 0.28), skyMiddle="#7cc6f0", horizon="#dcefee",
                     fogEnd=260),
}

TRAINING_RANGE = Place("training_range", LIGHTS, dress)
