"""The figures' clips and controllers. A move is a list of tracks; a track with several values swings through them."""

from people.body import CARRY_ANGLE, HIP_HEIGHT
from people.shapes import element, numbers, side_name

SEAT, BED = 0.45, 0.6


def _track(property, relative=False):
    return lambda path, *values: [(path, property, values, relative)]


turn, place, nudge, scale = _track("rotation"), _track("position"), _track("position", True), _track("scale", True)


def show(*paths, on=True):
    return [(path, "active", (on,), False) for path in paths]


def hide(*paths):
    return show(*paths, on=False)


def both(limb, *angles, alternate=False):
    """Turns a pair of limbs alike; the angles are the right one's. Alternating puts the left half a cycle behind."""
    half = len(angles) // 2 if alternate else 0
    left = [(x, -y, -z) for x, y, z in angles[half:] + angles[:half]]
    return turn(f"{limb}Right", *angles) + turn(f"{limb}Left", *left)


def pitch(*angles):
    return [(angle, 0, 0) for angle in angles]


def bob(path, *heights):
    return nudge(path, *((0, height, 0) for height in heights))


def face(expression):
    return hide("Face_None") + show(f"Face_{expression}")


def state(name, when=None, move=(), seconds=3.0, *, layer=None, next=None, behaviour=None):
    """Its tracks take `seconds` to come round to their first value."""
    tracks = []
    for path, property, values, relative in move:
        cycle = values + values[:1] if len(values) > 1 else values
        keys = "; ".join(f"{numbers(seconds * i / len(values))}: {numbers(value)}" for i, value in enumerate(cycle))
        tracks.append(element("tracks", path=path, property=property, keys=keys, ease="InOutSine", relative=relative or None))
    if behaviour:
        tracks.append(element("behaviours", **{"class": behaviour}))
    return element("states", *tracks, name=name, when=when, layer=layer, next=next, length=seconds, loop=True)


def controller(name, *states):
    return element("AnimatorController", *states, name=f"moves_{name}", ranked=True, blend=0.14)


def blinking(layer):
    return state("Blink", None, scale("Eyes", *[(1, 1, 1)] * 30, (1, 0.1, 1)), 3.4, layer=layer)


def stride(swing, bounce, lean):
    return (
        both("Leg", *pitch(-swing, swing), alternate=True)
        + both("Shin", *pitch(8, 8, swing * 0.7, swing * 1.6), alternate=True)
        + both("Arm", (swing, 0, 14), (-swing, 0, 14), alternate=True)
        + bob("Body", -0.01, bounce, -0.01, bounce)
        + turn("Body", (lean, 5, 0), (lean, -5, 0))
    )


def seated(height=SEAT, lean=-4, knees=(72, 80)):
    return (
        place("Body", (0, height + 0.09, 0))
        + turn("Body", *pitch(lean, lean + 2))
        + both("Leg", (-86 - lean, 5, 0))
        + both("Shin", *pitch(*knees), alternate=True)
        + hide("Shadow")
    )


def lying(rotation):
    """Along z and centred on the root, the head towards -z."""
    return place("Body", (0, BED + 0.15, 0.26), (0, BED + 0.16, 0.26)) + turn("Body", rotation) + hide("Shadow", "Headwear")


IDLE = bob("Body", 0, -0.012) + both("Arm", (0, 0, 11), (-3, 0, 15)) + turn("Head", (0, 0, -2), (2, 0, 2))
WALK, RUN = stride(32, 0.035, 4), stride(50, 0.07, 12)
CHEER = both("Arm", (-15, 0, 115), (-15, 0, 145)) + bob("Body", 0, 0.16) + both("Shin", *pitch(0, 45)) + turn("Head", (-8, 0, 0))
HOP = bob("Rig", 0, 0.14)
LOOK_AROUND = turn("Head", (0, 0, 0), (0, 22, 3), (0, 22, 3), (2, 0, 0), (0, -18, -3), (0, -18, -3))
HANDS_IN_LAP = both("Arm", (-42, -14, 4))
UNDRESSED = hide("Clothes", "SleeveLeft", "SleeveRight", "Headwear") + show("Towel")
TURBAN = hide("Hair") + show("HeadTowel")
SIT = seated() + HANDS_IN_LAP
SALON_CHAIR = SIT + hide("Headwear")
RECLINE = seated(lean=-24, knees=(40, 46)) + both("Arm", (-18, 0, 16)) + turn("Head", (-6, 0, 0)) + hide("Headwear")
SUPINE = lying((-90, 0, 0)) + turn("Head", (32, 0, 0)) + both("Leg", (4, 8, 2), (4, 16, 2))
PRONE = lying((90, 180, 0)) + UNDRESSED + turn("Head", (-48, 0, -4), (-48, 0, 4)) + both("Arm", (-8, 0, 140)) + both("Shin", *pitch(12, 60), alternate=True)
SOAK = seated(lean=-12) + UNDRESSED + both("Arm", (12, 0, 68)) + turn("Head", (-6, 0, -5), (-6, 0, 5))

