"""Vectors, quaternions (x, y, z, w) and affine matrices (three rows of four), all plain tuples."""

import math

ZERO = (0.0, 0.0, 0.0)
ONE = (1.0, 1.0, 1.0)
NO_TURN = (0.0, 0.0, 0.0, 1.0)
IDENTITY = (1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0)


def add(a, b):
    return (a[0] + b[0], a[1] + b[1], a[2] + b[2])


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def times(a, factor):
    return (a[0] * factor, a[1] * factor, a[2] * factor)


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def length(a):
    return math.sqrt(dot(a, a))


def unit(a):
    size = length(a)
    return times(a, 1 / size) if size > 1e-12 else ZERO


def lerp(a, b, t):
    """Blends two numbers, or two tuples of numbers."""
    if isinstance(a, tuple):
        return tuple(x + (y - x) * t for x, y in zip(a, b))
    return a + (b - a) * t


def triple(value):
    """A number stands for the same value on all three axes."""
    return tuple(value) if isinstance(value, (tuple, list)) else (value, value, value)


def normal(points):
    """The unit normal of a polygon; it points at whoever sees the corners run clockwise."""
    total = ZERO
    for a, b in zip(points[1:], points[2:]):
        total = add(total, cross(sub(a, points[0]), sub(b, points[0])))
    return unit(total)


def compose(a, b):
    """The rotation b followed by the rotation a."""
    ax, ay, az, aw = a
    bx, by, bz, bw = b
    return (aw * bx + ax * bw + ay * bz - az * by, aw * by - ax * bz + ay * bw + az * bx,
            aw * bz + ax * by - ay * bx + az * bw, aw * bw - ax * bx - ay * by - az * bz)


def undo(q):
    return (-q[0], -q[1], -q[2], q[3])


def euler(degrees):
    """(pitch, yaw, roll) as the game applies them: roll, then pitch (+ looks down), then yaw (+ turns right)."""
    x, y, z = (math.radians(angle) / 2 for angle in degrees)
    pitch, yaw = (math.sin(x), 0, 0, math.cos(x)), (0, math.sin(y), 0, math.cos(y))
    return compose(yaw, compose(pitch, (0, 0, math.sin(z), math.cos(z))))


def rotation(value):
    """Accepts Euler angles or a quaternion."""
    return tuple(value) if len(value) == 4 else euler(value)


def turn(q, v):
    twice = times(cross(q, v), 2)
    return add(add(v, times(twice, q[3])), cross(q, twice))


def from_axes(x, y, z):
    """The rotation that takes the world's axes to three perpendicular unit vectors."""
    candidates = ((1 + x[0] - y[1] - z[2], x[1] + y[0], z[0] + x[2], y[2] - z[1]),
                  (x[1] + y[0], 1 - x[0] + y[1] - z[2], y[2] + z[1], z[0] - x[2]),
                  (z[0] + x[2], y[2] + z[1], 1 - x[0] - y[1] + z[2], x[1] - y[0]),
                  (y[2] - z[1], z[0] - x[2], x[1] - y[0], 1 + x[0] + y[1] + z[2]))
    best = candidates[max(range(4), key=lambda i: candidates[i][i])]
    size = math.sqrt(sum(c * c for c in best))
    return tuple(c / size for c in best)


def look(forward, up=(0, 1, 0)):
    """The rotation that points +z along `forward`."""
    z = unit(forward)
    x = unit(cross(up, z))
    if x == ZERO:
        x = (1.0, 0.0, 0.0)
    return from_axes(x, cross(z, x), z)


def matrix(position=ZERO, rot=NO_TURN, scale=ONE):
    x, y, z = (turn(rot, axis) for axis in ((scale[0], 0, 0), (0, scale[1], 0), (0, 0, scale[2])))
    return (x[0], y[0], z[0], position[0], x[1], y[1], z[1], position[1], x[2], y[2], z[2], position[2])


def multiply(a, b):
    """The transform b followed by the transform a."""
    return tuple(a[r] * b[c] + a[r + 1] * b[c + 4] + a[r + 2] * b[c + 8] + (a[r + 3] if c == 3 else 0)
                 for r in (0, 4, 8) for c in range(4))


def apply(m, p):
    x, y, z = p
    return (m[0] * x + m[1] * y + m[2] * z + m[3], m[4] * x + m[5] * y + m[6] * z + m[7],
            m[8] * x + m[9] * y + m[10] * z + m[11])


def determinant(m):
    return dot(m[0:3], cross(m[4:7], m[8:11]))


def invert(m):
    x, y, z, origin = m[0::4], m[1::4], m[2::4], m[3::4]
    rows = [times(row, 1 / determinant(m)) for row in (cross(y, z), cross(z, x), cross(x, y))]
    return tuple(value for row in rows for value in (*row, -dot(row, origin)))


def bounds(points):
    """The lowest and the highest corner of the box around some points."""
    columns = list(zip(*points))
    return tuple(map(min, columns)), tuple(map(max, columns))
