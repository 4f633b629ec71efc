"""The spa rating's medals, one for each rank, and the ring that their bar fills."""

from art import *
from kit.drawn_icons import crown, framed, gem, mark, medal, vip
from kit.drawn_only import refuse_emoji
from rules import *

# From the lowest rank up: a hidden gem, bronze, silver, gold and diamond, the last crowned.
BRONZE, SILVER = "#D9925A", "#B9C3CF"
RANKS = (("#B58AD8", lambda: gem("#C9A2F0")), (BRONZE, lambda: medal(BRONZE, TEAL)), (SILVER, lambda: medal(SILVER, SKY)),
         (GOLD, lambda: medal(GOLD, CORAL)), ("#7FD6F2", crown))

for rank, (colour, drawing) in enumerate(RANKS):
    sprite(f"spa_rank_medal_{rank}", svg(200, 200, circle(100, 106, 78, PLUM, opacity=0.2), star(100, 100, 80, glossy(colour), points=8, inner=0.82),
                                         circle(100, 100, 58, lighter(colour, 0.35)), mark(drawing, 100, 100, 74)))
sprite("spa_rank_ring", svg(240, 240, circle(120, 120, 112, WHITE)))
sprite("spa_rank_separator", svg(12, 40, rect(0, 0, 12, 40, PLUM, radius=6)))
# The VIPs whom a rank brings, crowned as they are over their heads in a level: the rich one in a dark suit, the
# politician in a blue one, the trainer in a green tracksuit.
sprite("spa_rank_vip_rich", framed(vip("#4B3F6B", "#2E2433"), disc=LILAC))
sprite("spa_rank_vip_politician", framed(vip("#2F5FA8", "#9A9090"), disc=SKY))
sprite("spa_rank_vip_trainer", framed(vip(GREEN, "#D9883A"), disc=CORAL))

# The medals and the VIPs are drawn.
refuse_emoji()
