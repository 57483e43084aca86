"""Panels, buttons, slots, bars and toggles, in canvas units."""

from kit import UI_OUTLINE, Art, Fade, centred, fade, glow, save
from palette import *
from shapes import *

BUTTON_COLOURS = {
    "Accent": ACCENT,
    "Green": GREEN,
    "Blue": BLUE,
    "Red": RED,
    "Purple": PURPLE,
    "Dark": PANEL_LIGHT,
    "Grey": "#7b8499",
}
TIMER_FRAMES = 12


def write(name, art, width, height=None, border=None):
    border = (border,) * 4 if isinstance(border, int) else border
    save(f"Ui/{name}", art, centred(width, height), UI_OUTLINE, border=border)


def plate(width, height, radius):
    """A rounded rectangle that fills a sprite of this size once it is outlined."""
    return box(4.5 - width / 2, 4.5 - height / 2, width / 2 - 4.5, height / 2 - 4.5, radius)


def top_rim(shape, depth):
    return shape - move(shape, 0, depth)


def panel(shape, colour):
    return (
        Art()
        .inset(shape, colour)
        .mark(shape - shape.buffer(-4), lighter(colour, 0.1))
        .mark(top_rim(shape, 5), lighter(colour, 0.22))
    )


def button(shape, colour, pressed=False):
    """A face on a lip; pressing sinks the face into the lip."""
    if pressed:
        shape, colour = shape & move(shape, 0, 6), darker(colour, 0.14)
    face = shape & move(shape, 0, -4 if pressed else -11)
    return (
        Art()
        .inset(shape, darker(colour, 0.36))
        .mark(face, fade(lighter(colour, 0.14), colour))
        .mark(top_rim(face.buffer(-4), 5), PURE, 0.14 if pressed else 0.4)
    )


def slot(colour, width=176, height=176):
    shape = plate(width, height, 26)
    well = shape.buffer(-7)
    return (
        Art()
        .inset(shape, fade(lighter(colour, 0.3), colour))
        .mark(well, fade(mix("#66749b", colour, 0.3), mix("#c2cce2", colour, 0.55)))
        .mark(top_rim(well, 6), INK, 0.3)
    )


def draw_panels():
    for name, colour in (("Panel", PANEL), ("PanelLight", PANEL_LIGHT)):
        write(name, panel(plate(128, 128, 32), colour), 128, border=44)
    well = box(-48, -48, 48, 48, 24)
    write("PanelInset", Art().paint(well, PANEL_DEEP).mark(top_rim(well, 5), "#10131e"), 96, border=32)
    window = plate(192, 256, 40)
    header = box(-99, -130, 99, -14)
    write(
        "Window",
        Art()
        .inset(window, PANEL)
        .mark(header, PANEL_LIGHT)
        .mark(box(-99, -18, 99, -11), ACCENT)
        .mark(window - window.buffer(-4), PURE, 0.1)
        .mark(top_rim(window, 6), PURE, 0.18),
        192,
        256,
        (56, 56, 56, 124),
    )
    write("Tooltip", Art().inset(plate(96, 96, 26), WHITE), 96, border=36)
    tail = poly("-22,-16 22,-16 0,10")
    write(
        "TooltipTail",
        Art().inset(tail, WHITE).paint(box(-28, -22, 28, -11), WHITE).clipped(box(-28, -22, 28, 20)),
        56,
        32,
    )
    write("Pill", Art().inset(plate(128, 72, 32), PANEL_DEEP, 0.92), 128, 72, (38, 35, 38, 35))
    write(
        "TextField",
        Art().inset(plate(96, 96, 20), PANEL_DEEP).mark(plate(96, 96, 20) - plate(90, 90, 17), MUTED),
        96,
        border=32,
    )
    ribbon = Art().part(mirrored(poly("100,-28 186,-28 164,12 186,52 100,52", 3)), darker(RED, 0.25))
    write("Ribbon", ribbon.add(button(box(-140, -54, 140, 36, 12), RED)), 384, 120, (100, 0, 100, 0))
    shadow = Art()
    for step in range(16):
        shadow.paint(box(-48, -48, 48, 48, 32).buffer(step * 2), "#000000", 0.045)
    write("Shadow", shadow, 160, border=70)


def draw_buttons():
    for name, colour in BUTTON_COLOURS.items():
        for suffix, pressed in (("", False), ("Pressed", True)):
            write(f"Button{name}{suffix}", button(plate(112, 96, 24), colour, pressed), 112, 96, (36, 42, 36, 38))
            write(f"RoundButton{name}{suffix}", button(disc(0, 0, 55), colour, pressed), 120)


