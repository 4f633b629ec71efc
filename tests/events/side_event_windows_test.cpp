// The windows of the spa pass, the endless level, the daily calendar and the mini game as the player meets them, in
// English, French and Japanese. With SPA_TEST_PICTURES naming a folder each is pictured there at 2436 x 1125 and
// 1024 x 768.
#include <gmock/gmock.h>

#include "app/scenes/scene_loader.h"
#include "assets/asset_manager.h"
#include "commerce/currency/currency_display_view.h"
#include "commerce/currency/player_currency_service.h"
#include "data/db/db_service.h"
#include "data/liveevents/live_event_manager.h"
#include "data/save/user_data.h"
#include "drive/on_screen.h"
#include "drive/start_at.h"
#include "engine/graphics/bitmap.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/sprite.h"
#include "engine/host/screenshot.h"
#include "engine/host/window_limits.h"
#include "engine/motion/particle_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/text.h"
#include "events/daily_calendar/daily_calendar_entry.h"
#include "events/daily_calendar/daily_calendar_handler.h"
#include "events/daily_calendar/daily_calendar_service.h"
#include "events/endless_level/endless_level_hud.h"
#include "events/endless_level/endless_level_manager.h"
#include "events/endless_level/endless_level_popups.h"
#include "events/endless_level/endless_level_pre_level_popup.h"
#include "events/mini_game/mini_game_manager.h"
#include "events/mini_game/mini_game_popups.h"
#include "events/spa_pass/spa_pass_badge_view.h"
#include "events/spa_pass/spa_pass_entry.h"
#include "events/spa_pass/spa_pass_handler.h"
#include "events/spa_pass/spa_pass_service.h"
#include "events/spa_pass/special_event_badge_panel.h"
#include "events/spa_rush/lo_spa_rush_manager.h"
#include "framework/copy/copy_manager.h"
#include "framework/time_manager.h"
#include "framework/zoq.h"
#include "meta/saga/saga_map_chest_view.h"
#include "meta/saga/saga_map_location_view.h"
#include "meta/saga/saga_map_scroller.h"
#include "meta/saga/saga_map_service.h"
#include "meta/saga/saga_map_window.h"
#include "meta/upgrades/upgrade_service.h"
#include "simulation/tutorials/tutorial_type.h"
#include "support/endless_level_event.h"
#include "support/window_pictures.h"
#include "ui/animation/ui_animation_view.h"
#include "ui/hub/popup_handler.h"
#include "ui/hub/ui_popup.h"
#include "ui/hub/ui_root.h"
#include "ui/lobby/lobby_ui.h"
#include "ui/widgets/custom_button.h"
#include "ui/widgets/reward_tooltip_view.h"

namespace {

class SideEventWindowsTest : public WindowPicturesTest {
 protected:
  void SetUp() override {
    ::StartAt(game, 140);
    Play("until playButton\nwait 2");
    Zoq::Copy()->ChangeLanguage(GetParam(), false);
  }

  // Around the window in front, where the part of the window behind it stands, the screen shows the backdrop's one
  // colour: the pass's title once read through above the premium pass's header, as a second title.
  static void ExpectBackdropAloneAround(const std::string& window, std::string_view behind) {
    const std::string where = fmt::format("{} at {}x{}", behind, Screen::Width(), Screen::Height());
    const auto part = OnScreen::RectOf(OnScreen::Find(behind));
    const auto paper = OnScreen::RectOf(OnScreen::Find(window + "/Paper"));
    const auto close = OnScreen::RectOf(OnScreen::Find(window + "/closeButton"));
    ASSERT_TRUE(part && paper && close) << where;
    const Bitmap shot = TakeScreenshot();
    const auto channel = [](uint32_t pixel, int shift) { return static_cast<int>(pixel >> shift & 0xFF); };
    constexpr int kMostDifference = 3;
    std::optional<uint32_t> backdrop;
    int seen = 0, differing = 0;
    for (int y = static_cast<int>(part->min.y); y < static_cast<int>(part->max.y); ++y) {
      for (int x = static_cast<int>(part->min.x); x < static_cast<int>(part->max.x); ++x) {
        const Vec2 point(x + 0.5f, y + 0.5f);
        if (paper->Contains(point) || close->Contains(point) || y < 0 || y >= shot.height) continue;
        const uint32_t pixel = shot.At(x, shot.height - 1 - y);
        if (!backdrop) backdrop = pixel;
        ++seen;
        differing += std::ranges::any_of(std::array{0, 8, 16}, [&](int shift) {
          return std::abs(channel(pixel, shift) - channel(*backdrop, shift)) > kMostDifference;
        });
      }
    }
    EXPECT_GT(seen, 0) << where << ": nothing of it stands beside the window in front";
    EXPECT_EQ(differing, 0) << where << " shows through, " << differing << " of " << seen << " pixels";
  }

