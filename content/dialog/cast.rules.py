"""The people who speak in dialogs: a DialogCharacter for each, with a portrait for every expression. The heroine's
portrait is her level figure, rendered in the dialog (a template named "figure_" and the portrait's key), so that she
has one look wherever she appears; the others, who never walk in a level, are drawn."""

from art import *
from dialog.speakers import CAST, FACES, bust
from rules import *

# Her figure from the hips up in the tallest place of a dialog, 476 x 680 about its centre, turned towards the box.
HEROINE_FIGURE = '<Node position="0 -560"><person_heroine scale="520" rotation="0 160 0"/></Node>'

portraits = "".join(f'<expressionTypes expression="{expression}" sprite="dialog_heroine_{expression.lower()}"/>'
                    for expression in FACES)
for expression in FACES:
    xml(f'<Template name="figure_dialog_heroine_{expression.lower()}">{HEROINE_FIGURE}</Template>', bundle="prefab")
xml(f'<DialogCharacter name="character_heroine" displayName="@Dialog_Speaker_Heroine">{portraits}</DialogCharacter>')

for who, (display_name, *look) in CAST.items():
    portraits = ""
    for expression, face in FACES.items():
        name = f"dialog_{who}_{expression.lower()}"
        sprite(name, bust(*look, face))
        portraits += f'<expressionTypes expression="{expression}" sprite="{name}"/>'
    xml(f'<DialogCharacter name="character_{who}" displayName="{display_name}">{portraits}</DialogCharacter>')
