"""A small z-buffered rasteriser that lights models as the game does, for icons and chapter pictures."""

import dataclasses
import math

from . import linear, palette
from .image import CLEAR, Image

_NEAR = 0.02
_FOG_STEPS = 64
_SKY_STEEPNESS = 2.2
_SHADOW_SIZE = 2048


@dataclasses.dataclass(frozen=True)
class Camera:
    """`fov` is the vertical angle of view in degrees."""
    position: tuple
    target: tuple
    fov: float = 50.0


@dataclasses.dataclass(frozen=True)
class Light:
    """One sun, and ambient light that runs from the ground's colour to the sky's; all linear."""
    to_sun: tuple = (-0.5, 0.75, -0.45)
    sun: tuple = (0.95, 0.80, 0.55)
    ground: tuple = (0.42, 0.33, 0.30)
    sky: tuple = (0.36, 0.44, 0.66)

    def on(self, color, normal, sunlit=True):
        """The linear colour of a surface."""
        if isinstance(color, palette.Glow):
            return palette.to_linear(color)
        ambient = linear.lerp(self.ground, self.sky, normal[1] * 0.5 + 0.5)
        direct = max(linear.dot(normal, linear.unit(self.to_sun)), 0.0) * sunlit
        return tuple(c * (a + s * direct) for c, a, s in zip(palette.to_linear(color), ambient, self.sun))


STUDIO = Light(to_sun=(-0.45, 0.7, -0.6), sun=(1.05, 0.98, 0.85), ground=(0.36, 0.34, 0.42), sky=(0.62, 0.68, 0.84))


class _Buffer:
    """Which face is nearest at each pixel. Greater nearness wins, and it is linear across the screen."""

    def __init__(self, width, height):
        self.width, self.height = width, height
        self.nearness = [[-math.inf] * width for _ in range(height)]
        self.faces = [[-1] * width for _ in range(height)]

    def polygon(self, points, face):
        for b, c in zip(points[1:], points[2:]):
            self._triangle(*sorted((points[0], b, c), key=lambda p: p[1]), face)

    def _triangle(self, top, middle, bottom, face):
        (x0, y0, z0), (x1, y1, z1), (x2, y2, z2) = top, middle, bottom
        area = (x1 - x0) * (y2 - y0) - (x2 - x0) * (y1 - y0)
        if abs(area) < 1e-9:
            return
        per_x = ((z1 - z0) * (y2 - y0) - (z2 - z0) * (y1 - y0)) / area
        per_y = ((z2 - z0) * (x1 - x0) - (z1 - z0) * (x2 - x0)) / area
        for row in range(max(math.ceil(y0 - 0.5), 0), min(math.ceil(y2 - 0.5), self.height)):
            y = row + 0.5
            long = x0 + (x2 - x0) * (y - y0) / (y2 - y0)
            short = x0 + (x1 - x0) * (y - y0) / (y1 - y0) if y < y1 else x1 + (x2 - x1) * (y - y1) / (y2 - y1)
            first = max(math.ceil(min(long, short) - 0.5), 0)
            z = z0 + (first + 0.5 - x0) * per_x + (y - y0) * per_y
            nearness, faces = self.nearness[row], self.faces[row]
            for x in range(first, min(math.ceil(max(long, short) - 0.5), self.width)):
                if z > nearness[x]:
                    nearness[x] = z
                    faces[x] = face
                z += per_x


def _pixel(color):
    return (*map(palette.to_byte, color), 255)


def _view(position, forward):
    return linear.invert(linear.matrix(position, linear.look(forward)))


def _in_front(points):
    """The part of a polygon that lies beyond the near plane."""
    kept = []
    for a, b in zip(points[-1:] + points, points):
        if (a[2] < _NEAR) != (b[2] < _NEAR):
            kept.append(linear.lerp(a, b, (_NEAR - a[2]) / (b[2] - a[2])))
        if b[2] >= _NEAR:
            kept.append(b)
    return kept


def _shadow_map(faces, normals, light, centre, radius):
    """What the sun sees of a disc around `centre`, and the transform from the world into that map."""
    scale = _SHADOW_SIZE / (2 * radius)
    to_map = linear.multiply(linear.matrix((_SHADOW_SIZE / 2, _SHADOW_SIZE / 2, 0), scale=(scale, scale, -scale)),
                             _view(centre, linear.times(light.to_sun, -1)))
    buffer = _Buffer(_SHADOW_SIZE, _SHADOW_SIZE)
    for face, normal in zip(faces, normals):
        if linear.dot(normal, light.to_sun) > 0 and not isinstance(face.color, palette.Glow):
            buffer.polygon([linear.apply(to_map, p) for p in face.points], 0)
    return buffer.nearness, to_map


