"""The four test dummies: a skin, a flesh and a bone sheet each, and a full-figure icon.

Every limb is drawn around the centre of its collider, facing +x, and reaches past its joints so that no gap opens.
"""

import json
from dataclasses import dataclass

from kit import SPRITES, Art, centred, save, save_icon
from palette import *
from shapes import *

SHEET_SIZE = (256, 128)
GUTTER = 2
OUTLINE = 1.0
FACES = ("Idle", "Blink", "Dazed", "Pain", "Dead")


@dataclass(frozen=True)
class Limb:
    cell: tuple
    centre: tuple
    joint_y: float
    parent: str
    shape: object


LIMBS = {
    "Head": Limb(
        (34, 38),
        (0, -152.8),
        -140,
        "Chest",
        poly(
            "M0,-12.6 C7.5,-12.6 11.8,-8 11.8,-1.5 L11.8,0 Q14.6,2.6 11.8,3.8 C11.8,9.5 9,12 4,12 "
            "C-5,12 -11.8,7.5 -11.8,-1.5 C-11.8,-8 -7.5,-12.6 0,-12.6"
        ),
    ),
    "Chest": Limb(
        (34, 46),
        (0, -122),
        -122,
        None,
        poly(
            "M-2,-18 C7,-18 11.8,-12 11.8,-4 C11.8,4 9.5,9 9,15 Q8.8,18.5 5,18.5 L-5,18.5 Q-8.6,18.5 -8.8,15 "
            "C-9,8 -11.2,2 -11.2,-7 C-11.2,-14 -8,-18 -2,-18"
        ),
    ),
    "Pelvis": Limb(
        (30, 40), (0, -92), -104, "Chest", poly("M-8.6,-6 L8.8,-6 C10.6,2 10,13 0,13 C-11,13 -11.6,2 -8.6,-6", 1.5)
    ),
    "Thigh": Limb((22, 56), (0, -64), -83, "Pelvis", taper(0, -18, 7.1, 0, 17.5, 5.3)),
    "Shin": Limb(
        (18, 52), (0, -26), -45, "Thigh", taper(0, -18, 5.1, -0.4, -7, 5.5) | taper(-0.4, -7, 5.5, 0, 18, 3.6)
    ),
    "UpperArm": Limb((16, 40), (0, -121), -134, "Chest", taper(0, -12.4, 5, 0, 13, 3.7)),
    "Forearm": Limb((14, 36), (0, -95), -107, "UpperArm", taper(0, -11.5, 4, 0, 11.5, 2.9)),
    "Hand": Limb((18, 20), (0, -76), -82, "Forearm", box(-3.8, -5, 3.4, 6, 3.2) | taper(1.5, -2, 2, 4.2, 1.4, 1.4)),
    "Foot": Limb(
        (30, 16),
        (4, -3.5),
        -6,
        "Shin",
        poly("M-11.5,3 L-11,-2.5 Q-10.5,-4.5 -7,-4.8 L-1,-4.8 C2,-2.6 11.6,-3.6 11.6,1.5 L11.6,3", 1),
    ),
}
BACK_TO_FRONT = (
    "HandBack UpperArmBack ForearmBack ThighBack ShinBack FootBack Head Pelvis Chest "
    "Thigh Shin Foot Hand UpperArm Forearm"
).split()
NECK = box(-4.4, 6, 3.6, 16.5, 2.5)
WAIST = box(-7.6, -17, 7.6, -3, 5)
EYES = ((2.2, 3), (8.4, 2.4))
EYE_Y = -2
MOUTH = "#6e1f30"


def spiral(x, y, radius):
    return line([polar(x, y, radius * step / 30, step * 21) for step in range(1, 31)], 0.7)


