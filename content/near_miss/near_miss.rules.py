"""The pictures of the last-chance pages."""

from art import *
from rules import *

sprite("last_chance_life", icon("💔"))
sprite("more_customers_pack", icon("🧖", 256, disc=SKY, badge="+", badge_colour=GREEN))
