"""The heroine of the result screens, in parts: each is drawn on the same 400 x 560 sheet, so they only need stacking."""
from art import *
from rules import *

SKIN, HAIR, BLUSH = "#F6C9A4", "#7A4632", "#FF9E9E90"


def part(name, *shapes):
    sprite(name, svg(400, 560, *shapes), bundle="ui", atlas="common")


def stroke(outline, colour, width):
    return path(outline, stroke=colour, stroke_width=width)


def arm(shoulder, elbow, hand):
    (sx, sy), (ex, ey), (hx, hy) = shoulder, elbow, hand
    sleeve = f"M{sx} {sy}L{(sx * 2 + ex) / 3} {(sy * 2 + ey) / 3}"
    return stroke(f"M{sx} {sy}Q{ex} {ey} {hx} {hy}", SKIN, 32), circle(hx, hy, 23, SKIN), stroke(sleeve, darker(TEAL, 0.08), 44)


def body(*features):
    return (
        stroke("M174 450V530M226 450V530", lighter(TEAL, 0.65), 42), ellipse(168, 540, 32, 15, CORAL), ellipse(232, 540, 32, 15, CORAL),
        path("M152 285Q200 262 248 285L270 455Q200 478 130 455Z", glossy(TEAL)),
        path("M176 274L200 318L224 274Z", SKIN), stroke("M172 278L200 322L228 278", WHITE, 9), stroke("M146 378Q200 392 254 378", WHITE, 14),
        ellipse(200, 160, 112, 108, glossy(HAIR)), ellipse(200, 182, 96, 92, SKIN),
        path("M100 170Q104 62 200 66Q298 62 300 170Q262 150 232 108Q180 156 100 170Z", glossy(HAIR)),
        ellipse(142, 216, 18, 11, BLUSH), ellipse(258, 216, 18, 11, BLUSH), emoji("🌸", 278, 98, 66), *features)


part("body_happy", *body(stroke("M146 192Q162 170 178 192M222 192Q238 170 254 192", PLUM, 8),
                         path("M172 220Q200 270 228 220Z", "#B8435A"), ellipse(200, 238, 12, 6, PINK)))
part("body_sad", *body(ellipse(162, 192, 11, 14, PLUM), ellipse(238, 192, 11, 14, PLUM), circle(166, 186, 4, WHITE), circle(242, 186, 4, WHITE),
                       stroke("M144 172L174 162M256 172L226 162", HAIR, 6), stroke("M182 240Q200 222 218 240", PLUM, 7),
                       path("M250 206Q236 230 250 234Q264 230 250 206Z", SKY), *arm((152, 298), (120, 350), (124, 404))))
part("L_hand_happy", *arm((154, 298), (84, 284), (62, 208)))
part("R_hand_happy", *arm((246, 298), (316, 284), (338, 208)))
part("hand_sad", *arm((248, 298), (304, 350), (268, 262)))
part("tail_happy", path("M170 70Q110 -14 52 50Q24 96 44 150Q70 96 130 110Z", glossy(HAIR)))
part("tail_sad", path("M150 76Q70 60 66 160Q62 240 88 292Q122 230 130 130Z", glossy(HAIR)))
