"""The heroine on the event's result windows, in the event's costume: her own face and hair, a dress in the theme's
colours and the theme's hat. Each part is drawn on the same 400 x 560 sheet, so the windows only stack them: the back
of the hat, the ponytail, the body, the hands, the front of the hat."""

from art import *
from kit.drawn_icons import blossom, mark
from scene.portraits import HEROINE_HAIR, HEROINE_SKIN

BLUSH = "#FF9E9E90"
# Her head on the sheet: the hat sits on its crown, at (200, 70), and tilts about its middle when she is sad.
HEAD_TOP, HEAD = (200, 70), (200, 182)
SAD_TILT = -9


def stroke(outline, colour, width):
    return path(outline, stroke=colour, stroke_width=width, stroke_linecap="round")


def arm(sleeve_colour, shoulder, elbow, hand):
    (sx, sy), (ex, ey), (hx, hy) = shoulder, elbow, hand
    sleeve = f"M{sx} {sy}L{(sx * 2 + ex) / 3} {(sy * 2 + ey) / 3}"
    return (stroke(f"M{sx} {sy}Q{ex} {ey} {hx} {hy}", HEROINE_SKIN, 32), circle(hx, hy, 23, HEROINE_SKIN),
            stroke(sleeve, sleeve_colour, 44))


def body(palette, *face):
    dress, trim = palette.main, palette.accent
    return (
        stroke("M174 450V530M226 450V530", lighter(dress, 0.7), 42),
        ellipse(168, 540, 32, 15, darker(trim, 0.1)), ellipse(232, 540, 32, 15, darker(trim, 0.1)),
        path("M152 285Q200 262 248 285L270 455Q200 478 130 455Z", glossy(dress)),
        path("M176 274L200 318L224 274Z", HEROINE_SKIN), stroke("M172 278L200 322L228 278", lighter(trim, 0.4), 9),
        stroke("M146 378Q200 392 254 378", trim, 14), stroke("M134 446Q200 468 266 446", lighter(trim, 0.3), 10),
        ellipse(200, 160, 112, 108, glossy(HEROINE_HAIR)), ellipse(*HEAD, 96, 92, HEROINE_SKIN),
        path("M100 170Q104 62 200 66Q298 62 300 170Q262 150 232 108Q180 156 100 170Z", glossy(HEROINE_HAIR)),
        ellipse(142, 216, 18, 11, BLUSH), ellipse(258, 216, 18, 11, BLUSH), mark(blossom, 278, 98, 66), *face)


def happy_body(palette):
    return body(palette, stroke("M146 192Q162 170 178 192M222 192Q238 170 254 192", PLUM, 8),
                path("M172 220Q200 270 228 220Z", "#B8435A"), ellipse(200, 238, 12, 6, PINK))


def sad_body(palette):
    return body(palette, ellipse(162, 192, 11, 14, PLUM), ellipse(238, 192, 11, 14, PLUM),
                circle(166, 186, 4, WHITE), circle(242, 186, 4, WHITE),
                stroke("M144 172L174 162M256 172L226 162", HEROINE_HAIR, 6), stroke("M182 240Q200 222 218 240", PLUM, 7),
                path("M250 206Q236 230 250 234Q264 230 250 206Z", SKY),
                *arm(darker(palette.main, 0.08), (152, 298), (120, 350), (124, 404)))


def hands_happy(palette):
    sleeve = darker(palette.main, 0.08)
    return arm(sleeve, (154, 298), (84, 284), (62, 208)), arm(sleeve, (246, 298), (316, 284), (338, 208))


def hand_sad(palette):
    return arm(darker(palette.main, 0.08), (248, 298), (304, 350), (268, 262))


# The ponytail hangs behind her in both poses.
TAIL = path("M150 76Q70 60 66 160Q62 240 88 292Q122 230 130 130Z", glossy(HEROINE_HAIR))


# Each hat in two layers about her head: what stands behind it (None when nothing does) and what stands in front.
def witch_hat(palette):
    brim, band = darker(palette.main, 0.35), palette.accent
    behind = (ellipse(200, 84, 150, 24, darker(brim, 0.25)),)
    front = (path("M112 86Q166 64 208 14Q228 0 246 12Q236 26 244 42Q262 72 290 86Q200 108 112 86Z", glossy(brim)),
             path("M126 74Q200 96 276 74L286 88Q200 112 116 88Z", glossy(band)),
             star(226, 48, 12, GOLD))
    return behind, front


def pilgrim_hat(palette):
    felt = "#3D2E2A"
    front = (ellipse(200, 88, 140, 22, glossy(felt)),
             path("M136 86L148 14Q200 4 252 14L264 86Q200 98 136 86Z", glossy(felt)),
             path("M140 60Q200 72 260 60L262 82Q200 94 138 82Z", darker(palette.wood, 0.05)),
             rect(180, 56, 40, 32, "none", radius=4, stroke=GOLD, stroke_width=8))
    return None, front


def santa_hat(palette):
    cap, fur = palette.main, WHITE
    # Its tip falls to one side, behind her hair.
    behind = (path("M226 30Q300 20 330 90L312 102Q290 60 240 62Z", glossy(darker(cap, 0.1))), circle(324, 108, 24, glossy(fur)))
    front = (path("M114 92Q126 10 224 12Q262 24 270 92Z", glossy(cap)),
             rect(104, 70, 192, 38, glossy(fur), radius=19))
    return behind, front


def party_hat(palette):
    cone, stripe = palette.main, palette.accent
    front = (path("M146 92L200 24L254 92Q200 104 146 92Z", glossy(cone)),
             path("M180 50L220 50L212 40L188 40Z", stripe), path("M163 78L237 78L228 66L172 66Z", stripe),
             circle(200, 22, 16, glossy(GOLD)), ellipse(200, 92, 60, 10, darker(cone, 0.2)))
    return None, front


HATS = {"Halloween": witch_hat, "Thanksgiving": pilgrim_hat, "Christmas": santa_hat, "General1": party_hat}


def hat_layers(theme_id, palette, sad):
    """The hat's back and front for one pose: sad, it slips aside with her drooping head."""
    behind, front = HATS[theme_id](palette)
    tilt = f"rotate({SAD_TILT if sad else 0} {HEAD[0]} {HEAD[1]})"

    def worn(shapes):
        return None if shapes is None else svg(400, 560, group(*shapes, transform=tilt))

    return worn(behind), worn(front)


def sheet(*shapes):
    return svg(400, 560, *shapes)
