"""The pieces that guns are put together from, in a gun's space: the grip at the origin, the bore along +z."""

import dataclasses

from kit import glow, shade
from kit.palette import CHARCOAL, CYAN, GUNMETAL, RUBBER, STEEL

BORE = 0.1


@dataclasses.dataclass(frozen=True)
class Finish:
    paint: str
    body: str = GUNMETAL
    dark: str = CHARCOAL
    steel: str = STEEL
    lamp: str = glow(CYAN)


def block(m, start, end, width, height, color, y=BORE, nose=1.0):
    """A bevelled bar along the gun; `nose` scales its front end."""
    m.box((width, end - start, height), color, min(width, height) * 0.16, nose, at=(0, y, (start + end) / 2), rot=(90, 0, 0))


def tube(m, start, end, radius, color, y=BORE, x=0.0, sides=8):
    m.lathe([(start, radius), (end, radius)], color, sides, axis="z", at=(x, y, 0))


def muzzle(m, f, end, radius=0.024, length=0.07):
    m.lathe([(end - length, radius * 0.7), (end - length * 0.8, radius), (end, radius), (end, radius * 0.6),
             (end - 0.02, 0)], [f.dark, f.dark, f.steel, RUBBER], axis="z", at=(0, BORE, 0))


def grip(m, f):
    m.prism([(-0.02, 0.06), (0.04, 0.06), (0.015, -0.075), (-0.05, -0.065)], 0.042, f.dark, 0.008)
    m.prism([(0.03, 0.005), (0.095, 0.005), (0.11, 0.055), (0.098, 0.055), (0.087, 0.016), (0.03, 0.016)], 0.016, f.dark)


def stock(m, f, color, start=-0.08, end=-0.31):
    m.prism([(start, 0.135), (end, 0.125), (end, -0.01), (end + 0.06, -0.01), (end + 0.12, 0.06), (start, 0.07)], 0.052,
            color, 0.012)
    m.box((0.058, 0.15, 0.026), RUBBER, 0.008, at=(0, 0.057, end - 0.008))


def wire_stock(m, f, start=-0.1, end=-0.28):
    for x in (-0.02, 0.02):
        tube(m, end, start, 0.008, f.steel, 0.115, x, 5)
    m.box((0.06, 0.13, 0.028), f.dark, 0.008, at=(0, 0.07, end))


def magazine(m, f, z, length=0.17, depth=0.075, curve=0.045):
    low = 0.05 - length
    m.prism([(z, 0.06), (z + depth, 0.06), (z + depth + curve * 0.3, low * 0.5 + 0.04), (z + depth + curve, low + 0.02),
             (z + curve, low), (z + curve * 0.25, low * 0.5 + 0.02)], 0.038, f.dark, 0.006)
    m.box((0.046, 0.022, depth + 0.012), f.paint, at=(0, low + 0.01, z + depth / 2 + curve), rot=(-15, 0, 0))


def rail(m, f, start, end, y):
    m.box((0.026, 0.01, end - start), f.dark, at=(0, y + 0.004, (start + end) / 2))
    for step in range(int((end - start) / 0.032)):
        m.box((0.034, 0.008, 0.016), shade(f.body, 1.12), at=(0, y + 0.012, start + 0.016 + step * 0.032))


def vents(m, color, start, count, width, y=BORE, pitch=0.04):
    """Slanted slots on both sides of something `width` wide."""
    for step in range(count):
        m.box((width + 0.003, 0.028, 0.014), color, lean=(0, 0.012), at=(0, y, start + step * pitch))


def stripe(m, color, start, end, width, y):
    m.box((width + 0.003, 0.009, end - start), color, at=(0, y, (start + end) / 2))


def post(m, f, z, y, height=0.05):
    """A front sight with a bright bead."""
    m.box((0.012, height, 0.035), f.dark, taper=(0.7, 0.4), at=(0, y + height / 2, z))
    m.box((0.009, 0.009, 0.016), f.lamp, at=(0, y + height + 0.003, z))


def reflex_sight(m, f, z, y):
    m.box((0.044, 0.02, 0.085), f.dark, 0.005, at=(0, y + 0.01, z))
    m.ring(0.033, 0.007, 0.03, f.dark, 8, axis="z", at=(0, y + 0.046, z + 0.022))
    m.box((0.007, 0.007, 0.004), f.lamp, at=(0, y + 0.046, z + 0.022))


def scope(m, f, start, end, y, radius=0.034):
    waist = radius * 0.62
    m.lathe([(start + 0.006, 0), (start + 0.006, waist), (start, radius * 0.85), (start + 0.04, radius * 0.85),
             (start + 0.06, waist), (end - 0.09, waist), (end - 0.055, radius), (end - 0.015, radius), (end, radius),
             (end - 0.006, radius * 0.8), (end - 0.006, 0)],
            ["#2a86b8", f.steel, f.dark, f.dark, f.body, f.dark, f.dark, f.paint, f.steel, f.lamp], axis="z", at=(0, y, 0))
    m.box((0.026, 0.05, (end - start) * 0.3), f.dark, at=(0, y - 0.03, (start + end) / 2 - 0.015))
    m.cylinder(0.014, 0.03, f.steel, 6, at=(0, y + waist + 0.008, (start + end) / 2 - 0.015))


def bipod(m, f, z, y=0.07):
    for _ in m.mirrored():
        m.rod((0.015, y, z), (0.04, y - 0.07, z + 0.17), 0.008, f.steel, 4)


def drum(m, f, z, y, radius, length, chambers=6):
    """A revolver's cylinder, with the ends of its rounds showing at the back."""
    m.cylinder(radius, length, [f.dark, f.body, f.dark], 10, bevel=0.012, axis="z", at=(0, y, z))
    for step in range(chambers):
        with m.at((0, y, z), (0, 0, 360 * (step + 0.5) / chambers)):
            tube(m, -length / 2 - 0.006, length * 0.3, radius * 0.3, f.paint, radius * 0.76, sides=6)
