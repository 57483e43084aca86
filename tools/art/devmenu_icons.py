#!/usr/bin/env python3
"""Draws the tab icons of the developer menu into assets/Sprites/Ui/DevMenu, named as the menu looks them up."""

import pathlib
import shutil

ROOT = pathlib.Path(__file__).resolve().parents[2]
ICONS = ROOT / "assets/Sprites/Ui/Icons"
OUT = ROOT / "assets/Sprites/Ui/DevMenu"

INK = "#1b1f2e"
LIGHT = "#f4f2ec"
STROKE = f'stroke="{INK}" stroke-width="4.6" stroke-linejoin="round" stroke-linecap="round"'

# Icons that the game already has under another name.
COPIED = {"cart": "Cart", "cross": "Close", "gear": "Settings"}

DRAWN = {
    "home": f"""
<path fill="{LIGHT}" {STROKE} d="M64 12 L118 58 L104 58 L104 116 L24 116 L24 58 L10 58 Z"/>
<path fill="#d9773f" {STROKE} d="M52 116 L52 78 L76 78 L76 116 Z"/>""",
    "dice": f"""
<rect x="14" y="14" width="100" height="100" rx="20" fill="{LIGHT}" {STROKE}/>
<circle cx="40" cy="40" r="9" fill="{INK}"/><circle cx="64" cy="64" r="9" fill="{INK}"/>
<circle cx="88" cy="88" r="9" fill="{INK}"/><circle cx="88" cy="40" r="9" fill="{INK}"/>
<circle cx="40" cy="88" r="9" fill="{INK}"/>""",
    "flask": f"""
<path fill="{LIGHT}" {STROKE} d="M48 10 L80 10 L80 20 L74 20 L74 50 L112 108 Q116 118 104 118 L24 118 Q12 118 16 108 L54 50 L54 20 L48 20 Z"/>
<path fill="#b4f04a" {STROKE} d="M40 76 L88 76 L108 108 Q110 112 104 112 L24 112 Q18 112 20 108 Z"/>
<circle cx="58" cy="94" r="6" fill="{LIGHT}"/><circle cx="76" cy="100" r="4" fill="{LIGHT}"/>""",
    "image": f"""
<rect x="10" y="20" width="108" height="88" rx="10" fill="#62e6ff" {STROKE}/>
<circle cx="86" cy="46" r="11" fill="#ffcb38" {STROKE}/>
<path fill="#58c45a" {STROKE} d="M14 104 L48 58 L72 88 L86 72 L114 104 Z"/>""",
    "images": f"""
<rect x="30" y="10" width="88" height="72" rx="10" fill="{LIGHT}" {STROKE}/>
<rect x="10" y="40" width="88" height="76" rx="10" fill="#62e6ff" {STROKE}/>
<circle cx="72" cy="62" r="9" fill="#ffcb38" {STROKE}/>
<path fill="#58c45a" {STROKE} d="M14 112 L40 78 L60 100 L72 88 L94 112 Z"/>""",
    "palette": f"""
<path fill="{LIGHT}" {STROKE} d="M64 10 C100 10 120 36 118 62 C116 84 98 84 86 80 C74 76 68 86 74 98 C80 110 72 118 60 118 C30 118 10 94 10 64 C10 34 32 10 64 10 Z"/>
<circle cx="40" cy="44" r="10" fill="#ec4d48" {STROKE}/><circle cx="66" cy="32" r="10" fill="#ffcb38" {STROKE}/>
<circle cx="92" cy="46" r="10" fill="#3f97f0" {STROKE}/><circle cx="34" cy="76" r="10" fill="#58c45a" {STROKE}/>""",
    "wrench": f"""
<path fill="#a7b4c6" {STROKE} d="M88 10 C70 10 58 26 62 44 L14 92 C6 100 8 112 16 118 C24 124 34 120 40 114 L84 66 C102 72 120 58 118 38 L104 52 L88 48 L82 32 L96 16 C94 12 92 10 88 10 Z"/>
<circle cx="26" cy="104" r="6" fill="{INK}"/>""",
}


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for name, source in COPIED.items():
        shutil.copyfile(ICONS / f"{source}.svg", OUT / f"{name}.svg")
    for name, body in DRAWN.items():
        svg = f'<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">{body}\n</svg>\n'
        (OUT / f"{name}.svg").write_text(svg)


if __name__ == "__main__":
    main()
