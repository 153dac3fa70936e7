"""The shapes of the guns. Each function answers how far forward its muzzle is.

All of them offer the left hand something to hold at `rig.FORE_GRIP`. A part that slides back at every shot is the
node "slide", and the round that a launcher shows is the node "round".
"""

from kit import shade
from kit.palette import BRASS, ORANGE, RED, RUBBER, WHITE

from .parts import (BORE, bipod, block, drum, grip, magazine, muzzle, post, rail, reflex_sight, scope, stock, stripe,
                    tube, vents, wire_stock)


def _bolt(m, f, z, width):
    with m.node("slide"):
        m.box((width + 0.004, 0.022, 0.07), f.steel, at=(0, 0.118, z))
        m.cylinder(0.009, width + 0.05, f.steel, 6, axis="x", at=(0, 0.118, z + 0.02))


def carbine(m, f):
    block(m, -0.1, 0.22, 0.066, 0.105, f.body)
    block(m, 0.2, 0.47, 0.078, 0.098, f.paint, nose=0.88)
    vents(m, f.dark, 0.26, 4, 0.076, 0.112)
    stripe(m, f.lamp, -0.05, 0.05, 0.066, 0.085)
    tube(m, 0.46, 0.62, 0.015, f.steel)
    muzzle(m, f, 0.67)
    rail(m, f, -0.06, 0.2, 0.152)
    reflex_sight(m, f, 0.05, 0.165)
    post(m, f, 0.44, 0.14)
    magazine(m, f, 0.115)
    grip(m, f)
    stock(m, f, f.paint)
    _bolt(m, f, 0.12, 0.066)
    return 0.67


def bullpup(m, f):
    m.prism([(-0.3, 0.15), (0.3, 0.155), (0.47, 0.125), (0.47, 0.06), (0.36, 0.035), (-0.12, 0.05), (-0.2, 0.0),
             (-0.3, 0.0)], 0.076, f.paint, 0.016)
    block(m, -0.02, 0.42, 0.082, 0.045, f.body, 0.062)
    m.prism([(-0.08, 0.15), (-0.04, 0.215), (0.22, 0.215), (0.32, 0.15), (0.27, 0.15), (0.2, 0.19), (-0.02, 0.19),
             (-0.04, 0.15)], 0.034, f.body, 0.005)
    stripe(m, f.lamp, 0.18, 0.38, 0.076, 0.112)
    vents(m, f.dark, -0.24, 3, 0.076)
    m.box((0.08, 0.165, 0.026), RUBBER, 0.008, at=(0, 0.075, -0.305))
    tube(m, 0.46, 0.58, 0.018, f.steel)
    muzzle(m, f, 0.66, 0.03, 0.11)
    post(m, f, 0.19, 0.21, 0.022)
    magazine(m, f, -0.2, 0.15, curve=0.02)
    grip(m, f)
    _bolt(m, f, 0.08, 0.076)
    return 0.66


def machine_pistol(m, f):
    block(m, -0.11, 0.26, 0.07, 0.11, f.paint)
    block(m, 0.22, 0.36, 0.062, 0.09, f.body, 0.09)
    vents(m, f.dark, 0.255, 3, 0.062, pitch=0.032)
    stripe(m, f.dark, -0.08, 0.22, 0.07, 0.075)
    muzzle(m, f, 0.44, 0.025, 0.09)
    m.box((0.034, 0.1, 0.04), f.dark, 0.008, at=(0, 0, 0.3))
    m.ring(0.022, 0.007, 0.016, f.dark, 6, axis="z", at=(0, 0.172, -0.06))
    rail(m, f, -0.02, 0.2, 0.155)
    post(m, f, 0.33, 0.13)
    magazine(m, f, 0.12, 0.23, 0.045, 0.012)
    grip(m, f)
    wire_stock(m, f)
    _bolt(m, f, 0.1, 0.07)
    return 0.44


def silenced_smg(m, f):
    m.prism([(-0.12, 0.15), (0.3, 0.15), (0.35, 0.11), (0.35, 0.03), (0.22, 0.03), (0.18, -0.06), (0.11, -0.06),
             (0.1, 0.05), (-0.12, 0.06)], 0.068, f.paint, 0.013)
    block(m, -0.13, 0.27, 0.05, 0.035, f.body, 0.155)
    stripe(m, f.lamp, 0.16, 0.31, 0.068, 0.095)
    m.lathe([(0.34, 0.02), (0.37, 0.034), (0.41, 0.034), (0.43, 0.034), (0.53, 0.034)], [f.dark, f.dark, f.paint, f.dark],
            axis="z", at=(0, BORE, 0))
    muzzle(m, f, 0.55, 0.03, 0.04)
    reflex_sight(m, f, 0.03, 0.17)
    m.cylinder(0.068, 0.06, [f.steel, f.dark, f.steel], 10, bevel=0.01, axis="z", at=(0, -0.1, 0.145))
    grip(m, f)
    stock(m, f, f.body, -0.1, -0.27)
    _bolt(m, f, 0.07, 0.068)
    return 0.55


