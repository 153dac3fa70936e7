"""How a chapter and its stages are described. Scenes, layouts and table rows are all made from this."""

import dataclasses
import itertools
from collections import namedtuple

from art.places.site import Place
from jobs import ContentError

ROOM, VEHICLE, TIMED_ROOM, TIMED_VEHICLE, FESTIVAL, ZOMBIE_STEPS = range(1, 7)


@dataclasses.dataclass
class Stage:
    """A wave is {enemy: count}. A stage with several is timed, and one whose waves hold vehicles is fought on the road.

    `field` lists what stands between the soldier and the enemies, as "prop x z [yaw], ..." (see art/places/props.py).
    Enemies stand within x = 4: keep tall props at 4.6 or from z = 13 on, or one hides for good. `setting` and `light` name
    one each of those that the chapter's place has; on the road, `setting` names a route.
    """
    waves: list
    field: str = ""
    setting: str = ""
    light: str = "noon"
    on_road: bool = False
    skills: int = 1
    escort: dict = None  # The wave that keeps coming while the boss lives. It makes this a boss stage.
    strength: float = 1  # Of the enemies' health, on top of the chapter's curve.
    fierceness: float = 1  # Of the enemies' attack, on top of the chapter's curve.
    play: int = 0  # An event's mode, FESTIVAL or ZOMBIE_STEPS, in place of the one that the waves give.
    bonus: dict = None  # What the bonus steps of ZOMBIE_STEPS drop onto the landing points.

    @property
    def mode(self):
        if self.play:
            return self.play
        if len(self.waves) > 1:
            return TIMED_VEHICLE if self.on_road else TIMED_ROOM
        return VEHICLE if self.on_road else ROOM

    def props(self):
        """(name, x, z, yaw) of each."""
        for name, x, z, *yaw in (item.split() for item in self.field.split(",") if item.strip()):
            yield name, float(x), float(z), float(yaw[0]) if yaw else 0.0


# Gold and exp of the first stage; the share of each type's families that drops; the qualities of common gear and of
# a boss's gear; and the chance in percent that an enemy drops materials, by their quality.
Loot = namedtuple("Loot", "gold exp families common boss materials")
# What every stage of the training pays, whatever its step: no gear, which comes from the starter slots alone.
FixedLoot = namedtuple("FixedLoot", "gold exp materials")

# The soldier always speaks from the right, where the layout has his portrait.
LEFT, RIGHT = 1, 2
Speaker = namedtuple("Speaker", "name portrait side")
# The talk before the chapter's first fight: the stem of its lines' keys in text/plot.tsv, and who says each.
Talk = namedtuple("Talk", "stem speakers")

# The chapter's picture: its place dressed for `setting` in `light`, and the `cast` put on it. A member of the cast is
# (who, x, z, yaw[, {"y", "scale", "roll"}]), where who is a prop, a model's address, or "aiming KIND" or
# "standing KIND" for a figure with an enemy's rifle ("standing KIND WEAPON" with another weapon). `camera` is
# (position, target, vertical angle of view).
Poster = namedtuple("Poster", "setting light seed camera cast")

# What reaching the chapter opens: the number of places in each talent tree.
Unlocks = namedtuple("Unlocks", "talents", defaults=(0,))


@dataclasses.dataclass
class Chapter:
    """`health`, `attack` and `power` run from the first stage's value to the last one's. The first two scale the enemies;
    the third is the combat power that the stage is meant for. The boss of the chapter always drops the plainest piece
    for each of the `starters`, the slots that a new soldier has empty."""
    id: int
    place: Place
    stages: list
    health: tuple
    attack: tuple
    power: tuple
    cover_hp: int
    music: str
    next_chapter: int = 0
    main_line: bool = True
    loot: Loot = None
    talk: Talk = None
    poster: Poster = None
    starters: list = dataclasses.field(default_factory=list)
    unlocks: Unlocks = Unlocks()

    def __post_init__(self):
        for fact, form in (("loot", "Loot(…)"), ("talk", "Talk(…)"), ("poster", "Poster(…)")):
            if getattr(self, fact) is None:
                raise ContentError(f"chapter {self.id} has no {fact}: give its Chapter {fact}={form}")

    def numbered(self):
        """(stage id, step, stage) of each."""
        return [(self.id * 1000 + step, step, stage) for step, stage in enumerate(self.stages, 1)]

    def at_step(self, curve, step):
        first, last = curve
        return round(first + (last - first) * (step - 1) / max(len(self.stages) - 1, 1), 3)


# Rows of the scene-object table. Each place's plates follow from FIRST_PLATE on.
COVER, FUEL_DRUM, SKILL_MACHINE, EXPLODER_CRATE, SKILL_CRATE, FIRST_PLATE = 1, 2, 3, 4, 5, 100


def plates_of(chapters):
    """(row id, place, template address, function of a site, whether it is the station) of every moving plate."""
    places = {chapter.place.name: chapter.place for chapter in chapters if chapter.place.routes}.values()
    plates = [(place, f"Places/{place.name}_{i}", draw, draw is place.station)
              for place in places for i, draw in enumerate((*itertools.chain(*place.routes.values()), place.station))]
    return [(FIRST_PLATE + i, *plate) for i, plate in enumerate(plates)]
