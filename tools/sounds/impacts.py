"""Things that knock, break, squelch and swing. Every recipe takes a random generator first."""
from collections import namedtuple

import numpy as np

from dsp import (burst, decay, drive, glide, mix, peak, reverb, ring, scatter, sweep_noise, swell, thump, tone,
                 vary)

# pitch and tau are those of an object of size 1; ratios are its modes; grit and weight are noise and thump levels.
Material = namedtuple("Material", "pitch ratios tau grit band weight")
PLATE = (1, 1.59, 2.14, 2.65, 3.16, 4.06, 4.83, 5.9, 7.1, 8.6, 10.4, 12.9)
BAR = (1, 2.76, 4.1, 5.4, 6.9, 8.93)
MATERIALS = {
    "metal": Material(520, PLATE, 0.11, 0.30, (1500, 9000), 0.35),
    "blade": Material(1250, BAR, 0.17, 0.20, (3000, 12000), 0.12),
    "barrel": Material(135, PLATE, 0.17, 0.15, (500, 4000), 0.60),
    "machine": Material(310, PLATE, 0.035, 0.40, (700, 6000), 0.60),
    "wood": Material(310, (1, 1.72, 2.6, 3.9, 5.3), 0.024, 0.25, (500, 3200), 0.45),
    "stone": Material(640, (1, 1.43, 2.2, 3.1, 4.4), 0.009, 0.85, (350, 5200), 0.35),
    "glass": Material(1900, (1, 1.52, 2.32, 3.1, 4.25), 0.07, 0.15, (4000, 13000), 0.06),
    "ceramic": Material(1150, (1, 1.8, 2.7, 3.9), 0.028, 0.25, (2000, 9000), 0.20),
    "ice": Material(1500, (1, 1.37, 2.1, 2.9), 0.012, 0.45, (2000, 11000), 0.30),
    "plastic": Material(600, (1, 1.9, 3.3, 4.6), 0.013, 0.30, (900, 5500), 0.25),
    "rubber": Material(185, (1, 1.55, 3.4), 0.055, 0.10, (220, 1800), 0.80),
    "flesh": Material(170, (1, 1.6, 2.9), 0.018, 0.85, (350, 3200), 0.90),
    "cloth": Material(120, (1,), 0.015, 0.60, (120, 800), 0.60),
}


def modes(rng, material, size):
    pitch = vary(rng, material.pitch, 0.16) / size ** 0.8
    partials = [(vary(rng, pitch * ratio, 0.04), ratio) for ratio in material.ratios]
    return peak(mix(*[ring(min(f, 15000), material.tau * size ** 0.4 / ratio ** 0.45) *
                      rng.uniform(0.4, 1) * rng.choice((-1, 1)) / ratio ** 0.35 for f, ratio in partials]))


def knock(rng, material, size=1.0, hard=1.0):
    """One blow on a material: its modes, the noise of contact and the weight behind it."""
    m = MATERIALS[material]
    low, high = m.band
    contact = burst(rng, 0.011 * size ** 0.5, low / size ** 0.4, high * (0.3 + 0.7 * hard))
    weight = thump(vary(rng, 210) / size ** 0.4, 75 / size ** 0.3, 0.028 * size ** 0.6)
    sound = mix(modes(rng, m, size) * (0.4 + 0.6 * hard), contact * m.grit * hard, weight * m.weight * min(1, size))
    if material == "stone":
        sound = mix(sound, 0.22 * hard * grit(rng, int(14 * size) + 4, 0.16 * size ** 0.5))
    return peak(sound)


def grit(rng, count, seconds, low=1200, high=7000, falloff=2.5):
    return peak(scatter(rng, count, seconds, lambda: burst(rng, rng.uniform(0.0008, 0.003), low, high), falloff))


def drop(rng, material, size=1.0, bounces=2):
    layers, time, gap = [knock(rng, material, size)], 0.0, vary(rng, 0.11, 0.3)
    for bounce in range(1, bounces + 1):
        time += gap * 0.68 ** (bounce - 1)
        layers.append((time, knock(rng, material, size * 0.85, 0.7) * 0.45 ** bounce))
    return mix(*layers)


