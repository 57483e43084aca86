"""Things to cut and hit with. The handle is on the left, the edge faces down."""

from item import Item
from kit import Art
from palette import *
from shapes import *

DIAGONAL = -45


def blade(art, outline, bevel, colour=STEEL):
    """A blade whose lower edge is ground bright."""
    shape = poly(outline)
    return art.part(shape, colour, relief=0).mark(shape - move(shape, -0.3 * bevel, -bevel), "#f1f6fb")


def wrapped(art, shape, colour, pitch=1.6):
    return art.part(shape, colour).mark(stripes(shape.buffer(1), pitch), darker(colour, 0.35))


def knife():
    art = blade(Art(), "M0,-3 L16,-3 Q21,-1.4 28,-2.6 Q24,3.6 14,3.6 L0,3.6", 2.4).mark(line("3,-1 13,-1", 0.8), IRON)
    art.part(poly("M-14,-2.6 L0,-2.6 0,2.6 Q-6,2 -9,3 Q-15,4.6 -15,0", 1), WALNUT).rivets(
        [(-11, 0.2), (-4.5, 0)], 0.65, BRASS
    )
    art.part(box(-1.2, -4.6, 1.2, 5.2, 1.2), BRASS)
    return Item(
        "Knife",
        art,
        DIAGONAL,
        grips=[(-7, 0)],
        tip=(28, -2.6),
        edge=[(2, 3.6), (18, 3.2), (28, -2.6)],
        blade=(1.2, -3, 28, 3.6),
    )


def cleaver():
    art = (
        Art()
        .part(poly("M-17,-6.4 L1,-6.4 1,-1.6 -11,-1.6 Q-17,1.6 -17,-3", 1), RED)
        .rivets([(-12, -4), (-5, -4)], 0.7, CHROME)
    )
    blade(art, "M0,-7 Q14,-6.6 27,-8.4 Q29,0 27.6,8 Q14,10 0,8.6", 3.4).inset(disc(22.6, -3.6, 1.4), GUNMETAL)
    return Item("Cleaver", art, -30, grips=[(-8, -4)], tip=(27.6, 8), edge=[(0, 8.6), (27.6, 8)], blade=(0, -8, 28, 9))


def machete():
    art = blade(Art(), "M0,-2.8 L40,-3.4 Q50,-4 57,-6.4 Q54,6.6 38,6 Q18,3.4 0,3", 2.6, IRON).mark(
        line("5,-1 34,-1", 0.8), GUNMETAL
    )
    art.part(poly("M-17,-2.8 L1,-3.2 1,4.4 -2,2.6 -12,2.6 Q-18,7.6 -18,1", 0.9), OLIVE)
    art.rivets([(-13, 0), (-8, 0), (-3, 0)], 0.6, CHROME)
    return Item(
        "Machete",
        art,
        DIAGONAL,
        grips=[(-8, 0)],
        tip=(57, -6.4),
        edge=[(2, 3), (42, 6), (57, -6.4)],
        blade=(1, -4, 57, 6),
    )


def sword():
    art = Art().part(poly("0,-4.2 72,-3.6 84,0 72,3.6 0,4.2"), "#f1f6fb", relief=0).mark(box(0, 0, 90, 9), STEEL)
    art.mark(taper(2, 0, 1.1, 56, 0, 0.4), IRON)
    wrapped(art, box(-17, -2.2, 0, 2.2), BLUE).part(disc(-19, 0, 3.6), BRASS)
    art.part(line("M2,-11 Q-3,0 2,11", 3.4) | disc(-0.4, 0, 3.4), BRASS).inset(disc(-0.4, 0, 1.5), RED)
    return Item(
        "Sword", art, DIAGONAL, grips=[(-9, 0)], tip=(84, 0), edge=[(3, 4.2), (72, 3.6), (84, 0)], blade=(3, -4, 84, 4)
    )


