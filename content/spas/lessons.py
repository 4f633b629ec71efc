"""Hand-written level scripts. A script plays on the first star of its level, until that has been won once.

The first levels teach by doing, one thing at a time, with the spawning held back until the lesson is learnt: the first
guest is dragged to a bed, the bed is tapped, the register is tapped; then a new station, a guest with two wishes, an item
and the bin, and patience. Each lesson ends by letting the customers come, so that the rest of the level plays freely.
"""

from spas.markup import tag

MENTOR, HEROINE = "character_mentor", "character_heroine"
ROOM = (70, 70)  # Around what a finger points at, so that it stands clear of the dark.

# name: (story, [(character, expression, dialog type, copy key)]). Lines are looked up by key in content/tutorials.
DIALOGS = {
    "story_welcome": (True, [(MENTOR, "Happy", "Speech", "Story_Welcome_1"),
                             (HEROINE, "Excited", "Speech", "Story_Welcome_2"),
                             (MENTOR, "Default", "Speech", "Story_Welcome_3")]),
    "lesson_drag": (False, [(HEROINE, "Happy", "Thought", "Lesson_Drag")]),
    "lesson_tap_station": (False, [(HEROINE, "Default", "Thought", "Lesson_TapStation")]),
    "lesson_checkout": (False, [(HEROINE, "Happy", "Thought", "Lesson_Checkout")]),
    "lesson_new_station": (False, [(HEROINE, "Excited", "Thought", "Lesson_NewStation")]),
    "lesson_drag_new_station": (False, [(HEROINE, "Default", "Thought", "Lesson_DragNewStation")]),
    "story_two_wishes": (True, [(MENTOR, "Charming", "Speech", "Story_TwoWishes_1"),
                                (HEROINE, "Thinking", "Thought", "Story_TwoWishes_2")]),
    "lesson_combo": (False, [(MENTOR, "Excited", "Speech", "Lesson_Combo")]),
    "lesson_item": (False, [(HEROINE, "Thinking", "Thought", "Lesson_Item")]),
    "lesson_give_item": (False, [(HEROINE, "Happy", "Thought", "Lesson_GiveItem")]),
    "lesson_bin": (False, [(HEROINE, "Default", "Thought", "Lesson_Bin")]),
    "story_patience": (True, [(MENTOR, "Default", "Speech", "Story_Patience_1"),
                              (HEROINE, "Happy", "Speech", "Story_Patience_2")]),
    "lesson_hearts": (False, [(HEROINE, "Thinking", "Thought", "Lesson_Hearts")]),
}


def dialog_sequence(name, lines):
    cast = {character: ("Left" if character == MENTOR else "Right") for character, *_ in lines}
    characters = "".join(tag("characters", character=who, position=where) for who, where in cast.items())
    items = "".join(tag("dialogItems", character=who, expressionType=face, dialogType=kind, copyKey=key)
                    for who, face, kind, key in lines)
    return tag("DialogSequence", characters, items, name=name)


def _event(kind, **fields):
    return tag("levelActions", **{"class": kind}, **fields)


def _tell(sequence, tutorial=False):
    return _event("DialogEvent", dialogSequence=sequence, isTutorialDialog=tutorial or None)


def _hold_spawning():
    return _event("ToggleCustomerSpawning", enableSpawning=False)


def _let_them_come():
    return _event("ToggleCustomerSpawning")


def _first_guest_seated(level, station, lesson):
    """The first guest comes alone and waits; a hand shows how she is dragged, then, once she has settled, where to tap."""
    kind = level.guests[0].kind
    return [
        _event("SpawnNextCustomer"),
        _event("CustomerInWaitingAreaEvent", customerIndex=0),
        # The hand waits until she has made up her mind, for only then can she be moved.
        _event("CustomerHasRequestEvent", customerIndex=0),
        _event("DragCustomerToStationTutorialEvent", customerIndex=0, station=f"info_{station}",
               bottomDelayedTextDialog=lesson),
        _event("CustomerFinishThinkingTutorialEvent", customerName=kind),
        _event("MovePlayerToStationTutorialEvent", station=f"info_{station}", bottomTextDialog="lesson_tap_station",
               highlightSizeOffset=ROOM),
    ]


def _start():
    """The intro opens, and the lesson begins half a second after the player has started the level."""
    return _event("WaitLevelAction", waitTime=0.5)


def _level_1(level):
    return [
        _hold_spawning(),
        _start(),
        _tell("story_welcome"),
        *_first_guest_seated(level, "Massage", "lesson_drag"),
        _event("CustomerAtRegisterEvent", customerIndex=0),
        _event("MovePlayerToStationTutorialEvent", station="info_CashRegister", bottomTextDialog="lesson_checkout",
               highlightSizeOffset=ROOM),
        _let_them_come(),
    ]


def _level_2(level):
    return [
        _hold_spawning(),
        _start(),
        _event("StationHighlightEvent", station="HairCut", requirement="TapAnywhere", hideHand=True, highlightPositionOffset=(0, 0.6),
               highlightSize=(420, 420), bottomTextDialog="lesson_new_station"),
        *_first_guest_seated(level, "HairCut", "lesson_drag_new_station"),
        _let_them_come(),
    ]


def _level_3(level):
    return [_start(), _tell("story_two_wishes")]


def _level_4(level):
    return [
        _hold_spawning(),
        _start(),
        _event("SpawnNextCustomer"),
        _event("CustomerInWaitingAreaEvent", customerIndex=0),
        _event("CustomerHasRequestedSpecificItemEvent", customerIndex=0, requestedItem="info_Smoothie"),
        # The blender makes the first one by itself; the finger points once it is there to take.
        _event("ItemCreatedLevelAction", itemType="Smoothie"),
        _event("MovePlayerToStationTutorialEvent", station="info_Smoothie", bottomTextDialog="lesson_item", highlightSizeOffset=ROOM),
        _event("ItemAcquiredEvent", itemType="Smoothie"),
        _event("MovePlayerToStationTutorialEvent", useCustomerIndex=True, customerIndex=0, station="info_Waiting",
               bottomTextDialog="lesson_give_item", highlightSizeOffset=ROOM),
        # The bin alone: the blender beside it would be cut in half, and the lesson box below would cover its foot.
        _event("StationHighlightEvent", station="TrashCan", requirement="TapAnywhere", hideHand=True, highlightPositionOffset=(0.1, 0.3),
               highlightSize=(140, 210), bottomTextDialog="lesson_bin"),
        _let_them_come(),
    ]


def _level_5(level):
    # Her hearts show once she knows what she wants. She has the first seat of the waiting area, which the first guest
    # always takes; the cut-out reaches up from it to take her hearts in, and the lesson box under it says what they
    # mean: a plain spotlight on her would only say "Tap to continue".
    return [_start(), _event("CustomerHasRequestEvent", customerIndex=0), _tell("story_patience"),
            _event("StationHighlightEvent", station="Waiting", stationIndex=0, requirement="TapAnywhere", hideHand=True,
                   highlightPositionOffset=(0, 1.1), highlightSize=(270, 420), bottomTextDialog="lesson_hearts")]


LESSONS = {1: _level_1, 2: _level_2, 3: _level_3, 4: _level_4, 5: _level_5}


def script(level):
    """The <levelActions> elements of a levels.Level, or nothing for a plain level. `level.news` says what it brings in."""
    lesson = LESSONS.get(level.number)
    return "".join(lesson(level)) if lesson else ""
