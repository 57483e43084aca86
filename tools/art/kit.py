"""The drawing kit: collects shapes and writes them as SVG, each with its outline, highlight and shade."""

import math
from dataclasses import dataclass, field, replace
from pathlib import Path

from palette import INK, PURE, SHADOW, YELLOW, darker
from shapes import box, disc, move, polygons, ring, scale, turn, union, wedge

SPRITES = Path(__file__).resolve().parents[2] / "assets" / "Sprites"
WORLD_OUTLINE = 1.15
UI_OUTLINE = 5


@dataclass(frozen=True)
class Fade:
    """A gradient over a shape's bounds. Stops are (offset, colour, opacity); kind is down, across or radial."""

    stops: tuple
    kind: str = "down"


def fade(*colours, kind="down"):
    """An opaque gradient with evenly spaced colours."""
    return Fade(tuple((i / (len(colours) - 1), colour, 1) for i, colour in enumerate(colours)), kind)


def glow(colour, opacity=1):
    """A radial gradient that dies away softly."""
    return Fade(tuple((t, colour, opacity * a) for t, a in ((0, 1), (0.3, 0.62), (0.6, 0.2), (1, 0))), "radial")


@dataclass
class Layer:
    shape: object
    fill: object
    opacity: float = 1
    outlined: bool = False
    relief: float = 0
    marks: list = field(default_factory=list)


class Art:
    """A stack of layers, back to front. The methods that draw return the drawing, so calls chain."""

    def __init__(self, layers=()):
        self.layers = list(layers)

    def part(self, shape, fill, opacity=1, relief=1):
        """A solid thing: outlined, lit from the upper left."""
        self.layers.append(Layer(shape, fill, opacity, True, relief))
        return self

    def inset(self, shape, fill, opacity=1):
        """An outlined area without highlight or shade: a screen, a hole, a label."""
        return self.part(shape, fill, opacity, 0)

    def mark(self, shape, fill=INK, opacity=1):
        """Paint on the latest layer: cut to its shape, and under its highlight and shade."""
        self.layers[-1].marks.append(Layer(shape, fill, opacity))
        return self

    def paint(self, shape, fill=INK, opacity=1, relief=0):
        """An area without outline."""
        self.layers.append(Layer(shape, fill, opacity, False, relief))
        return self

    def rivets(self, points, radius, colour):
        heads = union(disc(x, y, radius) for x, y in points)
        return self.paint(heads.buffer(radius * 0.45), darker(colour, 0.7)).paint(heads, colour)

    def target(self, x, y, radius, colour=YELLOW):
        """The quartered calibration mark that test equipment wears."""
        quarters = wedge(x, y, radius, 0, 90) | wedge(x, y, radius, 180, 270)
        return self.paint(disc(x, y, radius), colour).paint(quarters | ring(x, y, radius, radius * 0.22))

    def add(self, other, x=0, y=0, size=1, degrees=0):
        """Draws another drawing on top, scaled and turned about its origin, which lands on (x, y)."""
        self.layers += other.mapped(lambda shape: move(turn(scale(shape, size), degrees), x, y)).layers
        return self

    def mapped(self, change):
        """A copy with `change` applied to every shape."""

        def changed(layer):
            return replace(layer, shape=change(layer.shape), marks=[changed(mark) for mark in layer.marks])

        return Art(changed(layer) for layer in self.layers)

    def recoloured(self, change):
        """A copy with `change` applied to every plain colour."""

        def changed(layer):
            fill = change(layer.fill) if isinstance(layer.fill, str) else layer.fill
            return replace(layer, fill=fill, marks=[changed(mark) for mark in layer.marks])

        return Art(changed(layer) for layer in self.layers)

    def clipped(self, region):
        return self.mapped(lambda shape: union(polygons(shape & region)))

    def cropped(self, region):
        """Like `clipped`, for a region that the frame hides the rest of: gradients stay whole and so keep their course."""
        return Art(
            layer if isinstance(layer.fill, Fade) else Art([layer]).clipped(region).layers[0] for layer in self.layers
        )

    def silhouette(self):
        solid = [layer.shape for layer in self.layers if layer.outlined]
        return union(solid or [layer.shape for layer in self.layers])

    def bounds(self):
        boxes = [layer.shape.bounds for layer in self.layers if not layer.shape.is_empty]
        return tuple(pick(each[i] for each in boxes) for i, pick in enumerate((min, min, max, max)))

    def fitted(self, width, height=None):
        """A copy centred on the origin, as large as fits the given size."""
        left, top, right, bottom = self.bounds()
        size = min(width / (right - left), (height or width) / (bottom - top))
        return Art().add(self, -size * (left + right) / 2, -size * (top + bottom) / 2, size)

    def frame(self, margin):
        """The smallest frame of whole units, centred on the drawing, that leaves this margin."""
        left, top, right, bottom = self.bounds()
        width, height = math.ceil(right - left + 2 * margin), math.ceil(bottom - top + 2 * margin)
        return (left + right - width) / 2, (top + bottom - height) / 2, width, height


