"""What is thrown or fired, and the stacks of rounds that show how full a magazine is."""

from kit import glow, model
from kit.palette import BRASS, COPPER, CYAN, GUNMETAL, ORANGE, RED, RUBBER, SILVER, STEEL, TEAL, WHITE, YELLOW, shade

_ROW = 0.0088


@model("Models/Weapons/grenade", "#6fa03a", YELLOW)
@model("Models/Weapons/enemy_grenade", RED, glow(YELLOW))
@model("Models/Weapons/zombie_grenade", "#5d6e57", glow("#9dff3a"))
def grenade(m, color, band):
    dark = shade(color, 0.7)
    m.lathe([(-0.11, 0.035), (-0.075, 0.07), (-0.06, 0.074), (-0.012, 0.086), (0.012, 0.086), (0.055, 0.072),
             (0.085, 0.035)], [color, dark, color, band, color, dark])
    m.cylinder(0.03, 0.05, GUNMETAL, 6, at=(0, 0.105, 0))
    m.prism([(-0.03, 0.125), (-0.03, 0.145), (0.05, 0.145), (0.11, 0.06), (0.115, -0.03), (0.1, -0.03), (0.092, 0.055),
             (0.04, 0.125)], 0.036, SILVER, axis="z")
    m.ring(0.036, 0.009, 0.009, SILVER, axis="z", sides=8, at=(-0.055, 0.1, 0))


@model("Models/Weapons/flask_heal", glow("#6dff8a"))
@model("Models/Weapons/flask_rage", glow("#ff4a3a"))
def flask(m, liquid):
    """A round-bellied flask with a cork, whose brew glows."""
    m.lathe([(-0.08, 0.0), (-0.07, 0.06), (-0.02, 0.075), (0.03, 0.05), (0.05, 0.022), (0.1, 0.022)],
            [liquid, liquid, liquid, WHITE, WHITE])
    m.cylinder(0.026, 0.035, COPPER, 6, at=(0, 0.115, 0))


@model("Models/Weapons/rocket", RED, 1.0)
@model("Models/Weapons/launcher_round", TEAL, 0.55)
def rocket(m, color, scale):
    with m.at(scale=scale):
        m.lathe([(-0.34, 0), (-0.33, 0.055), (-0.26, 0.04), (0, 0.05), (0.08, 0.1), (0.13, 0.1), (0.18, 0.1), (0.38, 0)],
                [glow(ORANGE), RUBBER, STEEL, STEEL, color, WHITE, color], axis="z")
        for roll in (45, 135, 225, 315):
            m.prism([(-0.36, 0.15), (-0.26, 0.15), (-0.12, 0.04), (-0.3, 0.04)], 0.014, color, rot=(0, 0, roll))


def magazine(m, length, case, tip):
    """Two staggered columns of rounds, singly and in groups of six, that hang down from the origin."""
    radius = _ROW * 0.44
    tops = ((0, 0, 0), (0.002, -_ROW / 2, _ROW * 0.7))

    def cartridge(at=(0, 0, 0)):
        h = length / 2
        m.lathe([(-h, radius), (-h * 0.8, radius), (h * 0.3, radius), (h * 0.45, radius * 0.7), (h, radius * 0.15)],
                [shade(BRASS, 0.8), case, case, tip], 6, axis="x", at=at)
        # These join into a dark strip, which sets the brass off from sand and sky.
        m.box((length + 0.008, _ROW * 1.5, 0.001), glow("#0b1020"), at=(at[0], at[1], 0.012))

    with m.node("rounds"):
        for name, top in zip(("left", "right"), tops):
            with m.node(name, top):
                cartridge()
    with m.node("groups"):
        for group in range(6):
            with m.node(f"group{group}", (0, -3 * _ROW * group, 0)), m.node("six"):
                for row in range(3):
                    for x, y, z in tops:
                        cartridge((x, y - _ROW * row, z))


for _type, _round in {"rifle": (0.03, BRASS, COPPER), "smg": (0.02, BRASS, COPPER), "mg": (0.032, BRASS, ORANGE),
                      "shotgun": (0.026, RED, RED), "sniper": (0.04, SILVER, CYAN),
                      "launcher": (0.026, TEAL, RED)}.items():
    model(f"Models/Magazines/{_type}", *_round)(magazine)
