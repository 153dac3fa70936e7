"""The enemy's foot soldiers: dark, with red armour, and each with an outline of its own."""

from kit import glow, linear, model, shade
from kit.palette import BRASS, GUNMETAL, KHAKI, OLIVE, ORANGE, RED, RUBBER, SILVER, STEEL, WHITE, YELLOW

from . import anatomy, gear, motion, rig
from .anatomy import Uniform
from .enemy_clips import HOLDS
from .rig import CHEST, HEAD, PELVIS, SPINE

FOE = Uniform(suit="#3b3a46", plate=RED, trim="#8f1d1d", gear=RUBBER, lamp=glow("#ffd23f"))


def _scarf(m, color):
    with m.bone(CHEST):
        m.cylinder(0.165, 0.1, color, taper=0.8, at=(0, 0.29, 0.01), rot=(14, 0, 0))
        m.sheet(((0.02, 0.32, -0.12), (0.12, 0.3, -0.1), (0.5, 0.36, -0.34), (0.4, 0.2, -0.36)), color)


def trainee(m, u):
    """Wears a target on his vest."""
    gear.cap(m, u)
    with m.bone(CHEST):
        m.hull([(-0.1, 0.38, 0.29), (0.19, 0.46, 0.32), (0.28, 0.32, 0.24)], u.plate)
        m.lathe([(0.15, 0.135), (0.17, 0.13), (0.171, 0.09), (0.172, 0.05), (0.173, 0)], [WHITE, WHITE, RED, WHITE], 10,
                axis="z", at=(0, 0.1, 0))


def rifleman(m, u):
    for piece in (gear.combat_helmet, gear.breastplate, gear.pouches, gear.pauldrons, gear.holsters):
        piece(m, u)


def runner(m, u):
    """Bare-headed under a tall crest of hair, with crossed belts."""
    with m.bone(HEAD):
        m.hull([(0.21, 0.275, 0.285), (0.27, 0.265, 0.275), (0.31, 0.17, 0.2)], [u.plate, RUBBER], 0.3)
        m.prism([(0.12, 0.27), (0.19, 0.46), (0.07, 0.38), (0.05, 0.54), (-0.03, 0.39), (-0.11, 0.5), (-0.11, 0.34),
                 (-0.25, 0.36), (-0.13, 0.2)], 0.07, ORANGE)
    _scarf(m, u.plate)
    with m.bone(CHEST):
        for _ in m.mirrored():
            m.beam((-0.16, 0.25, 0.12), (0.15, -0.06, 0.125), (0.07, 0.04), u.plate)


def shield(m, u):
    gear.heavy_helmet(m, u.but(trim=YELLOW))
    gear.breastplate(m, u)
    gear.pauldrons(m, u, 1.15)
    with m.inside(rig.limb(-1, "Hand")), m.node("dunpai", rig.FIST, linear.undo(rig.FORE_GRIP_TURN), surface="m"):
        with m.at((0, -0.14, 0.09)):
            outline = [(0.34, 0.42), (0.24, 0.54), (-0.24, 0.54), (-0.34, 0.42), (-0.31, -0.5), (0, -0.68), (0.31, -0.5)]
            m.prism(outline, 0.05, STEEL, 0.015, axis="z")
            m.prism([(x * 0.86, y * 0.91) for x, y in outline], 0.05, u.plate, 0.015, axis="z", at=(0, 0, 0.02))
            m.box((0.36, 0.08, 0.02), RUBBER, at=(0, 0.36, 0.045))
            for y in (0.08, -0.14):
                m.prism([(0, -0.14), (0.22, 0), (0.22, 0.1), (0, -0.04), (-0.22, 0.1), (-0.22, 0)], 0.02, WHITE,
                        axis="z", at=(0, y, 0.045))


