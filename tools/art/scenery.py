"""Things that backdrops are made of. Each stands on the origin, in full colour: the maps haze them over."""

import math

from kit import Art, glow
from palette import *
from shapes import *

LEAF = "#5aa862"
SNOW = "#f6faff"
LIT = "#ffe29a"


def lit(art, shape, colour, depth):
    """Paints a shape with a shade along its lower right."""
    return art.paint(shape, colour).mark(shape - move(shape, -depth, -0.6 * depth), darker(colour, 0.18))


def hills(width, height, waves, phase=0):
    """Rolling ground that repeats after `width`; waves are (periods, amplitude)."""
    crest = [
        (x, -height - sum(size * math.sin(2 * math.pi * count * x / width + phase + count) for count, size in waves))
        for x in range(-20, width + 21, 10)
    ]
    return poly([(-20, 20)] + crest + [(width + 20, 20)])


def truss(x0, y0, x1, y1, width, bar):
    """A lattice girder."""
    length = math.hypot(x1 - x0, y1 - y0)
    bays = round(length / width)
    zigzag = [(length * i / bays, width / 2 * (-1) ** i) for i in range(bays + 1)]
    girder = line(zigzag, bar * 0.7) | box(0, -width / 2, length, width / 2).exterior.buffer(bar / 2)
    return move(turn(girder, math.degrees(math.atan2(y1 - y0, x1 - x0))), x0, y0)


def cloud(colour=PURE):
    shape = (disc(-70, -22, 44) | disc(0, -48, 64) | disc(74, -24, 46) | box(-160, -34, 170, 0, 17)) & box(
        -200, -200, 200, 0
    )
    return Art().paint(shape, colour).mark(box(-200, -12, 200, 0), mix(colour, "#2a4a8a", 0.08))


def tree():
    art = lit(Art(), poly("-16,0 -10,-190 10,-190 18,0") | line("0,-120 48,-190", 12), WALNUT, 9)
    lit(art, disc(-70, -230, 66) | disc(70, -226, 70) | disc(0, -300, 88) | disc(0, -215, 60), LEAF, 26)
    return art.mark(disc(-24, -326, 40) | disc(-82, -250, 26) | disc(20, -340, 22), lighter(LEAF, 0.18))


def bush():
    shape = (disc(-46, -16, 36) | disc(0, -34, 46) | disc(48, -16, 34)) & box(-99, -99, 99, 0)
    return lit(Art(), shape, LEAF, 14).mark(disc(-12, -52, 17) | disc(-54, -30, 10), lighter(LEAF, 0.2))


def grass():
    return Art().paint(
        poly("M-14,0 Q-14,-14 -22,-22 Q-8,-18 -5,-6 Q-6,-22 0,-34 Q6,-20 5,-6 Q10,-20 22,-24 Q14,-14 14,0"), LEAF
    )


def palm():
    art = lit(Art(), poly("M-17,0 Q-16,-200 32,-380 L50,-376 Q12,-200 17,0"), WOOD, 9)
    art.mark(repeat(line("-40,-20 70,-10", 3), 12, 0, -30), WALNUT)
    frond = poly("M0,0 Q70,-66 164,22 L134,8 128,18 104,0 96,12 70,-4 60,8 Q30,-4 0,10")
    for degrees, side in ((-52, 1), (-48, -1), (-14, 1), (-8, -1), (26, 1), (32, -1)):
        lit(art, move(scale(turn(frond, degrees), side, 1), 41, -382), mix(LEAF, TEAL, 0.3 if degrees > -20 else 0), 9)
    return art.paint(disc(30, -364, 12) | disc(54, -362, 12), WALNUT)


def pine(colour="#4b8a82"):
    art = Art().paint(box(-12, -60, 12, 0), WALNUT)
    for base, half, height in ((-44, 104, 150), (-130, 82, 130), (-208, 58, 122)):
        tier = poly([(-half, base), (half, base), (0, base - height)], 6)
        drift = box(-half, base - height, half, base - height * 0.46) | repeat(
            disc(-half, base - height * 0.46, half / 5.6), 7, half / 3
        )
        art.paint(tier, colour).mark(drift, SNOW).mark(box(0, base - height, half, base), SHADOW, 0.1)
    return art


