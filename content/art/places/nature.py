"""Ground, plants, rocks and sky. Each function draws one thing at the origin, varied by `rng`."""

import math

from kit import glow, mix, palette, shade


def ground(m, rng, xs, zs, color_at, jitter=0.3):
    """Flat triangles between the grid lines; `color_at(x, z)` paints them. The border stays straight."""
    def corner(i, j):
        if not (0 < i < len(xs) - 1 and 0 < j < len(zs) - 1):
            return xs[i], 0, zs[j]
        reach_x, reach_z = (jitter * min(line[k + 1] - line[k], line[k] - line[k - 1]) for line, k in ((xs, i), (zs, j)))
        return xs[i] + rng.uniform(-reach_x, reach_x), 0, zs[j] + rng.uniform(-reach_z, reach_z)

    grid = [[corner(i, j) for j in range(len(zs))] for i in range(len(xs))]
    for i in range(len(xs) - 1):
        for j in range(len(zs) - 1):
            a, b, c, d = grid[i][j], grid[i][j + 1], grid[i + 1][j + 1], grid[i + 1][j]
            for points in ((a, b, c), (a, c, d)) if rng.random() < 0.5 else ((a, b, d), (b, c, d)):
                x, z = (sum(point[axis] for point in points) / 3 for axis in (0, 2))
                m.face(points, shade(color_at(x, z), rng.uniform(0.975, 1.03)))


def patch(m, rng, radius, color):
    """A stain or a flagstone, just above the ground."""
    sides, lift, start = rng.randint(5, 7), rng.uniform(0.006, 0.016), rng.uniform(0, 6)
    angles = [start + 2 * math.pi * (i + rng.uniform(-0.25, 0.25)) / sides for i in range(sides)]
    m.face([(radius * math.sin(a), lift, radius * 1.2 * math.cos(a)) for a in angles], color)


def rock(m, rng, size, color):
    m.lathe([(0, 0.5), (0.3, 0.56), (0.62, 0.3)] if size > 0.4 else [(0, 0.55), (0.5, 0.3)], shade(color, rng.uniform(0.88, 1.1)),
            sides=5, rot=(0, rng.uniform(0, 360), 0), scale=(size * rng.uniform(1, 1.5), size * rng.uniform(0.7, 1.1), size))


def tuft(m, rng, color):
    for blade in range(4):
        with m.at(rot=(0, blade * 90 + rng.uniform(0, 60), 0)):
            m.sheet([(-0.05, 0, 0.02), (0.05, 0, 0.02), (0, rng.uniform(0.22, 0.4), 0.17)], shade(color, rng.uniform(0.9, 1.15)))


def bush(m, rng, color):
    for _ in range(3):
        m.sphere(rng.uniform(0.45, 0.75), shade(color, rng.uniform(0.85, 1.12)), sides=6, bands=2, dome=True,
                 at=(rng.uniform(-0.5, 0.5), 0, rng.uniform(-0.4, 0.4)))


def palm(m, rng, height=5.5):
    """Leans towards +z."""
    lean = rng.uniform(0.5, 1.1)
    spine = [(0, height * t, lean * t * t) for t in (i / 6 for i in range(7))]
    for i, (low, high) in enumerate(zip(spine, spine[1:])):
        m.rod(low, high, 0.15 - i * 0.01, ("#96683f", "#835834")[i % 2], taper=1.25)
    with m.at(spine[-1]):
        for i in range(3):
            m.sphere(0.14, palette.LEATHER, sides=5, bands=3, at=(0.17 * math.sin(i * 2.1), -0.12, 0.17 * math.cos(i * 2.1)))
        for i in range(11):
            with m.at(rot=(rng.uniform(-8, 8) - 26 * (i % 2), i * 33 + rng.uniform(-8, 8), 0), scale=rng.uniform(0.9, 1.15)):
                _frond(m, shade("#4fa83c", rng.uniform(0.8, 1.15)))


