"""The chapters' own pictures drawn in the kit's style on a 128 sheet: the building site of a spa still to come."""

from art import CORAL, CREAM, GOLD, PLUM, WHITE, circle, darker, glossy, group, path, rect
from kit.drawn_icons import OUTLINE, THIN


def crane(steel=GOLD):
    """A building crane: its latticed mast, its jib, the counterweight and a beam hanging from its hook."""
    lattice = [path(f"M38 {y} L54 {y + 12} M54 {y} L38 {y + 12}", stroke=PLUM, stroke_width=2.5) for y in range(36, 108, 12)]
    return group(
        rect(36, 24, 20, 96, glossy(steel), **OUTLINE), *lattice,
        rect(6, 16, 118, 12, glossy(steel), radius=3, **OUTLINE),
        rect(4, 26, 22, 16, glossy(darker(CREAM, 0.35)), radius=3, **THIN),
        path("M46 4 L46 16 M46 4 L10 16 M46 4 L118 16", stroke=PLUM, stroke_width=3, stroke_linecap="round"),
        path("M104 28 V64", stroke=PLUM, stroke_width=3),
        path("M98 64 H110 L104 72Z", PLUM),
        rect(80, 72, 48, 12, glossy(CORAL), radius=3, **THIN),
        rect(24, 116, 44, 10, glossy(darker(CREAM, 0.2)), radius=3, **THIN))


def barrier(stripe=CORAL):
    """A roadworks barrier: a striped board on two feet, with its warning lamp."""
    board = "M14 40 H114 V66 H14Z"
    stripes = [path(f"M{x} 40 L{x + 14} 40 L{x - 2} 66 L{x - 16} 66Z", stripe) for x in (30, 58, 86)]
    return group(
        *(rect(x, 60, 10, 52, glossy(darker(CREAM, 0.25)), radius=3, **THIN) for x in (26, 92)),
        *(rect(x, 108, 26, 10, glossy(darker(CREAM, 0.4)), radius=4, **THIN) for x in (18, 84)),
        path(board, WHITE),
        *stripes,
        path(board, "none", **OUTLINE),
        circle(30, 28, 10, glossy(GOLD), **THIN),
        rect(26, 34, 8, 8, PLUM))
