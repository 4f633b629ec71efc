// Tutorial steps that teach by hand: a finger over a station until the player taps it, a hand that drags a customer
// until the player does the same, a station shown with a caption, and small steps about customers and HUD buttons.
#pragma once

#include "engine/core/fields.h"
#include "simulation/customers/customer_status_object.h"
#include "simulation/level_events/level_event.h"
#include "simulation/stations/station_type.h"

// Carries the settings of each tutorial step from whoever makes it to the controller that plays
// it. A step is described by an abstract interface of getters. Behind it stands a class that
// scripts fill in and, except for the station highlight, a second one filled in by code. A
// controller needs only the interface, so it can treat both kinds alike. The fields are public and
// are set first; the getters then hand them out. A getter added to an interface must be
// implemented in every class behind it, or that class stays abstract and cannot be created.
class AssistantInfo;
class DialogSequence;
class IDialogSequence;
class StationInfo;

// What ends a station highlight. The scripted event starts at the enum's zero value, so inserting
// or reordering names can change what an event that leaves the requirement unset waits for; add
// new names at the end.
ENUM(EventRequirement, StationQueued, StationAndAssistantQueued, TapAnywhere);

// --- What the controllers read

// Waits until the heroine has been sent to the station. The timer stops meanwhile.
class IMovePlayerToStationTutorialEvent : public virtual ILevelEvent {
 public:
  virtual Ref<IDialogSequence> BottomTextDialog() const = 0;  // Its first line is the bottom caption.
  // 0 is both the default and an ordinary index, so the number alone cannot tell whether a
  // customer was chosen; UseCustomerIndex settles that.
  virtual int32_t CustomerIndex() const = 0;
  virtual int32_t StationIndex() const = 0;
  // Refers to the event's own string, so it is valid only as long as the event lives. Code that
  // waits across frames must hold the event or copy the text.
  virtual const std::string& CustomerName() const = 0;
  // The leading :: is required: inside the class the bare name StationType means this method, so
  // the type has to be named from the global scope.
  virtual ::StationType StationType() const = 0;
  virtual const std::string& TopText() const = 0;
  virtual float TopTextTimer() const = 0;  // Seconds before the top caption shows; never when negative.
  virtual bool UseCustomerIndex() const = 0;
  virtual bool UseCustomerName() const = 0;
  virtual bool CleanDirt() const = 0;  // The first dirty station of the kind.
  virtual Vec2 HighlightSizeOffset() const = 0;
  virtual Vec2 HighlightPositionOffset() const = 0;
};

// Waits until the heroine has been sent to where the customer sits, or the customer is back in the waiting area.
class IMovePlayerToStationWithCustomerTutorialEvent : public virtual ILevelEvent {
 public:
  virtual Ref<IDialogSequence> BottomTextDialog() const = 0;
  // The key to the whole step: no station index or kind is given, because the place follows from
  // where this customer is.
  virtual const std::string& CustomerName() const = 0;
  virtual const std::string& TopText() const = 0;
  virtual float TopTextTimer() const = 0;
  virtual Vec2 HighlightSizeOffset() const = 0;
  virtual Vec2 HighlightPositionOffset() const = 0;
};

// A hand drags the customer to the station, over and over, until the player has done it.
class IDragCustomerToStationTutorialEvent : public virtual ILevelEvent {
 public:
  virtual Ref<IDialogSequence> BottomDelayedTextDialog() const = 0;
  // The number alone picks the customer here. There is no name and no flag as in the move step, so
  // an event left at the default 0 still points at index 0.
  virtual int32_t CustomerIndex() const = 0;
  virtual float HandDelay() const = 0;  // Seconds at rest at either end.
  // A duration in spite of its name, so a larger value makes the hand slower: at 4 the same drag
  // takes twice as long as at 2.
  virtual float HandSpeed() const = 0;  // Seconds of one movement.
  virtual int32_t StationIndex() const = 0;
  virtual ::StationType StationType() const = 0;
  virtual const std::string& TopText() const = 0;
  virtual float TopTextTimer() const = 0;
};

