"""Interface icons, drawn about 100 units across around the origin."""

import blades
import explosives
import guns
import mechanisms
import objects
from characters import Buddy
from kit import UI_OUTLINE, Art, centred, fade, save, save_icon
from lettering import letters
from palette import *
from shapes import *
from widgets import button, plate

ICON_SIZE = 128
ICON_OUTLINE = 4.6
PLAY = poly("-34,-48 50,0 -34,48", 9)
CHEVRON = line("-16,-36 18,0 -16,36", 22)
ARROW = poly("-48,-16 2,-16 2,-44 52,0 2,44 2,16 -48,16", 5)
CHECK = line("-36,2 -12,28 38,-28", 24)
BANG = taper(0, -24, 7.5, 0, 4, 5) | disc(0, 24, 7)
SLASH = line("-42,42 42,-42", 11)

# Head, then the strokes of trunk, arms and legs.
POSES = {
    "Rest": ((0, -38), "M0,-22 L0,10 -9,46 M0,10 L9,46 M-17,8 L-11,-19 11,-19 17,8"),
    "Protective": ((8, -20), "M-6,-10 L-20,20 10,18 -4,44 8,44 M-6,-10 L24,0 27,-30"),
    "Flailing": ((0, -32), "M0,-16 L0,12 -22,22 -24,44 M0,12 L16,30 36,26 M-34,-40 L-22,-16 22,-14 38,-32"),
    "Stumbling": ((26, -30), "M14,-18 L-6,8 -24,14 -40,2 M-6,8 L10,24 4,46 M-18,-34 L14,-18 26,4 42,8"),
    "Swimming": (
        (30, -8),
        "M14,2 L-16,10 -44,4 M14,2 L-2,-22 18,-32 M-42,34 Q-32,24 -21,33 Q-10,42 0,33 Q10,24 21,33 Q32,42 42,32",
    ),
    "WrithingInPain": ((-34, 10), "M-20,20 L8,28 16,0 40,14 M-20,20 L-12,-6 -28,-14 M-2,-24 L2,-36 M16,-20 L26,-30"),
    "Walking": ((6, -38), "M3,-21 L-2,8 14,24 17,46 M-2,8 L-10,28 -26,42 M-23,4 L-16,-13 3,-21 14,-4 29,0"),
    "Sitting": ((-18, -28), "M-20,-12 L-22,30 8,16 28,34 38,28 M-20,-8 L-4,4 12,2"),
    "Flat": ((-36, 8), "M-20,12 L42,12 44,0 M-46,32 L46,32"),
    "WeaponAssaultRifle": ((-16, -38), "M-16,-22 L-18,10 -28,46 M-18,10 L-4,46 M-16,-18 L44,-18 M-16,-18 L2,-2 18,-16"),
    "WeaponPistol": ((-16, -38), "M-16,-22 L-18,10 -28,46 M-18,10 L-4,46 M-16,-18 L24,-14 26,-26 42,-26"),
}


def solid(shape, colour=WHITE):
    return Art().part(shape, colour)


def crossed_out(art):
    return art.recoloured(dimmed).part(SLASH, RED)


def coin():
    art = solid(disc(0, 0, 48), YELLOW).paint(disc(0, 0, 34), "#e8981f")
    return art.mark(disc(0, 0, 34) - disc(1, 4, 34), "#c0741a").paint(star(0, 2, 28, 14, 5, 2.5), "#ffe88a")


def gem():
    art = Art().inset(poly("-28,-38 28,-38 50,-10 0,46 -50,-10", 2), "#35c8f0")
    art.mark(box(-60, -40, 60, -10), "#86e8ff").mark(poly("0,-38 20,-10 -20,-10"), "#d6f9ff")
    return (
        art.mark(poly("20,-10 52,-10 0,48"), "#2492d8")
        .mark(poly("-20,-10 -52,-10 0,48"), "#5fdcfa")
        .mark(sized(SPARKLE, -27, -20, 11), PURE)
    )


def ticket():
    art = solid(box(-52, -30, 52, 30, 6) - mirrored(disc(53, 0, 10)), PINK).mark(star(-9, 1, 20, 9.5, 5, 1.5), WHITE)
    return Art().add(art.mark(repeat(box(22, -24, 26, -17, 2), 5, 0, 10.4), "#b83a70"), degrees=-18)


