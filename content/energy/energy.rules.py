"""The pictures of the energy window."""

from art import *
from kit.drawn_icons import alarm_clock, broken_heart, framed
from rules import *

sprite("energy_heart_big", icon("❤️", 256))
sprite("energy_heart_big_empty", framed(broken_heart(), size=256))
sprite("energy_heart_big_infinite", icon("❤️", 256, badge="♾️"))
sprite("energy_heart_big_full", icon("💖", 256))
sprite("energy_clock", framed(alarm_clock()))
