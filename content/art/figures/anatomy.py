"""The body under the gear. Each function adds shapes to the current skin, in the colours of a Uniform."""

import dataclasses

from kit import glow, shade
from kit.palette import CHARCOAL, CYAN, RUBBER, SKIN

from .rig import CHEST, HEAD, NECK, PELVIS, SPINE, both


@dataclasses.dataclass(frozen=True)
class Uniform:
    """`bulk` thickens the limbs and the trunk."""
    suit: str
    plate: str
    trim: str
    gear: str = CHARCOAL
    lamp: str = glow(CYAN)
    bulk: float = 1.0

    def but(self, **changes):
        return dataclasses.replace(self, **changes)

    @property
    def girth(self):
        return (self.bulk, 1, self.bulk)


def head(m, u, visor=True):
    with m.bone(NECK):
        m.cylinder(0.075, 0.12, shade(SKIN, 0.85), 6, at=(0, 0.02, 0))
    with m.bone(HEAD):
        m.hull([(0, 0.15, 0.17, 0.02), (0.07, 0.24, 0.25), (0.27, 0.25, 0.26)], SKIN)
        m.hull([(-0.012, 0.12, 0.1, 0.085), (0.05, 0.21, 0.14, 0.078), (0.112, 0.12, 0.1, 0.1)], u.gear, 0.3)
        if visor:
            m.hull([(0.112, 0.28, 0.19, 0.058), (0.215, 0.285, 0.2, 0.058)], RUBBER, 0.3)
            m.hull([(0.128, 0.25, 0.14, 0.094), (0.198, 0.275, 0.15, 0.096)], u.lamp, 0.36)


def torso(m, u):
    with m.bone(SPINE), m.at(scale=u.girth):
        m.hull([(-0.04, 0.31, 0.22), (0.18, 0.35, 0.24)], shade(u.suit, 0.85))
    with m.bone(CHEST), m.at(scale=u.girth):
        m.hull([(-0.02, 0.35, 0.25), (0.2, 0.46, 0.28), (0.29, 0.3, 0.2)], u.suit)
        m.cylinder(0.125, 0.06, u.gear, taper=0.9, at=(0, 0.3, -0.005))


def trunk(m, u):
    """The torso with its sleeves."""
    torso(m, u)
    for _ in both(m, "UpperArm"):
        m.lathe([(-0.33, 0.055), (-0.1, 0.08), (0.05, 0.066)], u.suit, 6, scale=u.girth)
    for _ in both(m, "Forearm"):
        m.lathe([(-0.28, 0.048), (0.03, 0.068)], u.suit, 6, scale=u.girth)


def fist(m, u):
    """A gloved right fist in its hand's space."""
    m.hull([(-0.125, 0.075, 0.09), (-0.07, 0.1, 0.11), (0.01, 0.075, 0.085)], u.gear)
    m.box((0.04, 0.075, 0.04), u.gear, at=(-0.03, -0.075, 0.062))
    m.box((0.02, 0.06, 0.07), u.plate, at=(0.048, -0.06, 0))


def hands(m, u, bracers=True):
    for _ in both(m, "Hand"):
        fist(m, u)
    for _ in both(m, "Forearm") if bracers else ():
        m.lathe([(-0.27, 0.064), (-0.1, 0.08)], u.plate, 6, scale=u.girth)


def legs(m, u, pads=True):
    with m.bone(PELVIS), m.at(scale=u.girth):
        m.hull([(-0.14, 0.24, 0.18), (0.04, 0.37, 0.25)], u.suit)
        m.hull([(0.01, 0.385, 0.27), (0.085, 0.365, 0.26)], u.gear)
        m.box((0.08, 0.06, 0.02), u.trim, at=(0, 0.048, 0.137))
    for _ in both(m, "Thigh"):
        m.hull([(-0.44, 0.14, 0.15), (-0.14, 0.195, 0.215), (0.04, 0.17, 0.2)], u.suit, 0.28, scale=u.girth)
    for _ in both(m, "Calf"):
        with m.at(scale=u.girth):
            m.hull([(-0.26, 0.14, 0.15), (0.02, 0.155, 0.17)], shade(u.suit, 0.88), 0.28)
            if pads:
                m.hull([(0.04, 0.15, 0.19), (0.125, 0.1, 0.12)], u.plate, axis="z", at=(0, -0.015, 0))


def boots(m, u, greaves=False):
    for _ in both(m, "Calf"):
        m.hull([(-0.41, 0.125, 0.14), (-0.22, 0.165, 0.18)], u.gear, scale=u.girth)
        if greaves:
            m.hull([(-0.36, 0.11, 0.06, 0.07), (-0.12, 0.17, 0.08, 0.075)], u.plate, scale=u.girth)
    for _ in both(m, "Foot"):
        with m.at(scale=u.girth):
            m.hull([(-0.075, 0.15, 0.3, 0.05), (-0.025, 0.145, 0.28, 0.045), (0.03, 0.115, 0.14)], u.gear)
            m.hull([(-0.1, 0.158, 0.308, 0.05), (-0.07, 0.158, 0.308, 0.05)], shade(u.gear, 1.18))
