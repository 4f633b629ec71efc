// Tutorial steps that act on interface elements of any screen, named by address. The registered agents find the
// element, and the highlight overlay draws around it.
#pragma once

#include "engine/core/fields.h"
#include "simulation/level_events/level_event.h"

// Finds one element within 3 seconds, cuts it out and points at it, and may wait for a tap.
class HighlightObjectEvent : public LevelEvent {
 public:
  bool removeOnTapAnywhere = false;
  bool removeOnTapHighlight = false;
  std::string address;
  float fingerRotation = 0;  // Degrees in the plane of the screen.
  bool fingerMirrored = false;
  bool fingerUseAnchoredPosition = false;
  bool waitExtraFrame = false;
  Vec2 sizeOffset{0};
  Vec2 fingerOffset{0};
  Vec2 positionOffset{0};
  bool fingerOnly = false;  // No darkening.
  bool transparentOverlay = false;
  FIELDS(removeOnTapAnywhere, removeOnTapHighlight, address, fingerRotation, fingerMirrored, fingerUseAnchoredPosition,
         waitExtraFrame, sizeOffset, fingerOffset, positionOffset, fingerOnly, transparentOverlay)
};

// Points at every element of the list that an agent has, once, from the last to the first.
class HighlightMultipleObjectsEvent : public LevelEvent {
 public:
  std::vector<std::string> addresses;
  FIELDS(addresses)
};

class WaitUiOpenEvent : public LevelEvent {
 public:
  std::string address;
  FIELDS(address)
};

// An address that no agent knows never counts as closed.
class WaitUiCloseEvent : public LevelEvent {
 public:
  std::string address;
  FIELDS(address)
};

// Asks every frame until an agent has opened it.
class OpenUiEvent : public LevelEvent {
 public:
  std::string address;
  FIELDS(address)
};

class SetActiveSceneObjectEvent : public LevelEvent {
 public:
  std::string address;
  bool active = false;
  FIELDS(address, active)
};

class ToggleHomeDecorUIEvent : public LevelEvent {
 public:
  bool show = false;
  bool affectSlotsUI = false;  // Through the room's own hide of its interface.
  FIELDS(show, affectSlotsUI)
};

ENUM(GroupEventStrategy, WhenAll, WhenAny);

// Runs its members at once. Those that lose a WhenAny go on until the group disposes them.
class GroupEvent : public LevelEvent {
 public:
  std::vector<Ref<LevelEvent>> events;
  GroupEventStrategy strategy{};
  FIELDS(events, strategy)
};

// "TryNewWorldSpaClaim" or "OpenNextLevel"; any other name does nothing.
class CustomEvent : public LevelEvent {
 public:
  std::string eventName;
  FIELDS(eventName)
};
