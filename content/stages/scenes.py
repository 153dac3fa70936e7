"""Turns a stage's description into its scenery, its scene and its layout."""

import dataclasses
import math
from xml.etree.ElementTree import Element, indent, tostring

from art.places.props import PROPS
from art.places.site import PLATE_LENGTH, Site
from kit import build
from tables import enemies

from jobs import ContentError

from .stage import COVER, EXPLODER_CRATE, FESTIVAL, FUEL_DRUM, SKILL_CRATE, SKILL_MACHINE, ZOMBIE_STEPS

ANY_ENEMY = 0  # The spawn points that take whoever is next.
# The skiffs of a stage on foot float on the water behind it, each on a point of its own.
SKIFF_POINTS = ((2.6, 22.5), (-0.8, 25))
SKIFF_DRAUGHT = -0.35
ENEMY_COVER_HP = 14  # A rifle's bullet takes 1.


def _text(value):
    if isinstance(value, tuple):
        return " ".join(map(_text, value))
    return f"{round(value, 3) + 0.0:g}" if isinstance(value, float) else str(value)


def tag(kind, /, *children, **attributes):
    element = Element(kind, {name: _text(value) for name, value in attributes.items()})
    element.extend(children)
    return element


def xml(root):
    indent(root)
    return tostring(root, encoding="unicode") + "\n"


def scenery(chapter, stage_id, stage):
    site = Site(stage_id)
    if stage.on_road:
        chapter.place.horizon(site)
    else:
        chapter.place.dress(site, stage.setting)
    site.clouds(chapter.place.lights[stage.light])
    return site


def _scenery_node(site, address, *more):
    drawn = [node.name for node in site.model.root.children if node.faces]
    edits = [tag("edit", path=name, castsShadow="false") for name in drawn if name != "near"]
    if site.solids:
        edits.append(tag("edit", *[tag("BoxCollider", add="true", center=at, size=size) for at, size in site.solids], path="near"))
    return tag("include", *edits, *more, path=address)


def _stop_points(stage):
    """{(x, z) of a piece of cover: the id of the stop point behind it}."""
    return {at: i for i, at in enumerate(((x, z) for name, x, z, _ in stage.props() if PROPS[name].is_cover), 1)}


def _prop_node(name, x, z, yaw, stop_points):
    low, high = build(PROPS[name].draw).bounds()
    box = tag("BoxCollider", center=tuple((a + b) / 2 for a, b in zip(low, high)), size=tuple(b - a for a, b in zip(low, high)))
    edits = [tag("edit", box, path="body")]
    if PROPS[name].is_cover:
        edits += [tag("MeshPoint", StopPointIdList=stop_points[x, z]), tag("include", path="Places/cover_burst", name="burst"),
                  tag("edit", tag("ShlterBeShoot", hp=ENEMY_COVER_HP, partsBroken="burst"), path="body", layer="Bunker")]
    return tag("include", *edits, path=f"Models/Props/{name}", position=(x, 0, z), rotation=(0, yaw, 0))


def scene(chapter, stage, site, scenery_address):
    light = dataclasses.asdict(chapter.place.lights[stage.light])
    del light["clouds"]
    root = tag("scene", tag("node", tag("SceneLighting", **light, shadowCenter=(0, 3, 13), shadowSize=(20, 8, 40)), name="Light"))
    if stage.on_road:
        root.extend([_scenery_node(site, scenery_address),
                     tag("include", path=f"Vehicles/{chapter.place.transport}"),
                     tag("node", tag("NavMeshSource", floor=(12, 80)), tag("NavMeshBuilderCom", Size=(20, 20, 80)), name="Road", position=(0, 0, 24))])
    else:
        root.extend([tag("node", tag("NavMeshSource"), tag("BoxCollider", center=(0, -0.5, 14), size=(120, 1, 120)),
                         _scenery_node(site, scenery_address), *[_prop_node(*prop, _stop_points(stage)) for prop in stage.props()], name="Ground"),
                     tag("node", tag("NavMeshBuilderCom", Size=(24, 20, 40)), name="Navigation", position=(0, 0, 12))])
    return xml(root)


def plate(site, scenery_address):
    floor = tag("node", tag("BoxCollider", center=(0, -0.5, 0), size=(60, 1, PLATE_LENGTH)), name="floor", layer="ConveyorBelt")
    return xml(_scenery_node(site, scenery_address, floor))