def belt_gun(m, f):
    block(m, -0.11, 0.26, 0.088, 0.125, f.body)
    block(m, -0.04, 0.2, 0.096, 0.04, f.paint, 0.165)
    block(m, 0.25, 0.42, 0.08, 0.07, f.paint, 0.065)
    tube(m, 0.25, 0.62, 0.036, f.dark, 0.11)
    vents(m, f.steel, 0.33, 7, 0.066, 0.11)
    tube(m, 0.6, 0.74, 0.016, f.steel)
    muzzle(m, f, 0.8, 0.03, 0.08)
    m.box((0.15, 0.14, 0.12), f.paint, 0.014, at=(-0.03, -0.03, 0.16))
    for x, y in ((-0.098, 0.05), (-0.094, 0.072), (-0.084, 0.093), (-0.068, 0.11), (-0.05, 0.122)):
        m.lathe([(0.12, 0.011), (0.18, 0.011), (0.205, 0)], [BRASS, ORANGE], 5, axis="z", at=(x, y, 0))
    m.ring(0.02, 0.006, 0.014, f.dark, 6, axis="z", at=(0, 0.2, -0.01))
    post(m, f, 0.58, 0.14, 0.055)
    bipod(m, f, 0.54)
    grip(m, f)
    stock(m, f, f.paint)
    _bolt(m, f, 0.02, 0.088)
    return 0.8


def rotary_gun(m, f):
    block(m, -0.2, 0.2, 0.115, 0.14, f.paint, 0.115)
    m.cylinder(0.074, 0.16, [f.dark, f.body, f.dark], 10, bevel=0.015, axis="z", at=(0, BORE, 0.27))
    vents(m, f.dark, -0.14, 4, 0.115, 0.13)
    stripe(m, f.lamp, 0.04, 0.16, 0.115, 0.13)
    m.prism([(-0.1, 0.18), (-0.06, 0.25), (0.12, 0.25), (0.17, 0.18), (0.135, 0.18), (0.105, 0.225), (-0.045, 0.225),
             (-0.07, 0.18)], 0.032, f.dark)
    m.cylinder(0.085, 0.11, [f.dark, f.paint, f.dark], 10, bevel=0.015, axis="x", at=(0, -0.02, 0.16))
    grip(m, f)
    with m.node("barrels", (0, BORE, 0)):
        for step in range(6):
            with m.at(rot=(0, 0, 60 * step)):
                tube(m, 0.34, 0.8, 0.014, f.steel, 0.04, sides=5)
        for z, color in ((0.52, f.dark), (0.73, f.paint)):
            m.cylinder(0.064, 0.04, color, 10, axis="z", at=(0, 0, z))
    return 0.8


def pump_shotgun(m, f):
    block(m, -0.08, 0.2, 0.066, 0.105, f.body)
    stripe(m, f.steel, -0.04, 0.16, 0.066, 0.128)
    tube(m, 0.19, 0.66, 0.023, f.steel, 0.118)
    tube(m, 0.19, 0.6, 0.019, f.dark, 0.068)
    block(m, 0.55, 0.585, 0.056, 0.11, f.dark, 0.096)
    with m.at((0, 0.018, 0)):
        muzzle(m, f, 0.69, 0.029, 0.06)
    post(m, f, 0.62, 0.135, 0.022)
    rail(m, f, -0.04, 0.17, 0.152)
    for step in range(4):
        m.lathe([(-0.032, 0.012), (-0.016, 0.012), (0.03, 0.011)], [BRASS, RED], 6, at=(-0.042, 0.09, 0.02 + step * 0.028))
    grip(m, f)
    stock(m, f, f.paint, -0.07)
    with m.node("slide"):
        block(m, 0.26, 0.47, 0.074, 0.066, f.paint, 0.062)
        vents(m, shade(f.paint, 0.6), 0.295, 5, 0.074, 0.06, 0.034)
    return 0.69


def drum_shotgun(m, f):
    block(m, -0.1, 0.26, 0.08, 0.12, f.paint, 0.105)
    block(m, 0.24, 0.5, 0.092, 0.07, f.body, 0.125)
    stripe(m, f.lamp, 0.28, 0.46, 0.092, 0.128)
    for _ in m.mirrored():
        with m.at((0.024, 0.015, 0)):
            muzzle(m, f, 0.6, 0.026, 0.13)
    m.cylinder(0.092, 0.085, [f.steel, f.dark, f.steel], 12, bevel=0.012, axis="z", at=(0, -0.025, 0.17))
    reflex_sight(m, f, 0.03, 0.163)
    grip(m, f)
    stock(m, f, f.body)
    with m.node("slide"):
        block(m, 0.28, 0.46, 0.078, 0.066, f.paint, 0.058)
        vents(m, f.dark, 0.31, 4, 0.078, 0.056)
    return 0.6


