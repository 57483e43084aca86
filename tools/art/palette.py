"""The game's colours. docs/art.md says what each is for."""

INK = "#1b1f2e"
SHADOW = "#231a4a"
PURE = "#ffffff"
WHITE = "#f4f2ec"

CHROME = "#d9e3ee"
STEEL = "#a7b4c6"
IRON = "#74829a"
GUNMETAL = "#505a72"
RUBBER = "#393f52"
BRASS = "#e2ab3f"
COPPER = "#d9773f"
PINE = "#eec587"
WOOD = "#d6964e"
WALNUT = "#9d5f36"
STONE = "#aaa9a6"
BRICK = "#c9654a"
GLASS = "#a8e4f4"
OLIVE = "#788d4b"
SAND = "#cdb581"

RED = "#ec4d48"
ORANGE = "#ff8a2b"
YELLOW = "#ffcb38"
GREEN = "#58c45a"
LIME = "#b4f04a"
TEAL = "#2cc2b0"
CYAN = "#62e6ff"
BLUE = "#3f97f0"
PURPLE = "#a267ee"
PINK = "#ff7fae"

DUMMY = "#f7b955"
FLESH = "#c9404a"
BONE = "#f1e7cf"

PANEL = "#2a3147"
PANEL_DEEP = "#1c2132"
PANEL_LIGHT = "#434e6e"
ACCENT = "#ffb22b"
MUTED = "#9aa6c4"

RARITIES = {"Common": "#7f93b5", "Rare": BLUE, "Legendary": PURPLE, "Vip": ACCENT}


def channels(colour):
    return [int(colour[i : i + 2], 16) for i in (1, 3, 5)]


def mix(first, second, amount):
    """The colour `amount` of the way from `first` to `second`."""
    pairs = zip(channels(first), channels(second))
    return "#" + "".join(f"{round(a + (b - a) * amount):02x}" for a, b in pairs)


def darker(colour, amount=0.3):
    return mix(colour, INK, amount)


def lighter(colour, amount=0.35):
    return mix(colour, PURE, amount)


def dimmed(colour):
    """The blue-grey of the same brightness, for the idle face of an icon."""
    red, green, blue = channels(colour)
    return mix("#56628a", "#f0f4ff", (0.3 * red + 0.59 * green + 0.11 * blue) / 255)
