// Level events that make hand items, hand them over or wait for them.
#pragma once

#include "simulation/level_events/level_event.h"
#include "simulation/stations/item_type.h"

// --- What the controllers read

// Until a station asks for the item, or, for None, sends a reminder. It does not hear requests from inside a group.
class IItemRequestedEvent : public virtual ILevelEvent {
 public:
  virtual ::ItemType ItemType() const = 0;
};

// Puts the item into a free hand, if there is one.
class IItemAddedEvent : public virtual ILevelEvent {
 public:
  virtual ::ItemType ItemType() const = 0;
};

// Until the item is carried, or any item if none is named.
class IItemAcquiredEvent : public virtual ILevelEvent {
 public:
  virtual ::ItemType ItemType() const = 0;
};

// Every station that makes the item finishes one at once.
class IItemSpawnedLevelAction : public virtual ILevelEvent {
 public:
  virtual ::ItemType ItemType() const = 0;
};

// Until the item's station holds a finished one.
class IItemCreatedLevelAction : public virtual ILevelEvent {
 public:
  virtual ::ItemType ItemType() const = 0;
};

// --- As scripts write them, and as code makes them

// The records of the kinds that name one item.
template <class Base, class Kind>
class ItemEventRecord : public Base, public Kind {
 public:
  ::ItemType ItemType() const override { return itemType; }

  ::ItemType itemType{};
};

class ItemRequestedEvent : public LevelEvent, public IItemRequestedEvent {
 public:
  ::ItemType ItemType() const override { return item; }

  ::ItemType item{};
  FIELDS(item)
};

class ItemAddedEvent : public ItemEventRecord<LevelEvent, IItemAddedEvent> {
 public:
  FIELDS(itemType)
};

class ItemAcquiredEvent : public ItemEventRecord<LevelEvent, IItemAcquiredEvent> {
 public:
  FIELDS(itemType)
};

class ItemSpawnedLevelAction : public ItemEventRecord<LevelEvent, IItemSpawnedLevelAction> {
 public:
  FIELDS(itemType)
};

class ItemCreatedLevelAction : public ItemEventRecord<LevelEvent, IItemCreatedLevelAction> {
 public:
  FIELDS(itemType)
};

class NewItemRequestedEvent : public ItemEventRecord<PlainLevelEvent, IItemRequestedEvent> {};
class NewItemAddedEvent : public ItemEventRecord<PlainLevelEvent, IItemAddedEvent> {};
class NewItemAcquiredEvent : public ItemEventRecord<PlainLevelEvent, IItemAcquiredEvent> {};
class NewItemSpawnedLevelAction : public ItemEventRecord<PlainLevelEvent, IItemSpawnedLevelAction> {};
