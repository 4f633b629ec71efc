// The developer menu's tabs of the live features, run as a developer runs them: the endless level, the cards, the
// home's auto-completed room and the mini game.
#include <gtest/gtest.h>

#include "app/g.h"
#include "app/main.h"
#include "app/scenes/scene_loader.h"
#include "commerce/currency/player_currency_service.h"
#include "data/config/game_config.h"
#include "data/db/db_service.h"
#include "data/db/db_wrapper.h"
#include "data/liveevents/live_event_manager.h"
#include "data/save/user_data.h"
#include "debug/debug_handler.h"
#include "debug/debug_manager.h"
#include "engine/ui/canvas.h"
#include "events/card_collection/card_view.h"
#include "events/card_collection/single_card_collection_window.h"
#include "events/dollar_dash/dollar_dash_manager.h"
#include "events/endless_level/endless_level_manager.h"
#include "events/mini_game/mini_game_manager.h"
#include "events/spa_pass/spa_pass_service.h"
#include "framework/time_manager.h"
#include "framework/zoq.h"
#include "meta/home_decor/home_decor_manager.h"
#include "meta/home_decor/home_decor_test.h"
#include "meta/home_decor/room/home_decor_furniture_slot.h"
#include "meta/home_decor/room/home_decor_room_manager.h"
#include "support/endless_level_event.h"
#include "ui/hub/ui_root.h"