def face(state, skin, pupils=(1.5, 1.35), brow=INK, stern=False):
    art = Art()
    for (x, radius), pupil, inward in zip(EYES, pupils, (1, -1)):
        white = oval(x, EYE_Y, radius, radius * 1.25)
        if state in ("Idle", "Dazed"):
            art.paint(white.buffer(0.55)).paint(white, PURE)
        if state == "Idle":
            art.mark(oval(x + 0.6, EYE_Y + 0.2, pupil, pupil * 1.25)).mark(
                disc(x + 0.2, EYE_Y - 0.5, pupil * 0.35), PURE
            )
        elif state == "Dazed":
            art.mark(spiral(x, EYE_Y, radius))
        elif state == "Blink":
            art.paint(arc(x, EYE_Y - 1, radius * 0.9, 25, 155, 1))
        elif state == "Pain":
            art.paint(
                line([(x - 2 * inward, EYE_Y - 2), (x + 1.6 * inward, EYE_Y), (x - 2 * inward, EYE_Y + 1.7)], 1.15)
            )
        else:
            art.paint(sized(CROSS, x, EYE_Y, radius * 0.68))
        slope = {"Pain": -1.0, "Dazed": -0.6}.get(state, 1.0 if stern else -0.3)
        if state != "Dead":
            brow_x, brow_y = min(x, 7.4), -6.2 if stern else -7.6
            art.paint(
                line(
                    [(brow_x - 1.7 * inward, brow_y - slope), (brow_x + 1.4 * inward, brow_y + slope)],
                    1.5 if stern else 1,
                ),
                brow,
            )
    if state == "Pain":
        mouth = poly("M1,8.8 C1,2.6 9.6,2.6 9.6,8 Q5,10.4 1,8.8", 0.6)
        art.paint(mouth.buffer(0.55)).paint(mouth, MOUTH).mark(box(0, 3, 11, 5.4), PURE).mark(oval(5, 9.6, 3, 2), PINK)
    elif state == "Dazed":
        art.paint(line("M1.5,7 Q2.8,5 4.1,6.6 Q5.4,8.2 6.7,6.6 Q8,5 9.2,6.6", 0.95))
    elif state == "Dead":
        tongue = box(4.6, 6, 8, 10.8, 1.7)
        art.paint(tongue.buffer(0.5)).paint(tongue, PINK).paint(line("M1.6,7.2 Q5,5.4 9.4,6.4", 1.1))
    elif stern:
        art.paint(line("M2,7 Q5.5,5.6 9.2,6.2", 1.1))
    else:
        smile = poly("M1,4.4 Q5,6 9.4,5.2 C8.6,9.6 2,9.8 1,4.4")
        art.paint(smile.buffer(0.5)).paint(smile, MOUTH).mark(poly("M0,3 L10,3 10,6.3 Q5,7.2 0,5.4"), PURE)
        art.paint(oval(-1.6, 3.2, 1.9, 1.2), mix(skin, RED, 0.45), 0.7)
    return art


def screen_face(state):
    """The android's face: a few glowing strokes."""
    eyes = {
        "Idle": box(-1.3, -2.6, 1.3, 2.6, 1.3),
        "Blink": box(-1.9, 0, 1.9, 1.2, 0.6),
        "Dazed": ring(0, 0, 1.7, 0.9),
        "Pain": line("-1.4,-2 1.4,0 -1.4,2", 1.1),
        "Dead": scale(CROSS, 1.6),
    }[state]
    mouth = {
        "Dazed": "2,4.6 3.6,3.6 5.2,4.8 6.8,3.6 8.2,4.6",
        "Pain": "M2.4,5 Q5.2,1.6 8,5",
        "Dead": "3,4.4 7.6,4.4",
    }.get(state, "M2.6,3.2 Q5.2,6 7.8,3.2")
    colour = {"Dazed": YELLOW, "Pain": "#ff6b5e", "Dead": IRON}.get(state, CYAN)
    return Art().paint(move(eyes, 2.2, -2.6) | move(scale(eyes, -1, 1), 8, -2.6) | line(mouth, 1), colour)


def stitches(x0, y0, x1, y1):
    steps = [(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t) for t in (0.2, 0.5, 0.8)]
    return line([(x0, y0), (x1, y1)], 0.6) | union(
        line([(x + 0.3, y - 1.2), (x - 0.3, y + 1.2)], 0.55) for x, y in steps
    )


