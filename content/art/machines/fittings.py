"""Colours and pieces that the vehicles and the bosses share."""

from kit import glow, model, shade
from kit.palette import GUNMETAL, ORANGE, RED, RUBBER, STEEL, WHITE, YELLOW

HULL = "#4c505e"
LAMP = glow(YELLOW)
TAIL_LAMP = glow("#ff5a3c")
HEAD_LAMP = glow("#fff3c4")
SOOT = "#1e1c21"


def wheel(m, radius, width, hub):
    """Turns about x, around the origin."""
    h = width / 2
    m.lathe([(-h * 0.7, 0), (-h * 0.7, radius * 0.5), (-h, radius * 0.6), (-h, radius * 0.86), (-h * 0.6, radius * 0.96),
             (h * 0.6, radius * 0.96), (h, radius * 0.86), (h, radius * 0.6), (h * 0.7, radius * 0.5), (h * 0.7, 0)],
            [hub, STEEL] + [RUBBER] * 5 + [STEEL, hub], 10, axis="x")
    for pitch in range(0, 180, 36):
        m.box((width * 0.8, radius * 2, radius * 0.2), shade(RUBBER, 1.06), rot=(pitch, 0, 0))
    m.cylinder(radius * 0.2, width * 1.05, GUNMETAL, 5, axis="x")


def emblem(m, size, **place):
    """The enemy's two chevrons, facing +z."""
    with m.at(scale=size, **place):
        for y in (0.42, 0):
            m.prism([(0, -0.42), (0.5, -0.08), (0.5, 0.16), (0, -0.18), (-0.5, 0.16), (-0.5, -0.08)], 0.04, WHITE, axis="z",
                    at=(0, y, 0))


def hazard_stripes(m, width, height, **place):
    """A yellow and black band, facing +z."""
    count = max(round(width / height / 1.2), 3)
    with m.at(**place):
        for step in range(count):
            m.panel((width / count, height), RUBBER if step % 2 else YELLOW, at=((step + 0.5) * width / count - width / 2, 0, 0))


def scorch(m, at, radius):
    """A burnt-out hole with embers in it and torn metal round it."""
    with m.at(at, scale=radius):
        m.sphere(1, SOOT, 6, 3, scale=(1, 0.7, 1))
        for yaw, reach in ((10, 1.5), (85, 1.2), (150, 1.6), (220, 1.1), (290, 1.4)):
            with m.at(rot=(0, yaw, 0)):
                m.rod((0, 0, 0.4), (0, reach * 0.7, reach), 0.3, shade(HULL, 0.6), 3, taper=0)
                m.box((0.26, 0.26, 0.26), glow(ORANGE), at=(0.3, 0.45, 0.55), rot=(30, 20, 0))


def target_marker(m, at, radius):
    """The node "tishi": four corners of light round what the player should shoot."""
    with m.node("tishi", at):
        for roll in (0, 90, 180, 270):
            with m.at(rot=(0, 0, roll), scale=radius):
                m.prism([(1, 0.45), (1, 1), (0.45, 1), (0.45, 0.76), (0.76, 0.76), (0.76, 0.45)], 0.02, LAMP, axis="z")
                m.prism([(1.09, 0.36), (1.09, 1.09), (0.36, 1.09), (0.36, 0.67), (0.67, 0.67), (0.67, 0.36)], 0.02, glow(SOOT),
                        axis="z", at=(0, 0, -0.04))


@model("Models/Enemies/pilot_marker")
def pilot_marker(m):
    target_marker(m, (0, 0, 0), 0.55)


def barrel_cluster(m, start, end, radius):
    """The six barrels of a rotary gun, along z."""
    for roll in range(0, 360, 60):
        with m.at(rot=(0, 0, roll)):
            m.rod((0, radius * 0.62, start), (0, radius * 0.62, end), radius * 0.25, STEEL, 5)
    for z, color in ((start + (end - start) * 0.45, RUBBER), (end - radius * 0.7, RED)):
        m.cylinder(radius, radius * 0.6, color, axis="z", at=(0, 0, z))


def missile(m, at, length, radius):
    m.lathe([(0, radius), (length * 0.7, radius), (length, 0)], [WHITE, RED], 6, axis="z", at=at)
