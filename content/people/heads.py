"""Faces, hair and headwear. Everything is placed from the middle of the head."""

from math import asin, cos, degrees, radians, sin, sqrt

from people.shapes import *

SKULL = (0.6, 0.55, 0.55)
INK, BLUSH, LIPS, TEAR = "#3D2438", "#FF9C94", "#C9485B", "#7FD4FF"
EYE_X, EYE_Y, MOUTH_Y = 0.115, -0.01, -0.115


def on_face(x, y, *shapes, lift=0.0):
    """Lays shapes, drawn facing +z, on the skull."""
    rx, ry, rz = (size / 2 for size in SKULL)
    z = rz * sqrt(1 - (x / rx) ** 2 - (y / ry) ** 2)
    return element("Node", *shapes, position=(x, y, z + lift), rotation=(-degrees(asin(y / ry)), degrees(asin(x / rx)), 0))


def _arc(width, smiling, color=INK):
    """Half a ring, open upwards when smiling."""
    return torus((width, 0.02), (0, width / (4 if smiling else -4), 0), color, (90 if smiling else -90, 0, 0), arc=150)


def _open_eyes():
    eye = sphere((0.07, 0.095, 0.035), (0, 0, 0), INK) + sphere(0.026, (0.012, 0.02, 0.012), "white", glow=1)
    return pair(lambda side: on_face(side * EYE_X, EYE_Y, eye))


def _shut_eyes(curving_down):
    return pair(lambda side: on_face(side * EYE_X, EYE_Y, _arc(0.1, curving_down)))


def _brows(slant):
    brow = lambda side: capsule((0.022, 0.11), (0, 0, 0), INK, (0, 0, 90 + side * slant))
    return pair(lambda side: on_face(side * EYE_X, 0.06, brow(side), lift=0.008))


def faces():
    smile = on_face(0, MOUTH_Y, _arc(0.1, True, LIPS))
    frown = on_face(0, MOUTH_Y - 0.01, _arc(0.1, False, LIPS))
    laugh = on_face(0, MOUTH_Y - 0.005, dome((0.12, 0.07, 0.04), (0, 0, 0), LIPS, (0, 0, 180)))
    snore = on_face(0, MOUTH_Y - 0.01, sphere((0.05, 0.055, 0.025), (0, 0, 0), LIPS))
    tears = pair(lambda side: on_face(side * 0.15, -0.085, sphere((0.04, 0.09, 0.04), (0, 0, 0), TEAR, gloss=1)))
    expressions = node(
        "Faces",
        part("Face_None", part("Eyes", _open_eyes()), smile),
        hidden("Face_Happy", _shut_eyes(False), laugh),
        hidden("Face_Angry", _open_eyes(), _brows(24), frown),
        hidden("Face_Cry", _shut_eyes(True), _brows(-20), tears, frown),
        hidden("Face_Sleep", _shut_eyes(True), snore),
    )
    return expressions + hidden("Face_Relaxed", _shut_eyes(True), smile)


def skull(skin):
    return (
        sphere(SKULL, (0, 0, 0), skin, glow=0.25)
        + on_face(0, -0.06, sphere((0.05, 0.04, 0.04), (0, 0, 0), skin, shade=0.93))
        + pair(lambda side: sphere((0.06, 0.11, 0.08), (side * 0.295, -0.04, 0), skin))
        + pair(lambda side: on_face(side * 0.18, -0.085, sphere((0.08, 0.05, 0.014), (0, 0, 0), BLUSH)))
    )


def _cap(color):
    return dome((0.65, 0.32, 0.62), (0, 0.14, -0.075), color, (-26, 0, 0)) + sphere((0.61, 0.5, 0.46), (0, 0, -0.08), color)


def _fringe(color):
    return sphere((0.34, 0.15, 0.17), (-0.09, 0.185, 0.155), color, (20, -18, 20)) + sphere(
        (0.24, 0.13, 0.15), (0.14, 0.18, 0.145), color, (20, 28, -30)
    )


def _ring(count, radius, y, make, z=0.0):
    return "".join(
        make((radius * sin(radians(360 * i / count)), y, z + radius * cos(radians(360 * i / count)))) for i in range(count)
    )


def _locks(color, length):
    sides = pair(lambda side: sphere((0.16, length, 0.3), (side * 0.27, 0.14 - length / 2, -0.04), color))
    return sides + sphere((0.6, length + 0.1, 0.36), (0, 0.14 - length / 2, -0.15), color)


# What each style adds to the cap of hair.
HAIR = {
    "short": _fringe,
    "quiff": lambda c: sphere((0.38, 0.2, 0.3), (0.02, 0.25, 0.12), c, (-15, 0, -10)),
    "spiky": lambda c: _fringe(c) + _ring(6, 0.14, 0.32, lambda at: cone((0.17, 0.18), at, c), z=-0.02),
    "bob": lambda c: _fringe(c) + _locks(c, 0.4),
    "long": lambda c: _fringe(c) + _locks(c, 0.6),
    "bun": lambda c: _fringe(c) + sphere(0.25, (0, 0.33, -0.15), c),
    "pigtails": lambda c: _fringe(c) + pair(lambda side: sphere((0.19, 0.27, 0.19), (side * 0.37, 0.04, -0.08), c, (0, 0, side * 25))),
    "ponytail": lambda c: _fringe(c)
    + sphere(0.13, (0, 0.22, -0.3), "coral")
    + sphere((0.24, 0.5, 0.22), (0, 0.02, -0.42), c, (14, 0, 0)),
    "curls": lambda c: _ring(9, 0.23, 0.2, lambda at: sphere(0.2, at, c), z=-0.04)
    + sphere((0.42, 0.26, 0.42), (0, 0.27, -0.04), c)
    + pair(lambda side: sphere(0.22, (side * 0.28, 0.05, -0.11), c)),
}


