"""The shapes of the kit. Each is a skin over a stack of rings, with flat faces.

Every shape takes `at` (its centre), `rot` (Euler degrees) and `scale`. Its colour is one colour, or a list with
one for each band from the bottom up. Shapes with an `axis` stand along y unless it says "x" or "z".
"""

import contextlib
import math

from . import linear

_AXES = {"y": (0, 0, 0), "z": (90, 0, 0), "x": (0, 0, -90)}


def _pair(value):
    return tuple(value) if isinstance(value, (tuple, list)) else (value, value)


def _clipped_rectangle(y, width, depth, corner, x=0.0, z=0.0):
    """Eight points around the y axis: a rectangle whose corners are cut off."""
    w, d = width / 2, depth / 2
    c = min(corner, w, d)
    outline = ((w, d - c), (w, c - d), (w - c, -d), (c - w, -d), (-w, c - d), (-w, d - c), (c - w, d), (w - c, d))
    return [(x + px, y, z + pz) for px, pz in outline]


def _area(a, b, c):
    return (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0])


def _ears(outline):
    """Cuts an anticlockwise outline into triangles, given as indices."""
    left = list(range(len(outline)))
    while len(left) > 2:
        for i in range(len(left)):
            ear = (left[i - 2], left[i - 1], left[i])
            a, b, c = (outline[k] for k in ear)
            others = (outline[k] for k in left if outline[k] not in (a, b, c))
            blocked = any(min(_area(a, b, p), _area(b, c, p), _area(c, a, p)) > -1e-12 for p in others)
            if abs(_area(a, b, c)) < 1e-12 or _area(a, b, c) > 0 and not blocked:
                yield ear
                del left[i - 1]
                break
        else:
            raise ValueError("the outline of a prism crosses itself")


def _fewer_sides(sides, detail):
    """The sides of a round shape at a level of detail, and the factor on its radii that keeps its mean width."""
    fewer = min(sides, max(4, round(sides / 2))) if detail else sides
    return fewer, sides * math.sin(math.pi / sides) / (fewer * math.sin(math.pi / fewer))


def _inset(outline, distance):
    """Moves every edge of an anticlockwise outline inwards."""
    moved = []
    for i, point in enumerate(outline):
        edges = ((outline[i - 1], point), (point, outline[(i + 1) % len(outline)]))
        n0, n1 = (linear.unit((a[1] - b[1], b[0] - a[0], 0)) for a, b in edges)
        reach = distance / max(1 + linear.dot(n0, n1), 0.5)
        moved.append((point[0] + (n0[0] + n1[0]) * reach, point[1] + (n0[1] + n1[1]) * reach))
    return moved


