// The HUD and the widgets above stations, in the first level with nobody coming.
#include "commerce/currency/currency_operation_context.h"
#include "commerce/currency/player_currency.h"
#include "commerce/currency/player_currency_service.h"
#include "data/config/game_config.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_player.h"
#include "presentation/hud/hud_presentation_factory.h"
#include "presentation/hud/inventory_ui.h"
#include "presentation/hud/level_objective_progress_ui.h"
#include "presentation/hud/level_timer_ui.h"
#include "presentation/hud/pause_menu_button.h"
#include "presentation/staff/assistant_thought_bubble.h"
#include "presentation/stations/station_presentation_factory.h"
#include "simulation/staff/assistant.h"
#include "simulation/staff/assistant_factory.h"
#include "simulation/staff/assistant_queue_ui_manager.h"
#include "simulation/staff/inventory_service.h"
#include "simulation/stations/customer_station.h"
#include "simulation/stations/station_factory.h"
#include "support/level_test.h"

namespace {

using LevelWidgetsTest = LevelTest;

TEST_F(LevelWidgetsTest, TheClockWarnsAtNineteenTicksFromNineAndHoldsDuringAFreeze) {
  using enum LevelTimerUI::TimerState;
  RestartAndBegin();
  const auto clock = G::hudPresentationFactory->levelTimerPrefab;
  clock->SetUp(60);
  // The ticking is the one loop that the clock plays, under a key that no customer's id can take.
  const auto ticking = [] { return G::audioPlayer->IsLooping(-1); };
  // With 60 s to run, 40 leaves 20 and is still Default, 41 leaves 19 and turns Low, and 51 leaves
  // 9 and starts the ticking. At 60, with nothing left, the state is Low again while the loop
  // plays on. The last step goes back to 35, so the state and the loop must follow the time given
  // and not the step before.
  const struct {
    float time;
    LevelTimerUI::TimerState state;
    bool ticks;
  } steps[] = {{40, Default, false}, {41, Low, false}, {50, Low, false},
               {51, VeryLow, true},  {60, Low, true},  {35, Default, false}};
  for (const auto& [time, state, ticks] : steps) {
    clock->UpdateTimer(time, 0);
    EXPECT_EQ(clock->State(), state) << time;
    EXPECT_EQ(ticking(), ticks) << time;
  }
  clock->SetFreezeMaxTime(10);
  // The freeze's 5 s are added back to what is left: 60 - 40 + 5 = 25.
  clock->UpdateTimer(40, 5);
  EXPECT_EQ(clock->Seconds(), 25);
  EXPECT_TRUE(clock->rootFreezeIcon->ActiveSelf());
  // With no freeze time given, the number is the plain 60 - 45 = 15 and the icon goes.
  clock->UpdateTimer(45, 0);
  EXPECT_EQ(clock->Seconds(), 15);
  EXPECT_FALSE(clock->rootFreezeIcon->ActiveSelf());
}

TEST_F(LevelWidgetsTest, EachFreezeHoldsTheClockAndPutsTheEndOffAndThePauseMenuStopsIt) {
  // The limit, the length of a freeze, its unlocking and the two in stock are all set before the
  // level begins, so that it starts with them.
  Row().winConstraints = {{WinType::TimeSpent, 60}};
  G::gameConfig->boosterConfig.freezeHelperDuration = 10;
  G::gameConfig->boosterConfig.unlockFreezeHelper = 0;
  G::playerCurrencyService->TryDeposit(PlayerCurrency::Freeze(2), CurrencyOperationContext::FTUE());
  RestartAndBegin();
  const auto clock = G::hudPresentationFactory->levelTimerPrefab;
  StepSeconds(20);
  const int shown = clock->Seconds();
  EXPECT_NEAR(shown, 40, 1);

  const auto freezes = [] { return G::playerCurrencyService->GetCount(CurrencyType::Freeze); };
  const int64_t owned = freezes();
  // The second tap comes one second into the ten of the first freeze, so just one booster may be
  // spent.
  Play("tap FreezeHelper\nwait 1\ntap FreezeHelper");
  EXPECT_EQ(freezes(), owned - 1) << "a second tap while frozen is ignored";
  // About nine of the ten seconds have gone after this step, and some twelve after the next, by
  // when the number must have moved on.
  StepSeconds(8);
  EXPECT_EQ(clock->Seconds(), shown) << "the number holds while frozen";
  StepSeconds(3);
  EXPECT_LT(clock->Seconds(), shown);
  Play("tap FreezeHelper");
  EXPECT_EQ(freezes(), owned - 2) << "and once it has thawed the button works again";

  Play("tap PauseButton");
  // Read after the tap, so that time that ran before the pause took hold does not count: the
  // comparison below is exact.
  const float paused = Clock().LevelTimer;
  StepSeconds(5);
  EXPECT_EQ(Clock().LevelTimer, paused);
  G::hudPresentationFactory->pauseMenuButtonPrefab->OpenPauseMenu();

  // The timer itself runs on through a freeze; it is the end that moves, from 60 to 80.
  ASSERT_TRUE(StepUntil([] { return Clock().TimeRanOut; }, 60));
  EXPECT_NEAR(Clock().LevelTimer, 80, 0.1f) << "60 s and two freezes of 10 s";
}

TEST_F(LevelWidgetsTest, TheHandsShowWhatSheCarriesAndStayAwayWhereNothingCanBeCarried) {
  RestartAndBegin();
  const auto hands = G::hudPresentationFactory->inventory;
  EXPECT_FALSE(hands->container->ActiveInHierarchy()) << "the first level has nothing to pick up";

  // Asks the panels for their own state, since the container above them is off in this level and
  // ActiveInHierarchy would be false for both. Just one of a hand's two panels may be on.
  const auto holds = [&hands](PickUpState state) {
    const auto hand = hands->HandOf(state);
    EXPECT_NE(hand->handPanel->ActiveSelf(), hand->emptyPanel->ActiveSelf());
    return hand->handPanel->ActiveSelf();
  };
  constexpr auto left = PickUpState::LeftHand, right = PickUpState::RightHand;
  ASSERT_TRUE(G::inventoryService->AddItemAction(ItemType::Smoothie));
  EXPECT_TRUE(holds(right) && !holds(left)) << "the right hand first";
  ASSERT_TRUE(G::inventoryService->AddItemAction(ItemType::Smoothie));
  EXPECT_TRUE(holds(left));
  // Emptying the right hand leaves the left one's item where it is; nothing moves over.
  ASSERT_TRUE(G::inventoryService->TryRemoveItem(right, ItemModifyType::Discard));
  EXPECT_TRUE(!holds(right) && holds(left));
  // The left hand still holds a smoothie here, so the restart has something to clear.
  Restart();
  EXPECT_FALSE(holds(left)) << "a new level starts empty-handed";
}

TEST_F(LevelWidgetsTest, TheObjectiveRollsUpToTheEarningsAndStartsAfreshOnARestart) {
  Row().winCondition.winType = WinType::Money;
  RestartAndBegin();
  // The tips come 0.3 s after the base reward, when the bar may still be rolling to 120, and it
  // must end at the sum, 120 + 30 = 150.
  Tally().SetBaseRewardsEarned(120);
  StepSeconds(0.3f);
  Tally().SetTipsEarned(30);
  Play("expect levelObjectiveProgressUI 150/500");

  // Raises the earnings to 210 and restarts with no step between. The 1.5 s then give a roll left
  // over from the old level time to write its number over the 0.
  Tally().SetTipsEarned(90);
  RestartAndBegin();
  StepSeconds(1.5f);
  EXPECT_EQ(G::hudPresentationFactory->levelObjectiveProgressUI->CurrentValue, 0);
}

// The bar writes its numbers as the goal is written on the windows before and over the level.
TEST_F(LevelWidgetsTest, TheObjectiveWritesItsNumbersWithGroupedDigits) {
  Row().winCondition = {.winType = WinType::Money, .goal = 2500, .goalA = 2500};
  RestartAndBegin();
  // No tips are earned, so the left number is the base reward alone; four digits are the fewest
  // that need a separator.
  Tally().SetBaseRewardsEarned(1200);
  StepSeconds(2);
  Play("expect levelObjectiveProgressUI 1,200/2,500");
}

TEST_F(LevelWidgetsTest, ThePauseButtonReportsOneClickAndItsSecondResumesTheLevel) {
  RestartAndBegin();
  // Begun twice, so that a button wired again on each start would report two clicks for the one
  // tap.
  RestartAndBegin();
  int clicks = 0;
  G::hudPresentationFactory->UIClicked.Add([&](Ref<SceneObject>) { ++clicks; });
  Play("tap PauseButton\nwait 0.5");
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(Clock().GamePaused);

  // Called while the game is paused, this resumes it, within the two frames stepped.
  G::hudPresentationFactory->pauseMenuButtonPrefab->OpenPauseMenu();
  StepFrames(2);
  EXPECT_FALSE(Clock().GamePaused);
}

TEST_F(LevelWidgetsTest, MarkersOfOneStationStandApartAndAreRenumbered) {
  RestartAndBegin();
  const auto heroine = G::assistantFactory->GetPlayer()->Info();
  for (int tap = 0; tap < 2; ++tap)
    G::stationPresentationFactory->StartStationQueueUI(G::stationFactory->GetCashRegisterStation(), heroine);
  const auto& markers = G::assistantQueueUIManager->GetQueueObjectsForAssistant(heroine);
  // Both objects are taken out of the list before the removal, which changes what its places hold.
  const auto first = markers.at(0).QueueObject, second = markers.at(1).QueueObject;
  EXPECT_NEAR(second->LocalPosition().x - first->LocalPosition().x, 50, 0.01f);
  EXPECT_EQ(second->GetComponentInChildren<Text>()->GetText(), "2");

  // Only the assistant is named, and it is the first of her markers that goes. Once a frame has
  // run, the reference to it tests false and the one left is numbered 1.
  G::stationPresentationFactory->RemoveStationQueueUI(heroine);
  StepFrames();
  EXPECT_FALSE(first);
  EXPECT_EQ(second->GetComponentInChildren<Text>()->GetText(), "1");
}

TEST_F(LevelWidgetsTest, TheTipFollowsTheCashAfterASecondAndAHalf) {
  RestartAndBegin();
  // Detached, so that the income plays on by itself while the test steps the time; 40 is the cash
  // and 7 the tip.
  Detach(G::stationPresentationFactory->StartStationIncomeUI(G::stationFactory->GetCashRegisterStation(), 40, 7, false,
                                                             false));
  // The looks at 1.3 s and 1.9 s stand on either side of the second and a half after which the tip
  // appears; by 4.4 s no view may be left in the list.
  StepSeconds(1.3f);
  EXPECT_TRUE(Sees("\"+40\""));
  EXPECT_FALSE(Sees("\"+7\""));
  StepSeconds(0.6f);
  EXPECT_TRUE(Sees("\"+7\""));
  StepSeconds(2.5f);
  EXPECT_TRUE(G::stationPresentationFactory->incomeAnimationViews.empty());
}

TEST_F(LevelWidgetsTest, AThoughtDoesNotStayUpOnceItsItemIsBeingMade) {
  RestartAndBegin();
  const auto thought = G::stationPresentationFactory->assistantThoughtBubble;
  thought->OnItemRequestFailed(ItemType::Smoothie);
  StepSeconds(1);
  EXPECT_TRUE(Sees("requestedItemImage"));
  // The same request now fails with the item already being made, and three seconds later the
  // bubble must no longer show it.
  G::gameState->Inventory.ItemBeingMade = ItemType::Smoothie;
  thought->OnItemRequestFailed(ItemType::Smoothie);
  StepSeconds(3);
  EXPECT_FALSE(Sees("requestedItemImage"));
}

}  // namespace
