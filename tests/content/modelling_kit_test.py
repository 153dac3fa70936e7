"""The modelling kit's geometry and file format, and what the game relies on in the figures made with it."""

import json
import math
import struct
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools" / "content"))

from jobs import CONTENT
from kit import Camera, Model, build, gltf, glow, hidden, linear, registry, render
from kit.clip import sample

registry.load(CONTENT)

from art.figures import infantry, rig

RED, BLUE = "#ff0000", "#0000ff"


def volume(model):
    """Exact for a closed surface whose faces all look outwards; anything else gives another number."""
    return sum(linear.dot(face.points[0], linear.cross(a, b)) / 6
               for face in model.faces() for a, b in zip(face.points[1:], face.points[2:]))


def read_glb(data):
    """The document, and a function from an accessor's index to its rows."""
    size = struct.unpack_from("<I", data, 12)[0]
    document = json.loads(data[20:20 + size])

    def rows(index):
        accessor = document["accessors"][index]
        view = document["bufferViews"][accessor["bufferView"]]
        start = 28 + size + view["byteOffset"]
        form = {5126: "f", 5123: "H"}[accessor["componentType"]] * {"SCALAR": 1, "VEC3": 3}[accessor["type"]]
        return list(struct.iter_unpack("<" + form, data[start:start + view["byteLength"]]))

    return document, rows


class KitTest(unittest.TestCase):
    def test_shapes_are_closed_and_face_outwards_even_when_mirrored(self):
        corner = [(0, 0), (0, 2), (1, 2), (1, 1), (2, 1), (2, 0)]
        cases = {
            "box": (lambda m: m.box((1, 2, 3), RED), 6),
            "pyramid": (lambda m: m.box((2, 3, 2), RED, taper=0), 4),
            "bevelled box": (lambda m: m.box((2, 2, 2), RED, 0.5), 1 + 6 * 0.5 + 12 * 0.125 + 8 * 0.125 / 6),
            "hull": (lambda m: m.hull([(0, 2, 2), (1, 2, 2, 5)], RED, axis="z"), 3.5),
            "cylinder": (lambda m: m.cylinder(1, 3, RED, 4, axis="x"), 6),
            "ring": (lambda m: m.ring(2, 1, 1, RED, 4), 6),
            "beam": (lambda m: m.beam((0, 0, 0), (0, 3, 4), (1, 2), RED), 10),
            **{f"prism across {axis}": (lambda m, axis=axis: m.prism(corner, 2, RED, axis=axis), 6) for axis in "xyz"},
        }
        for name, (shape, expected) in cases.items():
            with self.subTest(name):
                m = Model()
                for _ in m.mirrored():
                    with m.at((5, 1, -2), (20, 30, 40)):
                        shape(m)
                self.assertAlmostEqual(volume(m), 2 * expected)

    def test_keys_are_passed_through_and_never_overshot(self):
        keys = {0: 0.0, 0.1: 5.0, 1: 5.5, 2: -1.0}
        self.assertEqual([sample(keys, time) for time in keys], list(keys.values()))
        self.assertTrue(all(-1 <= sample(keys, step / 100) <= 5.5 for step in range(-10, 210)))

    def test_the_file_mirrors_x_and_keeps_front_faces_anticlockwise(self):
        m = Model()
        with m.node("lamp", (1, 2, 3), active=False):
            m.panel((1, 1), glow(RED), rot=(0, 90, 0))
        m.clip("Blink", 0.5, events=[(0.25, "Flash")]).move("lamp", {0: (0, 0, 0), 0.5: (1, 0, 0)})
        document, rows = read_glb(gltf.encode(m))

        self.assertEqual(document["nodes"], [{"name": "lamp", "translation": [-1, 2, 3], "mesh": 0, "extras": {"active": False}}])
        primitive, = document["meshes"][0]["primitives"]
        points = rows(primitive["attributes"]["POSITION"])
        self.assertEqual(linear.normal([points[i] for i, in rows(primitive["indices"])[:3]]), (-1, 0, 0))
        self.assertEqual(rows(primitive["attributes"]["NORMAL"])[0], (-1, 0, 0))
        clip, = document["animations"]
        self.assertEqual(rows(clip["samplers"][0]["output"])[-1], (-2, 2, 3))
        self.assertEqual(clip["extras"]["events"], [{"time": 0.25, "name": "Flash"}])

    def test_the_nearest_face_wins_and_what_passes_the_camera_is_clipped(self):
        m = Model()
        m.panel((1, 1), glow(RED), at=(0.5, 0, 2), rot=(0, 180, 0))
        m.box((40, 40, 1), glow(BLUE), at=(0, 0, 9))
        m.panel((40, 40), glow("#00ff00"), at=(0, -1, 0), rot=(-90, 0, 0))
        rows = render(m, Camera((0, 0, 0), (0, 0, 1), 90), (16, 16)).rows
        self.assertEqual([rows[7][9], rows[7][6], rows[15][0]], [(255, 0, 0, 255), (0, 0, 255, 255), (0, 255, 0, 255)])

    def test_a_face_is_left_out_only_where_a_shape_on_its_own_bone_closes_round_it(self):
        m = Model()
        with m.inside(m.socket("a").name):
            m.socket("b")
        with m.skin("skin", "a"):
            with m.bone("a"):
                m.box((1, 1, 1), RED)
                m.cylinder(0.2, 0.2, BLUE, 6)
                m.box((0.2, 0.2, 0.2), BLUE, at=(0.5, 0, 0))
                m.lathe([(-0.3, 0.6), (0, 0.2), (0.3, 0.6)], RED, 6, at=(3, 0, 0))
                m.box((0.1, 0.1, 0.1), BLUE, at=(3, 0.25, 0))
            with m.bone("b"):
                m.box((0.2, 0.2, 0.2), BLUE)
        skin = m.find("skin")
        kept = hidden.visible(skin)
        # The cylinder inside the box goes, and the inner side of the box that pokes out of it. The box on the other
        # bone stays, and so does the one inside a waisted body, which is not convex and so hides nothing.
        self.assertEqual(len(skin.faces) - len(kept), 8 + 1)
        self.assertTrue(all(face.color == BLUE for face in skin.faces if face not in kept))

        document, rows = read_glb(gltf.encode(m))
        indices = sum(len(rows(p["indices"])) for p in document["meshes"][0]["primitives"])
        self.assertEqual(indices, 3 * sum(len(face.points) - 2 for face in kept))


