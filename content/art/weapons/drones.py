"""The soldier's drones, and the rotors and guns that they share with the enemy's."""

from kit import glow, linear, model
from kit.palette import BLUE, CHARCOAL, CYAN, GOLD, GUNMETAL, ORANGE, RUBBER, SILVER, STEEL, WHITE

# The craft flies above and outside its origin, which keeps it clear of the soldier's head in the hall.
_OFFSET = (0.14, 0.2, 0)


def rotor(m, at, radius, color, blades=CHARCOAL):
    """A guard ring around blades that `spin_rotors` turns."""
    m.ring(radius, radius * 0.16, radius * 0.34, color, 10, at=at)
    m.cylinder(radius * 0.22, radius * 0.5, GUNMETAL, 6, at=at)
    count = sum(node.name.startswith("rotor") for node in m.root.walk())
    with m.node(f"rotor{count + 1}", linear.add(at, (0, radius * 0.1, 0))):
        for yaw in (0, 120, 240):
            m.box((radius * 0.26, radius * 0.04, radius * 0.8), blades, at=linear.turn(linear.euler((0, yaw, 0)), (0, 0, radius * 0.42)),
                  rot=(0, yaw, 14))


def spin_rotors(m, clip, per_second=4):
    for node in m.root.walk():
        if node.name.startswith("rotor"):
            clip.spin(node.name, (0, 360 * round(clip.length * per_second), 0))
    return clip


def eye(m, at, radius, lamp):
    m.lathe([(-radius, radius * 1.35), (radius * 0.3, radius * 1.3), (radius * 0.3, radius), (radius * 0.7, 0)],
            [RUBBER, STEEL, lamp], axis="z", at=at)


def barrel(m, at, length, radius):
    """A gun that points along +z from a point."""
    m.lathe([(0, radius * 1.9), (length * 0.35, radius * 1.9), (length * 0.4, radius), (length * 0.85, radius),
             (length * 0.86, radius * 1.45), (length, radius * 1.45), (length - radius, 0)],
            [GUNMETAL, GUNMETAL, STEEL, RUBBER, RUBBER, RUBBER], 6, axis="z", at=at)


def _quadcopter(m):
    m.hull([(-0.12, 0.07, 0.05), (-0.03, 0.13, 0.1), (0.08, 0.12, 0.09), (0.13, 0.08, 0.06)], WHITE, axis="z")
    m.box((0.05, 0.02, 0.14), ORANGE, 0.006, at=(0, 0.05, 0.01))
    eye(m, (0, 0, 0.125), 0.024, glow(CYAN))
    barrel(m, (0, -0.062, -0.02), 0.2, 0.011)
    for _ in m.mirrored():
        for z in (-0.11, 0.11):
            m.beam((0.03, 0, z * 0.4), (0.15, 0.02, z), 0.022, GUNMETAL)
            rotor(m, (0.15, 0.035, z), 0.078, ORANGE)


def _orb(m):
    m.sphere(0.105, [GUNMETAL, SILVER, SILVER, BLUE, SILVER], 10, axis="z")
    eye(m, (0, 0, 0.09), 0.04, glow(CYAN))
    m.prism([(-0.02, 0.08), (-0.14, 0.17), (-0.16, 0.15), (-0.1, 0.02)], 0.016, BLUE)
    for _ in m.mirrored():
        m.beam((0.08, 0.01, 0), (0.2, 0.02, 0), (0.04, 0.02), GUNMETAL)
        rotor(m, (0.19, 0.035, 0), 0.092, BLUE)
        barrel(m, (0.055, -0.09, -0.03), 0.2, 0.011)


def _wing(m):
    m.prism([(0, 0.19), (0.09, 0.06), (0.13, -0.1), (0, -0.14), (-0.13, -0.1), (-0.09, 0.06)], 0.06, "#3f62d8", 0.02, axis="y")
    m.hull([(-0.1, 0.05, 0.03), (0.02, 0.075, 0.06), (0.12, 0.03, 0.02, -0.01)], [GOLD, glow(CYAN)], axis="z", at=(0, 0.035, 0))
    barrel(m, (0, -0.052, -0.02), 0.26, 0.015)
    for _ in m.mirrored():
        rotor(m, (0.19, 0.01, -0.02), 0.088, GOLD)
        m.prism([(-0.04, 0), (-0.15, 0.11), (-0.18, 0.11), (-0.13, 0)], 0.012, GOLD, at=(0.07, 0.02, 0), rot=(0, 0, -20))
        m.lathe([(-0.08, 0.02), (0.06, 0.02), (0.11, 0)], [WHITE, ORANGE], 6, axis="z", at=(0.085, -0.05, 0.02))


def drone(m, shape):
    with m.node("craft", _OFFSET):
        shape(m)
    hover = m.clip("Hover", 2, loop=True).move("craft", {0: linear.ZERO, 1: (0, 0.035, 0), 2: linear.ZERO})
    spin_rotors(m, hover.rotate("craft", {0: (8, 0, -4), 1: (12, 0, 4), 2: (8, 0, -4)}))


DRONES = {"drone_a": _quadcopter, "drone_b": _orb, "drone_c": _wing}
for _key, _shape in DRONES.items():
    model(f"Models/Weapons/{_key}", _shape)(drone)
