"""The title picture and the chapters' pictures (described with the chapters in content/stages): scenes staged with the
game's own places, figures and machines."""

from kit import Camera, Light, build, glow, linear, palette, picture, render

from stages.chapters import CHAPTERS

from .figures import motion, rig
from .places import desert_town
from .places.props import PROPS
from .places.site import Site

CHAPTER_SIZE = (560, 584)
CHAPTER_PICTURE = "Pictures/chapter_{}"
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


def _rifleman(stance=motion.AIM, kind="rifleman", weapon="enemy_rifle"):
    return _figure(kind, weapon, stance, is_firing=stance is motion.AIM)


STANCES = {"aiming": motion.AIM, "standing": motion.STAND}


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


def chapter_poster(chapter):
    poster = chapter.poster
    stage = Set(chapter.place, poster.setting, poster.light, poster.seed)
    for who, x, z, yaw, *options in poster.cast:
        stance, *figure = who.split()
        actor = _rifleman(STANCES[stance], *figure) if stance in STANCES else who
        stage.put(actor, x, z, yaw, **(options or [{}])[0])
    return stage.shoot(Camera(*poster.camera), CHAPTER_SIZE)


for _chapter in CHAPTERS:
    picture(CHAPTER_PICTURE.format(_chapter.id), _chapter)(chapter_poster)
