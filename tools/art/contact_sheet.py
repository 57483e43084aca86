#!/usr/bin/python3
"""Lays SVG files out on one PNG at their true relative size, rasterised by the loader that the game uses.

PNG files, such as screenshots, are laid out beside them as they are, scaled by the zoom."""

import argparse
import ctypes
import re
from pathlib import Path

from PIL import Image, ImageDraw


class Surface(ctypes.Structure):
    _fields_ = [
        ("flags", ctypes.c_uint32),
        ("format", ctypes.c_void_p),
        ("width", ctypes.c_int),
        ("height", ctypes.c_int),
        ("pitch", ctypes.c_int),
        ("pixels", ctypes.c_void_p),
    ]


SDL = ctypes.CDLL("libSDL2-2.0.so.0")
SDL.SDL_RWFromFile.restype = ctypes.c_void_p
SDL.SDL_RWclose.argtypes = [ctypes.c_void_p]
LOADER = ctypes.CDLL("libSDL2_image-2.0.so.0")
LOADER.IMG_LoadSizedSVG_RW.restype = ctypes.POINTER(Surface)
LOADER.IMG_LoadSizedSVG_RW.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]


def rasterise(file, zoom):
    if file.suffix.lower() == ".png":
        image = Image.open(file).convert("RGBA")
        return image.resize((max(1, round(image.width * zoom)), max(1, round(image.height * zoom))))
    size = re.search(r'width="([\d.]+)" height="([\d.]+)"', Path(file).read_text()).groups()
    stream = SDL.SDL_RWFromFile(str(file).encode(), b"rb")
    handle = LOADER.IMG_LoadSizedSVG_RW(stream, *(max(1, round(float(side) * zoom)) for side in size))
    SDL.SDL_RWclose(stream)
    surface = handle.contents
    pixels = ctypes.string_at(surface.pixels, surface.pitch * surface.height)
    image = Image.frombytes("RGBA", (surface.width, surface.height), pixels, "raw", "RGBA", surface.pitch)
    SDL.SDL_FreeSurface(handle)
    return image


def lay_out(files, zoom, width, background):
    gap, caption = 8, 14
    x, y, row_height, placed = gap, gap, 0, []
    for file in files:
        image = rasterise(file, zoom)
        cell = max(image.width, 6 * len(file.stem))
        if x + cell > width:
            x, y, row_height = gap, y + row_height + caption + gap, 0
        placed.append((file.stem, image, x, y))
        x, row_height = x + cell + gap, max(row_height, image.height)
    sheet = Image.new("RGBA", (width, y + row_height + caption + gap), background)
    for name, image, x, y in placed:
        sheet.alpha_composite(image, (x, y + caption))
        ImageDraw.Draw(sheet).text((x, y), name, fill="white")
    return sheet


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("output")
    parser.add_argument("files", nargs="+", type=Path)
    parser.add_argument("--zoom", type=float, default=1, help="pixels per SVG unit")
    parser.add_argument("--width", type=int, default=1900)
    parser.add_argument("--background", default="#78879b")
    options = parser.parse_args()
    lay_out(options.files, options.zoom, options.width, options.background).save(options.output)


if __name__ == "__main__":
    main()
