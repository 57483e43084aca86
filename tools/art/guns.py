"""Firearms, launchers and sprayers, with what they fire. The bore lies along y = 0."""

from item import Item
from kit import Art
from palette import *
from shapes import *

LONG_GUN_TILT = -32


def trigger(x, y):
    """A drawing that starts with the trigger and its guard, which hang from (x, y)."""
    guard = box(x - 3.6, y - 2, x + 5, y + 5.8, 2.8) - box(x - 2.3, y - 2, x + 3.7, y + 4.5, 1.6)
    return Art().paint(guard | line([(x, y), (x, y + 1.8), (x + 0.9, y + 2.9)], 1.1))


def handle(art, x, y, colour, length=13):
    """A raked pistol grip whose top centre is (x, y)."""
    shape = poly([(x - 3.2, y - 1), (x + 3.6, y - 1), (x + 0.8, y + length), (x - 6.8, y + length)], 1.4)
    return art.part(shape, colour).mark(
        repeat(line([(x - 2.2, y + 4), (x + 0.6, y + 4)], 0.6), 3, -0.6, 2.4), INK, 0.45
    )


def slots(x, y, count, pitch, width=1, height=3):
    return repeat(box(x, y - height / 2, x + width, y + height / 2, 2), count, pitch)


def scope(art, left, right, y):
    art.part(repeat(box(left + 6, y, left + 8.4, y + 6), 2, right - left - 16), RUBBER)
    art.part(box(right - 1, y - 2.8, right + 1.2, y + 2.8, 1), CYAN)
    tube = box(left, y - 1.8, right, y + 1.8) | box(left, y - 2.7, left + 4, y + 2.7, 0.8)
    return art.part(
        tube
        | poly(
            [
                (right - 9, y - 1.8),
                (right - 5, y - 3.5),
                (right, y - 3.5),
                (right, y + 3.5),
                (right - 5, y + 3.5),
                (right - 9, y + 1.8),
            ]
        ),
        GUNMETAL,
    )


def wooden_stock(art, x, colour):
    """A one-piece stock that ends at the receiver's back, x."""
    shape = poly("M1,-2 Q-6,-1 -10,1.6 L-13,0.6 -32,1.6 -32,14.6 -13,7.6 -9,9 Q-6,4.4 1,4.4", 0.8)
    return art.part(move(shape, x, 0), colour).mark(box(x - 40, -9, x - 29.4, 20), RUBBER)


def gun(name, art, grips, tilt=LONG_GUN_TILT, muzzle_y=0, ejector=None):
    muzzle = (art.bounds()[2] + 2.5, muzzle_y)
    return Item(name, art, tilt, grips=grips, muzzle=muzzle, ejector=ejector or (grips[0][0] + 9, -2))


def pistol():
    art = (
        handle(trigger(6, 4), 0, 4, WALNUT, 12)
        .part(box(20, -1.3, 24.4, 1.3), IRON)
        .part(box(-4, 1, 21, 4.6, 1), GUNMETAL)
    )
    art.part(box(-5, -2.8, 23, 2.2, 1.2) | box(-3.4, -4, -1.6, 0) | box(20, -4, 21.4, 0), STEEL)
    art.mark(slots(-3, 0, 4, 1.6, 0.6), INK, 0.6).mark(box(7, -2, 12, -0.2, 0.5), GUNMETAL)
    return gun("Pistol", art, [(-1.4, 9)], -12)


def revolver():
    art = trigger(5, 6).part(line("-2,-1 -5,-3.6", 1.6), GUNMETAL)
    art.part(poly("M-2,2 Q-9,6 -9,18 L-1,18 Q-1.6,10 3,6", 1.2), WALNUT).rivets([(-4.4, 11)], 0.7, BRASS)
    art.part(box(12, 1, 24, 3.8, 1), IRON).part(box(10, -2, 31, 1.8, 0.6) | poly("27,-2 30,-4 30,-2"), CHROME)
    art.part(poly("-3.6,3 -1,-3 14,-3 14,5 11,7 0,7", 1.2), STEEL)
    art.part(box(3, -2, 11.6, 5.2, 1.4), IRON).mark(repeat(line("6,0 12,0", 1), 2, 0, 3), INK, 0.6)
    return gun("Revolver", art, [(-4, 11)], -12)


