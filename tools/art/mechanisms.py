"""Machines, lights, vehicles and vessels."""

from item import Item
from kit import Art
from palette import *
from shapes import *

DIAGONAL_DOWN = 45
LAMP_OFF = "#8fa3b3"
LAMP_ON = "#fff6c2"


def vents(x, y, length, count, pitch=3.4):
    return repeat(line([(x, y), (x + length, y)], 1.3), count, 0, pitch)


def cracks(x, y, size):
    return sized(
        line(
            "M0,0 L-0.3,-0.4 -0.25,-0.7 -0.5,-1 M0,0 L0.45,-0.25 0.6,-0.6 1,-0.7 M0,0 L0.3,0.4 0.7,0.5 0.8,0.9 "
            "M0,0 L-0.2,0.5 -0.5,0.65 -0.55,1 M0,0 L-0.55,0.05 -1,-0.2",
            0.06,
        ),
        x,
        y,
        size,
    )


def wrecked(art, x, y, size):
    """The same machine, scorched and cracked around (x, y)."""
    body = art.silhouette()
    wreck = art.recoloured(lambda colour: darker(mix(colour, "#6b6660", 0.4), 0.15))
    wreck.paint(star(x, y, size * 0.9, size * 0.5, 9, size * 0.06) & body, INK, 0.35)
    return wreck.paint((cracks(x, y, size) | star(x, y, size * 0.3, size * 0.14, 5)) & body)


def glint(left, top, right, bottom):
    """Two slanted reflections on a pane."""
    width = right - left
    return line([(left + width * 0.1, bottom), (left + width * 0.6, top)], width * 0.16) | line(
        [(left + width * 0.3, bottom), (left + width * 0.8, top)], width * 0.05
    )


def tyre(radius):
    tread = around(box(-radius * 0.11, -radius, radius * 0.11, 0, radius * 0.03), 18) | disc(0, 0, radius * 0.94)
    return tread, ring(0, 0, radius * 0.76, radius * 0.04)


def wheel(radius, colour):
    tread, seam = tyre(radius)
    art = Art().part(tread, RUBBER, relief=0).mark(seam, IRON).part(disc(0, 0, radius * 0.58), colour, relief=0)
    art.mark(around(disc(0, -radius * 0.37, radius * 0.11), 5), RUBBER)
    return art.inset(disc(0, 0, radius * 0.14), CHROME)


def jet_engine():
    def body(heat):
        art = Art().part(poly("-46,-10 -28,-16 -28,16 -46,10", 1), GUNMETAL).mark(box(-50, -20, -42, 20), heat)
        art.mark(line("M-46,-4 L-28,-6 M-46,4 L-28,6", 0.7)).part(poly("M34,-8 Q45,-5 49,0 Q45,5 34,8"), IRON)
        art.part(poly("M-30,-16 Q-4,-22 34,-20 L34,20 Q-4,22 -30,16"), CHROME).mark(box(12, -30, 22, 30), RED)
        art.mark(box(-18, -30, -17.2, 30), INK, 0.6).mark(poly("-10,-6 -2,-6 5,0 -2,6 -10,6 -3,0"), RED)
        return art.rivets([(-23, y) for y in (-11, -4, 4, 11)], 0.8, IRON).part(box(31, -21, 38, 21, 3), IRON)

    return (
        Item("JetEngine", body(IRON), -25, nozzle=(-48, 0), intake=(49, 0))
        .variant("On", body(ORANGE))
        .variant("Broken", wrecked(body(IRON), 0, 0, 18))
    )


def generator():
    def body(lamp):
        art = Art().part(repeat(box(-32, 24, -20, 31, 1.4), 2, 52), RUBBER).part(box(-18, -32, -8, -24, 1.4), RUBBER)
        art.part(box(-31, -8, 4, 24, 3), IRON).part(disc(-14, 8, 11), GUNMETAL).mark(
            around(line("-14,4 -14,0", 1.4), 10, -14, 8), STEEL
        )
        art.part(box(2, -8, 32, 24, 3), GUNMETAL).inset(box(7, -2, 27, 19, 2), PANEL_DEEP).mark(
            sized(BOLT, 17, 8.4, 8), lamp
        )
        art.part(box(-32, -26, 32, -7, 5), YELLOW).mark(vents(-23, -19.6, 22, 3), INK, 0.6).part(
            disc(20, -16.6, 3), lamp
        )
        return art.part(box(-39, -22, 39, 27, 8) - box(-35.4, -30, 35.4, 23.4, 5), RED)

    return (
        Item("Generator", body(IRON), terminal=(20, -16.6), collider=box(-39, -26, 39, 31))
        .variant("On", body(CYAN))
        .variant("Broken", wrecked(body(IRON), -4, -4, 22))
    )