def centred(width, height=None):
    """A frame (left, top, width, height) around the origin."""
    height = height or width
    return -width / 2, -height / 2, width, height


def _shade(body, depth):
    return body - move(body, -0.4 * depth, -depth)


def _highlight(body, depth):
    inner = body.buffer(-0.38 * depth, 6)
    if inner.is_empty:
        return inner
    crescent = inner - move(inner, 0.2 * depth, 0.62 * depth)
    return crescent.buffer(-0.16 * depth, 4).buffer(0.16 * depth, 4)


class _Writer:
    def __init__(self, outline):
        self.outline = outline
        self.digits = 2 if outline < 2 else 1
        self.gradients = []
        self.elements = []

    def layer(self, layer):
        if layer.shape.is_empty:
            return
        body = layer.shape
        if layer.outlined:
            stroke = f' stroke="{INK}" stroke-width="{self.outline:g}" stroke-linejoin="round"'
            self.path(body.buffer(0.3 * self.outline, 6), layer.fill, layer.opacity, stroke)
            body = body.buffer(-0.18 * self.outline, 6)
        else:
            self.path(body, layer.fill, layer.opacity)
        for mark in layer.marks:
            self.path(mark.shape & body, mark.fill, mark.opacity)
        if layer.relief and not body.is_empty:
            thickness = 2 * body.area / body.length
            depth = layer.relief * min(0.3 * thickness, 3.2 * self.outline)
            self.path(_shade(body, depth), SHADOW, 0.24 * layer.opacity)
            self.path(_highlight(body, depth), PURE, 0.4)

    def path(self, shape, fill, opacity, extra=""):
        areas = [area.simplify(0.018 * self.outline) for area in polygons(shape)]
        rings = [each for area in areas if not area.is_empty for each in (area.exterior, *area.interiors)]
        if not rings:
            return
        data = "".join("M" + " ".join(self.point(*point) for point in each.coords[:-1]) + "Z" for each in rings)
        if isinstance(fill, Fade):
            fill = self.gradient(fill, shape.bounds)
        if opacity < 1:
            extra += f' fill-opacity="{opacity:.3g}"'
        if len(rings) > len(areas):
            extra += ' fill-rule="evenodd"'
        self.elements.append(f'<path fill="{fill}"{extra} d="{data}"/>')

    def point(self, x, y):
        return f"{round(x, self.digits):g},{round(y, self.digits):g}"

    def gradient(self, fill, bounds):
        left, top, right, bottom = (round(value, 2) for value in bounds)
        name = f"g{len(self.gradients)}"
        if fill.kind == "radial":
            tag = "radialGradient"
            place = f'cx="{(left + right) / 2:g}" cy="{(top + bottom) / 2:g}" r="{(right - left) / 2:g}"'
        else:
            tag = "linearGradient"
            end_x, end_y = (left, bottom) if fill.kind == "down" else (right, top)
            place = f'x1="{left:g}" y1="{top:g}" x2="{end_x:g}" y2="{end_y:g}"'
        stops = "".join(
            f'<stop offset="{offset:.3g}" stop-color="{colour}" stop-opacity="{opacity:.3g}"/>'
            for offset, colour, opacity in fill.stops
        )
        self.gradients.append(f'<{tag} id="{name}" gradientUnits="userSpaceOnUse" {place}>{stops}</{tag}>')
        return f"url(#{name})"


def save(name, art, frame=None, outline=WORLD_OUTLINE, pivot=None, border=None):
    """Writes assets/Sprites/<name>.svg. `pivot` is a point of the drawing; `border` is left, bottom, right, top."""
    left, top, width, height = frame or art.frame(outline)
    writer = _Writer(outline)
    for layer in art.mapped(lambda shape: move(shape, -left, -top)).layers:
        writer.layer(layer)
    root = (
        f'xmlns="http://www.w3.org/2000/svg" width="{width:g}" height="{height:g}" viewBox="0 0 {width:g} {height:g}"'
    )
    if pivot:
        root += f' data-pivot="{(pivot[0] - left) / width:.4g} {1 - (pivot[1] - top) / height:.4g}"'
    if border:
        root += f' data-border="{" ".join(map(str, border))}"'
    definitions = ["<defs>", *writer.gradients, "</defs>"] if writer.gradients else []
    file = SPRITES / f"{name}.svg"
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_text("\n".join([f"<svg {root}>", *definitions, *writer.elements, "</svg>\n"]))


def save_icon(name, art, size=160, outline=3.6):
    """Writes a drawing as a square picture that it fills."""
    save(name, art.fitted(size - 3 * outline), centred(size), outline)


def frame_shape(frame, margin=0):
    left, top, width, height = frame
    return box(left - margin, top - margin, left + width + margin, top + height + margin)
