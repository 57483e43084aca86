"""Tiles for whatever is stood on, run into or sunk in. Each repeats sideways, and fills also downwards."""

import random

from kit import Art, fade
from palette import *
from shapes import *

TILE = 400
SURFACE_DEPTH = 120


def across(top, bottom):
    return box(-20, top, TILE + 20, bottom)


def wavy(top, depth, size, periods):
    """A band from `top` down to a scalloped edge."""
    pitch = TILE / periods
    return (across(top, depth) | repeat(oval(-pitch, depth, pitch * 0.42, size), periods + 3, pitch)).buffer(
        size * 0.6
    ).buffer(-size * 0.6) & across(top, 999)


def pebbles(seed, top, bottom, count, size):
    chance = random.Random(seed)
    stones = []
    for index in range(count):
        x, radius = 26 + (TILE - 52) * (index * 0.618 % 1), chance.uniform(0.4, 1) * size
        y = top + size + (bottom - top - 2 * size) * (index + 0.5) / count
        stones.append(
            turn(
                box(x - radius * 1.4, y - radius, x + radius * 1.4, y + radius, radius * 0.8),
                chance.uniform(-25, 25),
                x,
                y,
            )
        )
    return union(stones)


def fill(colour):
    art = Art().paint(across(-20, TILE + 20), colour).mark(pebbles(1, 0, TILE, 13, 12), lighter(colour, 0.06))
    return art.mark(move(pebbles(2, 0, TILE, 19, 5), 14, 0), darker(colour, 0.14))


def surface(soil):
    """The soil of the top tile; its cover is marked on by the caller."""
    return (
        Art()
        .paint(across(-20, SURFACE_DEPTH + 20), soil)
        .mark(pebbles(3, 66, SURFACE_DEPTH, 4, 7), lighter(soil, 0.06))
    )


def edged(art):
    return art.paint(across(-20, 1.6))


def slabs(soil, colour, width, trim, striped=False):
    art = surface(soil).mark(across(0, 62), darker(soil, 0.25)).mark(across(0, 52), darker(colour, 0.45))
    stones = repeat(box(1.2, -10, width - 1.2, 50, 3), TILE // width, width)
    art.mark(stones, colour).mark(stones & across(40, 52), darker(colour, 0.14)).mark(
        pebbles(4, 22, 40, 9, 1.6), darker(colour, 0.16)
    )
    art.mark(across(0, 16), trim)
    if striped:
        art.mark(repeat(poly("-40,16 -20,16 -4,0 -24,0"), 12, 40), GUNMETAL)
    return edged(art.mark(across(16, 17.4), INK, 0.5).mark(across(0, 4.6), PURE, 0.35))


def basalt(soil):
    art = surface(soil).mark(across(0, 58), darker(soil, 0.3)).mark(across(20, 48), "#c4552e")
    for left, right, depth in ((0, 90, 52), (90, 150, 44), (150, 260, 56), (260, 330, 46), (330, 400, 54)):
        art.mark(
            poly(
                [
                    (left - 1, -10),
                    (right + 1, -10),
                    (right - 2, depth - 16),
                    (right - 14, depth),
                    (left + 12, depth),
                    (left + 2, depth - 14),
                ],
                3,
            ),
            "#66505e",
        )
    return edged(art.mark(across(0, 8), "#8f7280"))


def snowfield(soil):
    art = surface(soil).mark(wavy(0, 46, 12, 4), darker(soil, 0.2)).mark(wavy(0, 36, 12, 4), "#c6daee")
    return edged(art.mark(wavy(0, 26, 10, 4), "#f6faff"))


def ice():
    art = Art().paint(across(-20, SURFACE_DEPTH + 20), fade("#cdeefa", "#7db9dd")).mark(across(0, 9), PURE, 0.8)
    art.mark(line("M70,110 L130,20 M100,110 L160,20 M290,100 L334,34", 9), PURE, 0.3)
    return edged(art.mark(line("M220,8 L210,36 228,58 220,84 M210,36 L190,48", 1.6), PURE, 0.8))


def blocks(colour, width, height, stagger):
    art = Art().paint(across(-20, TILE + 20), darker(colour, 0.2))
    for row in range(TILE // height):
        shift = -width / 2 * (row % 2) * stagger
        course = repeat(
            box(shift + 1.2, row * height + 1.2, shift + width - 1.2, (row + 1) * height - 1.2, 3),
            TILE // width + 1,
            width,
        )
        art.mark(course, colour).mark(course - move(course, 0, 4), lighter(colour, 0.14))
    return art


def lava_fill():
    art = Art().paint(across(-20, TILE + 20), "#f2622a").mark(pebbles(5, 0, TILE, 8, 17), "#ff8a2b")
    return art.mark(move(pebbles(6, 0, TILE, 13, 6), 12, 0), "#ffb23a")


def lava_surface():
    art = (
        Art()
        .paint(across(-20, SURFACE_DEPTH + 20), "#f2622a")
        .mark(wavy(0, 56, 16, 3), "#ff8a2b")
        .mark(wavy(0, 24, 10, 5), "#ffb23a")
    )
    return art.mark(wavy(0, 7, 4, 8), "#ffe680").mark(pebbles(7, 30, 110, 5, 5), YELLOW)


def water_surface():
    art = Art().paint(wavy(-20, 20, 8, 5), PURE, 0.22).paint(wavy(-20, 4, 3, 10), PURE, 0.8)
    return art.paint(line("M40,52 L96,52 M190,74 L226,74 M290,46 L350,46", 4), PURE, 0.22)


def pool_ladder():
    """Hangs from the pool's edge at the origin, into water on the right."""
    return Art().part(
        line("M-46,0 L-46,-48 C-46,-92 20,-92 20,-48 L20,190", 7) | repeat(box(0, 30, 44, 37, 3), 4, 0, 46), CHROME
    )


def diving_board():
    art = Art().part(poly("-40,0 -24,-58 44,-58 30,0", 3), WHITE).part(box(-60, -70, 260, -58, 6), BLUE)
    return art.rivets([(-10, -44), (24, -44)], 2.4, STEEL)


def gantry():
    """A walkway whose top centre is the origin."""
    art = Art().part(
        line([(-190 + 38 * i, 44 if i % 2 else 12) for i in range(11)], 6) | box(-160, 41, 160, 48, 3), IRON
    )
    deck = box(-200, 0, 200, 14, 2)
    return art.part(deck, YELLOW).mark(stripes(deck, 14), GUNMETAL)
