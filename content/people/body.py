"""The one toy-like figure, dressed by a Look. It is 1.6 tall and faces +z."""

from dataclasses import dataclass

from people import heads
from people.shapes import *

HIP_HEIGHT = 0.52
CARRY_ANGLE = -86  # How far an arm lifts to carry; its socket leans back by as much, and so stands upright.


@dataclass
class Look:
    skin: str
    hair: str
    hair_color: str
    color: str  # Of the robe or the tunic.
    trim: str = "white"
    headwear: tuple = ()  # Pairs of a name in heads.HEADWEAR and a colour.
    whiskers: str = ""  # "moustache" or "beard".
    extras: tuple = ()  # Names in EXTRAS.
    trousers: str = ""
    prop: str = ""  # A name in PROPS, shown during a performance.
    girth: float = 1.0
    smudged: bool = False


def _torso(look, color, grow=0.0):
    size = (0.42 * look.girth + grow, 0.52 + grow, 0.31 * look.girth + grow)
    return cylinder(size, (0, 0.22, 0), color, taper=0.8, round=0.11)


def _front(look):
    return 0.155 * look.girth


EXTRAS = {
    "lapels": lambda look: pair(lambda side: box((0.055, 0.3, 0.04), (side * 0.055, 0.33, _front(look) - 0.008), look.trim, (-9, 0, -side * 22))),
    "apron": lambda look: box((0.27, 0.42, 0.04), (0, 0.14, _front(look) + 0.018), "white", (-7, 0, 0), taper=0.65)
    + sphere((0.08, 0.08, 0.02), (0, 0.27, _front(look) + 0.027), look.trim),
    "tie": lambda look: box((0.075, 0.22, 0.03), (0, 0.32, _front(look) + 0.012), "#E2474B", (-8, 0, 0), taper=0.5),
    "badge": lambda look: sphere((0.09, 0.09, 0.03), (0.1, 0.33, _front(look) - 0.005), "gold", gloss=1),
    "pearls": lambda look: torus((0.31, 0.045), (0, 0.44, 0.035), "#FFF8F0", (22, 0, 0), gloss=1),
    "medal": lambda look: cylinder((0.12, 0.025), (0, 0.29, _front(look) + 0.02), "gold", (84, 0, 0), gloss=1),
    "scarf": lambda look: torus((0.4, 0.12), (0, 0.46, 0), look.trim) + box((0.09, 0.24, 0.05), (0.09, 0.32, _front(look)), look.trim),
    "sash": lambda look: torus((0.6, 0.06, 0.38 * look.girth), (0, 0.26, 0), "gold", (0, 0, 48)),
}

# Held in the right hand, from its middle.
PROPS = {
    "cash": lambda: "".join(box((0.1, 0.22, 0.012), (0.04 * i, -0.11, 0.012 * i), "#6CC24A", (0, 0, 22 * i), round=0.004) for i in (-1, 0, 1)),
    "flag": lambda: cylinder((0.022, 0.5), (0, -0.18, 0), "cream") + box((0.26, 0.17, 0.015), (0.13, -0.34, 0), "coral", round=0.005),
    "dumbbell": lambda: cylinder((0.04, 0.3), (0, 0, 0), "#C8CED6", (90, 0, 0)) + pair(lambda end: sphere(0.15, (0, 0, end * 0.15), "plum")),
    "microphone": lambda: cylinder((0.04, 0.18), (0, -0.07, 0), "plum") + sphere(0.1, (0, -0.18, 0), "#C8CED6", gloss=1),
}


def _clothes(look):
    girth = look.girth
    return part(
        "Clothes",
        _torso(look, look.color, grow=0.025),
        cylinder((0.5 * girth, 0.2, 0.39 * girth), (0, 0.01, 0), look.color, taper=0.86, round=0.04),
        cylinder((0.445 * girth, 0.055, 0.345 * girth), (0, 0.14, 0), look.trim),
        *(EXTRAS[name](look) for name in look.extras),
    )


def _arm(look, side):
    name = side_name(side)
    held = hidden("Props", PROPS[look.prop](), at=(0, -0.36, 0)) if look.prop and side > 0 else ""
    return part(
        f"Arm{name}",
        capsule((0.1, 0.4), (0, -0.16, 0), look.skin),
        sphere(0.135, (0, -0.35, 0), look.skin),
        part(f"Sleeve{name}", capsule((0.15, 0.26), (0, -0.07, 0), look.color)),
        node(f"Hand{name}", at=(0, -0.39, 0.06), turn=(-CARRY_ANGLE, 0, 0)),
        held,
        at=(side * 0.205 * look.girth, 0.4, 0),
        turn=(0, 0, side * 12),
    )


