"""Writes a model as binary glTF 2.0. The game's space is left-handed and glTF's is not, so x is mirrored."""

import json
import struct

from . import hidden, linear, palette

_FLOAT, _BYTE, _SHORT, _INT = 5126, 5121, 5123, 5125
_FORMATS = {_FLOAT: "f", _BYTE: "B", _SHORT: "H", _INT: "I"}
_KINDS = {1: "SCALAR", 3: "VEC3", 4: "VEC4", 16: "MAT4"}
_MIRROR = linear.matrix(scale=(-1, 1, 1))


def _material(node, glowing):
    """A node's `surface` (w, m, s or g) starts its material's name, which tells the game what a bullet has struck.

    One that has none is made of the same as its parent, and a whole model of metal.
    """
    if glowing:
        return {"name": "glowing", "extensions": {"KHR_materials_unlit": {}}, "extras": {"fogged": node.name != "sky"}}
    while "surface" not in node.extras and node.parent:
        node = node.parent
    return {"name": node.extras.get("surface", "m") + "_painted", "pbrMetallicRoughness": {"metallicFactor": 0}}


def _tidy(values):
    """Rounding keeps the last bits of the machine's sines out of the file."""
    return tuple(round(value, 5) + 0.0 for value in values)


def _vector(v):
    return _tidy((-v[0], v[1], v[2]))


def _quaternion(q):
    return _tidy((q[0], -q[1], -q[2], q[3]))


_FIELDS = {"position": ("translation", _vector), "rotation": ("rotation", _quaternion), "scale": ("scale", _tidy)}


def _shortest_way(quaternions):
    """Flips signs so that each key blends into the next the short way round."""
    result = [quaternions[0]]
    for q in quaternions[1:]:
        result.append(q if sum(a * b for a, b in zip(q, result[-1])) >= 0 else tuple(0.0 - c for c in q))
    return result