def dodger(m, u):
    """A hood with two swept horns, and fins on the arms."""
    with m.bone(HEAD):
        m.hull([(0.02, 0.3, 0.24, -0.05), (0.22, 0.33, 0.3, -0.03), (0.33, 0.24, 0.3, 0.01), (0.39, 0.06, 0.14, -0.04)],
               u.gear, 0.3)
        m.prism([(0, 0.19), (0.12, 0.3), (-0.12, 0.3)], 0.04, u.plate, axis="z", at=(0, 0, 0.155))
        for _ in m.mirrored():
            m.rod((0.12, 0.26, 0.04), (0.27, 0.56, -0.1), 0.055, u.plate, 4, taper=0)
    _scarf(m, u.trim)
    gear.breastplate(m, u)
    for _ in rig.both(m, "UpperArm"):
        m.prism([(0.02, -0.12), (0.26, 0.14), (-0.04, 0.08)], 0.14, u.plate, 0.03, axis="z")


def sniper(m, u):
    """A wide hat and a long cloak."""
    with m.bone(HEAD):
        m.lathe([(0.21, 0.36), (0.25, 0.17), (0.29, 0.16), (0.39, 0.13)], [u.plate, u.gear, u.plate], 10, rot=(-5, 0, 0))
        m.hull([(0.03, 0.27, 0.2, -0.05), (0.22, 0.28, 0.22, -0.05)], u.gear)
    with m.bone(CHEST):
        m.hull([(0.05, 0.66, 0.38), (0.23, 0.58, 0.33), (0.33, 0.24, 0.22)], u.trim, 0.36)
    with m.bone(SPINE):
        m.hull([(-0.5, 0.62, 0.08, -0.26), (0.25, 0.5, 0.12, -0.13)], shade(u.trim, 0.85), 0.4)


def _ammunition_drum(m, u):
    with m.bone(CHEST):
        m.cylinder(0.25, 0.5, [u.trim, GUNMETAL, u.trim], 10, bevel=0.05, axis="x", at=(0, 0.2, -0.4))
        belt = [(0.26, 0.1, -0.36), (0.42, -0.1, -0.26), (0.42, -0.28, -0.08), (0.3, -0.24, 0.12)]
        for start, end in zip(belt, belt[1:]):
            m.beam(start, end, (0.04, 0.1), BRASS)


def gatling(m, u):
    gear.heavy_helmet(m, u.but(trim=GUNMETAL))
    gear.heavy_cuirass(m, u, _ammunition_drum)
    gear.tassets(m, u)


def grenadier(m, u):
    """A gas mask, a padded apron hung with grenades, and two tanks."""
    with m.bone(HEAD):
        m.sphere(0.19, u.plate, 8, 3, dome=True, at=(0, 0.2, 0))
        m.hull([(0.02, 0.3, 0.22, -0.05), (0.21, 0.32, 0.26, -0.04)], u.gear)
        for _ in m.mirrored():
            m.cylinder(0.058, 0.09, YELLOW, 6, axis="z", at=(0.1, 0.04, 0.16), rot=(20, 35, 0))
    with m.bone(CHEST):
        m.hull([(-0.2, 0.42, 0.34, 0.03), (-0.02, 0.5, 0.42, 0.04), (0.27, 0.4, 0.28)], u.plate, 0.32)
        for step in range(4):
            m.sphere(0.058, OLIVE, 6, 3, at=(-0.15 + 0.1 * step, 0.17 - 0.075 * step, 0.2 + 0.018 * step))
        for _ in m.mirrored():
            m.lathe([(-0.18, 0.115), (0.3, 0.115), (0.38, 0.115), (0.5, 0.115), (0.58, 0.04)],
                    [YELLOW, RUBBER, YELLOW, YELLOW], 7, at=(0.2, 0, -0.26), rot=(0, 0, -8))
    with m.bone(PELVIS):
        m.box((0.3, 0.3, 0.04), u.trim, taper=1.15, at=(0, -0.12, 0.17))


def rocketeer(m, u):
    """A fan of spare rockets stands up behind him."""
    gear.ranger_helmet(m, u)
    gear.breastplate(m, u)
    gear.pouches(m, u, KHAKI)
    with m.bone(CHEST):
        m.box((0.38, 0.34, 0.17), KHAKI, bevel=0.03, at=(0, 0.08, -0.22))
        for tilt in (-14, 8, 30):
            m.lathe([(0.1, 0.03), (0.56, 0.03), (0.64, 0.075), (0.74, 0.075), (0.92, 0)],
                    [GUNMETAL, SILVER, WHITE, u.plate], 6, at=(0, 0, -0.24), rot=(0, 0, tilt))


