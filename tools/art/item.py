"""An item's drawings, and the measurements that its template needs."""

import math
import random

from shapely.geometry import Polygon

from kit import WORLD_OUTLINE, Art, save, save_icon
from palette import INK
from shapes import box, move, polygons, scale, turn

UNITS_PER_WORLD_UNIT = 100
MAX_COLLIDER_POINTS = 14


class Sprite:
    """One file. Notes are points (x, y), rectangles (left, top, right, bottom) or lists of points of the drawing."""

    def __init__(self, name, art, pivot=None, collider=None, border=None, **notes):
        self.name, self.art, self.border, self.notes = name, art, border, notes
        self.collider = art.silhouette() if collider is None else collider
        self.frame = art.frame(WORLD_OUTLINE)
        self.own_pivot = pivot
        self.pivot = pivot or (self.frame[0] + self.frame[2] / 2, self.frame[1] + self.frame[3] / 2)

    def save(self):
        save(f"Items/{self.name}", self.art, self.frame, pivot=self.own_pivot, border=self.border)

    def to_world(self, x, y):
        return [
            round((x - self.pivot[0]) / UNITS_PER_WORLD_UNIT, 3),
            round((self.pivot[1] - y) / UNITS_PER_WORLD_UNIT, 3),
        ]

    def measure_note(self, note):
        if isinstance(note, list):
            return [self.to_world(*point) for point in note]
        if len(note) == 2:
            return self.to_world(*note)
        left, top, right, bottom = note
        size = [round(side / UNITS_PER_WORLD_UNIT, 3) for side in (right - left, bottom - top)]
        return {"centre": self.to_world((left + right) / 2, (top + bottom) / 2), "size": size}

    def measure_collider(self):
        shape = self.collider.buffer(2.5, join_style=2).buffer(-2.5 + 0.5 * WORLD_OUTLINE, join_style=2)
        shape = Polygon(max(polygons(shape), key=lambda area: area.area).exterior)
        left, top, right, bottom = shape.bounds
        if 4 * math.pi * shape.area / shape.length**2 > 0.985:
            centre = self.to_world((left + right) / 2, (top + bottom) / 2)
            return {"circle": {"centre": centre, "radius": round((right - left) / 2 / UNITS_PER_WORLD_UNIT, 3)}}
        if shape.area > 0.93 * shape.envelope.area:
            return {"box": self.measure_note(shape.bounds)}
        return {"polygon": self.measure_note(_few_corners(shape))}

    def measure(self):
        size = [side / UNITS_PER_WORLD_UNIT for side in self.frame[2:]]
        return {
            "size": size,
            **self.measure_collider(),
            **{key: self.measure_note(note) for key, note in self.notes.items()},
        }


def _few_corners(shape):
    """A coarse outline, anticlockwise in the world, whose lowest corners are level so that the item stands straight."""
    tolerance = 0.5
    while len(shape.simplify(tolerance).exterior.coords) > MAX_COLLIDER_POINTS + 1:
        tolerance *= 1.15
    outline, floor = shape.simplify(tolerance).exterior, shape.bounds[3]
    corners = [(x, floor if floor - y < min(tolerance, 2) else y) for x, y in outline.coords[:-1]]
    return corners[::-1] if outline.is_ccw else corners


def _nearest_region(seed, seeds):
    """Everything that is nearer to `seed` than to any other seed."""
    region = box(-500, -500, 500, 500)
    for x, y in set(seeds) - {seed}:
        heading = math.degrees(math.atan2(y - seed[1], x - seed[0]))
        region -= move(turn(box(0, -2000, 2000, 2000), heading), (x + seed[0]) / 2, (y + seed[1]) / 2)
    return region


class Item(Sprite):
    """A main sprite with its catalogue icon. Variants, pieces and debris are drawn in the same coordinates."""

    def __init__(self, name, art, tilt=0, has_icon=True, **options):
        super().__init__(name, art, **options)
        self.tilt, self.has_icon = tilt, has_icon
        self.variants, self.pieces = {}, []
        self.assembled = Art().add(art)

    def variant(self, suffix, art):
        """Another state of the main sprite, with the same size and pivot."""
        self.variants[self.name + suffix] = art
        return self

    def piece(self, suffix, art, behind=False, in_icon=True, **options):
        """A part that moves by itself."""
        self.pieces.append((Sprite(self.name + suffix, art, **options), behind))
        if in_icon:
            self.assembled = Art().add(art).add(self.assembled) if behind else self.assembled.add(art)
        return self

    def debris(self, count):
        """Cuts the drawing into shards."""
        whole, chance = self.art.silhouette(), random.Random(self.name)
        left, top, right, bottom = whole.bounds
        columns = count if right - left > 2.5 * (bottom - top) else 1 if bottom - top > 2.5 * (right - left) else 2
        rows = math.ceil(count / columns)
        seeds = [
            (
                left + (right - left) * (i % columns + chance.uniform(0.25, 0.75)) / columns,
                top + (bottom - top) * (i // columns + chance.uniform(0.25, 0.75)) / rows,
            )
            for i in range(count)
        ]
        if columns == 1 or rows == 1:  # Zigzag the seeds, so that a long thing breaks along slants.
            swing = max(right - left, bottom - top) / count * 0.4
            seeds = [
                (x + swing * (-1) ** i * (columns == 1), y + swing * (-1) ** i * (rows == 1))
                for i, (x, y) in enumerate(seeds)
            ]
        for number, seed in enumerate(seeds, 1):
            shard = max(polygons(whole & _nearest_region(seed, seeds).buffer(-0.8)), key=lambda area: area.area)
            art = self.art.clipped(shard).inset(shard, INK, 0)
            self.piece(f"Debris{number}", art, in_icon=False, collider=shard.buffer(-0.6))
        return self

    def save(self):
        super().save()
        for name, art in self.variants.items():
            save(f"Items/{name}", art, self.frame, pivot=self.own_pivot, border=self.border)
        for piece, _ in self.pieces:
            piece.save()
        if self.has_icon:
            # Long thin things are drawn stouter, or little of them would be left at icon size.
            left, top, right, bottom = self.assembled.bounds()
            stoutness = min(max((right - left) / (bottom - top) / 2.6, 1), 1.45) if self.tilt else 1
            picture = Art().add(self.assembled.mapped(lambda shape: scale(shape, 1, stoutness)), degrees=self.tilt)
            save_icon(f"Icons/{self.name}", picture, outline=2.6 if self.tilt else 3)

    def measurements(self):
        table = {self.name: self.measure()}
        if self.variants:
            table[self.name]["variants"] = list(self.variants)
        for piece, behind in self.pieces:
            table[piece.name] = {
                "of": self.name,
                "at": self.to_world(*piece.pivot),
                "behind": behind,
                **piece.measure(),
            }
        return table
