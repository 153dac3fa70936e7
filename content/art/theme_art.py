"""The pictures of the interface theme, as SVG text: frames, buttons, bars, quality cells and tintable shapes.

`data-slice` on a picture gives the width of its rim (left, top, right, bottom), which keeps its size when the picture
is stretched. The white shapes take their colour from the widget that shows them.
"""

import math

INK = "#0b1020"

# Top, bottom and lip of a glossy surface.
SURFACES = {
    "primary": ("#ffd84a", "#f58f14", "#a8560a"),
    "neutral": ("#4fb7f5", "#2468c8", "#17458c"),
    "gain": ("#9be85a", "#35a83a", "#1f6b26"),
    "danger": ("#ff7a5c", "#d92c22", "#8a1a16"),
    "magic": ("#d58bff", "#8a35d6", "#561c8c"),
    "quiet": ("#3f568f", "#2a3d6e", "#1a2748"),
    "off": ("#a9b4c6", "#727e96", "#474f63"),
    "white": ("#ffffff", "#c4c4c4", "#808080"),
}

# Top and bottom of the six base qualities; qualities 6 to 11 repeat them with a mark.
QUALITIES = [
    ("#a9b4c6", "#6f7b94"),
    ("#62dd6a", "#259441"),
    ("#49bfff", "#1c6fd6"),
    ("#cf6bff", "#7d2bcc"),
    ("#ffc247", "#e8750f"),
    ("#ff6a55", "#bd1d16"),
]


def svg(width, height, *parts, rim=None, scale=None):
    extra = (f' data-slice="{rim}"' if rim else "") + (f' data-scale="{scale}"' if scale else "")
    return f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {width} {height}"{extra}>{"".join(parts)}</svg>'


def box(x, y, width, height, radius, fill, stroke=None, line=3, opacity=1):
    outline = f' stroke="{stroke}" stroke-width="{line}"' if stroke else ""
    return (f'<rect x="{x}" y="{y}" width="{width}" height="{height}" rx="{radius}" fill="{fill}"{outline}'
            f' opacity="{opacity}"/>')


def disc(centre, radius, fill, stroke="none", line=3):
    return f'<circle cx="{centre}" cy="{centre}" r="{radius}" fill="{fill}" stroke="{stroke}" stroke-width="{line}"/>'


def stops(*colours):
    return "".join(f'<stop offset="{at}" stop-color="{colour}" stop-opacity="{alpha}"/>' for at, colour, alpha in colours)


def shade(top, bottom):
    return f'<linearGradient id="g" x2="0" y2="1">{stops((0, top, 1), (1, bottom, 1))}</linearGradient>'


def white_fade(kind, *alphas):
    """A white gradient `g`; `kind` is its element with attributes, `alphas` are (offset, opacity) pairs."""
    return f'<{kind} id="g">{stops(*((at, "#fff", alpha) for at, alpha in alphas))}</{kind.split()[0]}>'


G = "url(#g)"


def button(top, bottom, lip, gloss):
    return svg(64, 76, shade(top, bottom), box(1.5, 8, 61, 66.5, 15, lip, INK), box(1.5, 1.5, 61, 65, 15, G, INK),
               box(7, 6, 50, 27, 10, "#fff", opacity=gloss), rim="20 18 20 24")


def bar(top, bottom, _lip):
    return svg(48, 28, shade(top, bottom), box(0, 0, 48, 28, 14, G), box(7, 3, 34, 8, 4, "#fff", opacity=0.32),
               rim="14 14 14 14")


def quality_cell(quality):
    mark = (f'<path d="M13 7h7v6h6v7h-6v6h-7v-6H7v-7h6z" fill="#fff" stroke="{INK}" stroke-width="2.5"'
            ' stroke-linejoin="round"/>')
    return svg(96, 96, shade(*QUALITIES[quality % 6]), box(1.5, 1.5, 93, 93, 15, G, INK),
               box(5, 5, 86, 86, 11.5, "none", "#fff", 2, 0.4), mark if quality >= 6 else "", rim="28 28 28 28")


