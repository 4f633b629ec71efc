// Turns each step of a script into the controller that carries it out. Each kind's file defines its controller and
// registers it: REGISTER_LEVEL_EVENT(DelayAction, IDelayAction, DelayActionController);
#pragma once

#include <stdexcept>

#include "engine/core/class_registry.h"
#include "simulation/level_events/event_controller.h"
#include "simulation/level_events/level_event.h"

// A step of no kind that the game knows, or none at all. It carries the step, for whoever wants to say which.
class UnmatchedLevelEvent : public std::invalid_argument {
 public:
  explicit UnmatchedLevelEvent(Ref<ILevelEvent> event);

  const Ref<ILevelEvent> event;
};

class LevelEventControllers {
 public:
  // A new one for each call, not yet run. The kinds are tried in a fixed order, and the first whose interface the
  // step has decides; a step of none of them throws UnmatchedLevelEvent.
  Ref<IEventController> GetController(const Ref<ILevelEvent>& levelEvent) const;

  // Waiting for customers. Each needs the level to run, so each starts it.
  class CustomerAtRegisterEventController;
  class CustomerAtStationEventController;
  class CustomerHasRequestEventController;
  class CustomerHasRequestedSpecificItemEventEventController;
  class CustomerInWaitingAreaEventController;
  class CustomerSatisfiedEventController;
  class CustomerPatienceReachedEventController;
  class CustomerCompanionIsInteractingEventController;
  // Hand items.
  class ItemAddedEventController;
  class ItemAcquiredEventController;
  class ItemRequestedEventController;
  class ItemSpawnedLevelActionController;
  class ItemCreatedLevelActionController;
  // The flow of the level.
  class StartGameActionController;
  class LevelEndLevelActionController;
  class LikesReceivedActionController;
  class SetTappableLevelActionController;
  class SpawnNextCustomerController;
  class SpawnAndAssignNextCustomerController;
  class StationAtStageLevelActionController;
  class ToggleCustomerSpawningController;
  class ToggleInfinitePatienceController;
  class ToggleGamePauseController;
  class ToggleTimeFreezeController;
  class ToggleInputBlockerController;
  class TrackTutorialEventController;
  class WaitLevelActionController;
  class DelayActionController;
  class AddHelperController;
  class InteractionStationToggleController;
  class WaitForStatusEffectChangeController;
  // Dialogs.
  class DialogEventController;
  // Lessons by hand.
  class DragCustomerToStationTutorialEventController;
  class MovePlayerToStationTutorialEventController;
  class MovePlayerToStationWithCustomerTutorialEventController;
  class StationHighlightEventController;
  class CustomerFinishThinkingTutorialEventController;
  class CustomerItemRequestAcquiredTutorialEventController;
  class TriggerIndecisiveCustomerRerollTutorialEventController;
  class ToggleCancelQueueButtonTutorialEventController;
  class ToggleSettingButtonTutorialEventController;
  // Interface elements found by address.
  class TutorialIsUiOpenEventController;
  class TutorialIsUiClosedEventController;
  class HighlightTutorialAgentController;
  class HighlightMultipleTutorialAgentController;
  class GroupEventController;
  class WaitForStageController;
  class TutorialUiOpenEventController;
  class CustomEventController;
  class ToggleHomeDecorUIEventController;
  class SetActiveSceneObjectEventController;
  // Showing things.
  class FtueHighlightEventController;
  class LikesObjectiveTutorialEventController;
  class UpgradeIndexTutorialEventController;
  class StationAnimateLevelActionController;
  class RevealStationWithAnimationEventController;
  class AnimateHomeDecorStarParticleEventController;
  class ShowParticleEventController;
  class ScrollToMaxCompletedLevelEventController;
  class SetCompleteOtherTutorialController;
  // Made by nobody's step: does nothing, at once.
  class GenericHighlightEventController;

  using Builder = Ref<IEventController> (*)(const Ref<ILevelEvent>& levelEvent);
  // For the kind whose interface is Kind.
  static bool Register(const std::type_info& kind, Builder builder);
  template <class Kind, class Controller>
  static bool Register() {
    return Register(typeid(Kind), [](const Ref<ILevelEvent>& event) -> Ref<IEventController> {
      return New<Controller>(event.As<Kind>());
    });
  }
};

// Makes the asset form writable in XML and gives the kind its controller.
#define REGISTER_LEVEL_EVENT(Event, Kind, Controller)   \
  REGISTER_CLASS(Event, LevelEvent);                    \
  [[maybe_unused]] static const bool kControls##Event = \
      LevelEventControllers::Register<Kind, LevelEventControllers::Controller>()
