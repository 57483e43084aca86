#!/usr/bin/env python3
"""Records the README's moving picture from the game itself: a stick of dynamite between two buddies.

Drives `playtest` like the tutorial recorder and packs the frames into docs/sandbox.webp, small enough to load at
once. Needs ImageMagick with WebP.

    tools/videos/record_readme.py [build/release/bin/playtest]
"""

import sys

from record_tutorials import ROOT, record

TAKE = [
    ("run", "spawn Character/Buddy 0.2 1 as left"),
    ("run", "spawn Character/Buddy 3.4 1 mirrored as right"),
    ("run", "spawn SimpleObject/Ball 4.3 0.6"),
    ("run", "spawn SimpleObject/Crate 5.3 0.6"),
    ("run", "spawn Explosive/Dynamite 1.8 0.3 as dynamite"),
    ("run", "wait 1.5"), ("run", "use dynamite"), ("run", "wait 2.2"),
    ("film", 3.6),
]


def main():
    playtest = sys.argv[1] if len(sys.argv) > 1 else str(ROOT / "build" / "release" / "bin" / "playtest")
    record(playtest, "sandbox", TAKE, out=ROOT / "docs", clip_size=(640, 360), fps=10, quality=65)


if __name__ == "__main__":
    main()