def rays(count=12):
    def tip(turn):
        angle = turn * 2 * math.pi / count
        return f"{128 + 128 * math.sin(angle):.1f} {128 - 128 * math.cos(angle):.1f}"

    path = "".join(f"M128 128L{tip(i - 0.22)}L{tip(i + 0.22)}z" for i in range(count))
    fade = white_fade('radialGradient gradientUnits="userSpaceOnUse" cx="128" cy="128" r="126"', (0.1, 1), (1, 0))
    return svg(256, 256, fade, f'<path d="{path}" fill="{G}"/>')


def backdrop():
    stripes = "".join(f"M{x} 0h70l-640 1200h-70z" for x in range(110, 1400, 190))
    return svg(640, 1200, shade("#283e76", "#111a30"), box(0, 0, 640, 1200, 0, G),
               f'<path d="{stripes}" fill="#fff" opacity=".03"/>', scale=1)


def ribbon(top, bottom, lip):
    ink = f'stroke="{INK}" stroke-width="3" stroke-linejoin="round"'
    return svg(200, 92, shade(top, bottom),
               f'<path d="M2 22h56v68H2l18-34zM198 22h-56v68h56l-18-34z" fill="{lip}" {ink}/>',
               f'<path d="M36 74l22 16V74zM164 74l-22 16V74z" fill="{INK}" {ink}/>', box(36, 2, 128, 72, 6, G, INK),
               box(42, 7, 116, 28, 4, "#fff", opacity=0.22), rim="64 12 64 24")


def hall_bar(flipped):
    """The top bar, whose bright edge is at its foot, or the tab bar, which has it at its head."""
    parts = (shade("#2f4a8c", "#1a2a55") if not flipped else shade("#111a30", "#22356a"), box(0, 0, 16, 104, 0, G),
             box(0, 52, 16, 46, 0, INK, opacity=0.16), box(0, 98, 16, 3, 0, "#5c86d8"), box(0, 101, 16, 3, 0, INK))
    turn = ' transform="matrix(1 0 0 -1 0 104)"' if flipped else ""
    return svg(16, 104, f"<g{turn}>{''.join(parts)}</g>", rim="4 8 4 4" if flipped else "4 4 4 92")


def chapter_bar(knots, is_lit):
    """A chapter's progress bar, with a knot for every fifth stage. The game fills the lit one over the dark one."""
    first, last = (0.155, 0.863) if knots <= 5 else (0.05, 0.95)
    places = [520 * (first + (last - first) * i / (knots - 1)) for i in range(knots)]
    rim, fill = (0, G) if is_lit else (4, INK)
    star = "M0-10l2.9 6.2 6.7.8-5 4.6 1.4 6.7L0 4.9l-6 3.4 1.4-6.7-5-4.6 6.7-.8z"
    return svg(520, 48, shade(*SURFACES["primary"][:2]),
               box(places[0], 17 - rim, places[-1] - places[0], 14 + 2 * rim, 0, fill),
               *(f'<g transform="translate({x:.1f} 24)"><circle r="{19 + rim}" fill="{fill}"/>'
                 f'<path d="{star}" transform="scale(1.25)" fill="{"#fff" if is_lit else "#34497a"}"/></g>' for x in places))


def battle_pictures():
    """The crosshair's parts, which keep their ink edge when tinted, and the signs of danger."""
    stripes = "".join(f"M{x} 16l16-16h20l-16 16z" for x in range(-20, 960, 40))
    arc = '<path d="M4 60Q44 28 88 21L110 3l22 18Q176 28 216 60Q110 30 4 60z" fill="#fff" stroke="#0b1020" stroke-width="2"/>'
    return {
        "ui/stroke": svg(10, 10, box(1, 1, 8, 8, 3, "#fff", INK, 2), rim="4 4 4 4", scale=4),
        "ui/sight-ring": svg(128, 128, disc(64, 60, "none", INK, 5), disc(64, 60, "none", "#fff", 3), scale=4),
        "ui/hit-mark": svg(220, 64, arc),
        "ui/hazard": svg(960, 16, box(0, 0, 960, 16, 0, INK), f'<path d="{stripes}" fill="#ffd84a"/>'),
        "ui/hurt": svg(128, 128, f'<radialGradient id="g" r=".72">{stops((0.6, "#d92c22", 0), (1, "#d92c22", 0.6))}'
                       "</radialGradient>", box(0, 0, 128, 128, 0, G)),
    }