# By the parameter that asks for each.
TREATMENT_POSES = {
    "StoneMassage": PRONE,
    "LavaStoneMassage": PRONE,
    "Massage": PRONE,
    "Facial": RECLINE + TURBAN,
    "Haircut": SALON_CHAIR,
    "WashDry": RECLINE,
    "DeepCleansing": RECLINE + TURBAN,
    "HeadMassage": SALON_CHAIR,
    "ManiPedi": seated(lean=-10, knees=(35, 42)) + both("Arm", (-62, 10, 8)),
    "Eyebrows": RECLINE,
    "ThermalTreatment": SUPINE + UNDRESSED,
    "HotTub": SOAK,
    "BodyScrub_L5": PRONE,
    "BodyScrub_L6": SUPINE + UNDRESSED + TURBAN,
    "Bath": seated(height=0.3, lean=-32, knees=(6, 14)) + UNDRESSED + TURBAN + both("Arm", (-45, 20, 45)),
    "ColdShower": UNDRESSED + both("Arm", (-35, 0, 125), (-50, 0, 140), alternate=True) + turn("Head", (-12, 0, -6), (-12, 0, 6)),
    "HotTowel": RECLINE + TURBAN,
    "SupineUndressed": SUPINE + UNDRESSED,
    "StationA": SOAK,
    "StationB": RECLINE,
    "StationC": PRONE,
    "StationD": SIT,
}

BLISS = hide("Faces") + show("Face_Relaxed") + turn("Neck", (0, 0, -3), (0, 0, 3))
# What a service adds to the pose while it lasts, by the conditions for it.
SERVICES = {
    "Stones": ("StoneMassage", show("Stones")),
    "LavaStones": ("LavaStoneMassage", show("LavaStones")),
    "Kneaded": ("Massage", bob("Rig", 0, -0.02, 0, -0.02)),
    "GoldMask": ("Facial FacialUpgradeLevel=2", show("Mask2")),
    "HerbMask": ("Facial FacialUpgradeLevel=1", show("Mask1")),
    "CreamMask": ("Facial", show("Mask0")),
    "Cleansed": ("DeepCleansing", show("Mask0")),
    "Lathered": ("WashDry", show("Foam") + scale("Foam", 1, 1.08, 1, 1.08)),
    "Served": ("", []),
}

DANGLE = (
    place("Body", (0, HIP_HEIGHT + 0.2, 0))
    + turn("Body", (6, 0, -5), (6, 0, 5))
    + both("Arm", (0, 0, 60), (0, 0, 95))
    + both("Leg", *pitch(-28, 16), alternate=True)
    + both("Shin", *pitch(20, 50), alternate=True)
)
STANDING = " ".join(f"!{name}" for name in ["Waiting", "Dragged", *TREATMENT_POSES])

CUSTOMER = controller(
    "customer",
    state("PickUp", "PickUp", DANGLE + scale("Body", 1, (0.9, 1.14, 0.9)), 0.18, next="Dragged", behaviour="CustomerDragState"),
    state("Dragged", "Dragged", DANGLE, 0.6),
    state("Walk", "Moving", WALK, 0.56),
    state("CustomerStatusAction", "CustomerStatusAction", CHEER, 0.55),
    *(state(name, name, pose) for name, pose in TREATMENT_POSES.items()),
    state("Waiting", "Waiting", SIT + LOOK_AROUND, 6),
    state("Idle", None, IDLE),
    state("Satisfied", "CustomerStatusTransition", HOP, 0.35, layer=1, next="Calm"),
    state("Tipping", f"Tipping {STANDING}", HOP, 0.35, layer=1, next="Calm"),
    state("Freezing", "FreezingStatus", nudge("Rig", (-0.012, 0, 0), (0.012, 0, 0)), 0.12, layer=1),
    state("CustomerStatusSitAction", "CustomerStatusSitAction", turn("Neck", (14, -16, -6), (8, 16, 6)), 1.6, layer=1),
    *(state(name, f"Receiving {when}", BLISS + move, 1.6, layer=1) for name, (when, move) in SERVICES.items()),
    state("Calm", layer=1),
    blinking(2),
)


def carrying(side, layer):
    name = side_name(side)
    lifted = (CARRY_ANGLE, side * 14, 0)
    return (
        state(f"Grab{name}", f"Grab{name}", turn(f"Arm{name}", lifted, (-115, 0, 0)), 0.25, layer=layer, next=f"Carry{name}")
        + state(f"Carry{name}", f"Item{name}Hand !Interact !InteractToddler !Win !Lose", turn(f"Arm{name}", lifted), layer=layer)
        + state(f"Free{name}", layer=layer)
    )