// A station, or a part of it, cut out with a caption until it is queued or the screen is tapped.
class IStationHighlightEvent : public virtual ILevelEvent {
 public:
  virtual Ref<IDialogSequence> BottomTextDialog() const = 0;  // Must hold a line.
  virtual int32_t StationIndex() const = 0;
  virtual ::StationType StationType() const = 0;
  virtual const std::string& HighlightSceneObject() const = 0;  // A part of the station to show instead of the whole.
  virtual Vec2 HighlightSize() const = 0;
  virtual Vec2 HighlightPositionOffset() const = 0;
  virtual EventRequirement Requirement() const = 0;
  // Goes with StationAndAssistantQueued, the one requirement that involves an assistant.
  virtual Ref<AssistantInfo> AssistantRequirement() const = 0;
  virtual bool HideHand() const = 0;
};

// Waits until the customer is, or is no longer, thinking.
class ICustomerFinishThinkingTutorialEvent : public virtual ILevelEvent {
 public:
  virtual const std::string& CustomerName() const = 0;
  // Picks the direction of the wait: true waits for the thinking to begin, false for it to be
  // over.
  virtual bool IsThinking() const = 0;
};

// Waits until the heroine heads for the counter that makes what the customer asked for.
class ICustomerItemRequestAcquiredTutorialEvent : public virtual ILevelEvent {
 public:
  virtual const std::string& CustomerName() const = 0;
};

// Makes an indecisive customer change its wish, once it has that status.
class ITriggerIndecisiveCustomerRerollTutorialEvent : public virtual ILevelEvent {
 public:
  virtual const std::string& CustomerName() const = 0;
  virtual CustomerStatusEffectType CustomerEffectType() const = 0;
};

class IToggleCancelQueueButtonTutorialEvent : public virtual ILevelEvent {
 public:
  // The event carries a state and no duration, so switching the button off for a while takes two
  // events, first false and later true.
  virtual bool EnableCancelQueueButton() const = 0;
};

class IToggleSettingButtonTutorialEvent : public virtual ILevelEvent {
 public:
  virtual bool EnableSettingButton() const = 0;
};

// --- As scripts write them

class MovePlayerToStationTutorialEvent : public LevelEvent, public IMovePlayerToStationTutorialEvent {
 public:
  // Only declared here, because DialogSequence is a forward declaration in this header: without
  // the full class the compiler cannot know that it is an IDialogSequence and cannot convert the
  // field.
  Ref<IDialogSequence> BottomTextDialog() const override;
  int32_t CustomerIndex() const override { return customerIndex; }
  int32_t StationIndex() const override { return stationIndex; }
  const std::string& CustomerName() const override { return customerName; }
  ::StationType StationType() const override;
  const std::string& TopText() const override { return topText; }
  float TopTextTimer() const override { return topTextTimer; }
  bool UseCustomerIndex() const override { return useCustomerIndex; }
  bool UseCustomerName() const override { return useCustomerName; }
  bool CleanDirt() const override { return cleanDirt; }
  Vec2 HighlightSizeOffset() const override { return highlightSizeOffset; }
  // Narrows the Vec3 field to the Vec2 of the interface: (10, 20, 5) is handed out as (10, 20).
  Vec2 HighlightPositionOffset() const override { return highlightPositionOffset; }

