// The level events that watch and steer a level, played in the first level's own room.
#include "commerce/currency/player_currency_service.h"
#include "engine/input/pointer_event.h"
#include "simulation/customers/customer.h"
#include "simulation/customers/customer_factory.h"
#include "simulation/level/game_time_manager.h"
#include "simulation/level/level_event_manager.h"
#include "simulation/level/win_condition_manager.h"
#include "simulation/level_events/control_events.h"
#include "simulation/level_events/customer_events.h"
#include "simulation/level_events/dialog_event.h"
#include "simulation/level_events/item_events.h"
#include "simulation/level_events/level_event_controllers.h"
#include "simulation/level_events/wait_events.h"
#include "simulation/staff/inventory_state.h"
#include "simulation/stations/customer_station.h"
#include "simulation/stations/interaction_station.h"
#include "simulation/stations/item_station.h"
#include "simulation/stations/station_factory.h"
#include "support/level_test.h"
#include "ui/hub/touch_blocker_window.h"
#include "ui/hub/ui_root.h"

namespace {

using LevelEventsTest = LevelTest;

// The parameter is a std::function, from which a lambda cannot deduce Event, so each caller names
// the event type; that is also what gives the auto& lambdas their argument. Without a setter the
// event keeps its own default values.
template <class Event>
Ref<LevelEvent> Make(std::function<void(Event&)> set = {}) {
  const auto event = New<Event>();
  if (set) set(*event);
  return event;
}

// Runs one event's controller from now on; done once the returned task is.
struct Running {
  // Building a Running starts the event with a token of its own source, so where it is declared in
  // a test decides what the event can have seen before.
  explicit Running(const Ref<ILevelEvent>& event)
      : controller(G::levelEventControllers->GetController(event)), run(controller->Run(source.Token())) {}
  // Cancelling comes first so that the run is told to stop before its controller is disposed. The
  // members go after this body, in reverse order: run, controller, source.
  ~Running() {
    source.Cancel();
    controller->Dispose();
  }
  bool Done() const { return run.IsDone(); }

