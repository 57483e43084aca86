#!/usr/bin/python3
"""Plays the table of effects with drawing on and lays each tab's rows out on one sheet: before, after, and what
each check measured.

    tools/effects/contact_sheets.py build/release/bin/playtest sheets/            # every tab
    tools/effects/contact_sheets.py build/release/bin/playtest sheets/ Explosive  # one tab

Each row's script saves its pictures with `snap before` and `snap after`. The sheets are sheets/TAB.png; the pictures
and what each row printed stay in sheets/TAB/ITEM/. Needs python3-pil."""

import argparse
import subprocess
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

ROOT = Path(__file__).resolve().parents[2]
ROWS = ROOT / "tests" / "effects"
FONT = Path("/usr/share/fonts/opentype/inter/Inter-Medium.otf")
# The part of a 1280x720 screen where the rows put their things (x from -3 to 5, from the floor up), clear of the
# catalogue, the buttons and the banner.
YARD = (300, 160, 1180, 620)
SCALE = 0.55
CAPTION_WIDTH = 520
GAP = 8


def play(playtest, row, folder):
    folder.mkdir(parents=True, exist_ok=True)
    for old in folder.glob("*.png"):
        old.unlink()
    run = subprocess.run([str(playtest), "--shots", str(folder), "--print-checks", str(row)],
                         capture_output=True, text=True, check=False)
    (folder / "output.txt").write_text(run.stdout + run.stderr)
    checks = [line for line in run.stdout.splitlines() if " = " in line]
    failure = run.stderr.strip().splitlines()[-1] if run.returncode else ""
    return row.stem, checks, failure


def picture(folder, name):
    file = folder / f"{name}.png"
    width, height = round((YARD[2] - YARD[0]) * SCALE), round((YARD[3] - YARD[1]) * SCALE)
    if not file.exists():
        return Image.new("RGB", (width, height), "#40464f")
    return Image.open(file).convert("RGB").crop(YARD).resize((width, height))


def font(size):
    try:
        return ImageFont.truetype(str(FONT), size)
    except OSError:
        return ImageFont.load_default()


def sheet(tab, results, folder):
    cells = [(name, checks, failure, picture(folder / name, "before"), picture(folder / name, "after"))
             for name, checks, failure in results]
    cell_height = cells[0][3].height
    width = CAPTION_WIDTH + 2 * (cells[0][3].width + GAP) + GAP
    image = Image.new("RGB", (width, 48 + len(cells) * (cell_height + GAP)), "#1e2228")
    draw = ImageDraw.Draw(image)
    draw.text((GAP, 10), f"{tab}: before and after", fill="white", font=font(24))
    for index, (name, checks, failure, before, after) in enumerate(cells):
        top = 48 + index * (cell_height + GAP)
        colour = "#e05a4f" if failure else "#7bd389"
        draw.text((GAP, top), f"{name}  {'FAILED' if failure else 'passed'}", fill=colour, font=font(20))
        lines = checks + ([failure] if failure else [])
        for line_index, line in enumerate(lines[:9]):
            draw.text((GAP, top + 28 + line_index * 17), line[:78], fill="#d8dde4", font=font(13))
        image.paste(before, (CAPTION_WIDTH, top))
        image.paste(after, (CAPTION_WIDTH + before.width + GAP, top))
    image.save(folder.parent / f"{tab}.png")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("playtest", type=Path)
    parser.add_argument("output", type=Path)
    parser.add_argument("tabs", nargs="*", help="folders of tests/effects; all by default")
    parser.add_argument("--jobs", type=int, default=3)
    options = parser.parse_args()
    tabs = options.tabs or sorted(folder.name for folder in ROWS.iterdir() if folder.is_dir())
    with ThreadPoolExecutor(options.jobs) as pool:
        for tab in tabs:
            rows = sorted((ROWS / tab).glob("*.play"))
            results = list(pool.map(lambda row: play(options.playtest.resolve(), row, options.output / tab / row.stem),
                                    rows))
            sheet(tab, results, options.output / tab)
            for name, checks, failure in results:
                print(f"{tab}/{name}: {'FAILED ' + failure if failure else 'passed'}")
                for line in checks:
                    print(f"    {line}")


if __name__ == "__main__":
    main()