def _frond(m, color):
    ribs = [(0, 0, 0.04), (0.6, 0.26, 0.3), (1.25, 0.18, 0.32), (1.8, -0.2, 0.2), (2.1, -0.65, 0)]
    for _ in m.mirrored():
        for (z0, y0, w0), (z1, y1, w1) in zip(ribs, ribs[1:]):
            m.sheet([(0, y0, z0), (0, y1, z1), (w1, y1 - w1 * 0.5, z1 - 0.05), (w0 * 0.7, y0 - w0 * 0.35, z0)], color)


def pine(m, rng, height=7.0):
    color = shade("#2f8a55", rng.uniform(0.85, 1.2))
    with m.at(rot=(0, rng.uniform(0, 60), 0), scale=height):
        m.cylinder(0.03, 0.2, palette.LEATHER, sides=5, at=(0, 0.1, 0))
        for tier in range(3):
            m.cylinder(0.25 - tier * 0.055, 0.42 - tier * 0.04, shade(color, 1 + tier * 0.05), sides=7, taper=0,
                       at=(0, 0.37 + tier * 0.23, 0))


def cactus(m, rng):
    color, height = shade("#4c9a4c", rng.uniform(0.85, 1.1)), rng.uniform(2.4, 3.8)
    m.lathe([(0, 0.24), (height - 0.25, 0.27), (height, 0.12)], color, sides=6)
    for _ in m.mirrored():
        y = height * rng.uniform(0.3, 0.55)
        m.rod((0, y, 0), (0.7, y + 0.15, 0), 0.16, color, sides=5)
        m.lathe([(0, 0.17), (0.9, 0.19), (1.1, 0.08)], color, sides=5, at=(0.66, y, 0))


def mesa(m, rng, radius, height, color):
    """A flat-topped rock in layers."""
    pale, dark = mix(color, palette.SAND, 0.45), shade(color, 0.85)
    profile = [(0, 1.5), (0.28, 1.0), (0.5, 0.92), (0.58, 0.94), (0.86, 0.8), (1, 0.68)]
    m.lathe(profile, [pale, color, pale, dark, color], sides=7, rot=(0, rng.uniform(0, 360), 0),
            scale=(radius * rng.uniform(0.9, 1.4), height, radius))


def mountain(m, rng, radius, height, color):
    m.lathe([(0, 1), (0.4, 0.55), (0.72, 0.24), (1, 0)], [color, shade(color, 1.08), palette.WHITE], sides=6,
            rot=(0, rng.uniform(0, 360), 0), scale=(radius * rng.uniform(1, 1.4), height, radius))


def cloud(m, rng, color="#ffffff", underside="#d5e6f7"):
    for puff in range(-2, 3):
        radius = (7 - 1.6 * abs(puff)) * rng.uniform(0.85, 1.15)
        m.lathe([(0, 0.75), (0.14, 1), (0.45, 0.88), (0.7, 0.52), (0.78, 0)], [glow(underside)] + [glow(color)] * 3, sides=9,
                at=(puff * 5.2, 0, rng.uniform(-2, 2)), scale=radius)


def dune(m, rng, radius, height, color):
    m.lathe([(0, 1), (0.55, 0.55), (1, 0)], shade(color, rng.uniform(1, 1.12)), sides=6, rot=(0, rng.uniform(0, 360), 0),
            scale=(radius * 1.4, height, radius))


def arch(m, rng, reach, height, color):
    """A bridge of rock across x."""
    def ring(step):
        angle = math.pi * step / 10
        girth = rng.uniform(0.85, 1.15) * (1.7 + 2.2 * math.cos(angle) ** 4)
        outline = ((girth * math.cos(a), girth * 1.3 * math.sin(a)) for a in (math.pi / 3 * i for i in range(6)))
        return [(-(reach + out) * math.cos(angle), (height + out) * math.sin(angle), z) for out, z in outline]

    m.loft([ring(step) for step in range(11)], [mix(color, palette.SAND, 0.3 * (step % 2)) for step in range(10)], caps=False)