  static EndlessLevelManager& Endless() { return *G::EndlessLevelManager; }
  static int64_t Count(CurrencyType type) { return G::playerCurrencyService->GetCount(type); }
  // An endless level that started an hour ago and ends in 30 hours, at the given spa.
  static void ScheduleEndless(int spa) {
    RunEndlessLevelEvent();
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
  // Today's reward stays due while the streak can be kept, so the missed mark must leave it readable.
  static void ExpectTheMissedMarkClearsItsReward(const std::string& markName) {
    const Ref<SceneObject> mark = OnScreen::Find(markName);
    ASSERT_TRUE(mark) << markName;
    const auto markRect = OnScreen::RectOf(mark);
    const auto rewardRect = OnScreen::RectOf(mark->Parent()->FindDescendant("DayReward"));
    ASSERT_TRUE(markRect && rewardRect);
    EXPECT_TRUE(markRect->min.y >= rewardRect->max.y || markRect->max.y <= rewardRect->min.y ||
                markRect->min.x >= rewardRect->max.x || markRect->max.x <= rewardRect->min.x)
        << "the missed mark lies over the day's reward in " << markName;
  }
  // The first spa passed whose tools the endless level's window offers.
  static int SpaWithTools() {
    for (int spa = 0; spa < 6; ++spa) {
      if (!G::dbService->GetToolStationUpgradePriceDBList(spa).empty()) return spa;
    }
    return -1;
  }
};

// The tools are paid in the cash of the map being played, so their prices show that map's coin: copper on the second.
TEST_P(SideEventWindowsTest, TheEndlessLevelsToolsArePricedInTheCoinOfTheMapBeingPlayed) {
  const int spa = SpaWithTools();
  ASSERT_GE(spa, 0);
  ScheduleEndless(spa);
  G::sagaMapService->SetSagaMapId(2);
  Detach(G::uiRoot->ShowEndlessLevelPreLevelPopup({}, {}));
  Play("until EndlessLevelPreLevelPopup\nwait 2");
  int prices = 0;
  for (const auto& image : OnScreen::Find("EndlessLevelPreLevelPopup")->GetComponentsInChildren<Image>()) {
    if (image->Owner()->name != "PriceCoin" || !image->Owner()->ActiveInHierarchy()) continue;
    ++prices;
    EXPECT_EQ(image->sprite ? image->sprite->name : "", "currency_coins_1_1");
  }
  EXPECT_GT(prices, 0);
  Pictured("endless_tools_second_map");
  // The second map's spa has a long name, which once shrank past reading on its pill.
  for (const int height : {768, WindowLimits::kLeastHeight}) {
    Screen::Resize(WindowLimits::kLeastWidth, height);
    Play("wait 0.5");
    EXPECT_THAT(TextsTooSmall(OnScreen::Find("EndlessLevelPreLevelPopup")), testing::IsEmpty()) << height;
  }
  Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
}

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
  // The spa's name, long in French, stays on its picture.
  const Ref<SceneObject> spaPicture = OnScreen::Find("EndlessLevelPreLevelPopup/imgSpa");
  ASSERT_TRUE(spaPicture);
  const auto name = OnScreen::RectOf(spaPicture->Parent()->FindDescendant("txtSpaName")->Parent());
  const auto picture = OnScreen::RectOf(spaPicture);
  ASSERT_TRUE(name && picture);
  EXPECT_TRUE(name->min.x >= picture->min.x && name->max.x <= picture->max.x)
      << "the spa's name is wider than its picture";
  Pictured("endless_pre_level_tools");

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

// Two tools' names side by side read at one size: "ペットフィーダー" shrank to four fifths of "清掃スタッフ" beside it,
// a name too long for its line where it could take two.
TEST_P(SideEventWindowsTest, TheEndlessLevelsToolsNamesReadAtOneSize) {
  for (const int spa : {3, 4, 16}) {
    ScheduleEndless(spa);
    Detach(G::uiRoot->ShowEndlessLevelPreLevelPopup({}, {}));
    Play("until EndlessLevelPreLevelPopup\nwait 2");
    std::vector<std::pair<std::string, float>> names;
    for (const auto& text : OnScreen::Find("EndlessLevelPreLevelPopup")->GetComponentsInChildren<Text>()) {
      if (text->Owner()->name == "nameLabel" && ScreenSpace::IsVisible(text->Owner()))
        names.emplace_back(text->GetText(), text->DrawnFontSize());
    }
    ASSERT_EQ(names.size(), 2u) << "spa " << spa;
    EXPECT_FLOAT_EQ(names[0].second, names[1].second) << names[0].first << " beside " << names[1].first;
    Play("tap EndlessLevelPreLevelPopup/btnClose\nuntil-gone EndlessLevelPreLevelPopup\nwait 1");
  }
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
  EXPECT_FALSE(Overlap("EndlessLevelChestClaim/Lid", "EndlessLevelChestClaim/Ribbon")) << "the lifted lid is hidden";
  Pictured("endless_chest_claim");
  Play("tap endlessChestClaim\nuntil-gone EndlessLevelChestClaim\nwait 1");
  EXPECT_FALSE(Sees("EndlessLevelChestClaim")) << "both milestones open one chest";
  EXPECT_EQ(Count(CurrencyType::Coins) - coins, 500) << "paid once";
  Pictured("endless_pre_level_after_chest");

  // Opened again with no new points, it shows the bars as they are and plays nothing.
  Play("tap EndlessLevelPreLevelPopup/btnClose\nuntil-gone EndlessLevelPreLevelPopup\nwait 1");
  Detach(G::uiRoot->ShowEndlessLevelPreLevelPopup({}, {}));
  Play("until EndlessLevelPreLevelPopup\nwait 1.1");
  EXPECT_EQ(FlyingPoints(), 0);
  EXPECT_FLOAT_EQ(popup->endlessLevelRewardViews[1]->imgBar->fillAmount, 1);
  EXPECT_FLOAT_EQ(popup->endlessLevelRewardViews[2]->imgBar->fillAmount, 0.04f);
  Play("wait 2");
  EXPECT_FALSE(Sees("EndlessLevelChestClaim"));
}

TEST_P(SideEventWindowsTest, TheEndlessLevelsBadgeTeaserAndRulesTellOfTheEvent) {
  ScheduleEndless(1);
  G::lobbyUI->SetupBadges();
  Play("wait 2");
  EXPECT_TRUE(Sees("endlessLevelButton"));
  Pictured("endless_lobby_badge");
  EXPECT_FALSE(Overlap("endlessLevelButton", "playButton"));
  // It stands as low as Play: at level 140 the next chest and its "9/10" stand just above it, whole, rather than
  // faded under it.
  const auto badge = OnScreen::RectOf(G::lobbyUI->endlessLevelHUD->Owner());
  ASSERT_TRUE(badge);
  for (const auto& page : G::sagaMapWindow->mapScroller->views) {
    for (const auto& chest : page->ChestViews) {
      if (!chest->amountPanel || !chest->amountPanel->ActiveInHierarchy()) continue;
      const Rect count = ScreenSpace::RectOf(chest->amountPanel);
      const bool meets = count.max.x > badge->min.x && badge->max.x > count.min.x && count.max.y > badge->min.y &&
                         badge->max.y > count.min.y;
      EXPECT_FALSE(meets) << "chest " << chest->chestId << "'s count under the badge";
    }
  }
  // The pass's time left and the score race's beside it, both as long as they get ("27日 23時間", "1日 23時間").
  const Ref<SceneObject> passTime = OnScreen::Find("spa_pass_badge/timerPanelObject");
  const Ref<SceneObject> race = OnScreen::Find("dollarDashBadgeButton");
  ASSERT_TRUE(passTime && race);
  const auto passChip = OnScreen::RectOf(passTime->Children().front());
  const auto raceChip = OnScreen::RectOf(race->Parent()->FindDescendant("Label")->Parent());
  ASSERT_TRUE(passChip && raceChip);
  EXPECT_TRUE(passChip->max.x < raceChip->min.x || raceChip->max.x < passChip->min.x ||
              passChip->max.y < raceChip->min.y || raceChip->max.y < passChip->min.y)
      << "the pass's time left touches the race's";
  G::uiRoot->ShowEndlessLevelTeaserPopup();
  Play("until EndlessLevelTeaserPopup\nwait 1");
  // The days left point up at the time left they tell of, clear of it, and not down at the way in.
  const auto teaser = G::uiRoot->endlessLevelTeaserPopup.IfOpen();
  ASSERT_TRUE(teaser);
  const auto tail = OnScreen::RectOf(teaser->Owner()->FindDescendant("Tail"));
  const auto timer = OnScreen::RectOf(teaser->txtTimer->Owner()->Parent());
  const auto play = OnScreen::RectOf(teaser->btnPlay->Owner());
  ASSERT_TRUE(tail && timer && play);
  EXPECT_TRUE(timer->min.x < tail->Center().x && tail->Center().x < timer->max.x) << "the tail points aside";
  EXPECT_LE(tail->max.y, timer->min.y) << "the tail runs into the time left";
  EXPECT_GT(tail->min.y, play->max.y) << "the tail points at the way in";
  Pictured("endless_teaser");
  Play("tap btnClose\nuntil-gone EndlessLevelTeaserPopup");
  G::uiRoot->ShowEndlessLevelInfoPopup();
  Play("until EndlessLevelInfoPopup\nwait 1");
  Pictured("endless_rules");
  Play("tap endlessInfoClose\nuntil-gone EndlessLevelInfoPopup");
}

TEST_P(SideEventWindowsTest, ThePassItsPremiumPurchaseAndItsRewardWindow) {
  Play("tap spaPassBadge\nuntil SpaPassWindow\nwait 2");
  // The list opens on the tier after the last one done, in its middle; tier 0, the first to claim, shows whole.
  int rowsSeen = 0;
  for (const Ref<SceneObject>& row : OnScreen::Find("SpaPassWindow/Content")->Children()) {
    const auto entry = row->GetComponent<SpaPassEntry>();
    if (!entry || !row->ActiveInHierarchy() || entry->GetIndex() > 1) continue;
    ++rowsSeen;
    const auto seen = ScreenSpace::VisibleRectOf(row);
    ASSERT_TRUE(seen) << "tier " << entry->GetIndex();
    EXPECT_NEAR(seen->Height(), ScreenSpace::RectOf(row).Height(), 1) << "tier " << entry->GetIndex() << " is cut";
    for (const char* cellName : {"FreeCell", "PremiumCell"}) {
      const Ref<SceneObject> cell = row->FindDescendant(cellName);
      ASSERT_TRUE(cell);
      const Ref<SceneObject> amount = cell->FindDescendant("rewardContainer")->FindDescendant("amount");
      ASSERT_TRUE(amount);
      const Rect cellRect = ScreenSpace::RectOf(cell), amountRect = ScreenSpace::RectOf(amount);
      const float margin = cellRect.Height() * 0.04f;
      EXPECT_TRUE(amountRect.min.y >= cellRect.min.y + margin && amountRect.max.y <= cellRect.max.y - margin)
          << "the amount of tier " << entry->GetIndex() << "'s " << cellName << " reaches its cell's edge";
    }
  }
  EXPECT_EQ(rowsSeen, 2);
  // Each track's name stands over its own column of cells.
  for (const auto& [label, cellName] :
       {std::pair{"freePassLabelText", "FreeCell"}, {"paidPassLabelText", "PremiumCell"}}) {
    const auto labelRect = OnScreen::RectOf(OnScreen::Find(std::string("SpaPassWindow/") + label));
    const auto cellRect = OnScreen::RectOf(OnScreen::Find(std::string("SpaPassWindow/") + cellName));
    ASSERT_TRUE(labelRect && cellRect) << label;
    EXPECT_NEAR(labelRect->Center().x, cellRect->Center().x, cellRect->Width() * 0.05f) << label;
  }
  Pictured("spa_pass_window");
  Play("tap SpaPassWindow/purchaseButton\nuntil SpaPassConfirmWindow\nwait 1");
  for (const auto& [width, height] : {std::pair{2436, 1125}, {1218, 562}, {1024, 768}}) {
    Screen::Resize(width, height);
    Play("wait 0.5");
    ExpectBackdropAloneAround("SpaPassConfirmWindow", "SpaPassWindow/Title");
  }
  Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
  Pictured("spa_pass_confirm");
  Play("tap spaPassBuyButton\nuntil StoreSheet\ntap buyButton\nuntil SpaPassAcquiredWindow\nwait 2");
  EXPECT_EQ(Count(CurrencyType::Energy), 8);
  Pictured("spa_pass_acquired");
  Play("tap SpaPassAcquiredWindow/closeButtonOk\nuntil-gone SpaPassAcquiredWindow\nwait 1");
  for (const Ref<UIPopup>& popup : G::popupHandler->OpenPopups()) Detach(popup->Hide());
  Play("wait 1");

  const int64_t gems = Count(CurrencyType::Gems);
  Detach(G::uiRoot->OpenSpaPassClaimRewardsPopup(
      {{PlayerCurrencyContainer::ContainerType::None, 0, {PlayerCurrency::Gems(5), PlayerCurrency::Coins(300)}}}));
  Play("until SpaPassRewardClaimWindow\nwait 2");
  EXPECT_FALSE(Overlap("SpaPassRewardClaimWindow/Ribbon", "congratulationsText"));
  Pictured("spa_pass_reward_claim");
  Play("tap spaPassClaimButton\nuntil-gone SpaPassRewardClaimWindow\nwait 1");
  EXPECT_EQ(Count(CurrencyType::Gems), gems) << "the window shows rewards that were paid when they were claimed";
}

// Near its end, with the premium pass bought: claimed, claimable and locked rows side by side, and the last tier.
TEST_P(SideEventWindowsTest, ThePassNearItsEndWithThePremiumPass) {
  SpaPassService& pass = *G::spaPassService;
  auto& record = G::userData->PlayerSpecialEvents.SpaPass;
  record.Paid = true;
  record.CurrentTier = 28;
  for (int tier = 0; tier < 26; ++tier) {
    record.ClaimedTiersFree.push_back(tier);
    record.ClaimedTiersPaid.push_back(tier);
  }
  record.StartTimestamp = G::time->NowUnixTimeStamp() - 27 * 86400;
  pass.ResetDisplayValues();
  G::spaPassHandler->UpdateBadge();
  Play("wait 1");
  Pictured("spa_pass_badge_late");
  Play("tap spaPassBadge\nuntil SpaPassWindow\nwait 2");
  EXPECT_TRUE(SeesWhole("SpaPassWindow/currentLevelText"));
  Pictured("spa_pass_late");

  // Its last tier reached: the pass is complete.
  Play("tap SpaPassWindow/closeButton\nuntil-gone SpaPassWindow");
  pass.IncreaseProgress(1000);
  ASSERT_TRUE(pass.IsSpaPassCompleted());
  G::spaPassHandler->UpdateBadge();
  Play("wait 1\ntap spaPassBadge\nuntil SpaPassWindow\nwait 3");
  EXPECT_TRUE(SeesWhole("SpaPassWindow/currentLevelText"));
  // Its words in the header keep above the tracks' names, at each screen's shape.
  for (const auto& [width, height] : {std::pair{2436, 1125}, std::pair{1024, 768}}) {
    Screen::Resize(width, height);
    Play("wait 0.5");
    EXPECT_TRUE(Sees("SpaPassWindow/completedPanelText"));
    for (const char* label : {"SpaPassWindow/freePassLabelText", "SpaPassWindow/paidPassLabelText"}) {
      EXPECT_FALSE(Overlap("SpaPassWindow/completedPanelText", label)) << label << " at " << width << "x" << height;
    }
  }
  Pictured("spa_pass_completed");
}

// The lobby's pass badge says "New" when a tier has opened and shows the points a level added flying in; the pass then
// opens on its header's tier upgrade, and the new tier's row is claimable once it has played.
TEST_P(SideEventWindowsTest, ThePassBadgeTellsOfPointsAndANewTierWhichTheWindowPlays) {
  SpaPassService& pass = *G::spaPassService;
  pass.IncreaseProgress(10);
  G::spaPassHandler->UpdateBadge();
  Play("wait 1");
  EXPECT_TRUE(Sees("spa_pass_badge/unseenPanelObject")) << "a tier opened since the pass was last looked at";
  const Ref<SceneObject> badge = OnScreen::Find("spa_pass_badge");
  ASSERT_TRUE(badge);
  const auto view = badge->GetComponent<SpaPassBadgeView>();
  ASSERT_TRUE(view);
  Detach(G::spaPassHandler->TryAnimateBadge(view.Get()));
  Play("wait 0.3");
  EXPECT_TRUE(Sees("spa_pass_badge/addAmountBadge"));
  EXPECT_FALSE(Overlap("spa_pass_badge/addAmountBadge", "spa_pass_badge/Caption")) << "the points fly over the caption";
  Pictured("spa_pass_badge_points");

  Play("wait 2\ntap spaPassBadge\nuntil SpaPassWindow\nwait 0.95");
  Pictured("spa_pass_tier_upgrade");
  Play("wait 2");
  EXPECT_EQ(pass.VisualData.PopupTier, 2);
  EXPECT_TRUE(SeesWhole("SpaPassWindow/currentLevelText"));
  Pictured("spa_pass_after_tier_upgrade");
}

// While the pass runs, the window before a level says what the level adds to it; a tap on the badge, and only on it,
// opens the pass in its place.
TEST_P(SideEventWindowsTest, TheWindowBeforeALevelTellsItsPassPointsAndOpensThePass) {
  Play("tap playButton\nuntil Classic/playButton\nwait 2\nexpect spaPassPoints 10");
  EXPECT_TRUE(SeesWhole("spaPassPoints"));
  for (const char* other : {"Classic/playButton", "managerRoot", "RacePanels", "upgradeButton"}) {
    EXPECT_FALSE(Overlap("spaPassPoints", other)) << other;
  }
  Pictured("prelevel_pass_points");
  const auto badge = OnScreen::RectOf(OnScreen::Find("spaPassPoints"));
  ASSERT_TRUE(badge);
  const Ref<SceneObject> button = OnScreen::Find("spaPassPoints");
  EXPECT_EQ(OnScreen::TapTargetAt(badge->Center()), button);
  EXPECT_NE(OnScreen::TapTargetAt({badge->min.x - 12, badge->Center().y}), button)
      << "taps beside the pill are not its";
  EXPECT_NE(OnScreen::TapTargetAt({badge->Center().x, badge->max.y + 12}), button);
  Play("tap spaPassPoints\nuntil SpaPassWindow\nuntil-gone Classic/playButton");
}

TEST_P(SideEventWindowsTest, TheCalendarsWeekAndWholeCycle) {
  G::userData->DailyCalendarData = {};
  G::dailyCalendarService->InitialCheck();
  Detach(G::dailyCalendarHandler->OpenShortDailyCalendar());
  Play("until DailyShortCalendarWindow\nwait 2");
  EXPECT_FALSE(Overlap("dailyClaimButton", "dailyDoubleButton"));
  Pictured("calendar_week");
  Play("tap dailyAllRewardsButton\nuntil DailyCalendarWindow\nwait 2");
  Pictured("calendar_cycle");
}

// The cycle's last week, on its last day, with the twenty days before it taken.
TEST_P(SideEventWindowsTest, TheCalendarsLastWeek) {
  G::userData->DailyCalendarData = {};
  G::dailyCalendarService->InitialCheck();
  for (int day = 0; day < 20; ++day) {
    ASSERT_TRUE(G::dailyCalendarHandler->TryClaimEntry(day, {})) << day;
    WallClock::Skip(TimeSpan::FromHours(24));
    G::dailyCalendarService->InitialCheck();
  }
  ASSERT_EQ(G::dailyCalendarService->GetShortOffset(), 14);
  Detach(G::dailyCalendarHandler->OpenShortDailyCalendar());
  Play("until DailyShortCalendarWindow\nwait 2");
  EXPECT_TRUE(SeesWhole("dailyClaimButton"));
  Pictured("calendar_last_week");
  Play("tap dailyAllRewardsButton\nuntil DailyCalendarWindow\nwait 2");
  Pictured("calendar_cycle_last_day");
}

// Back three days after a claim, the week offers to keep the streak; and the older day view, which no window
// shows, as it would stand with its own buttons.
TEST_P(SideEventWindowsTest, TheCalendarsBrokenStreakAndTheOlderDayView) {
  G::userData->DailyCalendarData = {};
  G::dailyCalendarService->InitialCheck();
  ASSERT_TRUE(G::dailyCalendarHandler->TryClaimEntry(0, {}));
  WallClock::Skip(TimeSpan::FromHours(72));
  G::dailyCalendarService->InitialCheck();
  Detach(G::dailyCalendarHandler->OpenShortDailyCalendar());
  Play("until DailyShortCalendarWindow\nwait 2");
  EXPECT_TRUE(SeesWhole("dailyKeepStreakButton"));
  ExpectTheMissedMarkClearsItsReward("DailyShortCalendarWindow/Missed");
  Pictured("calendar_keep_streak");
  // The whole cycle's days are shorter, and the first day's claimed mark still leaves its title clear.
  Play("tap dailyAllRewardsButton\nuntil DailyCalendarWindow\nwait 2");
  EXPECT_TRUE(Sees("DailyCalendarWindow/claimed"));
  EXPECT_FALSE(Overlap("DailyCalendarWindow/claimed", "DailyCalendarWindow/titles"));
  ExpectTheMissedMarkClearsItsReward("DailyCalendarWindow/Missed");
  Pictured("calendar_cycle_claimed");
  Play("tap DailyCalendarWindow/closeButton\nuntil-gone DailyCalendarWindow");

  const auto entry = G::asset->GetClonePrefab<DailyCalendarEntry>(AssetPrefabType::PopupItem, "DailyCalendarEntry",
                                                                  G::canvas->Owner(), "prefab");
  ASSERT_TRUE(entry);
  entry->SetUp({1, PlayerCurrency::Gems(5), DailyEntryState::Claimable, [](int) {}, [](int) {}, false, true, false});
  Play("wait 1");
  EXPECT_FALSE(Overlap("dailyEntryClaim", "dailyEntryWatch"));
  Pictured("calendar_older_day");
  Destroy(entry->Owner());
}

// A locked reward of the pass and a chest of the endless level each tell, on a tap, what stands behind them.
TEST_P(SideEventWindowsTest, TheLockedPassRewardsTipAndTheEndlessChestsRewards) {
  Play("tap spaPassBadge\nuntil SpaPassWindow\nwait 2\ntap PremiumCell/LockedButton\nwait 0.3");
  EXPECT_TRUE(Sees("premiumBubble"));
  Pictured("spa_pass_locked_tip");
  Play("tap SpaPassWindow/closeButton\nuntil-gone SpaPassWindow");

  ScheduleEndless(0);
  Detach(G::uiRoot->ShowEndlessLevelPreLevelPopup({}, {}));
  Play("until EndlessLevelPreLevelPopup\nwait 2\ntap Chest\nwait 0.5");
  // Its rewards read on the squarest screen too.
  constexpr float kLeastIconPixels = 32;
  Screen::Resize(1024, 768);
  Play("wait 0.5");
  const Ref<SceneObject> tip = OnScreen::Find("EndlessLevelPreLevelPopup/tooltipView");
  ASSERT_TRUE(tip);
  int icons = 0;
  for (const auto& icon : tip->GetComponentsInChildren<Image>()) {
    const auto rect = OnScreen::RectOf(icon->Owner());
    if (!rect || icon->Owner()->name == "Bubble" || icon->Owner()->name == "Tail") continue;
    ++icons;
    EXPECT_GE(rect->Height(), kLeastIconPixels) << icon->Owner()->Path();
  }
  EXPECT_GT(icons, 0);
  // Each amount stands on its icon's foot, leaving the icon's middle clear.
  int amounts = 0;
  for (const auto& display : tip->GetComponentsInChildren<CurrencyDisplayView>()) {
    const auto icon = OnScreen::RectOf(display->image->Owner());
    const auto amount = OnScreen::RectOf(display->amount->Owner());
    if (!icon || !amount) continue;
    ++amounts;
    const Vec2 middle = icon->Center();
    EXPECT_FALSE(amount->min.x <= middle.x && middle.x <= amount->max.x && amount->min.y <= middle.y &&
                 middle.y <= amount->max.y)
        << display->amount->GetText() << " over its icon's middle";
  }
  EXPECT_GT(amounts, 0);
  Pictured("endless_chest_tip");

  // The first and the last chest's bubbles stand inside the window, their tails still over their chests, on the
  // widest and the squarest screen.
  const auto& chests = G::uiRoot->endlessLevelPreLevelPopup.IfOpen()->endlessLevelRewardViews;
  ASSERT_GE(chests.size(), 2u);
  for (const auto& chest : {chests.front(), chests.back()}) {
    chest->btn->onClick();
    Play("wait 0.5");
    for (const auto& [width, height] : {std::pair{2436, 1125}, std::pair{1024, 768}}) {
      Screen::Resize(width, height);
      Play("wait 0.5");
      const Ref<SceneObject> bubble = chest->tooltipView->Owner()->FindDescendant("Bubble");
      const auto bubbleRect = OnScreen::RectOf(bubble);
      const auto tailRect = OnScreen::RectOf(bubble->Parent()->FindDescendant("Tail"));
      const auto paper = OnScreen::RectOf(OnScreen::Find("EndlessLevelPreLevelPopup/Paper"));
      const auto chestRect = OnScreen::RectOf(chest->btn->Owner());
      ASSERT_TRUE(bubbleRect && tailRect && paper && chestRect) << width << "x" << height;
      EXPECT_GE(bubbleRect->min.x, paper->min.x) << "past the window's left at " << width << "x" << height;
      EXPECT_LE(bubbleRect->max.x, paper->max.x) << "past the window's right at " << width << "x" << height;
      EXPECT_NEAR(tailRect->Center().x, chestRect->Center().x, chestRect->Width() / 4) << width << "x" << height;
    }
  }
}

TEST_P(SideEventWindowsTest, TheMiniGamesOfferRoomAndReward) {
  int stage = 0;
  ASSERT_TRUE(G::miniGameManager->GetCurrentStageConfig(20, stage));
  // The offer comes with the mini game's download, which the developer switch starts.
  Await(G::miniGameManager->DownloadBundles());
  const auto entry = G::uiRoot->miniGameEntryPopup.GetWindow();
  ASSERT_TRUE(entry);
  entry->Setup(*G::miniGameManager->GetCurrentStageConfig(20, stage), stage);
  Detach(entry->Show());
  Play("until MiniGamePopup\nwait 1");
  Pictured("mini_game_offer");
  Detach(entry->Hide());
  Play("wait 1");

  // The stage's lessons are had already (entering the first stage forgets its intro), so that it is played alone.
  Detach(G::sceneLoader->LoadMiniGame(0));
  for (TutorialType lesson :
       {TutorialType::MiniGameIntro, TutorialType::MiniGameCompleted, TutorialType::MiniGameOutro}) {
    G::userData->Tutorial.StartTutorial(lesson);
    G::userData->Tutorial.FinishTutorial(lesson);
  }
  Play("until miniGameConfirm\nwait 1\ntap variant1\nwait 1");
  EXPECT_TRUE(SeesWhole("variant0")) << "the choices stand whole on the screen";
  EXPECT_FALSE(Overlap("variant0", "variant1")) << "the chosen one grows, and still clears its neighbours";
  Pictured("mini_game_room");
  for (int spot = 0; spot < 4; ++spot) Play("tap variant2\nwait 0.5\ntap miniGameConfirm\nwait 3");
  Play("until MiniGameRewardWindow\nwait 2");
  // The window fills the widest screen's height: its ribbon keeps clear of the screen's top and of the chest's lid.
  constexpr float kLeastMarginPixels = 8;
  for (const auto& [width, height] : {std::pair{2436, 1125}, std::pair{1024, 768}}) {
    Screen::Resize(width, height);
    Play("wait 0.5");
    const auto ribbon = OnScreen::RectOf(OnScreen::Find("MiniGameRewardWindow/Ribbon"));
    const auto lid = OnScreen::RectOf(OnScreen::Find("MiniGameRewardWindow/imageChestTop"));
    ASSERT_TRUE(ribbon && lid) << width << "x" << height;
    EXPECT_LE(ribbon->max.y, static_cast<float>(height) - kLeastMarginPixels) << width << "x" << height;
    EXPECT_LE(lid->max.y, ribbon->min.y) << "the lid under the ribbon at " << width << "x" << height;
  }
  Pictured("mini_game_reward");
  Play("tap miniGameRewardClaim\nuntil playButton");
}

// The first stage's lesson speaks over its room.
TEST_P(SideEventWindowsTest, TheMiniGamesFirstLesson) {
  Detach(G::sceneLoader->LoadMiniGame(0));
  Play("until Dialog\nwait 2");
  Pictured("mini_game_lesson");
}

// Every milestone reached and claimed: each chest stands open over a full bar.
TEST_P(SideEventWindowsTest, TheEndlessLevelsWindowWithEveryChestOpened) {
  ScheduleEndless(2);
  Endless().AddMilestonePoints(600);
  Detach(G::uiRoot->ShowEndlessLevelPreLevelPopup({}, {}));
  Play("until EndlessLevelChestClaim\nwait 2");
  // The three milestones' rewards at once, nine of them, all stand inside the window.
  const auto paper = OnScreen::RectOf(OnScreen::Find("EndlessLevelChestClaim/Paper"));
  const Ref<SceneObject> rewards = OnScreen::Find("EndlessLevelChestClaim/Rewards");
  ASSERT_TRUE(paper && rewards);
  ASSERT_GE(rewards->Children().size(), 7u);
  for (const auto& reward : rewards->Children()) {
    const auto rect = OnScreen::RectOf(reward);
    ASSERT_TRUE(rect);
    EXPECT_TRUE(rect->min.x >= paper->min.x && rect->max.x <= paper->max.x && rect->max.y <= paper->max.y)
        << reward->Path() << " stands outside the window";
  }
  Pictured("endless_chest_claim_all");
  Play("tap endlessChestClaim\nuntil-gone EndlessLevelChestClaim\nwait 2");
  EXPECT_TRUE(G::userData->endlessLevelData.hasReachedAllMilestones);
  EXPECT_FALSE(Overlap("toolUpgradeViews", "Chests"));
  Pictured("endless_pre_level_all_chests");
}

// Once the spa rating is open, the endless level's window shows its medal too, and a tap on it opens the rating.
TEST_P(SideEventWindowsTest, TheEndlessLevelsWindowShowsTheSpaRatingsMedal) {
  ScheduleEndless(0);
  OpenTheSpaRating();
  Detach(G::uiRoot->ShowEndlessLevelPreLevelPopup({}, {}));
  Play("until EndlessLevelPreLevelPopup\nwait 2");
  EXPECT_TRUE(Sees("EndlessLevelPreLevelPopup/spaRankMedal/rootMedals"));
  EXPECT_FALSE(Overlap("spaRankMedal", "Boosters"));
  Pictured("endless_pre_level_medal");
  Play("tap spaRankMedal/button\nuntil SpaRankPopup\nuntil-gone EndlessLevelPreLevelPopup");
}

// An endless run, played at its spa with the bot's help.
TEST_P(SideEventWindowsTest, AnEndlessRunInPlay) {
  ScheduleEndless(1);
  Detach(G::uiRoot->ShowEndlessLevelPreLevelPopup({}, {}));
  Play("until EndlessLevelPreLevelPopup\nwait 2\ntap endlessPlayButton\nuntil PauseButton\nplay-for 30");
  Pictured("endless_run");
  // Played on to the clock's end: the result tells how many were served.
  Play("play-for 100\nwait 30\nuntil continueButton\nwait 3");
  Pictured("endless_result");
}

// No coming event teases yet, so the lobby's panel holds the spa pass's badge alone; its teaser opener, were a teaser
// badge tapped, shows the spa rush's coming-soon window.
TEST_P(SideEventWindowsTest, TheBadgePanelMakesNoTeaserAndItsOpenerShowsTheSpaRushToCome) {
  const auto panel = G::lobbyUI->specialEventBadgePanel;
  ASSERT_TRUE(panel);
  EXPECT_FALSE(Sees("spa_rush_teaser_badge"));
  // The teaser's window comes with the spa rush's content.
  Await(G::liveEventManager->DebugStartLiveOps(LiveOpsType::CustomerFrenzy, 86400, "theme1", 0));
  Await(G::loSpaRushManager->CheckSchedule());
  panel->OpenSpaRushTeaser();
  Play("until SpaRushTeaser\nwait 1");
  Pictured("spa_rush_teaser");
  Play("tap spaRushTeaserPlay\nuntil-gone SpaRushTeaser");
}

WINDOW_PICTURES_IN_EACH_LANGUAGE(SideEventWindowsTest);

}  // namespace