def katana():
    art = blade(Art(), "M0,-2.4 Q48,-2 88,-9.4 Q86,-4.6 80,-3.4 Q44,3 0,2.6", 2.2)
    art.part(box(-25, -2.6, 0, 2.6, 1.2), "#b8323f").mark(
        repeat(poly("-22,0 -20.4,-1.4 -18.8,0 -20.4,1.4"), 5, 4.2), WHITE
    )
    art.part(box(-26.5, -2.8, -24, 2.8, 1) | box(0, -2.8, 4, 2.8), BRASS).part(box(-1, -6, 1.2, 6, 1.1), RUBBER)
    return Item(
        "Katana",
        art,
        DIAGONAL + 5,
        grips=[(-8, 0)],
        tip=(88, -9.4),
        edge=[(4, 2.6), (44, 1.4), (82, -3.8)],
        blade=(4, -7, 88, 2.6),
    )


def spear():
    art = Art().part(box(-80, -1.9, 54, 1.9, 1.5), WOOD)
    wrapped(art, box(-16, -2.4, 8, 2.4, 1), WALNUT).part(box(-82, -2.4, -75, 2.4, 1.5), IRON)
    art.part(poly("M49,0 Q46,10 35,10.6 Q40,6 42,0"), RED)
    art.part(poly("M54,-1.6 Q59,-7.6 66,-6 Q76,-3.6 88,0 Q76,3.6 66,6 Q59,7.6 54,1.6"), "#f1f6fb", relief=0)
    art.mark(box(50, 0, 90, 9), STEEL).part(box(45, -2.7, 55, 2.7, 1), BRASS)
    return Item(
        "Spear",
        art,
        DIAGONAL,
        grips=[(-4, 0)],
        tip=(88, 0),
        edge=[(62, 6.4), (88, 0)],
        blade=(55, -6, 88, 6),
        collider=box(-82, -2, 56, 2) | poly("54,-2 63,-6 88,0 63,6 54,2"),
    )


def axe():
    art = Art().part(line("M-38,2.6 Q-30,-1.6 -12,0 Q10,1.4 38,0", 4.8), WOOD).mark(box(-44, -9, -22, 9), RUBBER)
    head = poly("M24,-5 L29,-17 34,-5 34,5 Q35,12 40,18 Q29,23 17,18 Q23,12 24,5")
    art.part(head, RED).mark(head - move(head, 0, -4.6) & box(0, 10, 50, 30), "#f1f6fb").rivets([(29, 0)], 1.1, CHROME)
    return Item(
        "Axe",
        art,
        -55,
        grips=[(-28, 0)],
        tip=(29, 20.5),
        edge=[(17, 18), (29, 20.5), (40, 18)],
        blade=(17, 5, 40, 20.5),
    )


def bat():
    art = Art().part(
        taper(-40, 0, 1.9, -14, 0, 2.2) | taper(-14, 0, 2.2, 20, 0, 4.8) | taper(20, 0, 4.8, 40, 0, 5), PINE
    )
    art.mark(repeat(box(12, -9, 14.4, 9), 2, 4.4), RED).mark(line("M25,1 L38,1.4 M-6,0.6 L6,1", 0.5), WOOD)
    wrapped(art, box(-41, -2.3, -20, 2.3), BLUE).part(box(-43.5, -3.4, -40.5, 3.4, 1.5), PINE)
    return Item("Bat", art, DIAGONAL, grips=[(-31, 0)], tip=(45, 0))


def crowbar():
    shape = line("M-32,0 L26,0 C38,0 39,12 31,14", 3.6) | poly("-31,-1.8 -42,-4.6 -42,-3.4 -32,1.8 -30,1.8")
    art = (
        Art().part(shape | poly("32,12 32,15.6 23,15.6"), RED).mark(box(-50, -9, -31, 9) | box(15, 9.6, 32, 20), STEEL)
    )
    return Item("Crowbar", art, DIAGONAL, grips=[(-20, 0)], tip=(-42, -4))


