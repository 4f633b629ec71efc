"""Lays a spa's stations out on its floor.

A plan lists the zones of the back row and of the middle row from left to right; the front row takes the small things, which
hide nothing. A to D are the spa's treatments. Seen from the camera, x runs to the right and z away.
"""

from typing import NamedTuple

from spas.treatments import SHARED_STATIONS


class Plan(NamedTuple):
    back: str
    middle: str
    turn: float  # Degrees by which the treatments are turned from the camera.
    is_open_air: bool = False


PLANS = {
    "parlour": Plan("door seats A B", "register items C", 20),
    "studio": Plan("B A seats door", "C items register", -20),
    "gallery": Plan("door seats A B C", "register items D", 20),
    "baths": Plan("C B A seats door", "D items register", -20),
    "hall": Plan("A seats door B", "C register items D", -15),
    "terrace": Plan("B door seats A", "D items register C", 15, is_open_air=True),
    "court": Plan("D A door seats B", "C items register", -20),
    "cloister": Plan("B seats door A D", "register items C", 20, is_open_air=True),
}

DEPTH = 9
BACK_WALL = DEPTH / 2
BACK_ROW, MIDDLE_ROW, FRONT_ROW = 2.95, -0.75, -3.1
SEAT_ROW = 3.7
FACING_CAMERA = 180

COPY_SPACING, COUNTER_SPACING, TOOL_SPACING = 2.1, 1.55, 1.7
SEATS_BY_LOOK, SEAT_SPACING = (3, 4, 5), 1.15
REGISTER_TURN = 40
LINE_PLACES, LINE_SPACING = 8, 0.45  # The line at the register.
# Where the line would run on to the side wall beneath a treatment of the back row, the raised bubbles of its trail would
# stand just where the numbers of the heroine's stops stand over that treatment's foot; there it bends towards the camera.
LINE_BEND = 35
WIDTHS = {"door": 1.9, "seats": SEATS_BY_LOOK[-1] * SEAT_SPACING, "register": 4.6}
SHARED_WIDTH = 3.4
# The perspective leaves less room at the sides of the rows near the camera.
BACK_MARGIN, MIDDLE_MARGIN = 0.3, 1.1
CLEAR_OF_HUD = 0.42  # The share of the front row that lies between the buttons in the screen's corners.


class Spot(NamedTuple):
    station: str
    x: float
    z: float
    yaw: float = FACING_CAMERA


class Zone(NamedTuple):
    name: str
    x: float
    z: float
    width: float


class FloorPlan:
    def __init__(self, spa):
        self.spa, self.plan = spa, PLANS[spa.plan]
        self.treatments = dict(zip("ABCD", spa.treatments))
        back, middle = ([name for name in row.split() if self._width_of(name)] for row in (self.plan.back, self.plan.middle))
        needed = max(sum(map(self._width_of, row)) + 2 * margin for row, margin in ((back, BACK_MARGIN), (middle, MIDDLE_MARGIN)))
        self.width = int(needed) + 1
        zones = [*self._spread(back, BACK_ROW, BACK_MARGIN), *self._spread(middle, MIDDLE_ROW, MIDDLE_MARGIN)]
        self.zones = {zone.name: zone for zone in zones}
        # The line at the register runs away from the counters, which stay within the cashier's reach.
        self.line_side = 1 if self.zones["register"].x > self.zones["items"].x else -1
        self.line_bend = LINE_BEND if self._line_runs_beneath_the_back_row() else 0

    def _line_runs_beneath_the_back_row(self):
        start = self.zones["register"].x - self.line_side * 1.1 + self.line_side * 0.6
        end = start + self.line_side * (LINE_PLACES * LINE_SPACING + 0.6)
        low, high = sorted((start, end))
        if high < self.width / 2 - 1 and low > 1 - self.width / 2:
            return False  # The line ends in the open floor, short of the wall.
        return any(zone.z == BACK_ROW and zone.name in self.treatments and zone.x + zone.width / 2 > low
                   and zone.x - zone.width / 2 < high for zone in self.zones.values())

    def _width_of(self, name):
        if name in self.treatments:
            return SHARED_WIDTH if self.treatments[name].station in SHARED_STATIONS else 2 * COPY_SPACING
        if name == "items":
            return (len(self.spa.items) + 0.5) * COUNTER_SPACING
        return WIDTHS.get(name, 0)

    def _spread(self, names, z, margin):
        gap = (self.width - 2 * margin - sum(map(self._width_of, names))) / len(names)
        left = margin - self.width / 2
        for name in names:
            width = self._width_of(name)
            yield Zone(name, left + (gap + width) / 2, z, width)
            left += gap + width

    @property
    def register(self):
        zone = self.zones["register"]
        return Spot("CashRegister", zone.x - self.line_side * 1.1, zone.z, FACING_CAMERA - self.line_side * REGISTER_TURN)

    @property
    def stage(self):
        reach = self.width * CLEAR_OF_HUD / 2
        return min(max(self.zones["register"].x, -reach), reach), FRONT_ROW - 0.2

    def spots(self):
        """A place for every copy of every station."""
        return [Spot("Waiting", self.zones["seats"].x, SEAT_ROW), self.register, *self._treatment_spots(), *self._counter_spots(),
                *self._tool_spots()]

    def _treatment_spots(self):
        for letter, treatment in self.treatments.items():
            zone = self.zones[letter]
            if treatment.station in SHARED_STATIONS:
                yield Spot(treatment.station, zone.x, zone.z + 0.2)
                continue
            # The first copy is the one nearer the middle of the room.
            for x in sorted((zone.x - COPY_SPACING / 2, zone.x + COPY_SPACING / 2), key=abs):
                yield Spot(treatment.station, x + 0.1, zone.z, FACING_CAMERA + self.plan.turn)

    def _counter_spots(self):
        zone, count = self.zones["items"], len(self.spa.items)
        for turn, item in enumerate(self.spa.items):
            yield Spot(item.station, zone.x - self.line_side * ((turn - (count - 1) / 2) * COUNTER_SPACING - 0.2), zone.z + 0.2)
        yield Spot("TrashCan", zone.x - self.line_side * (count / 2 * COUNTER_SPACING + 0.1), zone.z + 0.2)

    def _tool_spots(self):
        tools = self.spa.tools + [self.spa.machine] * bool(self.spa.machine)
        for turn, tool in enumerate(tools):
            yield Spot(tool, self.stage[0] - self.line_side * (3.2 + turn * TOOL_SPACING), FRONT_ROW - 0.1)
