"""The spa pass's pictures: its ticket, the lobby badge's ring, the tier discs and the premium crown."""

from art import *
from kit.drawn_icons import crown, done_tick, framed, ticket
from kit.drawn_only import refuse_emoji
from rules import *

TICKET = "#7C5CD6"  # The pass's own violet, beside the kit's teal and gold.

sprite("spa_pass_ticket", framed(ticket(), disc=TICKET))
sprite("spa_pass_ticket_premium", framed(ticket(paper=WHITE, star_colour=GOLD), disc=GOLD, badge=crown, badge_colour=TICKET))
# The badge's ring: a track under the fill, which the code fills radially.
sprite("spa_pass_ring_track", svg(200, 200, circle(100, 100, 88, "none", stroke="#5A355040", stroke_width=22)))
sprite("spa_pass_ring_fill", svg(200, 200, circle(100, 100, 88, "none", stroke=GOLD, stroke_width=22)))
for name, colour, glyph in (("done", GREEN, None), ("todo", "#C9B8C4", None), ("special", GOLD, "⭐")):
    parts = [circle(64, 64, 58, glossy(colour), stroke=WHITE, stroke_width=6)]
    if glyph:
        parts.append(emoji(glyph, 64, 64, 70, opacity=0.35))
    sprite(f"spa_pass_tier_{name}", svg(128, 128, *parts))
sprite("spa_pass_lane_done", svg(24, 64, rect(0, 0, 24, 64, GREEN, radius=10)))
sprite("spa_pass_lane_todo", svg(24, 64, rect(0, 0, 24, 64, "#C9B8C4", radius=10)))
sprite("spa_pass_claimed", framed(done_tick()))
sprite("spa_pass_crown", framed(crown()))
# The pass's ticket and crown are drawn, as its flights and its result are, and its claimed tick is the kit's.
refuse_emoji(drawn={"spa_pass_ticket", "spa_pass_ticket_premium", "spa_pass_crown", "spa_pass_claimed"})