def hand_cannon():
    art = handle(trigger(6.4, 5), 0, 5, RUBBER, 13.5).part(box(-5.6, 1, 27, 5.6, 1), BRASS)
    art.part(poly("-6,2.6 -4.6,-3.6 31,-3.6 31,2.6", 0.8) | box(-3, -5, -1, 0) | box(27, -5, 29, 0), YELLOW)
    art.mark(slots(-2.6, -0.4, 4, 1.7, 0.7, 3.6) | box(10, -4, 10.6, 3) | line("14,0 24,0", 0.9), INK, 0.55)
    art.part(box(27.6, -3.8, 33, 4.6, 1), GUNMETAL).mark(slots(29, 0, 2, 1.8, 0.8, 4))
    return gun("HandCannon", art, [(-1.4, 10)], -12)


def machine_pistol():
    art = trigger(6, 5).part(box(-2, 12, 2.4, 26, 0.6), IRON).part(box(-3.2, 4, 3.4, 17, 1.4), RUBBER)
    art.part(box(18, -1.4, 27, 1.4), STEEL).part(box(16, -2.6, 21, 2.6, 0.8), GUNMETAL)
    art.part(box(-13, -3.8, 18, 5.2, 1.5) | box(-11, -6, -8.6, 0, 0.6) | box(13.6, -6, 16, 0, 0.6), IRON)
    art.mark(box(-14, 1.8, 20, 6), GUNMETAL).mark(line("-8,-1 4,-1", 0.9)).mark(slots(8, -1, 3, 2.6), ORANGE)
    return gun("MachinePistol", art, [(0, 10)], -12)


def submachine_gun():
    art = trigger(6, 4).part(line("-6,-1.6 -25,-1 -25,9 -19,2.6 -6,2", 1.8), GUNMETAL)
    handle(art, 0, 4, RUBBER, 12).part(line("M15.6,3 Q15.6,13 20,21", 4.4, False), IRON)
    art.part(box(34, -1.4, 44, 1.4) | poly("35,0 36,-6 38,-6 39,0"), STEEL)
    art.part(box(-7, -3.8, 35, 4.4, 2) | box(-4, -6, -1, 0, 0.8), GUNMETAL).mark(box(6, -2, 13, 0.2, 0.6), STEEL)
    art.part(poly("21,-2 36,-2 36,4 21,6", 1.4), BLUE).mark(slots(24, 1.4, 4, 2.8), INK, 0.6)
    return gun("SubmachineGun", art, [(-1.4, 9), (28, 4)], -20)


def shotgun():
    art = wooden_stock(trigger(3, 4), -2, WALNUT).part(box(14, 1.6, 56, 4.6, 1.2), GUNMETAL)
    art.part(box(14, -1.9, 64, 1.6, 0.4) | disc(61, -2.2, 0.8), IRON).part(
        poly("-3,4.6 -3,-1 0,-2.8 17,-2.8 17,4.6", 1), GUNMETAL
    )
    art.mark(box(6, -1, 13, 1.2, 0.8), RED).part(box(26, 0.8, 46, 6.8, 2), WOOD).mark(
        slots(29, 3.8, 6, 2.6, 0.7, 4), INK, 0.5
    )
    return gun("Shotgun", art, [(-7, 4), (30, 4)])


def sawn_off():
    art = (
        trigger(4, 4)
        .part(poly("M1,-2.4 Q-12,-1 -15,13 L-7.6,15 Q-6,6 1,4.6", 1.4), WOOD)
        .part(line("0,-2 -2.6,-5", 1.4), GUNMETAL)
    )
    art.part(box(8, -3.4, 39, -0.2, 0.5), IRON).part(box(8, 0.2, 39, 3.4, 0.5), IRON)
    art.part(poly("9,2.4 28,2.4 26,6.4 9,7", 1.2), WOOD).part(box(-1, -3.6, 10, 5, 1.6), STEEL).rivets(
        [(7, 2)], 0.8, BRASS
    )
    return gun("SawnOff", art, [(-8, 6)], -18)


