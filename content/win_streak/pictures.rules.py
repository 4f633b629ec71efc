"""The win streak's and the win-streak buff's pictures.

Each event's own bundle ("lo_win_streak", "lo_win_streak_buff") holds its atlas: the plain pictures that the preset
event and the in-level buffs use, and the same again in the schedule's theme, named with "_theme1" after them. The
teaser and the how-it-works pictures open before a bundle has come, so they are in the common atlas.
"""

from art import *
from kit.drawn_icons import (blossom, bolt, bubble_bath, coin_pair, crown, flame, framed, gift, hamper, hourglass, mark, padlock,
                             perfume, pictured, score_star, sparkle, tea_bowl, trophy)
from kit.drawn_only import refuse_emoji
from win_streak.art import BOX_SIZE, LID_SIZE, chest_box, chest_lid
from rules import *

THEME = "theme1"
STREAK = dict(bundle="lo_win_streak", atlas="win_streak")
BUFF = dict(bundle="lo_win_streak_buff", atlas="win_streak_buff")

# The win streak's three chests, from the first milestone to the grand prize.
CHESTS = [(gift, SKY), (hamper, LILAC), (crown, GOLD)]


def banner(colour, left, right):
    """A wide band behind a popup's head, with a glyph or a drawing at each end: its middle is the popup's lines', which
    run nearly the band's width in French. The left one sits where the intro's heroine stands, so she covers it whole."""
    return svg(1200, 220, rect(0, 0, 1200, 220, gradient(lighter(colour, 0.55), colour), 44),
               group(mark(left, 82, 110, 110), mark(right, 1118, 110, 110), opacity=0.9), sharpest=1)


def heroine(accent):
    """The disc of the event's colour that the heroine cheers on: she is her own figure, which the windows render over
    it (the template HeroineBust), so that she has one look wherever she appears."""
    return svg(320, 320, circle(160, 170, 146, glossy(lighter(accent, 0.35)), stroke=WHITE, stroke_width=10),
               mark(sparkle, 262, 70, 70))


def tray(colour):
    """The plinth a prize stands on."""
    return svg(300, 120, ellipse(150, 70, 140, 44, darker(colour, 0.2)), ellipse(150, 58, 140, 44, glossy(colour)))


def chest(glyph, colour, part=None):
    """A milestone's prize; as its two halves, the lid (1) and the box (0) of the opened chest in the prize's colour."""
    if part == 1:
        return svg(*LID_SIZE, *chest_lid(colour))
    if part == 0:
        return svg(*BOX_SIZE, *chest_box(colour, glyph))
    return pictured(glyph, 260, disc=colour)


def streak_pictures(theme_colour, suffix, where):
    sprite(f"ui_winstreak_image_active_bg{suffix}", banner(theme_colour, trophy, trophy), **where)
    sprite(f"ui_winstreak_image_talvenia{suffix}", heroine(theme_colour), **where)
    sprite(f"ui_winstreak_image_reward_tray{suffix}", tray(theme_colour), **where)


streak_pictures(CORAL, "", STREAK)
streak_pictures(PINK, f"_{THEME}", STREAK)
for number, (glyph, colour) in enumerate(CHESTS, start=1):
    sprite(f"ui_winstreak_image_reward_{number}", chest(glyph, colour), **STREAK)
    for part in (0, 1):
        sprite(f"ui_winstreak_image_reward_{number}_{part}", chest(glyph, colour, part), **STREAK)
sprite("ui_winstreak_image_pin", svg(120, 140, path("M60 136 L22 76 A46 46 0 1 1 98 76 Z", glossy(CORAL), stroke=WHITE,
                                                      stroke_width=8)), **STREAK)
sprite("ui_winstreak_image_milestone_mark", framed(flame(), disc=GOLD, size=110), **STREAK)

# The teaser and its themed look, and the how-it-works steps.
sprite("ui_winstreak_image_state_active", banner(CORAL, flame, flame))
sprite("ui_winstreak_image_teaser", svg(420, 300, rect(10, 10, 400, 280, gradient(lighter(GOLD, 0.5), GOLD), 40),
                                        mark(flame, 120, 150, 150), mark(crown, 300, 150, 150)))
sprite(f"ui_winstreak_image_state_active_{THEME}", banner(PINK, blossom, blossom), **STREAK)
sprite(f"ui_winstreak_image_teaser_{THEME}", svg(420, 300, rect(10, 10, 400, 280, gradient(lighter(PINK, 0.5), PINK), 40),
                                                 mark(blossom, 120, 150, 150), mark(crown, 300, 150, 150)), **STREAK)
sprite("ui_winstreak_howto_win", svg(300, 300, circle(150, 150, 140, glossy(CORAL), stroke=WHITE, stroke_width=10),
                                     mark(flame, 150, 150, 170), label("×5", 225, 235, 64, outline=PLUM)))