def heap(art):
    pile = Art()
    for x, y, degrees in ((0, -30, 0), (-36, 14, -14), (36, 14, 14), (0, 32, 0)):
        pile.add(art, x, y, 0.8, degrees)
    return pile


def gift(opened=False):
    lid = solid(mirrored(poly("M0,-26 C10,-62 50,-46 26,-27")), YELLOW).mark(mirrored(oval(19, -36, 6, 3.4)), COPPER)
    lid.part(box(-46, -28, 46, -6, 5), RED).mark(box(-9, -30, 9, 0), YELLOW)
    art = solid(box(-39, -10, 39, 48, 5), RED).mark(box(-9, -20, 9, 50), YELLOW)
    return art.add(lid, 6, -24, 1, 16) if opened else art.add(lid)


def loot_box(opened=False):
    art, bands = Art(), mirrored(box(26, -70, 39, 50))
    if opened:
        art.part(poly("-46,-52 46,-52 50,0 -50,0", 7), PURPLE).mark(poly("-38,-43 38,-43 42,0 -42,0"), "#4a2d80")
        art.add(coin(), -24, -6, 0.34).add(coin(), 24, -5, 0.34).add(gem(), 0, -14, 0.42)
    art.part(box(-50, -4, 50, 42, 5), PURPLE).mark(box(-60, 18, 60, 20), INK, 0.4).mark(
        bands | box(-60, 34, 60, 50), YELLOW
    )
    if not opened:
        art.part(box(-53, -42, 53, 40, 24) & box(-60, -50, 60, -2), PURPLE).mark(bands | box(-60, -10, 60, 0), YELLOW)
    return art.part(box(-12, -1 if opened else -14, 12, 19, 6), CHROME).mark(disc(0, 6, 4) | box(-1.6, 6, 1.6, 14))


def calendar():
    art = solid(box(-44, -38, 44, 46, 10)).mark(box(-50, -44, 50, -14), RED).mark(star(0, 16, 25, 12, 5, 2), ACCENT)
    return art.part(mirrored(box(17, -50, 27, -26, 5)), STEEL)


def folded_map():
    art = Art().inset(poly("-50,-26 -17,-38 17,-26 50,-38 50,34 17,46 -17,34 -50,46", 2), "#8fd67a")
    art.mark(line("M-56,24 Q-20,-4 4,22 Q24,40 56,14", 12), CYAN).mark(box(-17, -50, 17, 50), SHADOW, 0.18)
    return art.part(sized(turn(DROP, 180), 12, -22, 30), RED).inset(disc(12, -32, 6), WHITE)


def film():
    return (
        solid(box(-50, -38, 50, 38, 10), BLUE)
        .mark(repeat(repeat(box(-40, -32, -30, -24, 2), 5, 17.5), 2, 0, 56), PANEL)
        .mark(scale(PLAY, 0.42), PURE)
    )


def scholar_cap():
    art = solid(poly("M-30,0 L-30,26 Q0,46 30,26 L30,0"), darker(BLUE)).part(poly("0,-36 58,-8 0,18 -58,-8", 3), BLUE)
    return art.part(line("0,-9 42,-2 42,18", 4) | taper(42, 18, 3, 42, 32, 6), YELLOW)


def dustbin(colour=WHITE):
    art = solid(poly("-32,-22 32,-22 26,48 -26,48", 6), colour).mark(
        line("M0,-6 L0,34 M-15,-6 L-13,34 M15,-6 L13,34", 6), INK, 0.55
    )
    return art.part(box(-41, -36, 41, -21, 6) | box(-14, -48, 14, -30, 6), colour)


def broom():
    art = solid(box(-5, -62, 5, 0, 5), WOOD).part(poly("M-16,4 L16,4 Q28,24 30,48 L-30,48 Q-28,24 -16,4", 3), YELLOW)
    art.mark(line("M0,28 L0,50 M-12,28 L-15,50 M12,28 L15,50", 3), COPPER).part(box(-19, -4, 19, 10, 5), RED)
    return Art().add(art, degrees=35).part(poly("24,36 38,28 48,44 28,50", 2) | poly("38,8 50,12 44,22", 1), STONE)