def buggy():
    axles, radius = [(-78, 22), (80, 22)], 33
    art = Art().part(line("M-84,-18 L-62,-88 6,-88 52,-24 M-62,-88 L-50,-18", 5), GUNMETAL)
    art.part(line("-42,-60 -33,-12 -4,-12", 11), WALNUT).part(line("M34,-22 L19,-42 M13,-36 L24,-50", 3.2), RUBBER)
    art.part(line("-104,-18 -110,-42", 3.4), GUNMETAL).part(poly("-128,-52 -96,-46 -96,-40 -126,-42", 2), ORANGE)
    art.part(box(-112, -18, 112, 16, 6) - box(-40, -30, 30, 0), RUBBER)
    shell = poly("M-118,-26 L-52,-28 -38,-6 18,-6 34,-30 Q92,-30 120,-12 L120,12 -114,12", 3)
    art.part(shell - union(disc(x, y, radius + 3) for x, y in axles), ORANGE).mark(box(-130, -23, 130, -19), WHITE)
    art.mark(vents(-36, 1, 16, 2, 4.4), INK, 0.6).target(4, 3, 6, WHITE).part(oval(115, -12, 4.6, 6), LAMP_ON)
    hull = poly("-118,-26 -50,-28 -36,-4 20,-4 34,-30 90,-26 122,-12 122,20 -114,20")
    item = Item(
        "Buggy",
        art,
        collider=hull,
        axles=axles,
        seat=(-20, -16),
        exhaust=(-116, 10),
        lamp=(120, -12),
        rollCage=[(-84, -18), (-62, -88), (6, -88), (52, -24)],
    )
    item.piece("Wheel", Art().add(wheel(radius, WHITE), *axles[0]), collider=disc(*axles[0], radius))
    item.assembled.add(wheel(radius, WHITE), *axles[1])
    return item.variant("Broken", wrecked(art, 50, -14, 26))


def motor_wheel():
    hub = Art().part(disc(0, 0, 11), GUNMETAL).mark(sized(BOLT, 0, 0, 7.4), YELLOW)
    return Item("Wheel", wheel(36, YELLOW), collider=disc(0, 0, 36), axles=[(0, 0)]).piece("Hub", hub)


def switch():
    def body(angle, lamp):
        art = Art().part(turn(box(-1.5, -26, 1.5, 0), angle), CHROME).part(turn(disc(0, -26, 5), angle), RED)
        art.part(disc(0, 0, 9), GUNMETAL).part(poly("-18,-2 18,-2 22,12 -22,12", 1.6), YELLOW)
        return art.mark(stripes(box(-24, 7.6, 24, 13), 3)).inset(box(-6, 1, 6, 5, 2), lamp)

    base = poly("-18,-2 18,-2 22,12 -22,12") | box(-7, -8, 7, 0)
    return Item("Switch", body(-32, "#8c3038"), collider=base).variant("On", body(32, LIME))


def flashlight():
    def body(lens):
        art = Art().part(box(-2, -5.4, 3, 0, 1), RED).part(box(-17, -3.6, 9, 3.6, 1.6), YELLOW)
        art.mark(repeat(box(-13, -5, -11.6, 5), 4, 2.6), RUBBER).part(oval(17.4, 0, 2.6, 5.4), lens)
        return art.part(poly("6,-3.8 11,-6.6 17.4,-6.6 17.4,6.6 11,6.6 6,3.8", 0.8), GUNMETAL)

    return Item("Flashlight", body(LAMP_OFF), -30, grips=[(-6, 0)], lamp=(20, 0)).variant("On", body(LAMP_ON))


def work_light():
    def body(lens):
        art = (
            Art()
            .part(line("M0,-30 L0,44 M0,40 L-24,68 M0,40 L24,68", 3.6), YELLOW)
            .part(box(-4, 34, 4, 44, 1.4), RUBBER)
        )
        art.part(repeat(box(-29, 66, -19, 71, 1.4), 2, 48), RUBBER).part(oval(17, -42, 6, 17), lens)
        art.part(poly("M16,-60 C-6,-60 -20,-52 -20,-42 C-20,-32 -6,-24 16,-24"), YELLOW).mark(
            vents(-12, -46, 9, 3, 4), INK, 0.6
        )
        return art.part(box(12, -62, 17.6, -22, 2), RUBBER).part(line("3,-42 0,-20", 4), GUNMETAL)

    return (
        Item("WorkLight", body(LAMP_OFF), lamp=(23, -42))
        .variant("On", body(LAMP_ON))
        .variant("Broken", wrecked(body(LAMP_OFF), 2, -44, 15))
    )


