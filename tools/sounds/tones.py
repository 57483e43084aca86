"""Pitched sounds: the interface, voices, birds and the background music. All tunes are in C major."""
import numpy as np

from dsp import (burst, clock, curve, decay, drive, glide, mix, noise, note, peak, resonate, reverb, ring, saw, scatter,
                 sweep_filter, swell, tone, unit, vary, wander, wrap)
from impacts import knock, swoosh
from loops import wind

PENTATONIC = (60, 62, 64, 67, 69, 72, 74, 76, 79, 81, 84, 86, 88, 91, 93, 96)


def mallet(pitch, tau=0.05):
    return mix(ring(pitch, tau, 0.002), 0.25 * ring(pitch * 4, tau / 4, 0.001), 0.12 * ring(pitch * 2, tau / 2))


def bell(pitch, tau=0.2):
    return mix(ring(pitch, tau, 0.002), 0.35 * ring(pitch * 2, tau / 2), 0.15 * ring(pitch * 3.01, tau / 3),
               0.08 * ring(pitch * 5.4, tau / 6))


def tap(rng, *steps):
    """Soft mallet notes in quick succession, given as steps of the scale."""
    gap, tau = vary(rng, 0.055, 0.2), vary(rng, 0.03, 0.25)
    notes = [(i * gap, mallet(vary(rng, note(PENTATONIC[s]), 0.015), tau)) for i, s in enumerate(steps)]
    return mix(0.35 * knock(rng, "plastic", 0.5, 0.6), *notes)


def jingle(rng, *steps):
    gap = vary(rng, 0.09, 0.2)
    notes = [(i * gap, bell(note(PENTATONIC[s]), 0.22 if i == len(steps) - 1 else 0.1)) for i, s in enumerate(steps)]
    return reverb(rng, mix(*notes), 0.15, 0.25, 7000)


def panel(rng, rising, seconds=0.2, pitch=700):
    """Something sliding in or out, ending on a soft note."""
    path = np.array((0.6, 1.0, 1.7) if rising else (1.7, 1.0, 0.6)) * vary(rng, pitch)
    air = sweep_filter(noise(rng, seconds), path * 1.6, 0.5) * swell(seconds, 0.6 if rising else 0.3)
    return mix(0.22 * air, 0.2 * tone(glide(seconds, path * 0.6)) * swell(seconds),
               (seconds * 0.75, 0.6 * mallet(path[-1] * 0.7, 0.025)))


def deny(rng, pitch=200):
    def buzz(f):
        return tone(glide(0.12, (f, f * 0.94)), (1, 0.3, 0.45, 0, 0.2)) * decay(0.12, 0.09, 0.004)
    pitch = vary(rng, pitch)
    return mix(buzz(pitch), (0.12, buzz(pitch * 0.8)))


def coins(rng, count=4):
    def coin():
        return bell(rng.uniform(2300, 4200), 0.045)
    return mix(coin(), scatter(rng, count, 0.06 * count ** 0.9, coin))


def sparkle(rng, seconds=0.7):
    chimes = scatter(rng, int(20 * seconds), seconds, lambda: bell(note(rng.choice(PENTATONIC[9:])), 0.06), 1.5)
    return reverb(rng, chimes, 0.18, 0.5, 9000)


def paper(rng, seconds=0.22):
    return swoosh(rng, seconds, 3000) if seconds < 0.15 else mix(swoosh(rng, seconds, 2600),
                                                                 (seconds * 0.7, 2 * knock(rng, "cloth", 0.4)))


def beeps(rng, pitches, length=0.07, gap=0.11):
    def beep(f):
        return tone(glide(length, (f, f)), (1, 0, 0.2)) * curve(length, (0, 1, 1, 1, 1, 1, 1, 0.8, 0))
    return mix(*[(i * gap, beep(f)) for i, f in enumerate(pitches)])


def ping(rng):
    return reverb(rng, ring(1480, 0.07, 0.003), 0.16, 0.5)


