#include "ui/prelevel/prelevel_window.h"

#include <gmock/gmock.h>

#include "app/g.h"
#include "assets/asset_manager.h"
#include "commerce/currency/currency_operation_context.h"
#include "commerce/currency/player_currency_service.h"
#include "data/config/game_config.h"
#include "data/db/db_service.h"
#include "data/db/level_rows.h"
#include "data/db/station_rows.h"
#include "data/save/user_data.h"
#include "drive/on_screen.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/sprite.h"
#include "engine/input/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/text.h"
#include "framework/time_manager.h"
#include "meta/saga/next_spa_to_unlock_view.h"
#include "meta/saga/saga_map_service.h"
#include "meta/saga/spa_rank_medal.h"
#include "meta/upgrades/opened_from.h"
#include "meta/upgrades/upgrade_entry_view.h"
#include "meta/upgrades/upgrade_service.h"
#include "simulation/customers/customer_status_manager.h"
#include "simulation/tutorials/tutorial_highlight_ui.h"
#include "simulation/tutorials/tutorial_service.h"
#include "simulation/tutorials/tutorial_ui_factory.h"
#include "support/card_parts.h"
#include "support/game_test.h"
#include "ui/hub/ui_root.h"
#include "ui/lobby/lobby_ui.h"
#include "ui/prelevel/booster_extensions.h"
#include "ui/prelevel/booster_selection_item.h"
#include "ui/prelevel/booster_service.h"
#include "ui/prelevel/pre_level_upgrade_entry_view.h"
#include "ui/prelevel/pre_level_upgrade_popup.h"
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
  EXPECT_THAT(OnScreen::TextsOf(OnScreen::Find("SlotDoubleCoins/LockedPopup")), testing::Contains("Double Cash"))
      << "the tip names the booster";
  // It stands over its own slot, in front of what it covers, its tail pointing down at the slot.
  const Ref<SceneObject> tip = OnScreen::Find("SlotDoubleCoins/LockedPopup");
  const auto bubble = OnScreen::RectOf(tip->FindDescendant("Bubble"));
  const auto tail = OnScreen::RectOf(tip->FindDescendant("Tail"));
  const auto slot = OnScreen::RectOf(OnScreen::Find("SlotDoubleCoins/BoosterButton"));
  ASSERT_TRUE(bubble && tail && slot);
  EXPECT_GT((tail->Center().y - bubble->Center().y) * (slot->Center().y - bubble->Center().y), 0)
      << "the tail points away from the slot";
  EXPECT_TRUE(bubble->Contains({slot->Center().x, bubble->Center().y})) << "the tip stands over another slot";
  const auto hits = EventSystem::RaycastAll(bubble->Center());
  ASSERT_FALSE(hits.empty());
  EXPECT_TRUE(hits[0].object->IsChildOf(tip)) << "the tip is covered by " << hits[0].object->name;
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

// After a loss the hint to upgrade points at the Upgrade button from beside it, or from below where the bonus rewards
// stand beside the button (level 140, whose 720 it once hid), and hides none of the window's parts. Its tail leaves
// the bubble towards the button (from left of Play it once pointed up at Play's corner) and stays clear of Play.
TEST_F(PrelevelWindowTest, TheUpgradeHintLeavesEveryPartClear) {
  SagaMapService& saga = *G::sagaMapService;
  for (int index = 0; index < 139; ++index) saga.CompleteLevel(saga.ConvertToLevelInfoData(index));
  for (const LevelInfoData level : {kLevel, saga.ConvertToLevelInfoData(39), saga.ConvertToLevelInfoData(139)}) {
    for (const auto& [width, height] : {std::pair{2436, 1125}, std::pair{1218, 562}, std::pair{1024, 768}}) {
      Screen::Resize(width, height);
      G::upgradeService->forceAdvertiseUpgradeOnLevel = level;
      Detach(G::uiRoot->OpenPreLevelPopup({level, Boost::None}, true, false, {}, {}));
      Play("until Classic/playButton\nwait 1");
      ASSERT_TRUE(Sees("UpgradeHint")) << level.Level;
      EXPECT_TRUE(SeesWhole("UpgradeHint")) << level.Level << " " << width;
      for (const char* part : {"upgradeButton", "Classic/playButton", "Boosters", "rewardsContainer", "managerRoot"})
        EXPECT_FALSE(Overlap("UpgradeHint", part)) << part << " " << level.Level << " " << width;
      const Ref<SceneObject> hint = OnScreen::Find("UpgradeHint");
      const Ref<SceneObject> tail = hint->FindDescendant("Tail");
      const auto tip = OnScreen::RectOf(tail);
      const auto button = OnScreen::RectOf(OnScreen::Find("upgradeButton"));
      const auto play = OnScreen::RectOf(OnScreen::Find("Classic/playButton"));
      ASSERT_TRUE(tip && button && play);
      const Vec2 base = ScreenSpace::ToScreen(tail, tail->Position());
      const Vec2 along = glm::normalize(tip->Center() - base), towards = glm::normalize(button->Center() - base);
      EXPECT_GT(glm::dot(along, towards), std::cos(glm::radians(20.0f)))
          << "the tail points " << glm::degrees(std::acos(glm::dot(along, towards))) << " degrees off the button, "
          << level.Level << " " << width;
      EXPECT_FALSE(play->Contains(tip->Center())) << "the tail is under Play " << level.Level << " " << width;
      Play("tap Classic/closeButton\nuntil-gone PreLevelWindowAdapter");
    }
  }
}