def assault_rifle():
    art = handle(trigger(6, 4), 0, 4, RUBBER, 12).part(line("M16,3 Q16.4,14 23,22", 6.4, False), IRON)
    art.mark(line("M16,6 Q17,14 21.6,20", 0.7), INK, 0.5).part(box(-16, -2, -4, 2), GUNMETAL)
    art.part(poly("-31,-3 -12,-3 -12,3 -20,4.4 -27,11 -31,11", 1.2), SAND).mark(box(-34, -9, -28.6, 20), RUBBER)
    art.part(box(40, -1.2, 60, 1.2) | poly("47,0 50,-7 52,-7 52,0"), IRON).part(box(57, -2, 63, 2, 0.6), GUNMETAL)
    art.part(box(1, -9.4, 13, -3, 1.6), RUBBER).mark(box(10.6, -8.4, 14, -5), RED)
    art.part(box(-6, -3.8, 24, 4.8, 1.4), GUNMETAL).mark(box(6, -1.8, 14, 0.6, 0.6), STEEL)
    art.part(box(22, -3.6, 45, 3.8, 1.6), SAND).mark(slots(25, 0, 4, 4.8, 3, 1.5), INK, 0.7)
    return gun("AssaultRifle", art, [(-1.4, 9), (30, 3)])


def hunting_rifle():
    art = trigger(3, 4).part(box(0, -1.8, 72, 1.2, 0.4) | poly("68,0 70.6,-3.8 71,0"), IRON)
    scope(art, -2, 24, -7).part(box(-3, -2.8, 16, 2, 1), STEEL)
    wooden_stock(art, -2, WOOD).part(poly("-3,0.4 48,0.4 47,3.8 -3,5.4", 1.2), WOOD).mark(box(38, -4, 40.4, 9), BRASS)
    art.part(line("3,-1 1.6,2", 0.8) | disc(1.4, 2.6, 1.2), CHROME)
    return gun("HuntingRifle", art, [(-7, 4), (28, 3)])


def derringer():
    art = trigger(4, 5).part(poly("M-1,2 Q-8,5 -7,16 L0,16 Q-0.6,9 3,6", 1.2), WALNUT).rivets([(-3.4, 10)], 0.7, BRASS)
    art.part(box(-2, -4.6, 16, 0, 1) | box(-2, 0, 16, 4.4, 1), CHROME).mark(line("1,0 16,0", 0.7), INK, 0.6)
    art.part(poly("-3,-5.6 2,-5.6 2,7 -1,7 -3.4,3", 1), BRASS).mark(disc(0, 1.4, 0.9), INK, 0.6)
    return gun("Derringer", art, [(-2.8, 9)], -12)


def blaster():
    art = handle(trigger(6, 5), 0, 5, RUBBER, 12).part(poly("-3,-4 -9,-10 2,-9 8,-4", 0.8), RED)
    art.part(box(14, -1.4, 29, 1.4), STEEL).part(disc(30, 0, 2.6), CYAN)
    art.part(union(box(x, -h, x + 1.8, h, 0.9) for x, h in ((17.6, 5), (21, 4.2), (24.4, 3.4))), CYAN)
    art.part(taper(-1, 0, 6.2, 12, 0, 4.4), WHITE).mark(box(-9, -9, -3, 9), RED).inset(box(1, -1.6, 11, 1.6, 1.6), CYAN)
    return gun("Blaster", art, [(-1.4, 10)], -12)


def machine_gun():
    art = handle(trigger(6, 5), 0, 5, RUBBER, 12)
    art.part(poly("-33,-3 -6,-3 -6,4 -18,4 -26,11 -33,11", 1.4), OLIVE).mark(box(-36, -9, -30.4, 20), RUBBER)
    art.part(box(50, -1.5, 74, 1.5) | box(64, -6, 66, 0) | line("60,2 44,7.4", 1.4), IRON)
    art.part(poly("71,-1.8 79,-3 79,3 71,1.8"), GUNMETAL).part(line("22,-4 24,-10 35,-10", 2), RUBBER)
    art.part(box(28, -3.4, 59, 3.4, 1.4), IRON).mark(repeat(disc(34, 0, 1.2), 6, 4.2))
    art.part(box(-8, -5.4, 31, 5.6, 1.6), GUNMETAL).mark(box(-9, -2.6, 32, -2))
    art.part(box(12.6, 7, 30, 21, 1.6), OLIVE).mark(box(12, 13, 31, 15.4), YELLOW)
    art.part(repeat(taper(16, -0.6, 1, 25.6, -0.6, 0.7), 4, 0, 2.5), BRASS)
    return gun("MachineGun", art, [(-1.4, 10), (34, 3)], ejector=(20, 2))