def _bomb_rack(m, u):
    """Three folded bomb robots ride on its back, ready to be thrown."""
    with m.bone(CHEST), m.at((0, 0.1, -0.12 - 0.14 * u.bulk)):
        m.box((0.46, 0.5, 0.12), u.gear, bevel=0.03)
        for x, y in ((-0.14, 0.16), (0.14, 0.16), (0, -0.13)):
            m.sphere(0.11, u.plate, 6, 3, at=(x, y, -0.1))
            m.box((0.09, 0.03, 0.02), u.lamp, at=(x, y, -0.205))


def robot_thrower(m, u):
    """A machine in the shape of a soldier: a square head with one long eye, and a mast."""
    with m.bone(HEAD):
        m.box((0.36, 0.32, 0.36), u.plate, bevel=0.04, at=(0, 0.2, 0))
        m.box((0.3, 0.06, 0.04), u.lamp, at=(0, 0.22, 0.18))
        m.box((0.38, 0.06, 0.3), u.trim, at=(0, 0.1, -0.02))
        m.rod((0.12, 0.34, -0.08), (0.14, 0.64, -0.12), 0.014, STEEL, 4)
        m.sphere(0.035, u.lamp, 6, 3, at=(0.14, 0.65, -0.12))
    gear.heavy_cuirass(m, u, _bomb_rack)
    gear.tassets(m, u)
    for _ in rig.both(m, "Forearm"):
        m.box((0.16, 0.3, 0.16), u.plate, at=(0, -0.17, 0))


def _lab_coat(m, u):
    """A long coat that flares from the belt to the knees, open at the front."""
    with m.bone(PELVIS):
        m.lathe([(0.1, 0.19), (-0.05, 0.215), (-0.3, 0.25), (-0.52, 0.29)], [u.plate, u.plate, shade(u.plate, 0.85)], 10,
                at=(0, 0, -0.01))
    with m.bone(CHEST):
        m.hull([(-0.2, 0.4, 0.3, 0.02), (0.05, 0.46, 0.34, 0.02), (0.3, 0.4, 0.26)], u.plate, 0.3)
        for _ in m.mirrored():
            m.box((0.08, 0.26, 0.02), u.trim, at=(0.09, 0.18, 0.2), rot=(0, 0, -12))


def medical_doctor(m, u):
    """A white coat, a surgeon's cap with a red cross, a mask, and a case of flasks on his back."""
    with m.bone(HEAD):
        m.cylinder(0.19, 0.12, u.plate, 10, at=(0, 0.34, -0.01))
        m.box((0.1, 0.03, 0.02), RED, at=(0, 0.35, 0.18))
        m.box((0.03, 0.1, 0.02), RED, at=(0, 0.35, 0.18))
        m.box((0.2, 0.09, 0.03), "#8fd6c8", bevel=0.01, at=(0, 0.06, 0.17))
    _lab_coat(m, u)
    with m.bone(CHEST), m.at((0, 0.14, -0.2)):
        m.box((0.36, 0.34, 0.16), u.gear, bevel=0.03)
        m.box((0.12, 0.04, 0.02), RED, at=(0, 0, -0.09))
        m.box((0.04, 0.12, 0.02), RED, at=(0, 0, -0.09))


def mad_doctor(m, u):
    """Wild hair standing up in spikes, round goggles, a stained coat and a bandolier of glowing flasks."""
    with m.bone(HEAD):
        for x, y, z, tilt in ((0, 0.5, -0.02, 0), (-0.13, 0.44, 0, 28), (0.13, 0.44, 0, -28), (-0.08, 0.46, -0.12, 18),
                              (0.08, 0.46, -0.12, -18), (0, 0.42, -0.17, 0)):
            m.cylinder(0.06, 0.22, WHITE, 5, taper=0.1, at=(x, y - 0.1, z), rot=(0, 0, tilt))
        for _ in m.mirrored():
            m.cylinder(0.05, 0.05, u.lamp, 8, axis="z", at=(0.07, 0.22, 0.17))
        m.box((0.32, 0.03, 0.03), RUBBER, at=(0, 0.22, 0.15))
    _lab_coat(m, u)
    with m.bone(CHEST):
        for step in range(5):
            m.cylinder(0.035, 0.1, u.lamp, 6, at=(-0.17 + 0.085 * step, 0.34 - 0.07 * step, 0.24 + 0.012 * step))
        m.rod((-0.22, 0.4, 0.22), (0.24, 0.02, 0.26), 0.02, u.trim, 4)


