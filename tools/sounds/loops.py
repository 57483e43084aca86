"""Sounds that repeat without a seam, and the starts and stops made from them."""
import numpy as np

from blasts import shot
from dsp import (band, burst, clock, curve, decay, drive, hum, mix, noise, peak, replay, resonate, ring, saw, scatter,
                 swell, unit, vary, wander, wrap)
from impacts import MATERIALS, bubble, clicks, grit, knock


def crackle(rng, seconds, per_second, low=1200, high=7000):
    return peak(wrap(grit(rng, int(per_second * seconds), seconds, low, high, 0), seconds))


def bubbles(rng, seconds, per_second, low, high):
    return unit(wrap(scatter(rng, int(per_second * seconds), seconds, lambda: bubble(rng, low, high)), seconds))


def pulses(seconds, per_second, pulse):
    count = round(per_second * seconds)
    return unit(wrap(mix(*[(i * seconds / count, pulse(i)) for i in range(count)]), seconds))


def fire(rng, roar=0.5, seconds=3.0):
    flames = noise(rng, seconds, 60, 350 + 900 * roar) * (1 + 0.5 * wander(rng, seconds, 11))
    return flames + 0.3 * roar * noise(rng, seconds, 1500, 6000) + (7 - 5 * roar) * crackle(rng, seconds, 22)


def hiss(rng, pitch=4500, spatter=0.0, seconds=2.0):
    jet = noise(rng, seconds, vary(rng, pitch) / 2, pitch * 2) * (1 + 0.12 * wander(rng, seconds, 25))
    return jet + 0.25 * noise(rng, seconds, 150, 700) + 8 * spatter * crackle(rng, seconds, 120, 2000, 10000)


def stream(rng, pitch=1200, spray=0.4, seconds=2.5):
    return (bubbles(rng, seconds, 170, pitch / 2.5, pitch * 2.5) +
            spray * noise(rng, seconds, pitch, pitch * 6) * (1 + 0.3 * wander(rng, seconds, 18)))


def boil(rng, pitch=400, per_second=45, seconds=3.0):
    return (bubbles(rng, seconds, per_second, pitch / 2, pitch * 2.5) + 0.35 * noise(rng, seconds, 50, pitch / 2) +
            0.06 * noise(rng, seconds, 3000, 9000))


def lava(rng):
    return boil(rng, 130, 7, 6.0) + 0.6 * fire(rng, 0.05, 6.0)


def waves(rng, seconds=6.0, rate=0.9):
    lapping = (0.55 + 0.45 * wander(rng, seconds, rate)) ** 2
    return lapping * (noise(rng, seconds, 180, 1300) + 0.6 * bubbles(rng, seconds, 45, 300, 1500))


def rain(rng, seconds=6.0):
    sheet = noise(rng, seconds, 700, 6000, 1) * (1 + 0.15 * wander(rng, seconds, 1))
    return (sheet + 0.4 * noise(rng, seconds, 80, 500) + 6 * crackle(rng, seconds, 160, 1500, 8000) +
            0.2 * bubbles(rng, seconds, 25, 1200, 3500))


def wind(rng, seconds=8.0, howl=0.5):
    layers = [(noise(rng, seconds, 70, 450), 1.0), (noise(rng, seconds, 500, 1800), 0.3),
              (noise(rng, seconds, 480, 540, 8), howl), (noise(rng, seconds, 700, 770, 8), howl * 0.6)]
    return sum(x * level * (0.6 + 0.4 * wander(rng, seconds, 0.7)) ** 2 for x, level in layers)


def slide(rng, material, seconds=2.0):
    m = MATERIALS[material]
    rubbing = noise(rng, seconds, m.band[0] / 3, m.band[1] / 1.5) * (1 + 0.6 * wander(rng, seconds, 55))
    body = unit(resonate(rubbing, [m.pitch * ratio for ratio in m.ratios], 0.002 / m.tau + 0.01, 0.15))
    return body + 5 * m.grit * crackle(rng, seconds, 90, *m.band)


