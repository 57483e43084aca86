"""The five maps: sky, three backdrop strips that tile sideways, ground, props and a preview; and the loader's backdrop."""

import math
import random
from dataclasses import dataclass

import explosives
import grounds
import objects
from characters import Android, Buddy, Heavy, Zombie, figure
from grounds import SURFACE_DEPTH, TILE
from kit import Art, Fade, centred, fade, frame_shape, glow, save
from palette import *
from scenery import *
from shapes import *

SKY_HEIGHT = 1400
STRIP_WIDTH = 2400
BOTTOM_LEFT = (0, 0)


@dataclass
class Map:
    name: str
    sky: tuple
    clouds: Art
    far: Art
    near: Art
    ground: Art
    soil: str
    wall: Art
    props: dict
    extras: dict


def hazed(art, colour, amount):
    return art.recoloured(lambda each: mix(each, colour, amount))


def row(*placements):
    """Placements are (drawing, x, size) or (drawing, x, size, y)."""
    art = Art()
    for drawing, x, size, *y in placements:
        art.add(drawing, x, *(y or [0]), size)
    return art


def seamless(art):
    """Repeats at the other end of the strip whatever crosses one end."""
    strip = Art()
    for layer in art.layers:
        left, _, right, _ = layer.shape.bounds
        strip.layers.append(layer)
        if right - left < STRIP_WIDTH:
            for shift in [STRIP_WIDTH] * (left < 0) + [-STRIP_WIDTH] * (right > STRIP_WIDTH):
                strip.add(Art([layer]), shift)
    return strip


def along(top, bottom):
    return box(-20, top, STRIP_WIDTH + 20, bottom)


