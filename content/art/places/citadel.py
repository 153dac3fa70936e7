"""The warlord's citadel on a crag of dark rock: basalt walls, round towers with iron roofs, red banners and braziers
under a stormy sky, and the ramp road that climbs to its gate, fought from the back of a truck."""

from kit import glow, mix, palette, shade

from . import nature, surfaces
from .site import PLATE_LENGTH, Daylight, Place

BASALT, BASALT_LIGHT, FLAGSTONE, FLAGSTONE_DARK = "#4a4756", "#6b6878", "#8c8794", "#75707e"
IRON, BANNER, GILT, CRAG = "#2f3340", "#c2262e", "#e7b03c", "#3c3a48"
FIRE = glow("#ff8a2a")
SIDES = (-1, 1)
HALF_ROAD = 5.6


def _flags(x, z):
    """Flagstones in the yard, scree outside it."""
    if abs(x) < 6 and -4 < z < 26:
        return FLAGSTONE if (int(z // 1.5) + int((x + 6) // 1.5)) % 2 else FLAGSTONE_DARK
    return mix(BASALT_LIGHT, CRAG, min((abs(x) + max(z, 0)) / 50, 1))


# Things of the citadel. Each draws one at the origin; fronts face +z.

def rampart(m, _, length, height=7.0):
    """A wall along x with a walkway and a row of merlons on top."""
    m.box((length, height, 2.4), BASALT, at=(0, height / 2, 0), taper=0.96)
    m.box((length + 0.2, 0.4, 2.6), BASALT_LIGHT, at=(0, height, 0))
    for i in range(int(length / 1.6)):
        x = (i + 0.5) * 1.6 - length / 2
        if i % 2 == 0:
            m.box((0.9, 1.0, 0.6), BASALT_LIGHT, at=(x, height + 0.7, 0.9))


def tower(m, _, radius, height):
    """A round tower with an iron cone for a roof, a gilt finial and arrow slits."""
    m.cylinder(radius, height, BASALT, 10, taper=0.92, at=(0, height / 2, 0))
    m.ring(radius * 0.96, 0.3, 0.5, BASALT_LIGHT, 10, at=(0, height, 0))
    m.lathe([(height, radius * 1.08), (height + radius * 1.6, 0)], IRON, 10)
    m.cylinder(0.12, 1.4, GILT, 5, at=(0, height + radius * 1.6 + 0.5, 0))
    for y in (height * 0.35, height * 0.65):
        m.box((0.3, 1.2, 0.2), glow("#ffb25a"), at=(0, y, radius * 0.95))


def banner(m, _, height=6.0):
    """A long red banner hung from a pole, with a gold bar across it."""
    m.rod((0, 0, 0), (0, height, 0), 0.08, IRON, 5)
    m.box((1.6, 0.1, 0.1), IRON, at=(0, height - 0.1, 0.1))
    m.box((1.4, height * 0.6, 0.05), BANNER, at=(0, height * 0.66, 0.14))
    m.box((1.4, 0.18, 0.06), GILT, at=(0, height * 0.72, 0.15))
    m.box((0.4, 0.4, 0.06), GILT, at=(0, height * 0.55, 0.15), rot=(0, 0, 45))


def brazier(m, _):
    """A bowl of fire on an iron tripod."""
    for angle in (0, 120, 240):
        with m.at(rot=(0, angle, 0)):
            m.rod((0.45, 0, 0), (0.2, 1.1, 0), 0.05, IRON, 4)
    m.lathe([(1.0, 0.2), (1.3, 0.5), (1.35, 0.55)], IRON, 8)
    m.lathe([(1.25, 0.45), (1.8, 0.25), (2.2, 0)], [FIRE, glow("#ffe27a")], 6)


def gatehouse_front(m, _):
    """Two square towers over a great iron gate."""
    for _ in m.mirrored():
        m.box((5, 14, 5), BASALT, at=(5.5, 7, 0), taper=0.94)
        m.box((5.4, 0.5, 5.4), BASALT_LIGHT, at=(5.5, 14, 0))
        for x in (3.6, 5.5, 7.4):
            m.box((1, 1.1, 5), BASALT_LIGHT, at=(x, 14.8, 0))
        m.box((0.3, 1.4, 0.2), glow("#ffb25a"), at=(5.5, 9, 2.55))
    m.box((6, 4, 5), BASALT, at=(0, 12, 0))
    m.box((6, 8, 0.5), IRON, at=(0, 4, 1.6))
    for x in (-2, 0, 2):
        m.box((0.2, 8, 0.6), shade(IRON, 1.4), at=(x, 4, 1.7))
    m.box((2.6, 1.4, 0.2), GILT, at=(0, 10.8, 2.55))


def keep(m, _):
    """The great keep: a tall block with four corner towers and a beacon."""
    m.box((16, 22, 14), BASALT, at=(0, 11, 0), taper=0.95)
    m.box((16.6, 0.6, 14.6), BASALT_LIGHT, at=(0, 22, 0))
    for x in (-8, 8):
        for z in (-7, 7):
            with m.at((x, 0, z)):
                tower(m, None, 2.4, 26)
    for x in (-7, -2.5, 2.5, 7):
        m.box((0.6, 2.4, 0.2), glow("#ffb25a"), at=(x, 15, 7.05))
    m.box((3, 8, 3), BASALT, at=(0, 26, 0))
    m.sphere(1.2, glow("#ff4a2a"), 8, 4, at=(0, 31, 0))


# The pieces of a setting.

def _grounds(site):
    site.ground(_flags)
    site.scatter(nature.rock, 16, (6.5, 10), (-2, 24), 1.2, CRAG, mirror=True, mesh="flat", scale=(0.6, 1.8))
    site.scatter(surfaces.crack, 14, (-4.5, 4.5), (-1, 16), shade(FLAGSTONE_DARK, 0.7), mesh="flat")
    site.scatter(nature.patch, 10, (-5, 5), (0, 22), 0.7, "#5c5764", mesh="flat", scale=(0.5, 1.6))


def _crags(site):
    """Black crags and storm-lit peaks all round."""
    site.skyline(nature.mountain, 170, (22, 36), (36, 64), CRAG, step=15)


def _walls(site, z=28, gap=0):
    for side in SIDES:
        site.put(rampart, side * (gap / 2 + 8), z, 0, 16, mesh="flat")
        site.put(tower, side * 14, z, 0, 3, 14, mesh="flat")


def gatehouse(site):
    _grounds(site)
    site.put(gatehouse_front, 0, 32, 180, mesh="flat")
    _walls(site, 32, 11)
    for side in SIDES:
        site.put(brazier, side * 5.4, 4, 0)
        site.put(banner, side * 6.2, 18, 180, 7, mesh="flat")
    _crags(site)


def ramparts(site):
    _grounds(site)
    for side in SIDES:
        site.put(rampart, side * 8, 12, 90 * side, 28, 5, mesh="flat")
        site.put(tower, side * 9.5, 30, 0, 3.4, 16, mesh="flat")
        site.put(brazier, side * 5.2, 12, 0)
    site.put(keep, 0, 62, 180, mesh="flat")
    _crags(site)


def keep_yard(site):
    _grounds(site)
    site.put(keep, 0, 44, 180, mesh="flat")
    for side in SIDES:
        site.put(tower, side * 15, 22, 0, 3, 18, mesh="flat")
        for z in (6, 16):
            site.put(banner, side * 6.0, z, -90 * side, 6)
    site.put(brazier, -5.4, 22, 0)
    _crags(site)


def armoury(site):
    _grounds(site)
    for side in SIDES:
        site.put(rampart, side * 12, 20, 90 * side, 30, 9, mesh="flat")
        site.put(tower, side * 10, 38, 0, 2.8, 20, mesh="flat")
    site.put(rampart, 0, 40, 180, 18, 9, mesh="flat")
    for z in (4, 14):
        site.put(brazier, 5.4, z, 0)
    site.put(banner, -5.8, 10, 90, 6)
    _crags(site)


# The ramp road of the vehicle stages.

def _road(site, middle=0.0):
    site.road(middle, 8, HALF_ROAD, FLAGSTONE_DARK, (HALF_ROAD, 10, 24, 60, 220), lambda x, z: CRAG)
    site.scatter(nature.rock, 10, (9, 20), (middle - 30, middle + 30), 1.5, CRAG, mirror=True, mesh="flat", scale=(0.6, 2))


def _causeway(site):
    _road(site)
    for side in SIDES:
        site.put(rampart, side * 6.6, 0, 90, PLATE_LENGTH, 1.6, mesh="flat")
    for z in (-24, 0, 24):
        site.put(brazier, 7.4, z, 0, mesh="flat")


def _bastions(site):
    _road(site)
    for x, z in ((-14, -16), (15, 8), (-16, 26)):
        site.put(tower, x, z, 0, 4, 18, mesh="flat")


def _banners(site):
    _road(site)
    for i in range(8):
        side = 1 if i % 2 else -1
        site.put(banner, side * 7, (i - 3.5) * 8, -90 * side, 7, mesh="flat")


def _crag_cut(site):
    _road(site)
    for side in SIDES:
        for z in (-20, 4, 26):
            site.put(nature.mountain, side * (12 + site.rng.uniform(0, 4)), z, 0, 8, 24, CRAG, mesh="flat")


def _checkpoint(site):
    _road(site)
    site.put(gatehouse_front, 0, 20, 180, mesh="flat")


def horizon(site):
    site.skyline(nature.mountain, 220, (30, 44), (40, 70), CRAG, step=15)
    site.put(keep, 0, 200, 180, mesh="flat", scale=1.6)


LIGHTS = {
    "storm": Daylight(sunDirection=(-0.4, 0.7, -0.6), sunColor=(0.9, 0.84, 0.9), ambientSky=(0.36, 0.38, 0.56),
                      ambientGround=(0.34, 0.30, 0.34), skyTop="#2a3358", skyMiddle="#6f7ea6", horizon="#b8c0d8",
                      fogStart=24, fogEnd=200, clouds=("#b6bccd", "#5c6380")),
    "ember": Daylight(sunDirection=(0.5, 0.3, -0.81), sunColor=(1.3, 0.55, 0.32), ambientSky=(0.40, 0.26, 0.40),
                      ambientGround=(0.42, 0.26, 0.22), skyTop="#1e1638", skyMiddle="#8e2f44", horizon="#ff7a3c",
                      fogStart=20, fogEnd=180, clouds=("#ff9a6a", "#5a2440")),
}

ROUTES = {"causeway": (_causeway, _banners), "bastions": (_bastions, _crag_cut)}

CITADEL = Place("citadel", LIGHTS, (gatehouse, ramparts, keep_yard, armoury), horizon, ROUTES, _checkpoint)