  // At -1 the top caption stays away, so a script that wants it must set a time: 0 shows it
  // without a wait, 3 after three seconds.
  float topTextTimer = -1;
  // Has wording even though the default timer keeps it off the screen, so a script that sets only
  // the timer still gets a caption.
  std::string topText = "Tap to Continue";
  OptionalRef<DialogSequence> bottomTextDialog;
  // Scripts point to a StationInfo while the interface deals in a StationType. The getter that
  // bridges the two has its body outside the header, since StationInfo is only declared here.
  OptionalRef<StationInfo> station;
  int32_t stationIndex = 0;
  int32_t customerIndex = 0;
  std::string customerName;
  // Filling in customerIndex or customerName does not raise the matching flag, as the getters pass
  // each field on by itself. A script that names a customer sets useCustomerName as well.
  bool useCustomerIndex = false;
  bool useCustomerName = false;
  bool cleanDirt = false;
  Vec2 highlightSizeOffset{0};
  Vec3 highlightPositionOffset{0};  // Its depth is not read.
  // Lists every data member of the class by name, so a new setting needs an entry here besides its
  // field and getter.
  FIELDS(topTextTimer, topText, bottomTextDialog, station, stationIndex, customerIndex, customerName, useCustomerIndex,
         useCustomerName, cleanDirt, highlightSizeOffset, highlightPositionOffset)
};

class MovePlayerToStationWithCustomerTutorialEvent : public LevelEvent,
                                                     public IMovePlayerToStationWithCustomerTutorialEvent {
 public:
  Ref<IDialogSequence> BottomTextDialog() const override;
  const std::string& CustomerName() const override { return customerName; }
  const std::string& TopText() const override { return topText; }
  float TopTextTimer() const override { return topTextTimer; }
  Vec2 HighlightSizeOffset() const override { return highlightSizeOffset; }
  Vec2 HighlightPositionOffset() const override { return highlightPositionOffset; }

  float topTextTimer = -1;
  std::string topText = "Tap to Continue";
  OptionalRef<DialogSequence> bottomTextDialog;
  std::string customerName;
  Vec2 highlightSizeOffset{0};
  // Three components here, two in the interface; the getter drops the third. The class made in
  // code stores a Vec2 from the start.
  Vec3 highlightPositionOffset{0};
  FIELDS(topTextTimer, topText, bottomTextDialog, customerName, highlightSizeOffset, highlightPositionOffset)
};

class DragCustomerToStationTutorialEvent : public LevelEvent, public IDragCustomerToStationTutorialEvent {
 public:
  Ref<IDialogSequence> BottomDelayedTextDialog() const override;
  int32_t CustomerIndex() const override { return customerIndex; }
  float HandDelay() const override { return handDelay; }
  float HandSpeed() const override { return handSpeed; }
  int32_t StationIndex() const override { return stationIndex; }
  ::StationType StationType() const override;
  const std::string& TopText() const override { return topText; }
  float TopTextTimer() const override { return topTextTimer; }

  // With the defaults the hand rests 0.5 seconds, moves for 2 and rests 0.5 again, so one pass
  // with both rests takes 3 seconds.
  float handSpeed = 2;
  float handDelay = 0.5;
  float topTextTimer = -1;
  OptionalRef<DialogSequence> bottomDelayedTextDialog;
  std::string topText = "Tap to Continue";
  int32_t customerIndex = 0;
  OptionalRef<StationInfo> station;
  int32_t stationIndex = 0;
  FIELDS(handSpeed, handDelay, topTextTimer, bottomDelayedTextDialog, topText, customerIndex, station, stationIndex)
};

// Takes the station as a StationType directly, not through a StationInfo as the move and drag
// steps do, which is why its StationType() can have its body in the header.
class StationHighlightEvent : public LevelEvent, public IStationHighlightEvent {
 public:
  Ref<IDialogSequence> BottomTextDialog() const override;
  int32_t StationIndex() const override { return stationIndex; }
  ::StationType StationType() const override { return station; }
  const std::string& HighlightSceneObject() const override { return highlightSceneObject; }
  Vec2 HighlightSize() const override { return highlightSize; }
  Vec2 HighlightPositionOffset() const override { return highlightPositionOffset; }
  EventRequirement Requirement() const override { return requirement; }
  Ref<AssistantInfo> AssistantRequirement() const override { return assistantRequirement; }
  bool HideHand() const override { return hideHand; }