def draw_slots():
    for name, colour in RARITIES.items():
        write(f"Slot{name}", slot(colour), 176, border=40)
    shape = plate(176, 176, 26)
    write("SlotEmpty", Art().inset(shape, PANEL_DEEP).mark(shape - shape.buffer(-5), PANEL_LIGHT), 176, border=40)
    write(
        "SlotHighlight",
        Art()
        .paint(shape.buffer(4) - shape.buffer(-14), YELLOW, 0.35)
        .paint(shape.buffer(2) - shape.buffer(-8), "#fff3b8"),
        176,
        border=44,
    )
    for name, colour in (("Locked", RARITIES["Common"]), ("Current", ACCENT), ("Claimed", GREEN)):
        write(
            f"Day{name}",
            slot(colour, 200, 260)
            .mark(box(-100, -130, 100, -68), colour)
            .mark(top_rim(plate(192, 252, 22), 5), PURE, 0.4),
            200,
            260,
            (40, 40, 40, 72),
        )
    for index in range(TIMER_FRAMES):
        dial = Art().inset(disc(0, 0, 42), WHITE).mark(disc(0, 0, 35), PANEL)
        dial.mark(wedge(0, 0, 31, -90, -90 + 360 * (index + 0.5) / TIMER_FRAMES), ACCENT)
        write(f"Timer{index}", dial.paint(disc(0, 0, 5), WHITE), 96)


def draw_controls():
    track = plate(96, 44, 18)
    write("BarTrack", Art().inset(track, PANEL_DEEP).mark(top_rim(track, 4), "#10131e"), 96, 44, (24, 21, 24, 21))
    write("BarOutline", Art().paint(track.buffer(4) - track.buffer(-1), PURE), 96, 44, (24, 21, 24, 21))
    for name, colour in (("", PURE), ("Accent", ACCENT), ("Green", GREEN), ("Red", RED), ("Blue", BLUE)):
        fill = box(-40, -16, 40, 16, 16)
        write(
            f"BarFill{name}",
            Art()
            .paint(fill, colour)
            .mark(fill - move(fill, 0, -8), SHADOW, 0.2)
            .mark(box(-29, -11, 29, -6, 3), PURE, 0.45),
            80,
            32,
            (16, 15, 16, 15),
        )
    write("Knob", Art().part(disc(0, 0, 31), WHITE), 72)
    for name, colour, x in (("On", GREEN, 36), ("Off", PANEL_DEEP, -36)):
        shape = plate(160, 88, 44)
        groove = Art().inset(shape, colour).mark(top_rim(shape, 7), INK, 0.3)
        write(f"ToggleTrack{name}", groove, 160, 88)
        write(f"Toggle{name}", groove.part(disc(x, 0, 31), WHITE if x > 0 else MUTED), 160, 88)
        square = plate(72, 72, 16)
        checkbox = Art().inset(square, colour).mark(square - square.buffer(-4), PURE, 0.25)
        write(f"Checkbox{name}", checkbox.paint(line("-16,1 -5,13 17,-13", 10), PURE) if x > 0 else checkbox, 72)
        write(f"PageDot{name}", Art().part(disc(0, 0, 13), ACCENT if x > 0 else PANEL_LIGHT), 36)


def draw_tintables():
    square = box(-32, -32, 32, 32, 24)
    for name, shape, size, border in (
        ("White", box(-8, -8, 8, 8), 16, 4),
        ("RoundedRect", square, 64, 28),
        ("RoundedRectSmall", box(-16, -16, 16, 16, 10), 32, 12),
        ("RoundedFrame", square - square.buffer(-5), 64, 28),
        ("Circle", disc(0, 0, 63.5), 128, None),
        ("Ring", ring(0, 0, 57, 13), 128, None),
    ):
        write(name, Art().paint(shape, PURE), size, border=border)
    write("Glow", Art().paint(disc(0, 0, 128), glow(PURE)), 256)
    rays = around(wedge(0, 0, 255, -8, 8), 12)
    write("Rays", Art().paint(rays, Fade(((0, PURE, 0.9), (1, PURE, 0)), "radial")), 512)
    write("FadeDown", Art().paint(box(-8, -64, 8, 64), Fade(((0, PURE, 1), (1, PURE, 0)))), 16, 128)
    selection = box(-32, -32, 32, 32, 10)
    write(
        "SelectionBox", Art().paint(selection, CYAN, 0.16).paint(selection - selection.buffer(-4), CYAN), 64, border=16
    )


def draw():
    draw_panels()
    draw_buttons()
    draw_slots()
    draw_controls()
    draw_tintables()