def speaker():
    return solid(
        poly("-48,-17 -26,-17 2,-42 2,42 -26,17 -48,17", 4) | arc(2, 0, 22, -45, 45, 9) | arc(2, 0, 42, -48, 48, 9)
    )


def note():
    return solid(
        oval(-27, 32, 17, 14) | oval(25, 22, 17, 14) | poly("-20,32 -20,-36 42,-48 42,22 32,22 32,-22 -10,-14 -10,32")
    )


def padlock():
    art = solid(line("M-22,0 L-22,-20 C-22,-52 22,-52 22,-20 L22,0", 11), CHROME).part(
        box(-38, -10, 38, 48, 10), YELLOW
    )
    return art.mark(disc(0, 13, 8) | box(-3.5, 13, 3.5, 33, 3))


def cart():
    return solid(
        line("-48,-36 -34,-36 -20,20 34,20", 9)
        | poly("-30,-26 48,-26 38,8 -22,8", 3)
        | disc(-14, 38, 9)
        | disc(28, 38, 9)
    )


def floppy():
    art = (
        solid(poly("-44,-44 28,-44 44,-28 44,44 -44,44", 6), BLUE)
        .mark(box(-24, -50, 20, -14, 4), CHROME)
        .mark(box(4, -38, 13, -20), PANEL)
    )
    return art.mark(box(-29, 2, 29, 50, 5), WHITE).mark(repeat(line("-18,16 18,16", 4), 2, 0, 13), STEEL)


def pencil():
    art = (
        solid(poly("-60,0 -36,-14 52,-14 52,14 -36,14", 3), YELLOW)
        .mark(box(-70, -20, -34, 20), PINE)
        .mark(box(-70, -20, -49, 20))
    )
    return Art().add(art.mark(box(34, -20, 60, 20), PINK).mark(box(28, -20, 36, 20), CHROME), degrees=-45)


def hand():
    """A pointing hand whose fingertip is the origin."""
    fingers = box(-10, 0, 10, 70, 10) | box(9, 32, 27, 70, 9) | box(26, 37, 43, 74, 8.5) | box(42, 44, 58, 80, 8)
    art = solid(fingers | box(-10, 52, 58, 104, 22) | taper(-26, 56, 9, 2, 88, 14), PURE)
    art.mark(line("M10,40 L10,58 M26.5,44 L26.5,60 M42.5,50 L42.5,63 M-10,56 L-9,68", 2.6), INK, 0.7)
    return art.part(box(-4, 99, 52, 116, 6), ACCENT)


def crosshair(colour=WHITE):
    return solid(ring(0, 0, 34, 9) | around(line("0,-20 0,-48", 9), 4) | disc(0, 0, 6), colour)


def clock():
    return solid(disc(0, 0, 47), BLUE).inset(disc(0, 0, 35), WHITE).paint(line("0,-23 0,0 16,11", 7))


def facing(direction):
    """A buddy's head over an arrow: the way new things will face."""
    art = Art().add(Buddy().limb("Head", "Idle").clipped(box(-20, -20, 20, 12)), 0, -16, 2.8)
    return art.part(move(scale(ARROW, 0.9, 0.5), 0, 36), WHITE).mapped(lambda shape: scale(shape, direction, 1))


def tag(text, colour):
    word = Art().paint(union(letters(text, 28, 10)), PURE).fitted(20 * len(text) + 10, 26)
    half = word.bounds()[2] + 13
    return solid(box(-half, -23, half, 23, 13), colour).add(word)


def badge(art, colour):
    return solid(disc(0, 0, 50), colour).add(art.fitted(60))


def glyph(shape):
    return Art().paint(shape, PURE)


