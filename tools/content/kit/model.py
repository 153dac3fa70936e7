"""A model under construction: a tree of named nodes that carry coloured faces, and its clips."""

import contextlib
import typing

from . import linear
from .clip import Clip
from .shapes import Shapes


class Face(typing.NamedTuple):
    """A flat convex polygon. Its points are local to its bone or, without one, to its node."""
    points: tuple
    color: str
    bone: "Node | None" = None


class Node:
    """One node of a model. `extras` are the layer, tag and active flag that the game gives it."""

    def __init__(self, name, parent=None, position=linear.ZERO, rotation=linear.NO_TURN, scale=linear.ONE, **extras):
        self.name, self.parent = name, parent
        self.position, self.rotation, self.scale = position, rotation, scale
        self.extras = extras
        self.children, self.faces = [], []
        # Closed shapes, as (first, end) ranges of `faces`, which may hide faces inside them.
        self.solids = []
        self.joints = None
        if parent:
            parent.children.append(self)

    def walk(self, hidden=True):
        """This node and all below it, parents first."""
        if hidden or self.extras.get("active", True):
            yield self
            for child in self.children:
                yield from child.walk(hidden)

    def world(self):
        local = linear.matrix(self.position, self.rotation, self.scale)
        return linear.multiply(self.parent.world(), local) if self.parent else local


class Model(Shapes):
    """Shapes go to the current node, through the current transform; `with` blocks change either for a while.

    A model that sets `coarser` to ((detail, pixels), ...) is made again at each detail (see Shapes), and the game draws
    its skins from that copy while they stand less than `pixels` high on the screen; a model without skins, each of
    its meshes.
    """

    def __init__(self, detail=0):
        self.root = Node("")
        self.clips = []
        self.detail = detail
        self.coarser = ()
        self._node, self._bone, self._matrix = self.root, None, linear.IDENTITY

    @contextlib.contextmanager
    def _within(self, node, bone, matrix):
        saved = self._node, self._bone, self._matrix
        self._node, self._bone, self._matrix = node, bone, matrix
        try:
            yield node
        finally:
            self._node, self._bone, self._matrix = saved

    def at(self, at=linear.ZERO, rot=linear.NO_TURN, scale=1.0):
        """Moves, turns and scales whatever is made inside the block."""
        local = linear.matrix(at, linear.rotation(rot), linear.triple(scale))
        return self._within(self._node, self._bone, linear.multiply(self._matrix, local))

    def mirrored(self):
        """Runs a loop's body twice: as written (side 1), then mirrored in x (side -1)."""
        for side in (1, -1):
            with self.at(scale=(side, 1, 1)):
                yield side

    def socket(self, name, at=linear.ZERO, rot=linear.NO_TURN, scale=1.0, **extras):
        """Adds an empty child to the current node. Of the current transform only its position takes notice."""
        return Node(name, self._node, linear.apply(self._matrix, at), linear.rotation(rot), linear.triple(scale),
                    **extras)

    def node(self, name, at=linear.ZERO, rot=linear.NO_TURN, scale=1.0, **extras):
        """Adds a child as `socket` does, and makes it the current node inside the block."""
        return self._within(self.socket(name, at, rot, scale, **extras), None, linear.IDENTITY)

    def inside(self, name):
        """Makes an existing node the current one again."""
        return self._within(self.find(name), None, linear.IDENTITY)

    def skin(self, name, skeleton, **extras):
        """Adds a node whose mesh follows the bones from `skeleton` down; give each shape its bone with `bone`."""
        node = self.socket(name, **extras)
        node.joints = list(self.find(skeleton).walk())
        return self._within(node, None, linear.IDENTITY)

    def bone(self, name):
        """Inside a skin: shapes are placed in this bone's own space and move with it."""
        return self._within(self._node, self.find(name), linear.IDENTITY)

    @contextlib.contextmanager
    def solid(self):
        """The faces made inside the block close a shape."""
        first = len(self._node.faces)
        yield
        if len(self._node.faces) > first:
            self._node.solids.append((first, len(self._node.faces)))

    def face(self, points, color):
        """Adds a convex polygon, seen from the side where its corners run clockwise."""
        points = [p for i, p in enumerate(points) if p != points[i - 1]]
        if len(points) < 3:
            return
        if linear.determinant(self._matrix) < 0:
            points.reverse()
        self._node.faces.append(Face(tuple(linear.apply(self._matrix, p) for p in points), color, self._bone))

    def place(self, other, **place):
        """Copies the visible faces of another model, as it is posed, into the current node."""
        with self.at(**place):
            for face in other.faces():
                self.face(face.points, face.color)

    def find(self, name):
        for node in self.root.walk():
            if node.name == name:
                return node
        raise KeyError(f"the model has no node named {name!r}")

    def clip(self, name, length, loop=False, events=()):
        """Adds an empty clip; `events` are (seconds, name) pairs."""
        self.clips.append(Clip(self, name, length, loop, events))
        return self.clips[-1]

    def pose(self, channels):
        """Sets nodes as {(node name, "position" | "rotation" | "scale"): value} says."""
        for (name, field), value in channels.items():
            setattr(self.find(name), field, value)

    def faces(self):
        """Every visible face, in the model's space."""
        worlds = {node: node.world() for node in self.root.walk()}
        return [Face(tuple(linear.apply(worlds[face.bone or node], p) for p in face.points), face.color)
                for node in self.root.walk(hidden=False) for face in node.faces]

    def bounds(self):
        return linear.bounds(p for face in self.faces() for p in face.points)

    def triangles(self):
        return sum(len(face.points) - 2 for node in self.root.walk(hidden=False) for face in node.faces)
