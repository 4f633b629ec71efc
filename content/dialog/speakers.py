"""How a drawn speaker of dialogs looks: a bust for each face she makes. (The heroine and her aunt speak as their
figures.)"""

from art import *
from kit.drawn_icons import mark, snooze, teardrop

EYES = (205, 355)


def stroke(outline, colour=PLUM, width=11):
    return path(outline, stroke=colour, stroke_width=width, stroke_linecap="round", stroke_linejoin="round")


def open_eye(x, look=(0, 0)):
    x, y = x + look[0], 390 + look[1]
    return group(ellipse(x, y, 20, 27, PLUM), circle(x + 7, y - 10, 7, WHITE))


def arc_eye(x, bend):
    return stroke(f"M{x - 24} 395 Q{x} {395 + bend} {x + 24} 395")


def open_mouth(depth):
    return group(path(f"M236 452 H324 Q320 {452 + depth} 280 {452 + depth} T236 452Z", PLUM),
                 ellipse(280, 440 + depth, 20, 10, CORAL))


SMILE = stroke("M240 455 Q280 500 320 455")
FACES = {
    "Default": [*map(open_eye, EYES), SMILE],
    "Charming": [open_eye(EYES[0]), arc_eye(EYES[1], -26), stroke("M245 462 Q295 498 325 448"), emoji("✨", 490, 330, 84)],
    "Excited": [*(star(x, 390, 36, GOLD, stroke=PLUM, stroke_width=7, stroke_linejoin="round") for x in EYES), open_mouth(62)],
    "Happy": [*(arc_eye(x, -36) for x in EYES), open_mouth(46)],
    "Sad": [*(open_eye(x, (0, 8)) for x in EYES), stroke("M178 360 L222 346 M382 360 L338 346", width=8),
            stroke("M250 485 Q280 455 310 485"), mark(teardrop, 385, 450, 48)],
    "Thinking": [*(open_eye(x, (14, -8)) for x in EYES), stroke("M262 476 L312 466"), emoji("💭", 490, 130, 110)],
    "Tired": [*(arc_eye(x, 26) for x in EYES), ellipse(280, 478, 17, 21, PLUM), mark(snooze, 485, 150, 96)],
}


def bust(skin, clothes, collar, behind, in_front, face):
    return svg(
        560, 800,
        behind,
        rect(70, 540, 420, 420, glossy(clothes), radius=170),
        path("M205 540 L280 680 L355 540Z", darker(skin, 0.08)),
        stroke("M200 545 L280 690 L360 545", collar, 30),
        ellipse(280, 370, 185, 180, skin),
        *(ellipse(x, 445, 34, 20, CORAL, opacity=0.35) for x in (160, 400)),
        in_front,
        *face,
    )


CAST = {
    "guest": ("@Dialog_Speaker_Guest", "#D9A077", CREAM, PINK,
              ellipse(280, 150, 120, 100, glossy("#FFB0C4")),
              path("M88 345 Q85 160 280 160 T472 345 Q280 250 88 345Z", glossy("#FFC4D2"))),
}