def general_icons():
    signal = union(arc(0, 36, radius, -132, -48, 12) for radius in (28, 50, 72)) | disc(0, 34, 9)
    undo = line("M-20,-20 L10,-20 C52,-20 52,38 10,38 L-18,38", 17) | poly("-54,-20 -14,-52 -14,12", 4)
    shield = poly("M0,-48 Q20,-36 42,-36 Q46,28 0,50 Q-46,28 -42,-36 Q-20,-36 0,-48")
    icons = {
        "Play": solid(PLAY),
        "Maps": folded_map(),
        "Daily": calendar(),
        "Tutorials": scholar_cap(),
        "Ad": film(),
        "Settings": solid(gear(50, 8) - disc(0, 0, 16), CHROME),
        "Close": solid(scale(CROSS, 34)),
        "Check": solid(CHECK, GREEN),
        "Plus": solid(scale(PLUS, 46)),
        "Back": solid(turn(ARROW, 180)),
        "Collapse": solid(repeat(turn(CHEVRON, 180), 2, 40)),
        "Expand": solid(repeat(CHEVRON, 2, 40)),
        "FlipLeft": facing(-1),
        "FlipRight": facing(1),
        "Context": solid(repeat(disc(-38, 0, 9) | line("-14,0 42,0", 16), 3, 0, 31)),
        "Clear": dustbin(),
        "ClearAll": dustbin(RED),
        "ClearDebris": broom(),
        "Undo": solid(undo),
        "Sound": speaker(),
        "SoundOff": crossed_out(speaker()),
        "Music": note(),
        "MusicOff": crossed_out(note()),
        "Coin": coin(),
        "Gem": gem(),
        "Ticket": ticket(),
        "Coins": heap(coin()),
        "Gems": heap(gem()),
        "Tickets": heap(ticket()),
        "Lock": padlock(),
        "Cart": cart(),
        "Clock": clock(),
        "Save": floppy(),
        "Edit": pencil(),
        "Crosshair": crosshair(),
        "Star": solid(star(0, 0, 54, 27, 5, 5), YELLOW),
        "Skull": solid(scale(SKULL, 46)),
        "Heart": solid(scale(HEART, 48), RED),
        "Crown": solid(poly("-42,36 -52,-30 -22,-6 0,-44 22,-6 52,-30 42,36", 3), YELLOW).mark(
            box(-60, 22, 60, 26), COPPER
        ),
        "Info": badge(glyph(turn(BANG, 180)), BLUE),
        "Privacy": solid(shield, BLUE).mark(scale(CHECK, 0.5), PURE),
        "Warning": solid(poly("0,-54 58,44 -58,44", 9), YELLOW).mark(move(scale(BANG, 0.85), 0, 6)),
        "NoInternet": crossed_out(solid(signal)),
        "Gift": gift(),
        "GiftOpen": gift(True),
        "LootBox": loot_box(),
        "LootBoxOpen": loot_box(True),
        "MarkerCart": badge(glyph(cart().silhouette()), GREEN),
        "MarkerDaily": badge(calendar(), BLUE),
        "MarkerAlert": badge(glyph(BANG), RED),
        "MarkerClaimed": badge(glyph(CHECK), GREEN),
    }
    for index, side in enumerate(("Right", "Down", "Left", "Up")):
        icons[f"Arrow{side}"] = solid(turn(CHEVRON, 90 * index))
    return icons


def link(strand, colour, emblem=None, emblem_colour=YELLOW):
    """A wire tool: its strand between two anchors, on the diagonal."""
    art = solid(strand, colour).part(mirrored(disc(50, 0, 13)), CHROME).paint(mirrored(disc(50, 0, 4.5)))
    art = Art().add(art, degrees=-45)
    return art.part(sized(emblem, -26, -26, 23), emblem_colour) if emblem else art


def pushpin():
    art = solid(poly("-4,10 4,10 3,48 0,60 -3,48"), CHROME)
    art.part(poly("M-13,-38 L13,-38 15,-10 Q30,-4 30,14 L-30,14 Q-30,-4 -15,-10", 3), RED).part(
        box(-23, -50, 23, -35, 7), RED
    )
    return Art().add(art, degrees=35)


def snail():
    art = solid(line("M36,-4 L30,-26 M42,-4 L50,-24", 4) | disc(30, -27, 5) | disc(50, -25, 5), LIME)
    art.part(poly("M-56,38 Q-40,22 22,20 L26,-2 C30,-18 52,-14 51,2 Q52,38 26,38", 2), LIME).mark(disc(42, 0, 3))
    coil = line([polar(-12, -4, 2 + step * 0.5, step * 11) for step in range(52)], 4)
    return art.part(disc(-12, -4, 33), ORANGE).mark(coil, WALNUT)


