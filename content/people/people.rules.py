"""Everyone who walks in a level, as model templates for the simulation's templates to wrap. See docs/motion.md."""

from people import looks, moves
from people.body import person, pet
from people.shapes import node
from rules import xml

xml(moves.CUSTOMER + moves.STAFF + moves.TODDLER + moves.PET)

for name, look in looks.STAFF.items():
    xml(person(name, look, "staff"))
for name, look in looks.GUESTS.items():
    xml(person(name, look, "customer"))

xml(person("toddler", looks.TODDLER, "toddler", scale=0.52, head_scale=1.25, beside=node("BalloonSocket", at=(0.53, 1.1, 0.06), scale=1 / 0.52)))
xml(pet("pet_a", "#E0A45E", "cream", is_cat=False))
xml(pet("pet_b", "#9A97A8", "white", is_cat=True))
