"""A piece of a place under construction, and what every place has in common."""

import dataclasses
import math
import random
import typing

from kit import Model, build, linear

from . import nature

PLATE_LENGTH = 67.506  # of a vehicle stage's moving ground


@dataclasses.dataclass(frozen=True)
class Daylight:
    """The fields of the game's SceneLighting, and the clouds' colours. Light is linear."""
    sunDirection: tuple = (-0.36, 0.76, -0.54)
    sunColor: tuple = (0.95, 0.80, 0.55)
    ambientGround: tuple = (0.42, 0.33, 0.30)
    ambientSky: tuple = (0.36, 0.44, 0.66)
    skyTop: str = "#2c86e2"
    skyMiddle: str = "#74bbe8"
    horizon: str = "#f0dfc2"
    fogStart: float = 22
    fogEnd: float = 190
    clouds: tuple = ("#ffffff", "#d5e6f7")


class Site:
    """Still scenery, baked into three meshes, with the boxes that stop bullets and feet.

    `near` casts shadows; `flat` (the ground and all that is far away) only takes them; `sky` stays clear of the fog.
    """

    def __init__(self, seed):
        self.rng = random.Random(seed)
        self.model = Model()
        self.solids = []  # (centre, size)
        for name in ("near", "flat", "sky"):
            self.model.socket(name, surface="s")

    def put(self, draw, x, z, yaw=0, *arguments, mesh="near", solid=False, y=0, scale=1, **options):
        """Draws `draw(m, rng, *arguments, **options)` there. `solid` is True for its bounds, or (width, height, depth, z)."""
        thing = build(draw, self.rng, *arguments, **options)
        with self.model.inside(mesh):
            self.model.place(thing, at=(x, y, z), rot=(0, yaw, 0), scale=scale)
        if solid:
            if solid is True:
                corners = thing.bounds()
            else:
                width, height, depth, middle = solid
                corners = (-width / 2, 0, middle - depth / 2), (width / 2, height, middle + depth / 2)
            to_site = linear.matrix((x, y, z), linear.rotation((0, yaw, 0)), linear.triple(scale))
            low, high = linear.bounds([linear.apply(to_site, corner) for corner in corners])
            self.solids.append((linear.lerp(low, high, 0.5), linear.sub(high, low)))

    def scatter(self, draw, count, xs, zs, *arguments, mirror=False, mesh="near", scale=(1, 1)):
        """Puts things at random within the ranges; with `mirror`, on either side of the middle."""
        for i in range(count):
            x = self.rng.uniform(*xs) * (-1 if mirror and i % 2 else 1)
            self.put(draw, x, self.rng.uniform(*zs), self.rng.uniform(0, 360), *arguments, mesh=mesh, scale=self.rng.uniform(*scale))

    def ground(self, color_at):
        """The floor of a stage on foot: fine where the fight is, coarse out to the horizon."""
        xs = [0.9, 2.6, 4.3, 6.5, 10, 16, 30, 70, 220]
        zs = [-220, -70, -25, -10, *range(-5, 24, 2), 26, 30, 36, 45, 60, 90, 140, 240]
        self.put(nature.ground, 0, 0, 0, [-x for x in reversed(xs)] + xs, zs, color_at, mesh="flat")

    def road(self, middle, steps, half_width, surface, verge_seams, verge, along_side=lambda side, zs: None):
        """One plate's length of a vehicle stage's road, centred at z = `middle` and cut into `steps` across: the road,
        `half_width` to either side, in `surface`, and on each side the ground beyond it, with its seams
        `verge_seams` metres out and painted by `verge(x, z)`, then what `along_side(side, zs)` adds on that side.
        Answers the plate's lines across, from its middle."""
        zs = [PLATE_LENGTH * (i / steps - 0.5) for i in range(steps + 1)]
        self.put(nature.ground, 0, middle, 0, [half_width * i / 2 for i in range(-2, 3)], zs, lambda x, z: surface, mesh="flat")
        for side in (-1, 1):
            self.put(nature.ground, 0, middle, 0, sorted(side * x for x in verge_seams), zs[::2], verge, mesh="flat")
            along_side(side, zs)
        return zs

    def skyline(self, draw, distance, radii, heights, color, step=17):
        """A ring of landforms, closest together straight ahead."""
        for angle in [*range(-60, 61, step), *range(85, 290, 2 * step)]:
            a, reach = math.radians(angle + self.rng.uniform(-4, 4)), distance * self.rng.uniform(0.9, 1.2)
            self.put(draw, reach * math.sin(a), reach * math.cos(a), 0, self.rng.uniform(*radii), self.rng.uniform(*heights), color, mesh="flat")

    def clouds(self, light):
        for angle, height in ((-9, 62), (8, 46), (13, 78), (-20, 40), (32, 55), (-42, 66), (65, 48), (-80, 52), (150, 60)):
            angle += self.rng.uniform(-4, 4)
            x, z = 190 * math.sin(math.radians(angle)), 190 * math.cos(math.radians(angle))
            self.put(nature.cloud, x, z, angle, *light.clouds, mesh="sky", y=height + self.rng.uniform(-5, 5), scale=self.rng.uniform(0.9, 1.4))


class Place(typing.NamedTuple):
    """Each of the `settings` is a function of a site that builds the scenery of a stage on foot. The fight is in
    |x| < 4.5, z up to 16, and enemies come in along a lane at z = 17 to 20. A place with vehicle stages also has
    `horizon(site)` for what stands still, and `routes` and `station` for what moves: each route names the plates,
    again functions of a site, that the road of one stage is pieced together from."""
    name: str
    lights: dict
    settings: tuple
    horizon: typing.Callable = None
    routes: dict = None
    station: typing.Callable = None
    # What the soldier rides on its vehicle stages, of Vehicles.
    transport: str = "transport"

    def dress(self, site, setting):
        """Builds the setting of that name."""
        {draw.__name__: draw for draw in self.settings}[setting](site)
        # Kerbs that nobody sees or can climb keep the enemies from straying round the back of the scenery.
        site.solids += [((side * 9.2, 0.4, 4), (7, 0.8, 25)) for side in (-1, 1)]