  // Members are initialised in the order they are declared, and run needs both the token and the
  // controller, so source and controller must stay above it.
  CancellationSource source;
  Ref<IEventController> controller;
  Task<> run;
};

// Gives the first customer station that is no register, looked up anew on each call so that it
// also fits after a restart. It is null when there is none, and the tests use the result without
// checking.
Ref<CustomerStation> Treatment() {
  for (const auto& station : G::stationFactory->StationsOfKind<CustomerStation>()) {
    if (!station->IsRegister()) return station;
  }
  return nullptr;
}

// A record made in code and one written in a script, with the same values, play the same.
TEST_F(LevelEventsTest, AStepMadeInCodePlaysAsTheOneWrittenInAScript) {
  RestartAndBegin();
  const auto plainPause = New<NewToggleGamePause>();
  plainPause->pause = true;
  const auto plainLikes = New<NewLikesReceivedEvent>();
  plainLikes->likesRequired = 2;
  const auto writtenLikes = New<LikesReceivedEvent>();
  writtenLikes->likesRequired = 2;
  // The second event is made without a setter, so this also pins that a written pause step pauses
  // by default.
  for (const Ref<ILevelEvent>& pause : {Ref<ILevelEvent>(plainPause), Ref<ILevelEvent>(Make<ToggleGamePause>())}) {
    Running paused(pause);
    StepFrames();
    EXPECT_TRUE(paused.Done());
    EXPECT_EQ(Clock().PauseType, PauseType::Tutorial);
    // Lifts the pause between rounds; otherwise the second event's check would pass on the pause
    // that the first one left.
    G::gameTimeManager->PauseGameAction(false, PauseType::Tutorial);
  }

  Running plain(plainLikes), written(writtenLikes);
  // One like short of the two required must hold both events; reaching exactly two ends them.
  Tally().Likes = 1;
  StepFrames(2);
  EXPECT_FALSE(plain.Done() || written.Done());
  Tally().Likes = 2;
  StepFrames();
  EXPECT_TRUE(plain.Done() && written.Done());
}

TEST_F(LevelEventsTest, AScriptSeatsItsFirstCustomerAndHoldsUntilTheLevelIsOver) {
  // The steps are set before the restart that plays them. Spawning is switched off first, so the
  // only customer to come is the one that the second step sends.
  Script() = {
      Make<ToggleCustomerSpawning>([](auto& e) { e.enableSpawning = false; }),
      Make<SpawnAndAssignNextCustomer>([](auto& e) { e.assignStation = Treatment()->StationType(); }),
      Make<CustomerAtStationEvent>(),
      Make<StartGameAction>(),
      Make<AddHelperLevelAction>([](auto& e) {
        e.helperType = Helper::Freeze;
        e.amount = 3;
      }),
  };
  // Counted before the script runs, so the later checks measure only what the script adds: nothing
  // while it holds, then 3.
  const int64_t freezes = G::playerCurrencyService->GetCount(CurrencyType::Freeze);
  RestartAndBegin();
  auto& spawned = G::customerFactory->spawnedCustomers;
  ASSERT_EQ(spawned.size(), 1u);
  ASSERT_TRUE(StepUntil([&] { return Treatment()->Customer == spawned.front(); }));

  // Twenty seconds give regular spawning time to show itself. The unchanged freeze count proves
  // that the script has not passed StartGameAction to reach its last step.
  StepSeconds(20);
  EXPECT_EQ(spawned.size(), 1u) << "spawning stays off";
  EXPECT_TRUE(G::levelEventManager->isRunningTutorial);
  EXPECT_EQ(G::playerCurrencyService->GetCount(CurrencyType::Freeze), freezes);

  // The goal is reached before the last customer is reported gone, so the level ends as a win and
  // the remaining step is played.
  Tally().OnCustomerCheckOut(0, kGoal);
  G::winConditionManager->OnLastCustomerDespawned();
  ASSERT_TRUE(StepUntil([] { return !G::levelEventManager->isRunningTutorial; }));
  EXPECT_EQ(G::playerCurrencyService->GetCount(CurrencyType::Freeze), freezes + 3) << "a won level plays on to the end";
}

TEST_F(LevelEventsTest, ACustomerSentToATakenStationFindsASeatInstead) {
  RestartAndBegin();
  // With regular spawning off, the list grows only by the event, which the loop below counts on.
  G::customerFactory->ToggleSpawning(false);
  const auto send = Make<SpawnAndAssignNextCustomer>([](auto& e) { e.assignStation = Treatment()->StationType(); });
  auto& spawned = G::customerFactory->spawnedCustomers;
  // The same event is run twice, each time under a new controller: round 0 waits for one customer
  // and takes the station, round 1 waits for two and finds it taken. The size is compared first,
  // so back() is not called on an empty list.
  for (int customer = 0; customer < 2; ++customer) {
    Running seat(send);
    ASSERT_TRUE(StepUntil([&] { return std::ssize(spawned) == customer + 1 && spawned.back()->HasEntered(); }));
    StepFrames(2);
  }
  EXPECT_EQ(Treatment()->Customer, spawned.front());
  const Ref<Customer> second = spawned.back();
  const Vec3 workplace = Treatment()->PlayerInteractionPosition()->Position();
  EXPECT_GT(glm::distance(second->Owner()->Position(), workplace), 1) << "not set down at the busy station";
  EXPECT_TRUE(StepUntil([&] { return second->CanBeDragged(); })) << "she waits to be carried, as anyone";
}

TEST_F(LevelEventsTest, SwitchesStayAsTheyWereSetAndTheLevelEndClearsTheClockFreeze) {
  RestartAndBegin();
  // The round with true sets the three switches and the round with false takes them back, so a
  // switch that only works one way fails here.
  for (const bool on : {true, false}) {
    Running pause(Make<ToggleGamePause>([on](auto& e) { e.pause = on; }));
    Running freeze(Make<ToggleTimeFreeze>([on](auto& e) { e.freezeTimer = on; }));
    Running blocker(Make<ToggleInputBlocker>([on](auto& e) { e.blockInput = on; }));
    StepFrames();
    EXPECT_TRUE(pause.Done() && freeze.Done() && blocker.Done());
    EXPECT_EQ(Clock().GamePaused, on);
    EXPECT_EQ(Clock().PauseType, on ? PauseType::Tutorial : PauseType::None);
    EXPECT_EQ(G::gameState->TutorialState.FreezeTimer, on);
    EXPECT_EQ(G::uiRoot->TouchBlockerTutorial.window->Owner()->ActiveSelf(), on);
  }

  // No setter here, so the event must freeze by default. The timer is read before another frame is
  // stepped, and the exact comparison after two seconds allows no late tick.
  Running freeze(Make<ToggleTimeFreeze>());
  const float frozenAt = Clock().LevelTimer;
  StepSeconds(2);
  EXPECT_EQ(Clock().LevelTimer, frozenAt);
  // The freeze event is still held at this point, so it is the restart, not the disposal of its
  // controller, that must clear the flag. The clock then needs to pass only 1.5 of the 2 seconds
  // stepped.
  RestartAndBegin();
  StepSeconds(2);
  EXPECT_GT(Clock().LevelTimer, 1.5f) << "a freeze left by the last level stops this one's clock";
}

TEST_F(LevelEventsTest, WaitsOnTheLevelClockOnlyOnceItRunsAndStrictlyPastTheWait) {
  // Restart alone leaves the intro up, where RestartAndBegin would go past it. Three seconds then
  // go by without counting towards the wait of one.
  Restart();
  Running wait(Make<WaitLevelAction>([](auto& e) { e.waitTime = 1; }));
  StepSeconds(3);
  EXPECT_FALSE(wait.Done()) << "the intro is still up";
  Play("tap LevelIntro");
  // Stops shortly before the wait is over to show that it is still held at about 0.9; the timer
  // must then be above 1, not equal to it, once the event is done.
  ASSERT_TRUE(StepUntil([] { return Clock().LevelTimer > 0.9f; }));
  EXPECT_FALSE(wait.Done());
  ASSERT_TRUE(StepUntil([&] { return wait.Done(); }, 1));
  EXPECT_GT(Clock().LevelTimer, 1);
}

TEST_F(LevelEventsTest, CustomerEventsWaitForTheirCustomerAndARequestIsSeenAFrameLate) {
  RestartAndBegin();
  G::customerFactory->ToggleSpawning(false);
  auto& spawned = G::customerFactory->spawnedCustomers;
  // The size of the list is the index that the next customer will get, so both events start out
  // pointing at nobody and must wait instead of failing.
  const int index = static_cast<int>(spawned.size());
  Running request(Make<CustomerHasRequestEvent>([index](auto& e) { e.customerIndex = index; }));
  Running low(Make<CustomerPatienceReachedEvent>([index](auto& e) {
    e.customerIndex = index;
    e.patience = 100;
  }));
  StepFrames(3);
  EXPECT_FALSE(request.Done() || low.Done()) << "nobody has come yet";

  Await(G::customerFactory->SpawnAndAssignCustomer(StationType::None, false, 0));
  ASSERT_EQ(std::ssize(spawned), index + 1);
  const Ref<Customer> customer = spawned.back();
  const std::string& kind = customer->CustomerInfo()->customerName;
  // A waiting-area step goes by its own name when it has one, and by its index only without.
  const auto arrival = [&](std::string name) {
    // The setter holds name by reference, which works because Make calls it before this lambda
    // returns. Index 99 matches nobody, so the named event can finish only through the name.
    return Make<CustomerInWaitingAreaEvent>([&](auto& e) {
      e.name = name;
      e.customerIndex = 99;
    });
  };
  Running named(arrival(kind.substr(0, 4))), unnamed(arrival(""));
  StepFrames();
  EXPECT_FALSE(named.Done()) << "she is still on her way";
  ASSERT_TRUE(StepUntil([&] { return customer->IsAtWaitingArea(); }));
  StepFrames();
  EXPECT_TRUE(low.Done());
  EXPECT_TRUE(named.Done());
  EXPECT_FALSE(unnamed.Done()) << "nobody has the 100th place";
  Running byName(Make<CustomerAtStationEvent>([&](auto& e) {
    e.findWithName = true;
    e.customerName = kind.substr(0, kind.size() - 1);  // A name is matched by its start.
  }));
  StepFrames(2);
  EXPECT_FALSE(byName.Done()) << "a seat in the waiting area is no station";

  // Also stops if the event finishes first, so the next check looks at the very frame in which the
  // request appears and catches an event that does not wait.
  ASSERT_TRUE(StepUntil([&] { return customer->RequestCount > 0 || request.Done(); }));
  EXPECT_FALSE(request.Done()) << "the bubble gets a frame to appear";
  StepFrames(2);
  EXPECT_TRUE(request.Done());

  // Seats her through the customer's own drag calls, in the order begin, pre-attach, apply, end.
  // The name event has been running since she sat in the waiting area and must now notice the
  // station.
  PointerEvent drag;
  customer->OnBeginDrag(drag);
  customer->PreAttachToStation(Treatment());
  ASSERT_TRUE(Treatment()->TryApplyCustomer(customer));
  customer->EndDrag();
  ASSERT_TRUE(StepUntil([&] { return byName.Done(); }, 1));
  EXPECT_EQ(Treatment()->Customer, customer);
}

TEST_F(LevelEventsTest, AStageWaitHoldsPatienceAndAnItemRequestIsHeardOnlyWhileRunning) {
  RestartAndBegin();
  // Nobody has index 99, so this wait cannot end by itself and only disposing it can clear the
  // flag.
  Running stage(Make<StationAtStageLevelAction>([](auto& e) {
    e.customerIndex = 99;
    e.pauseGame = true;
  }));
  StepFrames();
  EXPECT_TRUE(G::gameState->TutorialState.ShowingFloatingFinger);
  // The destructor of Running disposes the same controller again at the end of the test, so
  // Dispose has to bear a second call.
  stage.controller->Dispose();
  EXPECT_FALSE(G::gameState->TutorialState.ShowingFloatingFinger);

  const auto station = Treatment();
  // Set to true beforehand, so that a station switched off by the empty list would show.
  station->Tappable = true;
  Running untap(Make<SetTappableLevelAction>([](auto& e) { e.stationTypes = {}; }));
  StepFrames();
  EXPECT_TRUE(station->Tappable) << "no kind named, nothing changed";

  // Raised before the event exists. The later call hands the same arguments straight to the
  // controller, so timing is all that differs between the two.
  F::StationRequestedItem(station, ItemType::None, "");
  Running reminder(Make<ItemRequestedEvent>());
  StepFrames(2);
  EXPECT_FALSE(reminder.Done()) << "a request made before it ran";
  reminder.controller->OnItemRequested(station, ItemType::None, "");
  StepFrames();
  EXPECT_TRUE(reminder.Done());
}

TEST_F(LevelEventsTest, AStopTouchesTheFirstHeaterOnlyAndARestartForcesThemAll) {
  RestartAndBegin();
  std::vector<Ref<InteractionStation>> heaters;
  for (const char* at : {"-3 0 -3", "3 0 -3"}) {
    const auto heater = Spawn(fmt::format(R"(<InteractionTool type="Heater" position="{}"/>)", at));
    heaters.push_back(heater->GetComponent<InteractionStation>());
    // Registered in the order they are spawned, which makes heaters[0] the first one that a stop
    // finds.
    G::stationFactory->RegisterStation(heaters.back());
  }
  StepFrames(2);
  const auto toggle = [](bool stop, bool active) {
    return Make<InteractionStationToggleEvent>([=](auto& e) {
      e.stationType = StationType::Heater;
      e.stopFunction = stop;
      e.active = active;
    });
  };

  Running stop(toggle(true, false));
  StepFrames();
  EXPECT_TRUE(heaters[0]->StopFunction);
  EXPECT_FALSE(heaters[1]->StopFunction);

  // The second heater was never stopped, so its NeedsAssistant shows that a restart reaches every
  // heater and not just those that stand still.
  Running restart(toggle(false, true));
  StepFrames();
  for (const auto& heater : heaters) {
    EXPECT_FALSE(heater->StopFunction);
    EXPECT_TRUE(heater->NeedsAssistant) << "with its debuff forced on, each heater waits to be tended";
  }
}

TEST_F(LevelEventsTest, ItemEventsMakeHandOverAndWaitForItems) {
  RestartAndBegin();
  const auto counter = Spawn(R"(<ItemCounter type="Smoothie" position="2 0 -2"/>)")->GetComponent<ItemStation>();
  G::stationFactory->RegisterStation(counter);
  StepFrames(2);
  // A generic lambda, so one setter serves the created, spawned and added events, which each have
  // an itemType.
  const auto smoothie = [](auto& e) { e.itemType = ItemType::Smoothie; };

  Running created(Make<ItemCreatedLevelAction>(smoothie));
  // Names no item, so whatever comes into the hands ends it.
  Running anything(Make<ItemAcquiredEvent>());
  StepFrames(2);
  EXPECT_FALSE(created.Done() || anything.Done());
  Running made(Make<ItemSpawnedLevelAction>(smoothie));
  StepFrames(2);
  EXPECT_EQ(counter->ItemsProduced, 1);
  EXPECT_TRUE(created.Done());

  // Two hands take two smoothies. The third event must still finish, or a script would hang on
  // full hands, but it adds nothing: the inventory stays at 2.
  for (int given = 0; given < 3; ++given) {
    Running hand(Make<ItemAddedEvent>(smoothie));
    StepFrames();
    EXPECT_TRUE(hand.Done()) << "also with both hands full";
  }
  EXPECT_EQ(G::gameState->Inventory.Items.size(), 2u);
  EXPECT_TRUE(anything.Done());
}

}  // namespace
