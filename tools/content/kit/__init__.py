"""The modelling kit: shapes, skeletons and clips in, glTF models and PNG pictures out.

A model is a short function, written in the game's own space (metres, +x right, +y up, +z forward):

    @model("Models/props/crate")
    def crate(m):
        m.box((1, 1, 1), palette.WOOD, at=(0, 0.5, 0), bevel=0.04)
"""

from . import palette
from .image import Image
from .model import Model
from .palette import glow, mix, shade
from .raster import Camera, Light, icon, render
from .registry import build, model, picture

__all__ = ["Camera", "Image", "Light", "Model", "build", "glow", "icon", "mix", "model", "palette", "picture",
           "render", "shade"]