ROTTEN, BRUISE, OOZE = "#8fae7a", "#5d6e57", glow("#9dff3a")


def _rotten_head(m, u, jaw=0.0):
    """A bald grey-green head over the figure's own, with sunken glowing eyes and a slack jaw."""
    with m.bone(HEAD):
        m.hull([(0.02, 0.16, 0.18, 0.02), (0.1, 0.25, 0.26), (0.29, 0.24, 0.25)], ROTTEN, 0.3)
        for _ in m.mirrored():
            m.sphere(0.035, u.lamp, 6, 3, at=(0.065, 0.2, 0.17))
        m.box((0.14, 0.05 + jaw, 0.05), BRUISE, at=(0, 0.06 - jaw / 2, 0.15))
        m.box((0.08, 0.1, 0.03), BRUISE, at=(-0.09, 0.27, 0.15), rot=(0, 0, 20))


def _rags(m, u):
    """A torn shirt that hangs in tatters over the belt."""
    with m.bone(CHEST):
        m.hull([(-0.12, 0.38, 0.27), (0.2, 0.44, 0.3), (0.3, 0.3, 0.22)], u.plate, 0.3)
    with m.bone(PELVIS):
        for x, length in ((-0.15, 0.22), (-0.04, 0.3), (0.08, 0.18), (0.17, 0.26)):
            m.box((0.08, length, 0.02), shade(u.plate, 0.8), at=(x, -length / 2 + 0.1, 0.19), rot=(0, 0, x * 40))


def zombie(m, u):
    """Bald, grey-green and hunched, in a torn shirt; both arms reach out ahead."""
    _rotten_head(m, u, 0.04)
    _rags(m, u)
    with m.bone(SPINE):
        m.box((0.12, 0.1, 0.02), BRUISE, at=(0.08, 0.2, 0.2), rot=(0, 0, 30))


def zombie_bomber(m, u):
    """Swollen round the middle with glowing green sacs, strapped in with a belt of canisters."""
    _rotten_head(m, u)
    with m.bone(SPINE):
        m.sphere(0.34, ROTTEN, 10, 6, at=(0, 0.12, 0.08), scale=(1.05, 0.95, 1))
        for x, y, z in ((-0.16, 0.2, 0.3), (0.14, 0.06, 0.33), (0.02, 0.3, 0.34), (0.22, 0.26, 0.2), (-0.24, 0.02, 0.22)):
            m.sphere(0.08, OOZE, 6, 4, at=(x, y, z))
    with m.bone(PELVIS):
        m.ring(0.3, 0.04, 0.08, u.gear, 10, at=(0, 0.06, 0.04))
        for step in range(6):
            with m.at(rot=(0, 60 * step, 0)):
                m.cylinder(0.04, 0.16, YELLOW, 6, at=(0, 0.06, 0.31))


def zombie_thrower(m, u):
    """A hooded zombie with a sack of glowing bombs slung over one shoulder."""
    _rotten_head(m, u)
    with m.bone(HEAD):
        m.hull([(0.0, 0.3, 0.3, -0.02), (0.18, 0.32, 0.32, -0.04), (0.36, 0.16, 0.2, -0.06)], u.plate, 0.3)
    _rags(m, u)
    with m.bone(CHEST), m.at((0.1, 0.1, -0.2)):
        m.sphere(0.22, u.gear, 8, 5, scale=(1, 1.2, 0.8))
        for x, y in ((-0.08, 0.18), (0.06, 0.2), (0.0, 0.26)):
            m.sphere(0.06, OOZE, 6, 3, at=(x, y, 0.05))
    with m.bone(CHEST):
        m.rod((-0.18, 0.42, 0.2), (0.2, -0.05, -0.2), 0.025, u.gear, 4)


