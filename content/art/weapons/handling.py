"""How each type of weapon moves in the first-person view."""

from kit import linear, model

from .parts import BORE

# The game stretches the clip "Fire" over one shot's interval, taking it to be this long.
_FIRE = 0.1
_REST = linear.ZERO


def _in_shot(keys):
    return {share * _FIRE: value for share, value in keys.items()}


def _automatic(m, kick, rise):
    clip = m.clip("Fire", _FIRE, events=[(0.02, "OnEject")])
    clip.move("gun", _in_shot({0: (0, 0, -kick * 0.5), 0.2: (0.002, 0.003, -kick), 1: _REST}))
    clip.rotate("gun", _in_shot({0: _REST, 0.25: (-rise, 0, -rise), 1: _REST}))
    clip.move("slide", _in_shot({0: _REST, 0.2: (0, 0, -0.05), 0.7: _REST}))
    clip.spin("barrels", (0, 0, 60))


def _cycled(m, kick, rise, movers):
    """Kicks, then the action is worked by hand."""
    clip = m.clip("Fire", _FIRE, events=[(0.04, "AddAmmo"), (0.06, "OnEject")])
    clip.move("gun", _in_shot({0: (0, 0, -kick * 0.5), 0.07: (0, 0.01, -kick), 0.4: _REST, 0.6: (0, -0.008, -0.02),
                               0.85: (0, 0, 0.006), 1: _REST}))
    clip.rotate("gun", _in_shot({0: _REST, 0.1: (-rise, 0, -3), 0.4: (-2, 0, 4), 0.62: (-4, 0, 11), 1: _REST}))
    for name in movers:
        clip.move(name, _in_shot({0.42: _REST, 0.6: (0, 0, -0.075), 0.8: _REST}))


def _lobbed(m, kick, rise):
    clip = m.clip("Fire", _FIRE)
    clip.move("gun", _in_shot({0: (0, 0, -kick * 0.5), 0.08: (0, 0.015, -kick), 0.55: (0, -0.012, 0), 1: _REST}))
    clip.rotate("gun", _in_shot({0: _REST, 0.12: (-rise, 0, -4), 0.55: (1.5, 0, 2), 1: _REST}))


def clips(m, fire, *arguments):
    with m.node("gun"):
        m.socket("slide")
        m.socket("support")
        m.socket("barrels", (0, BORE, 0))
    low, tipped = (0.06, -0.2, -0.12), (22, -10, -18)
    m.clip("Out", 0.22).move("gun", {0: low, 0.15: (0, 0.006, 0), 0.22: _REST}).rotate("gun", {0: tipped, 0.18: _REST})
    m.clip("In", 0.15).move("gun", {0: _REST, 0.15: low}).rotate("gun", {0: _REST, 0.15: tipped})
    sway = {0: _REST, 0.7: (0.002, -0.003, 0), 1.4: (0, -0.001, 0.002), 2.1: (-0.002, -0.003, 0), 2.8: _REST}
    m.clip("Idle", 2.8, loop=True).move("gun", sway)
    fire(m, *arguments)


for _type, _handling in {
    "rifle": (_automatic, 0.03, 1.2),
    "smg": (_automatic, 0.02, 0.8),
    "mg": (_automatic, 0.036, 1.0),
    "shotgun": (_cycled, 0.1, 9, ("slide", "support")),
    "sniper": (_cycled, 0.12, 6, ("slide",)),
    "launcher": (_lobbed, 0.13, 10),
}.items():
    model(f"Models/Weapons/{_type}_clips", *_handling)(clips)
