"""The one dialog of the room screen, whose line each room dialog replaces with its own copy key."""

from rules import xml
from spas.lessons import MENTOR, dialog_sequence

xml(dialog_sequence("home_decor_dialog", [(MENTOR, "Happy", "Speech", "Tutorial_Meta_Home_Feedback_Table")]))
