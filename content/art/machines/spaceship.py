"""The quarantine town's boss: a broad grey saucer that hangs over the road, with a gun pod at the end of each of its
two outer arms, two more slung under its rim, and its pilot under a green glass dome."""

from kit import glow, linear, model, shade
from kit.palette import CHARCOAL, GLASS, GUNMETAL, RUBBER, STEEL, WHITE, YELLOW

from .fittings import HULL, MOUNT, hazard_stripes, rotary_gun, stump

_REST = linear.ZERO
_SICK = glow("#9dff3a")
_SHELL = "#6f7a86"
# Where each pod hangs: the outer pair on the arms, the inner pair under the rim.
_PODS = {"L": (-4.3, 0.2, 0.4), "R": (4.3, 0.2, 0.4), "L2": (-1.9, -0.3, 3.5), "R2": (1.9, -0.3, 3.5)}


def _saucer(m):
    m.lathe([(-0.9, 0), (-0.8, 1.6), (-0.45, 3.1), (-0.1, 3.5), (0.2, 3.3), (0.55, 2.2), (0.75, 0)],
            [CHARCOAL, HULL, shade(HULL, 0.8), _SHELL, _SHELL, HULL], 16)
    m.ring(3.45, 0.12, 0.2, YELLOW, 16, at=(0, -0.12, 0))
    for step in range(12):
        with m.at(rot=(0, 30 * step + 15, 0)):
            m.box((0.3, 0.12, 0.1), _SICK, at=(0, -0.12, 3.5))
    hazard_stripes(m, 2.6, 0.24, at=(0, -0.35, 3.2), rot=(-18, 0, 0))
    for _ in m.mirrored():
        m.beam((0.4, 0.1, 0.2), (4.0, 0.15, 0.4), (0.5, 0.34), GUNMETAL, 0.05)
        m.box((0.9, 1.2, 0.16), shade(HULL, 0.7), 0.04, at=(2.2, 0.6, -2.2), rot=(0, 35, 0))
    m.cylinder(0.6, 0.4, CHARCOAL, 10, at=(0, -1.1, 0))
    m.sphere(0.4, _SICK, 8, 4, at=(0, -1.3, 0))


@model("Models/Enemies/spaceship")
def spaceship(m):
    with m.node("Body", surface="m"):
        with m.node("total"):
            with m.node("hull"):
                _saucer(m)
            with m.node("part"):
                with m.node("ke", (0, 0.55, 0)):
                    m.sphere(1.25, GLASS, 12, 5, dome=True)
                    m.ring(1.25, 0.1, 0.16, STEEL, 12)
        m.socket("cockpit", (0, 0.5, 0.1))
        for name, place in _PODS.items():
            with m.node(name, place):
                with m.node(f"guns_{name}"):
                    rotary_gun(m, f"barrels_{name}")
                m.socket("fp", (0, 0, 1.9))
                stump(m, 0.35, at=(0, 0, -0.2), rot=(90, 0, 0))
                with m.node(f"{name}SBS"):
                    m.box((1.3, 1.3, 0.2), MOUNT, 0.05, at=(0, 0, 0.9))
                    m.box((0.9, 0.12, 0.22), RUBBER, at=(0, 0.35, 0.91))
                    m.box((0.2, 0.2, 0.24), WHITE, at=(0, -0.3, 0.92))

    def flight(name, length, loop, moves, turns):
        return m.clip(name, length, loop).move("Body", moves).rotate("Body", turns)

    flight("Hover", 4, True, {0: _REST, 2: (0, 0.3, 0), 4: _REST}, {0: (4, 0, -2), 2: (6, 0, 2), 4: (4, 0, -2)})
    flight("Approach", 3, True, {0: (0, 4, 30)}, {0: (10, 0, 0)})
    flight("Be25Hurt", 0.6, False, {0: _REST, 0.15: (0, 0.15, -0.4), 0.6: _REST}, {0: (4, 0, 0), 0.15: (-3, 4, 8), 0.6: (4, 0, 0)})
    flight("Death", 2.4, False, {0: _REST, 0.6: (0, 0.4, 0), 2.4: (0.6, -2.4, -1)}, {0: (4, 0, 0), 0.5: (-8, 20, 14), 2.4: (16, 60, 24)})
    for clip, start, end in (("IdletoAim", -50, 0), ("IdleToAim", -50, 0), ("AimtoIdle", 0, -50)):
        raised = m.clip(clip, 0.45)
        for name in _PODS:
            raised.rotate(f"guns_{name}", {0: (start, 0, 0), 0.45: (end, 0, 0)})
    for clip, pitch in (("Rest", -50), ("Aimed", 0), ("Broken", 35)):
        held = m.clip(clip, 1, True)
        for name in _PODS:
            held.rotate(f"guns_{name}", {0: (pitch, 0, 0), 1: (pitch, 0, 0)})


@model("Models/Enemies/gift_box")
def gift_box(m):
    """A red present tied with a gold ribbon, hanging under a striped parachute."""
    with m.node("box", surface="m"):
        m.box((0.9, 0.8, 0.9), "#e23a3a", 0.04, at=(0, 0.4, 0))
        for yaw in (0, 90):
            m.box((0.18, 0.82, 0.92), "#ffd23a", at=(0, 0.4, 0), rot=(0, yaw, 0))
        for _ in m.mirrored():
            m.cylinder(0.16, 0.08, "#ffd23a", 8, axis="z", at=(0.14, 0.86, 0), rot=(0, 0, 30))
        with m.node("chute"):
            for step in range(8):
                with m.at(rot=(0, 45 * step, 0)):
                    m.rod((0, 0.8, 0.3), (0, 2.6, 1.2), 0.012, WHITE, 3)
            m.lathe([(2.5, 1.5), (2.8, 1.3), (3.0, 0.8), (3.1, 0)], ["#ffffff", "#ff5a5a", "#ffffff"], 8, caps=False)
            m.sphere(0.25, glow("#fff3c4"), 6, 3, at=(0, 3.05, 0))
