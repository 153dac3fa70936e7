"""The flying boss: a gunship on two ducted rotors, with a gun pod under each wing."""

from art.weapons.drones import barrel, rotor, spin_rotors
from kit import glow, linear, model
from kit.palette import CHARCOAL, GLASS, GUNMETAL, ORANGE, RED, RUBBER, SILVER, STEEL

from .fittings import HULL, LAMP, emblem, missile, rotary_gun, stump

_REST = linear.ZERO
_POD = (2.25, -0.6, 0.3)


def _fuselage(m):
    m.hull([(-1.9, 1.1, 1.0, 0.35), (-0.4, 2.3, 2.2, 0.2), (0.25, 2.3, 2.2, 0.2), (0.3, 2.2, 1.3, -0.3),
            (1.7, 1.7, 1.15, -0.3), (2.7, 0.8, 0.55, -0.45)], [HULL, CHARCOAL, RUBBER, CHARCOAL, RED], 0.28, axis="z")
    emblem(m, 0.6, at=(0, 0.09, 2.16), rot=(-65, 0, 0))
    m.box((1.2, 1.05, 0.08), SILVER, 0.03, at=(0, 0.8, 0.28))
    m.sphere(0.34, GUNMETAL, at=(0, -0.9, 1.6))
    barrel(m, (0, -0.95, 1.6), 1.2, 0.09)
    for _ in m.mirrored():
        m.box((0.4, 0.13, 0.12), LAMP, at=(0.54, -0.3, 2.3), rot=(0, 35, 14))
        m.lathe([(-1.5, 0), (-1.2, 0.36), (-1.1, 0.5), (0.2, 0.52), (0.45, 0.44), (0.25, 0.3), (0.4, 0)],
                [glow(ORANGE), RUBBER, CHARCOAL, RED, RUBBER, STEEL], axis="z", at=(1.15, 1.05, 0))
        for z in (0.9, -0.5):
            m.rod((0.7, -0.7, z), (1.1, -1.4, z), 0.07, GUNMETAL)
        m.rod((1.1, -1.4, -0.9), (1.1, -1.4, 1.5), 0.08, STEEL)


def _wing(m, name, side):
    with m.at(scale=(side, 1, 1)):
        m.hull([(0.9, 1.9, 0.8), (2.9, 1.2, 0.42)], CHARCOAL, 0.3, axis="z", at=(0, 0.15, 0), rot=(0, 90, 0))
        m.hull([(1.6, 1.72, 0.72), (2.5, 1.42, 0.56)], RED, 0.3, axis="z", at=(0, 0.15, 0), rot=(0, 90, 0))
    stump(m, 0.34, at=(_POD[0] * side, -0.15, 0.3), rot=(90, 0, 0))
    # The ducts lean towards the soldier, who would else see no more than their edges.
    with m.node(f"{name}_duct", (4.0 * side, 0.55, 0), rot=(32, 0, 10 * side)):
        rotor(m, _REST, 1.25, CHARCOAL, STEEL)
        m.ring(1.3, 0.12, 0.16, RED, 10, at=(0, 0.2, 0))
        m.beam((-1.15, -0.12, 0), (1.15, -0.12, 0), 0.14, GUNMETAL)


def _hull(m):
    with m.node("fuselage"):
        _fuselage(m)
    with m.node("tail"):
        m.hull([(-4.3, 0.4, 0.4, 0.8), (-1.9, 1.1, 1.0, 0.35)], HULL, axis="z")
        for _ in m.mirrored():
            m.prism([(-3.1, 0), (-4.2, 1.9), (-4.8, 1.9), (-4.3, 0)], 0.22, RED, 0.05, at=(0.05, 0.75, 0), rot=(0, 0, -32))
    for name, side in (("left_wing", -1), ("right_wing", 1)):
        with m.node(name):
            _wing(m, name, side)


@model("Models/Enemies/plane")
def plane(m):
    with m.node("zhengti", surface="m"):
        with m.node("jiti"):
            _hull(m)
        for name, side in (("L", -1), ("R", 1)):
            place = (_POD[0] * side, *_POD[1:])
            with m.node(name, place), m.node(f"pod_{name}"), m.node(f"gun_{name}"):
                for x in (-0.68, 0.68):
                    missile(m, (x, -0.25, -0.5), 1.4, 0.13)
                rotary_gun(m, f"barrels_{name}")
            m.socket(f"plane_weapon_{name}", linear.add(place, (0, 0, 1.9)))
        m.socket("cockpit", (0, -0.55, 0.75))
        with m.node("dunpai", (0, 0.3, 0.3)):
            m.hull([(0, 1.36, 1.2, 0.55), (0.12, 1.36, 1.2, 0.55), (0.85, 1.24, 1.14, 0.52), (0.93, 1.22, 1.1, 0.5),
                    (1.5, 0.8, 0.3, 0.1)], [RUBBER, GLASS, RED, GLASS], 0.3, axis="z")
        m.socket("firePos", (0, -0.95, 2.8))

    def flight(name, length, loop, moves, turns):
        spin_rotors(m, m.clip(name, length, loop).move("zhengti", moves).rotate("zhengti", turns), 3)

    flight("Hover", 4, True, {0: _REST, 1: (0.2, 0.22, 0), 2: _REST, 3: (-0.2, 0.22, 0), 4: _REST},
           {0: (9, 0, -4), 2: (12, 0, 4), 4: (9, 0, -4)})
    flight("Approach", 4, True, {0: (0, 0.6, -13)}, {0: (18, 0, -8), 2: (18, 0, 8), 4: (18, 0, -8)})
    for name, side in (("MissL", 1), ("MissR", -1)):
        flight(name, 0.7, False, {0: _REST, 0.3: (0, 0.4, 0), 0.7: _REST},
               {0: (9, 0, 0), 0.22: (9, 0, -28 * side), 0.55: (9, 0, 10 * side), 0.7: (9, 0, 0)})
    flight("Be25Hurt", 0.6, False, {0: _REST, 0.15: (0, 0.1, -0.4), 0.6: _REST}, {0: (9, 0, 0), 0.15: (-3, 5, 9), 0.6: (9, 0, 0)})
    flight("Death", 2, False, {0: _REST, 0.5: (0, 1, -1.5), 1.2: (0, 0.3, -4), 2: (0, -2.2, -6)}, {0: (9, 0, 0), 0.4: (-12, 20, 14), 2: (24, 400, 28)})
    for name, start, end in (("Open", -0.3, 0), ("Close", 0, -0.3)):
        clip = m.clip(name, 0.6)
        for gun in ("gun_L", "gun_R"):
            clip.move(gun, {0: (0, 0, start), 0.6: (0, 0, end)})