TEST_F(PrelevelWindowTest, Shots) {
  G::userData->Currencies.BoostAssistantSpeed = 0;
  G::userData->Currencies.InfiniteCoins = G::time->NowUnixTimeStamp() + 3600;
  for (const auto& [width, height] : {std::pair{2436, 1125}, std::pair{1024, 768}, std::pair{900, 415}}) {
    Screen::Resize(width, height);
    Open(Boost::StationSpeed);
    EXPECT_TRUE(SeesWhole("Classic/playButton")) << width << "x" << height;
    // The timed double coins' chip leaves its picture, and the x2 on it, clear.
    ASSERT_TRUE(Sees("SlotDoubleCoins/infiniteTimePanel"));
    EXPECT_FALSE(Overlap("SlotDoubleCoins/infiniteTimePanel", "SlotDoubleCoins/BoosterPicture"))
        << width << "x" << height;
    Play(fmt::format(
        "shot {}\ntap BoosterInfoButton\nwait 1\nshot {}\ntap BoosterInfo/closeButton\nwait 1\n"
        "tap Classic/closeButton\nwait 1",
        PicturePath(fmt::format("prelevel_{}.png", width)), PicturePath(fmt::format("booster_info_{}.png", width))));
  }
  // The first hard and the first super hard sub-levels of the first spa.
  for (const LevelDifficulty wanted : {LevelDifficulty::Hard, LevelDifficulty::SuperHard}) {
    std::optional<LevelInfoData> found;
    for (int level = 0; level < 40 && !found; ++level) {
      for (int sub = 0; sub < 3 && !found; ++sub) {
        const auto row = G::sagaMapService->GetLevelData({0, level, sub});
        if (row && row->levelDifficulty == wanted) found = LevelInfoData{0, level, sub};
      }
    }
    if (!found) continue;
    Detach(G::uiRoot->OpenPreLevelPopup({*found, Boost::None}, true, false, {}, {}));
    Play(fmt::format("wait 1\nuntil Classic/playButton\nwait 1\nshot {}\ntap Classic/closeButton\nwait 1",
                     PicturePath(fmt::format("prelevel_{}.png", EnumName(wanted)))));
  }
}

}  // namespace