EMPTY_HANDS = scale("HandLeft", 0) + scale("HandRight", 0)
WORK = turn("Body", *pitch(10, 15, 10, 15)) + both("Arm", (-62, -12, 0), (-92, -4, 0), alternate=True) + turn("Head", (8, 0, 0))
SHRUG = both("Arm", (-35, 35, 40), (-35, 35, 62)) + turn("Head", (0, -22, 6), (0, 22, -6)) + bob("Neck", 0, -0.04)
SLUMP = turn("Body", *pitch(12, 15)) + turn("Head", (12, -10, 0), (12, 10, 0)) + both("Arm", (-14, 0, 4)) + both("Leg", (-13, 0, 0))
PLAY = turn("Body", (28, 0, 0)) + both("Leg", (-28, 0, 0)) + both("Arm", (-80, 0, 5), (-80, 30, 30)) + turn("Head", (-12, 0, -9), (-12, 0, 9))
STRETCH = both("Arm", (0, 0, 12), (-10, 0, 150), (-10, 0, 150)) + turn("Body", (0, 0, 0), (-5, 0, 7), (-5, 0, -7))

STAFF = controller(
    "staff",
    state("Win", "Win", CHEER + face("Happy") + EMPTY_HANDS, 0.55, next="Win"),
    state("Lose", "Lose", SLUMP + face("Cry") + EMPTY_HANDS, 2, next="Lose"),
    state("Interact", "Interact", WORK, 0.6),
    state("InteractToddler", "InteractToddler", PLAY + face("Happy"), 0.7),
    state("Run", "Moving Boosted", RUN, 0.36),
    state("Walk", "Moving", WALK, 0.46),
    state("Shrug", "Shrug", SHRUG, 0.6),
    state("Twitch", "Twitch", STRETCH, 1.8, next="Idle"),
    state("Idle", None, IDLE),
    carrying(1, 1),
    carrying(-1, 2),
    blinking(3),
)

TODDLER = controller(
    "toddler",
    state("Surprised", "Surprised", CHEER + face("Cry"), 0.5, next="Idle"),
    state("Targeting", "Targeting", turn("ArmRight", (-95, 0, 0)) + bob("Body", 0, 0.15, 0, 0.15), 0.9, next="Idle"),
    state("Interact", "Interact", CHEER + face("Happy"), 0.45),
    state("InteractAuto", "InteractAuto", WORK, 0.6),
    state("Run", "Run", RUN, 0.32),
    state("Walk", "Walk", WALK, 0.42),
    state("Waiting", "Waiting", seated(height=0, knees=(0, 14)) + HANDS_IN_LAP + LOOK_AROUND, 4),
    state("Idle", None, IDLE),
    state("Balloon", "Balloon", turn("ArmRight", (-20, 0, 120)), layer=1),
    state("Free", layer=1),
    blinking(2),
)


def trot(swing, bounce):
    paws = both("Fore", *pitch(-swing, swing), alternate=True) + both("Hind", *pitch(swing, -swing), alternate=True)
    return paws + bob("Body", 0, bounce, 0, bounce) + wag(1)


def wag(times):
    return turn("Tail", *[(-30, 0, -28), (-30, 0, 28)] * times)


PET_SIT = turn("Body", (-32, 0, 0)) + bob("Body", -0.06) + both("Fore", (32, 0, 0)) + both("Hind", (-50, 15, 0)) + turn("Head", (26, 0, -9), (26, 0, 9))
PET_ROMP = turn("Body", (16, -14, 0), (-12, 0, 0), (16, 14, 0), (-12, 0, 0)) + bob("Body", 0, 0.12, 0, 0.12) + both("Fore", *pitch(-50, -10, -50, -10))

PET = controller(
    "pet",
    state("Surprised", "Surprised", HOP, 0.4, next="Idle"),
    state("Targeting", "Targeting", turn("Body", (18, 0, 0)) + both("Fore", (-55, 0, 0)) + turn("Head", (-22, 0, 0)) + wag(4), 1, next="Idle"),
    state("Interact", "Interact", PET_ROMP + wag(4), 1),
    state("InteractAuto", "InteractAuto", turn("Body", (14, 0, 0)) + nudge("Head", (0, -0.14, 0.06), (0, -0.19, 0.06)) + turn("Head", (30, 0, 0)) + wag(1), 0.4),
    state("Run", "Run", trot(52, 0.06), 0.28),
    state("Walk", "Walk", trot(30, 0.015), 0.44),
    state("Waiting", "Waiting", PET_SIT + wag(4), 2.4),
    state("Idle", None, turn("Head", (0, -14, 0), (0, 14, 0)) + wag(3), 2.4),
)
