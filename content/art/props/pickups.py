"""What enemies drop."""

from kit import glow, model, shade
from kit.palette import CHARCOAL, CYAN, GOLD, SILVER, WHITE

_DIAMOND = [(0, 0.11), (0.075, 0), (0, -0.11), (-0.075, 0)]


@model("Models/Pickups/gold")
def gold(m):
    """A coin. It shines by itself, to be seen in the shade."""
    rim, face = glow("#ffd84a"), glow("#f5a814")
    m.lathe([(-0.022, 0), (-0.022, 0.14), (-0.035, 0.15), (-0.035, 0.19), (0.035, 0.19), (0.035, 0.15), (0.022, 0.14),
             (0.022, 0)], [face, GOLD, rim, GOLD, rim, GOLD, face], 10, axis="z")
    m.prism(_DIAMOND, 0.07, glow("#fff0a8"), axis="z")


@model("Models/Pickups/diamond")
def diamond(m):
    m.lathe([(-0.2, 0), (0.05, 0.2), (0.075, 0.2), (0.17, 0.11)], ["#39b7ff", glow(CYAN), "#9fe6ff"], 6)


@model("Models/Pickups/medkit")
def medkit(m):
    m.box((0.42, 0.32, 0.16), WHITE, 0.035)
    for size in ((0.2, 0.065, 0.17), (0.065, 0.2, 0.17)):
        m.box(size, glow("#4fd64a"))
    m.prism([(-0.09, 0), (-0.07, 0.07), (0.07, 0.07), (0.09, 0), (0.06, 0), (0.05, 0.04), (-0.05, 0.04), (-0.06, 0)], 0.04,
            CHARCOAL, axis="z", at=(0, 0.155, 0))


@model("Models/Pickups/crate")
def crate(m):
    color = "#4f8fe0"
    m.box((0.4, 0.26, 0.28), color, 0.025)
    m.box((0.42, 0.08, 0.3), shade(color, 1.25), 0.025, at=(0, 0.12, 0))
    for _ in m.mirrored():
        m.box((0.05, 0.31, 0.31), SILVER, at=(0.13, 0.018, 0))
    m.box((0.08, 0.08, 0.31), glow(GOLD), at=(0, 0.06, 0))
