"""Who looks how. Staff wear tunics and trousers, guests wear robes."""

from people.body import Look

FAIR, PEACH, TAN, BROWN, DEEP = "#FFDFC8", "#F9CBA4", "#E2A877", "#B97A50", "#8A5738"
BLACK, COCOA, AUBURN, GINGER, BLOND, SILVER = "#3A2C3A", "#6B4430", "#9C4528", "#E07B39", "#F3CD6B", "#DAD8E0"


def _staff(skin, hair, hair_color, color, trim="white", extras=("apron",), trousers="#F3EADF", **more):
    return Look(skin, hair, hair_color, color, trim, extras=extras, trousers=trousers, **more)


def _manager(skin, hair, hair_color, color, **more):
    return _staff(skin, hair, hair_color, color, "gold", ("lapels", "badge"), "plum", **more)


def _guest(skin, hair, hair_color, color, trim="white", extras=(), **more):
    return Look(skin, hair, hair_color, color, trim, extras=("lapels", *extras), **more)


STAFF = {
    "heroine": _staff(PEACH, "ponytail", AUBURN, "teal", "coral", headwear=[("flower", "#FF8FB1")]),
    # Venia, the heroine's aunt, who teaches her the trade: she speaks in dialogs, as her figure, and never works a level.
    "mentor": _staff("#EFC29E", "bun", SILVER, "#A98BE8", "#FFF6EC", ("lapels", "pearls"), "plum", headwear=[("glasses", "gold")],
                     girth=1.1),
    "assistant_0": _staff(TAN, "bun", BLACK, "#8ED6C0", "teal"),
    "assistant_1": _staff(FAIR, "short", BLOND, "#8ED6C0", "teal"),
    "assistant_2": _staff(DEEP, "curls", BLACK, "#8ED6C0", "teal"),
    "assistant_3": _staff(PEACH, "bob", GINGER, "#8ED6C0", "teal"),
    "cleaner": _staff(BROWN, "short", BLACK, "#6FA8DC", "gold", trousers="#4B6C94", headwear=[("cap", "#6FA8DC")]),
    "manager_0": _manager(FAIR, "bun", COCOA, "#8E5BA6", headwear=[("glasses", "plum")]),
    "manager_1": _manager(BROWN, "quiff", BLACK, "#3F7FBF"),
    "manager_2": _manager(TAN, "long", BLACK, "#D9577A"),
    "manager_3": _manager(PEACH, "short", SILVER, "#3E8E6B", whiskers="moustache"),
    "manager_4": _manager(DEEP, "curls", COCOA, "#F08A3C"),
    "manager_5": _manager(FAIR, "bob", BLOND, "#34426E", headwear=[("headband", "gold")]),
}

GUESTS = {
    "customer_0": _guest(FAIR, "bob", BLOND, "#FF9DB8"),
    "customer_1": _guest(TAN, "short", BLACK, "#7DB9F0"),
    "customer_2": _guest(DEEP, "curls", BLACK, "#FFD25E"),
    "customer_3": _guest(PEACH, "bun", SILVER, "#B9A0E8", headwear=[("glasses", "#8E5BA6")], extras=["pearls"], girth=1.1),
    "customer_4": _guest(BROWN, "long", COCOA, "#FF8E72", headwear=[("flower", "white")]),
    "customer_5": _guest(FAIR, "quiff", GINGER, "#8FD07A", whiskers="beard", girth=1.15),
    "customer_6": _guest(PEACH, "pigtails", BLACK, "#F6F1FF", "#FF9DB8"),
    "customer_7": _guest(TAN, "long", BLOND, "#6FD6E0", headwear=[("sunhat", "#F6DFA6")]),
    "dirty": _guest(PEACH, "spiky", COCOA, "#B79468", "#7A5535", smudged=True),
    "smelly": _guest(TAN, "short", GINGER, "#A9B84C", "#6E7F2E", headwear=[("headband", "#6E7F2E")], girth=1.25),
    "sleepy": _guest(FAIR, "bob", COCOA, "#9FAEF2", headwear=[("nightcap", "#6F7FD9")]),
    "grumpy": _guest(PEACH, "bald", SILVER, "#9A8F9E", "#C94F4F", whiskers="moustache", girth=1.15),
    "indecisive": _guest(FAIR, "pigtails", "#C77DDB", "#FFE28A", "#6FD6E0", headwear=[("glasses", "coral")]),
    "pet_owner_a": _guest(BROWN, "short", BLACK, "#F2A444", headwear=[("cap", "coral")]),
    "pet_owner_b": _guest(FAIR, "curls", SILVER, "#E58FC7", "#8E5BA6", extras=["scarf"]),
    "parent": _guest(TAN, "ponytail", COCOA, "#A5DEC9", "#FFD25E", headwear=[("headband", "#FFD25E")]),
    "vip_rich": _guest(FAIR, "short", SILVER, "#7B3FA0", "gold", ["medal"], headwear=[("tophat", BLACK)], whiskers="moustache", prop="cash", girth=1.25),
    "vip_politician": _guest(BROWN, "quiff", SILVER, "#2F4178", "white", ["tie", "badge"], prop="flag", girth=1.1),
    "vip_trainer": _guest(TAN, "ponytail", BLOND, "#F0484F", "white", ["medal"], headwear=[("headband", "white")], prop="dumbbell"),
    "vip_star": _guest(DEEP, "long", "#F06FA8", "gold", "white", ["scarf"], headwear=[("shades", BLACK)], prop="microphone"),
    "vip_royal": _guest(PEACH, "long", BLACK, "#C2335B", "white", ["sash", "pearls"], headwear=[("crown", "gold")], prop="flag"),
}

TODDLER = Look(TAN, "pigtails", COCOA, "#FFD25E", "coral", headwear=[("bow", "coral")], girth=1.15)