def render(model, camera, size, light=Light(), sky=None, fog=None, shadows=None):
    """A picture of `size` = (width, height) through a perspective camera.

    `sky` is the colours from the horizon up, or None for a clear background. `fog` is the (start, end) distance
    over which things fade into the horizon's colour; glowing faces stay clear of it. `shadows` is the
    (centre, radius) of the region in which the sun casts them.
    """
    width, height = size[0] * 2, size[1] * 2
    focal = height / 2 / math.tan(math.radians(camera.fov) / 2)
    view = _view(camera.position, linear.sub(camera.target, camera.position))
    faces = model.faces()
    normals = [linear.normal(face.points) for face in faces]
    buffer = _Buffer(width, height)
    for index, (face, normal) in enumerate(zip(faces, normals)):
        if linear.dot(normal, linear.sub(camera.position, face.points[0])) > 0:
            points = _in_front([linear.apply(view, p) for p in face.points])
            buffer.polygon([(width / 2 + focal * x / z, height / 2 - focal * y / z, 1 / z) for x, y, z in points], index)

    to_world = linear.invert(view)
    if shadows:
        sun_nearness, to_map = _shadow_map(faces, normals, light, *shadows)
        view_to_map = linear.multiply(to_map, to_world)
        # A face that the sun only grazes needs more room not to shade itself.
        biases = [1 + 1 / max(linear.dot(normal, linear.unit(light.to_sun)), 0.1) for normal in normals]
    colors = {}

    def surface(x, y, index, nearness):
        depth = 1 / nearness
        sunlit = True
        if shadows:
            u, v, w = linear.apply(view_to_map, ((x + 0.5 - width / 2) * depth / focal,
                                                 (height / 2 - y - 0.5) * depth / focal, depth))
            if 0 <= u < _SHADOW_SIZE and 0 <= v < _SHADOW_SIZE:
                sunlit = sun_nearness[int(v)][int(u)] < w + biases[index]
        haze = min(max(int((depth - fog[0]) / (fog[1] - fog[0]) * _FOG_STEPS), 0), _FOG_STEPS) if fog else 0
        key = (index, sunlit, haze)
        if key not in colors:
            color = light.on(faces[index].color, normals[index], sunlit)
            if haze and not isinstance(faces[index].color, palette.Glow):
                color = linear.lerp(color, palette.to_linear(sky[0]), haze / _FOG_STEPS)
            colors[key] = _pixel(color)
        return colors[key]

    def background(y):
        if not sky:
            return CLEAR
        rise = linear.unit(linear.sub(linear.apply(to_world, (0, height / 2 - y, focal)), camera.position))[1]
        height_up = min(max(rise * _SKY_STEEPNESS, 0.0), 0.999) * (len(sky) - 1)
        band = int(height_up)
        return (*palette.channels(palette.mix(sky[band], sky[band + 1], height_up - band)), 255)

    rows = []
    for y, (indices, nearness) in enumerate(zip(buffer.faces, buffer.nearness)):
        behind = background(y)
        rows.append([behind if index < 0 else surface(x, y, index, nearness[x]) for x, index in enumerate(indices)])
    return Image(rows).halved()


def icon(model, size=(160, 160), rot=(0, 0, 0), outline=3, light=STUDIO):
    """The model seen from -z without perspective, filling the picture, with an ink outline.

    `rot` turns it first by its yaw, then tips it by its pitch (+ shows its top), then rolls it on the screen.
    """
    width, height = size[0] * 2, size[1] * 2
    turn = linear.compose(linear.euler((0, 0, rot[2])),
                          linear.compose(linear.euler((-rot[0], 0, 0)), linear.euler((0, rot[1], 0))))
    view = linear.matrix(rot=turn)
    faces = [([linear.apply(view, p) for p in face.points], face.color) for face in model.faces()]
    low, high = linear.bounds(p for points, _ in faces for p in points)
    centre, margin = linear.lerp(low, high, 0.5), 4 * outline + 4
    scale = min((width - margin) / (high[0] - low[0]), (height - margin) / max(high[1] - low[1], 1e-6))
    buffer = _Buffer(width, height)
    pixels = []
    for points, color in faces:
        normal = linear.normal(points)
        if normal[2] < 0:
            buffer.polygon([(width / 2 + (x - centre[0]) * scale, height / 2 - (y - centre[1]) * scale, -z)
                            for x, y, z in points], len(pixels))
            pixels.append(_pixel(light.on(color, normal)))
    pixels.append(CLEAR)  # Face -1: nothing drawn.
    image = Image([[pixels[index] for index in row] for row in buffer.faces])
    return image.outlined(2 * outline, palette.channels(palette.INK)).halved()
