"""The design records, templates and particles of every kind of customer."""
from art import *
from customers.kinds import HEARTS, KINDS, STATUSES, TRAILS, VIPS, vip_prefab_key
from kit.drawn_icons import framed, mop_bucket, paw_print, pictured, snowflake, warmth
from kit.drawn_only import refuse_emoji
from rules import *
from spas.markup import tag


def status(field, name):
    if not name:
        return ""
    effect, amount, additional, flags = STATUSES[name]
    return tag(field, name=name, effectType=effect, amount=amount, additionalAmount=additional, **flags,
               **{"class": "CustomerStatusObject"})


for name, kind in KINDS.items():
    # The root scene's database lists the kinds, so they ship with it.
    xml(tag("CustomerInfo", status("customerStatusObjects", kind.status), status("customerStatusObjectsA", TRAILS.get(name)),
            name=name, customerName=name, gender=kind.gender, patienceTip=kind.tip, startingPatience=HEARTS,
            maxPatience=HEARTS, patienceDecaySpeeds=kind.decay, **kind.extra), bundle="core")
    # A VIP walks in under its book key, and a level or a test may still name it as a kind like any other.
    for template in [f"customer_{name}"] + ([vip_prefab_key(name)] if name in VIPS else []):
        xml(tag("Template", tag("CustomerFigure", kind=name, look=kind.look, pace=kind.speed, muddy=int(name == "Dirty")),
                name=template))

TRAIL_SIGNS = {"drop": "💧", "anger": "💢", "blossom": "🌸", "bubble": "🫧", "heart": "💖", "note": "🎵", "sparkle": "✨", "fly": "🪰"}
for name, glyph in TRAIL_SIGNS.items():
    sprite(f"trait_{name}", svg(128, 128, emoji(glyph, 64, 64, 116)), bundle="prefab")

# A frozen guest shows the freeze helper's snowflake, and a station waiting to be cleaned the cleaner's mop, as drawn elsewhere.
sprite("status_freeze", framed(snowflake(SKY)))
sprite("status_warmth", pictured(warmth))
sprite("icon_cleaning", pictured(mop_bucket))
sprite("icon_pet", pictured(paw_print))

# The trails' particles are small generic signs; whatever stands for a guest or their state is drawn.
refuse_emoji(generic={f"trait_{name}" for name in TRAIL_SIGNS})
