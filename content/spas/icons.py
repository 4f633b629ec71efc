"""The icons of requests, and the pictures of stations and their upgrades, by sprite name."""

from functools import partial

from art import CORAL, GOLD, GREY, LILAC, SKY, TEAL, WHITE, circle, lighter, svg
from kit.drawn_icons import air_freshener, alarm_clock, balloon, hourglass, lotion, mark, pet_bowl, pictured, service_bell, snowflake
from spas import pictures
from spas.fixtures import FIXTURES, TOOLS
from spas.items import ITEMS
from spas.saga import SPAS
from spas.spa import LOOKS
from spas.station_tables import icon_key
from spas.treatments import SPECIALITIES, TREATMENTS

# A treatment's icon lies on a disc and an item's does not, which tells "take me there" from "bring me this".
DISCS = [lighter(colour, 0.45) for colour in (TEAL, CORAL, LILAC, GOLD, SKY)]
SUPPLIES = lotion
# A heater gone cold shows on its stations as frost; a sleeping guest's alarm is lilac, apart from the level's coral timer.
OTHER_REQUESTS = {"Attention": service_bell, "Cold": partial(snowflake, "#CFF1FF"), "WakeUp": partial(alarm_clock, case=LILAC),
                  "PetFood": pet_bowl, "ToddlerBalloon": balloon}


def combined_item(base, extra, size=128):
    """An item made from another: the base, with what was added on a white token, big enough to tell the two apart
    in a request bubble. The token takes the upper corner, as the lower ones carry a counter's number and a mood."""
    x, y, token_x, token_y = size * 0.44, size * 0.56, size * 0.72, size * 0.28
    return svg(size, size, mark(base, x, y, size * 0.82),
               circle(token_x, token_y, size * 0.27, WHITE, stroke=SKY, stroke_width=size * 0.035),
               mark(extra, token_x, token_y, size * 0.38))


def shared_icons():
    glyphs = OTHER_REQUESTS | {name: entry[0] for name, entry in (FIXTURES | TOOLS).items()}
    icons = {icon_key(name): pictured(glyph) for name, glyph in glyphs.items()}
    icons[icon_key("CustomerStatusPerfume") + "_off"] = pictured(partial(air_freshener, GREY, None))
    icons |= {f"station_{tool}": pictured(glyphs[tool], 256) for tool in TOOLS}
    # An upgrade card's badge names a tool by its look, like any station; a tool looks the same at every level.
    icons |= {f"station_{tool}_{look}": icons[f"station_{tool}"] for tool in TOOLS for look in LOOKS}
    for item in ITEMS.values():
        icons[icon_key(item.name)] = combined_item(ITEMS[item.base].glyph, item.glyph) if item.base else pictured(item.glyph)
    for turn, treatment in enumerate(TREATMENTS.values()):
        disc = DISCS[turn % len(DISCS)]
        icons[icon_key(treatment.station)] = pictured(treatment.glyph, disc=disc)
        for task in treatment.tasks:
            icons[icon_key(task)] = pictured(SPECIALITIES.get(task, {}).get("glyph", treatment.glyph), disc=disc)
    for spa in SPAS:
        for treatment in spa.treatments:
            if treatment.tasks[0] in SPECIALITIES:
                icons[f"{icon_key(treatment.station)}-{spa.index}"] = icons[icon_key(treatment.tasks[0])]
        # The manager's station, for the collection book and the offers.
        managed = spa.treatments[0]
        icons[f"{icon_key(managed.station)}-{spa.index}-icon"] = icons[icon_key(managed.tasks[0])]
        icons[f"station_{managed.station}_1_{spa.index}"] = pictures.furniture(managed.model, managed.glyph, spa.palette, 1, managed.water)
    return icons


def upgrade_pictures(spa, look):
    """By the name of an upgrade group: its station, its task if it has one, and "Item" for the price group."""
    palette = spa.palette
    yield "Waiting_WaitingArea", pictures.furniture("waiting_chair", hourglass, palette, look)
    yield "CashRegister_Register", pictures.furniture("counter", FIXTURES["CashRegister"][0], palette, look)
    for it in spa.treatments:
        yield f"{it.station}_{it.tasks[0]}", pictures.furniture(it.model, it.glyph, palette, look, it.water)
        yield f"{it.station}_{it.tasks[0]}_Item", pictures.goods(SUPPLIES, palette, look, badge=it.glyph)
    for it in spa.items:
        yield it.station, pictures.furniture("counter", it.glyph, palette, look)
        yield f"{it.name if it.station == 'Ice' else it.station}_Item", pictures.goods(it.glyph, palette, look)
    if spa.machine:
        yield spa.machine, pictures.goods(FIXTURES[spa.machine][0], palette, look)