sprite("ui_winstreak_howto_claim", svg(300, 300, circle(150, 150, 140, glossy(GOLD), stroke=WHITE, stroke_width=10),
                                       mark(gift, 150, 150, 170)))


def blue_level_steps(hide_sub_levels):
    """A level button in the events' blue, with its three stars, or one when levels have no sub-levels. It carries a
    play mark rather than a number: the popup tells every player to play the next level, whichever that is."""
    play = path("M180 112 L180 216 L268 164 Z", WHITE, stroke=PLUM, stroke_width=10)
    parts = [rect(60, 40, 300, 220, glossy(SKY), 50, stroke=WHITE, stroke_width=10), play]
    stars = [(210, 60, 70)] if hide_sub_levels else [(140, 60, 60), (210, 44, 70), (280, 60, 60)]
    parts += [star(x, y, size / 2, glossy(GOLD), stroke=WHITE, stroke_width=5) for x, y, size in stars]
    return svg(420, 300, *parts)


sprite("ui_common_lo_image_howto_1_blue", blue_level_steps(False))
sprite("ui_common_lo_image_howto_1_blue_HideSubLevel", blue_level_steps(True))

# The buff: trays of perfume that the milestones uncover, and the icons of the two kinds of buff.
BUFF_TRAYS = [SKY, TEAL, GOLD]


def buff_pictures(colour, suffix):
    where = BUFF
    sprite(f"ui_winstreakbuff_image_active_bg{suffix}", banner(colour, perfume, perfume), **where)
    sprite(f"ui_winstreakbuff_image_hanger{suffix}", svg(360, 80, rect(10, 30, 340, 20, glossy(darker(colour, 0.2)), 10),
                                                        circle(40, 40, 22, glossy(GOLD)), circle(320, 40, 22, glossy(GOLD))),
           **where)
    sprite(f"ui_winstreakbuff_image_parfume_stack{suffix}", svg(300, 260, mark(perfume, 90, 160, 140), mark(blossom, 200, 170, 120),
                                                               mark(perfume, 150, 90, 130)), **where)
    sprite(f"ui_winstreakbuff_image_parfume{suffix}", framed(perfume(), size=150), **where)
    for number, tray_colour in enumerate(BUFF_TRAYS, start=1):
        sprite(f"ui_winstreakbuff_image_itemtray_{number}{suffix}", panel(lighter(tray_colour, 0.6), radius=40,
                                                                          outline=tray_colour, outline_width=8), **where)
        sprite(f"ui_winstreakbuff_image_itemtray_{number}_glow{suffix}",
               svg(300, 300, circle(150, 150, 145, radial(lighter(tray_colour, 0.7), lighter(tray_colour, 0.95)), opacity=0.8)),
               **where)
        sprite(f"ui_winstreakbuff_image_itemtray_cover_{number}{suffix}",
               svg(300, 300, rect(10, 10, 280, 280, glossy(darker(tray_colour, 0.1)), 44, stroke=WHITE, stroke_width=10),
                   mark(padlock, 150, 150, 110)), **where)
    sprite(f"ui_winstreakbuff_image_howto_3{suffix}", svg(300, 300, circle(150, 150, 140, glossy(colour), stroke=WHITE,
                                                                          stroke_width=10), mark(bolt, 150, 150, 170)),
           **where)


buff_pictures(SKY, "")
buff_pictures(TEAL, f"_{THEME}")
for kind, drawing in (("item", tea_bowl), ("station", bubble_bath)):
    sprite(f"ui_winstreakbuff_image_reward_{kind}", framed(drawing(), disc=SKY, badge=bolt, size=160), **BUFF)
    sprite(f"ui_winstreakbuff_image_reward_{kind}_maxed", framed(drawing(), disc=GOLD, badge=score_star, size=160), **BUFF)
sprite("ui_winstreakbuff_image_flag_max", svg(240, 110, path("M10 10 H230 L200 55 L230 100 H10 Z", glossy(GOLD),
                                                             stroke=WHITE, stroke_width=8)), **BUFF)
sprite("ui_winstreakbuff_howto_bar", svg(300, 300, circle(150, 150, 140, glossy(TEAL), stroke=WHITE, stroke_width=10),
                                         rect(50, 130, 200, 40, WHITE, 20), rect(50, 130, 130, 40, glossy(GOLD), 20)))
sprite("ui_winstreakbuff_howto_3", svg(300, 300, circle(150, 150, 140, glossy(SKY), stroke=WHITE, stroke_width=10),
                                       mark(bolt, 150, 150, 170)))

# The bonuses of the level run's older win streak.
for name, drawing, colour in (("patience", hourglass, SKY), ("income", coin_pair, GOLD), ("item_speed", tea_bowl, TEAL)):
    sprite(f"win_streak_reward_{name}", framed(drawing(), disc=colour, badge=flame, size=160))

# The flame, the prizes and their chest, the trophies, the buff's perfume, its rewards and its trays' locks are drawn.
refuse_emoji()
