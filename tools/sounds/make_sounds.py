#!/usr/bin/python3
"""Synthesises the game's clips into assets/Audio, and writes assets/HierarchicalSoundsConfig.json to match.

Needs numpy and the Vorbis tools. Every clip is decoded again and checked for clipping, loudness and its loop seam.
"""
import argparse
import json
import multiprocessing
import pathlib
import re
import subprocess
import sys
import zlib

import numpy as np

import catalogue
import dsp

ASSETS = pathlib.Path(__file__).resolve().parents[2] / "assets"


def event_clip(entry):
    return f"Audio/Events/{entry.name.strip()}"


def all_clips():
    events = [(event_clip(entry), entry) for group in catalogue.EVENTS.values() for entry in group]
    return events + [(f"Audio/{entry.name}", entry) for entry in catalogue.CLIPS]


def encode(signal, file):
    file.parent.mkdir(parents=True, exist_ok=True)
    subprocess.run(["oggenc", "--quiet", "--raw", "--raw-chan=1", f"--raw-rate={dsp.RATE}", "--quality=3", "--serial=1",
                    "--output", str(file), "-"], input=(signal * 32767).astype("<i2").tobytes(), check=True)


def decode(file):
    raw = subprocess.run(["oggdec", "--quiet", "--raw", "--output", "-", str(file)], capture_output=True, check=True)
    return np.frombuffer(raw.stdout, "<i2") / 32768


def faults(signal, kind):
    if np.max(np.abs(signal)) > 0.99:
        yield "clips"
    if abs(dsp.loudness(signal) - kind.decibels) > 3:
        yield f"is at {dsp.loudness(signal):.1f} dB instead of {kind.decibels}"
    if kind.loops and abs(signal[0] - signal[-1]) > 1.25 * np.percentile(np.abs(np.diff(signal)), 99):
        yield "clicks at its seam"


def make(job):
    path, entry = job
    rng = np.random.default_rng(zlib.crc32(entry.name.encode()))
    file = ASSETS / f"{path}.ogg"
    signal = dsp.master(entry.recipe(rng, *entry.args), entry.kind.decibels, entry.kind.loops)
    encode(signal, file)
    if np.max(np.abs(decode(file))) > 0.95:  # The encoder overshoots on the sharpest cracks.
        encode(signal * 0.85, file)
    decoded = decode(file)
    measure = (entry.kind.template, dsp.loudness(decoded), np.max(np.abs(decoded)))
    return [f"{path} {fault}" for fault in faults(decoded, entry.kind)], measure


def write_events():
    def event(entry):
        config = {"name": entry.name, "template": f"Sounds/Templates/{entry.kind.template}", "clip": event_clip(entry)}
        return "      " + json.dumps({"SoundEventName": entry.name, "SoundConfigs": [config]})

    def category(name, group):
        return f'    {{"SoundCategoryName": "{name}", "Sounds": [\n' + ",\n".join(map(event, group)) + "\n    ]}"

    categories = ",\n".join(category(*item) for item in catalogue.EVENTS.items())
    (ASSETS / "HierarchicalSoundsConfig.json").write_text(
        '{\n  "//": "Made by tools/sounds/make_sounds.py.",\n  "Mixer": "Sounds/Mixer",\n'
        f'  "SoundCategories": [\n{categories}\n  ]\n}}\n')


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("pattern", nargs="?", default="", help="make only the clips whose path matches")
    parser.add_argument("--jobs", type=int, default=3)
    options = parser.parse_args()

    write_events()
    jobs = [job for job in all_clips() if re.search(options.pattern, job[0])]
    with multiprocessing.Pool(options.jobs) as pool:
        results = pool.map(make, jobs, 4)
    problems = [line for lines, _ in results for line in lines]
    for kind in sorted({kind for _, (kind, _, _) in results}):
        measures = [(level, top) for _, (name, level, top) in results if name == kind]
        levels = [level for level, _ in measures]
        print(f"{kind:>10}: {len(measures):3} clips at {min(levels):6.1f} to {max(levels):6.1f} dB, "
              f"peaks up to {20 * np.log10(max(top for _, top in measures)):5.1f} dBFS")
    print(*problems, f"{len(jobs)} clips made", sep="\n")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