def strike(rng, material, size=1.0):
    """A weapon's blow: a knock with a crack on top in the material's own band, and weight as heavy as the material."""
    m = MATERIALS[material]
    low, high = m.band
    heavy = min(1.0, m.weight)
    crack = burst(rng, 0.005, max(low, 1500), high)
    blow = thump(vary(rng, 190), 60, 0.03)
    sound = mix(knock(rng, material, size), (0.25 + 0.5 * m.grit) * crack, 0.5 * heavy ** 1.5 * blow)
    if material in ("flesh", "cloth"):  # Skin slaps before the weight lands.
        sound = mix(sound, 0.5 * burst(rng, 0.007, 700, 4500))
    return drive(sound, 1.4 + 0.8 * heavy)


def shatter(rng, material, size=1.0):
    low, high = MATERIALS[material].band
    shards = scatter(rng, 34, 0.6 * size ** 0.5, lambda: knock(rng, material, rng.uniform(0.25, 0.9)), 3)
    return mix(knock(rng, material, size * 1.4), 0.3 * burst(rng, 0.06, low, high), (0.015, 0.8 * peak(shards)))


def crunch(rng, size=1.0, wet=0.0):
    """Fibres giving way one after another: bone, crust, splinters."""
    snaps = scatter(rng, 9, 0.11 * size, lambda: knock(rng, "wood", rng.uniform(0.12, 0.35)), 1.2)
    return drive(mix(0.5 * burst(rng, 0.003, 1500, 9000), peak(snaps), 0.5 * grit(rng, 26, 0.18 * size),
                     0.5 * thump(170, 70, 0.03), (0.02, wet * squelch(rng, 0.7))), 1.8)


def bubble(rng, low=350, high=1400):
    pitch = np.exp(rng.uniform(np.log(low), np.log(high)))
    tau = 0.004 + 9 / pitch
    return tone(glide(tau * 6, (pitch, pitch * rng.uniform(1.6, 2.6)))) * decay(tau * 6, tau, 0.001)


def squelch(rng, size=1.0):
    seconds = vary(rng, 0.3 * size ** 0.7, 0.2)
    path = [vary(rng, f, 0.3) / size ** 0.3 for f in (2400, 900, 1700, 600, 1100)]
    smear = sweep_noise(rng, seconds, path, 0.35) * decay(seconds, seconds / 3.5, 0.004)
    pops = scatter(rng, int(16 * size) + 3, seconds, lambda: bubble(rng, 500, 2600), 2)
    return peak(mix(0.35 * smear, 0.5 * peak(pops), 0.3 * grit(rng, 18, seconds, 2000, 8000)))


def splat(rng, size=1.0):
    return mix(knock(rng, "flesh", size), (0.006, 0.9 * squelch(rng, size)))


def tear(rng, size=1.0):
    seconds = 0.35 * size
    rip = grit(rng, 150, seconds, 500, 4500, 1.0)
    return mix(0.7 * rip, 0.6 * crunch(rng, size), (seconds * 0.3, squelch(rng, 1.6 * size)))


def swoosh(rng, seconds=0.3, pitch=900, edge=0.0):
    """Air around a swung thing; an edge adds a thin whistle."""
    seconds, pitch = vary(rng, seconds, 0.15), vary(rng, pitch, 0.15)
    path = np.array((0.4, 0.8, 1.5, 0.8, 0.45)) * pitch
    air = sweep_noise(rng, seconds, path, 0.55) + edge * sweep_noise(rng, seconds, path * 3.2, 0.08)
    return air * swell(seconds, rng.uniform(0.35, 0.5), 4)


def slash(rng, size=1.0):
    slide = sweep_noise(rng, 0.16, (6500 / size ** 0.5, 2400 / size ** 0.5), 0.3) * decay(0.16, 0.05, 0.004)
    return mix(0.3 * slide, 0.3 * knock(rng, "blade", size), (0.012, splat(rng, size * 0.8)))


def stab(rng, material):
    if material == "flesh":
        return slash(rng, 0.6)
    scrape = sweep_noise(rng, 0.12, (3800, 1300), 0.3) * decay(0.12, 0.04, 0.002)
    return mix(strike(rng, material, 0.8), 0.2 * scrape, 0.15 * knock(rng, "blade", 1.2))


