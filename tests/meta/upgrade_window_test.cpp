#include "meta/upgrades/upgrade_window.h"
#include "app/g.h"
#include "data/config/game_config.h"
#include "data/db/db_service.h"
#include "data/save/user_data.h"
#include "engine/graphics/screen.h"
#include "meta/saga/saga_map_service.h"
#include "meta/upgrades/upgrade_service.h"
#include "support/game_test.h"
#include "ui/hub/ui_root.h"

// The first spa has only the massage table, whose treatment takes 10, 8 and then 6 seconds.
class UpgradeWindowTest : public GameTest {
 protected:
  static constexpr StationType kTable = StationType::Massage;
  static constexpr StationTaskType kMassage = StationTaskType::Massage;

  void Design(int64_t coins, bool improved = false) {
    Boot();
    G::gameConfig->abTestConfig.showUpgradePopupImprovement = improved;
    SagaMapService& saga = *G::sagaMapService;
    for (int index = 0; index < 11; ++index) saga.CompleteLevel(saga.ConvertToLevelInfoData(index));
    DBWrapper& db = *G::dbService->db;
    db.stationUnlockDBs[0].unlockConfigs = {{kTable, 0}};
    auto& rows = db.stationUpgradeDBs[0].configs = {};
    auto& prices = db.stationUpgradePriceDBs[0].configs = {};
    const int64_t price[] = {0, 100, 500};
    for (int level = 0; level < 3; ++level) {
      rows.push_back({0, kTable, kMassage, 0, level, {{StationUpgradeType::Duration, 10.0f - 2 * level}}, level});
      rows.back().upgradeScoreIncrease = 5;
      prices.push_back({kTable, kMassage, 0, level, {PlayerCurrency::Coins(price[level])}});
    }
    G::upgradeService->OnPlayerDataLoaded();
    saga.SetCurrentMapCash(coins);
  }

  void Open() {
    Detach(G::uiRoot->OpenUpgradePopup(OpenedFrom::Lobby, 0));
    Play("until BuyUpgradeButton\nwait 1");
  }
  static int Level() { return G::upgradeService->GetCurrentUpgradeStationLevel(0, kTable, kMassage, 0, false); }
};

class UpgradeWindowShots : public UpgradeWindowTest, public testing::WithParamInterface<bool> {};

TEST_P(UpgradeWindowShots, Shots) {
  Design(1000, GetParam());
  for (const auto& [width, height] : {std::pair{2436, 1125}, std::pair{1024, 768}}) {
    Screen::Resize(width, height);
    Open();
    Play(fmt::format("shot /tmp/upgrades/upgrade_{}_{}.png\ntap BackButton\nwait 1", GetParam(), width));
  }
}
INSTANTIATE_TEST_SUITE_P(Layouts, UpgradeWindowShots, testing::Bool());