def holiday_monster(m, u):
    """A festival beast: a great red head with golden horns, bulging eyes and a grin, and a shaggy mane down its back."""
    with m.bone(HEAD):
        m.hull([(-0.02, 0.3, 0.3, 0.04), (0.12, 0.44, 0.42, 0.02), (0.38, 0.34, 0.34)], u.plate, 0.35)
        for _ in m.mirrored():
            m.cylinder(0.05, 0.3, u.trim, 6, taper=0.1, at=(0.16, 0.48, 0.0), rot=(0, 0, -28))
            m.sphere(0.07, WHITE, 8, 4, at=(0.1, 0.28, 0.22))
            m.sphere(0.035, RUBBER, 6, 3, at=(0.1, 0.28, 0.28))
        m.box((0.26, 0.05, 0.04), WHITE, at=(0, 0.1, 0.23))
        m.box((0.3, 0.04, 0.05), u.trim, at=(0, 0.07, 0.22))
    with m.bone(CHEST):
        for x in (-0.18, -0.06, 0.06, 0.18):
            m.cylinder(0.05, 0.42, u.trim, 5, taper=0.2, at=(x, 0.28, -0.2), rot=(-20, 0, 0))
        m.hull([(-0.1, 0.38, 0.3), (0.2, 0.44, 0.33), (0.3, 0.3, 0.24)], u.plate, 0.3)
def ghost_doctor(m, u):
    """A pale hood over a beaked gas mask with glowing lenses, a long grey coat, and a lantern of green fire on his
    belt."""
    with m.bone(HEAD):
        m.hull([(0.02, 0.26, 0.27), (0.22, 0.3, 0.31), (0.42, 0.12, 0.16)], u.plate, 0.3, at=(0, 0, -0.03))
        m.cylinder(0.075, 0.2, shade(u.plate, 0.8), 6, taper=0.25, axis="z", at=(0, 0.07, 0.24))
        for _ in m.mirrored():
            m.cylinder(0.045, 0.04, u.lamp, 8, axis="z", at=(0.075, 0.17, 0.18))
    _lab_coat(m, u)
    with m.bone(PELVIS), m.at((0.2, -0.12, 0.08)):
        m.cylinder(0.055, 0.14, u.lamp, 6)
        m.cylinder(0.065, 0.03, u.gear, 6, at=(0, 0.08, 0))
        m.cylinder(0.065, 0.03, u.gear, 6, at=(0, -0.08, 0))


def crazy_doctor(m, u):
    """A tall stovepipe hat with a glowing band, one huge lens over an eye, a patched coat, and a giant syringe
    strapped across his back."""
    with m.bone(HEAD):
        m.cylinder(0.2, 0.03, RUBBER, 12, at=(0, 0.31, 0))
        m.cylinder(0.14, 0.34, u.gear, 10, taper=1.08, at=(0, 0.49, 0))
        m.cylinder(0.145, 0.05, u.lamp, 10, at=(0, 0.36, 0))
        m.cylinder(0.07, 0.05, u.lamp, 10, axis="z", at=(0.075, 0.19, 0.17))
        m.ring(0.075, 0.015, 0.03, BRASS, 10, axis="z", at=(0.075, 0.19, 0.18))
    _lab_coat(m, u)
    with m.bone(CHEST):
        for x, y in ((-0.14, 0.05), (0.1, 0.22)):
            m.box((0.12, 0.1, 0.02), u.trim, at=(x, y, 0.22))
        with m.at((0, 0.15, -0.22), rot=(0, 0, 35)):
            m.cylinder(0.07, 0.62, glow("#ff5af0"), 8)
            m.cylinder(0.085, 0.04, SILVER, 8, at=(0, 0.31, 0))
            m.cylinder(0.02, 0.3, SILVER, 4, at=(0, 0.48, 0))
            m.cylinder(0.012, 0.22, STEEL, 4, at=(0, -0.42, 0))
    with m.bone(PELVIS):
        for _ in m.mirrored():
            for step in range(2):
                m.cylinder(0.035, 0.1, u.lamp if step else glow("#6dff8a"), 6, at=(0.19, -0.02, 0.06 - 0.1 * step))