def hunting_rifle(m, f):
    m.prism([(-0.33, 0.115), (-0.14, 0.125), (-0.07, 0.085), (0.5, 0.095), (0.5, 0.06), (0.06, 0.035), (-0.12, 0.035),
             (-0.26, -0.025), (-0.33, -0.025)], 0.06, f.paint, 0.013)
    m.box((0.064, 0.15, 0.024), RUBBER, 0.008, at=(0, 0.045, -0.335))
    tube(m, -0.06, 0.22, 0.029, f.body, 0.108)
    tube(m, 0.2, 0.86, 0.016, f.steel)
    block(m, 0.42, 0.45, 0.066, 0.075, f.dark, 0.086)
    muzzle(m, f, 0.92, 0.024, 0.09)
    scope(m, f, -0.06, 0.28, 0.185, 0.038)
    magazine(m, f, 0.115, 0.08, 0.08, 0.004)
    grip(m, f)
    _bolt(m, f, 0.04, 0.05)
    return 0.92


def rail_rifle(m, f):
    block(m, -0.12, 0.42, 0.072, 0.11, f.paint, nose=0.85)
    for y in (0.128, 0.072):
        block(m, 0.4, 0.88, 0.04, 0.026, f.body, y)
    tube(m, 0.4, 0.86, 0.011, f.lamp, sides=5)
    for z in (0.52, 0.66):
        block(m, z, z + 0.035, 0.058, 0.098, f.dark)
    block(m, 0.85, 0.95, 0.085, 0.09, f.paint, nose=0.75)
    vents(m, f.lamp, 0.22, 4, 0.068)
    scope(m, f, -0.07, 0.27, 0.205, 0.042)
    magazine(m, f, 0.115, 0.12, 0.09, 0.01)
    grip(m, f)
    stock(m, f, f.body, -0.1, -0.33)
    _bolt(m, f, 0.05, 0.072)
    return 0.95


def revolving_launcher(m, f):
    drum(m, f, 0.16, 0.07, 0.088, 0.15)
    block(m, -0.07, 0.08, 0.07, 0.13, f.body, 0.095)
    block(m, -0.04, 0.3, 0.045, 0.026, f.body, 0.172)
    m.lathe([(0.23, 0.05), (0.46, 0.05), (0.47, 0.058), (0.54, 0.058), (0.54, 0.042), (0.44, 0.04), (0.44, 0)],
            [f.paint, f.dark, f.dark, f.steel, RUBBER, RUBBER], 10, axis="z", at=(0, 0.115, 0))
    m.box((0.038, 0.12, 0.045), f.dark, 0.008, at=(0, 0.01, 0.3))
    reflex_sight(m, f, 0.06, 0.183)
    grip(m, f)
    stock(m, f, f.paint, -0.06, -0.29)
    with m.node("round"):
        m.lathe([(0.5, 0.038), (0.56, 0.036), (0.59, 0.012)], RED, axis="z", at=(0, 0.115, 0))
    return 0.56


def rocket_tube(m, f):
    y = 0.135
    m.lathe([(-0.36, 0), (-0.42, 0.062), (-0.42, 0.078), (-0.3, 0.05), (-0.12, 0.05), (-0.11, 0.06), (0.22, 0.06),
             (0.23, 0.05), (0.42, 0.05), (0.43, 0.064), (0.5, 0.064)],
            [RUBBER, f.steel, f.dark, f.body, f.dark, f.paint, f.dark, f.body, f.dark, f.paint], 10, axis="z", at=(0, y, 0))
    block(m, -0.04, 0.34, 0.045, 0.045, f.dark, 0.072)
    m.box((0.038, 0.11, 0.045), f.dark, 0.008, at=(0, 0.005, 0.3))
    m.box((0.045, 0.06, 0.11), f.dark, 0.008, at=(-0.072, y + 0.045, 0.14))
    m.box((0.03, 0.04, 0.114), f.lamp, at=(-0.072, y + 0.045, 0.14))
    grip(m, f)
    with m.node("round"):
        m.lathe([(0.5, 0.035), (0.57, 0.078), (0.61, 0.078), (0.64, 0.078), (0.79, 0.008)], [f.steel, RED, WHITE, RED],
                axis="z", at=(0, y, 0))
    return 0.6
