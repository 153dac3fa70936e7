"""The enemy's drones. The root stays on the ground and the craft hovers above it."""

from art.weapons.drones import barrel, eye, rotor, spin_rotors
from kit import glow, linear, model
from kit.palette import CHARCOAL, GUNMETAL, ORANGE, RED, RUBBER, STEEL, YELLOW

from .fittings import LAMP, scorch

_HEIGHT = 2.7  # Above the infantry.
_REST = linear.ZERO


def _gunner(m):
    """Squat, with four rotors and twin guns."""
    m.lathe([(-0.22, 0.14), (-0.1, 0.3), (0.04, 0.33), (0.17, 0.25), (0.23, 0.1)], [CHARCOAL, CHARCOAL, RED, RED])
    eye(m, (0, -0.01, 0.3), 0.085, LAMP)
    for _ in m.mirrored():
        barrel(m, (0.1, -0.24, -0.05), 0.5, 0.028)
        for z in (-0.34, 0.3):
            m.beam((0.2, 0.02, z * 0.4), (0.48, 0.14 - z * 0.16, z), 0.06, GUNMETAL)
            rotor(m, (0.48, 0.18 - z * 0.16, z), 0.22, RED)
    return (0, -0.24, 0.46)


def _darter(m):
    """A wedge between four blades set as an X."""
    m.hull([(-0.4, 0.18, 0.16), (-0.05, 0.46, 0.42), (0.24, 0.3, 0.28)], ["#3d2c50", "#ee2f62"], 0.36, axis="z")
    eye(m, (0, 0.01, 0.25), 0.075, LAMP)
    barrel(m, (0, -0.23, -0.05), 0.5, 0.03)
    for _ in m.mirrored():
        for roll in (34, -34):
            with m.at(rot=(0, 0, roll)):
                m.prism([(0.15, 0.16), (0.76, -0.02), (0.72, -0.2), (0.15, -0.26)], 0.07, "#8a35c4", 0.02, axis="y")
                m.lathe([(-0.36, 0), (-0.22, 0.06), (-0.2, 0.085), (0.06, 0.085), (0.2, 0.02)],
                        [glow(ORANGE), RUBBER, "#ee2f62", STEEL], 6, axis="z", at=(0.72, 0, 0))
    return (0, -0.23, 0.46)


def _marksman(m):
    """Tall and thin under one wide rotor, with a long barrel."""
    m.lathe([(-0.62, 0.02), (-0.28, 0.17), (-0.2, 0.2), (0.1, 0.29), (0.3, 0.2), (0.5, 0.05)],
            [CHARCOAL, YELLOW, RED, RED, CHARCOAL])
    eye(m, (0, 0.08, 0.26), 0.12, glow("#8dff6a"))
    barrel(m, (0, -0.2, 0), 1.05, 0.032)
    rotor(m, (0, 0.52, 0), 0.5, RED)
    for _ in m.mirrored():
        m.beam((0.18, 0.2, 0), (0.46, 0.48, 0), 0.045, GUNMETAL)
        m.prism([(0.18, -0.05), (0.42, -0.42), (0.3, -0.56), (0.12, -0.3)], 0.04, CHARCOAL, axis="z")
    return (0, -0.2, 1.05)


def drone(m, shape):
    with m.node("craft", (0, _HEIGHT, 0), surface="m"):
        with m.node("jiang"):
            muzzle = shape(m)
        m.socket("firePos", muzzle)
        with m.node("broken", active=False):
            scorch(m, (0, 0.1, 0.08), 0.27)

    def flight(name, length, loop, moves, turns):
        spin_rotors(m, m.clip(name, length, loop).move("craft", moves).rotate("craft", turns))

    flight("Hover", 2, True, {0: _REST, 1: (0, 0.14, 0), 2: _REST}, {0: (2, 0, -4), 1: (-1, 0, 4), 2: (2, 0, -4)})
    flight("Fly", 1, True, {0: _REST, 0.5: (0, 0.05, 0), 1: _REST}, {0: (20, 0, -3), 0.5: (22, 0, 3), 1: (20, 0, -3)})
    flight("Fire", 0.25, True, {0: _REST, 0.05: (0, 0, -0.05), 0.25: _REST}, {0: (4, 0, 0), 0.05: _REST, 0.25: (4, 0, 0)})
    flight("PutupWeapon", 0.5, False, {0: _REST}, {0: _REST, 0.25: (-12, 0, 0), 0.5: (4, 0, 0)})
    flight("PutdownWeapon", 0.5, False, {0: _REST}, {0: (4, 0, 0), 0.5: _REST})
    flight("Be25Hurt", 0.5, False, {0: _REST, 0.1: (0, 0.06, -0.2), 0.5: _REST},
           {0: _REST, 0.1: (-24, 10, 16), 0.3: (8, -4, -8), 0.5: _REST})
    for number, jolt in enumerate(((-22, 0, 14), (-14, 26, -18), (16, -22, 10)), 1):
        m.clip(f"Behit0{number}", 0.3).rotate("jiang", {0: _REST, 0.06: jolt, 0.3: _REST})
    for name, side in (("MissL", 1), ("MissR", -1)):
        flight(name, 0.75, False, {0: _REST, 0.3: (0, 0.25, 0), 0.75: _REST},
               {0: _REST, 0.2: (0, 0, -45 * side), 0.55: (0, 0, 18 * side), 0.75: _REST})


for _name, _shape in {"drone": _gunner, "dodge_drone": _darter, "sniper_drone": _marksman}.items():
    model(f"Models/Enemies/{_name}", _shape)(drone)


@model("Models/Enemies/bomb_robot")
def bomb_robot(m):
    """A ball with one eye, a charge glowing in its belly and two small rotors, which unfold as it wakes."""
    with m.node("role_jiti", surface="m"):
        m.sphere(0.36, "#c9ced6", 10, 6)
        m.ring(0.37, 0.05, 0.14, YELLOW, 12, rot=(90, 0, 0))
        m.sphere(0.17, glow(ORANGE), 8, 4, at=(0, -0.24, 0.12))
        eye(m, (0, 0.08, 0.3), 0.1, glow("#4ff0ff"))
        for _ in m.mirrored():
            m.beam((0.3, 0.2, 0), (0.6, 0.34, 0), 0.05, GUNMETAL)
            rotor(m, (0.62, 0.38, 0), 0.18, RED)
    m.clip("Hover", 1, True).move("role_jiti", {0: _REST, 0.5: (0, 0.06, 0), 1: _REST})
    spin_rotors(m, m.clip("Fly", 0.5, True).rotate("role_jiti", {0: (14, 0, -4), 0.25: (16, 0, 4), 0.5: (14, 0, -4)}))
    birth = m.clip("birth", 0.8).rotate("role_jiti", {0: (0, 0, 0), 0.5: (0, 360, 0), 0.8: (14, 360, 0)})
    birth.resize("role_jiti", {0: 0.7, 0.4: 1.15, 0.8: 1})
    spin_rotors(m, birth)
    for name, side in (("MissL", 1), ("MissR", -1)):
        spin_rotors(m, m.clip(name, 0.6).rotate("role_jiti", {0: _REST, 0.2: (0, 0, -40 * side), 0.6: _REST}))