def minigun():
    art = Art().part(line("M-14,-6 L-24,-9 -25,4 -14,5", 3), RUBBER).part(line("M0,-8 L3,-17 16,-17 18,-8", 3), RUBBER)
    for y in (-4.2, 0, 4.2):
        art.part(box(20, y - 1.6, 76, y + 1.6, 0.4), STEEL)
    art.part(repeat(box(44, -7.4, 48, 7.4, 1.2), 2, 23), GUNMETAL).part(box(16, -7.8, 31, 7.8, 2), GUNMETAL)
    art.part(box(-17, -9.6, 21, 9.6, 4), RED).mark(slots(-11, -2, 4, 3.2, 1.4, 7), INK, 0.7).target(11, -1.6, 3.6)
    art.part(disc(1, 14, 9.6), GUNMETAL).mark(around(disc(1, 8, 1.4), 8, 1, 14), BRASS).rivets([(1, 14)], 1.6, STEEL)
    return gun("Minigun", art, [(-24, -2), (9, -17)], -25, ejector=(14, 8))


def sniper_rifle():
    art = (
        trigger(6, 4)
        .part(box(13, 3, 22, 12, 0.8), IRON)
        .part(box(40, -1.5, 90, 1.5) | line("54,3.6 70,4.4", 1.3), IRON)
    )
    art.part(box(86, -3, 96, 3, 1), GUNMETAL).mark(slots(88, 0, 3, 2.4, 1.1, 3.6))
    scope(art, -3, 30, -9)
    body = poly("-35,-3 -26,-3 -25,-5 -12,-5 -10,-3 55,-3 55,3 28,5 4,5 1,16 -7,16 -8,13 -35,13", 1.2) - oval(
        -11, 6, 5, 3.2
    )
    art.part(body, OLIVE).mark(oval(-22, 3, 5, 2.4) | oval(30, 3, 7, 2.4) | oval(0, -2, 6, 2), darker(OLIVE))
    art.mark(box(-40, -9, -32, 20), RUBBER).mark(slots(38, 0, 3, 5, 3, 1.4)).mark(box(8, -2, 19, 0.6, 0.8), STEEL)
    return gun("SniperRifle", art, [(-1.4, 9), (32, 3)])


def rocket_launcher():
    art = handle(handle(trigger(6, 6), 0, 6, RUBBER, 12), 27, 6, RUBBER, 10)
    art.part(box(8, -14, 17, -5, 1.6), GUNMETAL).mark(box(14.4, -12.6, 18, -8.6), CYAN)
    art.part(poly("-54,-9 -42,-5.6 -42,5.6 -54,9", 1), GUNMETAL).part(box(-44, -6.4, 46, 6.4, 1.4), OLIVE)
    art.mark(box(30, -9, 39, 9), YELLOW).mark(stripes(box(30, -7, 39, 7), 2.4)).mark(star(-4, 0.4, 4, 1.7, 5), WHITE)
    art.part(box(-32, -7.2, -14, 7.8, 1.6), WALNUT).part(box(43, -8.2, 52, 8.2, 1.6), GUNMETAL)
    return gun("RocketLauncher", art, [(-1.4, 11), (25.6, 11)])


def grenade_launcher():
    art = handle(handle(trigger(6, 6), 0, 6, RUBBER, 12), 39, 4, RUBBER, 11)
    art.part(poly("-27,-3 -4,-3 -4,3 -15,3.6 -22,11 -27,11", 1.2), ORANGE).mark(box(-30, -9, -24.6, 20), RUBBER)
    art.part(box(28, -4.2, 54, 4.2, 1) | box(47, -8, 49.4, 0), IRON).mark(box(50, -9, 56, 9), ORANGE)
    art.part(box(-6, -5.4, 33, 6, 2), GUNMETAL).part(box(12, -4.4, 30, 14, 2.6), STEEL)
    art.mark(repeat(line("15,-0.4 27,-0.4", 2.4), 3, 0, 5), GUNMETAL)
    return gun("GrenadeLauncher", art, [(-1.4, 11), (37.6, 9)], -25)


