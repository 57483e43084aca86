"""Plain things of wood, metal, stone, glass and rubber."""

from item import Item
from kit import Art
from mechanisms import glint, tyre
from palette import *
from shapes import *


def grain(x, y, length):
    return line(
        f"M{x},{y} Q{x + length * 0.3},{y - 1.2} {x + length * 0.55},{y} Q{x + length * 0.8},{y + 1} {x + length},{y}",
        0.55,
    )


def crate():
    art = (
        Art()
        .part(box(-33, -33, 33, 33), darker(WOOD, 0.14), relief=0)
        .mark(repeat(box(-16, -35, -15.2, 35), 4, 10.4), INK, 0.6)
    )
    art.part(line("-28,28 28,-28", 10, False), WOOD).mark(turn(grain(-18, 0, 30), -45), WALNUT)
    art.part(mirrored(box(25, -34, 35, 34)), WOOD).mark(turn(grain(-14, 30, 26) | grain(-8, -30, 24), 90), WALNUT)
    art.part(repeat(box(-35, -35, 35, -25, 1), 2, 0, 60), PINE).mark(grain(-18, -29.4, 26) | grain(-6, 30, 26), WOOD)
    art.rivets([(x, y) for x in (-30, 30) for y in (-30, 30)], 1.1, STEEL)
    return Item("Crate", art).debris(6)


def plank():
    art = (
        Art()
        .part(box(-80, -6, 80, 6, 1.2), PINE)
        .mark(grain(-62, -1, 44) | grain(-22, 2, 36) | grain(34, -1, 30), WOOD)
    )
    art.mark(oval(24, 0, 3.4, 1.9) - oval(24, 0, 2.2, 1), WOOD).rivets([(-74, 0), (74, 0)], 1, IRON)
    return Item("Plank", art, -40, border=(14, 5, 14, 5)).debris(3)


def barrel():
    shape = poly("M-23,-38 Q-37,0 -23,38 L23,38 Q37,0 23,-38", 1.4)
    art = Art().part(shape, WOOD).mark(mirrored(line("M4.6,-40 Q7.6,0 4.6,40 M14,-40 Q23,0 14,40", 0.7)), INK, 0.55)
    for y in (-31, -15, 15, 31):
        art.part(rounded(shape.buffer(0.8) & box(-40, y - 2.4, 40, y + 2.4), 0.8), IRON).rivets(
            [(-12, y), (12, y)], 0.7, CHROME
        )
    return Item("Barrel", art, collider=poly("-23,-38 -30,-12 -30,12 -23,38 23,38 30,12 30,-12 23,-38")).debris(6)


def chair():
    art = Art().part(box(-18, 24, 18, 28), WALNUT).part(box(14, 0, 20, 44, 1), WOOD)
    art.part(line("M-18,44 L-18,0 Q-19,-24 -25,-46", 5.6, False), WOOD).part(line("-16.4,-16 -21,-41", 6), RED)
    art.part(box(-16, -6.6, 21, 0, 3), RED).part(box(-22, -2, 23, 4, 1.6), PINE)
    solid = poly("-28,-46 -19,-46 -13,-6 22,-6 22,44 14,44 14,4 -15,4 -15,44 -21,44 -21,0")
    return Item("Chair", art, collider=solid, seat=(2, -7)).debris(4)


def table():
    legs = mirrored(poly("46,-28 56,-28 54,38 48,38"))
    art = (
        Art()
        .part(legs, WOOD)
        .part(box(-57, -30, 57, -16, 1), WOOD)
        .inset(box(-20, -27, 20, -19, 1), darker(WOOD, 0.12))
    )
    art.rivets([(0, -23)], 1.4, BRASS).part(box(-66, -37, 66, -29, 2.4), PINE).mark(
        grain(-44, -33, 36) | grain(12, -33, 34), WOOD
    )
    return Item("Table", art, collider=box(-66, -37, 66, -22) | mirrored(box(47, -28, 55, 38))).debris(4)