def hair(style, color):
    if style == "bald":
        return torus((0.64, 0.15), (0, 0.02, -0.01), color, (0, 180, 0), arc=200)
    return _cap(color) + HAIR[style](color)


def _flower(color):
    petals = "".join(sphere((0.08, 0.08, 0.04), (0.055 * sin(radians(a)), 0.055 * cos(radians(a)), 0), color) for a in range(0, 360, 72))
    return element("Node", petals, sphere(0.055, (0, 0, 0.015), "gold"), position=(0.23, 0.21, 0.17), rotation=(-30, 45, 0))


def _turban(color):
    return _cap(color) + torus((0.66, 0.09), (0, 0.06, -0.03), color, (-28, 0, 0)) + sphere((0.22, 0.2, 0.3), (0, 0.33, 0.06), color, shade=0.94)


def _lenses(lens):
    return pair(lambda side: on_face(side * EYE_X, EYE_Y, lens, lift=0.025)) + on_face(0, 0.01, box((0.07, 0.018, 0.018), (0, 0, 0), INK, round=0.005), lift=0.015)


# These come off for treatments.
HEADWEAR = {
    "flower": _flower,
    "headband": lambda c: torus((0.68, 0.07), (0, 0.14, -0.02), c, (-16, 0, 0)),
    "cap": lambda c: dome((0.67, 0.25, 0.65), (0, 0.24, -0.03), c, (-10, 0, 0)) + cylinder((0.4, 0.035, 0.36), (0, 0.17, 0.3), c, shade=0.85),
    "sunhat": lambda c: cylinder((0.92, 0.035), (0, 0.21, -0.05), c, (-18, 0, 0))
    + dome((0.56, 0.24), (0, 0.32, -0.085), c, (-18, 0, 0))
    + torus((0.6, 0.06), (0, 0.25, -0.06), "coral", (-18, 0, 0)),
    "tophat": lambda c: cylinder((0.6, 0.035), (0, 0.28, -0.03), c) + cylinder((0.38, 0.28), (0, 0.42, -0.03), c) + cylinder((0.395, 0.07), (0, 0.33, -0.03), "gold"),
    "nightcap": lambda c: torus((0.67, 0.1), (0, 0.17, -0.03), "white", (-16, 0, 0))
    + cone((0.58, 0.46), (0, 0.39, -0.1), c, (-18, 0, 0))
    + sphere(0.13, (0, 0.6, -0.17), "white"),
    "crown": lambda c: torus((0.34, 0.06), (0, 0.31, 0), c, gloss=1) + _ring(6, 0.14, 0.38, lambda at: cone((0.09, 0.14), at, c, gloss=1)),
    "bow": lambda c: pair(lambda side: cone((0.16, 0.17, 0.09), (side * 0.085, 0.33, 0.08), c, (0, 0, side * 90))) + sphere(0.08, (0, 0.33, 0.08), c),
    "glasses": lambda c: _lenses(torus((0.17, 0.02), (0, 0, 0), c, (90, 0, 0))),
    "shades": lambda c: _lenses(sphere((0.18, 0.13, 0.03), (0, 0, 0), c, gloss=1)),
}


def moustache(color):
    return pair(lambda side: on_face(side * 0.05, -0.09, sphere((0.11, 0.04, 0.04), (0, 0, 0), color, (0, 0, -side * 15))))


def beard(color):
    return sphere((0.4, 0.2, 0.3), (0, -0.22, 0.09), color) + moustache(color)


def smudges():
    spots = [(-0.17, -0.11, 0.11), (0.19, 0.03, 0.08), (0.1, -0.17, 0.07)]
    return "".join(on_face(x, y, sphere((size, size * 0.7, 0.025), (0, 0, 0), "#7A5535")) for x, y, size in spots)


def treatment_props():
    """What the clips put on the head during a service."""
    mask = lambda color, **more: sphere((0.565, 0.51, 0.5), (0, -0.008, 0.033), color, **more)
    slice_ = cylinder((0.14, 0.025), (0, 0, 0), "#4E9A3C", (90, 0, 0)) + cylinder((0.11, 0.032), (0, 0, 0), "#D9F2B4", (90, 0, 0))
    cucumbers = pair(lambda side: on_face(side * EYE_X, EYE_Y, slice_, lift=0.02))
    return (
        hidden("Mask0", mask("#F4F1E8"))
        + hidden("Mask1", mask("#A9DB9A"), cucumbers)
        + hidden("Mask2", mask("gold", gloss=1), cucumbers)
        + hidden("Foam", _ring(7, 0.2, 0.26, lambda at: sphere(0.21, at, "white"), z=-0.03), sphere(0.3, (0, 0.35, -0.03), "white"))
        + hidden("HeadTowel", _turban("white"))
    )
