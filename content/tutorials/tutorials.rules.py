"""Every tutorial's record and its words, in the root scene's bundle, which the design service lists them from."""

from rules import xml
from spas.lessons import MENTOR, dialog_sequence
from spas.markup import tag
from spas.saga import SPAS
from tutorials.catalogue import TUTORIALS, premium_manager, sequences


def record(kind, name, steps, flags):
    return tag("TutorialActions", *steps, name=f"steps_{name}", type=kind, tutorial=name, **flags)


records = [record(*entry) for entry in TUTORIALS]
records += [record("TutorialTypeCount", *premium_manager(spa.index), {}) for spa in SPAS]
talk = [dialog_sequence(name, [(MENTOR, "Happy", "Speech", key)]) for name, key in sequences().items()]
xml("".join(records + talk), bundle="core")
