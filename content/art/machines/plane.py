"""The flying boss: a gunship on two ducted rotors, with a gun pod under each wing."""

from art.weapons.drones import barrel, rotor, spin_rotors
from kit import glow, linear, model
from kit.palette import CHARCOAL, GLASS, GUNMETAL, ORANGE, RED, RUBBER, STEEL, YELLOW

from .fittings import HULL, LAMP, barrel_cluster, emblem, missile, scorch, target_marker

_REST = linear.ZERO
_POD = (1.95, -0.45, 0.3)


def _hull(m):
    with m.node("fuselage"):
        m.hull([(-1.9, 0.9, 0.9, 0.35), (-0.4, 1.8, 1.9, 0.3), (0.25, 1.8, 1.9, 0.3), (0.3, 1.75, 1.0, -0.15),
                (1.7, 1.35, 0.9, -0.17), (2.6, 0.6, 0.45, -0.3)], [HULL, RED, RUBBER, HULL, RED], 0.28, axis="z")
        emblem(m, 0.5, at=(0, 0.13, 2.12), rot=(-66, 0, 0))
        barrel(m, (0, -0.7, 1.5), 1.3, 0.07)
        for _ in m.mirrored():
            m.box((0.3, 0.1, 0.12), LAMP, at=(0.42, -0.2, 2.24), rot=(0, 35, 12))
            m.lathe([(-1.5, 0), (-1.2, 0.26), (-1.1, 0.36), (0.2, 0.38), (0.35, 0.32), (0.2, 0)],
                    [glow(ORANGE), RUBBER, CHARCOAL, YELLOW, RUBBER], axis="z", at=(0.85, 1.0, 0))
            m.rod((0.6, -0.5, 0.9), (0.9, -1.1, 0.9), 0.05, GUNMETAL)
            m.rod((0.6, -0.5, -0.5), (0.9, -1.1, -0.5), 0.05, GUNMETAL)
            m.rod((0.9, -1.1, -0.9), (0.9, -1.1, 1.5), 0.06, STEEL)
    with m.node("tail"):
        m.hull([(-4.3, 0.3, 0.3, 0.8), (-1.9, 0.9, 0.9, 0.35)], HULL, axis="z")
        for _ in m.mirrored():
            m.prism([(-3.3, 0), (-4.2, 1.5), (-4.7, 1.5), (-4.3, 0)], 0.1, RED, 0.03, at=(0.05, 0.75, 0), rot=(0, 0, -32))
    for name, side in (("left_wing", -1), ("right_wing", 1)):
        with m.node(name):
            with m.at(scale=(side, 1, 1)):
                m.prism([(0.7, 0.75), (2.45, 0.4), (2.45, -0.5), (0.7, -0.9)], 0.26, RED, 0.08, axis="y", at=(0, 0.12, 0),
                        rot=(0, 0, 3))
                m.beam((_POD[0], 0.15, 0.1), (_POD[0], -0.2, 0.2), (0.14, 0.6), GUNMETAL)
            rotor(m, (3.2 * side, 0.42, 0), 0.95, CHARCOAL, STEEL)
            m.ring(0.97, 0.05, 0.1, YELLOW, 10, at=(3.2 * side, 0.42, 0))


def _pod(m):
    m.hull([(-0.9, 0.5, 0.45), (-0.5, 0.86, 0.76), (0.55, 0.86, 0.76), (0.75, 0.66, 0.58)], [CHARCOAL, ORANGE, RUBBER], axis="z")
    barrel_cluster(m, 0.7, 1.4, 0.24)
    for x in (-0.5, 0.5):
        missile(m, (x, -0.22, -0.5), 1.3, 0.11)


@model("Models/Enemies/plane")
def plane(m):
    with m.node("zhengti", surface="m"):
        with m.node("jiti"):
            _hull(m)
        for name, side in (("L", -1), ("R", 1)):
            place = (_POD[0] * side, *_POD[1:])
            with m.node(name, place), m.node(f"pod_{name}"), m.node(f"gun_{name}"):
                _pod(m)
            with m.node(f"plane_weapon_{name}", linear.add(place, (0, 0, 1.4))):
                target_marker(m, _REST, 0.55)
        m.socket("cockpit", (0, -0.55, 0.75))
        with m.node("dunpai", (0, 0.3, 0.3)):
            m.hull([(0, 1.36, 1.2, 0.55), (0.12, 1.36, 1.2, 0.55), (0.85, 1.24, 1.14, 0.52), (0.93, 1.22, 1.1, 0.5),
                    (1.5, 0.8, 0.3, 0.1)], [RUBBER, GLASS, RED, GLASS], 0.3, axis="z")
        m.socket("firePos", (0, -0.7, 2.8))
    with m.node("die", active=False):
        scorch(m, (0, -0.8, 0), 0.8)

    def flight(name, length, loop, moves, turns):
        spin_rotors(m, m.clip(name, length, loop).move("zhengti", moves).rotate("zhengti", turns), 3)

    flight("Hover", 4, True, {0: _REST, 1: (0.2, 0.22, 0), 2: _REST, 3: (-0.2, 0.22, 0), 4: _REST},
           {0: (9, 0, -4), 2: (12, 0, 4), 4: (9, 0, -4)})
    for name, side in (("MissL", 1), ("MissR", -1)):
        flight(name, 0.7, False, {0: _REST, 0.3: (0, 0.4, 0), 0.7: _REST},
               {0: (9, 0, 0), 0.22: (9, 0, -28 * side), 0.55: (9, 0, 10 * side), 0.7: (9, 0, 0)})
    flight("Be25Hurt", 0.6, False, {0: _REST, 0.15: (0, 0.1, -0.4), 0.6: _REST}, {0: (9, 0, 0), 0.15: (-3, 5, 9), 0.6: (9, 0, 0)})
    flight("Death", 2, False, {0: _REST, 0.4: (0, 0.6, 0), 2: (0, -1.9, 0)}, {0: (9, 0, 0), 0.4: (-12, 20, 14), 2: (24, 400, 28)})
    for name, start, end in (("Open", -0.3, 0), ("Close", 0, -0.3)):
        clip = m.clip(name, 0.6)
        for gun in ("gun_L", "gun_R"):
            clip.move(gun, {0: (0, 0, start), 0.6: (0, 0, end)})