def seesaw():
    base = (
        Art()
        .part(poly("0,-9 27,42 -27,42", 4) - poly("0,16 10,34 -10,34", 1.6), BLUE)
        .part(box(-34, 38, 34, 44, 2), GUNMETAL)
    )
    board = Art().part(mirrored(line("M98,-4 L98,-20 106,-20", 3)), STEEL).part(box(-140, -5, 140, 5, 3), YELLOW)
    board.mark(mirrored(box(108, -9, 150, 9)), RED).rivets([(0, 0)], 2.8, CHROME)
    item = Item("Seesaw", base, hinge=(0, 0)).piece("Board", board, pivot=(0, 0), collider=box(-140, -5, 140, 5))
    item.assembled = Art().add(base).add(board, size=0.62, degrees=-18)
    return item


def steel_beam():
    art = Art().part(box(-100, -9, 100, 9), darker(BRICK, 0.12), relief=0).mark(box(-100, -9, 100, -4), SHADOW, 0.3)
    art.part(repeat(box(-100, -11, 100, -7, 0.8), 2, 0, 18), BRICK)
    art.rivets([(side * x, y) for side in (-1, 1) for x in (94, 87) for y in (-2.6, 2.8)], 1, STEEL)
    item = Item("SteelBeam", art, -35, border=(20, 7, 20, 7))
    item.assembled = art.mapped(
        lambda shape: move(shape & box(-100, -20, -54, 20), 54.1, 0) | move(shape & box(54, -20, 100, 20), -54, 0)
    )
    return item


def copper_rod():
    art = Art().part(box(-56, -3, 56, 3), COPPER).part(mirrored(disc(57, 0, 5.4) | box(46, -4.4, 50, 4.4, 1)), BRASS)
    art.part(box(-11, -4.6, 11, 4.6, 1.6), RUBBER).mark(turn(scale(BOLT, 5.6), 70), YELLOW)
    return Item("CopperRod", art, -45, grips=[(0, 0)], collider=box(-62, -4, 62, 4))


def anvil():
    shape = poly(
        "M-32,-19 L16,-19 16,-16 42,-16 Q34,-3 14,-2 Q6,6 20,13 L22,19 -26,19 -24,13 Q-8,6 -18,-5 L-32,-9", 0.8
    )
    art = Art().part(shape, IRON).mark(box(-40, -22, 16, -15), STEEL).mark(box(-30, 12.6, 30, 13.4), INK, 0.5)
    return Item("Anvil", art)


def safe():
    art = Art().part(mirrored(box(20, 36, 31, 43, 1.4)), RUBBER).part(box(-36, -40, 36, 38, 5), "#4f8a7d")
    art.part(box(-28, -32, 28, 30, 3), "#65a596").part(repeat(box(-31, -23, -25, -11, 1.4), 2, 0, 32), STEEL)
    art.part(disc(-2, -2, 13), CHROME).mark(around(line("-2,-14 -2,-11", 0.8), 12, -2, -2)).part(
        disc(-2, -2, 6), GUNMETAL
    )
    art.part(line("19,-6 19,10", 3.6), BRASS)
    return Item("Safe", art, collider=box(-36, -40, 36, 43))


def brick():
    art = (
        Art()
        .part(box(-17, -8, 17, 8, 1.2) - disc(18, -9, 3.4), BRICK)
        .mark(repeat(box(-11.6, -2.6, -6.4, 2.6, 1.6), 3, 9), darker(BRICK, 0.45))
    )
    return Item("Brick", art, grips=[(0, 0)]).debris(3)


def concrete_block():
    art = (
        Art()
        .part(mirrored(arc(34, -32, 5, 180, 360, 1.8)), IRON)
        .part(poly("-56,-32 56,-32 60,-26 60,32 -60,32 -60,-26", 1.4), STONE)
    )
    art.mark(box(-62, -18, 62, -4), WHITE).mark(stripes(box(-62, -18, 62, -4), 9), RED).mark(
        mirrored(box(22, 24, 42, 34, 2)), GUNMETAL
    )
    art.mark(
        line("M-44,-4 L-40,5 -45,11 -42,18 M-40,5 L-33,8", 0.8)
        | disc(14, 8, 1.2)
        | disc(44, 12, 1.5)
        | disc(-12, 16, 1.1),
        INK,
        0.45,
    )
    return Item("ConcreteBlock", art, collider=box(-60, -32, 60, 32)).debris(6)


