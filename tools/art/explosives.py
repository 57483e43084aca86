"""Things that blow up."""

from item import Item
from kit import Art
from palette import *
from shapes import *


def grenade():
    def body():
        art = Art().part(box(-2.6, -12, 2.6, -6, 0.8), STEEL).part(oval(0, 0, 7, 8.6), OLIVE)
        grooves = line("M-8,-3.4 Q0,-1.6 8,-3.4 M-8,2.4 Q0,4.2 8,2.4 M-1.6,-9 Q-4,0 -1.6,9 M1.6,-9 Q4,0 1.6,9", 0.7)
        return art.mark(grooves, INK, 0.7)

    lever = Art().part(line("M-1,-11.8 L3,-11.8 Q8.6,-8 8.8,1", 1.5), CHROME)
    pin = Art().part(ring(-4.8, -10, 2.6, 0.7), YELLOW, relief=0)
    return (
        Item("Grenade", body().add(lever).add(pin), grips=[(0, 0)], collider=oval(0, 0, 7, 8.6) | box(-3, -12, 3, 0))
        .variant("Armed", body())
        .piece("Lever", lever, in_icon=False)
        .piece("Pin", pin, in_icon=False)
    )


def shrapnel_grenade():
    def body(lamp):
        art = Art().part(around(poly("-2.2,-7 0,-12.6 2.2,-7"), 8), CHROME).part(disc(0, 0, 8.6), GUNMETAL)
        return art.mark(box(-10, -2, 10, 2), ORANGE).part(disc(0, 0, 3), lamp)

    return Item("ShrapnelGrenade", body("#8c3038"), grips=[(0, 0)], collider=disc(0, 0, 10.4)).variant(
        "Armed", body(YELLOW)
    )


def dynamite():
    art = Art().part(line("M14,0 C21,-1 18,-7 24,-7", 1), PINE, relief=0)
    for y in (-4.8, 4.8, 0):
        art.part(box(-15, y - 2.5, 15 + (y == 0), y + 2.5, 1.2), RED)
    art.part(repeat(box(-10, -7.6, -6.6, 7.6, 0.6), 2, 16.6), RUBBER)
    return Item("Dynamite", art, -35, grips=[(0, 0)], fuse=(24, -7), collider=box(-15, -7.4, 16, 7.4))


def bomb():
    art = (
        Art()
        .part(line("M12,-14 C18,-22 20,-15 25,-23", 1.5), PINE, relief=0)
        .part(turn(box(-4.6, -22, 4.6, -14, 1.2), 40), STEEL)
    )
    art.part(disc(0, 0, 18), GUNMETAL).mark(sized(SKULL, 0, 0.6, 8.4), WHITE)
    return Item("Bomb", art, grips=[(0, 0)], fuse=(25, -23), collider=disc(0, 0, 18))


def aerial_bomb():
    art = Art().part(poly("-48,-15 -36,-15 -22,0 -36,15 -48,15 -44,0", 1), GUNMETAL)
    art.part(box(38, -2.6, 47, 2.6, 1.4), BRASS).part(
        poly("M-42,-3 C-20,-8 -14,-16 12,-16 C50,-16 50,16 12,16 C-14,16 -20,8 -42,3"), OLIVE
    )
    art.mark(box(20, -20, 25, 20), YELLOW).mark(box(31, -20, 50, 20), RED).mark(star(3, 0.6, 8, 3.4, 5), WHITE)
    art.part(box(-47, -1.2, -27, 1.2, 1.2), IRON)
    return Item("AerialBomb", art, 35, tip=(47, 0))


def fuel_barrel():
    art = Art().part(box(10, -46, 19, -40, 1), STEEL).part(box(-27, -41, 27, 41, 2), RED)
    art.part(union(box(-29, y - 1.9, 29, y + 1.9, 1.9) for y in (-41, -20, 20, 41)), darker(RED, 0.15))
    art.inset(poly("0,-15.6 15.6,0 0,15.6 -15.6,0", 2), YELLOW).mark(sized(FLAME, 0, -0.6, 8))
    return Item("FuelBarrel", art, collider=box(-29, -43, 29, 43)).debris(4)


def gas_cylinder():
    art = Art().part(box(-2.6, -33, 2.6, -22) | box(-6, -35, 6, -32, 1.4), BRASS)
    art.part(box(-12, -39, 12, -18, 3) - box(-8.6, -36, 8.6, -18, 2), STEEL).part(box(-14, 22, 14, 31, 1.4), GUNMETAL)
    art.part(box(-19, -25, 19, 27, 13), BLUE).mark(box(-20, -8, 20, 11), WHITE).mark(sized(FLAME, 0, 1.4, 7), ORANGE)
    return Item("GasCylinder", art, valve=(0, -35)).debris(3)


def land_mine():
    def body(lamp, plate_top):
        art = Art().part(box(-8, plate_top, 8, 0, 1.4), RED).part(poly("-20,6 -20,1 -15,-4 15,-4 20,1 20,6", 1), OLIVE)
        return (
            art.mark(box(-22, 1.4, 22, 5), YELLOW)
            .mark(stripes(box(-22, 1.4, 22, 5), 2.6))
            .inset(disc(0, -1.2, 1.2), lamp)
        )

    return (
        Item("LandMine", body("#6b2c34", -8), trigger=(-10, -12, 10, -4), lamp=(0, -1.2))
        .variant("Armed", body(LIME, -8))
        .variant("Pressed", body(YELLOW, -5.4))
    )


def items():
    return [
        make()
        for make in (grenade, shrapnel_grenade, dynamite, bomb, aerial_bomb, fuel_barrel, gas_cylinder, land_mine)
    ]
