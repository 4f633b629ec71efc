"""The pictures of the teams screens: the team badges, the profile pictures and the small icons of the lists."""
from art import *
from rules import *

# A team's badge is a shield in one of the spa colours with a glyph of its own; its number names it.
BADGES = [("🌸", PINK), ("🍵", GREEN), ("🪷", LILAC), ("🌊", SKY), ("🔥", CORAL), ("🌿", TEAL), ("⭐", GOLD), ("🫧", SKY)]
for index, (glyph, colour) in enumerate(BADGES):
    shield = path("M64 6 L116 24 L112 74 C106 100 86 116 64 124 C42 116 22 100 16 74 L12 24 Z",
                  fill=glossy(colour), stroke=WHITE, stroke_width=6)
    sprite(f"badge_{index}", svg(128, 128, shield, emoji(glyph, 64, 66, 58)))

# A player's picture is a face on a soft disc.
PICTURES = [("🐱", PINK), ("🐶", GOLD), ("🐼", SKY), ("🦊", CORAL), ("🐸", GREEN), ("🐰", LILAC), ("🐻", TEAL), ("🐧", SKY)]
for index, (glyph, colour) in enumerate(PICTURES):
    sprite(f"profile_picture_{index}", icon(glyph, disc=colour))

sprite("teams_leader", icon("👑"))
sprite("teams_chip", icon("🔵"))
sprite("teams_set", icon("🃏"))
sprite("teams_members", icon("👥"))
sprite("lobby_team", icon("🤝", disc=PINK), bundle="ui", atlas="common")
sprite("lobby_friends", icon("💌", disc=CORAL), bundle="ui", atlas="common")
sprite("teams_bingo", icon("🎱"), bundle="ui", atlas="common")
sprite("social_network_mark", icon("💬", disc=SKY))