class Shapes:
    """The shape-making half of a Model, which supplies `at` and `face`.

    `detail` 0 is the model as written. A far figure is drawn from the same model made with `detail` 1, where round
    shapes have about half their sides and bands, each as wide on average as before, and hulls square corners. At
    `detail` 2, for things far smaller than a figure, such as the gun in its hands, boxes, prisms and cylinders lose
    their bevels too.
    """

    detail = 0

    def loft(self, rings, color, caps=True, **place):
        """Joins rings of equally many points. Seen from the last ring, each runs clockwise."""
        colors = color if isinstance(color, list) else [color] * (len(rings) - 1)
        with self.at(**place), self.solid() if caps else contextlib.nullcontext():
            for low, high, band in zip(rings, rings[1:], colors):
                for i in range(len(low)):
                    self.face((low[i - 1], low[i], high[i], high[i - 1]), band)
            if caps:
                self.face(rings[0][::-1], colors[0])
                self.face(rings[-1], colors[-1])

    def box(self, size, color, bevel=0.0, taper=1.0, lean=(0, 0), **place):
        """`taper` scales the top (one factor, or one each for x and z); `lean` shifts it along x and z."""
        width, height, depth = size
        bevel = min(bevel, min(size) * 0.49) if self.detail < 2 else 0.0
        top_x, top_z = _pair(taper)

        def ring(y, inset):
            t = y / height + 0.5
            across, along = width * linear.lerp(1, top_x, t), depth * linear.lerp(1, top_z, t)
            return _clipped_rectangle(y, max(across - 2 * inset, 0), max(along - 2 * inset, 0), bevel - inset,
                                      lean[0] * t, lean[1] * t)

        h = height / 2
        levels = ((-h, bevel), (bevel - h, 0), (h - bevel, 0), (h, bevel)) if bevel else ((-h, 0), (h, 0))
        self.loft([ring(*level) for level in levels], color, **place)

    def hull(self, sections, color, corner=0.25, axis="y", **place):
        """A body through rectangles (position, width, depth[, shift]) with a share `corner` of each cut off.

        Along y, depth and shift run along z; along z they run along y, as a fuselage's height and rise do.
        """
        sign = -1 if axis == "z" else 1
        if self.detail:
            # Square rings of the cut ones' area.
            sections = [(at, width * shrink, depth * shrink, *shift)
                        for at, width, depth, *shift in sections
                        for cut in [min(corner * min(width, depth), width / 2, depth / 2)]
                        for shrink in [math.sqrt(max(1 - 2 * cut * cut / max(width * depth, 1e-12), 0))]]
            corner = 0.0
        rings = [_clipped_rectangle(at, width, depth, corner * min(width, depth), z=sign * sum(shift))
                 for at, width, depth, *shift in sections]
        with self.at(**place):
            self.loft(rings, color, rot=_AXES[axis])

    def lathe(self, profile, color, sides=8, axis="y", caps=True, thinned=True, **place):
        """Turns a profile of (position, radius) about the axis. A coarse copy has fewer sides unless not `thinned`."""
        sides, widen = _fewer_sides(sides, self.detail if thinned else 0)
        profile = [(y, radius * widen) for y, radius in profile]
        angles = [2 * math.pi * (i + 0.5) / sides for i in range(sides)]
        rings = [[(radius * math.sin(a), y, radius * math.cos(a)) for a in angles] for y, radius in profile]
        with self.at(**place):
            self.loft(rings, color, caps, rot=_AXES[axis])

    def cylinder(self, radius, height, color, sides=8, bevel=0.0, taper=1.0, **place):
        """`taper` scales the top; 0 makes a cone."""
        h, top = height / 2, radius * taper
        profile = [(-h, radius), (h, top)]
        if bevel and self.detail < 2:
            profile = [(-h, radius - bevel), (bevel - h, radius), (h - bevel, top), (h, max(top - bevel, 0))]
        self.lathe(profile, color, sides, **place)

    def sphere(self, radius, color, sides=8, bands=5, dome=False, **place):
        """A ball, or with `dome` its upper half."""
        start = math.pi / 2 if dome else math.pi
        if self.detail:
            fewer = min(bands, max(3, -(-bands // 2)))
            # As wide on average from the side as the finer ball.
            turn = math.pi / 2 if dome else math.pi
            radius *= bands * math.sin(turn / (2 * bands)) / (fewer * math.sin(turn / (2 * fewer)))
            bands = fewer
        angles = [start * (1 - i / bands) for i in range(bands + 1)]
        # Fewer bands and fewer sides as well would leave a ball a box.
        self.lathe([(radius * math.cos(a), round(radius * math.sin(a), 9)) for a in angles], color, sides,
                   thinned=False, **place)

    def ring(self, radius, thickness, height, color, sides=12, **place):
        """A short pipe with the outer `radius`."""
        h, inner = height / 2, radius - thickness
        self.lathe([(-h, inner), (-h, radius), (h, radius), (h, inner), (-h, inner)], color, sides, caps=False, **place)

    def prism(self, outline, thickness, color, bevel=0.0, axis="x", **place):
        """Gives thickness to any simple outline: (z, y) points across x, (x, z) across y or (x, y) across z."""
        outline = list(outline)
        if sum(_area(outline[0], a, b) for a, b in zip(outline[1:], outline[2:])) < 0:
            outline.reverse()
        lift = {"x": lambda u, v, w: (-w, v, u), "y": lambda u, v, w: (u, -w, v), "z": lambda u, v, w: (u, v, w)}[axis]
        h = thickness / 2
        bevel = bevel if self.detail < 2 else 0.0
        cap = _inset(outline, bevel) if bevel else outline
        levels = ((cap, -h), (outline, bevel - h), (outline, h - bevel), (cap, h)) if bevel else ((cap, -h), (cap, h))
        rings = [[lift(u, v, w) for u, v in points] for points, w in levels]
        with self.at(**place), self.solid():
            self.loft(rings, color, caps=False)
            for ear in _ears(outline):
                self.face([rings[0][i] for i in reversed(ear)], color)
                self.face([rings[-1][i] for i in ear], color)

    def rod(self, start, end, radius, color, sides=6, taper=1.0):
        """A cylinder from one point to another."""
        span = linear.sub(end, start)
        self.lathe([(0, radius), (linear.length(span), radius * taper)], color, sides, axis="z", at=start,
                   rot=linear.look(span))

    def beam(self, start, end, size, color, bevel=0.0, taper=1.0):
        """A box of the cross-section `size` (one number, or width and height) from one point to another."""
        span = linear.sub(end, start)
        width, height = _pair(size)
        with self.at(linear.lerp(tuple(start), tuple(end), 0.5), linear.look(span)):
            self.box((width, linear.length(span), height), color, bevel, taper, rot=_AXES["z"])

    def sheet(self, points, color):
        """A convex polygon that shows from both sides: a flag, a leaf, an awning."""
        self.face(points, color)
        self.face(points[::-1], color)

    def panel(self, size, color, **place):
        """A rectangle of two triangles that faces +z: a window, a stripe, a lamp."""
        w, h = size[0] / 2, size[1] / 2
        with self.at(**place):
            self.face(((-w, -h, 0), (w, -h, 0), (w, h, 0), (-w, h, 0)), color)
