"""Helmets, vests and packs, for the soldier's equipment and the enemies' uniforms alike."""

from kit import shade
from kit.palette import RUBBER, SILVER, STEEL

from .rig import CHEST, HEAD, PELVIS, both


def _dome(m, color, radius=0.182, top=0.375):
    m.lathe([(0.2, radius), (0.28, radius * 0.97), (top - 0.03, radius * 0.68), (top, radius * 0.25)], color, 10,
            scale=(0.95, 1, 1.03))


def _nape(m, color):
    m.hull([(0.06, 0.29, 0.2, -0.07), (0.21, 0.33, 0.24, -0.06)], color, 0.35)


def _ear_cups(m, color, radius=0.062):
    for _ in m.mirrored():
        m.cylinder(radius, 0.05, color, 6, taper=0.75, axis="x", at=(0.165, 0.145, 0.0))


def combat_helmet(m, u):
    with m.bone(HEAD):
        _dome(m, u.plate)
        _nape(m, shade(u.plate, 0.8))
        _ear_cups(m, u.gear)
        m.box((0.22, 0.028, 0.09), shade(u.plate, 0.8), taper=0.9, at=(0, 0.218, 0.17), rot=(8, 0, 0))
        m.prism([(0.165, 0.285), (0.115, 0.36), (0, 0.388), (-0.125, 0.36), (-0.18, 0.28), (0, 0.3)], 0.055, u.trim)


def scout_helmet(m, u):
    """A light shell with goggles pushed up on it, and a radio."""
    with m.bone(HEAD):
        _dome(m, u.plate, 0.172, 0.36)
        _nape(m, u.gear)
        _ear_cups(m, u.trim, 0.07)
        m.cylinder(0.18, 0.04, u.gear, 10, at=(0, 0.26, 0), rot=(-10, 0, 0), scale=(0.95, 1, 1.03))
        for _ in m.mirrored():
            m.lathe([(0, 0.05), (0.05, 0.046), (0.051, 0.034), (0.052, 0)], [u.trim, u.trim, u.lamp], 6, axis="z",
                    at=(0.056, 0.285, 0.145), rot=(-18, 10, 0))
        m.rod((-0.185, 0.16, -0.02), (-0.2, 0.4, -0.09), 0.009, u.gear, 4)


def ranger_helmet(m, u):
    """A wide steel brim, and a lamp over one ear."""
    with m.bone(HEAD):
        _dome(m, u.plate, 0.188, 0.39)
        m.lathe([(0.19, 0.228), (0.24, 0.183)], shade(u.plate, 0.8), 10, rot=(-7, 0, 0))
        m.cylinder(0.187, 0.035, u.trim, 10, at=(0, 0.268, 0), scale=(0.97, 1, 1.05))
        _nape(m, u.gear)
        _ear_cups(m, u.gear)
        m.lathe([(-0.06, 0.03), (0.07, 0.038), (0.071, 0)], [u.gear, u.lamp], 6, axis="z", at=(0.195, 0.29, 0.04))


def heavy_helmet(m, u):
    """Closed all round, with a crest and a jaw plate."""
    with m.bone(HEAD):
        m.hull([(0.205, 0.35, 0.39), (0.31, 0.33, 0.36), (0.385, 0.2, 0.22)], u.plate, 0.3)
        m.hull([(0.02, 0.31, 0.24, -0.06), (0.21, 0.35, 0.28, -0.055)], shade(u.plate, 0.8), 0.3)
        m.hull([(-0.03, 0.2, 0.2, 0.075), (0.11, 0.32, 0.24, 0.075)], u.plate, 0.38)
        m.box((0.07, 0.085, 0.02), u.gear, at=(0, 0.045, 0.188), rot=(8, 0, 0))
        m.prism([(0.21, 0.22), (0.17, 0.38), (0.02, 0.45), (-0.23, 0.43), (-0.17, 0.28)], 0.05, u.trim)
        _ear_cups(m, u.trim, 0.075)


def cap(m, u):
    with m.bone(HEAD):
        m.hull([(0.21, 0.285, 0.3), (0.32, 0.25, 0.26)], u.plate, 0.3)
        m.box((0.22, 0.022, 0.14), shade(u.plate, 0.75), at=(0, 0.222, 0.19), rot=(6, 0, 0))
        _nape(m, u.gear)


