"""Chapter pictures, drawn from the stages' own scenery."""

from art.places.props import PROPS
from kit import Camera, Light, build, render

from . import scenes


def stage_model(chapter, index):
    """The scenery and props of one of a chapter's stages as one model, and its daylight."""
    stage_id, _, stage = chapter.numbered()[index]
    m = scenes.scenery(chapter, stage_id, stage).model
    for name, x, z, yaw in stage.props():
        m.place(build(PROPS[name].draw), at=(x, 0, z), rot=(0, yaw, 0))
    return m, chapter.place.lights[stage.light]


def shoot(m, day, camera, size):
    light = Light(day.sunDirection, day.sunColor, day.ambientGround, day.ambientSky)
    return render(m, camera, size, light, sky=(day.horizon, day.skyTop), fog=(day.fogStart, day.fogEnd), shadows=((0, 0, 15), 22))


def chapter_picture(chapter):
    return shoot(*stage_model(chapter, 0), Camera((0.3, 2.3, 1.2), (0, 4.2, 24), 50), (480, 480))
