"""The dollar dash's pictures, in its own bundle: the plain look of the first event and the look of each theme that
the live-ops schedule runs it in."""
from art import *
from currency.coins import coin
from kit.drawn_icons import coin_pair, framed
from kit.drawn_only import refuse_emoji
from rules import *

THEMES = {"": GREEN, "_theme1": TEAL}  # The plain look, and each theme's accent.


def backdrop(colour):
    """The window's whole background: a soft wash of the accent with coins scattered over it."""
    coins = [group(coin(GOLD, 5)(x, y, 26), opacity=0.35) for x, y in [(140, 120), (420, 80), (760, 150), (1180, 90),
                                                              (1560, 140), (1820, 260), (260, 520), (980, 600)]]
    return svg(1900, 720, rect(0, 0, 1900, 720, gradient(lighter(colour, 0.6), lighter(colour, 0.25))), *coins,
               sharpest=1)


for suffix, colour in THEMES.items():
    sprite(f"ui_dollardash_image_containerbg{suffix}", panel(lighter(colour, 0.45), radius=40, outline=WHITE,
                                                             outline_width=6, soft_shadow=True))
    # The disc the heroine cheers on: she is her own figure, which the windows render over it (HeroineBust).
    sprite(f"ui_dollardash_image_character{suffix}", svg(256, 256, circle(128, 128, 118, glossy(lighter(colour, 0.2)),
                                                                        stroke=WHITE, stroke_width=10)))
    sprite(f"ui_dollardash_image_state_active{suffix}", backdrop(colour))
    sprite(f"ui_dollardash_image_title{suffix}", framed(coin_pair(), disc=GOLD, size=160))
sprite("ui_dollardash_image_state_ending", backdrop(GREY))
sprite("ui_dollardash_image_state_teaser_theme1", backdrop(TEAL))

# The dash's cash is drawn as the maps' coins are.
refuse_emoji()
