"""The hangar in which the hall shows the soldier."""

from art.machines.fittings import hazard_stripes
from kit import build, glow, mix, model, shade
from kit.palette import CYAN, OLIVE, ORANGE

_WALL, _FLOOR, _FRAME = "#2a3f73", "#33497e", "#1b2950"
_GROUND, _BACK = -0.22, -4.0


def _pedestal(m):
    m.lathe([(_GROUND, 1.2), (-0.13, 1.14), (-0.13, 1.06), (-0.07, 1.06), (-0.07, 1.1), (-0.03, 1.08), (0, 1.0), (0, 0.84),
             (0, 0.81), (0, 0)],
            [_FRAME, _FRAME, glow(CYAN), _FRAME, "#5b76b5", "#7690cc", "#4f68a6", glow("#58c4ee"), "#5a74b4"], 24)


def _floor(m):
    m.box((24, 0.1, 14), _FRAME, at=(0, _GROUND - 0.06, 2))
    for x in range(-6, 7):
        for z in range(-3, 4):
            m.panel((1.26, 1.26), shade(_FLOOR, 1 - 0.07 * ((x + z) % 2)), at=(x * 1.3, _GROUND, z * 1.3), rot=(-90, 0, 0))
    hazard_stripes(m, 4.2, 0.2, at=(0, _GROUND + 0.005, _BACK + 0.9), rot=(-90, 0, 0))


def _sunset(m, half_width, height):
    """What is seen through the gate, painted in flat layers."""
    sky = ("#ffe29a", "#ffb877", "#f08f8f", "#a070c0", "#5a5cc0")
    bands = 20
    for band in range(bands):
        step, share = divmod(band / bands * (len(sky) - 1), 1)
        m.panel((2 * half_width, height / bands), glow(mix(sky[int(step)], sky[int(step) + 1], share)),
                at=(0, height * (band + 0.5) / bands, 0))
    m.cylinder(0.42, 0.02, glow("#fff6d0"), sides=20, axis="z", at=(-0.85, 0.95, 0))
    for z, color, rocks in ((0.02, "#e58f78", ((-1.25, 0.5, 0.72), (0.2, 0.7, 0.55), (1.2, 0.55, 0.98))),
                            (0.03, "#b9627a", ((-0.6, 0.6, 0.4), (1.35, 0.4, 0.58)))):
        for x, reach, top in rocks:
            m.face([(x - reach, 0, z), (x + reach, 0, z), (x + reach * 0.5, top, z), (x - reach * 0.45, top, z)], glow(color))
    m.panel((2 * half_width, 0.2), glow("#8a4f78"), at=(0, 0.1, 0.04))


def _gate(m):
    """It stands open on a warm sky, against which the blue soldier stands out."""
    _sunset(m, 1.8, 3.3)
    for _ in m.mirrored():
        m.prism([(1.62, 0), (2, 0), (2, 3.6), (0, 3.6), (0, 3.05), (1, 3.05), (1.62, 2.4)], 0.3, _FRAME, axis="z", at=(0, 0, 0.1))
        edge = [(1.66, 0), (1.66, 2.42), (1.02, 3.09), (0, 3.09)]
        for start, end in zip(edge, edge[1:]):
            m.beam((*start, 0.26), (*end, 0.26), 0.05, glow(CYAN))


def _wall(m):
    with m.at((0, _GROUND, _BACK)):
        m.box((24, 10, 0.2), _WALL, at=(0, 5, -0.2))
        _gate(m)
        m.box((24, 0.3, 0.4), _FRAME, at=(0, 4.0, 0.1))
        for _ in m.mirrored():
            for x in (2.25, 4.4, 6.65):
                m.box((0.4, 10, 0.5), shade(_WALL, 1.08), 0.06, at=(x, 5, 0.1))
                m.panel((0.07, 1.5), glow("#58c4ee"), at=(x, 2.2, 0.355))
            m.rod((0, 4.4, 0.2), (12, 4.4, 0.2), 0.09, shade(ORANGE, 0.8))
            m.box((1.6, 1.9, 0.1), _FRAME, 0.03, at=(3.28, 1.9, -0.05))
        for x, guns in ((3.28, ("rifle_b", "sniper_a", "shotgun_b")), (-3.28, ("mg_a", "smg_b", "launcher_a"))):
            for shelf, key in enumerate(guns):
                m.place(build(f"Models/Weapons/{key}"), at=(x - 0.2, 2.35 - 0.55 * shelf, 0.08), rot=(0, 90, 0), scale=1.1)


def _crate(m, at, size, color, yaw):
    with m.at((at[0], _GROUND + at[1] + size[1] / 2, at[2]), (0, yaw, 0)):
        m.box(size, color, 0.04)
        for _ in m.mirrored():
            m.box((0.08, size[1] + 0.02, size[2] + 0.02), shade(color, 0.6), at=(size[0] * 0.32, 0, 0))


@model("Models/Hall/backdrop")
def backdrop(m):
    _pedestal(m)
    _floor(m)
    _wall(m)
    _crate(m, (2.2, 0, -2.6), (1.1, 0.6, 0.7), "#3d5a9c", -14)
    _crate(m, (2.3, 0.6, -2.65), (0.7, 0.42, 0.5), shade(OLIVE, 0.85), 8)
    _crate(m, (-2.2, 0, -2.4), (0.9, 0.75, 0.8), "#3d5a9c", 20)
