#!/usr/bin/env python3
"""Draws built sprites on one sheet, with the same library as the game, so that a family can be judged at a glance."""

import argparse
import base64
import ctypes
import fnmatch
import math
import sys
import zipfile
from pathlib import Path

sys.dont_write_bytecode = True

import art

CELL = 180
COLUMNS = 10


def find_sprites(content, patterns):
    sprites = {}
    for bundle in filter(zipfile.is_zipfile, sorted([*content.glob("shipped/*"), *content.glob("host/**/*")])):
        with zipfile.ZipFile(bundle) as archive:
            for entry in archive.namelist():
                kind, _, name = entry.partition("/")
                if kind == "Sprite" and any(fnmatch.fnmatchcase(name, pattern) for pattern in patterns):
                    sprites[name] = archive.read(entry)
    return sprites


def cell(index, name, data):
    x, y = index % COLUMNS * CELL, index // COLUMNS * CELL
    address = "data:image/svg+xml;base64," + base64.b64encode(data).decode()
    image = art.element("image", href=address, x=x + 15, y=y + 5, width=CELL - 30, height=CELL - 30)
    return image + art.label(name[-28:], x + CELL / 2, y + CELL - 14, 12, art.PLUM)


def write_png(svg, width, height, file):
    rsvg, cairo = ctypes.CDLL("librsvg-2.so.2"), ctypes.CDLL("libcairo.so.2")
    for maker in (rsvg.rsvg_handle_new_from_data, cairo.cairo_image_surface_create, cairo.cairo_create):
        maker.restype = ctypes.c_void_p
    handle = ctypes.c_void_p(rsvg.rsvg_handle_new_from_data(svg, ctypes.c_size_t(len(svg)), None))
    surface = ctypes.c_void_p(cairo.cairo_image_surface_create(0, width, height))
    context = ctypes.c_void_p(cairo.cairo_create(surface))
    drawn = rsvg.rsvg_handle_render_document(handle, context, (ctypes.c_double * 4)(0, 0, width, height), None)
    if not drawn or cairo.cairo_surface_write_to_png(surface, bytes(file)) != 0:
        sys.exit(f"cannot draw {file}")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("content", type=Path, help="the content build's output folder")
    parser.add_argument("png", type=Path)
    parser.add_argument("patterns", nargs="+", help="sprite names, with * and ?")
    options = parser.parse_args()

    sprites = find_sprites(options.content, options.patterns)
    if not sprites:
        sys.exit("no sprite matches")
    width, height = CELL * min(len(sprites), COLUMNS), CELL * math.ceil(len(sprites) / COLUMNS)
    cells = (cell(index, *sprite) for index, sprite in enumerate(sprites.items()))
    write_png(art.svg(width, height, art.rect(0, 0, width, height, "#DDE6E4"), *cells).encode(), width, height, options.png)


if __name__ == "__main__":
    main()