def turret():
    base = (
        Art()
        .part(line("M0,22 L-22,34 -31,56 M0,22 L22,34 31,56", 5), IRON)
        .part(repeat(box(-38, 54, -24, 60, 2), 2, 62), RUBBER)
    )
    base.part(box(-5, 0, 5, 26), STEEL).part(box(-13, 18, 13, 33, 3), OLIVE).mark(box(-14, 24, 14, 29), YELLOW)
    base.mark(stripes(box(-14, 24, 14, 29), 2.6)).rivets([(-22, 34), (22, 34)], 1.6, CHROME)

    def head(eye):
        art = (
            Art()
            .part(box(16, -5.4, 48, -1.4), STEEL)
            .part(box(16, 0.4, 48, 4.4), STEEL)
            .part(box(43, -7, 52, 6, 1.4), GUNMETAL)
        )
        art.part(box(-31, -8, -18, 11, 2), GUNMETAL).mark(vents(-28, -3, 6, 4, 3), BRASS)
        art.part(box(0, -21, 18, -10, 3), GUNMETAL).part(disc(14, -16, 3), eye)
        art.part(poly("-21,-13 14,-13 25,-6 25,8 18,12 -21,12", 3), OLIVE).mark(vents(10, -3, 9, 3), INK, 0.6)
        return art.target(-3, 0, 6)

    item = Item("Turret", base, hinge=(0, 0))
    item.piece("Head", head(RED), pivot=(0, 0), muzzle=(55, -0.5), eye=(18, -16), ejector=(-8, -10))
    return item.piece("HeadOff", head(IRON), in_icon=False, pivot=(0, 0)).debris(3)


def tank():
    window = (-21, -34, 21, 34)
    art = Art().inset(box(*window), GLASS, 0.22).mark(box(-16, -30, -12, 30, 2) | box(-10, -30, -8.6, 30, 1), PURE, 0.5)
    art.mark(repeat(box(11, -26, 21, -25.2), 7, 0, 8.6), INK, 0.7).part(mirrored(box(21, -36, 25, 36)), IRON)
    art.part(box(-7, -51, 7, -42, 1.4), BRASS).part(poly("-28,-33 -28,-40 -20,-46 20,-46 28,-40 28,-33", 1.4), STEEL)
    art.rivets([(x, -38) for x in (-20, -7, 7, 20)], 1, IRON).part(box(-28, 33, 28, 50, 2), STEEL).inset(
        box(-17, 37, 17, 46, 1.4), PANEL_DEEP
    )
    item = Item("Tank", art, collider=box(-28, -46, 28, 50), window=window, label=(-17, 37, 17, 46), spout=(0, -51))
    item.assembled = Art().paint(box(-21, -12, 21, 34), RED).add(art)
    return item


def heart_monitor():
    screen = (-23, -16, 13, 12)
    art = (
        Art()
        .part(line("-12,-20 -10,-27 10,-27 12,-20", 3), IRON)
        .part(repeat(box(-24, 18, -15, 23, 1.2), 2, 39), RUBBER)
    )
    art.part(box(-28, -21, 28, 20, 4), WHITE).mark(box(-30, 15, 30, 22), TEAL).mark(sized(HEART, 20.6, -11, 4.4), RED)
    art.rivets([(20.6, 0), (20.6, 8)], 2, STEEL).inset(box(*screen, 2), "#12302c")
    art.mark(repeat(box(-17, -20, -16.6, 20), 5, 6) | repeat(box(-30, -9, 30, -8.6), 3, 0, 7), TEAL, 0.25)
    item = Item("HeartMonitor", art, collider=box(-28, -21, 28, 23), window=screen).variant(
        "Broken", wrecked(art, -4, -2, 17)
    )
    item.assembled.paint(line("-21,0 -13,0 -9,-11 -4,8 -1,-3 2,0 11,0", 1.5), LIME)
    return item


def television():
    screen = box(-30, -20, 17, 18, 6)

    def body(picture):
        art = Art().part(
            line("M0,-27 L-14,-46 M0,-27 L17,-43", 1) | disc(-14, -46, 1.3) | disc(17, -43, 1.3), CHROME, relief=0
        )
        art.part(disc(0, -25, 6), GUNMETAL).part(mirrored(poly("18,22 26,22 28,31 24,31")), RUBBER).part(
            box(-36, -26, 36, 24, 5), WOOD
        )
        art.rivets([(26.6, -14), (26.6, -3)], 3, CHROME).paint(vents(22.6, 7, 8, 4, 3), INK, 0.7).inset(
            screen, "#46596a"
        )
        for index, colour in enumerate(picture):
            art.mark(box(-30 + 7.9 * index, -22, -21.9 + 7.9 * index, 20), colour)
        return art.mark(glint(-30, -20, 10, 18), PURE, 0.2)

    lit = body((WHITE, YELLOW, CYAN, GREEN, PINK, BLUE))
    item = Item("Television", body(()), collider=box(-36, -26, 36, 31), window=screen.bounds)
    item.assembled = lit
    return item.variant("On", lit).variant("Broken", wrecked(body(()), -6, -2, 22)).debris(4)