def band(top, bottom):
    return box(-20, top, 20, bottom)


def rag(y):
    """Everything above a torn edge."""
    return poly([(-15, -40)] + [(-15 + 2.5 * i, y + (2.2, -1.4, 1, -2.2)[i % 4]) for i in range(13)] + [(15, -40)])


class Buddy:
    skin, joint, pin, flesh, bone, bulk = DUMMY, GUNMETAL, CHROME, FLESH, BONE, 1
    pose = {
        "UpperArm": 40,
        "Forearm": -50,
        "UpperArmBack": -75,
        "ForearmBack": -65,
        "Thigh": 16,
        "Shin": 14,
        "ThighBack": -24,
        "ShinBack": 20,
        "Head": -4,
    }

    def shape(self, name):
        return scale(LIMBS[name].shape, 1 if name in ("Head", "Foot") else self.bulk, 1)

    def limb(self, name, state):
        art = Art()
        if name in ("Head", "Pelvis"):
            bellows = scale(NECK if name == "Head" else WAIST, self.bulk, 1)
            art.part(bellows, self.joint).mark(repeat(band(-14.4, -13.7), 12, 0, 2.9), INK, 0.55)
        art.part(self.shape(name), self.skin)
        self.dress(art, name, state)
        radius = {"Thigh": 3.8, "Shin": 3.2, "UpperArm": 2.9, "Forearm": 2.4}.get(name)
        if radius:
            y = LIMBS[name].joint_y - LIMBS[name].centre[1] + 0.7
            art.paint(disc(0, y, radius + 0.4)).paint(disc(0, y, radius - 0.2), self.joint)
            art.paint(disc(0, y, radius * 0.4), self.pin)
        if name == "Hand":
            art.paint(repeat(line("-1.4,3 -1.4,5.6", 0.5), 2, 2.3), INK, 0.6)
        return art

    def dress(self, art, name, state):
        if name == "Head":
            art.target(-6, -2.6, 3.4, WHITE).add(face(state, self.skin))
        elif name == "Chest":
            art.mark(band(8, 13), INK).mark(stripes(band(8.7, 12.3), 2.4), WHITE).target(7.2, -4, 2.7, WHITE)
        elif name == "Pelvis":
            art.mark(band(-9, 20), BLUE).mark(band(-9, -2.8), WHITE)
        elif name == "Thigh":
            art.mark(band(-30, -5), BLUE).mark(band(-6.6, -4.6), WHITE).mark(band(-4.7, -4)).target(0, 5, 2.8, WHITE)
        elif name == "Shin":
            art.mark(repeat(box(0.5, -7, 8, -6.3), 5, 0, 3.4), INK, 0.5).mark(band(14, 30), self.joint)
        elif name == "Forearm":
            art.mark(band(8.5, 20), self.joint)
        elif name == "UpperArm":
            art.mark(repeat(band(-3.5, -2.3), 2, 0, 2.6), INK, 0.7)
        elif name == "Foot":
            art.mark(band(-9, 9), RED).mark(band(1, 9) | disc(11, 2, 5), WHITE)


