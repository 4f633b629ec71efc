"""The decorations the mini game's rooms are furnished with, drawn in the kit's style on a 128 sheet. The pieces the kit
or the home already draws are reused; these are the rest."""

from art import CORAL, CREAM, GOLD, GREEN, PLUM, SKY, WHITE, circle, darker, ellipse, glossy, group, lighter, path, rect, star
from kit.drawn_icons import OUTLINE, THIN

GLINT = dict(fill=WHITE, opacity=0.5)


def chair(seat=CORAL, wood="#C99467"):
    """A wooden chair with a cushioned seat and a back of slats."""
    return group(
        *(rect(x, 66, 10, 54, glossy(wood), radius=3, **THIN) for x in (30, 88)),
        rect(30, 10, 68, 14, glossy(wood), radius=6, **OUTLINE),
        *(rect(x, 22, 8, 44, glossy(wood), radius=3, **THIN) for x in (38, 60, 82)),
        rect(22, 60, 84, 18, glossy(seat), radius=8, **OUTLINE),
        rect(30, 63, 30, 5, radius=2.5, **GLINT))


def lounger(cover=SKY, frame=WHITE):
    """A reclining lounge seat: its tilted back, its long seat and its frame."""
    return group(
        path("M22 112 L38 84 M106 112 L96 84", stroke=PLUM, stroke_width=7, stroke_linecap="round"),
        path("M22 112 L38 84 M106 112 L96 84", stroke=frame, stroke_width=3, stroke_linecap="round"),
        path("M14 24 Q8 20 14 14 L26 10 Q34 8 38 16 L52 70 L112 70 Q120 70 120 80 L118 88 H40 Q32 88 30 80Z", glossy(cover), **OUTLINE),
        path("M24 22 L38 72", stroke=WHITE, stroke_width=5, stroke_linecap="round", opacity=0.5),
        rect(58, 74, 52, 6, radius=3, **GLINT))


def lantern(paper=CORAL):
    """A paper lantern glowing on its cord, ribbed and capped above and below."""
    return group(
        path("M64 0 V18", stroke=PLUM, stroke_width=4),
        ellipse(64, 66, 58, 52, lighter(GOLD, 0.5), opacity=0.35),
        rect(46, 16, 36, 12, glossy(PLUM), radius=4),
        ellipse(64, 66, 42, 42, glossy(paper), **OUTLINE),
        *(path(f"M{64 - dx} 28 Q{64 - dx * 1.9:.0f} 66 {64 - dx} 104", "none", stroke=darker(paper, 0.2), stroke_width=3)
          for dx in (-24, -10, 10, 24)),
        rect(46, 102, 36, 12, glossy(PLUM), radius=4),
        path("M64 114 V126", stroke=GOLD, stroke_width=6, stroke_linecap="round"),
        ellipse(48, 50, 7, 12, transform="rotate(20 48 50)", **GLINT))


def sunset_picture(frame=GOLD):
    """A painting in its frame: the sun going down over the sea."""
    return group(
        rect(10, 22, 108, 88, glossy(frame), radius=8, **OUTLINE),
        rect(22, 34, 84, 64, "#FFC7A0", radius=3, **THIN),
        path("M22 60 H106", stroke="#FFB08A", stroke_width=10),
        circle(64, 72, 18, glossy("#FF7A6B")),
        rect(23, 72, 82, 25, "#5DB9F0"),
        *(path(f"M{x} {y} h{w}", stroke=WHITE, stroke_width=3, stroke_linecap="round", opacity=0.7)
          for x, y, w in ((50, 78, 28), (56, 86, 16), (34, 92, 12), (84, 90, 12))),
        rect(22, 34, 84, 64, "none", radius=3, **THIN))


def bubbles(soap=SKY):
    """A cluster of soap bubbles, each with its sheen."""
    balls = ((52, 72, 36), (96, 44, 22), (98, 98, 18), (30, 28, 14))
    return group(*(group(circle(x, y, r, lighter(soap, 0.55), opacity=0.85, **OUTLINE),
                         path(f"M{x - r * 0.6:.0f} {y - r * 0.1:.0f} Q{x - r * 0.55:.0f} {y - r * 0.6:.0f} {x - r * 0.1:.0f} {y - r * 0.65:.0f}",
                              stroke=WHITE, stroke_width=max(3, r / 6), stroke_linecap="round"),
                         circle(x + r * 0.45, y + r * 0.4, r * 0.12, WHITE, opacity=0.8)) for x, y, r in balls))