def every(shape, pitch):
    return repeat(move(shape, -pitch, 0), STRIP_WIDTH // pitch + 3, pitch)


def mist(colour):
    """Lightens the foot of a dark backdrop, so that dark things lying on the ground can be seen."""
    return Art().paint(along(-240, 20), Fade(((0, colour, 0), (1, colour, 0.66))))


def cloud_bank(colour, size=1):
    spots = ((220, 1, -60), (760, 0.6, -300), (1180, 1.25, -130), (1700, 0.7, -20), (2080, 0.95, -330))
    return row(*((cloud(colour), x, each * size, y) for x, each, y in spots))


def skyline(seed, colour, window, share):
    chance = random.Random(seed)
    return row(
        *(
            (tower_block(chance, colour, window, share), x + chance.randrange(50), 1)
            for x in range(60, STRIP_WIDTH, 200)
        )
    )


def yard():
    air = "#d3e4e8"
    far = hazed(skyline(3, IRON, WHITE, 0.6), air, 0.84)
    far.add(hazed(row((factory(), 420, 1), (crane(), 1130, 0.95), (water_tower(), 1900, 1)), air, 0.7))
    far.paint(hills(STRIP_WIDTH, 150, ((3, 26), (7, 12))), mix(LEAF, air, 0.66))
    near = hazed(row((tree(), 260, 0.9), (tree(), 430, 0.7), (tree(), 1400, 1), (tree(), 2050, 0.75)), air, 0.5)
    fence = Art().paint(along(-104, -90) | along(-44, -30), IRON)
    fence.paint(every(poly("2,20 2,-122 15,-134 28,-122 28,20"), 30), "#dfe0d6").mark(
        every(box(23, -140, 30, 20), 30), STEEL, 0.5
    )
    fence.mark(every(box(60, -140, 90, 20), 240) | every(box(150, -140, 180, 20), 600), STEEL, 0.3)
    near.add(
        hazed(fence.add(row((bush(), 640, 0.8), (bush(), 1760, 1), (grass(), 120, 1), (grass(), 1120, 1))), air, 0.45)
    )
    props = {
        "Workshop": workshop(),
        "HeightChart": height_chart(),
        "LampPost": lamp_post(),
        "Tree": tree(),
        "Bush": bush(),
        "Grass": grass(),
        "WindPump": wind_pump(),
        "WindPumpRotor": rotor(),
    }
    return Map(
        "Yard",
        ("#7fb4de", "#aed2e8", "#e9ecdf"),
        hazed(cloud_bank(PURE), air, 0.25),
        far,
        near,
        grounds.slabs("#5c5560", "#a3a6ae", 200, "#d9b64e", striped=True),
        "#5c5560",
        grounds.blocks("#a5837b", 100, 50, 1),
        {name: hazed(art, air, 0.3) for name, art in props.items()},
        {},
    )


def pool():
    air = "#d8f0ee"
    far = Art().paint(
        union(oval(x, -230, half, height) for x, half, height in ((400, 300, 120), (660, 200, 64), (1700, 260, 84))),
        "#a3cfcb",
    )
    far.paint(along(-230, 20), fade("#86c8dc", "#b4e4e4"))
    far.mark(every(line("M40,-200 L130,-200 M240,-170 L300,-170 M400,-212 L450,-212", 4), 600), PURE, 0.5)
    far.paint(
        poly("1150,-240 1150,-320 1196,-240")
        | poly("1144,-240 1144,-300 1116,-240")
        | poly("1110,-235 1200,-235 1186,-220 1122,-220"),
        WHITE,
    )
    near = hazed(row((palm(), 300, 0.9), (palm(), 480, 0.66), (palm(), 1500, 1), (palm(), 2060, 0.76)), air, 0.48)
    baluster = box(16, -90, 24, 0) | oval(20, -36, 10, 20)
    near.paint(every(baluster, 40), "#e9e6dc").paint(
        along(-102, -88) | along(-14, 20) | every(box(-18, -118, 18, 0, 4), 400), "#f6f2e8"
    )
    near.add(hazed(row((bush(), 800, 0.8), (bush(), 1900, 0.9)), air, 0.4))
    props = {"Palm": palm(), "Parasol": parasol(), "Lounger": lounger(), "LifeguardChair": lifeguard_chair()}
    props = {name: hazed(art, air, 0.28) for name, art in props.items()}
    props.update(Ladder=grounds.pool_ladder(), DivingBoard=grounds.diving_board(), Sun=orb("#fffbe0"))
    return Map(
        "Pool",
        ("#62b6e8", "#a0d9ee", "#f1f3dc"),
        hazed(cloud_bank(PURE, 0.8), air, 0.2),
        far,
        near,
        grounds.slabs("#93806c", "#e3d5ba", 100, "#6fb6cf"),
        "#93806c",
        grounds.blocks("#d8cdb8", 100, 50, 1),
        props,
        {"Basin": grounds.blocks("#a9d8e4", 50, 50, 0), "WaterSurface": grounds.water_surface()},
    )


def lava_pit():
    air = "#c47a62"
    far = hazed(
        row((mountain("#4d3140", "#5c3c4a"), 1300, 0.8), (mountain("#4d3140", "#5c3c4a"), 2200, 0.66)), air, 0.7
    )
    far.add(hazed(row((volcano(), 640, 1.05), (volcano(), 1760, 0.75)), air, 0.48))
    far.paint(hills(STRIP_WIDTH, 130, ((4, 24), (11, 10))), "#955c59")
    near, chance = Art(), random.Random(4)
    for x in range(0, STRIP_WIDTH, 48):
        top = -70 - 46 * math.sin(x * 6 * math.pi / STRIP_WIDTH) - chance.randrange(50)
        near.paint(poly([(x - 1, 20), (x - 1, top + 8), (x + 30, top), (x + 49, top + 10), (x + 49, 20)]), "#805459")
        near.mark(box(x + 30, top, x + 50, 20), "#744b54")
    near.add(hazed(row((spire(), 330, 0.9), (dead_tree(), 1120, 0.9), (spire(), 1900, 0.7)), air, 0.34))
    near.add(mist("#c98a70"))
    props = {"Spire": spire(), "DeadTree": dead_tree(), "Sign": warning_sign(FLAME)}
    props = {name: hazed(art, air, 0.2) for name, art in props.items()}
    return Map(
        "LavaPit",
        ("#46304a", "#6f4556", "#b96d5e", "#f0ab70"),
        cloud_bank("#6a4458", 1.2),
        far,
        near,
        grounds.basalt("#3f2f3d"),
        "#3f2f3d",
        grounds.blocks("#5a4655", 200, 100, 1),
        {**props, "Gantry": grounds.gantry()},
        {
            "Basin": grounds.blocks("#553a45", 200, 100, 1),
            "Lava": grounds.lava_fill(),
            "LavaSurface": grounds.lava_surface(),
        },
    )


def frozen_lake():
    air, peak = "#cfdcec", mountain("#7c90b8", SNOW)
    far = hazed(row((peak, 100, 0.9), (peak, 950, 1.05), (peak, 1700, 0.85)), air, 0.66)
    far.add(hazed(row((peak, 520, 1.15), (peak, 1380, 0.8), (peak, 2060, 1.05)), air, 0.42))
    far.paint(hills(STRIP_WIDTH, 120, ((2, 26), (5, 14))), "#d5e2f1")
    chance = random.Random(6)
    near = hazed(
        row(*((pine(), x + chance.randrange(90), chance.uniform(0.4, 0.62), -50) for x in range(0, STRIP_WIDTH, 130))),
        air,
        0.64,
    )
    near.add(
        hazed(
            row(
                *(
                    (pine(), x, size, -10)
                    for x, size in ((200, 0.95), (340, 0.7), (1100, 0.85), (1780, 1), (1930, 0.75))
                )
            ),
            air,
            0.46,
        )
    )
    near.paint(hills(STRIP_WIDTH, 52, ((3, 14), (8, 7))), "#dfeaf6")
    props = {"Pine": pine(), "Snowman": snowman(), "Cabin": cabin(), "Sign": warning_sign(SNOWFLAKE.buffer(0.03))}
    return Map(
        "FrozenLake",
        ("#8299c4", "#b3c4e0", "#e8e4ee"),
        cloud_bank("#d3ddee", 1.1),
        far,
        near,
        grounds.snowfield("#5f6f92"),
        "#5f6f92",
        grounds.blocks("#a9cbe4", 200, 100, 1),
        {name: hazed(art, air, 0.24) for name, art in props.items()},
        {"Basin": grounds.fill("#6d93b8"), "Ice": grounds.ice(), "WaterSurface": grounds.water_surface()},
    )


def stormy_night():
    air = "#4c5c86"
    far = Art().add(hazed(skyline(8, PANEL, LIT, 0.12), air, 0.8), 90)
    far.add(hazed(skyline(5, PANEL, LIT, 0.3), air, 0.56).mapped(lambda shape: scale(shape, 1, 0.8)))
    far.add(hazed(row((crane(), 1500, 1)), "#39456a", 0.9))
    near = hazed(
        row(
            (container(RED), 400, 0.7),
            (container(TEAL), 760, 0.7),
            (container(ACCENT), 560, 0.7, -147),
            (container(BLUE), 1800, 0.7),
        ),
        air,
        0.74,
    )
    mesh = every(line("M0,0 L160,-160 M0,-160 L160,0", 1.4), 20)
    near.paint(mesh, "#7384ac", 0.55).paint(
        every(box(-4, -176, 4, 20, 3), 200) | along(-164, -158) | along(-22, 20), "#66769e"
    )
    near.add(mist("#8a9bc4"))
    props = {
        "Container": container(RED),
        "RadioMast": radio_mast(),
        "Sign": warning_sign(BOLT),
        "Floodlight": floodlight(GUNMETAL),
    }
    props = {name: hazed(art, air, 0.45) for name, art in props.items()}
    lamps_on = Art(props["Floodlight"].layers[:-1] + floodlight("#fffbe0").layers[-1:])
    props.update(FloodlightOn=lamps_on, Moon=orb("#dfe7f7", craters=True))
    clouds = cloud_bank("#465382", 1.3).add(cloud_bank("#535f8e"), 330)
    return Map(
        "StormyNight",
        ("#1c2240", "#333e68", "#5d6d98"),
        clouds,
        far,
        near,
        grounds.slabs("#2f3449", "#606a86", 200, "#8e9bbd"),
        "#2f3449",
        grounds.blocks("#525c7a", 100, 50, 1),
        props,
        {},
    )


def sky(level, left, right):
    return Art().paint(box(left, -SKY_HEIGHT, right, 0), fade(*level.sky))


def save_strip(name, art):
    height = 20 * math.ceil(-art.bounds()[1] / 20 + 0.1)
    save(name, seamless(art), (0, -height, STRIP_WIDTH, height), pivot=BOTTOM_LEFT)


def save_map(level):
    folder = f"Maps/{level.name}"
    save(f"{folder}/Sky", sky(level, -20, 120), (0, -SKY_HEIGHT, 100, SKY_HEIGHT), pivot=BOTTOM_LEFT)
    for name, art in (("Clouds", level.clouds), ("Far", level.far), ("Near", level.near)):
        save_strip(f"{folder}/{name}", art)
    tiles = {"Ground": level.ground, "Soil": grounds.fill(level.soil), "Wall": level.wall, **level.extras}
    for name, art in tiles.items():
        is_surface = name in ("Ground", "Ice") or name.endswith("Surface")
        save(f"{folder}/{name}", art, (0, 0, TILE, SURFACE_DEPTH if is_surface else TILE))
    for name, art in level.props.items():
        save(f"{folder}/{name}", art, pivot=(0, 0))


def tiled(art, left, right, depth=SURFACE_DEPTH, y=0):
    strip = Art()
    for x in range(left, right, TILE):
        strip.add(art.clipped(box(-2 if x == left else -10, 0, min(TILE + 10, right - x), depth)), x, y)
    return strip


def stage(level, left, right):
    """A stretch of the map's backdrop and ground."""
    art = (
        Art()
        .add(sky(level, 2 * left - 18, 2 * right + 18), size=0.5)
        .add(level.clouds, 0, -270)
        .add(level.far)
        .add(level.near)
    )
    return art.paint(box(left - 9, 0, right + 9, 400), level.soil).add(tiled(level.ground, left - 9, right + 9))


def preview(level):
    """A little scene 10.4 by 5.85 world units, with the map's character larger than life."""
    art, props, chance = stage(level, 100, 1140), level.props, random.Random(1)
    if level.name == "Yard":
        art.add(
            row(
                (props["Workshop"], 850, 0.9),
                (figure(Buddy()), 400, 1.7),
                (objects.crate().art, 640, 1.6, -56),
                (explosives.fuel_barrel().art, 210, 1.5, -65),
            )
        )
    elif level.name == "Pool":
        art.add(row((props["Parasol"], 250, 1.1), (props["DivingBoard"], 450, 1))).add(
            tiled(level.extras["Basin"], 520, 1150)
        )
        art.add(figure(Buddy(), Zombie.pose), 730, -120, 1.5, 30).add(objects.rubber_duck().art, 1000, -2, 3)
        art.paint(box(520, 14, 1150, 130), "#2fa6e0", 0.6).add(tiled(level.extras["WaterSurface"], 520, 1150, y=14))
    elif level.name == "LavaPit":
        art.add(row((props["Sign"], 220, 1.1), (figure(Zombie()), 420, 1.7)))
        art.paint(disc(900, 0, 340), glow(ORANGE, 0.7)).add(tiled(level.extras["LavaSurface"], 600, 1150))
    elif level.name == "FrozenLake":
        art.add(row((props["Cabin"], 330, 0.85), (props["Snowman"], 1010, 1.1), (figure(Android()), 740, 1.7)))
        art.add(tiled(level.extras["Ice"], 560, 920))
        art.paint(
            union(disc(chance.uniform(100, 1140), chance.uniform(-480, 0), chance.uniform(2, 6)) for _ in range(70)),
            PURE,
            0.85,
        )
    else:
        art.paint(line("960,-500 900,-390 950,-370 880,-250 910,-240 860,-150", 8), "#eef4ff").add(
            props["FloodlightOn"], 260, 0, 0.64
        )
        art.paint(poly("230,-400 310,-430 900,0 380,0"), Fade(((0, LIT, 0.55), (1, LIT, 0.14)))).add(
            figure(Heavy()), 620, 0, 1.7
        )
        drops = (move(line("0,0 -12,40", 2), chance.uniform(100, 1160), chance.uniform(-500, -40)) for _ in range(80))
        art.paint(union(drops), "#c5d5f5", 0.45)
    view = (100, -480, 1040, 585)
    return Art().add(art.cropped(frame_shape(view, 6)), -100 * 640 / 1040, 480 * 640 / 1040, 640 / 1040)


def loader_backdrop(level):
    """For the whole screen, cropped at the sides; its middle is left to the logo and the ground to the bar."""
    art = stage(level, 0, 1600).add(row((level.props["Workshop"], 1330, 0.8), (level.props["HeightChart"], 200, 0.9)))
    art.add(
        row(
            (objects.crate().art, 400, 1.2, -42),
            (objects.crate().art, 490, 1.2, -42),
            (objects.crate().art, 440, 1.2, -127),
            (explosives.fuel_barrel().art, 1180, 1.2, -52),
            (objects.traffic_cone().art, 940, 1.1, -31),
            (objects.rubber_duck().art, 440, 1.5, -190),
            (figure(Buddy()), 600, 1.15),
        )
    )
    art.add(figure(Zombie()).mapped(lambda shape: scale(shape, -1, 1)), 1080, 0, 1.15)
    return Art().add(art.cropped(box(-6, -530, 1606, 150)), -1344, 340, 1.68)


def draw():
    levels = [make() for make in (yard, pool, lava_pit, frozen_lake, stormy_night)]
    for level in levels:
        save_map(level)
        save(f"Maps/{level.name}/Preview", preview(level), (0, 0, 640, 360), 1.4)
    save("Ui/LoaderBackdrop", loader_backdrop(levels[0]), centred(2688, 1080), 2.4)
