"""Plane shapes for the drawings: y points down, angles are degrees clockwise from +x.

All are Shapely geometries, so they combine with | (union), & (intersection) and - (difference).
"""

import math
import re

from shapely import affinity
from shapely.geometry import LineString, Point, Polygon
from shapely.ops import unary_union

_CURVE_STEPS = 16


def _points(source):
    """Accepts pairs, or text such as "0,0 4,2"."""
    if isinstance(source, str):
        return [tuple(map(float, pair.split(","))) for pair in source.split()]
    return list(source)


def _trace(commands):
    """Flattens absolute M, L, Q and C commands into one list of points per M."""
    runs = []
    for command, text in re.findall(r"([MLQC])([^MLQC]*)", commands):
        points = _points(text)
        if command == "M":
            runs.append([])
        if command in "ML":
            runs[-1] += points
            continue
        order = 2 if command == "Q" else 3
        for start in range(0, len(points), order):
            controls = [runs[-1][-1]] + points[start : start + order]
            runs[-1] += [_bezier(controls, step / _CURVE_STEPS) for step in range(1, _CURVE_STEPS + 1)]
    return runs


def _bezier(controls, t):
    while len(controls) > 1:
        controls = [(a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t) for a, b in zip(controls, controls[1:])]
    return controls[0]


def _runs(source):
    return _trace(source) if isinstance(source, str) and source.startswith("M") else [_points(source)]


def union(shapes):
    return unary_union(list(shapes))


def polygons(shape):
    """The separate areas of a shape."""
    return [each for each in getattr(shape, "geoms", [shape]) if each.geom_type == "Polygon" and not each.is_empty]


def rounded(shape, radius):
    """Rounds the outer corners; whatever is thinner than twice the radius disappears."""
    return shape.buffer(-radius, join_style=2).buffer(radius, 10) if radius else shape


def poly(source, radius=0):
    """The area inside a list of points or a path."""
    return rounded(union(Polygon(run).buffer(0) for run in _runs(source)), radius)


def line(source, width, round_ends=True):
    """A stroke along a list of points or a path."""
    return union(LineString(run).buffer(width / 2, 8, cap_style=1 if round_ends else 2) for run in _runs(source))


def box(left, top, right, bottom, radius=0):
    radius = min(radius, abs(right - left) * 0.499, abs(bottom - top) * 0.499)
    return poly([(left, top), (right, top), (right, bottom), (left, bottom)], radius)


def disc(x, y, radius):
    return Point(x, y).buffer(radius, 20)


def oval(x, y, half_width, half_height):
    return affinity.scale(disc(x, y, 1), half_width, half_height)


def ring(x, y, radius, width):
    return disc(x, y, radius + width / 2) - disc(x, y, radius - width / 2)


def polar(x, y, radius, degrees):
    return x + radius * math.cos(math.radians(degrees)), y + radius * math.sin(math.radians(degrees))


def _arc_points(x, y, radius, start, end):
    return [polar(x, y, radius, start + (end - start) * step / 40) for step in range(41)]


def arc(x, y, radius, start, end, width):
    return line(_arc_points(x, y, radius, start, end), width)


def wedge(x, y, radius, start, end):
    return poly([(x, y)] + _arc_points(x, y, radius, start, end))


def star(x, y, outer, inner, tips, radius=0):
    corners = [polar(x, y, inner if i % 2 else outer, -90 + 180 * i / tips) for i in range(2 * tips)]
    return poly(corners, radius)


def taper(x0, y0, radius0, x1, y1, radius1):
    """Two discs and the band that joins them."""
    return (disc(x0, y0, radius0) | disc(x1, y1, radius1)).convex_hull


def move(shape, dx, dy):
    return affinity.translate(shape, dx, dy)


def turn(shape, degrees, x=0, y=0):
    return affinity.rotate(shape, degrees, origin=(x, y))


def scale(shape, x_factor, y_factor=None):
    return affinity.scale(shape, x_factor, x_factor if y_factor is None else y_factor, origin=(0, 0))


def mirrored(shape):
    """The shape together with its reflection in x = 0."""
    return shape | scale(shape, -1, 1)


def repeat(shape, count, dx, dy=0):
    return union(move(shape, dx * i, dy * i) for i in range(count))


def around(shape, count, x=0, y=0):
    return union(turn(shape, 360 * i / count, x, y) for i in range(count))


def gear(radius, teeth):
    tooth = box(-radius * 1.45 / teeth, -radius, radius * 1.45 / teeth, 0, radius * 0.07)
    return disc(0, 0, radius * 0.76) | around(tooth, teeth)


def stripes(shape, width):
    """Slanted warning stripes across a shape."""
    left, top, right, bottom = shape.bounds
    height = bottom - top
    band = poly([(left - height, bottom), (left - height + width, bottom), (left + width, top), (left, top)])
    return repeat(band, int((right - left + height) / (2 * width)) + 1, 2 * width) & shape


def sized(shape, x, y, size):
    """Places one of the unit emblems below."""
    return move(scale(shape, size), x, y)


BOLT = poly("0.3,-1 -0.62,0.16 -0.08,0.16 -0.3,1 0.62,-0.24 0.08,-0.24")
FLAME = poly(
    "M0.05,-1 C0.15,-0.5 0.72,-0.3 0.72,0.3 C0.72,0.75 0.38,1 0,1 C-0.4,1 -0.72,0.72 -0.72,0.3 "
    "C-0.72,0 -0.58,-0.22 -0.44,-0.38 Q-0.4,-0.14 -0.26,-0.08 C-0.34,-0.45 -0.22,-0.76 0.05,-1"
)
DROP = poly("M0,-1 C0.25,-0.5 0.68,-0.12 0.68,0.34 C0.68,1.22 -0.68,1.22 -0.68,0.34 C-0.68,-0.12 -0.25,-0.5 0,-1")
HEART = poly("M0,0.92 C-1.55,-0.1 -0.8,-1.35 0,-0.48 C0.8,-1.35 1.55,-0.1 0,0.92")
PLUS = box(-1, -0.32, 1, 0.32, 0.12) | box(-0.32, -1, 0.32, 1, 0.12)
CROSS = line("M-1,-1 L1,1 M-1,1 L1,-1", 0.62)
SPARKLE = poly("M0,-1 Q0.14,-0.14 1,0 Q0.14,0.14 0,1 Q-0.14,0.14 -1,0 Q-0.14,-0.14 0,-1")
SNOWFLAKE = around(line("M0,0 L0,-0.95 M-0.24,-0.78 L0,-0.54 0.24,-0.78", 0.15), 6)
SKULL = (
    (disc(0, -0.15, 0.85) | box(-0.48, 0.2, 0.48, 1, 0.18))
    - mirrored(disc(0.35, -0.08, 0.24))
    - poly("0,0.2 0.13,0.48 -0.13,0.48")
    - mirrored(box(0.11, 0.72, 0.21, 1.1))
)