  // The type allows this to be left out, but the interface requires a dialog that holds a line, so
  // a script has to set it.
  OptionalRef<DialogSequence> bottomTextDialog;
  ::StationType station{};
  int32_t stationIndex = 0;
  std::string highlightSceneObject;
  Vec2 highlightSize{0};
  Vec2 highlightPositionOffset{0};
  bool hideHand = false;
  EventRequirement requirement{};
  OptionalRef<AssistantInfo> assistantRequirement;
  FIELDS(bottomTextDialog, station, stationIndex, highlightSceneObject, highlightSize, highlightPositionOffset,
         hideHand, requirement, assistantRequirement)
};

class CustomerFinishThinkingTutorialEvent : public LevelEvent, public ICustomerFinishThinkingTutorialEvent {
 public:
  const std::string& CustomerName() const override { return customerName; }
  bool IsThinking() const override { return isThinking; }

  std::string customerName;
  // Left unset, the step waits for the end of the thinking; a script that waits for its start sets
  // true.
  bool isThinking = false;
  FIELDS(customerName, isThinking)
};

class CustomerItemRequestAcquiredTutorialEvent : public LevelEvent, public ICustomerItemRequestAcquiredTutorialEvent {
 public:
  const std::string& CustomerName() const override { return customerName; }

  // The only setting needed: the counter is not named, because it follows from what this customer
  // asked for.
  std::string customerName;
  FIELDS(customerName)
};

class TriggerIndecisiveCustomerRerollTutorialEvent : public LevelEvent,
                                                     public ITriggerIndecisiveCustomerRerollTutorialEvent {
 public:
  const std::string& CustomerName() const override { return customerName; }
  CustomerStatusEffectType CustomerEffectType() const override { return customerStatusEffectType; }

  std::string customerName;
  // The braces give a fixed zero value instead of an undefined one. It is no deliberate choice of
  // status, so a script should name the one it means.
  CustomerStatusEffectType customerStatusEffectType{};
  FIELDS(customerName, customerStatusEffectType)
};

class ToggleCancelQueueButtonTutorialEvent : public LevelEvent, public IToggleCancelQueueButtonTutorialEvent {
 public:
  bool EnableCancelQueueButton() const override { return enableCancelQueueButton; }

  // An event written without settings enables the button; disabling it has to be spelled out.
  bool enableCancelQueueButton = true;
  FIELDS(enableCancelQueueButton)
};

class ToggleSettingButtonTutorialEvent : public LevelEvent, public IToggleSettingButtonTutorialEvent {
 public:
  bool EnableSettingButton() const override { return enableSettingButton; }

  bool enableSettingButton = true;
  FIELDS(enableSettingButton)
};

// --- Made in code

class NewMovePlayerToStationTutorialEvent : public PlainLevelEvent, public IMovePlayerToStationTutorialEvent {
 public:
  // The field already has the interface type, so no conversion is needed and the maker may supply
  // any IDialogSequence, not just a DialogSequence.
  Ref<IDialogSequence> BottomTextDialog() const override { return bottomTextDialog; }
  int32_t CustomerIndex() const override { return customerIndex; }
  int32_t StationIndex() const override { return stationIndex; }
  const std::string& CustomerName() const override { return customerName; }
  ::StationType StationType() const override { return stationType; }
  const std::string& TopText() const override { return topText; }
  float TopTextTimer() const override { return topTextTimer; }
  bool UseCustomerIndex() const override { return useCustomerIndex; }
  bool UseCustomerName() const override { return useCustomerName; }
  bool CleanDirt() const override { return cleanDirt; }
  Vec2 HighlightSizeOffset() const override { return highlightSizeOffset; }
  Vec2 HighlightPositionOffset() const override { return highlightPositionOffset; }

  // Null until the maker sets it.
  Ref<IDialogSequence> bottomTextDialog;
  int32_t customerIndex = 0;
  int32_t stationIndex = 0;
  std::string customerName;
  ::StationType stationType{};
  std::string topText;
  // Starts at 0, not at -1 as in the scripted class, so the top caption is due at once. To do
  // without it, the maker sets a negative time.
  float topTextTimer = 0;
  bool useCustomerIndex = false;
  bool useCustomerName = false;
  bool cleanDirt = false;
  Vec2 highlightSizeOffset{0};
  Vec2 highlightPositionOffset{0};
};

