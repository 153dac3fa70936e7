"""What stands in the field between the soldier and his enemies. Each prop is a model of its own, with one collider."""

import random
import typing

from kit import glow, model, palette, shade

STONE, WOOD, METAL = "s", "w", "m"  # what a bullet sounds and looks like on it
BURLAP = ("#c4b47c", "#b3a56c", "#d0c08c")
CONCRETE = "#cfc8bb"


class Prop(typing.NamedTuple):
    draw: typing.Callable
    is_cover: bool


PROPS = {}


def prop(surface, is_cover=False):
    """Declares a prop. Cover is waist-high, and enemies take up position behind it."""
    def declare(draw):
        @model(f"Models/Props/{draw.__name__}")
        def packaged(m):
            with m.node("body", surface=surface):
                draw(m)

        PROPS[draw.__name__] = Prop(draw, is_cover)
        return draw

    return declare


def sandbag(m, at, rng, width=0.6, tilt=0):
    length = width * rng.uniform(0.98, 1.06)
    pillow = ((-0.54, 0.36, 0.07), (-0.38, 0.42, 0.23), (rng.uniform(-0.1, 0.1), 0.47, 0.29), (0.38, 0.42, 0.23), (0.54, 0.36, 0.07))
    sections = [(share * length, depth, height) for share, depth, height in pillow]
    m.hull(sections, rng.choice(BURLAP), corner=0.32, axis="z", at=at, rot=(tilt + rng.uniform(-4, 4), 90 + rng.uniform(-7, 7), 0))


@prop(STONE, is_cover=True)
def sandbags(m):
    rng = random.Random(3)
    for row, count in enumerate((3, 3, 3, 2)):
        for i in range(count):
            sandbag(m, ((i - (count - 1) / 2) * 0.6 + (0.08 if row == 1 else 0), 0.12 + row * 0.235, 0), rng)


@prop(STONE, is_cover=True)
def barrier(m):
    outline = [(-0.32, 0), (0.32, 0), (0.32, 0.16), (0.14, 0.4), (0.11, 0.95), (-0.11, 0.95), (-0.14, 0.4), (-0.32, 0.16)]
    m.prism(outline, 1.9, CONCRETE, bevel=0.03)
    for yaw in (0, 180):
        with m.at(rot=(0, yaw, 0)):
            for i in range(6):
                x = -0.9 + i * 0.28
                m.face([(x, 0.6, 0.135), (x + 0.28, 0.6, 0.135), (x + 0.4, 0.84, 0.122), (x + 0.12, 0.84, 0.122)],
                       palette.CHARCOAL if i % 2 else palette.YELLOW)


@prop(STONE, is_cover=True)
def wall(m):
    m.prism([(-0.95, 0), (0.95, 0), (0.95, 0.6), (0.6, 0.66), (0.45, 0.95), (-0.6, 1.0), (-0.72, 0.8), (-0.95, 0.78)], 0.4,
            "#e6c39a", bevel=0.04, axis="z")
    for x, y in ((-0.55, 0.25), (-0.3, 0.42), (0.4, 0.62), (0.55, 0.2), (0.1, 0.2)):
        m.box((0.34, 0.13, 0.44), "#c9805a", at=(x, y, 0))
    m.box((0.3, 0.13, 0.18), "#c9805a", at=(0.7, 0.065, -0.32), rot=(0, 30, 0))


@prop(WOOD)
def crate(m, size=0.9, color=palette.WOOD):
    h, dark = size / 2, shade(color, 0.72)
    m.box((size - 0.06,) * 3, color, at=(0, h, 0))
    for y in (0.05, size - 0.05):
        m.box((size, 0.1, size), dark, at=(0, y, 0))
    for yaw in range(0, 360, 90):
        with m.at(rot=(0, yaw, 0)):
            m.box((0.1, size - 0.2, 0.1), dark, at=(h - 0.05, h, h - 0.05))
            m.beam((0.1 - h, 0.1, h - 0.03), (h - 0.1, size - 0.1, h - 0.03), (0.04, 0.1), shade(color, 0.84))


@prop(WOOD)
def crates(m):
    crate(m, 1.05)
    with m.at((0.05, 1.05, 0), (0, 16, 0)):
        crate(m, 0.75, "#c98a3e")


def _drum(m, color, band):
    rib = shade(color, 0.55)
    profile = [(0, 0.31), (0.05, 0.31), (0.05, 0.29), (0.3, 0.29), (0.33, 0.315), (0.36, 0.29), (0.58, 0.29), (0.61, 0.315),
               (0.64, 0.29), (0.89, 0.29), (0.89, 0.31), (0.94, 0.31), (0.92, 0.27)]
    m.lathe(profile, [rib, rib, color, rib, rib, band, rib, rib, color, rib, rib, rib], sides=10)


@prop(METAL)
def drum(m):
    _drum(m, palette.TEAL, palette.YELLOW)


@prop(METAL)
def drums(m):
    for x, z, color in ((-0.33, 0, palette.TEAL), (0.33, 0.08, "#3f78c4")):
        with m.at((x, 0, z)):
            _drum(m, color, palette.WHITE)


@prop(METAL)
def fuel_drum(m):
    _drum(m, palette.RED, palette.YELLOW)
    m.face([(0, 0.56, -0.3), (0.07, 0.46, -0.3), (0, 0.38, -0.3), (-0.07, 0.46, -0.3)], palette.INK)


