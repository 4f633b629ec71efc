// The windows of the spa pass, the endless level, the daily calendar and the mini game as the player meets them, in
// English, French and Japanese. With SPA_TEST_PICTURES naming a folder each is pictured there at 2436 x 1125 and
// 1024 x 768.
#include "app/scenes/scene_loader.h"
#include "commerce/currency/player_currency_service.h"
#include "data/db/db_service.h"
#include "data/liveevents/live_event_manager.h"
#include "data/save/user_data.h"
#include "drive/start_at.h"
#include "engine/graphics/screen.h"
#include "engine/motion/particle_system.h"
#include "engine/ui/image.h"
#include "events/endless_level/endless_level_manager.h"
#include "events/endless_level/endless_level_pre_level_popup.h"
#include "framework/copy/copy_manager.h"
#include "framework/time_manager.h"
#include "framework/zoq.h"
#include "meta/upgrades/upgrade_service.h"
#include "support/game_test.h"
#include "ui/animation/ui_animation_view.h"
#include "ui/hub/ui_root.h"

namespace {

struct ScreenSize {
  int width, height;
};
constexpr ScreenSize kSizes[] = {{2436, 1125}, {1024, 768}};

class SideEventWindowsTest : public GameTest, public testing::WithParamInterface<LangSupport> {
 protected:
  void SetUp() override {
    StartAt(game, 140);
    Play("until playButton\nwait 2");
    Zoq::Copy()->ChangeLanguage(GetParam(), false);
  }
  void TearDown() override {
    Zoq::Copy()->ChangeLanguage(LangSupport::EN, false);
    Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
  }

  // Pictures what is open now in each size, when a folder is given.
  void Picture(const std::string& name) {
    const char* folder = std::getenv("SPA_TEST_PICTURES");
    if (!folder || !*folder) return;
    for (const ScreenSize size : kSizes) {
      Screen::Resize(size.width, size.height);
      Play(fmt::format("wait 0.5\nshot {}/{}_{}_{}x{}.png", folder, name, ToLower(EnumName(GetParam())), size.width,
                       size.height));
    }
    Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
  }

  static EndlessLevelManager& Endless() { return *G::EndlessLevelManager; }
  static int64_t Count(CurrencyType type) { return G::playerCurrencyService->GetCount(type); }
  // An endless level that started an hour ago and ends in 30 hours, at the given spa.
  static void ScheduleEndless(int spa) {
    auto event = std::make_shared<LiveEventScheduleConfig>();
    event->liveEventType = "EndlessLevel";
    const int64_t now = G::time->NowUnixTimeStamp();
    event->startTimeInSec = now - 3600;
    event->endTimeInSec = now + 30 * 3600;
    G::liveEventManager->activeEndlessLevel = event;
    Detach(Endless().CheckEndlessLevelEvent());
    G::userData->endlessLevelData.currentSpaId = spa;
  }
  // How many points are in flight from the endless level's window to its chests.
  static int FlyingPoints() {
    int points = 0;
    const auto view = G::uiRoot->UIAnimationView.GetWindow();
    for (const auto& system : view->Owner()->GetComponentsInChildren<ParticleSystem>(false)) {
      if (system->Owner()->name.starts_with("flight_endlessLevelCustomerPrefab")) points += system->maxParticles;
    }
    return points;
  }
  // The first spa passed whose tools the endless level's window offers.
  static int SpaWithTools() {
    for (int spa = 0; spa < 6; ++spa) {
      if (!G::dbService->GetToolStationUpgradePriceDBList(spa).empty()) return spa;
    }
    return -1;
  }
};

TEST_P(SideEventWindowsTest, TheEndlessLevelsWindowSellsTheToolsOfItsSpaOneLevelEach) {
  const int spa = SpaWithTools();
  ASSERT_GE(spa, 0);
  ScheduleEndless(spa);
  const auto tools = G::dbService->GetToolStationUpgradePriceDBList(spa);
  G::playerCurrencyService->TryDeposit(PlayerCurrency::Coins(1000000), CurrencyOperationContext::FTUE());
  Detach(G::uiRoot->ShowEndlessLevelPreLevelPopup({}, {}));
  Play("until EndlessLevelPreLevelPopup\nwait 2");
  ASSERT_FALSE(tools.empty());
  EXPECT_EQ(Sees("rootToolUpgrade"), tools.size() <= 2);
  EXPECT_EQ(Sees("rootToolUpgradeSimplified"), tools.size() > 2);
  EXPECT_FALSE(Overlap("rootManager", "toolUpgradeViews"));
  EXPECT_FALSE(Overlap("toolUpgradeViews", "Chests"));
  Picture("endless_pre_level_tools");

  const StationType station = tools.front()->stationType;
  const int64_t coins = Count(CurrencyType::Coins);
  Play("tap toolUpgradeViews/buyButton\nwait 1");
  const GroupData* group = G::upgradeService->GetStationGroupUpgrade(spa, station, StationTaskType::None, 0, false);
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->Level, 1);
  EXPECT_EQ(coins - Count(CurrencyType::Coins), tools.front()->price.front().count);
  EXPECT_TRUE(Sees("toolUpgradeViews/activeRoot")) << "a bought tool shows it works";
  EXPECT_FALSE(Sees("toolUpgradeViews/buyButton"));
}

TEST_P(SideEventWindowsTest, AWonEndlessRunServingThirtyTwoFliesFivePointsFillsTwoBarsAndOpensOneChest) {
  ScheduleEndless(0);
  Endless().AddMilestonePoints(32);
  const int64_t coins = Count(CurrencyType::Coins), gems = Count(CurrencyType::Gems);
  Detach(G::uiRoot->ShowEndlessLevelPreLevelPopup({}, {}));
  Play("until EndlessLevelPreLevelPopup\nwait 1.1");
  EXPECT_EQ(FlyingPoints(), 5) << "32 points fly as five";

  Play("until EndlessLevelChestClaim\nwait 2");
  // Asked for without bringing it in front of the chest.
  const auto popup = G::uiRoot->endlessLevelPreLevelPopup.IfOpen();
  ASSERT_TRUE(popup);
  EXPECT_FLOAT_EQ(popup->endlessLevelRewardViews[0]->imgBar->fillAmount, 1);
  EXPECT_FLOAT_EQ(popup->endlessLevelRewardViews[1]->imgBar->fillAmount, 1);
  EXPECT_FLOAT_EQ(popup->endlessLevelRewardViews[2]->imgBar->fillAmount, 0.04f) << "the third bar holds 2 of its 50";
  Play("expect Rewards 500\nexpect Rewards 20");
  EXPECT_EQ(Count(CurrencyType::Coins) - coins, 500);
  EXPECT_EQ(Count(CurrencyType::Gems) - gems, 20);
  Picture("endless_chest_claim");
  Play("tap endlessChestClaim\nuntil-gone EndlessLevelChestClaim\nwait 1");
  EXPECT_FALSE(Sees("EndlessLevelChestClaim")) << "both milestones open one chest";
  EXPECT_EQ(Count(CurrencyType::Coins) - coins, 500) << "paid once";
  Picture("endless_pre_level_after_chest");
}

INSTANTIATE_TEST_SUITE_P(Languages, SideEventWindowsTest,
                         testing::Values(LangSupport::EN, LangSupport::FR, LangSupport::JA),
                         [](const auto& language) { return std::string(EnumName(language.param)); });

}  // namespace