def mountain(colour, cap):
    art = Art().paint(poly("-460,0 -230,-260 -170,-290 0,-520 120,-380 190,-340 480,0", 8), colour)
    art.mark(poly("-170,-290 0,-530 190,-340 110,-340 70,-280 10,-350 -50,-290 -90,-340"), cap)
    return art.mark(poly("0,-530 30,-380 -10,-290 90,-150 60,0 500,0 500,-530"), SHADOW, 0.14)


def volcano():
    art = Art().paint(disc(0, -470, 190), glow(ORANGE, 0.6))
    art.paint(poly("M-520,0 Q-190,-150 -76,-460 Q0,-440 76,-460 Q190,-150 520,0"), "#4d3140")
    art.mark(poly("M30,-470 Q70,-180 190,0 L540,0 540,-470"), SHADOW, 0.25)
    return art.mark(
        line(
            "M-70,-458 Q0,-436 70,-458 M-24,-446 C-20,-360 -80,-330 -70,-250 Q-66,-200 -120,-150 "
            "M26,-446 Q50,-380 36,-330",
            15,
        ),
        ORANGE,
    )


def tower_block(chance, colour, window, share):
    half, height = chance.randrange(50, 90, 10), chance.randrange(240, 560, 20)
    art = Art().paint(
        box(-half, -height, half, 0) | box(-half / 2, -height - 20, half / 4, 0) | box(-12, -height - 60, -8, 0), colour
    )
    panes = [
        box(x, y, x + 14, y + 18)
        for x in range(16 - half, half - 20, 28)
        for y in range(24 - height, -40, 38)
        if chance.random() < share
    ]
    return art.mark(union(panes), window).mark(box(half - 12, -height, half, 0), SHADOW, 0.12)


def factory():
    art = Art()
    for x, height in ((110, 470), (175, 400)):
        lit(art, poly([(x - 22, 0), (x - 14, -height), (x + 14, -height), (x + 22, 0)]), BRICK, 9)
        art.mark(repeat(box(x - 30, 24 - height, x + 30, 44 - height), 2, 0, 42), WHITE)
    art.paint(repeat(poly("-260,0 -260,-240 -150,-300 -150,0"), 3, 109.9) | box(0, -220, 240, 0), IRON)
    return art.mark(repeat(box(-236, -220, -176, -190), 3, 110), WHITE)


def crane():
    art = Art().paint(truss(0, 0, 0, -560, 40, 7) | truss(-130, -520, 380, -520, 30, 6), ACCENT)
    art.paint(
        line("M-120,-536 L0,-620 300,-536 M0,-620 L0,-560 M270,-505 L270,-380", 4) | arc(270, -364, 14, -90, 170, 7),
        GUNMETAL,
    )
    return (
        art.paint(box(-140, -512, -70, -462, 4), IRON)
        .paint(box(18, -502, 72, -456, 8), ACCENT)
        .mark(box(42, -494, 72, -472), GLASS)
    )


def water_tower():
    art = Art().paint(mirrored(line("M70,0 L48,-320 M70,0 L-58,-160 48,-320", 7)), IRON)
    lit(art, box(-74, -430, 74, -312, 14), STEEL, 24).mark(repeat(box(-80, -402, 80, -396), 2, 0, 54), IRON)
    return lit(art, poly("-86,-426 0,-478 86,-426"), BRICK, 12)


