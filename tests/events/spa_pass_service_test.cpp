// The special-event list and the spa pass: start, expiry, points and tiers, claims, the premium pass and its rows.
#include "events/spa_pass/spa_pass_service.h"

#include "app/g.h"
#include "commerce/currency/player_currency_service.h"
#include "commerce/store/commerce_service.h"
#include "data/config/game_config.h"
#include "data/save/user_data.h"
#include "events/special_event_service.h"
#include "framework/time_manager.h"
#include "support/game_test.h"
#include "support/stored_save.h"
#include "ui/energy/energy_service.h"

namespace {

// Every test here begins in the lobby at level 24 with a free pass already running, because SetUp
// plays the game up to that point. From there a test either calls the pass service directly or
// drives the game with a script, then compares service, saved record and currency counts. Pass and
// Record look through G on each call, so no reference is held across the restarts that one test
// makes.
class SpaPassServiceTest : public GameTest {
 protected:
  void SetUp() override { Play("start-at 24\nuntil playButton"); }

  static SpaPassService& Pass() { return *G::spaPassService; }
  static SpaPassPlayerData& Record() { return G::userData->PlayerSpecialEvents.SpaPass; }
  static int64_t Count(CurrencyType type, int id = 0) { return G::playerCurrencyService->GetCount(type, 0, id); }
  // The task is detached, not awaited; the tests read the new state straight after this call.
  static void Refresh() { Detach(G::specialEventService->RefreshSpecialEvents()); }
};

TEST_F(SpaPassServiceTest, AtLevelTwentyFourAPassOfTwentyEightDaysStartsWithItsFirstTierOpen) {
  ASSERT_TRUE(Pass().IsSpaPassActive());
  EXPECT_EQ(Record().Id, SpecialEventService::kSpaPassEventId);
  EXPECT_EQ(Pass().GetCurrentTier(), 1);
  EXPECT_EQ(Pass().GetUnclaimedRewardCount(), 1);
  // Some moments have already gone, so the whole days left are 27 and not 28. The next check
  // narrows that down: 27.99 days allows about 14 minutes since the start.
  EXPECT_EQ(Pass().GetSpaPassRemainingTime().Days(), 27) << "28 days less the moments since it started";
  EXPECT_GT(Pass().GetSpaPassRemainingTime(), TimeSpan::FromDays(27.99));

  // Counts are compared with a reading taken beforehand, so what the player already owns does not
  // matter.
  const int64_t before = Count(CurrencyType::InfiniteEnergy);
  EXPECT_TRUE(Pass().TryClaimReward(0, PassType::Free));
  EXPECT_NEAR(Count(CurrencyType::InfiniteEnergy) - before, 900, 5) << "seconds, counting down";
  EXPECT_FALSE(Pass().TryClaimReward(0, PassType::Free)) << "a reward is claimed once";
  // The current tier is the number of open tiers and also the index of the first locked one: at 1,
  // index 0 can be claimed and index 1 cannot.
  EXPECT_FALSE(Pass().TryClaimReward(1, PassType::Free)) << "tier 1 is still locked";
}

// The player's progress, damaged in the stored save, once took the level back to 1 and with it the pass and its claimed
// tiers. The progress comes back from the copy, and the pass stands.
TEST_F(SpaPassServiceTest, ADamagedProgressKeepsThePassAndItsClaimedTiers) {
  ASSERT_TRUE(Pass().TryClaimReward(0, PassType::Free));
  const std::filesystem::path store = game.Options().dataFolder / "preferences.db";
  // Each edit receives the stored text and returns its replacement; nullopt removes the field
  // altogether.
  const std::pair<std::string_view, std::function<std::optional<std::string>(std::string_view)>> damages[] = {
      {"garbage", [](std::string_view) { return "\xab\xab\xab"; }},
      {"a wrong shape", [](std::string_view) { return "[3]"; }},
      {"removal", [](std::string_view) { return std::nullopt; }},
  };
  // The reward is claimed once, before the loop, and each round damages the save that the round
  // before left behind. The claim therefore has to survive three restarts in a row.
  for (const auto& [damage, edit] : damages) {
    SCOPED_TRACE(damage);
    // The field is edited between Quit and Boot, so the next start is the one that has to read the
    // damaged text.
    game.Quit();
    EditStoredField(store, "Progress", edit);
    Boot();
    Play("until playButton\nwait 1");
    EXPECT_EQ(G::userData->Progress.MaxUnlockedLevel, 24);
    EXPECT_TRUE(Pass().IsSpaPassActive());
    EXPECT_TRUE(Pass().IsRewardClaimed(0, PassType::Free));
    EXPECT_FALSE(Pass().TryClaimReward(0, PassType::Free));
  }
}

TEST_F(SpaPassServiceTest, PointsUnlockTiersByTheirNeedsAndStopAtTheLast) {
  struct Step {
    // Experience is what remains after the tiers are paid for. From tier 1 the needs are 10, 10,
    // 10 and 25: the third step spends 10 of its 25 points and keeps 15, and the last adds 10 to
    // reach the 25 for tier 5.
    int points, tier, experience;
  } steps[] = {{10, 2, 0}, {10, 3, 0}, {25, 4, 15}, {10, 5, 0}};
  for (const Step& step : steps) {
    Pass().IncreaseProgress(step.points);
    EXPECT_EQ(Pass().GetCurrentTier(), step.tier) << step.points;
    EXPECT_EQ(Pass().GetCurrentExperience(), step.experience) << step.points;
  }
  // The record is set directly to just before the last tier. 140 + 20 = 160 pays the need of 150
  // and leaves 10, which stays in the record although no tier is left to spend it on.
  Record().CurrentTier = 29;
  Record().Experience = 140;
  Pass().IncreaseProgress(20);
  EXPECT_EQ(Pass().GetCurrentTier(), 30);
  EXPECT_EQ(Pass().GetCurrentExperience(), 10);
  EXPECT_TRUE(Pass().IsSpaPassCompleted());
  Pass().IncreaseProgress(10);
  EXPECT_EQ(Pass().GetCurrentExperience(), 10) << "a completed pass takes no more points";
  Pass().ResetDisplayValues();
  EXPECT_FLOAT_EQ(Pass().TryGetSpaPassBadgeViewData()->Progress, 1.0f) << "nothing left to need is a full bar";
}

// The lobby's badge counts down the pass's 28 days from the moment it started.
TEST_F(SpaPassServiceTest, AtLevelTwentyFourTheBadgeCountsDownTwentyEightDays) {
  Play("wait 2\nexpect spa_pass_badge/timerPanelObject \"27d 23h\"");
}

// Three levels won by the bot, each worth 10 points, open tiers 1 to 3.
TEST_F(SpaPassServiceTest, ThreeLevelsWonByTheBotOpenTiersOneToThree) {
  // Going from level 24 to 27 wins levels 24, 25 and 26. Their 30 points pay for three tiers at 10
  // each, on top of tier 0, which is open from the start.
  Play("play-to 27");
  EXPECT_EQ(Pass().GetCurrentTier(), 4) << "tiers 0 to 3 are open";
}

// Back in the lobby after a win, the badge's "+10" pops up and shrinks away again: it is not left standing beside it.
TEST_F(SpaPassServiceTest, TheBadgesBubblePopsUpWithTheLevelsPointsAndGoes) {
  EXPECT_FALSE(Sees("spa_pass_badge/addAmountBadge")) << "nothing to show before a level";
  // The script stops as soon as the text shows, so the next check sees the bubble before it
  // shrinks away.
  Play("play-to 25\nuntil \"+10\"");
  EXPECT_TRUE(Sees("spa_pass_badge/addAmountBadge"));
  Play("wait 2");
  EXPECT_FALSE(Sees("spa_pass_badge/addAmountBadge"));
  EXPECT_FALSE(Sees("\"+10\""));
}

TEST_F(SpaPassServiceTest, ThreeWonLevelsUnlockTiersOneToThree) {
  // The same 30 points as the bot earns, but without playing, which leaves the counts of unclaimed
  // rewards easy to follow.
  for (int level = 0; level < 3; ++level) Pass().IncreaseProgress(Pass().GetSpaPassPointsForLevel({}));
  EXPECT_EQ(Pass().GetCurrentTier(), 4);
  // Only the free rewards of tiers 0 to 3 count here, as the pass is not paid for.
  EXPECT_EQ(Pass().GetUnclaimedRewardCount(), 4);
  // Tier 2 is open by now, so the unpaid pass is the only reason for the refusal.
  EXPECT_FALSE(Pass().TryClaimReward(2, PassType::Premium)) << "premium needs the pass";
  EXPECT_TRUE(Pass().TryClaimReward(2, PassType::Free));
  EXPECT_EQ(Pass().GetUnclaimedRewardCount(), 3);
}

TEST_F(SpaPassServiceTest, BuyingThePremiumPassFillsEnergyToEightAndGivesExtraTimeAndTheFirstPremiumReward) {
  // Energy is raised to 8 but never lowered: 3 becomes 8, while 9 stays 9.
  for (const int energy : {3, 9}) {
    Record().Paid = false;
    // The first purchase claims the premium reward of tier 0. Unless that claim is cleared, the
    // second round could not receive the coin again.
    Record().ClaimedTiersPaid.clear();
    G::userData->Currencies.Energy = energy;
    const int64_t moreTime = Count(CurrencyType::MoreTime), coins = Count(CurrencyType::BoostCoins);
    Pass().OnPurchaseHandled("spa_pass");
    EXPECT_TRUE(Pass().IsSpaPassPaid());
    EXPECT_EQ(Count(CurrencyType::Energy), std::max(energy, 8)) << energy;
    EXPECT_EQ(Count(CurrencyType::MoreTime) - moreTime, 1);
    EXPECT_EQ(Count(CurrencyType::BoostCoins) - coins, 1) << "the premium reward of tier 0";
    EXPECT_TRUE(Pass().IsSpaPassPremiumRewardActive());
    EXPECT_EQ(G::energyService->GetMaxEnergy(), 8);
  }
  const int64_t moreTime = Count(CurrencyType::MoreTime);
  Pass().OnPurchaseHandled("piggy");
  EXPECT_EQ(Count(CurrencyType::MoreTime), moreTime) << "another source's purchase is not the pass's";
}

TEST_F(SpaPassServiceTest, APassThatEndedDuringTheStoreDialogGivesWayToTheNextWhichThePurchaseBuys) {
  // The pass is taken out without a refresh, so the purchase arrives while none is active and its
  // handler has to start the next one itself.
  G::userData->PlayerSpecialEvents.RemoveEvent(Record().Id);
  ASSERT_FALSE(Pass().IsSpaPassActive());
  G::userData->Currencies.Energy = 2;
  const int64_t moreTime = Count(CurrencyType::MoreTime);
  Pass().OnPurchaseHandled("spa_pass");
  ASSERT_TRUE(Pass().IsSpaPassActive());
  EXPECT_TRUE(Pass().IsSpaPassPaid());
  EXPECT_TRUE(Pass().IsRewardClaimed(0, PassType::Premium));
  EXPECT_EQ(Count(CurrencyType::Energy), 8);
  EXPECT_EQ(Count(CurrencyType::MoreTime) - moreTime, 1);
}

// The pass runs out while the store's sheet is up: the purchase, paid for all the same, buys the next pass with the
// whole premium grant, as a purchase in time would.
TEST_F(SpaPassServiceTest, APassThatEndsWhileTheStoreSheetIsUpStillGrantsThePremiumPass) {
  G::userData->Currencies.Energy = 3;
  const int64_t moreTime = Count(CurrencyType::MoreTime), coins = Count(CurrencyType::BoostCoins);
  Play(
      "tap spaPassBadge\nuntil SpaPassWindow\nwait 2\ntap SpaPassWindow/purchaseButton\nuntil SpaPassConfirmWindow\n"
      "wait 1\ntap spaPassBuyButton\nuntil StoreSheet");
  // The start is moved back 28 days and one second while the sheet is open, and the expiry check
  // then removes the pass before the purchase goes through.
  Record().StartTimestamp = G::time->NowUnixTimeStamp() - 28 * 86400 - 1;
  G::specialEventService->CheckIfEventsExpired();
  ASSERT_FALSE(Pass().IsSpaPassActive());
  Play("tap buyButton\nwait 3");
  ASSERT_TRUE(Pass().IsSpaPassActive());
  EXPECT_TRUE(Pass().IsSpaPassPaid());
  EXPECT_EQ(Count(CurrencyType::Energy), 8);
  EXPECT_EQ(G::energyService->GetMaxEnergy(), 8);
  EXPECT_EQ(Count(CurrencyType::MoreTime) - moreTime, 1);
  EXPECT_EQ(Count(CurrencyType::BoostCoins) - coins, 1) << "the premium reward of the new pass's tier 0";
}

TEST_F(SpaPassServiceTest, APassPastItsEndIsRemovedAndTheNextStartsWithItsOwnDisplayValues) {
  // 45 points pay three needs of 10 and leave 15, short of the next 25, so the old pass stands at
  // tier 4.
  Pass().IncreaseProgress(45);
  Pass().ResetDisplayValues();
  Pass().TryClaimReward(0, PassType::Free);
  ASSERT_EQ(Pass().VisualData.PopupTier, 4);
  const int cycles = G::userData->PlayerSpecialEvents.spaPassCycleCounter;

  const int64_t now = G::time->NowUnixTimeStamp();
  // Both starts are worked out from the same reading of the clock: the first puts the end one
  // second ahead, the second one second behind.
  Record().StartTimestamp = now - 28 * 86400 + 1;
  G::specialEventService->CheckIfEventsExpired();
  EXPECT_TRUE(Pass().IsSpaPassActive()) << "its last second has not passed yet";
  Record().StartTimestamp = now - 28 * 86400 - 1;
  G::specialEventService->CheckIfEventsExpired();
  EXPECT_FALSE(Pass().IsSpaPassActive());

  // The expiry check only removes the old pass; the refresh is what starts the next and raises the
  // cycle counter.
  Refresh();
  ASSERT_TRUE(Pass().IsSpaPassActive());
  EXPECT_EQ(G::userData->PlayerSpecialEvents.spaPassCycleCounter, cycles + 1);
  EXPECT_EQ(Pass().GetCurrentTier(), 1);
  EXPECT_EQ(Pass().VisualData.PopupTier, 1) << "the new pass must not show the old one's tier";
  std::vector<SpaPassEntryViewData> rows;
  int focus = 0;
  ASSERT_TRUE(Pass().FillSpaPassEntries(rows, focus));
  // Tier 2 was open under the old pass. A row built from leftover display values would not be
  // locked.
  EXPECT_EQ(rows[2].FreeData.Display, SpaPassSimpleEntryViewData::DisplayType::Locked);
}

// A fixture of its own, without the level 24 start, so that the test can choose a lower level.
class SpaPassLockedTest : public GameTest {};

TEST_F(SpaPassLockedTest, BelowLevelTwentyFourThereIsNoPass) {
  Play("start-at 23\nuntil playButton");
  SpaPassService& pass = *G::spaPassService;
  Detach(G::specialEventService->RefreshSpecialEvents());
  EXPECT_FALSE(pass.IsSpaPassActive());
  // Without a pass the queries still answer: no points for a level and a default end time.
  EXPECT_EQ(pass.GetSpaPassPointsForLevel({}), 0);
  EXPECT_EQ(pass.GetSpaPassEndTime(), DateTime{});
}

TEST_F(SpaPassServiceTest, RowsFollowTheShownTierAndPaidStateAndNeedListsOfOneLength) {
  Pass().IncreaseProgress(20);
  // Rows are built from the shown tier, not the saved one, so the 20 new points have to be brought
  // into the display values first.
  Pass().ResetDisplayValues();
  std::vector<SpaPassEntryViewData> rows;
  int focus = -1;
  ASSERT_TRUE(Pass().FillSpaPassEntries(rows, focus));
  ASSERT_EQ(rows.size(), 30u);
  using Cell = SpaPassSimpleEntryViewData::DisplayType;
  EXPECT_EQ(rows[0].Type, SpaPassEntryViewData::DisplayType::Special);
  EXPECT_EQ(rows[1].Type, SpaPassEntryViewData::DisplayType::Completed);
  // 20 points lead from tier 1 to 3: rows 0 to 2 are open, row 3 is current and still locked, and
  // the list is focused two rows above it.
  EXPECT_TRUE(rows[3].IsCurrent);
  EXPECT_EQ(rows[2].FreeData.Display, Cell::Claimable);
  EXPECT_EQ(rows[2].PremiumData.Display, Cell::ClaimableLocked);
  EXPECT_EQ(rows[3].FreeData.Display, Cell::Locked);
  EXPECT_EQ(rows[2].FreeData.Reward->Type, PlayerCurrencyContainer::ContainerType::ItemPart);
  EXPECT_EQ(focus, 1);

  SpaPassConfigData broken = Record().LastValidConfigData.Data;
  // One premium reward fewer than there are free ones makes the lists unequal. The rows are
  // emptied before the call, so finding them empty afterwards shows that a refused fill adds
  // nothing.
  broken.RewardsPaid.pop_back();
  Record().LastValidConfigData.Data = broken;
  rows.clear();
  EXPECT_FALSE(Pass().FillSpaPassEntries(rows, focus));
  EXPECT_TRUE(rows.empty());
}

TEST_F(SpaPassServiceTest, AnUnknownPremiumProductFallsBackToTheBuiltInOne) {
  Record().LastValidConfigData.Data.PassProductId = "no_such_product";
  EXPECT_EQ(Pass().GetSpaPassPremiumProductId(), "offer19");
  // The fallback helps only if the store knows that product, so this is checked as well.
  EXPECT_TRUE(G::commerceService->GetCommerceTarget("offer19")) << "the store sells the built-in pass";
}

TEST_F(SpaPassServiceTest, TheSpaRushSettingsOfTheListReadAndALaterEventOfAKindWins) {
  const auto list = G::specialEventService->LoadEvents();
  ASSERT_TRUE(list);
  auto events = list->SpecialEvents;
  const SpecialEventsConfig config = G::specialEventService->ValidateEventResponse(events);
  ASSERT_TRUE(config.SpaRush);
  EXPECT_EQ(config.SpaRush->Data.StartsAtLevel, 11);
  EXPECT_EQ(config.SpaRush->Config.Duration, 259200);
  ASSERT_TRUE(config.SpaPass);

  // Its data cannot be read, so although it comes later in the list it does not displace the valid
  // event 18.
  events.push_back({99, SpecialEventTypes::SpaRush, DateTime::Max(), "not json"});
  EXPECT_EQ(G::specialEventService->ValidateEventResponse(events).SpaRush->Config.Id, 18) << "a bad entry is skipped";
  // This one carries readable data and stands last, so it replaces 18, with the bad entry still
  // between them.
  events.push_back({77, SpecialEventTypes::SpaRush, DateTime::Max(), events[1].Data});
  EXPECT_EQ(G::specialEventService->ValidateEventResponse(events).SpaRush->Config.Id, 77);
}

}  // namespace
