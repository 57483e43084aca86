#!/usr/bin/env python3
"""Records the nine video tutorials from the game itself, with a marker where a finger touches.

Each take drives `playtest` at 1280x720, saves a frame every eighth of a second, draws the fingers on the frames and
packs them into a small looping animated WebP under assets/Videos/Tutorials. Needs ImageMagick with WebP.

    tools/videos/record_tutorials.py [build/release/bin/playtest] [Type ...]
"""

import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
OUT = ROOT / "assets" / "Videos" / "Tutorials"
WIDTH, HEIGHT = 1280, 720
CLIP_WIDTH, CLIP_HEIGHT = 480, 270
FPS = 8
# The veteran's view: centred on (0, 2.5), four units above and below.
CAMERA = (0.0, 2.5, 4.0)

SLOT = "Ui/MainScreen/LeftPanel/HorizontalGroup/List/Scroll/Viewport/Content"
TABS = "Ui/MainScreen/LeftPanel/HorizontalGroup/TabsBlock/TabsRoot"

# A take is a list of steps. Points are world units ("w", x, y) or screen pixels ("p", x, y).
#   ("run", command)          a playtest command, filmed as nothing
#   ("film", seconds)         frames of whatever happens
#   ("down", finger, point)   ("move", finger, point, seconds)   ("up", finger)
#   ("tap", point)            a short touch
TAKES = {
    "MovingObjects": [
        ("run", f"press {TABS}/CharacterTab"), ("film", 0.5),
        ("down", 0, ("p", 179, 80)), ("move", 0, ("p", 330, 90), 0.3), ("move", 0, ("w", 1, 3), 0.7), ("up", 0),
        ("film", 1.5),
        ("down", 0, ("w", 1, 1.2)), ("move", 0, ("w", 3, 3), 1.0), ("move", 0, ("w", -1, 2.5), 1.0), ("up", 0),
        ("film", 1.5),
    ],
    "Shooting": [
        ("run", "spawn Character/Buddy 2 1"), ("run", "spawn LightWeapon/Pistol -1.5 0.2 as gun"), ("film", 1.5),
        ("down", 0, ("w", -1.5, 0.15)), ("move", 0, ("w", -1.5, 1.6), 0.6), ("film", 0.4),
        ("down", 1, ("w", -0.6, 1.6)), ("film", 0.6), ("move", 1, ("w", 3.5, 1.6), 0.4), ("film", 1.0),
        ("up", 1), ("up", 0), ("film", 1.5),
    ],
    "EquipWeapon": [
        ("run", "spawn Character/Buddy 1 1"), ("run", f"press {TABS}/LightWeaponTab"), ("film", 1.5),
        ("down", 0, ("p", 179, 80)), ("move", 0, ("p", 330, 90), 0.3), ("move", 0, ("w", 1.06, 0.87), 1.0),
        ("film", 0.4), ("up", 0), ("film", 2.5),
    ],
    "GrenadeActivating": [
        # Two quick taps on the grenade light its fuse.
        ("run", "spawn Character/Buddy 2.2 1"), ("run", "spawn Explosive/Grenade 0 0.3"), ("film", 1.0),
        ("tap", ("w", 0, 0.25)), ("tap", ("w", 0, 0.25)), ("film", 3.0),
    ],
    "ContextMenu": [
        ("run", "spawn SimpleObject/Crate 1 0.6"), ("film", 1.0),
        ("tap", ("w", 1, 0.5)), ("film", 0.8), ("tap", ("p", 319, 280)), ("film", 2.5),
    ],
    "ConnectingObjects": [
        ("run", "spawn SimpleObject/Crate -1 0.6"), ("run", "spawn SimpleObject/Crate 2 0.6"), ("film", 1.0),
        ("tap", ("p", 1228, 393)), ("film", 0.6), ("tap", ("p", 779, 396)), ("film", 0.6),
        ("down", 0, ("w", -1, 0.5)), ("move", 0, ("w", 2, 0.5), 1.0), ("up", 0), ("film", 1.0),
        ("tap", ("p", 1228, 393)), ("film", 0.6), ("tap", ("p", 559, 396)), ("film", 0.6),
        ("down", 0, ("w", 2, 0.5)), ("move", 0, ("w", 3, 3), 1.0), ("up", 0), ("film", 2.0),
    ],
    "SceneCleaning": [
        ("run", "spawn Character/Buddy 1 1"), ("run", "spawn SimpleObject/Crate -1 0.6"),
        ("run", "spawn SimpleObject/Ball 3 1"), ("film", 1.5),
        ("tap", ("p", 319, 565)), ("film", 0.8), ("tap", ("p", 400, 565)), ("film", 2.0),
    ],
    "SavingObjects": [
        ("run", "spawn SimpleObject/Crate 1 0.6"), ("film", 1.0),
        ("tap", ("w", 1, 0.5)), ("film", 0.8), ("tap", ("p", 319, 280)), ("film", 0.8),
        ("tap", ("p", 373, 128)), ("film", 2.5),
    ],
    "Scaling": [
        ("run", "spawn SimpleObject/Crate 1 0.6"), ("film", 1.0),
        ("tap", ("w", 1, 0.5)), ("film", 0.8), ("tap", ("p", 319, 280)), ("film", 0.8),
        ("tap", ("p", 373, 208)), ("film", 0.8),
        ("down", 0, ("w", 2.2, 0.37)), ("move", 0, ("w", 3.2, 0.37), 1.0), ("up", 0), ("film", 0.5),
        ("down", 0, ("w", 1, 1.57)), ("move", 0, ("w", 1, 2.6), 1.0), ("up", 0), ("film", 2.0),
    ],
}


