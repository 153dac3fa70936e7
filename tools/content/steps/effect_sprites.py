"""Paints the sheet of sprites that every particle, ribbon and decal draws from.

Each painter takes a point of its cell, x to the right and y up, both from -1 to 1, and answers (brightness, opacity).
The sprites are grey: an effect gives them their colour. content/templates/Effects names the cells by their order here.
"""

import math

from jobs import Job, write
from kit.image import Image

CELL = 128
COLUMNS = 4
PIXEL = 2.0 / CELL


def clamp(value):
    return max(0.0, min(1.0, value))


def edge(inside, softness=1.5 * PIXEL):
    """The opacity at a distance inside an outline."""
    return clamp(inside / softness + 0.5)


def polygon(x, y, corners):
    """The distance inside a convex outline whose corners run anticlockwise."""
    return min(
        ((bx - ax) * (y - ay) - (by - ay) * (x - ax)) / math.hypot(bx - ax, by - ay)
        for (ax, ay), (bx, by) in zip(corners, corners[1:] + corners[:1])
    )


def segment(x, y, a, b):
    """The distance to a line between two points."""
    dx, dy = b[0] - a[0], b[1] - a[1]
    along = clamp(((x - a[0]) * dx + (y - a[1]) * dy) / (dx * dx + dy * dy))
    return math.hypot(x - a[0] - along * dx, y - a[1] - along * dy)


def glow(x, y):
    return 1, clamp(1 - math.hypot(x, y) / 0.97) ** 1.8


def disc(x, y):
    return 1, edge(0.72 - math.hypot(x, y), 0.45)


LOBES = [(-0.05, 0.38, 0.44), (0.42, 0.16, 0.42), (-0.46, 0.04, 0.42), (0.26, -0.38, 0.42), (-0.24, -0.36, 0.44), (0, 0, 0.5)]


def puff(x, y):
    """A heap of balls, lit from above."""
    height, shade = max(
        (radius**2 - (x - cx) ** 2 - (y - cy) ** 2, ((y - cy) - 0.4 * (x - cx)) / radius) for cx, cy, radius in LOBES
    )
    inside = max(radius - math.hypot(x - cx, y - cy) for cx, cy, radius in LOBES)
    return clamp(0.84 + 0.11 * shade + 0.1 * y), edge(inside, 0.1)


def haze(x, y):
    inside = max(radius - math.hypot(x - cx, y - cy) for cx, cy, radius in LOBES)
    return 1, clamp((inside + 0.06) / 0.4) ** 1.3 * 0.6 + 0.4 * clamp(1 - math.hypot(x, y) / 0.9)


SPIKES = [0.95, 0.6, 0.85, 0.55, 0.93, 0.66, 0.8]


def burst(x, y):
    turn = (math.atan2(y, x) / math.tau) % 1 * len(SPIKES)
    sharpness = (1 - abs(turn % 1 - 0.5) * 2) ** 1.7
    reach = 0.33 + (SPIKES[int(turn) % len(SPIKES)] - 0.33) * sharpness
    return 1, edge(reach - math.hypot(x, y), 0.07)


def streak(x, y):
    """A drop that flies to the right."""
    width = 0.8 * clamp((x + 0.95) / 1.5) * math.sqrt(clamp((0.95 - x) / 0.4))
    return 1, edge(width - abs(y) - 0.15, 0.3)


def ring(x, y):
    distance = math.hypot(x, y)
    return 1, edge(0.93 - distance, 0.04) * clamp((distance - 0.55) / 0.36) ** 2.5


def shard(x, y):
    inside = polygon(x, y, [(-0.8, -0.3), (0.1, -0.8), (0.85, 0.0), (0.3, 0.75), (-0.5, 0.5)])
    return (1 if y > 0.3 * x else 0.7), edge(inside)


def casing(x, y):
    inside = min(0.85 - abs(x), (0.3 if x < 0.4 else 0.21) - abs(y))
    return (0.55 if -0.72 < x < -0.62 else 1 if y > 0.02 else 0.72), edge(inside)


def hole(x, y):
    distance = math.hypot(x, y)
    ragged = 0.62 + 0.14 * math.sin(5 * math.atan2(y, x)) + 0.08 * math.sin(11 * math.atan2(y, x) + 1)
    return (0.25 if distance < 0.26 else 1), max(edge(0.28 - distance), 0.55 * edge(ragged - distance, 0.25))


def cross(x, y):
    x, y = abs(x), abs(y)
    return 1, edge(max(min(0.85 - x, 0.28 - y), min(0.28 - x, 0.85 - y)))


def twinkle(x, y):
    return 1, max(edge(0.97 - abs(x) ** 0.55 - abs(y) ** 0.55, 0.1), 0.5 * glow(x * 1.5, y * 1.5)[1])


ZIGZAG = [(-0.85, 0.05), (-0.45, 0.35), (-0.2, -0.25), (0.15, 0.3), (0.4, -0.3), (0.85, 0.0)]


def bolt(x, y):
    distance = min(segment(x, y, a, b) for a, b in zip(ZIGZAG, ZIGZAG[1:]))
    return 1, max(edge(0.07 * (1.1 - abs(x)) - distance), 0.45 * clamp(1 - distance / (0.35 * (1.0 - abs(x)) + 0.01)))


def warning(x, y):
    """A ring of four arcs, which leaves what it marks in sight."""
    arcs = min(0.07 - abs(math.hypot(x, y) - 0.82), min(abs(x), abs(y)) - 0.16)
    ticks = min(0.05 - min(abs(x), abs(y)), 0.19 - abs(math.hypot(x, y) - 0.76))
    return 1, edge(max(arcs, ticks))


def chevron(x, y):
    return 1, edge(min(0.24 - abs(y + 0.8 * abs(x) - 0.3), 0.8 - abs(x)), 0.06)


def tread(x, y):
    return 1, edge(0.8 - abs(x), 0.2) * edge(0.85 - abs(y), 0.25) * (0.75 + 0.25 * math.cos(y * 22 + abs(x) * 5))


PAINTERS = [glow, disc, puff, haze, burst, streak, ring, shard, casing, hole, cross, twinkle, bolt, warning, chevron, tread]


def sheet_rows():
    for row in range(CELL * COLUMNS):
        y = 1 - (row % CELL + 0.5) * PIXEL
        line = []
        for painter in PAINTERS[row // CELL * COLUMNS :][:COLUMNS]:
            for column in range(CELL):
                brightness, opacity = painter((column + 0.5) * PIXEL - 1, y)
                line.append([round(brightness * 255)] * 3 + [round(clamp(opacity) * 255)])
        yield line


def paint(out):
    write(out / "Effects" / "sprites.png", Image(list(sheet_rows())).png())


def jobs():
    yield Job("effect sprites", [], paint)
