"""The few letters that pictures need, as fat round strokes. The baseline is y = 0, capitals are 100 high."""

from shapes import line, move

_BOWL = "M56,-33 C56,-77 0,-77 0,-33 C0,11 56,11 56,-33"
_LETTERS = {
    "T": ("M0,-100 L70,-100 M35,-100 L35,0", 52),
    "u": ("M0,-66 L0,-26 C0,9 50,9 50,-26 M50,-66 L50,0", 50),
    "m": ("M0,0 L0,-66 M0,-42 C0,-74 42,-74 42,-42 L42,0 M42,-42 C42,-74 84,-74 84,-42 L84,0", 84),
    "b": ("M0,-104 L0,0 " + _BOWL, 56),
    "l": ("M0,-104 L0,-16 Q0,0 12,0", 10),
    "e": ("M2,-29 L58,-33 C58,-84 0,-80 0,-33 C0,6 36,10 52,0", 56),
    "y": ("M0,-66 L0,-28 C0,6 50,6 50,-28 M50,-66 L50,8 C50,40 18,42 4,32", 50),
    "a": ("M56,-66 L56,0 " + _BOWL, 56),
    "r": ("M0,0 L0,-66 M0,-34 Q4,-68 36,-66", 30),
    "d": ("M56,-104 L56,0 " + _BOWL, 56),
    "N": ("M0,0 L0,-100 62,0 62,-100", 62),
    "E": ("M52,-100 L0,-100 0,0 52,0 M0,-50 L42,-50", 50),
    "W": ("M0,-100 L22,0 50,-74 78,0 100,-100", 100),
    "S": ("M54,-92 C20,-114 -22,-76 16,-55 L38,-45 C78,-22 36,16 0,-8", 56),
    "O": ("M72,-50 C72,-117 0,-117 0,-50 C0,17 72,17 72,-50", 72),
}


def letters(text, weight=26, gap=7):
    """One shape per letter, set from x = 0."""
    shapes, x = [], 0
    for letter in text:
        strokes, width = _LETTERS[letter]
        shapes.append(move(line(strokes, weight), x, 0))
        x += width + weight + gap
    return shapes