@prop(STONE)
def tyres(m):
    for level, (x, color) in enumerate(((0, palette.CHARCOAL), (0.04, palette.WHITE), (-0.03, palette.CHARCOAL))):
        m.lathe([(0, 0.36), (0.06, 0.44), (0.2, 0.44), (0.26, 0.36), (0.22, 0.2)], color, sides=10, at=(x, level * 0.26, 0))


@prop(WOOD, is_cover=True)
def cart(m):
    m.box((1.7, 0.34, 0.9), palette.WOOD, taper=1.08, at=(0, 0.62, 0))
    m.box((1.9, 0.06, 1.02), shade(palette.WOOD, 0.72), at=(0, 0.79, 0))
    for z in (-0.52, 0.52):
        m.cylinder(0.36, 0.07, palette.LEATHER, sides=10, axis="z", at=(-0.3, 0.36, z))
        m.cylinder(0.1, 0.12, palette.BRASS, sides=6, axis="z", at=(-0.3, 0.36, z))
        m.box((0.08, 0.46, 0.08), palette.LEATHER, at=(0.7, 0.23, z * 0.7))
    for i in range(10):
        m.sphere(0.17, (palette.LEAF, palette.ORANGE)[i // 2 % 2], sides=6, bands=2, dome=True,
                 at=(-0.68 + i // 2 * 0.34, 0.82, -0.2 + i % 2 * 0.4))


@prop(STONE)
def jars(m):
    for x, z, size, color in ((-0.25, 0.1, 1, "#c8683f"), (0.3, 0, 0.75, "#2f9fa6"), (0.02, -0.3, 0.5, "#dd9a55")):
        m.lathe([(0, 0.16), (0.3, 0.31), (0.48, 0.31), (0.56, 0.28), (0.74, 0.13), (0.85, 0.18), (0.82, 0.12)],
                [color, color, palette.WHITE, color, color, palette.LEATHER], at=(x, 0, z), scale=size)


@prop(METAL, is_cover=True)
def lockers(m):
    for x, y, width in ((-0.45, 0.25, 0.88), (0.45, 0.25, 0.88), (0, 0.73, 1.4)):
        m.box((width, 0.47, 0.6), palette.OLIVE, bevel=0.04, at=(x, y, 0))
        m.box((width + 0.02, 0.05, 0.62), shade(palette.OLIVE, 0.65), at=(x, y + 0.1, 0))
        m.box((0.3, 0.1, 0.63), palette.YELLOW, at=(x, y - 0.07, 0))


@prop(STONE)
def cone(m):
    m.box((0.42, 0.05, 0.42), palette.CHARCOAL, at=(0, 0.025, 0))
    m.lathe([(0.05, 0.16), (0.26, 0.115), (0.4, 0.085), (0.62, 0.03)], [palette.ORANGE, palette.WHITE, palette.ORANGE])


def _wheels(m, track, axles, radius):
    for _ in m.mirrored():
        for z in axles:
            m.cylinder(radius, 0.3, palette.RUBBER, sides=10, bevel=0.05, axis="x", at=(track, radius, z))
            m.cylinder(radius / 2, 0.33, palette.STEEL, sides=6, axis="x", at=(track, radius, z))


@prop(METAL)
def car(m, color="#3fa7b8"):
    m.box((1.7, 0.6, 3.9), color, bevel=0.14, at=(0, 0.62, 0))
    m.box((1.56, 0.5, 2.2), palette.GLASS, taper=(0.86, 0.68), at=(0, 1.16, -0.2))
    m.box((1.42, 0.1, 1.6), palette.WHITE, bevel=0.04, at=(0, 1.44, -0.2))
    m.box((1.76, 0.14, 4.02), palette.SILVER, bevel=0.05, at=(0, 0.42, 0))
    for _ in m.mirrored():
        m.beam((0.78, 0.9, -0.2), (0.68, 1.42, -0.2), 0.1, color)
        m.panel((0.3, 0.16), glow("#fff3c0"), at=(0.52, 0.68, 1.96))
    _wheels(m, 0.76, (-1.25, 1.25), 0.36)


@prop(METAL)
def lorry(m, color="#a8a172"):
    m.box((1.9, 0.3, 5.0), palette.CHARCOAL, at=(0, 0.7, 0))
    m.box((1.8, 0.7, 1.4), color, bevel=0.1, at=(0, 1.15, 1.9))
    m.box((2.0, 1.4, 1.3), color, bevel=0.1, taper=(0.92, 0.85), at=(0, 1.5, 0.75))
    m.box((1.94, 0.45, 0.8), palette.GLASS, taper=(0.97, 0.92), at=(0, 1.82, 0.78))
    m.box((1.55, 0.45, 1.2), palette.GLASS, taper=(0.97, 0.95), at=(0, 1.82, 0.77))
    m.box((2.1, 0.55, 2.7), shade(color, 0.85), bevel=0.05, at=(0, 1.1, -1.25))
    m.box((2.06, 1.3, 2.6), "#8a8757", bevel=0.25, taper=(0.9, 0.98), at=(0, 1.9, -1.25))
    _wheels(m, 0.95, (-1.5, 1.7), 0.52)