def flamethrower():
    art = handle(trigger(6, 3), 0, 3, RUBBER, 12).part(line("M32,11 Q44,12 44,5 L58,6.6", 1.3), COPPER)
    art.part(line("-6,-1 -24,-1 -24,9", 3), GUNMETAL).part(box(-8, -3, 46, 3, 1.4), IRON)
    art.part(box(-4, -12, 18, -3.4, 4.3), YELLOW).mark(repeat(box(1, -14, 2.6, 0), 2, 11), RUBBER)
    art.part(box(12, 3.4, 37, 17, 6), RED).mark(sized(FLAME, 24.4, 10.2, 4.6), YELLOW)
    art.part(poly("42,-4 58,-4 63,-5.6 63,5.6 58,4 42,4", 0.8), STEEL).mark(repeat(disc(46, 0, 1.2), 4, 4))
    art.mark(box(60, -9, 66, 9), COPPER)
    return gun("Flamethrower", art, [(-1.4, 8), (36, 1)], -25)


def extinguisher():
    art = Art().part(line("M2,0 L12,0", 2.4) | poly("10,-1.6 23,-4.6 23,4.6 10,1.6", 0.6), RUBBER)
    art.part(line("M1,-3 L-12,-7 M0,-1 L-12,0", 1.8), GUNMETAL).part(box(-2.8, -3.6, 2.8, 8, 1), BRASS)
    art.part(box(-9.4, 5, 9.4, 40, 8) | box(-9.4, 20, 9.4, 50, 1.6), RED).mark(box(-12, 19, 12, 36), WHITE)
    art.mark(sized(FLAME, 0, 27.4, 6), ORANGE).mark(box(-12, 46, 12, 52), RUBBER)
    art.inset(disc(0, 0.6, 2.2), WHITE).mark(wedge(0, 0.6, 3, -100, -10), GREEN)
    return Item("Extinguisher", art, grips=[(-7, -2)], muzzle=(25.5, 0))


def ammunition():
    rocket = (
        Art()
        .part(poly("-17,-6.6 -12,-6.6 -6,0 -12,6.6 -17,6.6 -15,0", 0.5), RED)
        .part(box(-15, -2.8, 6, 2.8, 1), WHITE)
    )
    rocket.part(poly("M2,-4.2 Q12,-5 19,0 Q12,5 2,4.2"), RED).mark(box(4, -6, 6, 6), YELLOW)
    shell = Art().part(poly("M-5,-3.2 L1,-3.2 C7.6,-3.2 7.6,3.2 1,3.2 L-5,3.2"), ORANGE).mark(box(-6, -4, -1, 4), BRASS)
    drawings = {
        "Rocket": rocket,
        "LauncherShell": shell,
        "Casing": Art().part(box(-2, -0.9, 2, 0.9, 0.3), YELLOW),
        "RifleCasing": Art().part(box(-3.4, -1.1, 1.6, 1.1, 0.3) | box(0, -0.7, 3.4, 0.7), YELLOW),
        "ShotgunShell": Art().part(box(-3.4, -1.4, 3.4, 1.4, 0.4), RED).mark(box(-4, -2, -1.4, 2), YELLOW),
        "Bolt": Art().part(taper(-8, 0, 0.6, 6, 0, 1.8), CYAN).mark(line("0,0 6,0", 1.2), PURE),
    }
    return [Item(name, art, has_icon=False, tip=(art.bounds()[2], 0)) for name, art in drawings.items()]


def items():
    return [
        make()
        for make in (
            pistol,
            revolver,
            hand_cannon,
            machine_pistol,
            submachine_gun,
            shotgun,
            sawn_off,
            assault_rifle,
            hunting_rifle,
            blaster,
            derringer,
            machine_gun,
            minigun,
            sniper_rifle,
            rocket_launcher,
            grenade_launcher,
            flamethrower,
            extinguisher,
        )
    ] + ammunition()
