"""The spa rush's pictures, in its own bundle, in each theme that the live-ops schedule runs it in."""
from art import *
from kit.drawn_icons import blossom, bolt, framed, guest, mark, massage, sneaker
from kit.drawn_only import refuse_emoji
from mini_game.art import bubbles
from rules import *

THEMES = {"theme1": PINK}

sprite("ui_sparush_image_character_outline", framed(massage(), disc=PINK, size=160))
for theme, colour in THEMES.items():
    sprite(f"ui_sparush_image_character_outline_{theme}", framed(massage(), disc=colour, badge=bolt, size=160))
    sprite(f"ui_sparush_image_containerbg_{theme}", panel(lighter(colour, 0.45), radius=40, outline=WHITE,
                                                          outline_width=6, soft_shadow=True))
    # The disc the heroine cheers on: she is her own figure, which the windows render over it (HeroineBust).
    sprite(f"ui_sparush_image_character_{theme}", svg(256, 256, circle(128, 128, 118, glossy(lighter(colour, 0.2)),
                                                                     stroke=WHITE, stroke_width=10)))
    sprite(f"ui_sparush_image_containerbg_acc1_{theme}", framed(blossom(), size=90))
    sprite(f"ui_sparush_image_containerbg_acc2_{theme}", framed(bubbles(), size=90))
    sprite(f"ui_sparush_image_title_{theme}", framed(guest(), disc=GOLD, badge=sneaker, size=160))
    # The special-event spa rush's badge and window in the race's theme.
    sprite(f"SpaRushBadge_BG_{theme}", framed(bubbles(), disc=lighter(colour, 0.2), size=150))
    sprite(f"Event_Popup_Background-Full_{theme}", panel(lighter(colour, 0.55), radius=40))
    foam = [group(mark(bubbles, x, y, 64), opacity=0.35) for x, y in [(160, 110), (520, 70), (900, 160), (1300, 90),
                                                                 (1700, 150), (300, 560), (1100, 620)]]
    sprite(f"ui_sparush_image_bg_{theme}", svg(1900, 720, rect(0, 0, 1900, 720, gradient(lighter(colour, 0.6),
                                                                                           lighter(colour, 0.3))),
                                               *foam, sharpest=1))

# The rush's guests, its bubbles, its flowers and the lightning of its outline are drawn.
refuse_emoji()
