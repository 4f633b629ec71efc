// The endless level: enrolment from the schedule, the waves that every spa can serve, the scaled cash, and the
// milestone chests that a won run fills and the pre-level window claims.
#include "events/endless_level/endless_level_manager.h"

#include "app/g.h"
#include "commerce/currency/player_currency_service.h"
#include "data/config/game_config.h"
#include "data/db/db_service.h"
#include "data/db/station_rows.h"
#include "data/liveevents/live_event_manager.h"
#include "data/save/user_data.h"
#include "drive/on_screen.h"
#include "engine/motion/particle_system.h"
#include "engine/ui/image.h"
#include "events/endless_level/endless_level_chest_claim.h"
#include "events/endless_level/endless_level_pre_level_popup.h"
#include "framework/time_manager.h"
#include "simulation/customers/customer.h"
#include "simulation/customers/customer_factory.h"
#include "simulation/level/level_data_storage.h"
#include "simulation/level/level_progress.h"
#include "simulation/stations/customer_station.h"
#include "simulation/stations/station_factory.h"
#include "support/endless_level_event.h"
#include "support/game_test.h"
#include "ui/animation/ui_animation_view.h"
#include "ui/hub/popup_handler.h"
#include "ui/hub/ui_popup.h"
#include "ui/hub/ui_root.h"
#include "ui/widgets/custom_button.h"

namespace {

class EndlessLevelTest : public GameTest {
 protected:
  void SetUp() override { Play("start-at 41\nuntil playButton"); }

