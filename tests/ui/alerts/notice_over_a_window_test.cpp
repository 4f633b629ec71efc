// A notice leaves in sight every text, picture, figure and button that the window in front shows, as a lesson's words
// do: each notice that the game tells, over each window it is told over, at the smallest and the widest screen, one of
// 16 by 9 and a taller one, in each language. "Your purchase is waiting for approval" once covered two of the spa
// pass's three benefits and its picture, and a parent's decline the title of a level's intro at 2960 x 1440.
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <functional>
#include <tuple>

#include "app/signals/f.h"
#include "commerce/shop/shop_opening.h"
#include "data/liveevents/live_event_manager.h"
#include "data/save/user_data.h"
#include "drive/on_screen.h"
#include "engine/graphics/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/screen_space.h"
#include "framework/copy/copy_manager.h"
#include "framework/lang_support.h"
#include "framework/time_manager.h"
#include "framework/zoq.h"
#include "meta/upgrades/opened_from.h"
#include "offers/manager_pack_on_sale.h"
#include "offers/no_ads/ads_offer_view_data.h"
#include "offers/offer_view_data.h"
#include "offers/piggy_bank/piggy_service.h"
#include "services/ads/interstitial_ad_handler.h"
#include "social/teams/team_data_store.h"
#include "support/game_test.h"
#include "support/what_windows_show.h"
#include "ui/alerts/alert_ui.h"
#include "ui/alerts/alert_view.h"
#include "ui/hub/popup_handler.h"
#include "ui/hub/ui_root.h"
#include "ui/lobby/lobby_ui.h"
#include "ui/widgets/figure_portrait.h"

