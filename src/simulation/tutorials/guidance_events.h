// Tutorial steps that teach by hand: a finger over a station until the player taps it, a hand that drags a customer
// until the player does the same, a station shown with a caption, and small steps about customers and HUD buttons.
#pragma once

#include "engine/core/fields.h"
#include "simulation/customers/customer_status_object.h"
#include "simulation/level_events/level_event.h"
#include "simulation/stations/station_type.h"

class DialogSequence;
class StationInfo;
class AssistantInfo;

// Waits until the heroine has been sent to the station.
class MovePlayerToStationTutorialEvent : public LevelEvent {
 public:
  float topTextTimer = -1;  // Seconds before the top caption shows; never when negative.
  std::string topText = "Tap to Continue";
  OptionalRef<DialogSequence> bottomTextDialog;  // Its first line is the bottom caption.
  OptionalRef<StationInfo> station;
  int stationIndex = 0;
  int customerIndex = 0;
  std::string customerName;
  bool useCustomerIndex = false;
  bool useCustomerName = false;
  bool cleanDirt = false;  // The first dirty station of the kind.
  Vec2 highlightSizeOffset{0};
  Vec3 highlightPositionOffset{0};
  FIELDS(topTextTimer, topText, bottomTextDialog, station, stationIndex, customerIndex, customerName, useCustomerIndex,
         useCustomerName, cleanDirt, highlightSizeOffset, highlightPositionOffset)

  ::StationType StationType() const;
};

// Waits until the heroine has been sent to where the customer sits, or the customer is back in the waiting area.
class MovePlayerToStationWithCustomerTutorialEvent : public LevelEvent {
 public:
  float topTextTimer = -1;
  std::string topText = "Tap to Continue";
  OptionalRef<DialogSequence> bottomTextDialog;
  std::string customerName;
  Vec2 highlightSizeOffset{0};
  Vec3 highlightPositionOffset{0};
  FIELDS(topTextTimer, topText, bottomTextDialog, customerName, highlightSizeOffset, highlightPositionOffset)
};

// A hand drags the customer to the station, over and over, until the player has done it.
class DragCustomerToStationTutorialEvent : public LevelEvent {
 public:
  float handSpeed = 2;    // Seconds of one movement.
  float handDelay = 0.5;  // Seconds at rest at either end.
  float topTextTimer = -1;
  OptionalRef<DialogSequence> bottomDelayedTextDialog;
  std::string topText = "Tap to Continue";
  int customerIndex = 0;
  OptionalRef<StationInfo> station;
  int stationIndex = 0;
  FIELDS(handSpeed, handDelay, topTextTimer, bottomDelayedTextDialog, topText, customerIndex, station, stationIndex)

  ::StationType StationType() const;
};

ENUM(EventRequirement, StationQueued, StationAndAssistantQueued, TapAnywhere);

class StationHighlightEvent : public LevelEvent {
 public:
  OptionalRef<DialogSequence> bottomTextDialog;  // Must hold a line.
  ::StationType station{};
  int stationIndex = 0;
  std::string highlightSceneObject;  // A part of the station to show instead of the whole.
  Vec2 highlightSize{0};
  Vec2 highlightPositionOffset{0};
  bool hideHand = false;
  EventRequirement requirement{};
  OptionalRef<AssistantInfo> assistantRequirement;
  FIELDS(bottomTextDialog, station, stationIndex, highlightSceneObject, highlightSize, highlightPositionOffset,
         hideHand, requirement, assistantRequirement)
};

// Waits until the customer is, or is no longer, thinking.
class CustomerFinishThinkingTutorialEvent : public LevelEvent {
 public:
  std::string customerName;
  bool isThinking = false;
  FIELDS(customerName, isThinking)
};

// Waits until the heroine heads for the counter that makes what the customer asked for.
class CustomerItemRequestAcquiredTutorialEvent : public LevelEvent {
 public:
  std::string customerName;
  FIELDS(customerName)
};

// Makes an indecisive customer change its wish, once it has that status.
class TriggerIndecisiveCustomerRerollTutorialEvent : public LevelEvent {
 public:
  std::string customerName;
  CustomerStatusEffectType customerStatusEffectType{};
  FIELDS(customerName, customerStatusEffectType)
};

class ToggleCancelQueueButtonTutorialEvent : public LevelEvent {
 public:
  bool enableCancelQueueButton = true;
  FIELDS(enableCancelQueueButton)
};

class ToggleSettingButtonTutorialEvent : public LevelEvent {
 public:
  bool enableSettingButton = true;
  FIELDS(enableSettingButton)
};
