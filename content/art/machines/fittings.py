"""Colours and pieces that the vehicles and the bosses share."""

from kit import glow, model, shade
from kit.palette import CHARCOAL, GUNMETAL, ORANGE, RED, RUBBER, STEEL, WHITE, YELLOW

HULL = "#4c505e"
LAMP = glow(YELLOW)
TAIL_LAMP = glow("#ff5a3c")
HEAD_LAMP = glow("#fff3c4")
SOOT = "#1e1c21"
# No hull has this colour, so that what can be shot off a boss stands out.
MOUNT = "#ffc81e"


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


def stump(m, radius, **place):
    """Torn struts and live cables, along z. They lie inside a mount, and show once that is shot off."""
    with m.at(scale=radius, **place):
        m.cylinder(1, 0.5, SOOT, 6, axis="z")
        for roll, reach in ((0, 1.5), (70, 0.9), (150, 1.3), (215, 0.8), (290, 1.2)):
            with m.at(rot=(0, 0, roll)):
                m.rod((0, 0.6, 0), (0, 1, reach), 0.4, shade(HULL, 0.6), 3, taper=0)
                m.rod((0.2, 0.2, 0), (0.35, 0.3, reach * 0.7), 0.16, glow(ORANGE), 4)


@model("Models/Enemies/target_marker")
def target_marker(m):
    """Four pulsing corners of light, a metre from the middle, round what the player should shoot."""
    with m.node("corners"):
        for roll in (0, 90, 180, 270):
            with m.at(rot=(0, 0, roll)):
                m.prism([(1, 0.5), (1, 1), (0.5, 1), (0.5, 0.82), (0.82, 0.82), (0.82, 0.5)], 0.02, HEAD_LAMP, axis="z")
                m.prism([(1.08, 0.42), (1.08, 1.08), (0.42, 1.08), (0.42, 0.74), (0.74, 0.74), (0.74, 0.42)], 0.02, glow(SOOT),
                        axis="z", at=(0, 0, -0.04))
    m.clip("Pulse", 0.8, loop=True).resize("corners", {0: 1.14, 0.25: 0.94, 0.8: 1.14})


def barrel_cluster(m, start, end, radius):
    """The six barrels of a rotary gun, along z."""
    for roll in range(0, 360, 60):
        with m.at(rot=(0, 0, roll)):
            m.rod((0, radius * 0.62, start), (0, radius * 0.62, end), radius * 0.25, STEEL, 5)
    for z, color in ((start + (end - start) * 0.45, RUBBER), (end - radius * 0.7, RED)):
        m.cylinder(radius, radius * 0.6, color, axis="z", at=(0, 0, z))


def rotary_gun(m, barrels):
    """A boss's gun, whose muzzle is 1.9 ahead. `barrels` names the node that spins."""
    m.hull([(-0.8, 0.6, 0.6), (-0.45, 1.05, 1.05), (0.55, 1.15, 1.15), (0.8, 0.9, 0.9)], [CHARCOAL, MOUNT, MOUNT], 0.22, axis="z")
    m.box((1.17, 0.18, 0.7), RUBBER, at=(0, 0, 0.05))
    m.cylinder(0.34, 0.2, RUBBER, axis="z", at=(0, 0, 0.85))
    with m.node(barrels):
        barrel_cluster(m, 0.85, 1.9, 0.27)


def missile(m, at, length, radius):
    m.lathe([(0, radius), (length * 0.7, radius), (length, 0)], [WHITE, RED], 6, axis="z", at=at)
