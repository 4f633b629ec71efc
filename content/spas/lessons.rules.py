"""The conversations and captions of the first levels' scripts, beside the scripts in the root scene's bundle."""

from rules import xml
from spas.lessons import DIALOGS, dialog_sequence

xml("".join(dialog_sequence(name, lines) for name, (story, lines) in DIALOGS.items()), bundle="core")