def breastplate(m, u):
    with m.bone(CHEST), m.at(scale=u.girth):
        m.hull([(-0.03, 0.26, 0.09, 0.11), (0.15, 0.37, 0.13, 0.115), (0.25, 0.3, 0.08, 0.1)], u.plate, 0.4)
        m.box((0.09, 0.025, 0.02), u.lamp, at=(0.075, 0.16, 0.176))


def pauldrons(m, u, size=1.0):
    for _ in both(m, "UpperArm"):
        with m.at((0.012, -0.005, 0), (0, 0, -24), size * u.bulk):
            m.lathe([(-0.085, 0.1), (-0.055, 0.112), (0.03, 0.104), (0.085, 0.05)], [u.trim, u.plate, u.plate], 7)


def pouches(m, u, color=None):
    with m.bone(CHEST), m.at(scale=u.girth):
        for x in (-0.1, 0, 0.1):
            m.box((0.085, 0.12, 0.06), color or u.gear, taper=0.9, at=(x, -0.03, 0.17))


def holsters(m, u):
    for _ in both(m, "Thigh"):
        m.hull([(0.07, 0.2, 0.15), (0.135, 0.16, 0.11)], u.plate, axis="x", at=(0, -0.15, 0), scale=u.girth)


def tassets(m, u):
    for _ in both(m, "Thigh"):
        m.hull([(-0.29, 0.16, 0.18, 0.035), (-0.03, 0.23, 0.25, 0.015)], u.plate, at=(0.02, 0, 0), scale=u.girth)
    with m.bone(PELVIS):
        m.box((0.09, 0.17, 0.04), u.trim, taper=(1.7, 1), at=(0, -0.07, 0.135 * u.bulk))


def backpack(m, u):
    """What the camera sees most of in a battle."""
    with m.bone(CHEST), m.at((0, 0.08, -0.08 - 0.13 * u.bulk)):
        m.box((0.33, 0.37, 0.18), u.gear, bevel=0.04, taper=0.92)
        m.box((0.29, 0.14, 0.2), u.plate, bevel=0.03, taper=0.92, at=(0, 0.125, -0.005))
        m.box((0.16, 0.035, 0.02), u.lamp, at=(0, 0, -0.085))
        m.cylinder(0.055, 0.38, u.trim, 6, axis="x", at=(0, -0.22, 0))


def aerial(m, u):
    with m.bone(CHEST):
        m.rod((-0.13, 0.2, -0.19), (-0.15, 0.7, -0.21), 0.008, RUBBER, 4)


def scout_vest(m, u):
    breastplate(m, u)
    pauldrons(m, u, 0.9)
    backpack(m, u)
    with m.bone(CHEST):
        m.beam((-0.15, 0.26, 0.15), (0.16, -0.04, 0.172), (0.055, 0.04), u.trim)
        m.cylinder(0.15, 0.08, u.trim, taper=0.85, at=(0, 0.295, 0), rot=(12, 0, 0))


def ranger_vest(m, u):
    with m.bone(CHEST):
        m.hull([(-0.13, 0.38, 0.3), (0.17, 0.45, 0.35), (0.285, 0.33, 0.25)], u.plate)
        m.box((0.06, 0.1, 0.04), u.gear, at=(-0.11, 0.17, 0.18))
        m.box((0.09, 0.025, 0.02), u.lamp, at=(0.08, 0.16, 0.175))
    pouches(m, u, u.trim)
    pauldrons(m, u, 1.08)
    backpack(m, u)


def heavy_cuirass(m, u, pack=backpack):
    with m.bone(CHEST), m.at(scale=u.girth):
        m.hull([(-0.12, 0.33, 0.27), (-0.02, 0.38, 0.3), (0.15, 0.47, 0.38, 0.01), (0.28, 0.38, 0.27)],
               [u.gear, u.plate, u.plate], 0.3)
        m.lathe([(0.27, 0.17), (0.35, 0.185)], u.trim, at=(0, 0, -0.025), rot=(16, 0, 0))
        m.lathe([(0.17, 0.075), (0.21, 0.065), (0.211, 0.045), (0.215, 0)], [STEEL, SILVER, u.lamp], 6, axis="z",
                at=(0, 0.12, 0))
    pauldrons(m, u, 1.36)
    pack(m, u)
