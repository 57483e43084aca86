"""Particles, flashes, stains and the marks that tools put into the world. White ones are meant to be tinted."""

import random

from kit import Art, Fade, centred, glow, save
from palette import *
from shapes import *

HOT = "#fff8d6"


def white(shape, opacity=1):
    return Art().paint(shape, PURE, opacity)


def fading_right(colour=PURE, opacity=1):
    return Fade(((0, colour, opacity), (0.4, colour, opacity * 0.4), (1, colour, 0)), "across")


def puff(seed):
    chance = random.Random(seed)
    lobes = [
        disc(*polar(0, 0, 24, angle + chance.uniform(-14, 14)), chance.uniform(17, 24)) for angle in range(0, 360, 60)
    ]
    shape = union(lobes) | disc(0, 0, 26)
    return white(shape).mark(shape - move(shape, -5, -9), "#cfd2da")


def splat(seed):
    chance = random.Random(seed)
    shape = disc(0, 0, 24)
    for angle in range(0, 360, 40):
        angle += chance.uniform(-14, 14)
        shape |= taper(0, 0, 8, *polar(0, 0, chance.uniform(22, 38), angle), chance.uniform(3, 7))
        shape |= disc(*polar(0, 0, chance.uniform(39, 45), angle + 19), chance.uniform(1.2, 3.4))
    return shape.buffer(2).buffer(-2)


def burst(seed, outer, inner, tips):
    chance = random.Random(seed)
    return poly(
        [polar(0, 0, (inner if i % 2 else outer) * chance.uniform(0.72, 1), 180 * i / tips) for i in range(2 * tips)]
    )


def hot_core(shape, colours=(ORANGE, YELLOW, HOT)):
    """The shape three times, shrinking towards the origin."""
    art = Art()
    for size, colour in zip((1, 0.72, 0.42), colours):
        art.paint(scale(shape, size), colour)
    return art


def particles():
    """Each is one world unit square, so that a particle's size is its width."""
    arc_path = "-45,0 -30,-12 -20,9 -4,-15 6,12 20,-7 30,8 45,-2"
    flame = move(scale(FLAME, 48), 0, -40)
    return {
        "Flame": white(scale(FLAME, 48)),
        "FlameColoured": Art().add(hot_core(flame), 0, 40),
        "Smoke": puff(1),
        "Smoke2": puff(5),
        "SoftSmoke": Art().paint(disc(0, 0, 50), Fade(((0, PURE, 0.9), (0.5, PURE, 0.6), (1, PURE, 0)), "radial")),
        "Glow": Art().paint(disc(0, 0, 50), glow(PURE)),
        "Dot": white(disc(0, 0, 48)),
        "Spark": white(poly("M-49,0 Q20,-9 42,-5 Q54,0 42,5 Q20,9 -49,0")),
        "Sparkle": white(scale(SPARKLE, 49)),
        "Star": white(star(0, 3, 52, 25, 5, 4)),
        "Droplet": white(scale(DROP, 47)),
        "Splat": white(splat(3)),
        "Flash": white(burst(2, 50, 20, 9)),
        "Fireball": hot_core(puff(8).silhouette()),
        "Blast": hot_core(burst(4, 50, 28, 11)),
        "Bolt": white(line(arc_path, 8), 0.25).paint(line(arc_path, 3.4) | line("-4,-15 4,-28 0,-38", 2), PURE),
        "Ring": white(ring(0, 0, 46, 6)),
        "Shockwave": Art().paint(disc(0, 0, 50), Fade(((0.55, PURE, 0), (0.92, PURE, 0.8), (1, PURE, 0)), "radial")),
        "Bubble": white(disc(0, 0, 46), 0.16).paint(ring(0, 0, 45, 6) | arc(0, 0, 30, 200, 255, 8), PURE, 0.9),
        "Snow": white(scale(SNOWFLAKE, 47)),
        "Confetti": white(poly("M-40,-26 Q0,-6 40,-26 L40,20 Q0,40 -40,20")),
        "Shard": white(poly("-36,30 -8,-46 40,6 6,44")).mark(poly("-8,-46 40,6 6,44"), "#cfd2da"),
        "Rain": Art().paint(taper(0, -48, 0.4, 0, 47, 1.6), Fade(((0, PURE, 0), (1, PURE, 1)))),
        "Plus": white(scale(PLUS, 46)),
        "Leaf": white(poly("M-46,20 Q-26,-44 46,-22 Q24,46 -46,20")),
    }


def draw_jets():
    """These start at their pivot and point along +x."""
    flash = poly("0,0 5,-5 9,-15 14,-6 26,-9 24,-4 46,0 24,4 26,9 14,6 9,15 5,5")
    jet = poly("M0,-9 C30,-20 60,-8 100,0 C60,8 30,20 0,9")
    beam = Art()
    for step in range(3):
        beam.paint(poly([(0, -4), (400, -60 - 22 * step), (400, 60 + 22 * step), (0, 4)]), fading_right(opacity=0.36))
    for name, art in (
        ("MuzzleFlash", hot_core(flash)),
        ("MuzzleFlashBlue", hot_core(flash, (BLUE, CYAN, PURE))),
        ("JetFlame", hot_core(jet, (ORANGE, YELLOW, "#d8f6ff"))),
        ("LightCone", beam),
        ("Tracer", Art().paint(box(0, -2, 100, 2, 2), fading_right())),
    ):
        save(f"Vfx/{name}", art, pivot=(0, 0))


def draw_tool_marks():
    pin = Art().part(disc(0, 0, 6.1), RED).inset(disc(0, 0, 2.4), CHROME)
    save("Pin", pin, centred(14.4))
    both_ways = mirrored(poly("0,-1.3 3,-1.3 3,-4 7.6,0 3,4 3,1.3 0,1.3"))
    for name, degrees in (("Horizontal", 0), ("Vertical", 90), ("Uniform", -45)):
        save(f"Handles/Resize{name}", Art().part(disc(0, 0, 10.6), PURE).mark(turn(both_ways, degrees)), centred(24))
    save("Handles/WireEnd", Art().part(disc(0, 0, 3.8), PURE).mark(disc(0, 0, 1.3)), centred(10))
    save("Handles/StatusBarBack", Art().paint(box(-13, -3, 13, 3, 3), INK), centred(26, 6))
    save("Handles/StatusBarFill", white(box(-12, -2, 12, 2, 2)), centred(24, 4))
    coil = line("-15,8 -5,-8 5,8 15,-8 25,8 35,-8", 2.6)
    save("Handles/SpringCoil", Art().part(coil, CHROME, relief=0), (-5, -11, 20, 22))


def draw():
    for name, art in particles().items():
        save(f"Vfx/{name}", art, centred(100))
    save("Vfx/Fog", Art().paint(disc(0, 0, 100), glow(PURE, 0.7)), centred(200))
    save("Decals/Blood", white(splat(7)), centred(100))
    soot = Art().paint(disc(0, 0, 50), glow("#14121a", 0.9))
    for seed in (1, 2, 3):
        soot.paint(burst(seed, 50, 20, 14), Fade(((0, "#14121a", 0.7), (1, "#14121a", 0.05)), "radial"))
    save("Decals/BlastMark", soot, centred(100))
    draw_jets()
    draw_tool_marks()