namespace {

// The variant whose pre-level screen carries the spa's upgrades.
class PreLevelUpgradeScreenTest : public PrelevelWindowTest {
 protected:
  void SetUp() override {
    PrelevelWindowTest::SetUp();
    G::gameConfig->abTestConfig.preLevelUpgradeFlag = true;
    SagaMapService& saga = *G::sagaMapService;
    for (int index = 0; index < 11; ++index) saga.CompleteLevel(saga.ConvertToLevelInfoData(index));
    saga.SetCurrentMapCash(5000);
  }
  void OpenScreen() {
    Detach(G::uiRoot->OpenPreLevelPopup({kLevel, Boost::None}, true, false, {}, {}));
    Play("until UpgradeScreen/playButton\nwait 1.5");
  }
  static Ref<PreLevelUpgradePopup> Screen() { return G::uiRoot->PreLevelAdapterUI.IfOpen()->preLevelUpgradePopup; }
};

TEST_F(PreLevelUpgradeScreenTest, ABuyRedrawsEveryCardWithItsNewPrice) {
  OpenScreen();
  const auto screen = Screen();
  ASSERT_GT(screen->GetItemCount(), 0);
  const auto view = screen->EntryViews().at(0);
  const auto before = view->ViewData();
  const int64_t coins = G::sagaMapService->GetCurrentMapCash();
  Play("tap UpgradeScreen/BuyUpgradeButton\nwait 1.5");
  EXPECT_LT(G::sagaMapService->GetCurrentMapCash(), coins);
  const auto after = screen->EntryViews().at(0)->ViewData();
  EXPECT_NE(after, before);  // Each card now shows the data at its index, built afresh.

  // Reopened for the same spa, the cards stay and are drawn again in full.
  Play("tap UpgradeScreen/closeButton\nwait 1");
  OpenScreen();
  EXPECT_EQ(Screen()->EntryViews().at(0), view);
}

TEST_F(PreLevelUpgradeScreenTest, EveryToolsCardNamesPicturesThatExist) {
  using enum StationType;
  for (const StationType tool :
       {CustomerStatusPerfume, CustomerStatusDirtCleaner, CustomerStatusPetFood, CustomerStatusBalloon}) {
    const StationUpgradeAddress address{.Location = 2, .Type = tool};
    for (const int level : {1, 3}) {
      EXPECT_TRUE(G::asset->GetSprite(UpgradeEntryCard::PictureName(address, level, false), true)) << EnumName(tool);
      EXPECT_TRUE(G::asset->GetSprite(UpgradeEntryCard::BadgeName(address, level, false), true)) << EnumName(tool);
    }
  }
}

TEST_F(PreLevelUpgradeScreenTest, AddressesNameEntriesOfASection) {
  using Target = PreLevelUpgradePopup::UpgradeWindowTarget;
  Target target;
  EXPECT_TRUE(Target::GetKey("ui/pre_level_ui/station/level/2/3", target));
  EXPECT_EQ(target.Tab, PreLevelUpgradeTab::Station);
  EXPECT_EQ(target.EntityType, 2);
  EXPECT_EQ(target.Level, 3);
  EXPECT_EQ(target.UpgradeType, UpgradeType::IncreaseLevel);
  EXPECT_TRUE(Target::GetKey("ui/pre_level_ui/assistant/count/5/0", target));
  EXPECT_EQ(target.Tab, PreLevelUpgradeTab::Item);
  EXPECT_EQ(target.UpgradeType, UpgradeType::IncreaseCount);
  EXPECT_FALSE(Target::GetKey("ui/pre_level_ui/station/level/2/x", target));
  EXPECT_EQ(target.UpgradeType, UpgradeType::None);

  OpenScreen();
  EXPECT_TRUE(Screen()->IsOpen("ui/pre_level_ui"));
  EXPECT_FALSE(Await(Screen()->GetTarget("ui/pre_level_ui")));
  EXPECT_TRUE(Await(Screen()->GetTarget("ui/pre_level_ui/close")));
}

// A card's chip is what its next level adds to the spa score, its figure bare by the score's star, and it looks like
// neither the price beside it, the map's coin on a green button, nor a balance, a white figure on a dark pill.
TEST_F(PreLevelUpgradeScreenTest, ACardsChipIsTheBareGainOfTheSpaScoreAndNoPrice) {
  OpenScreen();
  const auto coins = OnScreen::Find("currencyBar/coinImage");
  ASSERT_TRUE(coins);
  const auto balancesLook = CardParts::Behind(coins->FindDescendant("Label"), coins);
  const auto sprite = [](const Ref<SceneObject>& image) { return image->GetComponent<Image>()->sprite->name; };
  int gains = 0;
  for (const auto& view : Screen()->EntryViews()) {
    const auto& entry = view->ViewData();
    const auto card = view->Owner();
    if (!card->ActiveInHierarchy() || entry->Locked || entry->Address.Level == entry->MaxLevel) continue;
    const auto chip = card->FindDescendant("upgradeLevelTextBackground");
    ASSERT_TRUE(chip && chip->ActiveInHierarchy()) << view->GetIndex();
    EXPECT_EQ(chip->FindDescendant("Label")->GetComponent<Text>()->GetText(),
              std::to_string(entry->upgradeScoreIncrease));
    const auto price = card->FindDescendant("costPanel");
    EXPECT_NE(sprite(chip->FindDescendant("Icon")), sprite(price->FindDescendant("icon"))) << view->GetIndex();
    const auto chipsLook = CardParts::Behind(chip->FindDescendant("Label"), chip);
    const auto pricesLook = CardParts::Behind(price->FindDescendant("amount"), price);
    EXPECT_THAT(chipsLook, testing::Not(testing::IsEmpty()));
    EXPECT_THAT(pricesLook, testing::Not(testing::IsEmpty()));
    EXPECT_THAT(chipsLook, testing::Each(testing::Not(testing::AnyOfArray(pricesLook)))) << view->GetIndex();
    EXPECT_THAT(chipsLook, testing::Each(testing::Not(testing::AnyOfArray(balancesLook)))) << view->GetIndex();
    ++gains;
  }
  EXPECT_GT(gains, 0);
}

// Each band of a card holds its own parts: the ribbon hides no chip, and no statistic runs into the price.
TEST_F(PreLevelUpgradeScreenTest, EveryCardKeepsItsPartsApart) {
  const std::vector<std::string_view> bands = {"recommendedPanel",      "addStationBadge", "upgradeLevelTextBackground",
                                               "PictureFrame",          "titleLabels",     "progressBarPanel",
                                               "progressViews",         "costPanel",       "maxLevelPanel",
                                               "nextUpgradeUnlockLabel"};
  const std::vector<std::string_view> statistic = {"statIcon",        "durationInfoRoot", "amountBeforeText",
                                                   "amountAfterText", "nextLevelFill",    "fullUpgradeText"};
  for (const auto& [width, height] : {std::pair{2436, 1125}, std::pair{1024, 768}}) {
    Screen::Resize(width, height);
    OpenScreen();
    const auto views = Screen()->EntryViews();
    ASSERT_GT(views.size(), 3);
    int recommended = 0;
    for (const auto& view : views) {
      const auto card = view->Owner();
      const int index = view->GetIndex();
      EXPECT_THAT(CardParts::Meeting(card, bands), testing::IsEmpty()) << "card " << index << " at " << width;
      EXPECT_THAT(CardParts::Meeting(card, statistic), testing::IsEmpty()) << "card " << index << " at " << width;
      EXPECT_THAT(CardParts::Outside(card, bands), testing::IsEmpty()) << "card " << index << " at " << width;
      recommended += view->IsRecommended();
    }
    // Shown on the first opening as on the next.
    ASSERT_GT(recommended, 0);
    EXPECT_TRUE(Sees("recommendedPanel")) << width;

    // The foot of a card that has no price: its last level, with a station more still shown, or a next level shut.
    const auto view = views.at(1);
    auto maxed = std::make_shared<UpgradeEntryViewData>(*view->ViewData());
    maxed->Address.Level = maxed->MaxLevel;
    maxed->UpgradeType = UpgradeType::IncreaseCount;
    maxed->IncreaseAmount = true;
    maxed->Costs.clear();
    auto shut = std::make_shared<UpgradeEntryViewData>(*view->ViewData());
    shut->UpgradeLocked = true;
    shut->UnlockUpgradeLevel = 40;
    for (const auto& data : {maxed, shut}) {
      Await(view->SetUp(data));
      Play("wait 0.5");
      EXPECT_TRUE(Sees(data == maxed ? "maxLevelPanel" : "nextUpgradeUnlockLabel"));
      EXPECT_THAT(CardParts::Meeting(view->Owner(), bands), testing::IsEmpty()) << width;
      EXPECT_THAT(CardParts::Outside(view->Owner(), bands), testing::IsEmpty()) << width;
    }
    Play("tap UpgradeScreen/closeButton\nwait 1");
  }
}

// A card's points chip, beside the spa score's star, reads the points that its next level adds as a bare figure,
// "175", as the upgrade window's cards do; a card at its last level shows none.
TEST_F(PreLevelUpgradeScreenTest, ACardsPointsReadWhatItsNextLevelAdds) {
  OpenScreen();
  const auto views = Screen()->EntryViews();
  ASSERT_FALSE(views.empty());
  int read = 0;
  for (const auto& view : views) {
    const auto& data = *view->ViewData();
    if (data.Address.Level == data.MaxLevel) continue;
    ASSERT_GT(data.upgradeScoreIncrease, 0) << view->GetIndex();
    const Ref<SceneObject> chip = view->Owner()->FindDescendant("upgradeLevelTextBackground");
    ASSERT_TRUE(chip) << view->GetIndex();
    if (!ScreenSpace::IsVisible(chip)) continue;  // a card scrolled out of the list's sight
    EXPECT_THAT(OnScreen::TextsOf(chip), testing::ElementsAre(std::to_string(data.upgradeScoreIncrease)))
        << view->GetIndex();
    ++read;
  }
  EXPECT_GT(read, 0);
}

TEST_F(PreLevelUpgradeScreenTest, Shots) {
  for (const auto& [width, height] : {std::pair{2436, 1125}, std::pair{1024, 768}, std::pair{900, 415}}) {
    Screen::Resize(width, height);
    OpenScreen();
    EXPECT_TRUE(SeesWhole("UpgradeScreen/playButton")) << width << "x" << height;
    Play(fmt::format(
        "shot {}\ntap UpgradeScreen/itemTabButton\nwait 1.5\nshot {}\ntap UpgradeScreen/closeButton\nwait 1",
        PicturePath(fmt::format("upgrade_screen_{}.png", width)),
        PicturePath(fmt::format("upgrade_screen_items_{}.png", width))));
  }
}

}  // namespace