class Zombie(Buddy):
    skin, joint, pin, flesh, bone = "#93c46b", "#55604f", SAND, "#77506b", "#d9d3a4"
    pose = {
        "UpperArm": -70,
        "Forearm": -6,
        "Hand": 35,
        "UpperArmBack": -92,
        "HandBack": 40,
        "Thigh": 18,
        "Shin": 22,
        "ThighBack": -20,
        "ShinBack": 16,
        "Head": 6,
    }

    def dress(self, art, name, state):
        shirt, trousers, rot = "#8767b5", "#75594a", darker(self.skin, 0.25)
        if name == "Head":
            brain = disc(-6.5, -11, 7)
            art.mark(brain.buffer(0.7)).mark(brain, PINK).mark(oval(2.2, -0.6, 4.2, 4.6), rot)
            art.mark(line("M-9,-6.5 Q-6,-5.5 -6.4,-8.4 M-4,-6.4 Q-2,-9 -4.6,-10.6", 0.6), "#b8467a")
            art.paint(stitches(-9, 2, -3, 6.4)).add(face(state, self.skin, (0.7, 1.2), darker(rot), stern=True))
            if state in ("Idle", "Blink"):
                teeth = box(3.4, 4.4, 4.9, 6.3) | box(6.8, 4.6, 8.1, 6)
                art.paint(teeth.buffer(0.4)).paint(teeth, BONE)
        elif name == "Chest":
            hole = poly("5,-5 9,-8 13,-5 13,5 8,6 4.6,2")
            art.mark(rag(12).buffer(0.6)).mark(rag(12), shirt).mark(hole.buffer(0.6)).mark(hole, self.flesh)
            art.mark(repeat(line("6,-3.6 12,-2.6", 1.2), 3, 0, 3), self.bone)
        elif name == "Pelvis":
            art.mark(band(-9, 20), trousers).mark(band(-4.6, -2.4), SAND)
        elif name == "Thigh":
            art.mark(rag(10).buffer(0.6)).mark(rag(10), trousers)
            art.mark(turn(box(-3, -7, 3, -1), 12), SAND).mark(stitches(-3, -7.4, 4, -6))
        elif name == "UpperArm":
            art.mark(rag(-1).buffer(0.6)).mark(rag(-1), shirt)
        elif name == "Shin":
            art.mark(oval(-3, 8, 3, 4.5) | disc(3, 13, 1.6), rot).mark(stitches(-4.4, -5, 4.4, -2))
        elif name == "Forearm":
            art.mark(turn(band(-1, 7), 14), BONE).mark(turn(repeat(band(-1.2, -0.7), 4, 0, 2.7), 14), INK, 0.6)
        elif name == "Foot":
            art.mark(box(-14, -9, 5, 9), trousers).mark(line("5,-5 4,-1 5.6,1 5,4", 0.7) | band(2, 9))


class Android(Buddy):
    skin, joint, pin, flesh, bone = "#e3ebf5", RUBBER, CYAN, "#454c63", STEEL
    pose = {
        "UpperArm": 38,
        "Forearm": -85,
        "UpperArmBack": -35,
        "ForearmBack": -85,
        "Thigh": -32,
        "Shin": 36,
        "ThighBack": 18,
        "ShinBack": 16,
    }

    def dress(self, art, name, state):
        if name == "Head":
            art.mark(box(-5, -14, -1, -8), BLUE).inset(box(-1.6, -7.4, 11.8, 7, 4), PANEL_DEEP).add(screen_face(state))
            art.part(line("-6.6,-2 -9.6,-14", 0.9), STEEL).inset(disc(-9.8, -14.6, 1.4), RED)
            art.part(disc(-6.6, 0, 3.4), BLUE).paint(disc(-6.6, 0, 1.3), CYAN)
        elif name == "Chest":
            art.mark(poly("-14,6 14,9 14,20 -14,20"), IRON).mark(repeat(band(11.4, 12.1), 2, 0, 3), INK, 0.6)
            art.mark(poly("-14,3 14,6 14,9 -14,6"), BLUE).mark(disc(9.6, -5, 4.6)).mark(disc(9.6, -5, 3.6), CYAN)
        elif name == "Pelvis":
            art.mark(band(-9, -2), BLUE).mark(band(-2.2, -1.6))
        elif name == "Foot":
            art.mark(band(1, 9), self.joint).mark(box(4, -9, 14, 1), BLUE)
        elif name == "Hand":
            art.mark(band(-9, 9), IRON)
        else:
            end = LIMBS[name].shape.bounds[3]
            art.mark(band(end * 0.45, 40), IRON).mark(band(end * 0.3, end * 0.45), BLUE)
            art.mark(band(end * 0.45, end * 0.45 + 0.6)).mark(line([(1, -end * 0.4), (1, end * 0.08)], 1.1), TEAL)