def fountain(water="#8FD8F5", stone=CREAM):
    """A garden fountain: a basin of stone, a pillar and a bowl, and the water falling from its top."""
    return group(
        path("M64 22 Q30 20 24 62 M64 22 Q98 20 104 62", stroke=water, stroke_width=7, stroke_linecap="round"),
        circle(64, 18, 8, glossy(water), **THIN),
        rect(56, 44, 16, 50, glossy(stone), radius=4, **OUTLINE),
        path("M34 44 H94 Q90 60 64 60 Q38 60 34 44Z", glossy(stone), **OUTLINE),
        path("M10 90 H118 L110 118 H18Z", glossy(darker(stone, 0.08)), **OUTLINE),
        ellipse(64, 90, 54, 8, glossy(water), **THIN),
        *(circle(x, 84, 3, WHITE) for x in (30, 98)))


def bird(feather=SKY, breast=CORAL):
    """A little songbird perched on a twig."""
    return group(
        path("M8 104 Q64 96 120 104", stroke=PLUM, stroke_width=9, stroke_linecap="round"),
        path("M8 104 Q64 96 120 104", stroke="#B5835A", stroke_width=5, stroke_linecap="round"),
        path("M92 62 L122 78 L96 84Z", glossy(darker(feather, 0.15)), **OUTLINE),
        ellipse(66, 66, 34, 28, glossy(feather), **OUTLINE),
        ellipse(62, 76, 20, 14, glossy(lighter(breast, 0.2))),
        circle(40, 44, 20, glossy(feather), **OUTLINE),
        path("M22 42 L8 48 L22 52Z", glossy(GOLD), **THIN),
        circle(36, 40, 4, PLUM),
        path("M64 60 Q80 52 94 66", "none", stroke=darker(feather, 0.3), stroke_width=4, stroke_linecap="round"),
        path("M60 92 V100 M72 92 V100", stroke=PLUM, stroke_width=4, stroke_linecap="round"))


def bee(stripe=GOLD):
    """A round bee in flight: striped body, two wings, a sting."""
    return group(
        ellipse(50, 36, 20, 26, lighter(SKY, 0.7), opacity=0.9, transform="rotate(-25 50 36)", **THIN),
        ellipse(80, 34, 20, 26, lighter(SKY, 0.7), opacity=0.9, transform="rotate(25 80 34)", **THIN),
        path("M112 74 L124 78 L112 84Z", PLUM),
        ellipse(70, 78, 44, 34, glossy(stripe), **OUTLINE),
        *(path(f"M{x} {52 if i else 56} Q{x + 8} 78 {x} {104 if i else 100}", stroke=PLUM, stroke_width=9)
          for i, x in enumerate((60, 84))),
        circle(30, 74, 20, glossy(PLUM), **OUTLINE),
        circle(24, 70, 4, WHITE),
        path("M22 56 Q14 40 6 40 M34 56 Q36 40 44 36", "none", stroke=PLUM, stroke_width=3.5, stroke_linecap="round"),
        ellipse(66, 60, 10, 4, **GLINT))


def sun(colour=GOLD):
    """The sun with its rays and a warm smile."""
    rays = [star(64, 64, 60, glossy(lighter(colour, 0.1)), points=12, inner=0.7, **OUTLINE)]
    return group(
        *rays,
        circle(64, 64, 34, glossy(colour), **OUTLINE),
        circle(54, 60, 3.5, PLUM), circle(74, 60, 3.5, PLUM),
        path("M54 72 Q64 80 74 72", "none", stroke=PLUM, stroke_width=4, stroke_linecap="round"),
        ellipse(50, 48, 9, 5, transform="rotate(-30 50 48)", **GLINT))


def juice_box(carton=GREEN, fruit=CORAL):
    """A carton of fruit juice with its straw and a fruit on its face."""
    return group(
        path("M80 30 L88 4 L100 6", "none", stroke=PLUM, stroke_width=8, stroke_linecap="round", stroke_linejoin="round"),
        path("M80 30 L88 4 L100 6", "none", stroke=WHITE, stroke_width=4, stroke_linecap="round", stroke_linejoin="round"),
        path("M30 30 L40 18 H96 L98 30Z", glossy(lighter(carton, 0.25)), **OUTLINE),
        rect(30, 30, 68, 90, glossy(carton), radius=6, **OUTLINE),
        circle(64, 78, 20, glossy(fruit), **THIN),
        path("M64 58 Q70 50 78 52", "none", stroke=darker(GREEN, 0.3), stroke_width=4, stroke_linecap="round"),
        rect(36, 36, 8, 76, radius=4, **GLINT))
