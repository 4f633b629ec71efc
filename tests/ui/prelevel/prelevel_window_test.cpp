#include "ui/prelevel/prelevel_window.h"
#include "app/g.h"
#include "commerce/currency/player_currency_service.h"
#include "data/db/db_service.h"
#include "data/save/user_data.h"
#include "engine/graphics/screen.h"
#include "framework/time_manager.h"
#include "meta/saga/saga_map_service.h"
#include "support/game_test.h"
#include "ui/hub/ui_root.h"
#include "ui/prelevel/booster_selection_item.h"
#include "ui/prelevel/booster_service.h"
#include "ui/prelevel/pre_level_window_adapter.h"
#include "ui/prelevel/prelevel_view_data.h"

namespace {

// Level 12 of the first spa, with every booster open and two of each held.
class PrelevelWindowTest : public GameTest {
 protected:
  static constexpr LevelInfoData kLevel{0, 11, 1};

  void SetUp() override {
    Boot();
    for (BoosterDB& row : G::dbService->db->boosterDBs) row.unlocksAfterLevel = 0;
  }
  void Open(Boost booster = Boost::None) {
    Detach(G::uiRoot->OpenPreLevelPopup({kLevel, booster}, true, false, {}, {}));
    Play("until Classic/playButton\nwait 1");
  }
  static Ref<PrelevelWindow> Window() { return G::uiRoot->PreLevelAdapterUI.IfOpen()->preLevelWindow; }
  static Ref<BoosterSelectionItem> Slot(Boost boost) {
    for (const auto& slot : Window()->Owner()->GetComponentsInChildren<BoosterSelectionItem>()) {
      if (slot->BoosterType == boost) return slot;
    }
    return nullptr;
  }
  static int64_t Count(CurrencyType type) { return G::playerCurrencyService->GetCount(type); }
};

TEST_F(PrelevelWindowTest, APreChosenBoosterIsSelectedAndSpentAtPlay) {
  G::userData->Currencies.BoostCoins = 2;
  Open(Boost::DoubleCoins);
  EXPECT_EQ(Slot(Boost::DoubleCoins)->Status(), BoosterStatus::Selected);
  EXPECT_EQ(Window()->SelectedBoosters(), std::vector{Boost::DoubleCoins});

  Play("tap Classic/playButton\nuntil LevelIntro");
  EXPECT_EQ(Count(CurrencyType::BoostCoins), 1);
  EXPECT_TRUE(G::boosterService->IsBoosterActive(Boost::DoubleCoins));
}

TEST_F(PrelevelWindowTest, TappingTogglesAndABoosterRunningOutFallsBackOnItsCount) {
  G::userData->Currencies.BoostAssistantSpeed = 1;
  G::userData->Currencies.InfiniteStationSpeed = G::time->NowUnixTimeStamp() + 2;
  Open();
  Play("tap SlotAssistantSpeed/BoosterButton");
  EXPECT_EQ(Window()->SelectedBoosters(), std::vector{Boost::AssistantSpeed});
  Play("tap SlotAssistantSpeed/BoosterButton");
  EXPECT_TRUE(Window()->SelectedBoosters().empty());

  G::userData->Currencies.BoostStationSpeed = 0;
  EXPECT_EQ(Slot(Boost::StationSpeed)->Status(), BoosterStatus::Infinite);
  Play("wait 3");
  EXPECT_EQ(Slot(Boost::StationSpeed)->Status(), BoosterStatus::Available);  // Counted when the window opened.
}

TEST_F(PrelevelWindowTest, ALockedBoosterTellsWhenItOpensAndASecondTapFoldsIt) {
  G::dbService->db->boosterDBs.at(3).unlocksAfterLevel = 40;
  Open();
  Play("tap SlotDoubleCoins/BoosterButton\nwait 0.5");
  EXPECT_TRUE(Sees("LockedPopup"));
  EXPECT_TRUE(Sees("\"Unlocks at level 40\""));
  Play("tap SlotDoubleCoins/BoosterButton\nwait 0.5");
  EXPECT_FALSE(Sees("LockedPopup"));
  Play("tap SlotDoubleCoins/BoosterButton\nwait 3");
  EXPECT_FALSE(Sees("LockedPopup"));  // And it folds by itself.
}

TEST_F(PrelevelWindowTest, TutorialAddressesNameTheWindowsParts) {
  Open();
  const auto window = Window();
  Boost boost = Boost::None;
  EXPECT_TRUE(PrelevelWindow::GetTutorialBoostType("ui/pre_level_ui/31", boost));
  EXPECT_EQ(boost, Boost::DoubleCoins);  // Only the first digit counts.
  EXPECT_FALSE(PrelevelWindow::GetTutorialBoostType("ui/pre_level_ui/play", boost));
  EXPECT_EQ(boost, Boost::None);

  EXPECT_TRUE(window->IsOpen("ui/pre_level_ui"));
  EXPECT_FALSE(window->IsOpen("ui/pre_level_ui/play"));
  EXPECT_EQ(Await(window->GetTarget("ui/pre_level_ui/2")), Slot(Boost::StationSpeed)->TutorialHighlight());
  EXPECT_TRUE(Await(window->GetTarget("ui/pre_level_ui/star/1")));
  EXPECT_FALSE(Await(window->GetTarget("ui/pre_level_ui/star/x")));
  EXPECT_FALSE(Await(window->GetTarget("ui/pre_level_ui/unknown")));
}

TEST_F(PrelevelWindowTest, Shots) {
  G::userData->Currencies.BoostAssistantSpeed = 0;
  G::userData->Currencies.InfiniteCoins = G::time->NowUnixTimeStamp() + 3600;
  for (const auto& [width, height] : {std::pair{2436, 1125}, std::pair{1024, 768}}) {
    Screen::Resize(width, height);
    Open(Boost::StationSpeed);
    Play(
        fmt::format("shot /tmp/upgrades/prelevel_{0}.png\ntap BoosterInfoButton\nwait 1\n"
                    "shot /tmp/upgrades/booster_info_{0}.png\ntap BoosterInfo/closeButton\nwait 1\n"
                    "tap Classic/closeButton\nwait 1",
                    width));
  }
}

}  // namespace
