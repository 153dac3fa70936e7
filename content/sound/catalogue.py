"""What a module of recipes hands to the build.

Its `sounds()` maps each address under "sounds/" to a clip, or to a list of clips for a sound list. A clip is a
function that renders its channels, so that nothing is synthesised until it is asked for.
"""

from functools import partial


def clip(recipe, level):
    """A sound that plays once, its true peak at `level` (or the ceiling), ending where it falls silent."""
    return lambda: [recipe().highpass(25).fade(0.0005, 0.005).level(level).trimmed().centred(keep_ends=True).level(level)]


def loop(recipe, level):
    return lambda: [recipe().centred().level(level)]


def music(recipe):
    return recipe


def spread(take, amount):
    """A take's share of a change of `amount`: the first take is the plain recipe, the others lie on either side."""
    return 1 + amount * (0, 1, -1, 0.5, -0.5)[take % 5]


def variants(count, recipe, level):
    """Takes of one sound; the recipe is given the take's number."""
    return [clip(partial(recipe, take), level) for take in range(count)]
