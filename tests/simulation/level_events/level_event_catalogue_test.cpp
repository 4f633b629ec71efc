// Which controller each kind of step gets, from either of its two forms, and how groups are made of their members.
#include <cxxabi.h>

#include <memory>

#include "engine/core/frame.h"
#include "simulation/level_events/control_events.h"
#include "simulation/level_events/customer_events.h"
#include "simulation/level_events/dialog_event.h"
#include "simulation/level_events/item_events.h"
#include "simulation/level_events/level_event_controllers.h"
#include "simulation/level_events/wait_events.h"
#include "simulation/tutorials/generic_highlight_event_controller.h"
#include "simulation/tutorials/group_event_controller.h"
#include "simulation/tutorials/guidance_events.h"
#include "simulation/tutorials/interface_events.h"
#include "simulation/tutorials/presentation_events.h"
#include "simulation/tutorials/reveal_station_with_animation_event.h"
#include "support/engine_test.h"

namespace {

using LevelEventCatalogueTest = EngineTest;

// The base template a controller is built on, as BaseOf finds it: ResumeGameController,
// LevelEventController, or EventController with neither of those.
enum class Base { Level, Resume, Task };

// Takes a reference to the interface, so typeid looks up the class of the object itself and not
// IEventController. The rows can then name controllers as plain text.
std::string ClassOf(const IEventController& controller) {
  // The demangler allocates its result with malloc, so it has to be given back with free and not
  // with delete.
  const std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(typeid(controller).name(), nullptr, nullptr, nullptr), std::free);
  const std::string_view full(name.get());
  // Keeps what follows the last "::", so "LevelEventControllers::GroupEventController" gives
  // "GroupEventController": the mark is found at 21 and the name begins at 23. The class must be
  // nested in something, because without a "::" the sum wraps round to 1 and cuts the first
  // letter. The copy into a string is needed, as the view points into a buffer freed on return.
  return std::string(full.substr(full.rfind("::") + 2));
}

// What is expected of one kind, with the means to make its events. Row is not a template, so the
// types of a kind live on only inside its three functions.
struct Row {
  std::string kind;
  // The bare class name, without its scope, as ClassOf returns it.
  std::string controller;
  Base base;
  bool startsLevel;
  // Makes a new event at each call, so no two checks share one.
  std::function<Ref<ILevelEvent>()> asset;
  std::function<Ref<ILevelEvent>()> plain;  // Empty for the kinds that only scripts write.
  // Holds BaseOf for this row's Kind; the casts need that type, and the loop over the rows no
  // longer knows it.
  std::function<std::optional<Base>(const Ref<IEventController>&)> baseOf;
};

// The first cast that succeeds decides, so the order matters wherever one base is built on
// another: asking for EventController first would then report Task for a controller that resumes
// the game. Keep the most specific base first.
template <class Kind>
std::optional<Base> BaseOf(const Ref<IEventController>& controller) {
  if (controller.As<ResumeGameController<Kind>>()) return Base::Resume;
  if (controller.As<LevelEventController<Kind>>()) return Base::Level;
  if (controller.As<EventController<Kind>>()) return Base::Task;
  // An empty result equals no Base, so a row written with the wrong interface fails its comparison
  // and the other rows are still checked.
  return std::nullopt;
}

// Kind is the interface that the controller's base is made for, Asset the class that scripts name,
// and Plain the second form, left void where the kind has none.
template <class Kind, class Asset, class Plain = void>
Row Kind_(std::string kind, std::string controller, Base base, bool startsLevel) {
  // The braces stop at asset, so plain and baseOf begin empty and are filled in below.
  Row row{std::move(kind), std::move(controller), base, startsLevel, [] { return Ref<ILevelEvent>(New<Asset>()); }};
  // The test has to be made at compile time: with Plain void, New<Plain> could not be compiled
  // even in a branch that is not taken.
  if constexpr (!std::is_void_v<Plain>) row.plain = [] { return Ref<ILevelEvent>(New<Plain>()); };
  row.baseOf = &BaseOf<Kind>;
  return row;
}

