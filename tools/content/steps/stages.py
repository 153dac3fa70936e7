"""Scenery, scenes, layouts and moving plates of the chapters in content/stages."""

from functools import partial

from art.places.site import Site
from jobs import CONTENT, TOOLS, Job, write
from kit import gltf
from stages import scenes
from stages.chapters import CHAPTERS
from stages.stage import plates_of

INPUTS = [TOOLS / "kit", CONTENT / "art" / "places", CONTENT / "stages"]


def write_stage(chapter, stage_id, stage, out):
    site, address = scenes.scenery(chapter, stage_id, stage), f"Models/Stages/scenery-{stage_id}"
    route = (*chapter.place.routes[stage.setting], chapter.place.station) if stage.on_road else ()
    plates = [(row, is_station) for row, _, _, draw, is_station in plates_of(CHAPTERS) if draw in route]
    write(out / f"{address}.glb", gltf.encode(site.model))
    write(out / f"Scenes/stage-{stage_id}.xml", scenes.scene(chapter, stage, site, address))
    write(out / f"Config/SceneConfig/scene-{stage_id}.xml", scenes.layout(stage, plates))


def write_plate(row, address, draw, out):
    site = Site(row)
    draw(site)
    write(out / f"Models/{address}.glb", gltf.encode(site.model))
    write(out / f"{address}.xml", scenes.plate(site, f"Models/{address}"))


def jobs():
    for chapter in CHAPTERS:
        for stage_id, _, stage in chapter.numbered():
            yield Job(f"stage {stage_id}", INPUTS, partial(write_stage, chapter, stage_id, stage))
    for row, _, address, draw, _ in plates_of(CHAPTERS):
        yield Job(address, INPUTS, partial(write_plate, row, address, draw))