  static EndlessLevelManager& Endless() { return *G::EndlessLevelManager; }
  static EndlessLevelData& Data() { return G::userData->endlessLevelData; }
  // An event that started an hour ago and ends that many hours from now.
  static void Schedule(double hoursLeft) { RunEndlessLevelEvent(hoursLeft); }
  static int64_t Count(CurrencyType type) { return G::playerCurrencyService->GetCount(type); }
  // The points on their way from the endless level's window to its chests, each a particle of its own.
  static std::vector<Ref<ParticleSystem>> PointFlights() {
    auto systems = G::uiRoot->UIAnimationView.GetWindow()->Owner()->GetComponentsInChildren<ParticleSystem>(false);
    std::erase_if(systems, [](const Ref<ParticleSystem>& system) {
      return !system->Owner()->name.starts_with("flight_endlessLevelCustomerPrefab");
    });
    return systems;
  }
};

TEST_F(EndlessLevelTest, APlayerIsEnrolledOnlyWhileMoreThanADayIsLeft) {
  Schedule(23);
  EXPECT_FALSE(Data().isActive);
  EXPECT_FALSE(Endless().endlessLevelExists);
  Schedule(25);
  EXPECT_TRUE(Data().isActive);
  EXPECT_TRUE(Endless().endlessLevelExists);
  EXPECT_EQ(Data().currentSpaId, 0) << "the only spa passed at level 41 is the first";

  // A later event starts again from nothing, even while the record is still marked active.
  Data().currentPoint = 40;
  Data().endTime = G::time->NowUnixTimeStamp() - 7200;
  Schedule(30);
  EXPECT_EQ(Data().currentPoint, 0);
}

// The game's own live-ops schedule runs the endless level from every Thursday for four days: a player back on a
// Thursday finds its badge in the lobby, and its window opens.
TEST_F(EndlessLevelTest, TheGamesOwnScheduleBringsTheEndlessLevelOnThursdays) {
  constexpr int64_t kWeek = 7 * 86400;
  // The Unix epoch fell on a Thursday; an hour into the next one.
  const int64_t toThursday = (kWeek + 3600 - G::time->NowUnixTimeStamp() % kWeek) % kWeek;
  Play(fmt::format("skip {}\nrestart\nwait 3", toThursday));
  // What else the lobby brings by itself after the days away opens first, one after another.
  for (int round = 0, quiet = 0; round < 12 && quiet < 2; ++round) {
    const auto open = G::popupHandler->OpenPopups();
    quiet = open.empty() ? quiet + 1 : 0;
    for (const Ref<UIPopup>& popup : open) Detach(popup->Hide());
    Play("wait 2");
  }
  ASSERT_TRUE(Sees("endlessLevelButton"));
  EXPECT_TRUE(Endless().endlessLevelExists);
  EXPECT_TRUE(Data().isActive);
  EXPECT_GT(Data().endTime - G::time->NowUnixTimeStamp(), 2 * 86400) << "it runs to Monday";
  Play("tap endlessLevelButton\nuntil EndlessLevelPreLevelPopup\nwait 2");
  EXPECT_TRUE(Sees("endlessPlayButton"));
}

TEST_F(EndlessLevelTest, AWonRunServingThirtyTwoReachesTwoChestsClaimedAsOne) {
  Schedule(30);
  Endless().AddMilestonePoints(32);
  EXPECT_EQ(Endless().GetMilestoneReachedCount(), 2);
  int difference = 0;
  EXPECT_TRUE(Endless().MilestonePointHasUpdated(difference));
  EXPECT_EQ(difference, 32);
  EXPECT_FLOAT_EQ(Endless().GetMilestoneProgress(1, false), 1.0f);

  const int64_t coins = Count(CurrencyType::Coins), gems = Count(CurrencyType::Gems);
  std::vector<PlayerCurrencyContainer> containers;
  std::vector<PlayerCurrency> furniture, rewards;
  int look = -1;
  Endless().ClaimMilestoneReward(containers, furniture, rewards, look);
  ASSERT_EQ(rewards.size(), 2u);
  EXPECT_EQ(rewards[0].type, CurrencyType::Coins);
  EXPECT_EQ(rewards[0].count, 500);
  EXPECT_EQ(rewards[1].type, CurrencyType::Gems);
  EXPECT_EQ(rewards[1].count, 20);
  EXPECT_EQ(Count(CurrencyType::Coins) - coins, 500);
  EXPECT_EQ(Count(CurrencyType::Gems) - gems, 20);
  EXPECT_EQ(Endless().GetCurrentMilestoneIndex(), 2);
  EXPECT_FALSE(Endless().IsMilestoneReached());
}

TEST_F(EndlessLevelTest, AfterTheLastMilestoneNothingMoreIsReachedAndTheBarsAreFull) {
  Schedule(30);
  Endless().AddMilestonePoints(600);
  std::vector<PlayerCurrencyContainer> containers;
  std::vector<PlayerCurrency> furniture, rewards;
  int look = 0;
  Endless().ClaimMilestoneReward(containers, furniture, rewards, look);
  EXPECT_TRUE(Data().hasReachedAllMilestones);
  EXPECT_EQ(look, 2) << "the chest shown is the last milestone's";
  const auto coins = std::ranges::find(rewards, CurrencyType::Coins, &PlayerCurrency::type);
  ASSERT_NE(coins, rewards.end());
  EXPECT_EQ(coins->count, 500 + 1000 + 5000) << "coins of three milestones are one entry";
  EXPECT_EQ(Endless().GetMilestoneRequiredPoint(-1), 0);
  EXPECT_FLOAT_EQ(Endless().GetMilestoneProgress(-1, false), 1.0f);
}

TEST_F(EndlessLevelTest, CashIsScaledToThreeQuartersRoundingHalvesToEven) {
  struct Case {
    int cash, paid;
  } cases[] = {{10, 8}, {3, 2}, {2, 2}, {5, 4}, {0, 0}};
  for (const Case& c : cases) EXPECT_EQ(Endless().GetAdjustedCashEarned(c.cash), c.paid) << c.cash;
  EXPECT_FLOAT_EQ(Endless().GetAdjustedStationSpeed(4), 4) << "stations keep their speed by default";
}

TEST_F(EndlessLevelTest, EveryWaveFromZeroWithoutGapsHasCustomersAtEverySpa) {
  Schedule(30);
  const int spas = static_cast<int>(G::gameConfig->endlessLevelConfig.mappingDatas.size());
  for (int spa = 0; spa < spas; ++spa) {
    Data().currentSpaId = spa;
    const auto waves = Endless().GetEndlessLevelCustomerSpawnDict();
    ASSERT_FALSE(waves.empty()) << spa;
    int expected = 0;
    for (const auto& [difficulty, wave] : waves) {
      EXPECT_EQ(difficulty, expected++) << "spa " << spa;
      EXPECT_FALSE(wave.spawnDatas.empty());
      for (const auto& customer : wave.spawnDatas) {
        for (const CustomerTask& task : Endless().ConvertTaskByMapping(customer.spawnConfig.tasks)) {
          EXPECT_NE(task.taskHashed, 0u) << "spa " << spa << ": " << task.taskName;
        }
      }
    }
  }
}

TEST_F(EndlessLevelTest, PlayDoesNothingOnceTheEventHasLeftTheSchedule) {
  Schedule(30);
  G::liveEventManager->activeEndlessLevel = nullptr;
  Detach(Endless().CheckEndlessLevelEvent());
  EXPECT_FALSE(Endless().endlessLevelExists);
  G::userData->Currencies.BoostAssistantSpeed = 2;
  Detach(G::uiRoot->ShowEndlessLevelPreLevelPopup({}, {}));
  Play("until EndlessLevelPreLevelPopup\nwait 2\ntap SlotAssistantSpeed/BoosterButton\ntap endlessPlayButton\nwait 2");
  EXPECT_TRUE(Sees("EndlessLevelPreLevelPopup")) << "no level loads";
  EXPECT_EQ(Count(CurrencyType::BoostAssistantSpeed), 2) << "the booster is not spent";
}

// A point whose flight is lost (its particle gone with what drew it) must not hold the bars, the chest and Play for
// ever: the window goes on a little after the flights should have landed.
TEST_F(EndlessLevelTest, APointThatNeverLandsHoldsTheBarsAndTheChestForThreeSecondsAtMost) {
  Schedule(30);
  Endless().AddMilestonePoints(32);
  Detach(G::uiRoot->ShowEndlessLevelPreLevelPopup({}, {}));
  Play("until EndlessLevelPreLevelPopup\nwait 1.1");
  const auto flights = PointFlights();
  ASSERT_FALSE(flights.empty()) << "the points are in flight";
  for (const auto& system : flights) Destroy(system->Owner());
  Play("wait 2");
  const auto popup = G::uiRoot->endlessLevelPreLevelPopup.IfOpen();
  ASSERT_TRUE(popup);
  EXPECT_FLOAT_EQ(popup->endlessLevelRewardViews[0]->imgBar->fillAmount, 0) << "still waiting, as for a slow flight";
  Play("wait 4");
  EXPECT_FLOAT_EQ(popup->endlessLevelRewardViews[0]->imgBar->fillAmount, 1);
  EXPECT_FLOAT_EQ(popup->endlessLevelRewardViews[1]->imgBar->fillAmount, 1);
  Play("until EndlessLevelChestClaim\nexpect Rewards 500\ntap endlessChestClaim\nuntil-gone EndlessLevelChestClaim");
  EXPECT_FALSE(popup->IsAnimatingMilestone()) << "Play answers again";
}

// While the chest opens, a tap anywhere but on the claim skips the opening: on the chest, on the window's paper or
// around the window.
TEST_F(EndlessLevelTest, ATapAnywhereButTheClaimSkipsTheChestsOpening) {
  Schedule(30);
  Endless().AddMilestonePoints(32);
  Detach(G::uiRoot->ShowEndlessLevelPreLevelPopup({}, {}));
  Play("until EndlessLevelChestClaim\nwait 1");
  const auto popup = G::uiRoot->endlessLevelChestClaimPopup.IfOpen();
  ASSERT_TRUE(popup);
  const Ref<SceneObject> skip = popup->skipAnim->Owner();
  const auto chest = OnScreen::RectOf(OnScreen::Find("EndlessLevelChestClaim/Body"));
  const auto paper = OnScreen::RectOf(OnScreen::Find("EndlessLevelChestClaim/Paper"));
  const auto claim = OnScreen::RectOf(OnScreen::Find("endlessChestClaim"));
  ASSERT_TRUE(chest && paper && claim);
  EXPECT_EQ(OnScreen::TapTargetAt(chest->Center()), skip) << "the chest";
  EXPECT_EQ(OnScreen::TapTargetAt(paper->min + Vec2(60, 60)), skip) << "a corner of the window";
  EXPECT_EQ(OnScreen::TapTargetAt({10, 10}), skip) << "around the window";
  EXPECT_EQ(OnScreen::TapTargetAt(claim->Center()), OnScreen::Find("endlessChestClaim")) << "the claim is its own";
  Play("tap endlessChestClaim\nuntil-gone EndlessLevelChestClaim");
}

// A run played to its end with 32 customers served, a day and more before the event ends: back in the lobby, the
// window flies five points to the chests, fills the first two bars and opens one chest of both milestones' rewards.
TEST_F(EndlessLevelTest, AWonRunServingThirtyTwoFliesFivePointsFillsTwoBarsAndPaysOneChest) {
  Schedule(30);
  Detach(G::uiRoot->ShowEndlessLevelPreLevelPopup({}, {}));
  Play("until EndlessLevelPreLevelPopup\nwait 2\ntap endlessPlayButton\nuntil PauseButton\nwait 2");
  // The customers that the run serves, as a player's play would; the level's clock ends it.
  G::levelProgress->ServedCustomerPatience.assign(32, 1.0f);
  // The run's 150 s, then its result.
  Play("wait 150\nuntil continueButton\nwait 3\nexpect Victory 32");
  EXPECT_EQ(Data().currentPoint, 32);
  const int64_t coins = Count(CurrencyType::Coins), gems = Count(CurrencyType::Gems);
  Play("tap continueButton\nuntil playButton\nwait 3");
  for (const Ref<UIPopup>& popup : G::popupHandler->OpenPopups()) Detach(popup->Hide());
  Play("wait 1");
  Detach(G::uiRoot->ShowEndlessLevelPreLevelPopup({}, {}));
  Play("until EndlessLevelPreLevelPopup\nwait 1.1");
  int points = 0;
  for (const auto& system : PointFlights()) points += system->maxParticles;
  EXPECT_EQ(points, 5);
  Play("until EndlessLevelChestClaim\nwait 2\nexpect Rewards 500\nexpect Rewards 20");
  const auto popup = G::uiRoot->endlessLevelPreLevelPopup.IfOpen();
  ASSERT_TRUE(popup);
  EXPECT_FLOAT_EQ(popup->endlessLevelRewardViews[0]->imgBar->fillAmount, 1);
  EXPECT_FLOAT_EQ(popup->endlessLevelRewardViews[1]->imgBar->fillAmount, 1);
  EXPECT_LT(popup->endlessLevelRewardViews[2]->imgBar->fillAmount, 1);
  EXPECT_EQ(Count(CurrencyType::Coins) - coins, 500);
  EXPECT_EQ(Count(CurrencyType::Gems) - gems, 20);
  Play("tap endlessChestClaim\nuntil-gone EndlessLevelChestClaim\nwait 2");
  EXPECT_FALSE(Sees("EndlessLevelChestClaim")) << "one chest for both milestones";
}

// In a run a treatment pays three quarters of its price, halves to even: priced at 10, it pays 8 to the run's takings.
TEST_F(EndlessLevelTest, InARunATenCashTreatmentPaysEight) {
  Schedule(30);
  ASSERT_EQ(Data().currentSpaId, 0);
  for (const StationUpgradeDB& spa : G::dbService->GetStationUpgradeDBs()) {
    if (spa.location != 0) continue;
    for (const StationUpgradeConfig& row : spa.configs) {
      for (const StationUpgradeData& value : row.upgrades) {
        if (value.stationUpgradeType == StationUpgradeType::Price) const_cast<float&>(value.upgradeValue) = 10;
      }
    }
  }
  Detach(G::uiRoot->ShowEndlessLevelPreLevelPopup({}, {}));
  Play("until EndlessLevelPreLevelPopup\nwait 2\ntap endlessPlayButton\nuntil PauseButton\nwait 2");
  ASSERT_TRUE(G::levelDataStorage->isEndlessLevel);
  const auto stations = G::stationFactory->StationsOfKind<CustomerStation>();
  const auto treatment = std::ranges::find_if(stations, [](const auto& station) { return !station->IsRegister(); });
  ASSERT_NE(treatment, stations.end());
  ASSERT_EQ((*treatment)->GetStationUpgradeInfo().Price, 10);
  EXPECT_EQ((*treatment)->MoneyReward(), 8);

  const auto& guests = G::customerFactory->spawnedCustomers;
  ASSERT_TRUE(StepUntil([&] { return !guests.empty(); }));
  guests.front()->SetPatience(5);
  const int before = G::levelProgress->BaseRewardsEarned();
  guests.front()->OnStationCompletedSuccessfully(*treatment);
  EXPECT_EQ(G::levelProgress->BaseRewardsEarned() - before, 8);
}

}  // namespace