def pixels(point):
    kind, x, y = point
    if kind == "p":
        return x, y
    cx, cy, half = CAMERA
    scale = HEIGHT / (2 * half)
    return round(WIDTH / 2 + (x - cx) * scale), round(HEIGHT / 2 - (y - cy) * scale)


def script(take, frames, fps=FPS):
    """The playtest commands of a take, and for each frame the points that fingers touch."""
    # The banner is an advert, not part of the lesson.
    lines = ["boot veteran", "destroy BannerStrip", "wait 0.5"]
    fingers = {}
    touches = []

    def film(seconds):
        for _ in range(max(1, round(seconds * fps))):
            lines.append(f"wait {1 / fps:.4f}")
            lines.append(f"shot {frames}/{len(touches):04d}.png")
            touches.append(list(fingers.values()))

    for step in take:
        kind = step[0]
        if kind == "run":
            lines.append(step[1])
        elif kind == "film":
            film(step[1])
        elif kind == "down":
            fingers[step[1]] = pixels(step[2])
            lines.append("finger {} down {} {}".format(step[1], *fingers[step[1]]))
            film(1 / fps)
        elif kind == "move":
            finger, target, seconds = step[1], pixels(step[2]), step[3]
            start = fingers[finger]
            count = max(1, round(seconds * fps))
            for i in range(1, count + 1):
                at = tuple(round(a + (b - a) * i / count) for a, b in zip(start, target))
                lines.append("finger {} move {} {} {:.4f}".format(finger, *at, 1 / fps))
                fingers[finger] = at
                lines.append(f"shot {frames}/{len(touches):04d}.png")
                touches.append(list(fingers.values()))
        elif kind == "up":
            lines.append(f"finger {step[1]} up")
            del fingers[step[1]]
        elif kind == "tap":
            at = pixels(step[1])
            fingers["tap"] = at
            film(1 / fps)
            del fingers["tap"]
            lines.append("tap {} {}".format(*at))
    return "\n".join(lines) + "\n", touches


def record(playtest, name, take, out=OUT, clip_size=(CLIP_WIDTH, CLIP_HEIGHT), fps=FPS, quality=45):
    with tempfile.TemporaryDirectory() as folder:
        frames = Path(folder)
        text, touches = script(take, frames, fps)
        subprocess.run([playtest, "--size", f"{WIDTH}x{HEIGHT}", "-"], input=text, text=True, check=True,
                       cwd=ROOT)
        marked = []
        for index, points in enumerate(touches):
            source = frames / f"{index:04d}.png"
            target = frames / f"m{index:04d}.png"
            draw = []
            for x, y in points:
                draw += ["-fill", "#ffffff90", "-stroke", "#1b1f2e", "-strokewidth", "5",
                         "-draw", f"circle {x},{y} {x + 34},{y}"]
            subprocess.run(["convert", source, *draw, "-resize", "{}x{}".format(*clip_size), target], check=True)
            marked.append(target)
        out.mkdir(parents=True, exist_ok=True)
        clip = out / f"{name}.webp"
        subprocess.run(["convert", "-delay", str(round(100 / fps)), "-loop", "0", *marked, "-quality", str(quality),
                        "-define", "webp:method=6", clip], check=True)
        print(f"{clip.relative_to(ROOT)}: {len(marked)} frames, {clip.stat().st_size // 1024} KiB")


def main():
    args = sys.argv[1:]
    playtest = args.pop(0) if args and "/" in args[0] else str(ROOT / "build" / "release" / "bin" / "playtest")
    for name in args or TAKES:
        record(playtest, name, TAKES[name])


if __name__ == "__main__":
    main()