namespace {

TEST_F(PreLevelUpgradeScreenTest, TheTabsFollowTheListAndLeadToTheirSections) {
  OpenScreen();
  EXPECT_EQ(Screen()->CurrentUpgradeTab(), PreLevelUpgradeTab::Station);
  Play("tap UpgradeScreen/itemTabButton\nwait 1.5");
  EXPECT_EQ(Screen()->CurrentUpgradeTab(), PreLevelUpgradeTab::Item);
  Play("tap UpgradeScreen/stationTabButton\nwait 1.5");
  EXPECT_EQ(Screen()->CurrentUpgradeTab(), PreLevelUpgradeTab::Station);
}

}  // namespace

namespace {

TEST_F(PreLevelUpgradeScreenTest, OpenedForUpgradesItShowsTheListAlone) {
  Screen::Resize(2436, 1125);
  Detach(G::uiRoot->OpenUpgradePopup(OpenedFrom::Lobby, 0));
  Play("until UpgradeScreen/BuyUpgradeButton\nwait 1.5\nshot " + PicturePath("upgrade_screen_only.png"));
  EXPECT_FALSE(Sees("UpgradeScreen/playButton"));
  EXPECT_TRUE(Sees("UpgradeScreen/upgradeTitleText"));
  // Without the level's goals beside it, the list takes their place too.
  const auto list = OnScreen::RectOf(OnScreen::Find("UpgradeScreen/List"));
  ASSERT_TRUE(list);
  EXPECT_GT(list->Width(), 0.8f * Screen::Width());
}

}  // namespace

