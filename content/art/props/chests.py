"""The supply chests that fall into the opening window, spring their lid and light up for what comes out."""

from kit import glow, model, shade
from kit.palette import BRASS, GOLD, GUNMETAL, INK, SILVER

# A glow for each base quality above white, in the order of the quality frames.
QUALITY_GLOWS = ("#62dd6a", "#49bfff", "#cf6bff", "#ffc247", "#ff6a55")

_WIDTH, _DEPTH, _BODY, _LID = 1.1, 0.76, 0.52, 0.26
_OPEN = -108


def _beam(m, name, color):
    """A column of light that rises out of the open chest, with a ring on the ground round it."""
    with m.node(name, active=False):
        m.cylinder(0.3, 2.4, glow(color), sides=10, taper=1.8, at=(0, _BODY + 1.2, 0))
        m.ring(0.9, 0.05, 0.02, glow(color), sides=16, at=(0, 0.01, 0))


def _lid(m, color, trim):
    # Hinged along the back edge, so that the lid swings up and back.
    with m.node("lid", (0, _BODY, -_DEPTH / 2)):
        with m.at(at=(0, 0, _DEPTH / 2)):
            m.box((_WIDTH + 0.04, _LID * 0.55, _DEPTH + 0.04), color, 0.04)
            m.cylinder(_DEPTH / 2 + 0.02, _WIDTH - 0.02, shade(color, 1.2), sides=10, at=(0, _LID * 0.27, 0),
                       rot=(0, 0, 90), scale=(0.7, 1, 1))
            for x in (-0.36, 0, 0.36):
                m.box((0.1, _LID * 0.9, _DEPTH + 0.08), trim, 0.02, at=(x, _LID * 0.2, 0))
            m.box((0.2, 0.2, 0.08), glow(GOLD), 0.02, at=(0, -0.02, _DEPTH / 2 + 0.05))
            m.box((0.08, 0.08, 0.04), INK, at=(0, -0.04, _DEPTH / 2 + 0.1))


def _body(m, color, trim):
    with m.node("body"):
        m.box((_WIDTH, _BODY, _DEPTH), color, 0.04, taper=1.06, at=(0, _BODY / 2, 0))
        m.box((_WIDTH - 0.1, 0.06, _DEPTH - 0.1), glow(shade(GOLD, 1.1)), at=(0, _BODY - 0.02, 0))
        for x in (-0.36, 0, 0.36):
            m.box((0.1, _BODY + 0.02, _DEPTH + 0.06), trim, 0.02, at=(x, _BODY / 2, 0))
        for _ in m.mirrored():
            for z in (-1, 1):
                m.box((0.14, _BODY + 0.04, 0.14), GUNMETAL, 0.03, at=(_WIDTH / 2, _BODY / 2, z * _DEPTH / 2))
            m.box((0.06, 0.14, 0.3), INK, 0.02, at=(_WIDTH / 2 + 0.04, _BODY * 0.62, 0))
        m.box((0.3, 0.24, 0.06), trim, 0.03, at=(0, _BODY - 0.14, _DEPTH / 2 + 0.03))


@model("Models/Props/chest_blue", "#3f86e8")
@model("Models/Props/chest_purple", "#9a55e0")
@model("Models/Props/chest_orange", "#f7961e")
@model("Models/Props/chest_red", "#e5392b")
@model("Models/Props/chest_green", "#3fb34a")
def chest(m, color):
    trim = BRASS if color != "#f7961e" else SILVER
    with m.node("baoxiang"):
        _body(m, color, trim)
        _lid(m, color, trim)
        with m.node("OpenParticle", active=False):
            m.cylinder(0.3, 0.5, glow("#fff3b0"), sides=10, taper=1.5, at=(0, _BODY + 0.25, 0))
            for turn in range(8):
                with m.at(rot=(0, 45 * turn, 0)):
                    m.box((0.04, 0.04, 0.16), glow(GOLD), at=(0, _BODY + 0.3 + 0.08 * (turn % 3), 0.42))
        for index, quality in enumerate(QUALITY_GLOWS, 1):
            _beam(m, f"Particle{index}", quality)

    # It falls in from above, lands with a squash on the drop event, and settles.
    down = m.clip("baoxiang_down", 1.1, events=[(0.42, "OnDrop")])
    down.move("baoxiang", {0: (0, 5, 0), 0.4: (0, 0, 0), 0.62: (0, 0.18, 0), 0.8: (0, 0, 0)}, smooth=False)
    down.resize("baoxiang", {0.4: (1, 1, 1), 0.46: (1.18, 0.76, 1.18), 0.62: (0.94, 1.08, 0.94), 0.8: (1.08, 0.9, 1.08),
                             0.95: (1, 1, 1)})
    down.rotate("baoxiang", {0: (8, 0, -14), 0.4: (0, 0, 0), 1.1: (0, 0, 0)})
    # The first reward springs the lid; each later one makes the open chest hop.
    opening = m.clip("baoxiang_open", 0.8, events=[(0.26, "OnOpen")])
    opening.rotate("lid", {0: (0, 0, 0), 0.12: (6, 0, 0), 0.3: (_OPEN - 14, 0, 0), 0.45: (_OPEN + 6, 0, 0),
                           0.6: (_OPEN, 0, 0)})
    opening.resize("baoxiang", {0: (1, 1, 1), 0.12: (1.1, 0.86, 1.1), 0.3: (0.95, 1.08, 0.95), 0.5: (1, 1, 1)})
    jump = m.clip("baoxiang_jump", 0.7, events=[(0.3, "OnOpen")])
    jump.move("baoxiang", {0: (0, 0, 0), 0.1: (0, 0, 0), 0.3: (0, 0.45, 0), 0.5: (0, 0, 0)})
    jump.resize("baoxiang", {0: (1, 1, 1), 0.1: (1.12, 0.84, 1.12), 0.3: (0.94, 1.08, 0.94), 0.5: (1.1, 0.9, 1.1),
                             0.65: (1, 1, 1)})
    jump.rotate("lid", {0: (_OPEN, 0, 0), 0.3: (_OPEN + 40, 0, 0), 0.5: (_OPEN - 8, 0, 0), 0.7: (_OPEN, 0, 0)})
    # Open and at rest while the rewards are listed.
    rest = m.clip("start", 2.4, loop=True)
    rest.rotate("lid", {0: (_OPEN, 0, 0), 1.2: (_OPEN + 4, 0, 0), 2.4: (_OPEN, 0, 0)})
    rest.move("baoxiang", {0: (0, 0, 0), 1.2: (0, 0.06, 0), 2.4: (0, 0, 0)})