class _Writer:
    def __init__(self, model, coarser=()):
        self.model = model
        self.document = {"asset": {"version": "2.0", "generator": "Kestrow modelling kit"}}
        self.buffer = bytearray()
        self.accessors = {}
        # Shapes made outside any node get a node of their own, the scene's first.
        self.nodes = [node for node in model.root.walk() if node is not model.root or node.faces]
        self.index = {node: i for i, node in enumerate(self.nodes)}
        # For each skin, or in a model without skins each node with faces, its nodes in the coarser copies, and how high
        # on the screen each may stand.
        self.coarser = {}
        skinned = any(node.joints for node in model.root.walk())
        for copy, pixels in coarser:
            for node, twin in zip(model.root.walk(), copy.root.walk(), strict=True):
                if node.name != twin.name:
                    raise ValueError(f"a coarser copy has {twin.name!r} in the place of {node.name!r}")
                if node.faces and (node.joints or not skinned):
                    self.coarser.setdefault(node, []).append((twin, pixels))

    def add(self, table, entry, shared=False):
        entries = self.document.setdefault(table, [])
        if shared and entry in entries:
            return entries.index(entry)
        entries.append(entry)
        return len(entries) - 1

    def accessor(self, rows, component=_FLOAT, ranged=False):
        width = len(rows[0])
        data = struct.pack(f"<{len(rows) * width}{_FORMATS[component]}", *(value for row in rows for value in row))
        key = (data, width, component, ranged)
        if key not in self.accessors:
            view = self.add("bufferViews", {"buffer": 0, "byteOffset": len(self.buffer), "byteLength": len(data)})
            self.buffer += data + bytes(-len(data) % 4)
            entry = {"bufferView": view, "componentType": component, "count": len(rows), "type": _KINDS[width]}
            if ranged:
                entry["min"], entry["max"] = linear.bounds(rows)
            self.accessors[key] = self.add("accessors", entry)
        return self.accessors[key]

    def primitive(self, node, faces, glowing):
        joints = node.joints or ()
        worlds = {joint: joint.world() for joint in joints}
        positions, normals, colors, bones, indices = [], [], [], [], []
        for face in faces:
            points = [linear.apply(worlds[face.bone], p) for p in face.points] if joints else face.points
            first, count = len(positions), len(points)
            positions += map(_vector, points)
            normals += [_vector(linear.normal(points))] * count
            colors += [_tidy(palette.to_linear(face.color))] * count
            bones += [(joints.index(face.bone), 0, 0, 0)] * count if joints else []
            indices += [(first + i,) for corner in range(1, count - 1) for i in (0, corner + 1, corner)]
        attributes = {"POSITION": self.accessor(positions, ranged=True), "NORMAL": self.accessor(normals),
                      "COLOR_0": self.accessor(colors)}
        if joints:
            attributes["JOINTS_0"] = self.accessor(bones, _BYTE)
            attributes["WEIGHTS_0"] = self.accessor([(1, 0, 0, 0)] * len(bones))
        if glowing:
            self.document["extensionsUsed"] = ["KHR_materials_unlit"]
        return {"attributes": attributes, "material": self.add("materials", _material(node, glowing), shared=True),
                "indices": self.accessor(indices, _SHORT if len(positions) < 0xFFFF else _INT)}

    def mesh(self, node, kinds=None):
        """`kinds` makes a coarser copy's primitives the same as those of the mesh that it stands in for."""
        # A skin's faces that lie inside a shape of their own bone can never be seen, in any pose.
        groups = {False: [], True: []}
        for face in hidden.visible(node) if node.joints else node.faces:
            groups[isinstance(face.color, palette.Glow)].append(face)
        kinds = kinds or [glowing for glowing, faces in groups.items() if faces]
        if sorted(kinds) != sorted(glowing for glowing, faces in groups.items() if faces):
            raise ValueError(f"a coarser copy of {node.name!r} lost or gained its glowing or its plain faces")
        entry = {"primitives": [self.primitive(node, groups[glowing], glowing) for glowing in kinds]}
        if node in self.coarser:
            entry["extras"] = {"coarser": [{"mesh": self.mesh(twin, kinds), "pixels": pixels}
                                           for twin, pixels in self.coarser[node]]}
        return self.add("meshes", entry, shared=True)

    def skin(self, joints):
        def inverse_bind(joint):
            m = linear.multiply(_MIRROR, linear.multiply(linear.invert(joint.world()), _MIRROR))
            return _tidy(value for column in range(4) for value in (*m[column::4], column == 3))

        return self.add("skins", {"joints": [self.index[joint] for joint in joints],
                                  "inverseBindMatrices": self.accessor([inverse_bind(j) for j in joints])}, shared=True)

    def node(self, node):
        entry = {"name": node.name or "mesh"}
        for field, (key, convert) in _FIELDS.items():
            if convert(getattr(node, field)) != convert(getattr(self.model.root, field)):
                entry[key] = convert(getattr(node, field))
        if node.children and node is not self.model.root:
            entry["children"] = [self.index[child] for child in node.children]
        if node.faces:
            entry["mesh"] = self.mesh(node)
            if node.joints:
                entry["skin"] = self.skin(node.joints)
        if node.extras:
            entry["extras"] = node.extras
        return entry

    def animation(self, clip):
        samplers, channels = [], []
        for (name, field), values in clip.tracks.items():
            path, convert = _FIELDS[field]
            times, values = clip.times, [convert(value) for value in values]
            if field == "rotation":
                values = _shortest_way(values)
            if len(set(values)) == 1:
                times, values = (0, clip.length), values[:2]
            channels.append({"sampler": len(samplers),
                             "target": {"node": self.index[self.model.find(name)], "path": path}})
            samplers.append({"input": self.accessor([_tidy((t,)) for t in times], ranged=True),
                             "output": self.accessor(values)})
        events = [{"time": time, "name": name} for time, name in clip.events]
        return {"name": clip.name, "samplers": samplers, "channels": channels,
                "extras": {"loop": clip.loop, "events": events}}

    def write(self):
        for node in self.nodes:
            self.add("nodes", self.node(node))
        for clip in self.model.clips:
            self.add("animations", self.animation(clip))
        tops = [i for node, i in self.index.items() if node.parent in (None, self.model.root)]
        self.document["scene"] = self.add("scenes", {"nodes": tops})
        if self.buffer:
            self.add("buffers", {"byteLength": len(self.buffer)})
        text = json.dumps(self.document, separators=(",", ":")).encode()
        text += b" " * (-len(text) % 4)
        body = struct.pack("<I4s", len(text), b"JSON") + text
        if self.buffer:
            body += struct.pack("<I4s", len(self.buffer), b"BIN\0") + self.buffer
        return struct.pack("<4sII", b"glTF", 2, 12 + len(body)) + body


def encode(model, coarser=()):
    """The bytes of a .glb file; the same model always gives the same bytes. `coarser` holds (copy, pixels) pairs:
    copies of the model made at less detail, whose skins (or, in a model without skins, whose meshes) stand in for its
    own below that height on the screen."""
    return _Writer(model, coarser).write()
