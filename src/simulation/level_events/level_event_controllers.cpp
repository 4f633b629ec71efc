/*
 * Finds the controller for a script step in two stages. GetController walks the catalogue until a
 * row's test recognises the step's interface, then uses that interface's type as the key into the
 * builders map. The map is filled through Register by static initialisers in the files that define
 * the controllers, so registration has to come before the first lookup. An empty step, an unknown
 * kind and a kind without a builder all end in UnmatchedLevelEvent.
 */
#include "simulation/level_events/level_event_controllers.h"

#include <typeindex>
#include <unordered_map>

#include "simulation/level_events/control_events.h"
#include "simulation/level_events/customer_events.h"
#include "simulation/level_events/dialog_event.h"
#include "simulation/level_events/item_events.h"
#include "simulation/level_events/wait_events.h"
#include "simulation/tutorials/guidance_events.h"
#include "simulation/tutorials/interface_events.h"
#include "simulation/tutorials/presentation_events.h"
#include "simulation/tutorials/reveal_station_with_animation_event.h"

namespace {

// A function-local static is built on the first call, so a registration finds the map ready in
// whatever order the files' static objects are initialised.
auto& Builders() {
  static std::unordered_map<std::type_index, LevelEventControllers::Builder> builders;
  return builders;
}

using Test = bool (*)(const ILevelEvent& event);

// One catalogue entry: how to recognise a kind, and the key under which its builder is registered.
struct Kind {
  Test test;
  const std::type_info* type;
};

// ILevelEvent is a virtual base, so getting from it to a kind's interface takes a dynamic_cast;
// the pointer form answers null instead of throwing. The lambda captures nothing and so converts
// to the plain function pointer that Test is.
template <class Interface>
constexpr Kind Row() {
  return {[](const ILevelEvent& event) { return dynamic_cast<const Interface*>(&event) != nullptr; },
          &typeid(Interface)};
}

// Every record has exactly one of these, so the order decides nothing between kinds; it only says which is asked
// first.
const Kind kCatalogue[] = {
    Row<ICustomerAtRegisterEvent>(),
    Row<ICustomerAtStationEvent>(),
    Row<ICustomerHasRequestEvent>(),
    Row<ICustomerInWaitingAreaEvent>(),
    Row<ICustomerSatisfiedEvent>(),
    Row<IItemAddedEvent>(),
    Row<IItemAcquiredEvent>(),
    Row<IItemRequestedEvent>(),
    Row<IItemSpawnedLevelAction>(),
    Row<IItemCreatedLevelAction>(),
    Row<ILevelEndLevelAction>(),
    Row<ILikesReceivedEvent>(),
    Row<ILikesObjectiveTutorialEvent>(),
    Row<ISetTappableLevelAction>(),
    Row<ISpawnNextCustomer>(),
    Row<IStartGameAction>(),
    Row<IStationAtStageLevelAction>(),
    Row<IToggleCustomerSpawning>(),
    Row<IWaitLevelAction>(),
    Row<IDialogEvent>(),
    Row<IFTUEHighlightEvent>(),
    Row<IStationAnimateLevelAction>(),
    Row<IRevealStationWithAnimationEvent>(),
    Row<IDragCustomerToStationTutorialEvent>(),
    Row<IMovePlayerToStationTutorialEvent>(),
    Row<IStationHighlightEvent>(),
    Row<IWaitUiOpenEvent>(),
    Row<IWaitUiCloseEvent>(),
    Row<IHighlightObjectEvent>(),
    Row<IHighlightMultipleObjectsEvent>(),
    Row<IGroupEvent>(),
    Row<IWaitForStageTypeLoaded>(),
    Row<ISpawnAndAssignNextCustomer>(),
    Row<ICustomerPatienceReachedEvent>(),
    Row<IToggleInfinitePatience>(),
    Row<IToggleGamePause>(),
    Row<IInteractionStationToggleEvent>(),
    Row<ITrackTutorialEvent>(),
    Row<IWaitForStatusEffectChangeEvent>(),
    Row<IOpenUiEvent>(),
    Row<IDelayAction>(),
    Row<IToggleInputBlocker>(),
    Row<ICustomEvent>(),
    Row<IUpgradeIndexTutorialEvent>(),
    Row<IAnimateHomeDecorStarParticleEvent>(),
    Row<IToggleHomeDecorUIEvent>(),
    Row<IToggleTimeFreeze>(),
    Row<IAddHelperLevelAction>(),
    Row<ISetActiveSceneObjectEvent>(),
    Row<IMovePlayerToStationWithCustomerTutorialEvent>(),
    Row<ISetCompleteOtherTutorialEvent>(),
    Row<ICustomerItemRequestAcquiredTutorialEvent>(),
    Row<ITriggerIndecisiveCustomerRerollTutorialEvent>(),
    Row<ICustomerFinishThinkingTutorialEvent>(),
    Row<IToggleSettingButtonTutorialEvent>(),
    Row<ICustomerHasRequestedSpecificItemEvent>(),
    Row<IShowParticleEvent>(),
    Row<IScrollToMaxCompletedLevelEvent>(),
    Row<ICustomerCompanionIsInteractingEvent>(),
    Row<IToggleCancelQueueButtonTutorialEvent>(),
};

// Takes an empty reference as well, because GetController throws for one, and the message must
// then be made without a name.
std::string Describe(const Ref<ILevelEvent>& event) {
  if (!event) return "A script holds an empty level event";
  return fmt::format("No controller runs the level event \"{}\"", event->Name());
}

}  // namespace

// The base is built before the member, so the message is made from the parameter, which is then
// copied into the member.
UnmatchedLevelEvent::UnmatchedLevelEvent(Ref<ILevelEvent> event) : invalid_argument(Describe(event)), event(event) {}

// False if the kind already has a builder: emplace leaves the first one in place.
bool LevelEventControllers::Register(const std::type_info& kind, Builder builder) {
  return Builders().emplace(kind, builder).second;
}

Ref<IEventController> LevelEventControllers::GetController(const Ref<ILevelEvent>& levelEvent) const {
  if (!levelEvent) throw UnmatchedLevelEvent(levelEvent);
  for (const Kind& kind : kCatalogue) {
    if (!kind.test(*levelEvent)) continue;
    const auto builder = Builders().find(*kind.type);
    // A recognised kind without a builder ends the search and falls through to the throw; later
    // rows are not tried.
    if (builder == Builders().end()) break;
    return builder->second(levelEvent);
  }
  throw UnmatchedLevelEvent(levelEvent);
}