def pictures():
    """Every theme picture by its packaged path."""
    made = {
        "ui/panel": svg(96, 96, shade("#24365f", "#1c2946"), box(2, 2, 92, 92, 24, G, INK, 4),
                        box(7, 7, 82, 82, 19, "none", "#34497a", 2.5), rim="30 30 30 30"),
        "ui/header": svg(96, 72, shade("#3f8fe6", "#2457b0"),
                         f'<path d="M2 70V26A24 24 0 0 1 26 2h44a24 24 0 0 1 24 24v44z" fill="{G}" stroke="{INK}"'
                         ' stroke-width="4"/>',
                         '<path d="M9 34v-8A17 17 0 0 1 26 9h44a17 17 0 0 1 17 17v8z" fill="#fff" opacity=".14"/>',
                         rim="30 28 30 6"),
        "ui/card": svg(64, 64, shade("#31477c", "#283a68"), box(1.5, 1.5, 61, 61, 16, G, INK),
                       box(4.5, 4.5, 55, 55, 13, "none", "#fff", 1.5, 0.1), rim="20 20 20 20"),
        "ui/well": svg(48, 48, box(0, 0, 48, 48, 15, "#111a30"), rim="16 16 16 16"),
        "ui/bubble": svg(64, 64, box(2, 2, 60, 60, 20, "#f4f7ff", INK, 4), rim="24 24 24 24"),
        "ui/tab": svg(64, 96, shade(*SURFACES["neutral"][:2]), box(1.5, 1.5, 61, 120, 18, G, INK), rim="22 22 22 2"),
        "ui/top-bar": hall_bar(flipped=False),
        "ui/tab-bar": hall_bar(flipped=True),
        "ui/picture-frame": svg(64, 64, box(-3, -3, 70, 70, 24, "none", "#22335b", 14), box(4, 4, 56, 56, 17, "none", INK, 4),
                                rim="24 24 24 24"),
        "ui/dot": svg(28, 28, disc(14, 12, "#ff3b30", "#fff"), scale=3),
        "ui/backdrop": backdrop(),
        "ui/round": svg(48, 48, box(0, 0, 48, 48, 15, "#fff"), rim="16 16 16 16"),
        "ui/pill": svg(68, 68, box(0, 0, 68, 68, 33, "#fff"), rim="33 33 33 33"),
        "ui/outline": svg(48, 48, box(2, 2, 44, 44, 14, "none", "#fff", 4), rim="17 17 17 17"),
        "ui/circle": svg(128, 128, disc(64, 63, "#fff")),
        "ui/ring": svg(128, 128, disc(64, 59, "none", "#fff", 8)),
        "ui/glow": svg(128, 128, white_fade("radialGradient", (0, 1), (0.45, 0.42), (1, 0)), disc(64, 64, G), scale=1),
        "ui/rays": rays(),
        "ui/fade": svg(8, 128, white_fade('linearGradient x2="0" y2="1"', (0, 1), (1, 0)), box(0, 0, 8, 128, 0, G)),
        "ui/band": svg(128, 8, white_fade("linearGradient", (0, 0), (0.25, 1), (0.75, 1), (1, 0)),
                       box(0, 0, 128, 8, 0, G)),
        "ui/vignette": svg(128, 128, white_fade('radialGradient r=".72"', (0.55, 0), (1, 1)), box(0, 0, 128, 128, 0, G)),
        "icon/empty": svg(4, 4, scale=1),
        **battle_pictures(),
    }
    for name, colours in SURFACES.items():
        made[f"ui/button-{name}"] = button(*colours, gloss=0.08 if name == "quiet" else 0.24)
        made[f"ui/bar-{name}"] = bar(*colours)
        made[f"ui/ribbon-{name}"] = ribbon(*colours)
    for knots in range(3, 8):
        made[f"image/guanqia{knots}"] = chapter_bar(knots, is_lit=True)
        made[f"image/guanqia{knots}bg"] = chapter_bar(knots, is_lit=False)
    for quality in range(12):
        made[f"icon/r{quality}"] = quality_cell(quality)
    return made
