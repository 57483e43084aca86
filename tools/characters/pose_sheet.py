"""Photographs every pose of the characters in the running game and lays the pictures out on one sheet.

Run from the repository's root after a release build:
    /usr/bin/python3 tools/characters/pose_sheet.py sheet.png [Buddy Heavy ...]

Each character hangs by its chest with gravity off, so that its limbs show only what the pose asks of the motors.
Animated poses are caught at one moment; pass --times to catch them at several.
"""

import argparse
import subprocess
import sys
import tempfile
from pathlib import Path

from make_characters import JOINTED, poses

PLAYTEST = Path("build/release/bin/playtest")
CONTACT_SHEET = Path("tools/art/contact_sheet.py")
SIZE = (1280, 720)
CROP = "500x620+0-20"


def script(characters, times, folder):
    lines = ["boot veteran"]
    for character in characters:
        for index, pose in enumerate(poses()):
            lines += ["clear", f'spawn "Character/{character}" 0 1.3 as B', "frames 2",
                      "set B/Chest Rigidbody.type Static"]
            lines += [f"set B/{limb} Rigidbody.gravityScale 0" for limb in ["Chest", *JOINTED]]
            lines += [f"set B Character.overridePoseIndex {index}", "camera 0 1.45 1.45", "wait 1.5"]
            for moment in range(times):
                lines += ["wait 0.3"] if moment else []
                lines.append(f"shot {folder}/{character}_{index:02d}_{pose['name']}_{moment}.png")
    return "\n".join(lines) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("output")
    parser.add_argument("characters", nargs="*", default=["Buddy", "Heavy"])
    parser.add_argument("--times", type=int, default=1, help="pictures of each pose, 0.3 s apart")
    options = parser.parse_args()
    with tempfile.TemporaryDirectory() as folder:
        play = Path(folder) / "poses.play"
        play.write_text(script(options.characters, options.times, folder))
        subprocess.run([PLAYTEST, f"--size={SIZE[0]}x{SIZE[1]}", play], check=True)
        shots = sorted(Path(folder).glob("*.png"))
        for shot in shots:
            subprocess.run(["convert", shot, "-gravity", "center", "-crop", CROP, "+repage", "-resize", "50%", shot],
                           check=True)
        subprocess.run([sys.executable, CONTACT_SHEET, options.output, "--width", "1700", *shots], check=True)


if __name__ == "__main__":
    main()