def pilot(m, u):
    gear.scout_helmet(m, u.but(plate=WHITE, trim=RED))
    gear.breastplate(m, u)
    gear.pauldrons(m, u.but(plate=BRASS))


# Kind: (its gear, its uniform, its controller).
KINDS = {
    "trainee": (trainee, FOE.but(suit="#55586a", plate="#f0642a"), "enemy"),
    "rifleman": (rifleman, FOE, "enemy"),
    "runner": (runner, FOE.but(bulk=0.92), "enemy"),
    "shield": (shield, FOE.but(bulk=1.1), "enemy_shield"),
    "dodger": (dodger, FOE.but(suit="#3d2c50", plate="#ee2f62", trim="#8a35c4", bulk=0.9), "enemy"),
    "sniper": (sniper, FOE.but(trim="#a82424", lamp=glow("#8dff6a"), bulk=0.95), "enemy"),
    "gatling": (gatling, FOE.but(bulk=1.3), "enemy_gatling"),
    "grenadier": (grenadier, FOE.but(bulk=1.12), "enemy_grenadier"),
    "rocketeer": (rocketeer, FOE, "enemy"),
    "pilot": (pilot, FOE, "enemy"),
    "robot_thrower": (robot_thrower, FOE.but(suit="#4a4f5a", plate="#c9ced6", trim=YELLOW, gear=GUNMETAL,
                                             lamp=glow("#4ff0ff"), bulk=1.35), "enemy_grenadier"),
    "medical_doctor": (medical_doctor, FOE.but(suit="#2f6f6a", plate="#eef2f0", trim="#2aa58f", gear="#c7463d",
                                               bulk=0.95), "enemy_grenadier"),
    "zombie": (zombie, FOE.but(suit="#4d4a5c", plate="#7a8f9a", trim="#5e6a52", gear="#3a3428", lamp=glow("#c8ff3a"),
                               bulk=0.95), "enemy_zombie"),
    "zombie_bomber": (zombie_bomber, FOE.but(suit="#5a5346", plate="#a09a6a", trim="#6b6a3a", gear="#2f2f2a",
                                             lamp=glow("#9dff3a"), bulk=1.25), "enemy_zombie"),
    "zombie_thrower": (zombie_thrower, FOE.but(suit="#3f4852", plate="#6d5a7e", trim="#4f3f5e", gear="#4a3a2c",
                                               lamp=glow("#ff9d3a"), bulk=0.9), "enemy_zombie"),
    "holiday_monster": (holiday_monster, FOE.but(suit="#c8342a", plate="#e8402e", trim="#ffc83a", gear="#7a1e1a",
                                                 bulk=1.2), "enemy"),
    "mad_doctor": (mad_doctor, FOE.but(suit="#4a2c5e", plate="#cfc7a4", trim="#7c2bb0", gear=RUBBER,
                                       lamp=glow("#b6ff3a"), bulk=0.9), "enemy_grenadier"),
    "ghost_doctor": (ghost_doctor, FOE.but(suit="#2b3340", plate="#c8d2d6", trim="#5f7480", gear=GUNMETAL,
                                           lamp=glow("#7dffd0"), bulk=1.0), "enemy_grenadier"),
    "crazy_doctor": (crazy_doctor, FOE.but(suit="#5a2a2a", plate="#e8c36a", trim="#3d8f3a", gear="#2a2230",
                                           lamp=glow("#ff8a2a"), bulk=1.05), "enemy_grenadier"),
}


def figure(m, dress, uniform, controller):
    rig.skeleton(m)
    with m.skin("body", rig.ROOT):
        for piece in (anatomy.head, anatomy.trunk, anatomy.hands, anatomy.legs, anatomy.boots, dress):
            piece(m, uniform)
    m.pose(rig.solve(HOLDS[controller](motion.STAND)))


@model("Models/Figures/ragdoll")
def ragdoll(m):
    """The game puts the mesh of whoever has fallen into "body"."""
    rig.skeleton(m)
    with m.skin("body", rig.ROOT, active=False):
        anatomy.trunk(m, FOE)


for _kind, _row in KINDS.items():
    model(f"Models/Figures/{_kind}", *_row)(figure)
