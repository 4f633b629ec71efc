"""The pictures of the teams screens: the team badges, the profile pictures and the small icons of the lists."""
from art import *
from rules import *

from bingo.art import bingo_ball, chip, lotus
from kit.drawn_icons import bamboo, blossom, crown, flame, framed, mark, score_star, tea_bowl, two_guests, wave, wild_card
from mini_game.art import bubbles
from teams.art import bear, cat, dog, envelope, fox, frog, panda, penguin, rabbit
from kit.drawn_only import refuse_emoji

# A team's badge is a shield in one of the spa colours with a glyph of its own; its number names it.
BADGES = [(blossom, PINK), (tea_bowl, GREEN), (lotus, LILAC), (wave, SKY), (flame, CORAL), (bamboo, TEAL), (score_star, GOLD),
          (bubbles, SKY)]
for index, (drawing, colour) in enumerate(BADGES):
    shield = path("M64 6 L116 24 L112 74 C106 100 86 116 64 124 C42 116 22 100 16 74 L12 24 Z",
                  fill=glossy(colour), stroke=WHITE, stroke_width=6)
    # The emblem sits on a pale medallion, so that a drawing in the shield's own colour still reads.
    sprite(f"badge_{index}", svg(128, 128, shield, circle(64, 62, 38, lighter(colour, 0.8), stroke=WHITE, stroke_width=4),
                                 mark(drawing, 64, 62, 58)))

# A player's picture is a face on a soft disc.
PICTURES = [(cat, PINK), (dog, GOLD), (panda, SKY), (fox, CORAL), (frog, GREEN), (rabbit, LILAC), (bear, TEAL), (penguin, SKY)]
for index, (animal, colour) in enumerate(PICTURES):
    sprite(f"profile_picture_{index}", framed(animal(), disc=colour))

# The lists' small icons: the leader's crown, the bingo's chips and sets, and the members.
sprite("teams_leader", framed(crown()))
sprite("teams_chip", framed(chip()))
sprite("teams_set", framed(wild_card()))
sprite("teams_members", framed(two_guests()))


# The lobby's buttons are drawn, as its others are.
sprite("lobby_team", framed(two_guests(), disc=PINK), bundle="ui", atlas="common")
sprite("lobby_friends", framed(envelope(), disc=CORAL), bundle="ui", atlas="common")
sprite("teams_bingo", framed(bingo_ball()), bundle="ui", atlas="common")
sprite("social_network_mark", icon("💬", disc=SKY))

# The players' pictures, the team badges, the lobby's buttons and the lists' icons are drawn; the chat's bubble stays a
# generic sign.
refuse_emoji(drawn={*(f"badge_{index}" for index in range(len(BADGES))), *(f"profile_picture_{index}" for index in range(len(PICTURES))),
                    "lobby_team", "lobby_friends", "teams_bingo", "teams_leader", "teams_chip", "teams_set", "teams_members"})