class Heavy(Buddy):
    skin, joint, pin, bulk = "#e58a58", RUBBER, YELLOW, 1.25
    pose = {
        "UpperArm": 42,
        "Forearm": -80,
        "UpperArmBack": -55,
        "ForearmBack": -80,
        "Thigh": 18,
        "Shin": 6,
        "ThighBack": -24,
        "ShinBack": 22,
    }

    def dress(self, art, name, state):
        armour, cloth = "#93a5c6", "#525b78"
        if name == "Head":
            art.mark(oval(5, 10, 10, 6.6), INK, 0.2).add(face(state, self.skin, stern=True), y=0.8)
            helmet = oval(0, -3, 13.4, 12.6) & poly("-20,-20 20,-20 20,-9 -1.6,-9 -3.6,6 -20,6")
            art.part(rounded(helmet, 1) | box(4, -10.8, 14.6, -8.8, 1), armour).mark(
                arc(0, -3, 12, 200, 310, 2.4), YELLOW
            )
            art.target(-7.6, -1.6, 3)
            return
        if name != "UpperArm":
            art.mark(band(-40, 40), cloth)
        if name == "Hand":
            return
        top, bottom = {
            "Chest": (-15, 12),
            "Pelvis": (-6, -1),
            "Thigh": (-10, 9),
            "Shin": (-26, 10),
            "UpperArm": (-20, -2),
            "Forearm": (-5, 9),
            "Foot": (-9, 0.6),
        }[name]
        art.part(rounded(self.shape(name).buffer(0.4) & band(top, bottom), 1.2), armour)
        if name in ("Chest", "Shin", "UpperArm"):
            art.mark(band(bottom - 5.4, bottom - 1.2), YELLOW).mark(stripes(band(bottom - 5.4, bottom - 1.2), 2.4))
        if name in ("Chest", "Thigh"):
            art.rivets([(x * (2 if name == "Chest" else 1), y) for x in (-4.8, 4.8) for y in (-6.5, 3.5)], 0.8, CHROME)


def flesh(character, name):
    shape = character.shape(name) | {"Head": NECK, "Pelvis": WAIST}.get(name, character.shape(name))
    art = Art().part(shape, character.flesh)
    strand = line("M0,-30 C3,-15 -3,-8 0,2 C2,10 -2,18 0,30", 0.8)
    if isinstance(character, Android):
        for x, colour in ((-2.6, RED), (0, YELLOW), (2.6, TEAL), (-7, BLUE), (7, COPPER)):
            art.mark(move(strand, x, x), colour)
        return art.mark(repeat(band(-21, -19.4), 5, 0, 10), IRON)
    art.mark(repeat(move(strand, -12, 0), 8, 3.4), darker(character.flesh, 0.3))
    return art.mark(repeat(move(strand, -10.6, 0), 4, 6.8), lighter(character.flesh, 0.25))


def bone(character, name):
    art, colour = Art(), character.bone
    if name == "Head":
        art.part(repeat(box(-2.6, 8, 1.8, 11, 1), 2, 0, 3.8), colour)
        art.part(oval(0, -2.6, 10, 8.6) | box(0.5, 0, 9.8, 10, 2.6), colour)
        art.mark(oval(2.6, -1.6, 2.6, 3) | oval(8.2, -1.6, 1.5, 2.7) | poly("6,1.4 7.2,4 5,4"))
        return art.mark(line("1.6,7 10,7", 0.6) | repeat(line("3.4,5.4 3.4,8.6", 0.5), 4, 1.8))
    if name == "Chest":
        reaches = ((-13, 6), (-8, 8.6), (-3, 8.8), (2, 8), (7, 6))
        ribs = union(line(f"M-5,{y} Q3,{y - 2} {reach},{y + 3}", 1.9) for y, reach in reaches)
        return art.part(ribs, colour).part(repeat(box(-7, -16.5, -3, -13.2, 1.2), 8, 0.2, 4.3), colour)
    if name == "Pelvis":
        art.part(repeat(box(-4.6, -14, -0.4, -10.8, 1.2), 3, 0.2, 4.1), colour)
        hip = poly("M-7.4,-2 Q0,-6 7,-2 Q7,4 4,6 Q4,11 -1,10.6 Q-6,10 -5,5 Q-8,3 -7.4,-2")
        return art.part(hip - disc(-0.4, 6, 1.9), colour)
    if name == "Hand":
        return art.part(disc(-0.2, -2.4, 2) | line("M-1,-1 L-2,4 M0.4,-1 L1.2,4.2 M1,-2 L3.6,1", 0.9), colour)
    if name == "Foot":
        art.part(taper(-8, 0, 2, -3, -1.4, 2) | taper(-3, -1.2, 1.6, 9, 1, 0.9), colour)
        return art.mark(repeat(box(1, -4, 1.5, 4), 2, 4))
    left, top, right, bottom = LIMBS[name].shape.bounds
    radius = (right - left) * 0.17
    ends = union(mirrored(disc(radius * 0.6, y, radius * 0.95)) for y in (top + 5, bottom - 4.6))
    return art.part((ends | box(-radius * 0.75, top + 5, radius * 0.75, bottom - 5)).buffer(0.8).buffer(-0.8), colour)