def engine(rng, firing=40, pitch=300, rasp=0.4, seconds=2.0):
    """A piston engine: one resonant puff per firing, with mechanical rasp between them."""
    def puff(i):
        return rng.uniform(0.7, 1) * (1 - 0.25 * (i % 2)) * mix(
            ring(pitch * 0.4, 0.012), 0.7 * ring(pitch, 0.007), 0.4 * ring(pitch * 2.7, 0.004),
            0.5 * rasp * burst(rng, 0.004, 600, 5000))
    return drive(pulses(seconds, firing, puff) + 0.3 * rasp * noise(rng, seconds, 1500, 6000), 2)


def motor(rng, pitch=180, rasp=0.2, seconds=2.0):
    vibrato = 0.006 * wander(rng, seconds, 6)
    return (unit(hum(seconds, pitch, saw(9), vibrato)) + 0.25 * hum(seconds, pitch * 6.3, (1, 0.3), vibrato) +
            rasp * noise(rng, seconds, pitch * 3, 7000) * (1 + 0.6 * hum(seconds, pitch / 6)))


def cutting(rng, wet=0.0):
    return unit(engine(rng, 135, 520, 0.8)) + 0.35 * motor(rng, 690, 1.2) + wet * bubbles(rng, 2.0, 90, 300, 1800)


def jet(rng, seconds=3.0):
    whine = hum(seconds, 2300, (1, 0.35), 0.002 * wander(rng, seconds, 5)) + 0.5 * hum(seconds, 3470)
    return (noise(rng, seconds, 60, 900) * (1 + 0.2 * wander(rng, seconds, 30)) +
            0.45 * noise(rng, seconds, 900, 6000, 1) + 0.13 * whine)


def electricity(rng, pitch=100, arcs=1.0, seconds=2.0):
    gate = np.maximum(0, hum(seconds, pitch)) ** 4 * (0.6 + 0.4 * wander(rng, seconds, 14))
    return (0.6 * unit(hum(seconds, pitch, saw(24))) + 1.6 * arcs * gate * noise(rng, seconds, 1200, 8000) +
            4 * arcs * crackle(rng, seconds, 25, 2000, 10000))


def creak(rng, material, per_second=38, seconds=2.0):
    """Stick and slip under tension."""
    rate = per_second * (1 + 0.5 * wander(rng, seconds, 2))
    slips = np.diff(np.floor(np.cumsum(rate) * seconds / len(rate)), prepend=0) * rng.uniform(0.5, 1, len(rate))
    body = wrap(knock(rng, material, 0.7, 0.5), seconds)
    return band(np.fft.irfft(np.fft.rfft(slips) * np.fft.rfft(body), len(slips)), 200)


def rotor(rng, per_second=8, pitch=900, seconds=1.0):
    return noise(rng, seconds, pitch / 2, pitch * 1.5) * (0.55 + 0.45 * hum(seconds, per_second)) ** 3


def gunfire(rng, per_second=22, seconds=1.0):
    return pulses(seconds, per_second, lambda i: shot(rng, 0.7, 1, 0.06))


def clockwork(rng, per_second=8, seconds=1.0):
    return pulses(seconds, per_second, lambda i: knock(rng, "machine", 0.3 + 0.1 * (i % 2)))


def steady_beep(rng, pitch=960):
    return hum(0.5, pitch, (1, 0, 0.12))


def siren(rng, seconds=2.0):
    return hum(seconds, 620, (1, 0.5, 0.3, 0.1), 0.25 * np.sin(2 * np.pi * clock(seconds) / seconds))


def start(rng, loop, *args):
    """The loop winding up after a click."""
    seconds = vary(rng, 0.7)
    rise = replay(peak(loop(rng, *args)), seconds, (0.35, 0.85, 1.15, 1)) * swell(seconds, 0.55, 1)
    return mix(0.4 * clicks(rng, 1), rise)


def stop(rng, loop, *args):
    seconds = vary(rng, 0.8)
    return replay(peak(loop(rng, *args)), seconds, (1, 0.7, 0.45, 0.25)) * decay(seconds, 0.3, 0.01)


def spell(rng, seconds, loop, *args):
    """A stretch of a loop as a one-shot."""
    return replay(loop(rng, *args), seconds, (1, 1)) * curve(seconds, (0, 1, 1, 1, 0.9, 0.7, 0.3, 0))