def workshop():
    wall = poly("-380,0 -380,-330 0,-440 380,-330 380,0")
    art = (
        Art()
        .paint(wall, "#7fa6b4")
        .mark(repeat(box(-366, -450, -361, 0), 26, 29), INK, 0.1)
        .mark(box(-400, -56, 400, 0), STONE)
    )
    art.mark(line("-400,-306 0,-422 400,-306", 30), SHADOW, 0.18).paint(line("-408,-324 0,-444 408,-324", 24), BRICK)
    posts = box(-318, -268, 18, 0)
    art.paint(posts, YELLOW).mark(stripes(posts, 20), GUNMETAL).paint(box(-300, -250, 0, 0), GUNMETAL)
    art.mark(box(-300, -250, 0, -74), CHROME).mark(repeat(box(-300, -232, 0, -228), 8, 0, 22), STEEL)
    art.paint(box(70, -214, 160, 0, 4), WHITE).paint(box(78, -206, 152, 0), BRICK).mark(
        box(92, -188, 138, -134, 4), GLASS
    )
    art.mark(disc(140, -100, 5), YELLOW).paint(box(200, -226, 340, -116, 4), WHITE)
    art.paint(repeat(repeat(box(208, -218, 266, -175), 2, 66), 2, 0, 51), GLASS).paint(
        box(192, -120, 348, -110, 3), STEEL
    )
    return art.paint(disc(0, -346, 52), WHITE).target(0, -346, 40)


def rotor():
    return (
        Art()
        .paint(around(poly("-3,0 -17,-76 17,-76 3,0", 3), 8) | ring(0, 0, 50, 4), CHROME)
        .paint(disc(0, 0, 11), BRICK)
    )


def wind_pump():
    art = Art().paint(mirrored(line("M56,0 L6,-420 M56,0 L-42,-120 29,-230 -17,-330", 6)), IRON)
    return art.paint(line("0,-420 110,-420", 6) | poly("80,-420 140,-450 130,-420 140,-390"), BRICK)


def height_chart():
    art = lit(Art().paint(mirrored(box(60, -40, 72, 0)), IRON), box(-90, -250, 90, -20, 8), WHITE, 6)
    art.mark(repeat(box(-90, -202, -30, -198), 4, 0, 50) | repeat(box(-90, -231, -62, -229), 21, 0, 10), GUNMETAL)
    return art.mark(ring(30, -150, 40, 11) | ring(30, -150, 19, 11) | disc(30, -150, 6), RED)


def lamp_post():
    art = Art().paint(line("M0,0 L0,-340 Q0,-390 60,-386", 10, False) | box(-12, -60, 12, 0, 3), IRON)
    return art.paint(oval(72, -372, 20, 10), LIT).paint(poly("M42,-372 Q46,-400 72,-400 Q100,-400 104,-372"), GUNMETAL)


def parasol():
    art = Art().paint(box(-4, -262, 4, 0, 3) | box(-30, -10, 30, 0, 5), WHITE)
    art.paint(poly("M-140,-186 Q-100,-252 0,-252 Q100,-252 140,-186") | repeat(oval(-112, -186, 28, 11), 5, 56), RED)
    return art.mark(mirrored(poly("M0,-256 Q24,-230 28,-186 L28,-170 84,-170 84,-186 Q66,-240 0,-256")), WHITE)


def lounger():
    art = Art().paint(line("M-96,-92 L-44,-32 92,-32 M-36,-32 L-52,-3 M66,-32 L80,-3", 7), WHITE)
    return art.paint(line("-88,-98 -38,-42 88,-42", 14), BLUE).mark(repeat(box(-70, -120, -56, 0), 6, 28), WHITE)


def lifeguard_chair():
    art = Art().paint(
        mirrored(line("56,0 32,-200 32,-270", 10, False)) | repeat(box(-46, -50, 46, -42), 3, 0, -48), WHITE
    )
    art.paint(box(-40, -282, 40, -226, 8) | box(-50, -208, 50, -192, 6), RED).mark(sized(PLUS, 0, -254, 18), WHITE)
    return art.paint(ring(0, -116, 27, 15), WHITE).mark(around(wedge(0, -116, 50, 20, 70), 4, 0, -116), RED)


def spire():
    art = Art().paint(poly("-90,0 -56,-130 -40,-150 -8,-330 18,-290 38,-150 60,-190 100,0", 3), "#54394a")
    return art.mark(poly("-8,-340 4,-170 -14,-90 10,0 120,0 120,-340"), SHADOW, 0.25).mark(
        line("-40,0 -30,-44 -42,-70 -28,-110", 4), ORANGE
    )


