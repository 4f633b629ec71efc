"""The people who speak in dialogs: a DialogCharacter for each, with a portrait for every expression. The heroine's and
her aunt Venia's portraits are their figures, rendered in the dialog (a template named "figure_" and the portrait's
key), so that each has one look wherever she appears; a guest, who speaks for all guests, is drawn."""

from art import *
from dialog.speakers import CAST, FACES, bust
from kit.drawn_only import refuse_emoji
from rules import *

# A speaker's figure from the hips up in the tallest place of a dialog, 476 x 680 about its centre, turned towards the
# box: the heroine speaks from the right, her aunt from the left. A name alone heads their lines: a title such as
# "Aunt" would stay English in every language.
FIGURES = {
    "heroine": ("@Dialog_Speaker_Heroine", '<Node position="0 -560"><person_heroine scale="520" rotation="0 160 0"/></Node>'),
    "mentor": ("@Dialog_Speaker_Mentor", '<Node position="0 -560"><person_mentor scale="500" rotation="0 200 0"/></Node>'),
}

for who, (display_name, figure) in FIGURES.items():
    portraits = "".join(f'<expressionTypes expression="{expression}" sprite="dialog_{who}_{expression.lower()}"/>'
                        for expression in FACES)
    for expression in FACES:
        xml(f'<Template name="figure_dialog_{who}_{expression.lower()}">{figure}</Template>', bundle="prefab")
    xml(f'<DialogCharacter name="character_{who}" displayName="{display_name}">{portraits}</DialogCharacter>')

for who, (display_name, *look) in CAST.items():
    portraits = ""
    for expression, face in FACES.items():
        name = f"dialog_{who}_{expression.lower()}"
        sprite(name, bust(*look, face))
        portraits += f'<expressionTypes expression="{expression}" sprite="{name}"/>'
    xml(f'<DialogCharacter name="character_{who}" displayName="{display_name}">{portraits}</DialogCharacter>')

# The guest's tear and sleep are drawn; the sparkle of her charm and the bubble of her thought stay small generic signs.
refuse_emoji(drawn={"dialog_guest_sad", "dialog_guest_tired"})
