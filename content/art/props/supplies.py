"""The skill machine and the crates that come down by parachute."""

from art.machines.fittings import hazard_stripes
from kit import glow, linear, model, shade
from kit.palette import BLUE, CHARCOAL, CYAN, GOLD, GUNMETAL, INK, NAVY, ORANGE, PURPLE, RED, SILVER, WHITE, YELLOW

_BOLT = [(0.12, 0.5), (-0.3, -0.08), (-0.04, -0.08), (-0.12, -0.5), (0.3, 0.1), (0.04, 0.1)]
_FLAME = [(0, 0.5), (-0.14, 0.16), (-0.24, 0.26), (-0.36, -0.16), (-0.18, -0.46), (0.18, -0.46), (0.36, -0.14), (0.22, 0.2)]
_CROSS = [(0.14, 0.42), (-0.14, 0.42), (-0.14, 0.14), (-0.42, 0.14), (-0.42, -0.14), (-0.14, -0.14), (-0.14, -0.42),
          (0.14, -0.42), (0.14, -0.14), (0.42, -0.14), (0.42, 0.14), (0.14, 0.14)]


def _sign(m, outline, size, color, at):
    m.prism([(-x, y) for x, y in outline], 0.08, glow(color), axis="z", at=at, scale=size)


@model("Models/Props/skill_machine")
def skill_machine(m):
    m.box((1.2, 0.16, 0.9), CHARCOAL, 0.04, at=(0, 0.08, 0))
    m.prism([(-0.36, 0.15), (0.3, 0.15), (0.3, 0.8), (0.5, 0.9), (0.5, 1.0), (0.26, 1.12), (0.22, 1.72), (0.38, 1.8),
             (0.38, 2.05), (-0.36, 2.05)], 0.98, NAVY, 0.03)
    for _ in m.mirrored():
        m.box((0.12, 1.96, 0.76), BLUE, 0.04, at=(0.52, 1.12, -0.02))
        m.box((0.04, 1.5, 0.03), glow(CYAN), at=(0.52, 1.1, 0.365))
    m.box((0.88, 0.52, 0.06), INK, at=(0, 1.42, 0.23))
    for x, outline, color in ((0.28, _FLAME, ORANGE), (0, _BOLT, YELLOW), (-0.28, _CROSS, "#7be05a")):
        m.panel((0.25, 0.42), glow("#24467e"), at=(x, 1.42, 0.262))
        _sign(m, outline, 0.25, color, (x, 1.42, 0.265))
        m.cylinder(0.06, 0.05, color, at=(x, 1.07, 0.39), rot=(26, 0, 0))
    m.panel((0.8, 0.14), glow(GOLD), at=(0, 1.92, 0.385))
    m.box((0.56, 0.22, 0.04), INK, at=(0, 0.56, 0.3))
    hazard_stripes(m, 0.9, 0.12, at=(0, 0.26, 0.305))
    m.cylinder(0.2, 0.1, SILVER, taper=0.7, at=(0, 2.1, 0))
    with m.node("beacon", (0, 2.5, 0)):
        _sign(m, _BOLT, 0.62, CYAN, linear.ZERO)
    m.clip("Idle", 3, loop=True).spin("beacon", (0, 360, 0)).move("beacon", {0: linear.ZERO, 1.5: (0, 0.1, 0), 3: linear.ZERO})


@model("Models/Props/airdrop_skill", PURPLE, _BOLT)
@model("Models/Props/airdrop_exploder", RED, _FLAME)
def airdrop(m, color, outline):
    with m.node("load"):
        with m.node("crate", (0, 0.5, 0)):
            m.box((0.94, 0.94, 0.94), color, 0.04)
            for y in (-0.44, 0.44):
                m.box((1.02, 0.12, 1.02), GUNMETAL, 0.03, at=(0, y, 0))
            for yaw in (0, 90, 180, 270):
                with m.at(rot=(0, yaw, 0)):
                    m.box((0.12, 0.9, 0.12), GUNMETAL, at=(0.44, 0, 0.44))
                    m.panel((0.6, 0.6), shade(color, 0.5), at=(0, 0, 0.475))
                    _sign(m, outline, 0.52, YELLOW, (0, 0, 0.47))
        with m.node("parachute", (0, 1, 0)):
            profile = ((1.5, 1.8), (1.3, 2.4), (0.75, 2.85), (0, 3))
            for gore in range(10):
                with m.at(rot=(0, 36 * gore, 0)):
                    for (r0, y0), (r1, y1) in zip(profile, profile[1:]):
                        m.sheet(((-0.325 * r0, y0, r0), (0.325 * r0, y0, r0), (0.325 * r1, y1, r1), (-0.325 * r1, y1, r1)),
                                WHITE if gore % 2 else color)
                    m.rod((0.1, 0, 0.35), (0.4875, 1.8, 1.5), 0.012, WHITE, 3)
    drop = m.clip("Drop", 4).move("load", {0: (0, 9, 0), 3.5: linear.ZERO}, smooth=False)
    drop.rotate("load", {0: (0, 0, 9), 1.1: (3, 15, -8), 2.3: (-3, 8, 6), 3.5: linear.ZERO})
    drop.resize("parachute", {3.5: (1, 1, 1), 3.75: (1.1, 0.4, 1.1), 4: (0.01, 0.01, 0.01)})