def fan():
    art = (
        Art()
        .part(box(-3, 0, 3, 44), STEEL)
        .part(poly("M-20,50 Q-18,39 0,39 Q18,39 20,50", 1), TEAL)
        .rivets([(0, 45)], 1.5, WHITE)
    )
    art.part(ring(0, 0, 27, 2.4), CHROME).paint(around(line("0,0 0,-26", 0.5), 16) | ring(0, 0, 15, 0.5), GUNMETAL)
    rotor = (
        Art()
        .part(around(poly("M0,0 C-14,-10 -10,-24 2,-23 C12,-22 8,-8 0,0"), 4), TEAL, relief=0)
        .inset(disc(0, 0, 4.6), WHITE)
    )
    solid = disc(0, 0, 28) | box(-3, 0, 3, 44) | box(-20, 42, 20, 50)
    return (
        Item("Fan", art, collider=solid, hinge=(0, 0)).piece("Rotor", rotor).variant("Broken", wrecked(art, 0, 42, 12))
    )


def siren():
    def body(dome, bulb):
        art = Art().part(box(-11, -16, 11, 14, 11), dome).mark(disc(0, -3, 5.4) | box(-2.4, 0, 2.4, 9), bulb)
        return art.part(box(-15, 6, 15, 15, 2), GUNMETAL).mark(repeat(box(-9, 9, -7.6, 12.4), 5, 4.2))

    return Item("Siren", body("#cf4247", "#96303d"), lamp=(0, -3)).variant("On", body("#ff6a55", LAMP_ON))


def syringe(name, colour, liquid, emblem):
    """Its caps in the palette colour nearest to its liquid, and the barrel filled with the liquid itself, so that
    four syringes lying in the yard tell apart."""
    window = (-10, -3.2, 11, 3.2)
    art = Art().paint(box(*window), liquid)
    art.part(poly("14,-0.45 29,-0.45 26.6,0.45 14,0.45"), CHROME, relief=0).part(box(-19, -1.2, -10, 1.2), WHITE)
    art.part(box(-21.4, -4.2, -18.6, 4.2, 1.2), colour).part(poly("11,-3 15.6,-1.4 15.6,1.4 11,3", 0.4), colour)
    art.inset(box(*window, 0.6), GLASS, 0.2).mark(repeat(box(2, 0.6, 2.5, 4), 4, 2.2), INK, 0.8).mark(
        line("-8,-1.8 9,-1.8", 0.7), PURE, 0.7
    )
    art.part(box(-12, -5.8, -9.8, 5.8, 1.1), colour)
    item = Item(
        name,
        art,
        DIAGONAL_DOWN,
        grips=[(-6, 0)],
        window=window,
        tip=(29, 0),
        needle=(15.6, -0.6, 29, 0.6),
        collider=box(-21.4, -3.6, 14, 3.6) | poly("14,-1.2 29,-0.6 29,0.6 14,1.2"),
    )
    badge = Art().part(disc(0, 0, 6.4), colour).mark(scale(emblem, 4), PURE)
    item.assembled = Art().add(art).add(badge, 3, -15.6, degrees=-DIAGONAL_DOWN)
    return item


# The liquids' own colours, as the game mixes and splashes them.
LIFE_SERUM = "#acffc8"
ACID = "#7d7085"
ULTRA_STRENGTH_SERUM = "#c2b6ff"
WATER_BREATHING_SERUM = "#3691f5"

SYRINGES = (
    ("LifeSyringe", TEAL, LIFE_SERUM, HEART),
    ("AcidSyringe", GREEN, ACID, SKULL),
    ("StrengthSyringe", PURPLE, ULTRA_STRENGTH_SERUM, BOLT),
    ("WaterBreathingSyringe", BLUE, WATER_BREATHING_SERUM, DROP),
)


def items():
    machines = (
        jet_engine,
        generator,
        buggy,
        motor_wheel,
        switch,
        flashlight,
        work_light,
        turret,
        tank,
        heart_monitor,
        television,
        fan,
        siren,
    )
    return [make() for make in machines] + [syringe(*row) for row in SYRINGES]
