"""The design records, templates and particles of every kind of customer."""
from art import *
from customers.kinds import HEARTS, KINDS, STATUSES, TRAILS
from rules import *


def tag(kind, *children, **attributes):
    written = "".join(f' {key}="{value}"' for key, value in attributes.items() if value != "")
    return f"<{kind}{written}>{''.join(children)}</{kind}>"


# The root scene's database lists the kinds, so they ship with it.
for name, (effect, amount, additional, flags) in STATUSES.items():
    xml(tag("CustomerStatusObject", name=name, effectType=effect, amount=amount, additionalAmount=additional, **flags),
        bundle="core")

for name, kind in KINDS.items():
    xml(tag("CustomerInfo", name=name, customerName=name, gender=kind.gender, patienceTip=kind.tip,
            startingPatience=HEARTS, maxPatience=HEARTS, patienceDecaySpeeds=" ".join(map(str, kind.decay)),
            customerStatusObjects=kind.status, customerStatusObjectsA=TRAILS.get(name, ""), **kind.extra), bundle="core")
    xml(tag("Template", tag("CustomerFigure", kind=name, look=kind.look, pace=kind.speed, muddy=int(name == "Dirty")),
            name=f"customer_{name}"))

for name, glyph in {"drop": "💧", "anger": "💢", "blossom": "🌸", "bubble": "🫧", "heart": "💖", "note": "🎵",
                    "sparkle": "✨", "fly": "🪰"}.items():
    sprite(f"trait_{name}", svg(128, 128, emoji(glyph, 64, 64, 116)), bundle="prefab")

sprite("status_freeze", icon("❄️"))
sprite("status_warmth", icon("♨️"))