// A dialog cannot be made without what it plays.
Ref<ILevelEvent> Dialog() {
  // An empty sequence is enough, because the catalogue only makes controllers and does not run
  // them.
  const auto dialog = New<DialogEvent>();
  dialog->dialogSequence = New<NewDialogSequence>("", std::vector<NewDialogItem>{});
  return dialog;
}

// The same for the plain form, which keeps its sequence in a field of another name.
Ref<ILevelEvent> PlainDialog() {
  const auto dialog = New<NewDialogEvent>();
  dialog->newDialogSequence = New<NewDialogSequence>("", std::vector<NewDialogItem>{});
  return dialog;
}

// The expected table, one row for each kind. Every Resume row here also starts the level and no
// Task row does; among the Level rows only ItemAcquired, ItemSpawned, ItemCreated and StartGame
// do. A new kind needs a row here and a new total in the test below, and the total of plain forms
// changes too if it has one.
std::vector<Row> Catalogue() {
  using enum Base;
  // clang-format off
  std::vector<Row> rows = {
    Kind_<ICustomerAtRegisterEvent, CustomerAtRegisterEvent, NewCustomerAtRegisterEvent>("CustomerAtRegisterEvent", "CustomerAtRegisterEventController", Resume, true),
    Kind_<ICustomerAtStationEvent, CustomerAtStationEvent, NewCustomerAtStationEvent>("CustomerAtStationEvent", "CustomerAtStationEventController", Resume, true),
    Kind_<ICustomerHasRequestEvent, CustomerHasRequestEvent, NewCustomerHasRequestEvent>("CustomerHasRequestEvent", "CustomerHasRequestEventController", Resume, true),
    Kind_<ICustomerInWaitingAreaEvent, CustomerInWaitingAreaEvent, NewCustomerInWaitingAreaEvent>("CustomerInWaitingAreaEvent", "CustomerInWaitingAreaEventController", Resume, true),
    Kind_<ICustomerSatisfiedEvent, CustomerSatisfiedEvent, NewCustomerSatisfiedEvent>("CustomerSatisfiedEvent", "CustomerSatisfiedEventController", Resume, true),
    Kind_<IItemAddedEvent, ItemAddedEvent, NewItemAddedEvent>("ItemAddedEvent", "ItemAddedEventController", Level, false),
    Kind_<IItemAcquiredEvent, ItemAcquiredEvent, NewItemAcquiredEvent>("ItemAcquiredEvent", "ItemAcquiredEventController", Level, true),
    Kind_<IItemRequestedEvent, ItemRequestedEvent, NewItemRequestedEvent>("ItemRequestedEvent", "ItemRequestedEventController", Level, false),
    Kind_<IItemSpawnedLevelAction, ItemSpawnedLevelAction, NewItemSpawnedLevelAction>("ItemSpawnedLevelAction", "ItemSpawnedLevelActionController", Level, true),
    Kind_<IItemCreatedLevelAction, ItemCreatedLevelAction>("ItemCreatedLevelAction", "ItemCreatedLevelActionController", Level, true),
    Kind_<ILevelEndLevelAction, LevelEndLevelAction, NewLevelEndLevelAction>("LevelEndLevelAction", "LevelEndLevelActionController", Resume, true),
    Kind_<ILikesReceivedEvent, LikesReceivedEvent, NewLikesReceivedEvent>("LikesReceivedEvent", "LikesReceivedActionController", Level, false),
    Kind_<ILikesObjectiveTutorialEvent, LikesObjectiveTutorialEvent, NewLikesObjectiveTutorialEvent>("LikesObjectiveTutorialEvent", "LikesObjectiveTutorialEventController", Level, false),
    Kind_<ISetTappableLevelAction, SetTappableLevelAction, NewSetTappableLevelAction>("SetTappableLevelAction", "SetTappableLevelActionController", Level, false),
    Kind_<ISpawnNextCustomer, SpawnNextCustomer, NewSpawnNextCustomer>("SpawnNextCustomer", "SpawnNextCustomerController", Level, false),
    Kind_<IStartGameAction, StartGameAction, NewStartGameAction>("StartGameAction", "StartGameActionController", Level, true),
    Kind_<IStationAtStageLevelAction, StationAtStageLevelAction, NewStationAtStageLevelAction>("StationAtStageLevelAction", "StationAtStageLevelActionController", Resume, true),
    Kind_<IToggleCustomerSpawning, ToggleCustomerSpawning, NewToggleCustomerSpawning>("ToggleCustomerSpawning", "ToggleCustomerSpawningController", Level, false),
    Kind_<IWaitLevelAction, WaitLevelAction, NewWaitLevelAction>("WaitLevelAction", "WaitLevelActionController", Resume, true),
    Kind_<IDialogEvent, DialogEvent>("DialogEvent", "DialogEventController", Level, false),
    Kind_<IFTUEHighlightEvent, FTUEHighlightEvent, NewFtueHighlightEvent>("FTUEHighlightEvent", "FtueHighlightEventController", Level, false),
    Kind_<IStationAnimateLevelAction, StationAnimateLevelAction, NewStationAnimateLevelAction>("StationAnimateLevelAction", "StationAnimateLevelActionController", Level, false),
    Kind_<IRevealStationWithAnimationEvent, RevealStationWithAnimationEvent, NewRevealStationWithAnimationEvent>("RevealStationWithAnimationEvent", "RevealStationWithAnimationEventController", Level, false),
    Kind_<IDragCustomerToStationTutorialEvent, DragCustomerToStationTutorialEvent, NewDragCustomerToStationTutorialEvent>("DragCustomerToStationTutorialEvent", "DragCustomerToStationTutorialEventController", Level, false),
    Kind_<IMovePlayerToStationTutorialEvent, MovePlayerToStationTutorialEvent, NewMovePlayerToStationTutorialEvent>("MovePlayerToStationTutorialEvent", "MovePlayerToStationTutorialEventController", Level, false),
    Kind_<IStationHighlightEvent, StationHighlightEvent>("StationHighlightEvent", "StationHighlightEventController", Level, false),
    Kind_<IWaitUiOpenEvent, WaitUiOpenEvent>("WaitUiOpenEvent", "TutorialIsUiOpenEventController", Task, false),
    Kind_<IWaitUiCloseEvent, WaitUiCloseEvent>("WaitUiCloseEvent", "TutorialIsUiClosedEventController", Task, false),
    Kind_<IHighlightObjectEvent, HighlightObjectEvent>("HighlightObjectEvent", "HighlightTutorialAgentController", Task, false),
    Kind_<IHighlightMultipleObjectsEvent, HighlightMultipleObjectsEvent>("HighlightMultipleObjectsEvent", "HighlightMultipleTutorialAgentController", Task, false),
    Kind_<GroupEventControllerData, GroupEvent>("GroupEvent", "GroupEventController", Task, false),
    Kind_<IWaitForStageTypeLoaded, WaitForStageTypeLoaded>("WaitForStageTypeLoaded", "WaitForStageController", Task, false),
    Kind_<ISpawnAndAssignNextCustomer, SpawnAndAssignNextCustomer, NewSpawnAndAssignNextCustomer>("SpawnAndAssignNextCustomer", "SpawnAndAssignNextCustomerController", Level, false),
    Kind_<ICustomerPatienceReachedEvent, CustomerPatienceReachedEvent, NewCustomerPatienceReachedEvent>("CustomerPatienceReachedEvent", "CustomerPatienceReachedEventController", Resume, true),
    Kind_<IToggleInfinitePatience, ToggleInfinitePatience, NewToggleInfinitePatience>("ToggleInfinitePatience", "ToggleInfinitePatienceController", Level, false),
    Kind_<IToggleGamePause, ToggleGamePause, NewToggleGamePause>("ToggleGamePause", "ToggleGamePauseController", Level, false),
    Kind_<IInteractionStationToggleEvent, InteractionStationToggleEvent>("InteractionStationToggleEvent", "InteractionStationToggleController", Level, false),
    Kind_<ITrackTutorialEvent, TrackTutorialEvent, NewTrackTutorialEvent>("TrackTutorialEvent", "TrackTutorialEventController", Level, false),
    Kind_<IWaitForStatusEffectChangeEvent, WaitForStatusEffectChangeEvent>("WaitForStatusEffectChangeEvent", "WaitForStatusEffectChangeController", Level, false),
    Kind_<IOpenUiEvent, OpenUiEvent>("OpenUiEvent", "TutorialUiOpenEventController", Task, false),
    Kind_<IDelayAction, DelayAction>("DelayAction", "DelayActionController", Task, false),
    Kind_<IToggleInputBlocker, ToggleInputBlocker>("ToggleInputBlocker", "ToggleInputBlockerController", Level, false),
    Kind_<ICustomEvent, CustomEvent>("CustomEvent", "CustomEventController", Level, false),
    Kind_<IUpgradeIndexTutorialEvent, UpgradeIndexTutorialEvent>("UpgradeIndexTutorialEvent", "UpgradeIndexTutorialEventController", Level, false),
    Kind_<IAnimateHomeDecorStarParticleEvent, AnimateHomeDecorStarParticleEvent>("AnimateHomeDecorStarParticleEvent", "AnimateHomeDecorStarParticleEventController", Level, false),
    Kind_<IToggleHomeDecorUIEvent, ToggleHomeDecorUIEvent>("ToggleHomeDecorUIEvent", "ToggleHomeDecorUIEventController", Level, false),
    Kind_<IToggleTimeFreeze, ToggleTimeFreeze>("ToggleTimeFreeze", "ToggleTimeFreezeController", Level, false),
    Kind_<IAddHelperLevelAction, AddHelperLevelAction>("AddHelperLevelAction", "AddHelperController", Level, false),
    Kind_<ISetActiveSceneObjectEvent, SetActiveSceneObjectEvent>("SetActiveSceneObjectEvent", "SetActiveSceneObjectEventController", Task, false),
    Kind_<IMovePlayerToStationWithCustomerTutorialEvent, MovePlayerToStationWithCustomerTutorialEvent, NewMovePlayerToStationWithCustomerTutorialEvent>("MovePlayerToStationWithCustomerTutorialEvent", "MovePlayerToStationWithCustomerTutorialEventController", Level, false),
    Kind_<ISetCompleteOtherTutorialEvent, SetCompleteOtherTutorialEvent>("SetCompleteOtherTutorialEvent", "SetCompleteOtherTutorialController", Level, false),
    Kind_<ICustomerItemRequestAcquiredTutorialEvent, CustomerItemRequestAcquiredTutorialEvent, NewCustomerItemRequestAcquiredTutorialEvent>("CustomerItemRequestAcquiredTutorialEvent", "CustomerItemRequestAcquiredTutorialEventController", Level, false),
    Kind_<ITriggerIndecisiveCustomerRerollTutorialEvent, TriggerIndecisiveCustomerRerollTutorialEvent, NewTriggerIndecisiveCustomerRerollTutorialEvent>("TriggerIndecisiveCustomerRerollTutorialEvent", "TriggerIndecisiveCustomerRerollTutorialEventController", Level, false),
    Kind_<ICustomerFinishThinkingTutorialEvent, CustomerFinishThinkingTutorialEvent, NewCustomerFinishThinkingTutorialEvent>("CustomerFinishThinkingTutorialEvent", "CustomerFinishThinkingTutorialEventController", Level, false),
    Kind_<IToggleSettingButtonTutorialEvent, ToggleSettingButtonTutorialEvent, NewToggleSettingButtonTutorialEvent>("ToggleSettingButtonTutorialEvent", "ToggleSettingButtonTutorialEventController", Level, false),
    Kind_<ICustomerHasRequestedSpecificItemEvent, CustomerHasRequestedSpecificItemEvent>("CustomerHasRequestedSpecificItemEvent", "CustomerHasRequestedSpecificItemEventEventController", Resume, true),
    Kind_<IShowParticleEvent, ShowParticleEvent>("ShowParticleEvent", "ShowParticleEventController", Level, false),
    Kind_<IScrollToMaxCompletedLevelEvent, ScrollToMaxCompletedLevelEvent>("ScrollToMaxCompletedLevelEvent", "ScrollToMaxCompletedLevelEventController", Task, false),
    Kind_<ICustomerCompanionIsInteractingEvent, CustomerCompanionIsInteractingEvent>("CustomerCompanionIsInteractingEvent", "CustomerCompanionIsInteractingEventController", Resume, true),
    Kind_<IToggleCancelQueueButtonTutorialEvent, ToggleCancelQueueButtonTutorialEvent, NewToggleCancelQueueButtonTutorialEvent>("ToggleCancelQueueButtonTutorialEvent", "ToggleCancelQueueButtonTutorialEventController", Level, false),
  };
  // clang-format on
  for (Row& row : rows) {
    // The comma keeps both assignments under the one condition. The table makes a bare DialogEvent
    // and names no plain form for it, so both makers are put in here, with sequences.
    if (row.kind == "DialogEvent") row.asset = Dialog, row.plain = PlainDialog;
  }
  return rows;
}