def tool_icons():
    sag = "M-50,0 C-20,44 20,-10 50,0"
    power = arc(0, 0.08, 0.72, -50, 230, 0.34) | line("0,-0.9 0,-0.1", 0.34)
    wrench = turn((disc(0, -36, 22) | box(-8, -30, 8, 56, 8)) - box(-8, -62, 8, -34, 3), 45)
    driver = solid(poly("-4,0 -4,-44 -7,-50 -4,-60 4,-60 7,-50 4,-44 4,0"), CHROME).part(box(-11, 6, 11, 58, 9), ORANGE)
    camera = solid(poly("18,4 54,-14 54,38 18,20", 3), STEEL).part(disc(-30, -28, 17) | disc(4, -31, 20), STEEL)
    camera.mark(disc(-30, -28, 6) | disc(4, -31, 7)).part(box(-50, -14, 28, 38, 9), BLUE).mark(disc(-34, 2, 5), RED)
    return {
        "Move": solid(around(poly("-7,7 -7,-28 -22,-28 0,-55 22,-28 7,-28 7,7", 2), 4), ACCENT),
        "Nail": pushpin(),
        "FixedCable": link(repeat(turn(oval(-33, 0, 8, 14), 28, -33, 0), 6, 13.2), WOOD),
        "ActivationWire": link(line(sag, 10), LIME, power, LIME),
        "BreakableWire": link(line("M-50,0 Q-30,22 -12,10 M14,18 Q34,20 50,0", 10), LIME, star(0, 0, 1, 0.5, 7), RED),
        "Spring": link(line("-50,0 -32,0 -25,-20 -12,20 0,-20 12,20 25,-20 32,0 50,0", 7), CYAN),
        "RigidWire": link(box(-50, -8, 50, 8), BLUE),
        "ElasticWire": link(line("M-50,0 C-10,-76 10,76 50,0", 10), PINK),
        "CopperWire": link(line(sag, 10), COPPER, BOLT),
        "SlowMotion": snail(),
        "Pause": solid(mirrored(box(8, -44, 36, 44, 8)), ACCENT),
        "Play": solid(PLAY, GREEN),
        "Camera": camera,
        "Tools": Art().add(driver, degrees=-45).part(wrench, CHROME),
    }


def tab_icons():
    def stout(item, degrees, stoutness=1.3):
        return Art().add(item.assembled.mapped(lambda shape: scale(shape, 1, stoutness)), degrees=degrees)

    return {
        "Character": Buddy().limb("Head", "Idle"),
        "ColdWeapon": stout(blades.knife(), -45),
        "LightWeapon": stout(guns.pistol(), -12, 1.1),
        "HeavyWeapon": stout(guns.minigun(), -30, 1.5),
        "Explosive": explosives.bomb().assembled.part(star(26, -24, 7, 3.4, 7), YELLOW),
        "Mechanism": solid(move(gear(26, 6) - disc(0, 0, 8), 38, -32), STEEL).part(
            move(gear(40, 8) - disc(0, 0, 13), -8, 10), TEAL
        ),
        "SimpleObject": objects.crate().assembled,
        "Favorite": solid(star(0, 0, 54, 27, 5, 5), YELLOW),
        "Vaccine": Art()
        .paint(box(-10, -4.8, 11, 4.8), GREEN)
        .add(mechanisms.syringe(*mechanisms.SYRINGES[1]).art.mapped(lambda shape: scale(shape, 1, 1.5)))
        .mapped(lambda shape: turn(shape, 135)),
    }


def command_icons():
    weight = solid(ring(0, -32, 13, 8), STEEL).part(poly("-30,-20 30,-20 46,44 -46,44", 6), STEEL)
    balloon = solid(line("M0,24 Q-10,38 0,46 Q8,52 2,60", 3)).part(oval(0, -16, 32, 37) | poly("0,14 8,29 -8,29"), PINK)
    arrows = turn(mirrored(poly("0,-7 30,-7 30,-22 60,0 30,22 30,7 0,7")), -45)
    flake = scale(SNOWFLAKE, 50).buffer(1)
    icons = {
        "Delete": dustbin(RED),
        "Save": floppy(),
        "Resize": solid(rounded(arrows, 2), YELLOW),
        "Freeze": solid(flake, CYAN),
        "UnFreeze": solid(flake, CYAN).part(sized(FLAME, 26, 22, 30), ORANGE).mark(sized(DROP, 26, 34, 13), YELLOW),
        "Weight": weight.mark(sized(turn(ARROW, 90), 0, 11, 0.42)),
        "Unweight": balloon,
        "Activate": solid(arc(0, 4, 38, -52, 232, 15) | line("0,-44 0,-2", 15), LIME),
    }
    for name, (head, strokes) in POSES.items():
        icons[name] = solid(line(strokes, 11), DUMMY).part(disc(*head, 12), DUMMY)
    return icons


