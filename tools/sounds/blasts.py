"""Shots, explosions, fire and weather."""
import numpy as np

from dsp import (burst, decay, drive, glide, mix, noise, peak, resonate, reverb, sweep_noise, swell, thump, tone, vary,
                 wander)
from impacts import clicks, grit, knock, splash, swoosh


def shot(rng, size=1.0, crack=1.0, tail=0.12):
    """The bullet's crack, the muzzle's bark, the push of air, the action cycling, and the yard's echo."""
    cavity = (vary(rng, 1100) / size ** 0.5, vary(rng, 2600) / size ** 0.3)
    bark = resonate(burst(rng, 0.018 * size, 250 / size, 7000 / size ** 0.3), cavity, 0.35, 0.3)
    blast = mix(1.3 * crack * burst(rng, 0.0025, 2500, 14000),
                peak(bark),
                0.5 * burst(rng, 0.045 * size, 70, 900),
                0.9 * thump(vary(rng, 260) / size ** 0.4, 55, 0.028 * size))
    action = (vary(rng, 0.055), 0.15 * knock(rng, "machine", 0.35))
    return reverb(rng, mix(drive(blast, 4), action), tail, 0.33, 3200)


def volley(rng, count, gap, recipe, *args):
    return mix(*[(i * gap, peak(recipe(rng, *args)) * rng.uniform(0.75, 1)) for i in range(count)])


def air_shot(rng, size=1.0):
    return mix(thump(vary(rng, 330) / size, 110 / size, 0.03 * size), 0.35 * burst(rng, 0.05 * size, 1800, 9000),
               0.4 * knock(rng, "plastic", size))


def reload(rng, size=0.6):
    slide = sweep_noise(rng, 0.13, (1400, 3200), 0.3) * swell(0.13)
    return mix(clicks(rng, 2, 0.04, size), (0.08, 0.12 * slide), (vary(rng, 0.26), clicks(rng, 2, 0.03, size * 1.4)))


def ricochet(rng):
    whine = tone(glide(0.45, (vary(rng, 3800, 0.2), 2100, 1400)) * (1 + 0.02 * wander(rng, 0.45, 90)), (1, 0.2))
    return mix(knock(rng, "stone", 0.5), 0.35 * whine * decay(0.45, 0.13, 0.01))


def explosion(rng, size=1.0, debris=1.0, flame=0.0):
    seconds = 2.0 * size ** 0.7
    roll = 1 + 0.5 * wander(rng, seconds, 14)
    body = sweep_noise(rng, seconds, (vary(rng, 1300), 330, 190, 130, 100, 80), 1.3) * decay(seconds, 0.24 * size)
    rumble = noise(rng, seconds, 35, 170) * decay(seconds, 0.48 * size, 0.02)
    blast = mix(0.9 * burst(rng, 0.014, 500, 9000), body * roll, 0.6 * rumble * roll,
                2.2 * thump(vary(rng, 130), 38, 0.13 * size))
    fireball = noise(rng, seconds, 250, 2400) * swell(seconds, 0.12, 3) * decay(seconds, 0.6) * roll
    return mix(drive(blast, 3), (0.12, 0.12 * debris * grit(rng, 70, seconds * 0.7, 700, 5000)), 0.2 * flame * fireball)


def underwater_explosion(rng):
    return mix(0.3 * burst(rng, 0.25, 35, 260, 0.005), thump(110, 36, 0.18), (0.12, 0.5 * peak(splash(rng, 3, 1.5))))


def thunder(rng, seconds=4.5):
    rolls = [(rng.uniform(0.1, seconds * 0.4), rng.uniform(0.2, 0.5) * burst(rng, seconds / 11, 35, 320, 0.08))
             for _ in range(6)]
    crack = mix(grit(rng, 220, 0.45, 400, 6000) * 2.2, 0.7 * burst(rng, 0.16, 150, 2500, 0.006))
    return drive(mix(crack, *rolls), 1.6)


def rocket(rng, seconds=1.1):
    roar = sweep_noise(rng, seconds, (500, vary(rng, 2200), 1500, 900), 1.1) * (1 + 0.4 * wander(rng, seconds, 70))
    return mix(drive(air_shot(rng, 2), 2), 0.4 * roar * decay(seconds, seconds / 2.8, 0.04))


def ignite(rng, seconds=0.8):
    flare = sweep_noise(rng, seconds, (150, 800, 600, 300), 1.0) * swell(seconds, 0.18, 3)
    return mix(0.4 * flare, 0.4 * grit(rng, 25, seconds))


def sizzle(rng, seconds=0.9):
    seconds = vary(rng, seconds, 0.25)
    steam = noise(rng, seconds, vary(rng, 3500, 0.3), 11000) * (1 + 0.5 * wander(rng, seconds, 60))
    return mix(0.25 * steam * decay(seconds, seconds / 3, 0.015), 0.7 * grit(rng, 110, seconds, 2000, 10000))


def frost(rng, seconds=0.8):
    creep = sweep_noise(rng, seconds, (2000, vary(rng, 7000)), 0.4) * swell(seconds, 0.6)
    return mix(0.12 * creep, grit(rng, 80, seconds, 2500, 12000, 0.5), (seconds * 0.8, 0.7 * knock(rng, "ice")))


def zap(rng, seconds=0.35):
    arc = np.sign(tone(glide(seconds, (vary(rng, 150), 90)))) * (0.5 + 0.5 * noise(rng, seconds, 900, 8000))
    return mix(0.4 * arc * np.abs(wander(rng, seconds, 45)) * decay(seconds, seconds / 2), grit(rng, 24, seconds))


def falling_whistle(rng, seconds=1.2):
    whistle = tone(glide(seconds, (vary(rng, 2400), 1700, 800)), (1, 0.1)) * swell(seconds, 0.7)
    return mix(whistle, 0.2 * swoosh(rng, seconds, 700))
