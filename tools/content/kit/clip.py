"""Clips: eased keyframes and procedural poses, baked into the evenly spaced keys that the game plays."""

import math

from . import linear

FRAMES_PER_SECOND = 30


def sample(keys, time, smooth=True):
    """The value of {seconds: number or tuple} at a time.

    Smooth keys lie on a curve that flows through them, never overshoots, and comes to rest at both ends.
    """
    times = sorted(keys)
    if time <= times[0] or time >= times[-1]:
        return keys[times[0] if time <= times[0] else times[-1]]
    i = max(k for k, t in enumerate(times) if t <= time)
    span = times[i + 1] - times[i]
    s = (time - times[i]) / span
    if not smooth:
        return linear.lerp(keys[times[i]], keys[times[i + 1]], s)

    def curve(values):
        def slope(k):
            if k in (0, len(times) - 1):
                return 0.0
            before, after = ((values[j + 1] - values[j]) / (times[j + 1] - times[j]) for j in (k - 1, k))
            return 2 * before * after / (before + after) if before * after > 0 else 0.0

        ease = s * s * (3 - 2 * s)
        return linear.lerp(values[i], values[i + 1], ease) + span * s * (1 - s) * (slope(i) * (1 - s) - slope(i + 1) * s)

    values = [keys[t] for t in times]
    return tuple(map(curve, zip(*values))) if isinstance(values[0], tuple) else curve(values)


def two_bone(root, target, upper, lower, pole):
    """Bends a limb so that it reaches from `root` to `target`, or as near as it can, its joint towards `pole`.

    Both bones hang along -y at rest. Answers their rotations, in the space of the points, with +z towards `pole`.
    """
    line = linear.unit(linear.sub(target, root))
    reach = min(max(linear.length(linear.sub(target, root)), abs(upper - lower) + 1e-4), upper + lower - 1e-4)
    along = (upper * upper - lower * lower + reach * reach) / (2 * reach)
    out = linear.unit(linear.sub(pole, linear.times(line, linear.dot(pole, line))))
    joint = linear.add(linear.times(line, along), linear.times(out, math.sqrt(upper * upper - along * along)))
    hinge = linear.cross(out, line)

    def frame(direction):
        y = linear.times(linear.unit(direction), -1)
        return linear.from_axes(hinge, y, linear.cross(hinge, y))

    return frame(joint), frame(linear.sub(linear.times(line, reach), joint))


class Clip:
    """`tracks` holds, for each (node name, field), its value at every one of `times`."""

    def __init__(self, model, name, length, loop, events):
        self.name, self.length, self.loop, self.events = name, length, loop, tuple(events)
        frames = max(math.ceil(length * FRAMES_PER_SECOND), 16)
        self.times = [length * i / frames for i in range(frames + 1)]
        self.tracks = {}
        self._model = model

    def bake(self, pose_at):
        """Records a function from seconds to {(node name, field): value}."""
        poses = [pose_at(time) for time in self.times]
        self.tracks.update({channel: [pose[channel] for pose in poses] for channel in poses[0]})
        return self

    def move(self, name, keys, smooth=True):
        """Keys are offsets from the node's rest position."""
        rest = self._model.find(name).position
        return self.bake(lambda t: {(name, "position"): linear.add(rest, sample(keys, t, smooth))})

    def rotate(self, name, keys, smooth=True):
        """Keys are Euler angles on top of the node's rest rotation."""
        rest = self._model.find(name).rotation
        return self.bake(lambda t: {(name, "rotation"): linear.compose(rest, linear.euler(sample(keys, t, smooth)))})

    def resize(self, name, keys, smooth=True):
        return self.bake(lambda t: {(name, "scale"): linear.triple(sample(keys, t, smooth))})

    def spin(self, name, degrees):
        """Turns a node steadily through Euler angles over the whole clip."""
        return self.rotate(name, {0: linear.ZERO, self.length: degrees}, smooth=False)

    def keep_below(self, *names):
        """Drops every track but those of some nodes and their descendants, to be played over another clip."""
        kept = {node.name for name in names for node in self._model.find(name).walk()}
        self.tracks = {channel: values for channel, values in self.tracks.items() if channel[0] in kept}

    def pose(self, time):
        """The baked frame nearest to a time, in the form that `Model.pose` takes."""
        frame = round(min(time / self.length, 1) * (len(self.times) - 1))
        return {channel: values[frame] for channel, values in self.tracks.items()}
