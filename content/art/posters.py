"""The title picture and the chapters' pictures: scenes staged with the game's own places, figures and machines."""

from kit import Camera, Light, build, glow, linear, palette, picture, render

from .figures import motion, rig
from .places import desert_town, harbour, highway, training_range
from .places.props import PROPS
from .places.site import Site

CHAPTER_SIZE = (560, 584)
TITLE_SIZE = (768, 1440)


def _figure(kind, weapon, stance, is_firing=False):
    m = build(f"Models/Figures/{kind}")
    m.pose(rig.solve(stance))
    gun = build(f"Models/Weapons/{weapon}")
    with m.inside(rig.WEAPON):
        m.place(gun)
        if is_firing:
            _muzzle_flash(m, linear.apply(gun.find("firePos").world(), linear.ZERO))
    return m


def _muzzle_flash(m, at):
    with m.at(at):
        for color, reach, z in (("#ff9a2a", 0.26, 0.05), ("#ffe9a0", 0.16, 0.07)):
            for spike in range(6):
                with m.at(rot=(0, 0, spike * 60 + 15)):
                    m.sheet([(-reach / 4, 0, z), (reach / 4, 0, z), (0, reach, z + 0.08)], glow(color))
        m.lathe([(0, 0.02), (0.14, 0.07), (0.5, 0)], glow("#fff6d0"), sides=5, axis="z")


class Set:
    """A place, dressed as for a stage, on which actors are put."""

    def __init__(self, place, setting, light, seed):
        self.day = place.lights[light]
        self.site = Site(seed)
        place.dress(self.site, setting)
        self.site.clouds(self.day)

    def put(self, actor, x, z, yaw=180, y=0, scale=1, roll=0):
        """`actor` is a model, the name of a prop or a model's address."""
        if isinstance(actor, str):
            actor = build(PROPS[actor].draw if actor in PROPS else f"Models/{actor}")
        self.site.model.place(actor, at=(x, y, z), rot=(0, yaw, roll), scale=scale)

    def shoot(self, camera, size):
        day = self.day
        return render(self.site.model, camera, size, Light(day.sunDirection, day.sunColor, day.ambientGround, day.ambientSky),
                      sky=(day.horizon, day.skyMiddle, day.skyTop), fog=(day.fogStart, day.fogEnd), shadows=((0, 0, 11), 14))


def _rifleman(stance=motion.AIM, kind="rifleman"):
    return _figure(kind, "enemy_rifle", stance, is_firing=stance is motion.AIM)


@picture("picture/title")
def title():
    stage = Set(desert_town.DESERT_TOWN, "gate", "evening", 7)
    hero = motion.STAND.but(gun=(0.2, -0.2, 0.22), aim=(-24, -52, 0), head=(-3, -6, 0), left_foot=(-0.27, rig.ANKLE, 0.16),
                            right_foot=(0.27, rig.ANKLE, -0.1))
    stage.put(_figure("soldier", "rifle_a", hero), -0.3, 3.9, 166)
    stage.put("Weapons/drone_a", -0.8, 5.2, 150, y=2.55, roll=-12, scale=0.9)
    stage.put("Enemies/mech_gatling", 1.9, 17, 198, scale=1.25)
    stage.put(_rifleman(), -2.7, 12, 150)
    stage.put("sandbags", 1.75, 6.2, 20)
    return stage.shoot(Camera((0, 0.85, 0), (0, 2.3, 10), 56), TITLE_SIZE).faded(palette.channels(palette.INK), 0.72, 0.98)


@picture("Pictures/chapter_1999")
def boot_camp():
    stage = Set(training_range.TRAINING_RANGE, "firing_range", "noon", 1)
    stage.put(_rifleman(motion.STAND, "trainee"), 0.9, 7)
    stage.put("tyres", -1.6, 6)
    return stage.shoot(Camera((0, 1.3, 2), (0, 4, 24), 46), CHAPTER_SIZE)


@picture("Pictures/chapter_1001")
def dust_market():
    stage = Set(desert_town.DESERT_TOWN, "street", "noon", 3)
    stage.put("Enemies/mech_gatling", -0.9, 13.5, 166)
    stage.put(_rifleman(), 1.35, 7.6, 212)
    stage.put(_rifleman(motion.STAND, "sniper"), -2.5, 9.4, 160)
    for prop, x, z, yaw in (("sandbags", 1.3, 6.7, 12), ("jars", -1.7, 6.2, 0), ("crates", 3.6, 10.5, 14)):
        stage.put(prop, x, z, yaw)
    return stage.shoot(Camera((0, 1.3, 1.6), (0, 4.6, 24), 48), CHAPTER_SIZE)


@picture("Pictures/chapter_1002")
def redrock_highway():
    stage = Set(highway.HIGHWAY, "junction", "evening", 5)
    stage.put("Enemies/jeep", -1.3, 8.6, 158)
    stage.put(_rifleman(), -1.5, 9.2, 150, y=0.75)
    stage.put("Enemies/truck", 2.7, 15, 192)
    stage.put("Enemies/plane", 0.6, 13, 200, y=5.9, roll=14, scale=0.75)
    stage.put("cone", 1.5, 6)
    return stage.shoot(Camera((0, 1.2, 1.6), (0, 5.2, 24), 50), CHAPTER_SIZE)


@picture("Pictures/chapter_1003")
def harbour_front():
    stage = Set(harbour.HARBOUR, "quay", "morning", 4)
    stage.put(_figure("robot_thrower", "muzzle", motion.STAND), -1.2, 10.5, 160)
    stage.put("Enemies/bomb_robot", 0.9, 8, 200, y=2.4)
    stage.put(_rifleman(), 2.2, 12, 200)
    stage.put("sandbags", -2, 10.5, 6)
    stage.put("drums", 2.6, 6.5)
    return stage.shoot(Camera((0, 1.3, 1.6), (0, 4.6, 24), 48), CHAPTER_SIZE)
