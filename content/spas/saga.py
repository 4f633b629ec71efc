"""The spas in the order in which they are played, map by map, and where their chests and gift boxes lie."""

from importlib import import_module
from typing import NamedTuple

_VENUES = (
    ["petal_parlour", "uptown_studio", "bamboo_grove", "orchid_falls"],
    ["grand_thermae", "lavender_house", "vineyard_villa", "aurora_lodge"],
    ["coral_cove", "sunlit_cliffs", "cloud_springs", "riviera_club"],
    ["marigold_palace", "edelweiss_chalet", "cactus_canyon", "moonlit_oasis"],
    ["rose_manor", "tulip_mill"],
)

_LEVELS_PER_CHEST = 10
# The first map's chests come sooner. Tutorials expect the first after level 7, and the twelfth to end the map.
_FIRST_MAP_CHESTS = ((7, 8), (8, 8, 9), (6, 7, 7), (10, 10, 10, 10))
_FIRST_BOX_LEVEL = 10


class Chest(NamedTuple):
    """It opens with the keys of its levels, one from each, and bars the way to the levels after them."""

    id: int
    location: int
    first_level: int
    last_level: int

    @property
    def keys(self):
        return self.last_level - self.first_level + 1


def _lay_out_spas():
    spas = []
    for map_id, venues in enumerate(_VENUES, 1):
        for venue in venues:
            spa = import_module(f"spas.venues.{venue}").SPA
            spa.index, spa.map_id, spa.file = len(spas), map_id, f"content/spas/venues/{venue}.py"
            spa.first_level = spas[-1].last_level + 1 if spas else 1
            spas.append(spa)
    return spas


def _chest_sizes(spa):
    if spa.map_id == 1:
        return _FIRST_MAP_CHESTS[spa.index]
    count = spa.level_count // _LEVELS_PER_CHEST
    return [(spa.level_count + turn) // count for turn in range(count)]


def _lay_out_chests():
    chests = []
    for spa in SPAS:
        level = spa.first_level
        for size in _chest_sizes(spa):
            chests.append(Chest(len(chests) + 1, spa.index, level, level + size - 1))
            level += size
    return chests


# Levels are numbered from 1 over the whole saga; locations from 0; maps and chests from 1.
SPAS = _lay_out_spas()
MAPS = {map_id: [spa for spa in SPAS if spa.map_id == map_id] for map_id in range(1, len(_VENUES) + 1)}
CHESTS = _lay_out_chests()
BOX_LEVELS = [level for chest in CHESTS if (level := (chest.first_level + chest.last_level) // 2) >= _FIRST_BOX_LEVEL]