// Both forms of a kind get the same class, with the base and the start of the level of its row; the asset form is
// also the class that scripts name.
TEST_F(LevelEventCatalogueTest, EachKindGetsItsOwnControllerFromEitherForm) {
  const LevelEventControllers controllers;
  const auto rows = Catalogue();
  // A fixed total, so that a row lost from the table is noticed and not just left unchecked.
  ASSERT_EQ(rows.size(), 60u);
  std::set<std::string> classes;
  int plainForms = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.kind);
    const ClassInfo* written = ClassInfo::Named(row.kind);
    // Stops the test here, since the next statement calls create through this pointer.
    ASSERT_TRUE(written && written->create) << "scripts cannot name it";
    std::vector<Ref<ILevelEvent>> forms{row.asset(), written->create().As<LevelEvent>()};
    // The event made by name has no sequence to play, so it is taken out again. This must come
    // before the plain form is added, as pop_back removes whatever stands last.
    if (row.kind == "DialogEvent") forms.pop_back();
    // Counts the plain form as it is added. Over the whole table that makes 60 asset forms, 59
    // made by name and 35 plain, or 154 events checked.
    if (row.plain) forms.push_back(row.plain()), ++plainForms;
    for (const auto& form : forms) {
      const auto controller = controllers.GetController(form);
      EXPECT_EQ(ClassOf(*controller), row.controller);
      // Compares an optional with a Base: an empty one counts as a mismatch and does not throw.
      EXPECT_EQ(row.baseOf(controller), row.base);
      EXPECT_EQ(controller->StartsLevel(), row.startsLevel);
      // Asks again for the same event and wants another object, so no controller is kept and
      // handed out a second time.
      EXPECT_NE(controller, controllers.GetController(form)) << "a controller serves one run";
    }
    classes.insert(row.controller);
  }
  // The set drops repeated names, so it is as large as the table only if all 60 names differ.
  EXPECT_EQ(classes.size(), rows.size()) << "no two kinds share a controller";
  // The table names a plain class in 34 rows, and the dialog's, put in by hand, makes 35.
  EXPECT_EQ(plainForms, 35);
}

