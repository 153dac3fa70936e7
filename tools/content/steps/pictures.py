"""Draws the interface's SVG files and the theme's pictures as PNG, and packages the fonts.

content/art/icons/X.svg becomes icon/X and content/art/pictures/X.svg becomes picture/X. The root element may say
`data-scale` (pixels to a unit) and `data-slice` (the rim that does not stretch); both go into the PNG as text chunks.
"""

import struct
import subprocess
import zlib
from pathlib import Path
from xml.etree import ElementTree

from art import theme_art
from jobs import CONTENT, ContentError, Job, write

FOLDERS = {"icons": "icon", "pictures": "picture"}
DEFAULT_SCALE = 2
ICON_PIXELS = 192  # The least for an icon's longer side: icons are also shown far larger than they are drawn.
PNG_HEADER_SIZE = 33

FONTS = {"Main.ttf": "Play-Bold.ttf", "Fallback.ttc": "NotoSansCJK-Bold.ttc"}
FONT_FOLDERS = [Path("/usr/share/fonts"), Path("/usr/local/share/fonts"), Path.home() / ".local/share/fonts"]


def text_chunk(keyword, text):
    body = b"tEXt" + f"{keyword}\0{text}".encode()
    return struct.pack(">I", len(body) - 4) + body + struct.pack(">I", zlib.crc32(body))


def draw(name, source, least_pixels=0):
    try:
        root = ElementTree.fromstring(source)
        box = root.get("viewBox", f"0 0 {root.get('width')} {root.get('height')}")
        width, height = map(float, box.split()[2:])
    except (ElementTree.ParseError, ValueError) as error:
        raise ContentError(f"{name}: {error}") from None
    scale = float(root.get("data-scale", max(DEFAULT_SCALE, least_pixels / max(width, height))))
    command = ["rsvg-convert", "-w", str(round(width * scale)), "-h", str(round(height * scale))]
    result = subprocess.run(command, input=source.encode(), capture_output=True)
    if result.returncode != 0:
        raise ContentError(f"{name}: {result.stderr.decode().strip()}")
    notes = text_chunk("scale", f"{scale:g}") + text_chunk("slice", root.get("data-slice", "0"))
    return result.stdout[:PNG_HEADER_SIZE] + notes + result.stdout[PNG_HEADER_SIZE:]


def draw_theme(out):
    for path, source in theme_art.pictures().items():
        write(out / f"{path}.png", draw(path, source))


def find_font(name):
    for folder in FONT_FOLDERS:
        for file in sorted(folder.rglob(name)):
            return file
    raise ContentError(f"the font {name} is not installed; scripts/setup installs it")


def jobs():
    for source, target in FOLDERS.items():
        folder = CONTENT / "art" / source
        for file in sorted(folder.rglob("*.svg")):
            path = Path(target) / file.relative_to(folder).with_suffix(".png")

            def run(out, file=file, path=path, least=ICON_PIXELS if source == "icons" else 0):
                write(out / path, draw(file.name, file.read_text(encoding="utf-8"), least))

            yield Job(str(path), [file], run)

    yield Job("theme", [Path(theme_art.__file__)], draw_theme)
    for target, name in FONTS.items():
        font = find_font(name)
        yield Job(target, [font], lambda out, font=font, target=target: write(out / "Fonts" / target, font.read_bytes()))
