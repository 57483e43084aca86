#!/usr/bin/env python3
"""Records the nine video tutorials from the game itself, with a marker where a finger touches.

Each take drives `playtest` at the size the tutorial windows show it, saves a frame every eighth of a second, draws
the fingers on the frames and packs them into a looping animated WebP under assets/Videos/Tutorials. Needs
ImageMagick with WebP.

    tools/videos/record_tutorials.py [build/release/bin/playtest] [Type ...]
"""

import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
OUT = ROOT / "assets" / "Videos" / "Tutorials"
# The tutorial windows show a clip about 1100 units wide, so the game is filmed at that size and the frames are
# kept as they are: the hints and the buttons' marks stay sharp.
WIDTH, HEIGHT = 1088, 612
CLIP_WIDTH, CLIP_HEIGHT = WIDTH, HEIGHT
FPS = 8
# The view a new map starts with: centred on (0, 1.6), 2.8 units above and below.
CAMERA = (0.0, 1.6, 2.8)
# A finger's marker, in pixels.
FINGER_RADIUS = 29

SLOT = "Ui/MainScreen/LeftPanel/HorizontalGroup/List/Scroll/Viewport/Content"
TABS = "Ui/MainScreen/LeftPanel/HorizontalGroup/TabsBlock/TabsRoot"

# Where the controls are at that size.
FIRST_SLOT = ("p", 152, 68)
OUT_OF_THE_LIST = ("p", 300, 80)
CONTEXT_BUTTON = ("p", 271, 238)
COMMANDS = {"first": ("p", 315, 134), "second": ("p", 315, 202), "third": ("p", 315, 270), "fourth": ("p", 315, 342)}
TOOLS_BUTTON = ("p", 1044, 334)
TOOLS = {"Move": ("p", 475, 337), "RigidWire": ("p", 600, 337)}
CLEAR, CLEAR_ALL = ("p", 271, 481), ("p", 340, 481)
SAVE_NAME, SAVE_DONE = ("p", 544, 289), ("p", 544, 415)

# A take is a list of steps. Points are world units ("w", x, y) or screen pixels ("p", x, y).
#   ("run", command)          a playtest command, filmed as nothing
#   ("film", seconds)         frames of whatever happens
#   ("down", finger, point)   ("move", finger, point, seconds)   ("up", finger)
#   ("tap", point)            a short touch
TAKES = {
    "MovingObjects": [
        ("run", f"press {TABS}/CharacterTab"), ("film", 0.5),
        ("down", 0, FIRST_SLOT), ("move", 0, OUT_OF_THE_LIST, 0.3), ("move", 0, ("w", 1, 2.5), 0.7), ("up", 0),
        ("film", 1.5),
        ("down", 0, ("w", 1, 1.0)), ("move", 0, ("w", 2.6, 2.6), 1.0), ("move", 0, ("w", -0.8, 2.2), 1.0), ("up", 0),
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
        ("down", 0, FIRST_SLOT), ("move", 0, OUT_OF_THE_LIST, 0.3), ("move", 0, ("w", 1.06, 0.87), 1.0),
        ("film", 0.4), ("up", 0), ("film", 2.5),
    ],
    "GrenadeActivating": [
        # Two quick taps on the grenade light its fuse.
        ("run", "spawn Character/Buddy 2.2 1"), ("run", "spawn Explosive/Grenade 0 0.3"), ("film", 1.0),
        ("tap", ("w", 0, 0.25)), ("tap", ("w", 0, 0.25)), ("film", 3.0),
    ],
    "ContextMenu": [
        # The machines' tab offers this one: a machine's menu has the command that switches it on.
        ("run", "spawn Mechanism/Fan 1 0.8"), ("film", 1.0),
        ("tap", ("w", 1, 0.5)), ("film", 0.6), ("tap", CONTEXT_BUTTON), ("film", 0.8),
        ("down", 0, COMMANDS["fourth"]), ("move", 0, ("p", 315, 120), 0.6), ("up", 0), ("film", 0.8),
        ("tap", COMMANDS["fourth"]), ("film", 3.0),
    ],
    "ConnectingObjects": [
        ("run", "spawn SimpleObject/Crate -1 0.6"), ("run", "spawn SimpleObject/Crate 2 0.6"), ("film", 1.0),
        ("tap", TOOLS_BUTTON), ("film", 0.6), ("tap", TOOLS["RigidWire"]), ("film", 0.6),
        ("down", 0, ("w", -1, 0.5)), ("move", 0, ("w", 2, 0.5), 1.0), ("up", 0), ("film", 1.0),
        ("tap", TOOLS_BUTTON), ("film", 0.6), ("tap", TOOLS["Move"]), ("film", 0.6),
        ("down", 0, ("w", 2, 0.5)), ("move", 0, ("w", 1.2, 2.6), 1.2), ("film", 1.0), ("up", 0), ("film", 1.5),
    ],
    "SceneCleaning": [
        ("run", "spawn Character/Buddy 1 1"), ("run", "spawn SimpleObject/Crate -1 0.6"),
        ("run", "spawn SimpleObject/Ball 3 1"), ("film", 1.5),
        ("tap", CLEAR), ("film", 0.8), ("tap", CLEAR_ALL), ("film", 2.0),
    ],
    "SavingObjects": [
        ("run", "spawn SimpleObject/Crate 1 0.6"), ("run", "spawn SimpleObject/Plank 1 1.4"), ("film", 1.0),
        ("tap", ("w", 1, 0.5)), ("film", 0.8), ("tap", CONTEXT_BUTTON), ("film", 0.8),
        ("tap", COMMANDS["second"]), ("film", 1.0),
        ("tap", SAVE_NAME), ("run", 'type "My crate"'), ("film", 1.0), ("tap", SAVE_DONE), ("film", 1.0),
        ("run", f"press {TABS}/FavoriteTab"), ("film", 2.0),
    ],
    "Scaling": [
        ("run", "spawn SimpleObject/Crate 1 0.6"), ("film", 1.0),
        ("tap", ("w", 1, 0.5)), ("film", 0.8), ("tap", CONTEXT_BUTTON), ("film", 0.8),
        ("tap", COMMANDS["third"]), ("film", 0.8),
        ("down", 0, ("w", 1.84, 0.37)), ("move", 0, ("w", 2.8, 0.37), 1.0), ("up", 0), ("film", 0.5),
        ("down", 0, ("w", 1, 1.22)), ("move", 0, ("w", 1, 2.2), 1.0), ("up", 0), ("film", 2.0),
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
                         "-draw", f"circle {x},{y} {x + FINGER_RADIUS},{y}"]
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
