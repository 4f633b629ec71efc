// Level events that make hand items, hand them over or wait for them.
#pragma once

#include "simulation/level_events/level_event.h"
#include "simulation/stations/item_type.h"

// Waits until a station asks for the item. It does not hear requests from inside a group.
class ItemRequestedEvent : public LevelEvent {
 public:
  ItemType item{};
  FIELDS(item)
};

class ItemEvent : public LevelEvent {
 public:
  ItemType itemType{};
  FIELDS(itemType)
};

// Puts the item into a free hand, if there is one.
class ItemAddedEvent : public ItemEvent {};
// Waits until the item is carried, or any item if none is named.
class ItemAcquiredEvent : public ItemEvent {};
// Every station that makes the item finishes one at once.
class ItemSpawnedLevelAction : public ItemEvent {};
// Waits until the item's station holds a finished one.
class ItemCreatedLevelAction : public ItemEvent {};