TEST_F(LevelEventCatalogueTest, AGroupIsMadeOfItsMembersControllersAndMayHoldGroups) {
  const LevelEventControllers controllers;
  const auto inner = New<GroupEvent>();
  // The start action stands second, so finding it at index 1 below shows that the members keep
  // their order.
  inner->events = {New<WaitLevelAction>(), New<StartGameAction>()};
  const auto outer = New<GroupEvent>();
  outer->events = {New<DelayAction>(), inner};
  outer->strategy = GroupEventStrategy::WhenAny;

  // The registry returns the interface, so a cast is needed to see the members; it comes out empty
  // for any other class, which the next check catches.
  const auto group = controllers.GetController(outer).As<LevelEventControllers::GroupEventController>();
  ASSERT_TRUE(group);
  const auto& members = group->Members();
  EXPECT_EQ(members.Strategy, GroupEventStrategy::WhenAny);
  // Two and not three: the inner group stays one member, with its own controllers inside, and is
  // not spread out into the outer one.
  ASSERT_EQ(members.Controllers.size(), 2u);
  EXPECT_EQ(ClassOf(*members.Controllers[0]), "DelayActionController");
  const auto nested = members.Controllers[1].As<LevelEventControllers::GroupEventController>();
  ASSERT_TRUE(nested);
  ASSERT_EQ(nested->Members().Controllers.size(), 2u);
  EXPECT_EQ(ClassOf(*nested->Members().Controllers[1]), "StartGameActionController");
  // The case is a real one, as the start action nested inside would answer true if asked by
  // itself.
  EXPECT_FALSE(group->StartsLevel()) << "a group does not start the level, whatever its members do";

  const auto empty = controllers.GetController(New<GroupEvent>()).As<LevelEventControllers::GroupEventController>();
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->Members().Controllers.empty());
  // No frame is stepped before the check, so the empty group has to finish within Run itself.
  const Task<> run = empty->Run({});
  EXPECT_TRUE(run.IsDone()) << "nothing to wait for";
}

