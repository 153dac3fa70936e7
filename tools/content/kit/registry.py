"""Collects the models and pictures that the modules under content/art declare."""

import importlib
import sys

from . import gltf
from .model import Model

MODELS = {}
PICTURES = {}


def _declare(table, address, arguments, options):
    def decorate(function):
        if address in table:
            raise ValueError(f"{address} is declared twice")
        table[address] = lambda *first: function(*first, *arguments, **options)
        return function

    return decorate


def model(address, *arguments, **options):
    """Packages `function(m, *arguments, **options)`, which fills the empty Model m, as ADDRESS.glb."""
    return _declare(MODELS, address, arguments, options)


def picture(address, *arguments, **options):
    """Packages the Image that `function(*arguments, **options)` answers as ADDRESS.png."""
    return _declare(PICTURES, address, arguments, options)


def build(source, *arguments, detail=0, **options):
    """A new Model, filled by a function or by the one declared for an address."""
    made = Model(detail)
    (MODELS[source] if isinstance(source, str) else source)(made, *arguments, **options)
    return made


def load(content):
    """Imports every module under the folder content/art, as `art.folder.module`."""
    if str(content) not in sys.path:
        sys.path.append(str(content))
    for path in sorted((content / "art").rglob("*.py")):
        importlib.import_module(".".join(path.relative_to(content).with_suffix("").parts).removesuffix(".__init__"))


def files():
    """The path of every file that has been declared."""
    return sorted([address + ".glb" for address in MODELS] + [address + ".png" for address in PICTURES])


def make(path):
    """The bytes of one of `files()`."""
    address, extension = path.rsplit(".", 1)
    if extension != "glb":
        return PICTURES[address]().png()
    made = build(address)
    return gltf.encode(made, [(build(address, detail=detail), pixels) for detail, pixels in made.coarser])
