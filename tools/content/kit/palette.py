"""Colours are "#rrggbb" texts in sRGB. These are the ones that models share."""

import functools

INK = "#0b1020"
WHITE = "#f4f1e8"
RUBBER = "#25272f"
CHARCOAL = "#363a47"
GUNMETAL = "#4a5263"
STEEL = "#8592a6"
SILVER = "#c3ccd9"
GLASS = "#27536e"
BRASS = "#e0a83a"
COPPER = "#c9703a"
GOLD = "#ffc632"
SKIN = "#eab08a"
WOOD = "#b9772f"
LEATHER = "#6e4a2e"
SAND = "#d9b77e"
KHAKI = "#a99a62"
OLIVE = "#6c7f3c"
LEAF = "#4f9a3a"
TEAL = "#23a3a0"
NAVY = "#35496f"
BLUE = "#2f96ea"
CYAN = "#7ff3ff"
PURPLE = "#9a55e0"
RED = "#e5392b"
ORANGE = "#f7961e"
YELLOW = "#ffd23f"


class Glow(str):
    """A colour that shines by itself: light and shadow leave it alone."""


def glow(color):
    return Glow(color)


def channels(color):
    """The three sRGB bytes of a colour."""
    return tuple(int(color[i:i + 2], 16) for i in (1, 3, 5))


def mix(a, b, t):
    """The colour that lies the share `t` of the way from a to b."""
    return "#" + "".join(f"{round(x + (y - x) * t):02x}" for x, y in zip(channels(a), channels(b)))


def shade(color, factor):
    """Darker below 1, paler above."""
    return mix("#000000", color, factor) if factor <= 1 else mix(color, "#ffffff", min(factor - 1, 1))


@functools.cache
def to_linear(color):
    shares = (c / 255 for c in channels(color))
    return tuple(c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4 for c in shares)


def to_byte(linear):
    """The sRGB byte of a linear amount of light."""
    linear = min(max(linear, 0.0), 1.0)
    return round(255 * (linear * 12.92 if linear <= 0.0031308 else 1.055 * linear ** (1 / 2.4) - 0.055))