// Not a kind: only the step's own interface.
struct Stray : PlainLevelEvent {
  // The name is set so that the test can look for it in the error's message.
  Stray() { name = "stray"; }
};

TEST_F(LevelEventCatalogueTest, AStepOfNoKindFailsAndCarriesTheStep) {
  const LevelEventControllers controllers;
  // Made outside the try, so that the handler can compare it with the event the error carries.
  const Ref<ILevelEvent> stray = New<Stray>();
  // Caught by hand and not with EXPECT_THROW, because the error's own contents are checked too.
  try {
    controllers.GetController(stray);
    FAIL() << "a controller was made";
  } catch (const UnmatchedLevelEvent& error) {
    EXPECT_EQ(error.event, stray);
    EXPECT_THAT(error.what(), testing::HasSubstr("stray"));
  }
  // LevelEvent by itself is not a kind either, and a null event raises the same error as an
  // unknown one.
  EXPECT_THROW(controllers.GetController(New<LevelEvent>()), UnmatchedLevelEvent);
  EXPECT_THROW(controllers.GetController(nullptr), UnmatchedLevelEvent);

  // A group with such a member fails as it is made, before any member could run.
  const auto group = New<GroupEvent>();
  // The step of no kind sits two groups deep and behind valid members, so the error has to come up
  // through both groups, and making the valid ones first must not hide it.
  const auto member = New<GroupEvent>();
  member->events = {New<DelayAction>(), New<LevelEvent>()};
  group->events = {New<StartGameAction>(), member};
  EXPECT_THROW(controllers.GetController(group), UnmatchedLevelEvent);
}

TEST_F(LevelEventCatalogueTest, TheGenericHighlightEndsInTheFrameItStarts) {
  // Made directly and not through GetController, as it belongs to no row of the catalogue.
  const auto controller = New<LevelEventControllers::GenericHighlightEventController>();
  // Run is given an empty token and no frame is stepped, so the task must already be done when Run
  // returns.
  EXPECT_TRUE(controller->Run({}).IsDone());
  EXPECT_FALSE(controller->StartsLevel());
}

}  // namespace
