"""The pictures of the lobby screen: its round buttons, the play button's faces and the reminder's hand."""
from art import *
from kit.drawn_icons import (flame, folded_map, framed, gear, hibiscus, hourglass, party_popper, pointing_hand, shopping_bags, trophy,
                             up_arrow)
from kit.drawn_only import refuse_emoji
from rules import *


def named(name, picture):
    """A sprite of the lobby screen, which lives in the shipped scene."""
    sprite(name, picture, bundle="ui", atlas="common")


# A white cog: the grey of a glyph's cog all but vanished into the teal.
named("lobby_settings", framed(gear(), disc=TEAL))
named("lobby_map", framed(folded_map(), disc=SKY))
named("lobby_upgrade", framed(up_arrow(), disc=GOLD))
named("lobby_shop", framed(shopping_bags(front=SKY, back=GOLD), disc=CORAL))
named("lobby_tap_hand", framed(pointing_hand(down=False)))
named("lobby_currency_bar", panel("#5A355048", radius=40))
named("lobby_play", panel(GREEN, radius=56, outline=WHITE, outline_width=6, lip=12, soft_shadow=True))
named("lobby_play_hard", panel(CORAL, radius=56, outline=WHITE, outline_width=6, lip=12, soft_shadow=True))
named("lobby_hard_flame", framed(flame()))
# The games-service link of the settings, and its button.
named("ui_common_icon_google", icon("🎮"))
named("settings_music", icon("🎵", disc=TEAL))
named("settings_sound", icon("🔊", disc=TEAL))
named("whats_new_banner", framed(party_popper(), disc=GOLD, size=256))
named("location_complete_banner", framed(trophy(plinth=TEAL), disc=GOLD, size=256))
# The event spa's lobby replaces these with its own pictures while it is shown.
named("lobby_event_decor", framed(hibiscus()))
named("lobby_event_timer", framed(hourglass()))

# The map, the upgrades, the shop, the hand, the hard level's flame, the timer, the event's flower, a finished spa's
# trophy and the news banner's popper are drawn; the sounds and the games service stay generic.
refuse_emoji(generic={"ui_common_icon_google", "settings_music", "settings_sound"})