def boulder():
    art = Art().part(poly("-44,-14 -26,-38 8,-44 38,-26 47,6 32,36 -6,42 -38,28", 5), STONE)
    art.mark(poly("-44,-14 -26,-38 8,-44 16,-20 -14,-6"), lighter(STONE, 0.25)).mark(
        poly("47,6 32,36 -6,42 14,14"), darker(STONE, 0.14)
    )
    art.mark(
        line("M38,-26 L24,-12 27,-2 M24,-12 L16,-12 M-36,24 L-22,16 -14,20", 0.9) | disc(-2, 8, 1.5) | disc(3, 12, 1),
        INK,
        0.5,
    )
    return Item("Boulder", art).debris(5)


def glass_pane():
    art = Art().part(box(-7, -70, 7, 70, 1), GLASS, 0.62, relief=0.6)
    art.mark(
        union(line([(-8, y + 9), (8, y - 9)], width) for y, width in ((-44, 7), (-33, 2), (20, 4), (28, 1.6))),
        PURE,
        0.7,
    )
    item = Item("GlassPane", art).debris(6)
    item.assembled = (
        Art().part(poly("-26,-34 26,-46 26,34 -26,46", 1), GLASS, 0.8).mark(glint(-26, -46, 26, 46), PURE, 0.7)
    )
    return item


def bottle():
    shape = poly("M-2.4,-19 L-2.6,-10 Q-6.4,-7 -6.4,-2 L-6.4,19 6.4,19 6.4,-2 Q6.4,-7 2.6,-10 L2.4,-19", 1.2)
    art = Art().part(shape, "#49b878", 0.9).mark(box(-8, 2, 8, 13), BONE).mark(star(0, 7.8, 3.8, 1.7, 5), RED)
    return Item("Bottle", art.part(box(-3, -21, 3, -18, 0.8), BRASS), grips=[(0, -13)]).debris(3)


def rubber_tyre():
    tread, seam = tyre(32)
    art = Art().part(tread - disc(0, 0, 15), GUNMETAL).mark(seam | ring(0, 0, 16, 5), RUBBER)
    return Item("Tyre", art.mark(around(arc(0, 0, 21.4, -70, -25, 1.5), 2), WHITE), collider=disc(0, 0, 32))


def ball():
    art = Art().part(disc(0, 0, 22), WHITE)
    for index, colour in enumerate((RED, YELLOW, BLUE)):
        art.mark(move(turn(poly("M0,0 Q16,-12 40,-4 L24,34 Q18,6 0,0"), 120 * index), -5, -6), colour)
    return Item("Ball", art.inset(disc(-5, -6, 3), WHITE))


def bowling_ball():
    art = Art().part(disc(0, 0, 15), "#6d4fc4").mark(line("M-15,5 Q-4,-2 0,7 Q5,13 14,6", 2.4), PURPLE)
    return Item("BowlingBall", art.mark(disc(1, -7, 1.9) | disc(7, -4, 1.9) | disc(1.6, 0, 2.2)), grips=[(3, -4)])


def traffic_cone():
    art = (
        Art()
        .part(poly("-3.6,-28 3.6,-28 16,24 -16,24", 2), ORANGE)
        .mark(box(-20, -14, 20, -6) | box(-20, 3, 20, 12), WHITE)
    )
    return Item("TrafficCone", art.part(box(-22, 22, 22, 28, 1.6), RUBBER))


def rubber_duck():
    body = poly("M-16,-5 Q-9,1 -2,-2 L10,-2 C19,4 15,13 6,13 L-6,13 Q-17,11 -16,-5") | disc(6, -8, 7.6)
    art = (
        Art().part(oval(14.6, -6.4, 4.6, 2.2), ORANGE).part(body, YELLOW).mark(line("M-8,3.6 Q-4,10 4,5", 0.8), COPPER)
    )
    return Item("RubberDuck", art.paint(oval(8.4, -9.6, 1.3, 1.7)).mark(disc(8, -10.2, 0.5), PURE), grips=[(0, 4)])


def items():
    return [
        make()
        for make in (
            crate,
            plank,
            barrel,
            chair,
            table,
            seesaw,
            steel_beam,
            copper_rod,
            anvil,
            safe,
            brick,
            concrete_block,
            boulder,
            glass_pane,
            bottle,
            rubber_tyre,
            ball,
            bowling_ball,
            traffic_cone,
            rubber_duck,
        )
    ]
