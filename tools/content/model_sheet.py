#!/usr/bin/env python3
"""Draws every model on one labelled sheet: model_sheet.py OUTPUT.png [PART_OF_AN_ADDRESS]"""

import base64
import multiprocessing
import subprocess
import sys

from jobs import CONTENT
from kit import build, icon, registry

CELL, CAPTION, COLUMNS = 200, 36, 12


def draw(address):
    """The model's picture and its number of triangles; None if it holds only clips or sockets."""
    model = build(address)
    if not model.triangles():
        return None
    return icon(model, (CELL, CELL), (16, 215, 0), outline=1).png(), model.triangles()


def cell(index, address, png, triangles):
    x, y = index % COLUMNS * CELL, index // COLUMNS * (CELL + CAPTION)
    return (f'<g transform="translate({x} {y})">'
            f'<image width="{CELL}" height="{CELL}" href="data:image/png;base64,{base64.b64encode(png).decode()}"/>'
            f'<text x="{CELL / 2}" y="{CELL + 12}">{address.removeprefix("Models/")}</text>'
            f'<text x="{CELL / 2}" y="{CELL + 27}" opacity="0.6">{triangles:,} triangles</text></g>')


def main(output, part=""):
    registry.load(CONTENT)
    addresses = sorted(address for address in registry.MODELS if part in address)
    with multiprocessing.get_context("fork").Pool() as pool:
        drawn = [(address, *result) for address, result in zip(addresses, pool.map(draw, addresses)) if result]
    if not drawn:
        sys.exit(f"No model's address contains {part!r}.")
    rows = -(-len(drawn) // COLUMNS)
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{COLUMNS * CELL}" height="{rows * (CELL + CAPTION)}" '
           'font-family="Play" font-size="13" text-anchor="middle" fill="#0b1020">'
           + "".join(cell(index, *entry) for index, entry in enumerate(drawn)) + "</svg>")
    subprocess.run(["rsvg-convert", "--background-color=#9fb2d9", "--output", output], input=svg.encode(), check=True)
    print(f"{output}: {len(drawn)} models")


if __name__ == "__main__":
    main(*sys.argv[1:])
