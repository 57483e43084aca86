#!/usr/bin/python3
"""Renders the logo into the picture that a phone shows while the game starts. Needs python3-pil."""

from pathlib import Path

from contact_sheet import rasterise
from PIL import Image

ASSETS = Path(__file__).resolve().parents[2] / "assets"
SIZE = (1280, 720)
BACKGROUND = "#1c2132"


def main():
    logo = rasterise(ASSETS / "Sprites/Ui/Logo.svg", 1)
    splash = Image.new("RGBA", SIZE, BACKGROUND)
    splash.alpha_composite(logo, ((SIZE[0] - logo.width) // 2, (SIZE[1] - logo.height) // 2))
    splash.convert("RGB").save(ASSETS / "res/drawable/splash.png", optimize=True)


if __name__ == "__main__":
    main()