namespace {

// Each test starts the game at a level before it calls BuildMenu, and presses or inspects entries
// only after that, since Press and Shown look them up by name in the manager that BuildMenu fills.
class DebugFeatureTabsTest : public HomeDecorTest {
 protected:
  // As the developer setting builds it at start-up.
  static DebugManager& BuildMenu() {
    G::main->debugHandler->Init(G::main.Get());
    G::main->debugHandler->InitGameDebug();
    return *Zoq::Debug();
  }
  // A failed assertion leaves only this method, and the test goes on to its next line; the
  // operation's name in the message tells which press it was.
  static void Press(const std::string& operation) { ASSERT_TRUE(Zoq::Debug()->RunButton(operation)) << operation; }
  static std::string Shown(const std::string& inspector) {
    // An unknown inspector yields a text that no expectation matches, so a renamed entry shows in
    // the failure message.
    return Zoq::Debug()->Inspect(inspector).value_or("no such inspector");
  }
  static int64_t Count(CurrencyType type) { return G::playerCurrencyService->GetCount(type); }
};

TEST_F(DebugFeatureTabsTest, TheEndlessLevelTabClaimsRemindsResetsAndLoadsTheLevel) {
  StartAt(41);
  RunEndlessLevelEvent();
  ASSERT_TRUE(G::EndlessLevelManager->endlessLevelExists);
  DebugManager& debug = BuildMenu();
  EndlessLevelData& record = G::userData->endlessLevelData;

  // Typing and pressing are two steps: the text is entered first, and the button beside the input
  // then uses it. The record holds 32 afterwards because it stood at 0.
  ASSERT_TRUE(debug.EndLocalInput("ENDLESS LEVEL", "Add Milestone Point", "32"));
  ASSERT_TRUE(debug.PressInputButton("ENDLESS LEVEL", "Add Milestone Point"));
  EXPECT_EQ(record.currentPoint, 32);
  // Taken before the claim, so that the check is of the gain and not of the balance that the
  // player started with.
  const int64_t coins = Count(CurrencyType::Coins);
  Press("DEBUGEndlessClaimMilestone");
  Play("until EndlessLevelChestClaim\nwait 1");
  EXPECT_EQ(Count(CurrencyType::Coins) - coins, 500) << "the first two chests pay";
  EXPECT_EQ(record.currentMilestoneIndex, 2);
  // The claim's window is closed before the next entries are pressed, as the reminder's is below,
  // so that nothing covers what opens next.
  Play("tap endlessChestClaim\nuntil-gone EndlessLevelChestClaim");

  Press("DEBUGEndlessResetData");
  EXPECT_EQ(record.currentPoint, 0);
  EXPECT_EQ(record.currentMilestoneIndex, 0);
  EXPECT_TRUE(record.isActive) << "the event's own times stay";

  Press("DEBUGEndlessOpenReminder");
  Play(
      "until EndlessLevelTeaserPopup\nwait 1\ntap EndlessLevelTeaserPopup/btnClose\nuntil-gone "
      "EndlessLevelTeaserPopup");

  // This comes last, because it leaves the lobby for the level.
  Press("DEBUGEndlessLoadLevel");
  Play("until PauseButton");
  EXPECT_EQ(G::sceneLoader->StageType, StageType::Level);
}

TEST_F(DebugFeatureTabsTest, SpawnedCardsStandInOneRowAndTheCollectionWindowsOpen) {
  StartAt(60);
  DebugManager& debug = BuildMenu();
  Press("DEBUGSpawnCards");
  Play("wait 0.5");
  std::vector<Ref<CardView>> views;
  const Ref<SceneObject> canvas = G::canvas->Owner();
  // Only the canvas's direct children are looked at, so the cards must be spawned right under it.
  // They are gathered in child order, which has to be the order of the card table for the
  // comparison by index below.
  for (int i = 0; i < canvas->ChildCount(); ++i)
    if (const auto view = canvas->Child(i)->GetComponent<CardView>()) views.push_back(view);
  const auto& cards = G::dbService->db->cardDBs;
  ASSERT_EQ(views.size(), cards.size()) << "every card has its collection";
  for (size_t i = 0; i < views.size(); ++i) {
    EXPECT_EQ(views[i]->CardId, cards[i].cardId);
    // The cards stand 400 apart from 0: the third, at index 2, is at 800.
    EXPECT_FLOAT_EQ(views[i]->Owner()->LocalPosition().x, 400.0f * static_cast<float>(i));
  }
  // The spawned cards are cleared away so that they do not stay on the canvas beside the windows
  // opened next.
  for (const auto& view : views) Destroy(view->Owner());

  ASSERT_TRUE(debug.EndLocalInput("CARDS", "Collection Id", "1"));
  Press("DEBUGOpenSingleCollectionWindow");
  Play("until SingleCollectionWindow\nwait 1");
  EXPECT_TRUE(G::uiRoot->SingleCollectionWindow.IsOpen());
  // Hiding takes several frames: it is detached here and carried on by the steps of the Play that
  // follows.
  Detach(G::uiRoot->SingleCollectionWindow.GetWindow()->Hide());
  Play("until-gone SingleCollectionWindow");
  Press("DEBUGOpenCollectionWindow");
  Play("until CardCollectionWindow\nwait 1");
  EXPECT_TRUE(Sees("CardCollectionWindow"));
}

// An occupied slot keeps its piece; every empty one gets the first piece of its category, a quarter second apart,
// recorded in the save as a placement of the player's is.
TEST_F(DebugFeatureTabsTest, TheAutoCompletedRoomFillsOnlyTheEmptySlotsAndKeepsTheOther) {
  StartAt(60);
  EnterLatestRoom();
  // The strip's second piece, which is not the one that the walk would choose.
  SetStars(1000);
  DecorateSlot(1, true, 1);
  const Ref<HomeDecorRoomManager> room = G::homeDecorManager->currentRoomManager;
  ASSERT_TRUE(room);
  const HouseInfoData address = G::homeDecorManager->currentOpenedRoom;
  // The save keeps the placements of all rooms in one list, so house, room and slot must all
  // match. An empty slot has no entry and gives nullopt.
  const auto placed = [&address](int slot) -> std::optional<int> {
    for (const AppliedDecorationData& applied : G::userData->homeDecorData.appliedDecorationData)
      if (applied.houseIndex == address.houseIndex && applied.roomIndex == address.roomIndex &&
          applied.slotIndex == slot)
        return applied.furnitureIndex;
    return std::nullopt;
  };
  const std::optional<int> kept = placed(1);
  ASSERT_TRUE(kept);
  // The piece placed must differ from the first of its category, or a walk that replaced it would
  // pass as one that kept it.
  ASSERT_NE(*kept, G::dbService->GetHomeDecorFurnitureBasedOnSlotCategory(room->slots[1]->slotCategory).front()->index);
  BuildMenu();
  Press("DEBUGHomeDecorAutoCompleteRoom");
  // At 0.1 seconds the walk is still short of its first quarter-second pause, so slot 2, which
  // comes after the empty slot 0, cannot have been filled.
  Play("wait 0.1");
  EXPECT_FALSE(placed(2)) << "the slots follow each other";
  // At four slots a second, 30 seconds are enough for 120 slots.
  Play("wait 30");
  EXPECT_EQ(placed(1), kept);
  for (size_t slot = 0; slot < room->slots.size(); ++slot) {
    SCOPED_TRACE(slot);
    if (slot == 1) continue;
    const auto rows = G::dbService->GetHomeDecorFurnitureBasedOnSlotCategory(room->slots[slot]->slotCategory);
    // A category without furniture has no first piece, so its slot is not checked.
    if (rows.empty()) continue;
    EXPECT_EQ(placed(static_cast<int>(slot)), rows.front()->index);
    EXPECT_TRUE(room->slots[slot]->IsOccupied());
  }
}

// The calendar's days move in whole days, the pass's claims start over at tier 1 and its end comes ten seconds on,
// and the dollar dash's points reach the breakpoint of the tier it is on.
TEST_F(DebugFeatureTabsTest, TheLiveEventTabsMoveTheCalendarThePassAndTheDash) {
  StartAt(140);
  DebugManager& debug = BuildMenu();
  DailyCalendarData& calendar = G::userData->DailyCalendarData;
  const int64_t cycleStart = calendar.CalendarCycleStart;
  ASSERT_TRUE(debug.EndLocalInput("DAILY LOGIN", "Day To Skip", "3"));
  Press("DEBUGSkipAndClaimCalendarDay");
  // Skipping 3 days moves the start of the cycle 3 * 86400 = 259200 seconds into the past, rather
  // than moving the clock.
  EXPECT_EQ(calendar.CalendarCycleStart, cycleStart - 3 * 86400);
  EXPECT_EQ(calendar.LastClaimDay, 3);
  EXPECT_EQ(calendar.ClaimedEntry, 3);

  ASSERT_TRUE(G::spaPassService->IsSpaPassActive()) << "the pass runs at level 140";
  SpaPassPlayerData& pass = G::userData->PlayerSpecialEvents.SpaPass;
  // Values unlike those of a fresh pass, so that each of the three shows whether the reset reached
  // it.
  pass.CurrentTier = 6;
  pass.ClaimedTiersFree = {1, 2};
  pass.Experience = 35;
  Press("DEBUGResetSpaPassClaim");
  EXPECT_EQ(pass.CurrentTier, 1);
  EXPECT_TRUE(pass.ClaimedTiersFree.empty());
  EXPECT_EQ(pass.Experience, 0);
  Press("DEBUGEndSpaPass");
  // A second either way allows for the time that passes between the press and the reading.
  EXPECT_NEAR(G::spaPassService->GetSpaPassRemainingTime().TotalSeconds(), 10, 1);

  const DollarDashEventCache* dash = G::DollarDashManager->CurrentEvent();
  ASSERT_TRUE(dash) << "the dollar dash runs on the first day";
  ASSERT_GE(dash->rewardBreakpoints.size(), 2u);
  // Tiers index the breakpoints from 0, so tier 1 needs the second one, hence the check for at
  // least two above.
  G::DollarDashManager->currentDollarDashTier = 1;
  Press("DEBUGFinishDollarDashTier");
  EXPECT_EQ(G::userData->dollarDashData.currentEventPoint, dash->rewardBreakpoints[1]);
  // One past the last index: the press finds no breakpoint and must leave the points as they were.
  G::DollarDashManager->currentDollarDashTier = static_cast<int32_t>(dash->rewardBreakpoints.size());
  Press("DEBUGFinishDollarDashTier");
  EXPECT_EQ(G::userData->dollarDashData.currentEventPoint, dash->rewardBreakpoints[1]) << "past the last tier";
  Play("wait 1");
}

// The first option of the furniture stands for no choice; the owned list, the rent and the houses' availability
// follow their rules.
TEST_F(DebugFeatureTabsTest, TheHomeTabBuysListsReadiesRentAndTogglesTheNextHouse) {
  StartAt(60);
  DebugManager& debug = BuildMenu();
  HomeDecorData& home = G::userData->homeDecorData;
  SetStars(1000);
  Press("DEBUGAddGems");
  Press("DEBUGHomeDecorUnlimitedStock");
  Press("DEBUGHomeDecorUnlockAllFurniture");
  // A copy, not a reference, so that it still holds the counts from before the purchases.
  const std::vector<int32_t> owned = home.furnitureInventoryArray;
  Press("DEBUGHomeDecorPurchaseFurniture");
  EXPECT_EQ(home.furnitureInventoryArray, owned) << "the first option buys nothing";
  ASSERT_TRUE(debug.RunDropdown("DEBUGHomeDecorSelectFurniture", 2));
  Press("DEBUGHomeDecorPurchaseFurniture");
  ASSERT_GT(home.furnitureInventoryArray.size(), 2u);
  // The inventory holds a count for each piece by its index, and option 2 raises the count at
  // index 2. The list may have been shorter than that before the purchase, in which case the old
  // count is taken as 0 and the new one is 1.
  EXPECT_EQ(home.furnitureInventoryArray[2], (owned.size() > 2 ? owned[2] : 0) + 1);

  // Two of eight pieces are owned, so the inspector must pass over the zeros and write only pieces
  // 3 and 7, each followed by a comma, the last one too.
  home.furnitureInventoryArray.assign(8, 0);
  home.furnitureInventoryArray[3] = 2;
  home.furnitureInventoryArray[7] = 1;
  const auto& rows = G::dbService->GetFurnitureDB();
  EXPECT_EQ(Shown("DEBUGHomeDecorFurnitureOwned"), rows[3].furnitureId + ":2," + rows[7].furnitureId + ":1,");

  auto& rent = G::gameConfig->homeDecorConfig;
  // At 0.004 stars a second, the 10 stars needed to claim take 10 / 0.004 = 2500 seconds, so the
  // last claim is set that far back. There are two locations but a rate for only the first, and
  // the second keeps its 0.
  rent.minStarToClaim = 10;
  rent.locationEarningConfigs.resize(1);
  rent.locationEarningConfigs[0].starAmountInSec = 0.004;
  home.locationLastClaimOfflineEarning = {0, 0};
  Press("DEBUGHomeDecorReadyAllRent");
  EXPECT_EQ(home.locationLastClaimOfflineEarning[0], G::time->NowUnixTimeStamp() - 2500);
  EXPECT_EQ(home.locationLastClaimOfflineEarning[1], 0) << "a location without its rate is left alone";

  auto& houses = G::dbService->db->homeDecorHouseDbs;
  const size_t next = static_cast<size_t>(home.lastUnlockedHouseInfo.houseIndex + 1);
  // The house after the last one unlocked has to exist, or there is nothing to toggle.
  ASSERT_LT(next, houses.size());
  const bool available = houses[next].available;
  // Starting from 0 shows that the toggles raise the count: of two presses one makes the house
  // available, whichever way it stood, and the count is 1 after both.
  houses[next].roomReadyCount = 0;
  Press("DEBUGHomeDecorToggleNextHouse");
  EXPECT_NE(houses[next].available, available);
  Press("DEBUGHomeDecorToggleNextHouse");
  EXPECT_EQ(houses[next].available, available);
  EXPECT_EQ(houses[next].roomReadyCount, 1);

  Press("DEBUGHomeDecorResetStars");
  EXPECT_EQ(Stars(), 0);
}

TEST_F(DebugFeatureTabsTest, TheMiniGameTabTogglesEligibilityEntersAStageAndResets) {
  StartAt(10);
  BuildMenu();
  EXPECT_EQ(Shown("DEBUGMiniGameEligible"), "False");
  Press("DEBUGMiniGameToggleEligible");
  EXPECT_EQ(Shown("DEBUGMiniGameEligible"), "True");
  Press("DEBUGMiniGameToggleEligible");
  EXPECT_FALSE(G::userData->miniGameData.eligibleToPlay);

  // The second stage is not shipped with the game: the entry fetches it first.
  Press("DEBUGMiniGameEnterStage2");
  // Waits on the stage itself and not for a set time, since how long the fetch takes is not known.
  ASSERT_TRUE(StepUntil([] { return G::sceneLoader->StageType == StageType::MiniGame; }));
  // Stages are counted from 0, so the second is at index 1.
  EXPECT_EQ(G::miniGameManager->currentStageIndex, 1);
  EXPECT_TRUE(G::miniGameManager->currentStageManager);

  // Moved off 0 first, so that the reset has something to undo.
  G::userData->miniGameData.currentStage = 3;
  Press("DEBUGMiniGameReset");
  EXPECT_EQ(G::userData->miniGameData.currentStage, 0);
}

}  // namespace
