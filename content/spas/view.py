"""Where the camera of a spa's room stands, and where a point of the room shows on the widest screen, so that the room
can keep its ornaments out from under the level's buttons."""

import math

# The game widens this angle to keep the view's width on squarer screens, and reaches 36 degrees at 4:3.
FIELD_OF_VIEW = 22.6
ASPECT = 2436 / 1125
PITCH = 40
NEAREST_DISTANCE = 23.3
# As far back as keeps the front row in view, so that the bubbles over the back row stay clear of the HUD's corners.
LOOK_AT = (0, 0, 1.6)
# The level's buttons in the screen's lower corners, as shares of the widest screen from its lower left: the two hands
# at the left, and at the right the helpers' row whose last is the hand that stops a queue, with all of its helpers.
HAND_BUTTONS = [((0, 0), (0.15, 0.165)), ((0.78, 0), (1, 0.165))]


def camera_position(floor):
    """Far enough back that the room's width fills the widest screen, and no nearer than a small room needs."""
    half_view = math.tan(math.radians(FIELD_OF_VIEW / 2)) * ASPECT
    distance = max((floor.width / 2 + 0.4) / half_view, NEAREST_DISTANCE)
    pitch = math.radians(PITCH)
    return LOOK_AT[0], LOOK_AT[1] + distance * math.sin(pitch), LOOK_AT[2] - distance * math.cos(pitch)


def on_screen(floor, x, y, z):
    """The point's place on the widest screen, as shares of its width and height from its lower left."""
    eye_x, eye_y, eye_z = camera_position(floor)
    pitch = math.radians(PITCH)
    right, up, ahead = x - eye_x, y - eye_y, z - eye_z
    depth = ahead * math.cos(pitch) - up * math.sin(pitch)
    height = ahead * math.sin(pitch) + up * math.cos(pitch)
    half_height = math.tan(math.radians(FIELD_OF_VIEW / 2))
    return 0.5 + right / (depth * half_height * ASPECT) / 2, 0.5 + height / (depth * half_height) / 2


def under_hand_buttons(floor, x, z, reach=0.6, height=1.0):
    """Whether an ornament standing there, `reach` about its middle and `height` tall, shows under a hand button."""
    corners = [(x + dx, y, z + dz) for dx in (-reach, reach) for dz in (-reach, reach) for y in (0, height)]
    return any(low[0] <= seen_x <= high[0] and low[1] <= seen_y <= high[1]
               for seen_x, seen_y in (on_screen(floor, *corner) for corner in corners) for low, high in HAND_BUTTONS)