// Like the other classes made in code, it has no FIELDS list and is filled by plain assignment. A
// setting added to the scripted class must be added here by hand too.
class NewMovePlayerToStationWithCustomerTutorialEvent : public PlainLevelEvent,
                                                        public IMovePlayerToStationWithCustomerTutorialEvent {
 public:
  Ref<IDialogSequence> BottomTextDialog() const override { return bottomTextDialog; }
  const std::string& CustomerName() const override { return customerName; }
  const std::string& TopText() const override { return topText; }
  float TopTextTimer() const override { return topTextTimer; }
  Vec2 HighlightSizeOffset() const override { return highlightSizeOffset; }
  Vec2 HighlightPositionOffset() const override { return highlightPositionOffset; }

  Ref<IDialogSequence> bottomTextDialog;
  std::string customerName;
  std::string topText;
  float topTextTimer = 0;
  Vec2 highlightSizeOffset{0};
  Vec2 highlightPositionOffset{0};
};

class NewDragCustomerToStationTutorialEvent : public PlainLevelEvent, public IDragCustomerToStationTutorialEvent {
 public:
  Ref<IDialogSequence> BottomDelayedTextDialog() const override { return bottomDelayedTextDialog; }
  int32_t CustomerIndex() const override { return customerIndex; }
  float HandDelay() const override { return handDelay; }
  float HandSpeed() const override { return handSpeed; }
  int32_t StationIndex() const override { return stationIndex; }
  ::StationType StationType() const override { return stationType; }
  const std::string& TopText() const override { return topText; }
  float TopTextTimer() const override { return topTextTimer; }

  Ref<IDialogSequence> bottomDelayedTextDialog;
  int32_t customerIndex = 0;
  float handDelay = 0;
  // Neither handSpeed nor handDelay has a useful pace by default, unlike the 2 and 0.5 of the
  // scripted class, so the maker sets both.
  float handSpeed = 0;
  int32_t stationIndex = 0;
  ::StationType stationType{};
  std::string topText;
  float topTextTimer = 0;
};

class NewCustomerFinishThinkingTutorialEvent : public PlainLevelEvent, public ICustomerFinishThinkingTutorialEvent {
 public:
  const std::string& CustomerName() const override { return customerName; }
  bool IsThinking() const override { return isThinking; }

  std::string customerName;
  bool isThinking = false;
};

class NewCustomerItemRequestAcquiredTutorialEvent : public PlainLevelEvent,
                                                    public ICustomerItemRequestAcquiredTutorialEvent {
 public:
  const std::string& CustomerName() const override { return customerName; }

  std::string customerName;
};

class NewTriggerIndecisiveCustomerRerollTutorialEvent : public PlainLevelEvent,
                                                        public ITriggerIndecisiveCustomerRerollTutorialEvent {
 public:
  const std::string& CustomerName() const override { return customerName; }
  CustomerStatusEffectType CustomerEffectType() const override { return customerStatusEffectType; }

  std::string customerName;
  CustomerStatusEffectType customerStatusEffectType{};
};

class NewToggleCancelQueueButtonTutorialEvent : public PlainLevelEvent, public IToggleCancelQueueButtonTutorialEvent {
 public:
  bool EnableCancelQueueButton() const override { return enableCancelQueueButton; }

  // The opposite default to the scripted class: code that wants the button enabled must set true.
  bool enableCancelQueueButton = false;
};

class NewToggleSettingButtonTutorialEvent : public PlainLevelEvent, public IToggleSettingButtonTutorialEvent {
 public:
  bool EnableSettingButton() const override { return enableSettingButton; }

  // Also false unless set, so an event created and left as it is disables the button.
  bool enableSettingButton = false;
};