namespace {

// Long enough to outlast every look the test takes.
constexpr float kShowSeconds = 60;

// What the store tells of a purchase asked for: waiting for a parent's approval, paid and arriving at the next start,
// not started, not gone through, and declined by the parent.
#define STORE_NOTICES                                                                                 \
  "FloatingText_Purchase_Postponed", "FloatingText_Purchase_Later", "FloatingText_Purchase_TryAgain", \
      "FloatingText_Purchase_Failed", "FloatingText_Purchase_Declined"

// A window that notices are told over: how to open it, and the copy keys of the notices told there. The device's
// notice of a save that failed, and a parent's decline, are told over whatever window stands in front.
struct WindowToldOver {
  const char* name;
  int level;
  std::string open;  // the driver's steps that open it and let it come to rest
  const char* window;
  std::vector<const char*> notices;
  std::function<void()> before = [] {};  // what the game does before the player opens it
};

void PrintTo(const WindowToldOver& told, std::ostream* out) { *out << told.name; }

std::vector<WindowToldOver> WindowsToldOver() {
  const auto managerOnSale = [] {
    if (const auto pack = ManagerPackOnSale()) G::uiRoot->ShowPremiumManagerOfferPackPopup(*pack, false);
  };
  const auto piggyFilled = [] {
    for (int win = 0; win < 12; ++win) G::piggyService->AddVictory();
    G::lobbyUI->SetupBadges();
  };
  const std::string intoALevel = "tap playButton\nuntil PreLevelWindowAdapter/playButton\nwait 1";
  const auto flashSale = [] {
    Detach([]() -> Task<> {
      co_await G::liveEventManager->DebugStartOffer(ScheduledOfferType::FlashSale, 86400, "theme1", 0);
      G::uiRoot->ShowScheduledOfferFlashSalePopup();
    }());
  };
  const auto starterOffer = [] {
    OfferViewData view{.ExpireTime = G::time->NowDateTime().AddSeconds(3600), .OfferId = 182};
    for (const PlayerCurrency& reward : {PlayerCurrency::Gems(500), PlayerCurrency::Coins(15000),
                                         PlayerCurrency{CurrencyType::MoreCustomers, 4}, PlayerCurrency::BoostCoins(4)})
      view.Rewards.push_back({.Currency = reward, .Count = reward.count});
    view.PriceData = {.Price = "$3.99"};
    view.ProductId = "starterpack.0399";
    view.OldPriceData = {.OldPrice = "$4.99", .Discount = 11};
    G::uiRoot->OpenNewStarterOfferPopup(view);
  };
  const auto noAds = [] {
    G::userData->AdData.InterstitialUnlocked = true;
    G::userData->AdData.InterstitialAdsTotal = 1;
    G::popupHandler->ClearPopups();
    if (const auto view = G::interstitialAdHandler->GetAdsOfferViewData(false))
      Detach(G::uiRoot->OpenAdsOfferPopup(*view));
  };
  const auto shortOfGems = [] {
    G::userData->Currencies.Gems = 0;
    F::OpenExchange(150, {}, TrackingShopOpenSource::others, OpenShopReason::Upgrade, OpenedFrom::Building, false, 1);
  };
  const auto noTeamYet = [] { G::teamDataStore->MyTeam = nullptr; };
  return {
      {"SpaPassOffer",
       60,
       "tap spaPassBadge\nuntil SpaPassWindow\nwait 3\ntap SpaPassWindow/purchaseButton\nuntil spaPassBuyButton\nwait "
       "1",
       "SpaPassConfirmWindow",
       {STORE_NOTICES, "Save_CannotWriteNow"}},
      {"SpaPass",
       60,
       "tap spaPassBadge\nuntil SpaPassWindow\nwait 3",
       "SpaPassWindow",
       {"FloatingText_Purchase_Declined", "Save_CannotWriteNow"}},
      {"ManagerPack",
       60,
       "until SpecialOffer_ManagerPack/buyButton\nwait 1",
       "SpecialOffer_ManagerPack",
       {STORE_NOTICES},
       managerOnSale},
      {"ManagerBundle",
       60,
       "tap managerBundleBadge\nuntil bundleSide/buyButton\nwait 1",
       "SpecialOffer_ManagerComboPack",
       {STORE_NOTICES}},
      {"TieredOffer",
       60,
       "tap offerBadge_tiered_spaday\nuntil TieredOfferWindow\nwait 2",
       "TieredOfferWindow",
       {STORE_NOTICES}},
      {"ChainedOffer",
       42,
       "until chainedOfferBadge\nwait 2\ntap chainedOfferBadge\nuntil ChainedOfferPopup/Slot0\nwait 1",
       "ChainedOfferPopup",
       {STORE_NOTICES, "Floatingtxt_ChainedOffer_Locked"}},
      {"Shop",
       60,
       "tap shopButton\nuntil ShopWindow\nwait 1",
       "ShopWindow",
       {STORE_NOTICES, "Popup_Watch_Video_unavailable"}},
      {"PiggyBank",
       31,
       "wait 2\ntap piggyBadgeButton\nuntil PiggyWindow\nwait 1.5",
       "PiggyWindow",
       {STORE_NOTICES, "Alert_PiggyBank_Insufficient"},
       piggyFilled},
      {"Settings",
       30,
       "tap settingsButton\nuntil Settings\nwait 1",
       "Settings",
       {"Popup_DeleteAcc_DataStillOnDevice", "Popup_Account_DataKept", "Popup_CloudSave_CheckFailed",
        "Popup_CloudSave_UploadFailed", "Save_CannotWriteNow", "FloatingText_Purchase_Declined"}},
      {"Support",
       30,
       "tap settingsButton\nuntil Settings\ntap supportButton\nuntil SupportWindow\nwait 1",
       "SupportWindow",
       {"Alert_Support_MessageReady", "FloatingText_Purchase_Declined", "Save_CannotWriteNow"}},
      {"BeforeALevel",
       31,
       intoALevel,
       "PreLevelWindowAdapter",
       {"FloatingText_Purchase_Declined", "Save_CannotWriteNow"}},
      // It goes by itself after three seconds: time for the two notices told over it, alone and together, at each size.
      {"LevelIntro",
       31,
       intoALevel + "\ntap PreLevelWindowAdapter/playButton\nuntil LevelIntro\nwait 0.3",
       "LevelIntro",
       {"FloatingText_Purchase_Declined", "Save_CannotWriteNow"}},
      {"WeeklySale",
       141,
       "until ScheduledOfferFlashSalePopup/btnClose\nwait 1",
       "ScheduledOfferFlashSalePopup",
       {STORE_NOTICES},
       flashSale},
      {"StarterOffer",
       31,
       "until NewStarterOfferPopup/btnBuy\nwait 1",
       "NewStarterOfferPopup",
       {STORE_NOTICES},
       starterOffer},
      {"NoAds", 14, "until AdsOfferWindow/noAdsBuyButton\nwait 1", "AdsOfferWindow", {STORE_NOTICES}, noAds},
      {"GemPack",
       15,
       "until CurrencyExchange/_confirmButton\nwait 1\ntap _confirmButton\nuntil GemsPackSinglePopup/btnBuy\nwait 1.5",
       "GemsPackSinglePopup",
       {STORE_NOTICES},
       shortOfGems},
      {"NearMiss",
       40,
       intoALevel + "\ntap PreLevelWindowAdapter/playButton\nuntil LevelIntro\ntap LevelIntro\nuntil-gone "
                    "LevelIntro\nwait 100\nuntil NearMiss\nwait 2",
       "NearMiss",
       {STORE_NOTICES, "Popup_Watch_Video_unavailable", "Save_CannotWriteNow"}},
      {"Teams",
       40,
       "until teamButton\ntap teamButton\nuntil TeamsWindow\nwait 1",
       "TeamsWindow",
       {"Alert_Teams_LoadFailed", "Alert_Invite_Friends_Sent", "FloatingText_Purchase_Declined", "Save_CannotWriteNow"},
       noTeamYet},
  };
}

constexpr std::pair<int, int> kSizes[] = {{1218, 562}, {2436, 1125}, {1600, 900}, {2960, 1440}};

bool Cover(const Rect& a, const Rect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

std::string Corners(const Rect& rect) {
  return fmt::format("{:.0f},{:.0f} to {:.0f},{:.0f}", rect.min.x, rect.min.y, rect.max.x, rect.max.y);
}

class NoticeOverAWindow : public GameTest, public testing::WithParamInterface<std::tuple<WindowToldOver, LangSupport>> {
 protected:
  void TearDown() override {
    Zoq::Copy()->ChangeLanguage(LangSupport::EN, false);
    Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
  }

  // The notices on the screen leave all that the window shows in sight, each stands whole on the screen, and reads.
  void LeaveTheWindowInSight(size_t told, const std::string& where) {
    const Ref<SceneObject> window = OnScreen::Find(std::get<0>(GetParam()).window);
    ASSERT_TRUE(window) << where;
    const Ref<SceneObject> frame = window->FindDescendant("Frame");
    const auto paper = OnScreen::RectOf(frame && frame->ActiveInHierarchy() ? frame : window);
    ASSERT_TRUE(paper) << where;
    std::vector<std::pair<std::string, Rect>> shown = WhatTheWindowShows(window, *paper);
    for (const auto& figure : window->GetComponentsInChildren<FigurePortrait>()) {
      if (const auto drawn = Sees(figure->Owner()->Path()) ? figure->DrawnRect() : std::nullopt)
        shown.emplace_back("a figure", *drawn);
    }
    // And what it gives the player to press, but for the dim that a tap closes it on.
    for (const auto& button : window->GetComponentsInChildren<Button>()) {
      const auto pressed = OnScreen::RectOf(button->Owner());
      if (pressed && pressed->Height() < Screen::Height() * 0.9f)
        shown.emplace_back("a button " + button->Owner()->name, *pressed);
    }
    const Ref<SceneObject> layer = G::uiRoot->AlertUi.GetWindow()->Owner();
    const auto notices = layer->GetComponentsInChildren<AlertView>();
    ASSERT_EQ(notices.size(), told) << where;
    // Nor does a notice cover another, where some stand apart from the rest.
    std::vector<Rect> rims;
    for (const auto& notice : notices) {
      if (const auto rim = OnScreen::RectOf(notice->Owner()->FindDescendant("Rim"))) {
        for (const Rect& other : rims)
          EXPECT_FALSE(Cover(*rim, other)) << "\"" << notice->Title() << "\" covers another notice, " << where;
        rims.push_back(*rim);
      }
    }
    for (const auto& notice : notices) {
      const auto drawn = OnScreen::RectOf(notice->Owner()->FindDescendant("Rim"));
      ASSERT_TRUE(drawn) << where;
      EXPECT_TRUE(SeesWhole(notice->Owner())) << where;
      for (const auto& [what, rect] : shown)
        EXPECT_FALSE(Cover(*drawn, rect)) << "\"" << notice->Title() << "\" at " << Corners(*drawn) << " covers "
                                          << what << " at " << Corners(rect) << ", " << where;
    }
    // Drawn no smaller than reads on this screen: 12 pixels on one of twice the smallest's density are too small.
    const auto small =
        TextsTooSmall(layer, nullptr, WindowLimits::LeastTextHeightOn(Screen::Width(), Screen::Height()));
    EXPECT_TRUE(small.empty()) << where << ": " << fmt::format("{}", fmt::join(small, ", "));
  }
};

TEST_P(NoticeOverAWindow, LeavesAllThatTheWindowShowsInSight) {
  const auto& [told, language] = GetParam();
  Play(fmt::format("start-at {}\nuntil playButton\nwait 1", told.level));
  Zoq::Copy()->ChangeLanguage(language, false);
  Play("wait 1");
  told.before();
  Play(told.open);
  const Ref<AlertUi> alerts = G::uiRoot->AlertUi.GetWindow();
  const char* folder = std::getenv("SPA_TEST_PICTURES");
  // Each notice alone, then the first two told together, one under the other, and the first three, for which no column
  // of three left room over the smallest screen's shop and tiered offer; they stand side by side there, and beside the
  // manager bundle, whose cards fill its paper, in a narrow column. The chained offer's cards fill its paper too, which
  // leaves a band above it and one beside its timer: there three stand side by side at the least readable size, or,
  // where the longest takes a third line, as on the smallest screen in English, two above it and one beside the timer.
  std::vector<std::vector<const char*>> tellings;
  for (const char* key : told.notices) tellings.push_back({key});
  tellings.push_back({told.notices.at(0), told.notices.at(1)});
  if (told.notices.size() > 2) tellings.push_back({told.notices.at(0), told.notices.at(1), told.notices.at(2)});
  for (const auto& keys : tellings) {
    std::vector<std::string> texts;
    for (const char* key : keys) {
      texts.push_back(Zoq::Copy()->GetCopy(key));
      Detach(alerts->CreateAlert(texts.back(), AlertType::Normal, kShowSeconds, AlertUi::Speaks::OfTheDevice));
    }
    const std::string name = fmt::format("{}", fmt::join(keys, "+"));
    // Looked at once they have popped in, which draws them larger for a moment as it ends.
    Play("wait 0.25");
    for (const auto& [width, height] : kSizes) {
      Screen::Resize(width, height);
      Play("wait 0.15");
      LeaveTheWindowInSight(keys.size(), fmt::format("{} over {} at {}x{}", name, told.name, width, height));
      if (folder && *folder)
        Play(fmt::format("shot {}/notice_over_{}_{}_{}_{}x{}.png", folder, told.name, name, EnumName(language), width,
                         height));
    }
    for (const std::string& text : texts) alerts->RemoveAlert(text);
    Play("wait 0.1");
  }
}

// The notices that stand apart from the rest are the last told, in the order they were told, the earlier above, also
// once another is told: over the smallest screen's chained offer in English the third of three stands apart, and of
// four the fourth, where the third stood apart still and the fourth took its place in the column.
TEST_F(GameTest, TheNoticesApartAreTheLastTold) {
  Screen::Resize(1218, 562);
  Play(
      "start-at 42\nuntil playButton\nwait 1\nuntil chainedOfferBadge\nwait 2\ntap chainedOfferBadge\nuntil "
      "ChainedOfferPopup/Slot0\nwait 1");
  const Ref<AlertUi> alerts = G::uiRoot->AlertUi.GetWindow();
  std::vector<std::string> told;
  size_t parted = 0;
  for (const char* key : {STORE_NOTICES}) {
    told.push_back(Zoq::Copy()->GetCopy(key));
    Detach(alerts->CreateAlert(told.back(), AlertType::Normal, kShowSeconds, AlertUi::Speaks::OfTheDevice));
    Play("wait 0.5");
    std::vector<std::pair<float, std::string>> apart;
    for (const auto& notice : alerts->Owner()->GetComponentsInChildren<AlertView>()) {
      const auto rim = OnScreen::RectOf(notice->Owner()->FindDescendant("Rim"));
      if (rim && notice->Owner()->Parent()->name == "Aside") apart.emplace_back(-rim->max.y, notice->Title());
    }
    std::ranges::sort(apart);
    std::vector<std::string> standing;
    for (const auto& [top, text] : apart) standing.push_back(text);
    const std::vector<std::string> last(told.end() - static_cast<std::ptrdiff_t>(standing.size()), told.end());
    EXPECT_EQ(standing, last) << told.size() << " told";
    parted = std::max(parted, standing.size());
  }
  EXPECT_GT(parted, 0u) << "no notice stood apart";
  Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
}

INSTANTIATE_TEST_SUITE_P(Windows, NoticeOverAWindow,
                         testing::Combine(testing::ValuesIn(WindowsToldOver()),
                                          testing::Values(LangSupport::EN, LangSupport::FR, LangSupport::JA)),
                         [](const auto& info) {
                           return fmt::format("{}_{}", std::get<0>(info.param).name, EnumName(std::get<1>(info.param)));
                         });

}  // namespace

namespace {

// Where the notices stand, as they stand once popped in.
std::vector<Rect> NoticesOnScreen() {
  std::vector<Rect> rims;
  for (const auto& notice : G::uiRoot->AlertUi.GetWindow()->Owner()->GetComponentsInChildren<AlertView>()) {
    if (const auto rim = OnScreen::RectOf(notice->Owner()->FindDescendant("Rim"))) rims.push_back(*rim);
  }
  return rims;
}

bool Moved(const std::vector<Rect>& a, const std::vector<Rect>& b) {
  constexpr float kStill = 2;
  if (a.size() != b.size()) return true;
  for (size_t at = 0; at < a.size(); ++at) {
    if (glm::any(glm::greaterThan(glm::abs(a[at].min - b[at].min), Vec2(kStill))) ||
        glm::any(glm::greaterThan(glm::abs(a[at].max - b[at].max), Vec2(kStill))))
      return true;
  }
  return false;
}

class NoticeAsAWindowOpens : public GameTest, public testing::WithParamInterface<std::pair<int, int>> {
 protected:
  void TearDown() override { Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight); }