namespace {

TEST_F(PrelevelWindowTest, ABoosterBoughtForGemsIsSelectedAndOneGoesWithPlay) {
  G::userData->Currencies.BoostCoins = 0;
  G::userData->Currencies.Gems = 150;
  Screen::Resize(2436, 1125);
  Open();
  Play(
      "tap SlotDoubleCoins/BoosterButton\nuntil BuyBoosterButton\nexpect amountText x3\nwait 1\n"
      "shot " +
      PicturePath("get_more_boosters.png") + "\ntap BuyBoosterButton");
  EXPECT_EQ(Count(CurrencyType::Gems), 50);
  // Bought, it is taken along a tenth of a second later.
  StepSeconds(0.07f);
  EXPECT_NE(Slot(Boost::DoubleCoins)->Status(), BoosterStatus::Selected);
  StepSeconds(0.06f);
  EXPECT_EQ(Slot(Boost::DoubleCoins)->Status(), BoosterStatus::Selected);
  Play("wait 1");
  EXPECT_EQ(Slot(Boost::DoubleCoins)->Status(), BoosterStatus::Selected);
  Play("tap Classic/playButton\nuntil LevelIntro");
  EXPECT_EQ(Count(CurrencyType::BoostCoins), 2);
}

}  // namespace

namespace {

TEST_F(PrelevelWindowTest, AManagerIsCalledActiveOnlyWhenOwned) {
  // The second spa's manager, moved to cover level 12.
  auto& managers = G::dbService->db->PremiumManagerDBs;
  ASSERT_GE(managers.size(), 2);
  for (PremiumManagerDB& manager : managers) manager.unlockLevel = manager.endLevel = 0;
  managers[1].unlockLevel = 1;
  managers[1].endLevel = 100;
  auto& owned = G::userData->Currencies.PremiumManager;
  owned.assign(2, 0);
  Open();
  EXPECT_TRUE(Sees("managerRoot"));
  EXPECT_FALSE(Sees("managerStatusText"));  // Nothing is on sale, and nothing is owned.
  EXPECT_FALSE(Sees("managerPurchaseButton"));
  Play("tap Classic/closeButton\nwait 1");

  owned[1] = 1;
  Open();
  Play("expect managerStatusText Active\nshot " + PicturePath("prelevel_manager.png"));

  managers[1].unlockLevel = 20;  // Level 12 now falls in the first range, which is never offered.
  Play("tap Classic/closeButton\nwait 1");
  Open();
  EXPECT_FALSE(Sees("managerRoot"));
}

// Once the spa rating is open, the window shows its medal as the rating shows it, the rank's picture in its ring, and
// a tap on it opens the rating.
TEST_F(PrelevelWindowTest, TheSpaRatingMedalShowsItsRankAndOpensTheRating) {
  OpenTheSpaRating();
  Open();
  Play("shot " + PicturePath("prelevel_medal.png"));
  const auto medal = OnScreen::Find("spaRankMedal");
  ASSERT_TRUE(medal);
  EXPECT_TRUE(medal->GetComponent<SpaRankMedal>());
  EXPECT_TRUE(Sees("spaRankMedal/rootMedals"));
  Play("tap spaRankMedal/button\nuntil SpaRankPopup");
}

// A booster that the player cannot use yet is still named in the boosters' list, with the level that opens it.
TEST_F(PrelevelWindowTest, ALockedBoosterKeepsItsNameInTheList) {
  for (BoosterDB& row : G::dbService->db->boosterDBs) row.unlocksAfterLevel = 500;
  Open();
  Play("tap BoosterInfoButton\nuntil BoosterInfo\nwait 1");
  for (const Boost boost : {Boost::AssistantSpeed, Boost::StationSpeed, Boost::DoubleCoins}) {
    const std::string title = fmt::format("\"{} (locked)\"", GetString(boost));
    EXPECT_TRUE(Sees(title)) << title;
  }
  Play("tap BoosterInfo/closeButton\nuntil-gone BoosterInfo");
}

}  // namespace