def splash(rng, size=1.0, thick=1.0):
    """Something falling into a liquid; a thick one is slower and darker."""
    seconds = 0.7 * size ** 0.6
    sheet = sweep_noise(rng, seconds, np.array((1300, 3600, 2800, 2000)) / thick, 1.0)
    drops = scatter(rng, int(45 * size) + 5, seconds, lambda: bubble(rng, 450 / thick, 3000 / thick), 2.2)
    return mix(0.3 * sheet * decay(seconds, seconds / 4.5, 0.012), 0.5 * min(size, 1.5) * thump(190, 70, 0.05),
               (0.02, 0.5 * bubble(rng, 170, 300)), (0.04, 0.55 * peak(drops)))


def drip(rng):
    return mix(bubble(rng, 600, 1000), (vary(rng, 0.13, 0.3), 0.5 * bubble(rng, 800, 1500)))


def squirt(rng, spurts=2, size=1.0):
    """Blood forced out of a wound: a spurt or two of wet hiss that narrows as the pressure drops, then a patter."""
    layers, time = [], 0.0
    for spurt in range(spurts):
        seconds = vary(rng, 0.2 * size, 0.2)
        path = [vary(rng, f, 0.2) for f in (700, 2300, 3100, 1500)]
        jet = sweep_noise(rng, seconds, path, 0.55) * swell(seconds, 0.12, 1.5)
        gurgle = scatter(rng, 7, seconds, lambda: bubble(rng, 280, 1000), 1)
        layers.append((time, 0.7 ** spurt * mix(0.65 * jet, 0.45 * peak(gurgle))))
        time += seconds * vary(rng, 1.2, 0.1)
    patter = scatter(rng, 9, 0.3, lambda: bubble(rng, 600, 1600), 2)
    return mix(*layers, (time * 0.75, 0.3 * peak(patter)))


def spatter(rng, size=1.0):
    """A splat thrown wide: the blow, then droplets landing all around."""
    droplet = lambda: mix(0.4 * burst(rng, 0.002, 800, 5000), bubble(rng, 500, 1800))
    drops = scatter(rng, int(16 * size) + 4, 0.45 * size ** 0.5, droplet, 1.8)
    return mix(splat(rng, size), (0.05, 0.6 * peak(drops)))


def pluck(rng, pitch, tau=0.25, bend=1.0):
    seconds = tau * 5
    frequency = glide(seconds, (pitch * bend, pitch, pitch, pitch))
    return peak(mix(*[tone(frequency * k) * decay(seconds, tau / k ** 0.7) * rng.uniform(0.5, 1) / k
                      for k in range(1, 12)]))


def twang(rng, pitch=160, tau=0.09):
    """A taut string let go, or snapping."""
    return mix(0.4 * burst(rng, 0.004, 1500, 9000), pluck(rng, vary(rng, pitch, 0.25), tau, 1.7),
               0.15 * swoosh(rng, 0.16, 2200))


def guitar(rng, blow, pitch=110, overdrive=1.0):
    """An instrument knocked about: the blow, with its strings left ringing."""
    strings = mix(*[(rng.uniform(0, 0.03), pluck(rng, vary(rng, pitch * r, 0.02))) for r in (1, 1.335, 1.78, 2.24)])
    return mix(peak(blow(rng, "wood", 1.3)), 0.55 * drive(strings, overdrive))


def boing(rng, pitch=220):
    seconds = 0.55
    wobble = 1 + 0.22 * np.sin(glide(seconds, (8, 60))) * decay(seconds, 0.3)
    return tone(glide(seconds, (vary(rng, pitch), pitch * 1.9)) * wobble, (1, 0.4, 0.2)) * decay(seconds, 0.13, 0.004)


def pop(rng, pitch=500):
    return mix(0.4 * burst(rng, 0.004, 600, 7000), bubble(rng, pitch * 0.9, pitch * 1.1))


def clicks(rng, count=2, gap=0.07, size=0.4, material="machine"):
    """A latch, ratchet or switch."""
    return mix(*[(max(0, i + rng.uniform(-0.1, 0.1)) * gap * (i > 0),
                  knock(rng, material, vary(rng, size, 0.25)) * rng.uniform(0.6, 1)) for i in range(count)])


def distant(rng, recipe, *args):
    return reverb(rng, recipe(rng, *args) * 0.25, 0.35, 3.0, 1800)