  // The notices showing move at most once from the tap that opens a window until it has come to rest and some time
  // after: to their place over it at rest, not after each frame of its opening, where the window grows and a place
  // left of it and one right of it take turns at covering least.
  void MoveOnceAsItOpens(const std::string& tap, const char* window, const std::string& where) {
    std::vector<Rect> was = NoticesOnScreen();
    ASSERT_FALSE(was.empty()) << where;
    Play(tap);
    std::vector<std::string> places;
    constexpr int kFrames = 60;
    for (int frame = 0; frame < kFrames; ++frame) {
      Play("wait 0.017");
      const std::vector<Rect> now = NoticesOnScreen();
      if (Moved(was, now)) places.push_back(fmt::format("{} at frame {}", Corners(now.front()), frame));
      was = now;
    }
    EXPECT_TRUE(Sees(window)) << where;
    EXPECT_LE(places.size(), 1u) << where << ": " << fmt::format("{}", fmt::join(places, "; "));
  }

  // Two notices told at once over the spa pass at rest, as a purchase awaiting a parent's approval is told.
  Ref<AlertUi> TellTwoOverThePassAtRest() {
    const auto [width, height] = GetParam();
    Screen::Resize(width, height);
    Play("start-at 60\nuntil playButton\nwait 2\ntap spaPassBadge\nuntil SpaPassWindow\nwait 3");
    const Ref<AlertUi> alerts = G::uiRoot->AlertUi.GetWindow();
    for (const char* key : {"FloatingText_Purchase_Postponed", "FloatingText_Purchase_Declined"})
      Detach(alerts->CreateAlert(Zoq::Copy()->GetCopy(key), AlertType::Normal, kShowSeconds,
                                 AlertUi::Speaks::OfTheDevice));
    return alerts;
  }
};

TEST_P(NoticeAsAWindowOpens, MovesOnceToItsPlaceOverTheWindowAtRest) {
  const auto [width, height] = GetParam();
  Screen::Resize(width, height);
  Play("start-at 60\nuntil playButton\nwait 2");
  const Ref<AlertUi> alerts = G::uiRoot->AlertUi.GetWindow();
  // A parent's decline and a failed save stay over whatever opens.
  for (const char* key : {"FloatingText_Purchase_Declined", "Save_CannotWriteNow"})
    Detach(
        alerts->CreateAlert(Zoq::Copy()->GetCopy(key), AlertType::Normal, kShowSeconds, AlertUi::Speaks::OfTheDevice));
  Play("wait 0.5");
  const std::string size = fmt::format(" at {}x{}", width, height);
  MoveOnceAsItOpens("tap spaPassBadge", "SpaPassWindow", "the spa pass over the lobby" + size);
  Play("wait 3");
  // A window over another: the pass's confirmation over the pass.
  MoveOnceAsItOpens("tap SpaPassWindow/purchaseButton", "SpaPassConfirmWindow",
                    "the confirmation over the pass" + size);
}

// The notices look for their place as what they keep clear of changes, not in each frame that the window in front
// rests: laid out again in every frame, two of them over the spa pass took a third more of its frames' time. A window
// that moves at rest has them look again, and they keep clear of it where it stands then.
TEST_P(NoticeAsAWindowOpens, LooksForItsPlaceAgainOnlyAsTheWindowMoves) {
  const auto [width, height] = GetParam();
  const Ref<AlertUi> alerts = TellTwoOverThePassAtRest();
  Play("wait 0.5");
  const std::string size = fmt::format(" at {}x{}", width, height);
  const int placed = alerts->Placings();
  Play("wait 1");
  EXPECT_EQ(alerts->Placings(), placed) << "over the pass at rest" << size;

  const std::vector<Rect> before = NoticesOnScreen();
  const Ref<SceneObject> window = OnScreen::Find("SpaPassWindow");
  ASSERT_TRUE(window);
  window->SetLocalPosition(window->LocalPosition() + Vec3(0, -window->Size().y / 4, 0));
  Play("wait 0.5");
  EXPECT_GT(alerts->Placings(), placed) << size;
  const std::vector<Rect> after = NoticesOnScreen();
  EXPECT_TRUE(Moved(before, after)) << size;
  const Ref<SceneObject> frame = window->FindDescendant("Frame");
  const auto paper = OnScreen::RectOf(frame);
  ASSERT_TRUE(paper) << size;
  for (const Rect& notice : after) {
    for (const auto& [what, rect] : WhatTheWindowShows(window, *paper))
      EXPECT_FALSE(Cover(notice, rect)) << "a notice at " << Corners(notice) << " covers " << what << " at "
                                        << Corners(rect) << " over the pass moved down" << size;
  }
  const int moved = alerts->Placings();
  Play("wait 1");
  EXPECT_EQ(alerts->Placings(), moved) << "over the pass moved and at rest" << size;
}

// A window at rest may change what it shows without moving, as a button that appears where the notices stand: they
// look for their place again and keep clear of it, where they stood stale over it while the window stood still.
TEST_P(NoticeAsAWindowOpens, KeepsClearOfWhatAWindowAtRestComesToShowUnderIt) {
  const auto [width, height] = GetParam();
  const Ref<AlertUi> alerts = TellTwoOverThePassAtRest();
  Play("wait 1");
  const std::string size = fmt::format(" at {}x{}", width, height);
  const std::vector<Rect> notices = NoticesOnScreen();
  ASSERT_EQ(notices.size(), 2u) << size;
  // The pass's button comes to stand under the first notice, its paper where it was.
  const Ref<SceneObject> window = OnScreen::Find("SpaPassWindow");
  const Ref<SceneObject> button = OnScreen::Find("SpaPassWindow/purchaseButton");
  ASSERT_TRUE(window && button) << size;
  const auto paper = OnScreen::RectOf(window->FindDescendant("Frame"));
  const auto pressed = OnScreen::RectOf(button);
  ASSERT_TRUE(paper && pressed) << size;
  const Ref<SceneObject> holder = button->Parent();
  const float pixelsPerUnit = ScreenSpace::RectOf(holder).Height() / holder->Size().y;
  const Vec2 by = (notices.front().Center() - pressed->Center()) / pixelsPerUnit;
  button->SetLocalPosition(button->LocalPosition() + Vec3(by, 0));
  Play("wait 0.5");
  const auto moved = OnScreen::RectOf(button);
  ASSERT_TRUE(moved) << size;
  EXPECT_EQ(OnScreen::RectOf(window->FindDescendant("Frame"))->min, paper->min) << size;
  for (const Rect& notice : NoticesOnScreen())
    EXPECT_FALSE(Cover(notice, *moved)) << "a notice at " << Corners(notice) << " covers the button come to "
                                        << Corners(*moved) << " over the pass at rest" << size;
}

INSTANTIATE_TEST_SUITE_P(Sizes, NoticeAsAWindowOpens, testing::ValuesIn(kSizes),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.first, info.param.second); });

}  // namespace