def frying_pan():
    art = (
        Art()
        .part(taper(-38, 0, 2.8, -12, 0, 2), WALNUT)
        .inset(disc(-37, 0, 0.8), INK)
        .part(box(-19, -2, -10, 2), STEEL)
    )
    art.part(disc(0, 0, 15), GUNMETAL).inset(disc(0, 0, 11.6), RUBBER)
    art.paint((disc(-1, 0, 6.4) | disc(3.4, 2.6, 4.6) | disc(2, -3.4, 4)).buffer(2).buffer(-2), WHITE)
    art.paint(disc(0.4, 0, 3), YELLOW, relief=1)
    return Item("FryingPan", art, DIAGONAL, grips=[(-29, 0)])


def hammer():
    art = Art().part(box(-42, -2.4, 36, 2.4, 2), YELLOW)
    wrapped(art, box(-44, -3, -18, 3, 2), RUBBER, 2)
    art.part(box(22, -11, 38, 11, 1.5), IRON).mark(box(0, -4, 50, 4), GUNMETAL).rivets([(30, 0)], 1.4, CHROME)
    art.part(repeat(box(20.5, -15, 39.5, -10, 1.6), 2, 0, 25), STEEL)
    return Item("Hammer", art, -55, grips=[(-31, 0)], head=(20.5, -15, 39.5, 15))


def power_hammer():
    art = Art().part(box(-48, -2.6, 30, 2.6, 2), STEEL)
    wrapped(art, box(-50, -3.2, -22, 3.2, 2), PURPLE, 2).part(poly("12,-4 20,-8 20,8 12,4", 1), GUNMETAL)
    art.part(box(19, -15, 45, 15, 3), PURPLE).inset(disc(32, 0, 8), PANEL_DEEP).mark(sized(BOLT, 32, 0, 6.4), CYAN)
    faces = repeat(box(17, -21, 47, -13, 2), 2, 0, 34)
    art.part(faces, YELLOW).mark(stripes(faces, 3))
    return Item("PowerHammer", art, -55, grips=[(-36, 0)], head=(17, -21, 47, 21))


def chainsaw():
    bar = taper(14, 2, 5.6, 62, 2, 4.6)
    art = Art().part(bar, CHROME).mark(line("24,2 54,2", 2), ORANGE).rivets([(61, 2)], 0.9, IRON)
    art.part(box(-32, -7, -6, 11, 6) - box(-27.6, -2.6, -12, 6.6, 3), RUBBER)
    art.part(poly("-14,-8 -8,-12 12,-12 18,-4 18,11 -14,11", 3), ORANGE).mark(box(-20, 7, 20, 12), RUBBER)
    art.part(disc(-2, -1, 6), WHITE).mark(repeat(line("-5,-3.6 1,-3.6", 0.9), 3, 0, 2.6), GUNMETAL)
    art.part(line("M10,7 L9,-15 Q8.6,-20 3,-19.6", 3), RUBBER)

    def chain(phase):
        edge = bar.buffer(1).exterior
        teeth = union(edge.interpolate((i + phase) / 26, normalized=True).buffer(1.5, 1) for i in range(26))
        return Art().part((bar.buffer(1.1) | teeth) & box(15, -20, 80, 20), IRON, relief=0)

    pivot = (40, 2)
    return (
        Item("Chainsaw", art, -25, grips=[(-22, -5), (8, -17)], tip=(68, 2), blade=(18, -5, 68, 9))
        .piece("Chain1", chain(0), behind=True, pivot=pivot)
        .piece("Chain2", chain(0.5), behind=True, in_icon=False, pivot=pivot)
    )


def items():
    return [
        make()
        for make in (
            knife,
            cleaver,
            machete,
            sword,
            katana,
            spear,
            axe,
            bat,
            crowbar,
            frying_pan,
            hammer,
            power_hammer,
            chainsaw,
        )
    ]
