// Tutorial steps that act on interface elements of any screen, named by address. The registered agents find the
// element, and the highlight overlay draws around it.
#pragma once

#include "engine/core/fields.h"
#include "simulation/level_events/level_event.h"

ENUM(GroupEventStrategy, WhenAll, WhenAny);

// --- What the controllers read

// Finds one element within 3 seconds, cuts it out and points at it, and may wait for a tap.
class IHighlightObjectEvent : public virtual ILevelEvent {
 public:
  virtual const std::string& Address() const = 0;
  virtual float FingerRotation() const = 0;
  virtual bool FingerMirrored() const = 0;
  virtual bool FingerUseAnchoredPosition() const = 0;
  virtual bool RemoveOnTapAnywhere() const = 0;
  virtual bool RemoveOnTapHighlight() const = 0;
  virtual bool WaitExtraFrame() const = 0;
  virtual Vec2 SizeOffset() const = 0;
  virtual Vec2 FingerOffset() const = 0;
  virtual Vec2 PositionOffset() const = 0;
  virtual bool FingerOnly() const = 0;
  virtual bool TransparentOverlay() const = 0;
};

// Points at every element of the list that an agent has, once, from the last to the first.
class IHighlightMultipleObjectsEvent : public virtual ILevelEvent {
 public:
  virtual const std::vector<std::string>& Addresses() const = 0;
};

class IWaitUiOpenEvent : public virtual ILevelEvent {
 public:
  virtual const std::string& Address() const = 0;
};

// An address that no agent knows never counts as closed.
class IWaitUiCloseEvent : public virtual ILevelEvent {
 public:
  virtual const std::string& Address() const = 0;
};

// Asks every frame until an agent has opened it.
class IOpenUiEvent : public virtual ILevelEvent {
 public:
  virtual const std::string& Address() const = 0;
};

// Finds one element within 3 seconds and shows or hides it.
class ISetActiveSceneObjectEvent : public virtual ILevelEvent {
 public:
  virtual const std::string& Address() const = 0;
  virtual bool Active() const = 0;
};

// AffectSlotsUI goes through the room's own hide of its interface.
class IToggleHomeDecorUIEvent : public virtual ILevelEvent {
 public:
  virtual bool Show() const = 0;
  virtual bool AffectSlotsUI() const = 0;
};

// "TryNewWorldSpaClaim" or "OpenNextLevel"; any other name does nothing.
class ICustomEvent : public virtual ILevelEvent {
 public:
  virtual const std::string& Event() const = 0;
};

// Runs its members at once, until all of them or the first have ended. It stands apart from the other kinds, for a
// group is made of its members' controllers rather than read.
class IGroupEvent {
 public:
  virtual std::vector<Ref<ILevelEvent>> Events() const = 0;
  virtual GroupEventStrategy Strategy() const = 0;

 protected:
  virtual ~IGroupEvent() = default;
};

// --- As tutorials write them

class HighlightObjectEvent : public LevelEvent, public IHighlightObjectEvent {
 public:
  bool RemoveOnTapAnywhere() const override { return removeOnTapAnywhere; }
  bool RemoveOnTapHighlight() const override { return removeOnTapHighlight; }
  const std::string& Address() const override { return address; }
  float FingerRotation() const override { return fingerRotation; }
  bool FingerMirrored() const override { return fingerMirrored; }
  bool FingerUseAnchoredPosition() const override { return fingerUseAnchoredPosition; }
  bool WaitExtraFrame() const override { return waitExtraFrame; }
  Vec2 SizeOffset() const override { return sizeOffset; }
  Vec2 FingerOffset() const override { return fingerOffset; }
  Vec2 PositionOffset() const override { return positionOffset; }
  bool FingerOnly() const override { return fingerOnly; }
  bool TransparentOverlay() const override { return transparentOverlay; }

  bool removeOnTapAnywhere = false;
  bool removeOnTapHighlight = false;
  std::string address;
  float fingerRotation = 0;
  bool fingerMirrored = false;
  bool fingerUseAnchoredPosition = false;
  bool waitExtraFrame = false;
  Vec2 sizeOffset{0};
  Vec2 fingerOffset{0};
  Vec2 positionOffset{0};
  bool fingerOnly = false;
  bool transparentOverlay = false;
  FIELDS(removeOnTapAnywhere, removeOnTapHighlight, address, fingerRotation, fingerMirrored, fingerUseAnchoredPosition,
         waitExtraFrame, sizeOffset, fingerOffset, positionOffset, fingerOnly, transparentOverlay)
};

class HighlightMultipleObjectsEvent : public LevelEvent, public IHighlightMultipleObjectsEvent {
 public:
  const std::vector<std::string>& Addresses() const override { return addresses; }

  std::vector<std::string> addresses;
  FIELDS(addresses)
};

class WaitUiOpenEvent : public LevelEvent, public IWaitUiOpenEvent {
 public:
  const std::string& Address() const override { return address; }

  std::string address;
  FIELDS(address)
};

class WaitUiCloseEvent : public LevelEvent, public IWaitUiCloseEvent {
 public:
  const std::string& Address() const override { return address; }

  std::string address;
  FIELDS(address)
};

class OpenUiEvent : public LevelEvent, public IOpenUiEvent {
 public:
  const std::string& Address() const override { return address; }

  std::string address;
  FIELDS(address)
};

class SetActiveSceneObjectEvent : public LevelEvent, public ISetActiveSceneObjectEvent {
 public:
  const std::string& Address() const override { return address; }
  bool Active() const override { return active; }

  std::string address;
  bool active = false;
  FIELDS(address, active)
};

class ToggleHomeDecorUIEvent : public LevelEvent, public IToggleHomeDecorUIEvent {
 public:
  bool Show() const override { return show; }
  bool AffectSlotsUI() const override { return affectSlotsUI; }

  bool show = false;
  bool affectSlotsUI = false;
  FIELDS(show, affectSlotsUI)
};

class CustomEvent : public LevelEvent, public ICustomEvent {
 public:
  const std::string& Event() const override { return eventName; }

  std::string eventName;
  FIELDS(eventName)
};

class GroupEvent : public LevelEvent, public IGroupEvent {
 public:
  std::vector<Ref<ILevelEvent>> Events() const override { return {events.begin(), events.end()}; }
  GroupEventStrategy Strategy() const override { return strategy; }

  std::vector<Ref<LevelEvent>> events;
  GroupEventStrategy strategy{};
  FIELDS(events, strategy)
};