def squeak(rng, pitches, seconds=0.3, rough=0.03):
    frequency = glide(seconds, [vary(rng, p, 0.15) for p in pitches]) * (1 + rough * wander(rng, seconds, 60))
    return band_limited_voice(frequency) * swell(seconds, 0.3, 1)


def band_limited_voice(frequency):
    return resonate(tone(frequency, saw(30)), (500, 1400), 0.6, 0.05)


def choir(rng, seconds=1.6):
    voices = sum(tone(note(n) * (1 + 0.008 * wander(rng, seconds, 6)), saw(14)) for n in (60, 67, 72, 76) * 2)
    return reverb(rng, resonate(voices, (800, 1150, 2900), 0.2, 0.03) * swell(seconds, 0.35), 0.25, 0.6)


VOWELS = ((800, 1200), (530, 1850), (320, 2300), (500, 900), (350, 800))


def robot(rng, contour, syllables=3, pace=0.13, tremble=0.0):
    """Wordless babble of a small machine; the pitch contour carries the mood."""
    count = syllables + int(rng.integers(0, 2))
    pitches = np.interp(np.linspace(0, 1, count + 1), np.linspace(0, 1, len(contour)), contour)
    layers, time = [], 0.0
    for i in range(count):
        seconds = vary(rng, pace, 0.3) * (2 if i == count - 1 else 1)
        frequency = glide(seconds, (vary(rng, pitches[i], 0.08), pitches[i + 1]))
        throat = tone(frequency * (1 + tremble * np.sin(2 * np.pi * 17 * clock(seconds))), saw(16))
        first, second = (VOWELS[v] for v in rng.choice(len(VOWELS), 2, replace=False))
        vowel = sum(level * sweep_filter(throat, (first[k] * 1.25, second[k] * 1.25), 0.25)
                    for k, level in ((0, 1.0), (1, 0.6)))
        metallic = vowel * (1 + 0.35 * np.sin(2 * np.pi * 70 * clock(seconds)))
        layers += [(time, 0.25 * burst(rng, 0.006, 3000, 8000)), (time, metallic * swell(seconds, 0.25, 0.7))]
        time += seconds + 0.015
    return reverb(rng, drive(mix(*layers), 1.5), 0.02, 0.3)


def bird(rng):
    pitch, seconds = rng.uniform(2400, 3800), rng.uniform(0.06, 0.12)
    shape = rng.uniform(0.75, 1.3, 4) * pitch
    chirps = [(i * seconds * 1.6, tone(glide(seconds, shape * vary(rng, 1, 0.05))) * swell(seconds))
              for i in range(rng.integers(3, 7))]
    return reverb(rng, mix(*chirps), 0.15, 0.4, 6000)


def pad(rng, chord, seconds):
    voices = sum(tone(note(n) * (1 + 0.003 * wander(rng, seconds, 2)), (1, 0.3, 0.1, 0.04)) for n in chord * 2)
    return unit(voices) * swell(seconds, 0.4, 1.5)


def music(rng, chords, beat=0.68, density=0.5, breeze=0.03):
    """A calm bed: two bars of pad and bass per chord, a sparse mallet line over it, and a little wind."""
    span = 8 * beat
    seconds = round(span * len(chords), 2)
    rhythm = [slot for slot in range(14) if slot == 0 or rng.random() < density * (1.2 if slot % 2 == 0 else 0.5)]
    layers = []
    for index, chord in enumerate(chords):
        begin = index * span
        layers.append((begin, 0.11 * pad(rng, chord, span * 1.45)))
        layers += [(begin + b * beat, 0.3 * level * bell(note(chord[0] - 12), 0.55)) for b, level in ((0, 1), (5, 0.6))]
        step = int(rng.integers(0, len(chord)))
        for slot in rhythm:
            step = int(np.clip(step + rng.choice((-1, 1, 1, -2, 2)), 0, len(chord) - 1))
            layers.append((begin + slot * beat / 2, rng.uniform(0.14, 0.26) * mallet(note(chord[step] + 12), 0.28)))
    return peak(wrap(reverb(rng, mix(*layers), 0.5, 0.55, 3000), seconds)) + breeze * wind(rng, seconds, 0.1)