def _leg(look, side):
    name = side_name(side)
    color = look.trousers or look.skin
    shin = part(
        f"Shin{name}",
        capsule((0.135, 0.3), (0, -0.09, 0), color),
        sphere((0.16, 0.11, 0.25), (0, -0.205, 0.04), "white" if look.trousers else look.trim),
        at=(0, -0.26, 0),
    )
    return part(f"Leg{name}", capsule((0.16, 0.38), (0, -0.13, 0), color), shin, at=(side * 0.1, 0, 0))


def _head(look, is_customer, scale):
    whiskers = getattr(heads, look.whiskers)(look.hair_color) if look.whiskers else ""
    worn = "".join(heads.HEADWEAR[name](color) for name, color in look.headwear)
    head = part(
        "Skull",
        heads.skull(look.skin),
        part("Hair", heads.hair(look.hair, look.hair_color)),
        whiskers,
        heads.faces(),
        part("Headwear", worn) if worn else "",
        heads.treatment_props() if is_customer else "",
        part("Before", heads.smudges()) + hidden("After", heads.HEADWEAR["flower"]("white")) if look.smudged else "",
        at=(0, 0.25 * scale, 0),
        turn=(-9, 0, 0),  # Chin up, since the camera looks from above.
        scale=scale,
    )
    return node("Neck", node("Head", head), at=(0, 0.49, 0))


def _bathing_things(look):
    girth = look.girth
    wrap = cylinder((0.48 * girth, 0.46, 0.36 * girth), (0, 0.1, 0), "white", taper=0.86, round=0.05)
    stripe = cylinder((0.485 * girth, 0.04, 0.365 * girth), (0, -0.05, 0), look.color)
    stones = lambda color, glow: "".join(
        sphere((0.14, 0.11, 0.08), (0, y, -0.19 * girth + y * 0.08), color, gloss=1, glow=glow) for y in (0.04, 0.17, 0.3)
    )
    return hidden("Towel", wrap, stripe) + hidden("Stones", stones("#4A4A55", 0)) + hidden("LavaStones", stones("#FF6A3C", 0.7))


def person(name, look, controller, scale=None, head_scale=1.0, beside=""):
    is_customer = controller == "customer"
    hips = part(
        "Body",
        _torso(look, look.skin),
        _clothes(look),
        _bathing_things(look) if is_customer else "",
        _head(look, is_customer, head_scale),
        pair(lambda side: _arm(look, side) + _leg(look, side)),
        at=(0, HIP_HEIGHT, 0),
    )
    return figure(f"person_{name}", f"moves_{controller}", 0.75 * (scale or 1), hips, beside, scale=scale)


def pet(name, coat, patch, is_cat):
    """A puppy or a kitten, about 0.6 tall."""
    if is_cat:
        ears = pair(lambda side: cone((0.14, 0.16, 0.08), (side * 0.11, 0.17, -0.01), coat, (0, 0, -side * 20)))
        tail = capsule((0.06, 0.36), (0, 0.15, 0), coat) + sphere(0.075, (0, 0.31, 0), patch)
    else:
        ears = pair(lambda side: sphere((0.08, 0.24, 0.14), (side * 0.19, 0, -0.01), coat, (0, 0, side * 18), shade=0.7))
        tail = capsule((0.07, 0.22), (0, 0.08, 0), patch)
    snout = 0.07 if is_cat else 0.15
    head = part(
        "Head",
        sphere((0.37, 0.32, 0.32), (0, 0, 0), coat),
        sphere((0.17, 0.12, snout), (0, -0.05, 0.14), patch),
        sphere((0.05, 0.035, 0.04), (0, -0.02, 0.135 + snout / 2), heads.BLUSH if is_cat else heads.INK),
        pair(lambda side: sphere((0.05, 0.065, 0.03), (side * 0.08, 0.035, 0.14), heads.INK, gloss=1)),
        ears,
        at=(0, 0.19, 0.21),
    )
    leg = capsule((0.095, 0.24), (0, -0.09, 0), coat) + sphere((0.11, 0.07, 0.13), (0, -0.185, 0.015), patch)
    legs = "".join(
        pair(lambda side: part(f"{end}{side_name(side)}", leg, at=(side * 0.085, -0.05, z))) for end, z in (("Fore", 0.13), ("Hind", -0.14))
    )
    body = part(
        "Body",
        capsule((0.27, 0.5), (0, 0, 0), coat, (90, 0, 0)),
        torus((0.27, 0.05), (0, 0.07, 0.17), "teal" if is_cat else "coral", (35, 0, 0)),
        head,
        legs,
        part("Tail", tail, at=(0, 0.06, -0.21), turn=(-30, 0, 0)),
        at=(0, 0.27, 0),
    )
    return figure(f"person_{name}", "moves_pet", (0.5, 0.7), body)
