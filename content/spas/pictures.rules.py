"""Puts the shared icons in the interface bundle, and each spa's upgrade pictures in its own."""

from rules import sprite
from spas.icons import shared_icons, upgrade_pictures
from spas.saga import SPAS
from spas.spa import LOOKS

for name, picture in shared_icons().items():
    sprite(name, picture, atlas="station_icons_builtin")

for spa in SPAS:
    for look in LOOKS:
        for group, picture in upgrade_pictures(spa, look):
            sprite(f"station_{group}_{look}_{spa.index}", picture, atlas=f"asseticonspa{spa.index}")
