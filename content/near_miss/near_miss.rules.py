"""The pictures of the last-chance pages."""

from art import *
from rules import *
from scene.portraits import heroine

sprite("talvenia-shock", heroine(mouth=ellipse(280, 478, 26, 34, PLUM)))
sprite("last_chance_life", icon("💔"))
sprite("more_customers_pack", icon("🧖", 256, disc=SKY, badge="+", badge_colour=GREEN))