namespace {

// The lessons that teach upgrading, which the lobby's missing Upgrade button would leave pointing at nothing.
class UpgradeLessonsTest : public GameTest {
 protected:
  // Once the lesson's words are read, its one finger is on the Upgrade button of the window before the level, and a
  // tap there goes through to the upgrades.
  void ExpectTheFingerOnTheUpgradeButtonOfTheWindowBeforeTheLevel() {
    Play("until Dialog\ntap Dialog\nuntil-gone Dialog\nwait 1");
    const auto overlays = G::tutorialUIFactory->Owner()->GetComponentsInChildren<TutorialHighlightUI>();
    ASSERT_EQ(overlays.size(), 1u) << "the lesson points at nothing";
    ASSERT_EQ(overlays[0]->Highlights().size(), 1u);
    const Vec2 button = ScreenSpace::RectOf(OnScreen::Find("Classic/upgradeButton")).Center();
    EXPECT_TRUE(ScreenSpace::Contains(overlays[0]->Highlights()[0], button));
    Play("tap Classic/upgradeButton\nuntil UpgradeWindow/BackButton");
  }
};

// Level 9 just lost, with coins enough for an upgrade: the window before the level teaches upgrading.
class UpgradeLessonTest : public UpgradeLessonsTest {
 protected:
  void SetUp() override {
    Play("start-at 9\nuntil playButton");
    G::userData->Tutorial.ResetTutorial(TutorialType::UpgradeReminder);
    G::userData->justFailedLevel = true;
    G::userData->lastFailedLevelLocation = 0;
    G::playerCurrencyService->TryDeposit(PlayerCurrency::Coins(5000), CurrencyOperationContext::FTUE());
  }
};

// The lesson starts over the window before the level, which hides the lobby.
TEST_F(UpgradeLessonTest, TheFingerIsOnTheUpgradeButtonOfTheWindowBeforeTheLevel) {
  Play("tap playButton\nuntil Classic/playButton");
  ExpectTheFingerOnTheUpgradeButtonOfTheWindowBeforeTheLevel();
}

// The lessons that the lobby plays on the way back from a level, the lobby having no Upgrade button of its own.
class LobbyUpgradeLessonTest : public UpgradeLessonsTest {
 protected:
  void SetUp() override { Play("start-at 9\nuntil playButton"); }
  static void Unseen(TutorialType lesson) { G::userData->Tutorial.ResetTutorial(lesson); }
};

// Never upgraded yet, with the first chest just claimed and the window before level 9 come up after it.
TEST_F(LobbyUpgradeLessonTest, TheFirstUpgradeLessonPointsAtTheWindowBeforeTheLevel) {
  Unseen(TutorialType::UpgradeIntro);
  G::userData->Progress.UpgradedOnce = false;
  G::playerCurrencyService->TryDeposit(PlayerCurrency::Coins(5000), CurrencyOperationContext::FTUE());
  Play("tap playButton\nuntil Classic/playButton\nwait 1");
  const Task<bool> lessons = G::tutorialService->StartTutorial();
  ExpectTheFingerOnTheUpgradeButtonOfTheWindowBeforeTheLevel();
}

// Back in the lobby with level 9 next and no station upgraded: nothing is open over the lobby yet, so the lesson brings
// up the window before the level for its finger.
TEST_F(LobbyUpgradeLessonTest, TheReminderAtLevelNineOpensTheWindowBeforeTheLevelAndPointsThere) {
  Unseen(TutorialType::TimeToUpgrade);
  for (StationUpgrade& station : G::userData->Progress.StationUpgrades) {
    for (TaskUpgrade& task : station.Upgrades) {
      for (GroupData& group : task.Groups) group.Level = 0;
    }
  }
  ASSERT_TRUE(G::upgradeService->IsAnyStationUpgradeNeeded(0));
  ASSERT_EQ(OnScreen::Find("Classic/playButton"), nullptr);
  const Task<bool> lessons = G::tutorialService->StartTutorial();
  ExpectTheFingerOnTheUpgradeButtonOfTheWindowBeforeTheLevel();
}

}  // namespace

namespace {

// The lobby's own lessons point at what it shows: at level 6 the keys' lesson has its finger on the keys' bar.
TEST_F(GameTest, TheKeysLessonPointsAtTheLobbysKeysBar) {
  Play("start-at 6\nuntil playButton\nwait 1");
  G::userData->Tutorial.ResetTutorial(TutorialType::KeyIntro);
  const Ref<SceneObject> bar = G::lobbyUI->Owner()->GetComponentInChildren<NextSpaToUnlockView>()->Owner();
  ASSERT_TRUE(bar->ActiveInHierarchy());
  const Task<bool> lessons = G::tutorialService->StartTutorial();
  Play("until Dialog\ntap Dialog\nuntil-gone Dialog\nwait 1");
  const auto overlays = G::tutorialUIFactory->Owner()->GetComponentsInChildren<TutorialHighlightUI>();
  ASSERT_EQ(overlays.size(), 1u) << "the lesson points at nothing";
  ASSERT_EQ(overlays[0]->Highlights().size(), 1u);
  EXPECT_TRUE(ScreenSpace::Contains(overlays[0]->Highlights()[0], ScreenSpace::RectOf(bar).Center()));
}

}  // namespace
