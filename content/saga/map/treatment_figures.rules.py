"""The models that a level's pin shows in its bubble when the level opens a new station: the station's own treatment
bed, bath or chair, or the item its counter makes, rendered as the level draws them (a template named "map_figure_"
and the station's request icon), so that the map shows the spa's own things and no stock emoji."""

from rules import xml
from spas.markup import colours, tag, template
from spas.saga import SPAS
from spas.station_tables import icon_key

FIRST_LOOK = 0
# Seen from above and turned, as the level's camera sees them; a treatment's model is about two units long, an item's
# a third of one, and the bubble's picture is 112 across.
TREATMENT = dict(scale=52, rotation=(28, -35, 0), position=(0, -34, 0))
ITEM = dict(scale=240, rotation=(30, -30, 0), position=(0, -36, 0))

figures = {}
for spa in SPAS:
    for treatment in spa.treatments:
        model = tag(f"model_{treatment.model}", level=FIRST_LOOK, **colours(spa.palette), **treatment.filling)
        figures.setdefault(icon_key(treatment.tasks[0]), tag("Node", model, **TREATMENT))
    for item in spa.items:
        model = tag(f"model_item_{item.shape}", level=FIRST_LOOK, fill=item.fill, accent=spa.palette.accent)
        figures.setdefault(icon_key(item.name), tag("Node", model, **ITEM))

xml("".join(template(f"map_figure_{key}", figure) for key, figure in figures.items()), bundle="prefab")