class FiguresTest(unittest.TestCase):
    def frames(self, clips, name):
        """The posed skeleton at each frame of a clip."""
        clip, = (clip for clip in clips.clips if clip.name == name)
        for time in clip.times:
            clips.pose(clip.pose(time))
            yield time, lambda bone, point=linear.ZERO: linear.apply(clips.find(bone).world(), point)

    def test_both_hands_stay_on_the_weapon(self):
        grip = build("Models/Weapons/rifle_a").find("ikr").position
        for figure, names in {"soldier": ("breath1", "breath2", "breath3", "Run", "Crouch", "Aim", "beHit"),
                              "enemy": ("Idle1", "Run", "PutupWeapon", "Aim", "Recoil", "Squat", "SquatLook"),
                              "enemy_gatling": ("Idle0", "Run", "Aim", "Sweep")}.items():
            clips = build(f"Models/Figures/{figure}_clips")
            for name in names:
                with self.subTest(figure=figure, clip=name):
                    gaps = [math.dist(at(rig.WEAPON, grip), at(rig.limb(-1, "Hand"))) for _, at in self.frames(clips, name)]
                    self.assertLess(max(gaps), 0.03)

    def test_a_planted_foot_keeps_pace_with_the_ground(self):
        steps = [(time, at(rig.limb(-1, "Foot"))) for time, at in self.frames(build("Models/Figures/enemy_clips"), "Run")]
        (start, first), (end, last) = steps[0], steps[3]
        self.assertAlmostEqual((first[2] - last[2]) / (end - start), 3.5, delta=0.1)
        self.assertAlmostEqual(last[1], rig.ANKLE, delta=0.01)

    def test_figures_keep_their_budget_and_leave_room_for_what_the_game_hangs_on_them(self):
        for kind in ("soldier", *infantry.KINDS):
            with self.subTest(kind):
                figure = build(f"Models/Figures/{kind}")
                self.assertLess(figure.triangles(), 1700)
                self.assertEqual(figure.root.children[0].name, rig.ROOT)
                self.assertEqual([figure.find(bone).children for bone in (rig.HEAD, rig.WEAPON, rig.BACK)], [[], [], []])

    def test_a_far_figure_is_drawn_from_a_coarser_copy_of_the_same_size(self):
        shapes = {
            "cylinder": lambda m: m.cylinder(0.2, 0.5, RED, 10, bevel=0.03),
            "hull": lambda m: m.hull([(0, 0.3, 0.2), (0.4, 0.25, 0.22), (0.6, 0.2, 0.1)], RED, 0.3),
            "ring": lambda m: m.ring(0.3, 0.05, 0.1, RED, 12),
            "sphere": lambda m: m.sphere(0.3, RED, 8, 5),
        }
        for name, shape in shapes.items():
            with self.subTest(name):
                fine, coarse = Model(), Model(detail=1)
                shape(fine)
                shape(coarse)
                self.assertLess(coarse.triangles(), fine.triangles() * 0.7)
                self.assertAlmostEqual(volume(coarse) / volume(fine), 1, delta=0.12)
                for was, now in zip(*(linear.sub(model.bounds()[1], model.bounds()[0]) for model in (fine, coarse))):
                    self.assertAlmostEqual(now / was, 1, delta=0.12)

        for kind in ("soldier", "rifleman", "zombie"):
            with self.subTest(kind):
                document, _ = read_glb(registry.make(f"Models/Figures/{kind}.glb"))
                meshes = document["meshes"]

                def count(mesh):
                    return sum(document["accessors"][p["indices"]]["count"] // 3 for p in mesh["primitives"])

                skins = [meshes[node["mesh"]] for node in document["nodes"] if "skin" in node]
                self.assertTrue(skins)
                for mesh in skins:
                    (level,) = mesh["extras"]["coarser"]
                    copy = meshes[level["mesh"]]
                    self.assertEqual([p["material"] for p in copy["primitives"]],
                                     [p["material"] for p in mesh["primitives"]])
                    self.assertLess(count(copy), count(mesh) * 0.7)
                    self.assertEqual(level["pixels"], rig.COARSER[0][1])

    def test_an_enemys_gun_is_drawn_square_edged_from_a_coarser_copy_while_it_stands_small(self):
        fine, coarse = Model(), Model(detail=2)
        for model in (fine, coarse):
            model.box((0.1, 0.3, 0.05), RED, 0.01)
            model.prism([(0, 0), (0.2, 0), (0.1, 0.15)], 0.04, RED, 0.008)
        self.assertEqual(coarse.triangles(), 12 + 8)
        self.assertEqual(coarse.bounds(), fine.bounds())

        for kind in ("rifle", "smg", "sniper", "gatling", "rocket"):
            with self.subTest(kind):
                document, _ = read_glb(registry.make(f"Models/Weapons/enemy_{kind}.glb"))
                meshes = document["meshes"]

                def count(mesh):
                    return sum(document["accessors"][p["indices"]]["count"] // 3 for p in mesh["primitives"])

                shown = [meshes[node["mesh"]] for node in document["nodes"] if "mesh" in node]
                self.assertTrue(shown)
                for mesh in shown:
                    (level,) = mesh["extras"]["coarser"]
                    copy = meshes[level["mesh"]]
                    self.assertEqual([p["material"] for p in copy["primitives"]],
                                     [p["material"] for p in mesh["primitives"]])
                    self.assertLessEqual(count(copy), count(mesh))
                self.assertLess(sum(count(meshes[m["extras"]["coarser"][0]["mesh"]]) for m in shown),
                                sum(count(m) for m in shown) * 0.7)
        # The player's own gun is always near the camera.
        document, _ = read_glb(registry.make("Models/Weapons/rifle_a.glb"))
        self.assertFalse(any("extras" in mesh for mesh in document["meshes"]))


if __name__ == "__main__":
    unittest.main()