def dead_tree():
    boughs = line("M0,-110 L-54,-170 -62,-226 M-54,-170 L-98,-184 M4,-150 L52,-204 92,-214 M52,-204 L50,-250", 9)
    return lit(Art(), poly("-22,0 -8,-60 -8,-150 4,-264 12,-150 12,-60 26,0") | boughs, "#46303e", 5)


def warning_sign(emblem):
    art = Art().paint(box(-5, -130, 5, 0), IRON).paint(poly("0,-212 62,-106 -62,-106", 9), GUNMETAL)
    return art.paint(poly("0,-198 50,-113 -50,-113", 5), YELLOW).mark(sized(emblem, 0, -141, 21), GUNMETAL)


def snowman():
    art = Art().paint(mirrored(line("M26,-96 L70,-122 M56,-114 L60,-134", 4)), WALNUT)
    for y, radius in ((-40, 46), (-94, 34), (-140, 25)):
        art.paint(disc(0, y, radius) & box(-60, -200, 60, 0), SNOW).mark(
            disc(0, y, radius) - disc(-8, y - 6, radius), "#c8daee"
        )
    art.paint(box(-26, -124, 26, -113, 5) | box(-20, -120, -9, -86, 3), RED).paint(
        poly("8,-142 42,-135 8,-132"), ORANGE
    )
    return art.paint(
        box(-28, -164, 28, -157, 3)
        | box(-17, -192, 17, -160, 3)
        | repeat(disc(0, -147, 3), 2, 14)
        | repeat(disc(8, -98, 3.4), 2, 0, 16),
        RUBBER,
    )


def cabin():
    art = lit(Art(), box(90, -390, 136, -250), STONE, 12).paint(box(84, -402, 142, -384, 9), SNOW)
    art.paint(poly("-210,0 -210,-210 0,-350 210,-210 210,0") | repeat(box(-226, -26, 226, -2, 12), 4, 0, -52), WALNUT)
    art.mark(repeat(box(-230, -29, 230, -25), 13, 0, -26), INK, 0.22).paint(
        line("-250,-184 0,-352 250,-184", 22), darker(WALNUT)
    )
    art.paint(line("-252,-204 0,-372 252,-204", 30), SNOW).paint(box(-140, -184, -50, 0, 6), darker(WALNUT)).mark(
        disc(-66, -88, 5), BRASS
    )
    return art.paint(box(20, -180, 140, -80, 5), PINE).paint(
        repeat(repeat(box(28, -172, 77, -133), 2, 55), 2, 0, 45), LIT
    )


def container(colour):
    art = Art().paint(box(-240, -210, 240, 0, 4), colour).mark(repeat(box(-218, -192, -207, -18, 4), 18, 25), INK, 0.2)
    return art.mark(box(-240, -210, 240, -200), PURE, 0.2).mark(box(110, -170, 200, -130, 3), WHITE, 0.7)


def floodlight(lens):
    art = (
        Art()
        .paint(truss(0, 0, 0, -600, 30, 6) | box(-40, -18, 40, 0, 3), IRON)
        .paint(box(-96, -690, 96, -580, 8), GUNMETAL)
    )
    lamps = repeat(repeat(disc(-60, -660, 20), 3, 60), 2, 0, 50)
    return art.paint(lamps.buffer(4), STEEL).paint(lamps, lens)


def radio_mast():
    art = Art().paint(truss(0, 0, 0, -640, 26, 5) | box(-2, -720, 2, -640) | mirrored(line("0,-520 170,0", 2)), IRON)
    return (
        art.paint(disc(0, -722, 36), glow(RED)).paint(disc(0, -722, 7), RED).paint(wedge(44, -560, 36, 100, 280), STEEL)
    )


def orb(colour, craters=False):
    art = Art().paint(disc(0, 0, 260), glow(colour, 0.5)).paint(disc(0, 0, 70), colour)
    return art.mark(disc(-22, -18, 15) | disc(24, 10, 11) | disc(-8, 34, 8), darker(colour, 0.12)) if craters else art