def layout():
    """Rows of (sprite name, limb, face, rectangle), the same for every sheet."""
    entries = [(f"Head{state}", "Head", state) for state in FACES] + [
        (name, name, None) for name in ("Chest", "Pelvis")
    ]
    entries += [(name + side, name, None) for name in list(LIMBS)[3:] for side in ("", "Back")]
    x, y, row_height = GUTTER, GUTTER, 0
    for sprite, name, state in entries:
        width, height = LIMBS[name].cell
        if x + width + GUTTER > SHEET_SIZE[0]:
            x, y, row_height = GUTTER, y + row_height + GUTTER, 0
        yield sprite, name, state, [x, y, width, height]
        x, row_height = x + width + GUTTER, max(row_height, height)


def sided(art, sprite):
    """Limbs on the far side are a little darker."""
    return art.recoloured(lambda colour: darker(colour, 0.2)) if sprite.endswith("Back") else art


def figure(character, pose=None, state="Idle", head_size=1.6):
    """The whole character on the origin, big-headed for use in pictures; `pose` maps limbs to clockwise joint angles."""
    pose = character.pose if pose is None else pose
    art = Art()
    for sprite in BACK_TO_FRONT:
        name = sprite.removesuffix("Back")
        side = sprite[len(name) :]
        size = head_size if name == "Head" else 1
        x, y = LIMBS[name].centre
        piece = Art().add(sided(character.limb(name, state), sprite), x, y - 11 * (size - 1), size)
        while name:
            limb, angle = LIMBS[name], pose.get(name if name in ("Chest", "Pelvis") else name + side, 0)
            piece = piece.mapped(lambda shape: turn(shape, angle, 0, limb.joint_y))
            name = limb.parent
        art.add(piece)
    return art


def draw_sheet(name, draw_limb):
    sheet, rows = Art(), []
    for sprite, limb, state, rect in layout():
        sheet.add(sided(draw_limb(limb, state), sprite), rect[0] + rect[2] / 2, rect[1] + rect[3] / 2)
        rows.append(f'    "{sprite}": {json.dumps({"rect": rect})}')
    save(name, sheet, (0, 0, *SHEET_SIZE), OUTLINE)
    (SPRITES / f"{name}.json").write_text('{\n  "sprites": {\n' + ",\n".join(rows) + "\n  }\n}\n")


def draw():
    for character in (Buddy(), Zombie(), Android(), Heavy()):
        name = type(character).__name__
        draw_sheet(f"Characters/{name}Skin", character.limb)
        draw_sheet(f"Characters/{name}Flesh", lambda limb, _: flesh(character, limb))
        draw_sheet(f"Characters/{name}Bone", lambda limb, _: bone(character, limb))
        save_icon(f"Icons/{name}", figure(character), outline=1.3)
        save(f"Icons/{name}Portrait", character.limb("Head", "Idle").fitted(148), centred(160), 4.4)