def logo():
    """The name, its letters tumbling a little, with a buddy peering over them."""
    word = []
    for index, shape in enumerate(letters("Tumbleyard", 25, 9)):
        centre = shape.centroid
        word.append(
            move(turn(shape, (-7, 3, -3, 4, -4, 5, -3, 4, -4, 8)[index], centre.x, centre.y), 0, (0, 3, -3)[index % 3])
        )
    backing = union(word).buffer(22).buffer(-9)
    art = Art().add(Buddy().limb("Head", "Idle"), 178, -140, 5, -10).add(objects.crate().art, 640, -132, 1.15, 14)
    art.add(explosives.bomb().art, 540, -128, 1.9, -20).paint(backing | move(backing, 0, 14), INK)
    for index, shape in enumerate(word):
        top, bottom = ("#ffe05c", "#ff9a22") if index < 6 else (PURE, "#b5cdea")
        art.paint((shape | move(shape, 0, 7)).buffer(3), INK).paint(move(shape, 0, 7), darker(bottom, 0.45))
        art.paint(shape, fade(top, bottom), relief=0.8)
    return art


def application_icon():
    tile = box(-250, -250, 250, 250, 110)
    art = Art().paint(tile, fade("#56b4ff", "#2a62c9")).mark(around(wedge(0, 0, 400, -8, 8), 12), PURE, 0.12)
    art.mark(box(-260, 160, 260, 260), INK).mark(stripes(box(-260, 172, 260, 260), 52), YELLOW)
    art.add(Buddy().limb("Head", "Dazed"), -6, -4, 12.5, -14)
    for x, y, size in ((-176, -150, 46), (176, -160, 38), (190, 60, 28)):
        art.part(turn(star(x, y, size, size / 2, 5, 3), x / 9, x, y), YELLOW)
    return art


def draw():
    for name, art in general_icons().items():
        large = name.startswith(("Gift", "LootBox")) or name in ("Coins", "Gems", "Tickets")
        save_icon(f"Ui/Icons/{name}", art, *((320, 9) if large else (ICON_SIZE, ICON_OUTLINE)))
    for folder, icons, outline in (("Tabs", tab_icons(), 3.8), ("Tools", tool_icons(), ICON_OUTLINE)):
        for name, art in icons.items():
            save_icon(f"Ui/{folder}/{name}", art.recoloured(lambda c: c if c == INK else dimmed(c)), ICON_SIZE, outline)
            save_icon(f"Ui/{folder}/{name}On", art, ICON_SIZE, outline)
    for name, art in command_icons().items():
        for suffix, colour, y in (("", PANEL_LIGHT, -5), ("Pressed", ACCENT, 1)):
            key = button(plate(120, 120, 26), colour, bool(suffix)).add(art.fitted(74), 0, y)
            save(f"Ui/Commands/{name}{suffix}", key, centred(120), 3.6)
    for suffix, y in (("", -6), ("Pressed", 1)):
        key = button(disc(0, 0, 95), RED, bool(suffix)).add(crosshair(), 0, y, 1.15)
        save(f"Ui/FireButton{suffix}", key, centred(200), UI_OUTLINE)
    save("Ui/Icons/MarkerNew", tag("NEW", RED), outline=4)
    save("Ui/Icons/MarkerSoon", tag("SOON", PANEL_LIGHT), outline=4)
    save("Ui/Icons/Finger", Art().add(hand(), size=1.3, degrees=-22), outline=UI_OUTLINE, pivot=(0, 4))
    save("Ui/Icons/Pointer", solid(turn(scale(ARROW, 1.2), 90), ACCENT), outline=UI_OUTLINE)
    save("Ui/Logo", logo(), outline=UI_OUTLINE)
    save("Ui/AppIcon", application_icon(), centred(512), 11)
