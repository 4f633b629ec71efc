"""The level intro's card, the pause menu's switches, and the boosters."""

from art import *
from rules import *

sprite("popup-bg-outer", panel(CREAM, radius=48, outline=WHITE, outline_width=8, soft_shadow=True))
sprite("Levelintro_title_bg", svg(720, 130, path("M0 6 H720 L680 65 L720 124 H0 L40 65Z", glossy(CORAL))))

for name, glyph in [("music", "🎵"), ("sound", "🔊")]:
    sign = emoji(glyph, 64, 64, 104, tint=WHITE)
    sprite(f"pause_{name}_on", svg(128, 128, sign))
    sprite(f"pause_{name}_off", svg(128, 128, group(sign, opacity=0.5),
                                    path("M18 110 L110 18", stroke=CORAL, stroke_width=16, stroke_linecap="round")))

# By Boost: none, quick shoes, premium service, double cash.
table("boosterDBs", [{"unlocksAfterLevel": level, "effectMultiplier": multiplier}
                     for level, multiplier in [(0, 1), (11, 1.5), (14, 1.5), (18, 2)]])