def _marker(kind, at, yaw=0, row=None, **fields):
    loader = [tag("PrefabLoader", TypeId=row)] if row else []
    return tag("node", *loader, tag(kind, **fields), position=at, rotation=(0, yaw, 0))


def _spawn(kind, x, z, y=0, yaw=180):
    return _marker("SpawnPoint", (x, y, z), yaw, CreateType=kind)


def _room_lists(stage):
    props = list(stage.props())

    def free(spots):
        return [(x, z) for x, z in spots if all(math.dist((x, z), prop[1:3]) > 1.5 for prop in props)]

    opening = [_spawn(enemies.FOOT, x, z) for x, z in free([(0.5, 9.5), (-1, 12.5), (2, 13), (-0.6, 8)])[:2]]
    skiffs = sum(count for enemy, count in stage.waves[0].items() if enemy in enemies.SKIFFS)
    if skiffs > len(SKIFF_POINTS) or any(enemy in enemies.SKIFFS for wave in stage.waves[1:] for enemy in wave):
        raise ContentError(f"a stage may float at most {len(SKIFF_POINTS)} skiffs, all in its first wave")
    return {
        "ShelterList": [_marker("ShelterPoint", (0, 0, 0), row=COVER)],
        "SpawnPointList": [_spawn(ANY_ENEMY, x, 18.6, yaw=-math.copysign(90, x)) for x in (-7, 7, -8.5, 8.5)] +
                          ([_spawn(enemies.BOSS, 0, 12)] if stage.escort else opening) +
                          [_spawn(enemies.SKIFF, x, z, y=SKIFF_DRAUGHT) for x, z in SKIFF_POINTS[:skiffs]],
        "AIStopPointList": [_marker("AIStopPoint", (x, 0, z + 1), 180, Id=i) for (x, z), i in _stop_points(stage).items()],
        "SlotMachinePointList": [_marker("SlotMachinePoint", (-2.3, 0, 16.2), 165, row=SKILL_MACHINE)],
        "FinishPointList": [_marker("FinishPoint", (0, 0, 24.5))],
        "ExploderList": [_marker("ExploderPoint", (x, 0, z), row=FUEL_DRUM) for x, z in free([(1.3, 8), (-1, 10.8), (0.6, 12)])],
        **_event_lists(stage, free),
    }


def _event_lists(stage, free):
    """The landing points of the event stages, their crates, and the point that the festival's monsters run to."""
    if stage.mode not in (FESTIVAL, ZOMBIE_STEPS):
        return {}
    lists = {"AirdropDestinationList": [_marker("AirdropDestination", (x, 0, z))
                                        for x, z in free([(-2.4, 7), (2.2, 8.5), (0, 10.5), (-1.6, 12.5), (2.6, 13)])]}
    if stage.mode == FESTIVAL:
        lists["AirdropPointList"] = [_marker("AirdropPoint", (0, 0, 0), row=row, Type=kind)
                                     for row, kind in ((EXPLODER_CRATE, "Exploder"), (SKILL_CRATE, "Skill"))]
        lists["AITargetPointList"] = [_marker("AITargetPoint", (0, 0, 17))]
    return lists


def _road_lists(stage, plates):
    if any(enemy in enemies.SKIFFS for wave in stage.waves for enemy in wave):
        raise ContentError("skiffs float only behind stages on foot")
    return {
        "PlateList": [_marker("PlatePoint", (0, 0, 0), row=row, Type="PetrolStation" if is_station else "Ground")
                      for row, is_station in plates],
        "SpawnPointList": [_spawn(ANY_ENEMY, x, z, yaw=0) for x, z in ((-3, 42), (0, 48), (3, 45))] +
                          ([_spawn(enemies.BOSS, 0, 16, y=0 if enemies.AFLOAT & set(stage.waves[0]) else 3)] if stage.escort else []),
    }


def layout(stage, plates):
    """`plates` are the (row id, whether it is the station) of the stage's moving ground."""
    lists = _road_lists(stage, plates) if stage.on_road else _room_lists(stage)
    return xml(tag("node", *[tag("node", *records, name=name) for name, records in lists.items()]))
