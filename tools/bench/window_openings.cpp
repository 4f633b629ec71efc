/*
 * Lists many of the game's windows, each with a level to open it at, its name and a function that
 * opens it directly, without the taps that lead there. Building the list touches no game state;
 * the functions reach the game's services through G when they are called, so a game has to be
 * running by then. Short openings stand in the rows, and longer ones, which start an event, change
 * the player's data or look for something to sell, are functions of their own. Some return without
 * a window when they find nothing to show. What an opening writes to the game is not undone here.
 */
#include "bench/window_openings.h"

#include "app/g.h"
#include "app/game_support.h"
#include "app/rate_us_handler.h"
#include "app/signals/f.h"
#include "commerce/currency/currency_display_data.h"
#include "commerce/currency/player_currency_container.h"
#include "commerce/shop/shop_button_data.h"
#include "commerce/shop/shop_opening.h"
#include "commerce/shop/shop_service.h"
#include "commerce/store/iap_source_reason.h"
#include "data/config/game_config.h"
#include "data/db/db_service.h"
#include "data/db/db_wrapper.h"
#include "data/db/saga_rows.h"
#include "data/liveevents/live_event_manager.h"
#include "data/liveevents/live_event_types.h"
#include "data/save/cloud_save_handler.h"
#include "data/save/home_decor_data.h"
#include "data/save/user_data.h"
#include "events/bingo/bingo_handler.h"
#include "events/bingo/bingo_info_window.h"
#include "events/card_collection/card_collection_handler.h"
#include "events/card_collection/collection_chest_type.h"
#include "events/daily_calendar/daily_calendar_handler.h"
#include "events/dollar_dash/dollar_dash_manager.h"
#include "events/lottery_wheel/lottery_wheel_handler.h"
#include "events/spa_pass/spa_pass_confirm_window.h"
#include "events/spa_rush/lo_spa_rush_manager.h"
#include "events/time_limited_spa/time_limited_spa_conversion_claim_popup.h"
#include "events/time_limited_spa/time_limited_spa_intro_popup.h"
#include "events/time_limited_spa/time_limited_spa_manager.h"
#include "events/time_limited_spa/time_limited_spa_offer_popup.h"
#include "events/win_streak/lo_win_streak_buff_manager.h"
#include "events/win_streak/lo_win_streak_start_end_popup.h"
#include "framework/time_manager.h"
#include "meta/collection_book/collection_book_manager.h"
#include "meta/collection_book/collection_book_regular_view.h"
#include "meta/home_decor/home_decor_manager.h"
#include "meta/saga/chapter_reward_window.h"
#include "meta/saga/chapter_service.h"
#include "meta/saga/chapter_unlock_window.h"
#include "meta/saga/saga_map_handler.h"
#include "meta/saga/saga_map_service.h"
#include "meta/saga/spa_rank_open_source.h"
#include "meta/upgrades/opened_from.h"
#include "meta/upgrades/upgrade_service.h"
#include "offers/no_ads/ad_break_popup.h"
#include "offers/no_ads/ads_offer_view_data.h"
#include "offers/offer_handler.h"
#include "offers/piggy_bank/piggy_ui_helper.h"
#include "offers/piggy_bank/piggy_unlocked.h"
#include "offers/special_offer_data.h"
#include "offers/special_offer_service.h"
#include "offers/thematic_offer_manager.h"
#include "services/ads/ad_for_reward_window.h"
#include "services/ads/interstitial_ad_handler.h"
#include "services/tracking/tracking_handler.h"
#include "simulation/level/win_condition_manager.h"
#include "simulation/stations/station_type.h"
#include "social/invite_friends_handler.h"
#include "social/social_handler.h"
#include "social/teams/teams_main_view.h"
#include "ui/hub/ui_manager.h"
#include "ui/hub/ui_root.h"
#include "ui/in_level/helper.h"
#include "ui/lobby/lobby_ui.h"
#include "ui/lobby/location_complete_ui.h"
#include "ui/lobby/spa_rush/spa_rush_window.h"
#include "ui/lobby/win_streak/win_streak_info_window.h"
#include "ui/near_miss/more_customers_special_offer.h"
#include "ui/popups/force_quit_popup.h"
#include "ui/popups/generic_reward_handler.h"
#include "ui/popups/load_data_popup.h"
#include "ui/popups/no_internet_reason.h"
#include "ui/prelevel/booster_selection_item.h"
#include "ui/results/level_reward_window.h"

namespace {

// As the book's first customer is tapped.
void OpenFirstCustomerDetail() {
  // Looks at the first group alone, so a book whose first group is empty opens nothing even if a
  // later group has customers. The check also guards front(), which must not be called on an empty
  // group.
  const auto& groups = G::collectionBookManager->GetGroupedCustomers();
  if (groups.empty() || groups.begin()->second.empty()) return;
  G::uiRoot->ShowCollectionBookRegularDetailPopup(CollectionBookRegularViewMode::Customer,
                                                  groups.begin()->second.front().db->prefabKey, false);
}

// As a gift box on the map shows what it holds.
Task<> OpenChapterReward() {
  // Depends on the level data having a box to find from kLateLevel; without one the task ends here
  // and no window shows.
  const auto box = G::dbService->GetSagaLevelBoxFrom(kLateLevel);
  if (!box) co_return;
  const auto window = G::uiRoot->ChapterRewardUi.GetWindow();
  // Waits until the rewards are set up before showing, so the window does not come up half filled.
  // The other awaited pairs of SetUp and Show below keep the same order.
  co_await window->SetUp(box->rewards);
  co_await window->Show();
}

// Some gems, as a window that shows what was won is given them.
std::vector<PlayerCurrencyContainer> Won() { return {{.Items = {PlayerCurrency::Gems(10)}}}; }

// The unit for the events' lengths: a race is started for 86,400 seconds, a win streak buff for
// two days, 172,800, and the Black Friday theme is set from one day before now to one day after.
constexpr int64_t kDaySeconds = 86400;

// A race's own window opens only while the race is on, as the local schedule would have it on its day.
Task<> OpenSpaRush() {
  // Each step is awaited before the next: the event has to be started before the race's manager
  // checks its schedule, and that check has to be over before the popup is asked for.
  co_await G::liveEventManager->DebugStartLiveOps(LiveOpsType::CustomerFrenzy, kDaySeconds, "theme1", 0);
  co_await G::loSpaRushManager->CheckSchedule();
  co_await G::uiRoot->ShowLOSpaRushPopup(true);
}

Task<> OpenWinStreakBuff() {
  co_await G::liveEventManager->DebugStartLiveOps(LiveOpsType::WinStreakBuff, 2 * kDaySeconds, "theme1", 0);
  co_await G::loWinStreakBuffManager->CheckSchedule();
  co_await G::uiRoot->ShowLOWinStreakBuffPopup(true, false);
}

// The event spa's offer has a window for each of its three tiers.
void OpenTimeLimitedSpaOffer(int tier) {
  // The window's call takes no tier, so the tier goes through the event's shared offer data and
  // must be written first. It is not put back afterwards, so it stays at the last value set here
  // until the game changes it.
  TimeLimitedSpaManager::OfferData().tier = tier;
  G::uiRoot->ShowSpecialOfferTimeLimitedSpa();
}

// As the out-of-gems flow offers its single pack.
void OpenGemsPack() {
  // The pack is looked up by the id in the game's config. When the shop has no view data for that
  // id nothing opens, which also keeps the dereference valid.
  if (const auto pack = G::shopService->GetGemsPopupViewData(G::gameConfig->outOfGemsPriorityConfig.gemsPackId))
    Detach(G::uiRoot->ShowGemsPackSinglePopup(*pack));
}

// As the advert handler tells the player of an interstitial; the advert itself is not played.
void OpenAdBreak() {
  const auto popup = G::uiRoot->adBreakPopup.GetWindow();
  popup->Setup([] {});
  Detach(popup->Show());
}

// As buying coins in the shop asks first; the purchase is not made.
void OpenPurchaseConfirm() {
  // The shop fills the list in place; its first coin row supplies product, currency and price
  // together, so the three belong to one another. With no coin rows nothing opens.
  std::vector<ShopButtonData> rows;
  G::shopService->FillShopData(rows, ProductType::Coins);
  if (!rows.empty())
    F::OpenPurchaseConfirmation(rows.front().ProductId, rows.front().Currency, rows.front().PriceData, [] {});
}

// The no-ads offer is sold from the first interstitial on, as the advert handler counts them.
void OpenAdsOffer() {
  AdData& ads = G::userData->AdData;
  // Raises the count to at least one without lowering it: 0 becomes 1, 7 stays 7. This and the
  // unlock flag are written to the player's data before the view data is asked for, and nothing
  // here resets them afterwards.
  ads.InterstitialAdsTotal = std::max(ads.InterstitialAdsTotal, 1);
  ads.InterstitialUnlocked = true;
  if (const auto viewData = G::interstitialAdHandler->GetAdsOfferViewData(false))
    Detach(G::uiRoot->OpenAdsOfferPopup(*viewData));
}

// What the event's leftover coins became, as the event's end shows it.
Task<> OpenTimeLimitedSpaConversionClaim() {
  const auto window = G::uiRoot->timeLimitedSpaConversionClaimPopup.GetWindow();
  // The single reward of 10 gems goes through the event manager first, which turns it into the
  // form that this window's SetUp takes.
  co_await window->SetUp(TimeLimitedSpaManager::GetRewardDisplayData({PlayerCurrency::Gems(10)}));
  co_await window->Show();
}

// The event spa's pre-level window opens on its current level, the first for a player who has not begun.
void OpenTimeLimitedSpaPreLevel() {
  // A reference, so the raised level is written to the player's data and not to a copy: 0 becomes
  // 1, while a player already on level 4 stays there.
  int& level = G::userData->timeLimitedSpaData.currentLevel;
  level = std::max(level, 1);
  F::OpenTLSPreLevel({}, {});
}

// As signing in finds a cloud save beside this device's: here the device's own, on both sides.
void OpenLoadData() {
  // Needs the social and tracking handlers already set up, as it goes straight through their
  // pointers.
  const CloudSaveHandler& cloud = *G::gameSupport->socialHandler->cloudSaveHandler;
  // Taken once and passed for both sides, so the two saves that the popup is given are the same.
  const CloudSaveSnapshot local = cloud.CreateCloudSaveSnapshot(*G::gameSupport->trackingHandler->trackingData);
  G::uiRoot->OpenLoadDataPopup(local, local, nullptr);
}

// A window that no slot of the window hub holds is cloned from its template as a slot would clone it.
template <class T>
Ref<T> WindowOutsideTheHub(const char* name, const char* bundle = "prefab") {
  // The slot lives only for this call, so the caller has to keep the returned Ref while it sets
  // the window up. The clone is given the hub's own parent. T must be the type of window that the
  // named template holds.
  AddressableUI<T> slot{name, G::uiRoot->parent, bundle};
  return slot.GetWindow();
}

// The next manager on sale, with its tier of a pack of three.
std::optional<OfferViewData> NextManager(int tier) {
  // The service picks the manager and fills the offer, and the handler then turns that offer into
  // what a window shows at the given tier. The handler is asked only when the service succeeds, so
  // it never gets an offer that was not found; a failure of either gives an empty result.
  SpecialOfferData offer;
  OfferViewData view;
  if (!G::specialOfferService->GetNextManagerToOffer(false, offer) ||
      !G::offerHandler->GetSpecialOfferViewData(offer, tier, view, false))
    return std::nullopt;
  return view;
}

// Differs from NextManager in where the tier comes from: here the service is given it to fill
// along with the bundle, and the same tier then goes to the handler. The 0 is just a starting
// value.
std::optional<OfferViewData> NextManagerBundle() {
  SpecialOfferData bundle;
  int tier = 0;
  OfferViewData view;
  if (!G::specialOfferService->GetNextManagerBundleToOffer(false, bundle, tier, -1) ||
      !G::offerHandler->GetSpecialOfferViewData(bundle, tier, view, false))
    return std::nullopt;
  return view;
}

// The pack shown alone and the pack beside the bundle both use this tier, so a change here moves
// both.
constexpr int kManagerPackTier = 2;

// The single manager's window sells it for gems and, when its offer has one, for money.
void OpenManagerOffer() {
  // Passes the offer itself and not view data, so no tier is chosen here. With no manager left to
  // offer nothing opens.
  SpecialOfferData offer;
  if (G::specialOfferService->GetNextManagerToOffer(false, offer))
    G::uiRoot->ShowPremiumManagerOfferPopup(offer, false);
}

void OpenManagerPack() {
  if (const auto pack = NextManager(kManagerPackTier)) G::uiRoot->ShowPremiumManagerOfferPackPopup(*pack, false);
}

// The bundle of managers, beside the next single manager's pack, as the lobby offers them together.
void OpenManagerComboPack() {
  // Both are looked up before anything is shown, since the popup takes the two at once; if either
  // is missing no window opens, even though the other could be sold.
  const auto bundle = NextManagerBundle();
  const auto pack = NextManager(kManagerPackTier);
  if (bundle && pack) G::uiRoot->ShowPremiumManagerOfferBundlePopup(*bundle, *pack);
}

// The manager offers wear their Black Friday look while that theme runs, as the live-ops schedule has it at the end of
// November.
Task<> StartBlackFriday() {
  // Fills a schedule entry by hand and puts it straight into the list of active offers. The
  // manager's check comes last, because it has to find the finished entry in that list.
  auto theme = std::make_shared<LiveEventScheduleConfig>();
  theme->liveEventType = std::string(LiveEventManager::LIVE_EVENT_THEMATIC_OFFER);
  theme->themeId = ThematicOfferManager::THEMATIC_OFFER_BLACK_FRIDAY;
  // Now lies in the middle of a two-day span, so the theme is within its time whatever the real
  // date: with now at 1,000,000 it runs from 913,600 to 1,086,400.
  theme->startTimeInSec = G::time->NowUnixTimeStamp() - kDaySeconds;
  theme->endTimeInSec = G::time->NowUnixTimeStamp() + kDaySeconds;
  // Nothing here takes the entry out again, so each Black Friday opening in the same game adds one
  // more.
  G::liveEventManager->activeThematicOffers.push_back(theme);
  co_await G::ThematicOfferManager->CheckThematicOfferEvent();
}

// The theme's check is over before the window opens, so the window is made with the theme already
// looked up. The parameter is a plain function pointer, which the coroutine copies into its frame;
// it carries no captures that could go out of scope while the task is suspended.
Task<> OpenBlackFriday(void (*open)()) {
  co_await StartBlackFriday();
  open();
}

// Takes the chapter as the saga data counts locations: its row passes spa(late) - 1, which undoes
// the 1 that spa adds.
Task<> OpenChapterUnlock(int chapter) {
  const auto window = G::uiRoot->ChapterUnlockUi.GetWindow();
  co_await window->SetUp(chapter);
  co_await window->Show();
}

Task<> OpenLocationComplete(int level) {
  const auto window = G::uiRoot->LocationComplete.GetWindow();
  co_await window->SetUp({.Level = level});
  co_await window->Show();
}

Task<> OpenWinStreakInfo() {
  const auto window = G::uiRoot->WinStreakInfo.GetWindow();
  // Fixed sample figures, given directly and not read from the player's streak, so the window gets
  // the same bonuses on each run.
  co_await window->SetUp({.ExtraPatienceSeconds = 5, .ExtraIncomeMultiplier = 0.2, .ItemStationTimeDecrease = 0.1});
  co_await window->Show();
}

void OpenLevelReward() {
  const auto window = G::uiRoot->LevelRewardWindow.GetWindow();
  // Two kinds of reward make the window lay out more than one item. SetUp is not awaited here,
  // unlike in the openings above, so this can be a plain function that hands just Show to Detach.
  window->SetUp({PlayerCurrency::Gems(10), PlayerCurrency::Coins(500)});
  Detach(window->Show());
}

// The special event's ladder of three tiers, the first climbed, as its race would show it.
void OpenSpecialSpaRush() {
  const auto window = WindowOutsideTheHub<SpaRushWindow>("SpaRushWindow");
  std::vector<SpaRushRewards> tiers;
  // The goals rise, and 200 points lie past the first, 100, and short of the second, 300.
  // CurrentTier 1 and EventCompleted false have to agree with that: 350 points would need tier 2,
  // and 600 a finished event.
  for (const int64_t goal : {100, 300, 600}) tiers.push_back({.Points = goal, .Rewards = {}});
  window->SetUp({.CurrentTier = 1, .EventCompleted = false, .Points = 200, .Rewards = std::move(tiers)});
  Detach(window->Show());
}

void OpenTimeLimitedSpaOfferNote() {
  const auto window = WindowOutsideTheHub<TimeLimitedSpaOfferPopup>("TimeLimitedSpaOfferPopup");
  window->Setup();
  Detach(window->Show());
}

}  // namespace

// Makes the rows anew on each call and opens nothing. The lambdas that use the locals below
// capture them by value, because those locals are gone by the time an opening is called; captured
// by reference they would be read after their end.
std::vector<DirectOpening> DirectOpenings() {
  // Takes a level counted from one and gives its spa counted from one. The saga service is asked
  // from zero, so level 1 is looked up as 0, and a level whose Location is 4 gives 5. Rows that
  // need the plain Location take the 1 off again.
  const auto spa = [](int level) { return G::sagaMapService->ConvertToLevelInfoData(level - 1).Location + 1; };
  const auto nextMap = [] { return G::sagaMapService->GetCurrentMapId() + 1; };
  // The number of chest rows stands for the last chest's number, counting from one: with 12 rows
  // it is chest 12.
  const auto lastChest = [] { return static_cast<int>(G::dbService->GetSagaChestRewardDBs().size()); };
  // The level decides what the player already has: early serves the windows about a spa or map not
  // yet reached, managers the manager offers and the piggy bank while they are on sale, late the
  // rest.
  const int late = kLateLevel, early = kEarlyLevel, managers = kManagerLevel;
  // Openings that start a task hand it to Detach and do not wait for it, so a window can come up
  // after its opening has returned.
  return {
      {late, "SagaWorldMapWindow", [] { Detach(G::sagaMapHandler->OpenSagaWorldMapPopup()); }},
      {late, "UpgradeWindow",
       [=] { Detach(G::sagaMapHandler->OpenSpaLocationUpgrades(spa(late), OpenedFrom::Building)); }},
      {late, "UpgradeToolDescriptionPopup",
       [] { G::uiRoot->ShowUpgradeToolDescriptionPopup(StationType::CustomerStatusPerfume); }},
      {late, "MapChestWindow", [=] { Detach(G::sagaMapHandler->OpenMapChest(lastChest())); }},
      {late, "MapChestClaim", [=] { Detach(G::sagaMapHandler->OpenSagaChestClaim(lastChest())); }},
      {late, "MapSpaLocationClaim", [=] { Detach(G::sagaMapHandler->OpenSpaLocationClaim(spa(late))); }},
      {late, "MapLevelDoneWindow", [] { G::sagaMapHandler->OpenLevelDone(); }},
      {late, "EndLevelPopup", [] { G::uiRoot->ShowEndLevelPopup(); }},
      {late, "SpaRankPopup", [] { G::uiRoot->ShowSpaRankPopup(SpaRankOpenSource::PreLevel); }},
      {late, "SpaRankInfoPopup", [] { G::uiRoot->ShowSpaRankInfoPopup(); }},
      {late, "CollectionBookPopup", [] { G::uiRoot->ShowCollectionBookPopup(); }},
      {late, "VipInfoPopup", [] { G::uiRoot->ShowCollectionBookVIPInfoPopup(); }},
      {late, "CompensationPopup", [] { G::uiRoot->ShowCompensationPopup(); }},
      {late, "WhatsNewPopup", [] { G::uiRoot->ShowWhatsNewPopup(); }},
      {late, "RateUsWindow", [] { Detach(G::rateUsHandler->ShowRateUsPrompt()); }},
      {late, "ForceQuitPopup", [] { G::uiRoot->ShowForceQuitPopup(ForceQuitPopupState::MultipleSession); }},
      {late, "SpaInfographicWindow", [] { Detach(Scene::FindAll<LobbyUI>().front()->OpenSpaInfographic()); }},
      {late, "CustomerDetailPopup", OpenFirstCustomerDetail},
      {late, "VIPUnlockedPopup", [] { G::uiRoot->ShowVIPUnlockedPopup("Rich"); }},
      {late, "CurrencyExchange",
       [] {
         // The callback takes a currency and does nothing with it, so nothing follows through it
         // from the player's choice.
         G::uiRoot->OpenExchangePopup(
             1000, false, [](PlayerCurrency) {}, TrackingShopOpenSource::shop_icon, OpenShopReason::Upgrade,
             OpenedFrom::Building, 0);
       }},
      {late, "GenericRewardWindow",
       [] {
         Detach(G::genericRewardHandler->OpenGenericRewardWindow({{.Items = {PlayerCurrency::Gems(10)}}}, false));
       }},
      {late, "ChapterRewardWindow", [] { Detach(OpenChapterReward()); }},
      {late, "ItemPartCompletedWindow",
       [] {
         // Both parts are made from this one booster, as numbers 0 and 1, so they belong to the
         // same item.
         const CurrencyType booster = CurrencyType::BoostAssistantSpeed;
         const ItemPartData part{PlayerCurrency::ItemPart(0, booster), PlayerCurrency::ItemPart(1, booster)};
         Detach(G::chapterService->TryShowItemPartsCompleted({part}, "level_box"));
       }},
      {late, "GetMoreBoosters", [] { Detach(BoosterChoice::OfferMore(Boost::AssistantSpeed)); }},
      {late, "SmartUpgradeConfirmPopup",
       [=] {
         // The list is asked for by the location as the saga data counts it, hence the 1 taken off
         // spa.
         G::uiRoot->ShowSmartUpgradeConfirmPopup(G::upgradeService->GetAffordableUpgradeList(spa(late) - 1, false),
                                                 [] {});
       }},
      {late, "PreLevelWindowAdapter",
       [=] { G::sagaMapHandler->OnLevelClicked(G::sagaMapService->ConvertToLevelInfoData(late - 1)); }},
      // The live events, the pass, the cards, the wheel, the bingo, the teams and the offers.
      {late, "SpaPassWindow", [] { Detach(G::uiRoot->OpenSpaPassPopup()); }},
      {late, "SpaPassConfirmWindow", [] { Detach(G::uiRoot->OpenSpaPassConfirmPopup({})); }},
      {late, "SpaPassAcquiredWindow", [] { Detach(G::uiRoot->OpenSpaPassAcquired(IapSourceReason::SPA_PASS)); }},
      {late, "SpaPassRewardClaimWindow", [] { Detach(G::uiRoot->OpenSpaPassClaimRewardsPopup(Won())); }},
      {late, "CardCollectionWindow", [] { G::cardCollectionHandler->OpenCards(); }},
      {late, "SingleCollectionWindow", [] { G::cardCollectionHandler->OpenSingleCollectionWindow(1); }},
      {late, "WildCardInfoWindow", [] { Detach(G::cardCollectionHandler->OpenWildCardInfoPopup(1)); }},
      {late, "CardsClaimWindow",
       [] {
         // Takes the first three cards, so the card table must hold at least three; with fewer the
         // range would run past its end.
         const auto& cards = G::dbService->db->cardDBs;
         G::uiRoot->OpenCardsClaimPopup(CollectionChestType::Common, {cards.begin(), cards.begin() + 3});
       }},
      {late, "CollectionCompletedWindow",
       [] { F::OpenCollectionClaim(G::dbService->db->cardCollectionDBs.front().key, {}); }},
      {late, "CardsChestWindow", [] { Detach(G::uiRoot->OpenCardChestsPopup({}, [](const ShopButtonData&) {})); }},
      {late, "LotteryWheel", [] { Detach(G::lotteryWheelHandler->OpenLotteryWheel()); }},
      {late, "WheelWelcome", [] { G::lotteryWheelHandler->OpenLotteryWheelWelcome(); }},
      {late, "BingoWindow", [] { Detach(G::bingoHandler->OpenBingoPopup()); }},
      {late, "BingoInfoWindow", [] { Detach(G::uiRoot->BingoInfo.GetWindow()->Show()); }},
      {late, "TeamsWindow", [] { Detach(G::uiRoot->Teams.GetWindow()->Open()); }},
      {late, "DailyCalendarWindow", [] { Detach(G::dailyCalendarHandler->OpenFullDailyCalendar()); }},
      {late, "DailyShortCalendarWindow", [] { Detach(G::dailyCalendarHandler->OpenShortDailyCalendar()); }},
      {late, "DollarDashPopup", [] { G::uiRoot->ShowDollarDashPopup(DollarDashReason::Manual); }},
      {late, "DollarDashTeaserPopup", [] { G::uiRoot->ShowDollarDashTeaserPopup(); }},
      {late, "DollarDashInfoPopup", [] { G::uiRoot->ShowDollarDashInfoPopup(); }},
      {late, "SpaRushPopup", [] { Detach(OpenSpaRush()); }},
      {late, "SpaRushInfoPopup", [] { G::uiRoot->ShowLOSpaRushInfoPopup(); }},
      {late, "SpaRushGenericRewardWindow", [] { G::uiRoot->ShowLOSpaRushGenericPrizePopup(Won()); }},
      {late, "SpaRushRewardWindow", [] { G::uiRoot->ShowLOSpaRushGrandPrizePopup(Won()); }},
      {late, "SpaRushRewardClaimWindow",
       [] { Detach(G::uiRoot->ShowLOSpaRushNoGiftBoxPrizePopoup({PlayerCurrency::Gems(10)})); }},
      {late, "WinStreakPopup", [] { Detach(G::uiRoot->ShowLOWinStreakPopup(true)); }},
      {late, "WinStreakInfoPopup", [] { G::uiRoot->ShowLOWinStreakInfoPopup(); }},
      {late, "WinStreakTeaserPopup", [] { G::uiRoot->ShowLOWinStreakStartEndPopup(LOWinStreakPopupMode::Teaser); }},
      {late, "WinStreakRewardWindow", [] { G::uiRoot->ShowLOWinStreakGrandPrizePopup(Won()); }},
      {late, "WinStreakGenericRewardWindow", [] { G::uiRoot->ShowLOWinStreakRegularPrizePopup(Won()); }},
      {late, "LOWinStreakBuffPopup", [] { Detach(OpenWinStreakBuff()); }},
      {late, "LOWinStreakBuffInfoPopup", [] { G::uiRoot->ShowLOWinStreakBuffInfoPopup(); }},
      {late, "EndlessLevelInfoPopup", [] { G::uiRoot->ShowEndlessLevelInfoPopup(); }},
      {late, "EndlessLevelTeaserPopup", [] { G::uiRoot->ShowEndlessLevelTeaserPopup(); }},
      {late, "EndlessLevelPreLevelPopup", [] { Detach(G::uiRoot->ShowEndlessLevelPreLevelPopup({}, {})); }},
      {late, "EndlessLevelChestClaim", [] { Detach(G::uiRoot->ShowEndlessLevelChestClaimPopup({}, 0)); }},
      {late, "MiniGameRewardWindow", [] { G::uiRoot->ShowMiniGameRewardPopup(Won()); }},
      {late, "TimeLimitedSpaIntroPopup", [] { G::uiRoot->OpenTLSIntroPopup(TimeLimitedSpaIntroState::Teaser); }},
      {late, "TimeLimitedSpaInfoPopup", [] { G::uiRoot->ShowTLSInfoPopup(); }},
      {late, "TimeLimitedSpaOutOfTimePopup", [] { F::ShowTimeLimitedSpaOutOfTimePopup(true); }},
      {late, "SpecialOffer_TLS_1", [] { OpenTimeLimitedSpaOffer(1); }},
      {late, "SpecialOffer_TLS_2", [] { OpenTimeLimitedSpaOffer(2); }},
      {late, "SpecialOffer_TLS_3", [] { OpenTimeLimitedSpaOffer(3); }},
      {late, "TimeLimitedSpaConversionClaimPopup", [] { Detach(OpenTimeLimitedSpaConversionClaim()); }},
      {late, "TimeLimitedSpaPreLevelPopup", OpenTimeLimitedSpaPreLevel},
      {late, "TimeLimitedSpaRetryPopup", [] { G::uiRoot->ShowTLSRetryPopup(); }},
      {late, "TimeLimitedSpaDailyIncomePopup", [] { G::uiRoot->ShowTLSDailyIncomePopup([] {}); }},
      {late, "HomeDecorUnlockPopup", [] { G::uiRoot->ShowHomeDecorUnlockPopup(); }},
      {late, "HomeDecorRoomSelectionPopup", [] { G::uiRoot->ShowHomeDecorRoomSelectionPopup(); }},
      {late, "HomeDecorInfoPopup",
       [] { G::uiRoot->ShowHomeDecorInfoPopup(HomeDecorManager::Data().lastUnlockedHouseInfo); }},
      {late, "HomeDecorRoomCompletedPopup",
       [] { Detach(G::uiRoot->ShowHomeDecorRoomCompletedPopup(HomeDecorManager::Data().lastUnlockedHouseInfo, {})); }},
      {late, "AdsOfferWindow", OpenAdsOffer},
      {late, "PurchaseConfirm", OpenPurchaseConfirm},
      {late, "AdForGems", [] { G::uiRoot->ShowAdForGemsWindow(); }},
      {late, "AdForReward", [] { Detach(G::uiRoot->AdForRewardWindow.GetWindow()->Show()); }},
      {late, "PiggyBankInfoPopup", [] { G::uiRoot->ShowPiggyBankInfoPopup(); }},
      {late, "ChainedOfferPopup", [] { G::uiRoot->ShowChainedOfferPopup(); }},
      {late, "ChainedOfferPurchase", [] { Detach(G::uiRoot->ShowChainedOfferPurchasePopup({})); }},
      {late, "ManagerObtainedPopup", [] { G::uiRoot->ShowManagerObtainedPopupSingle(1, false); }},
      {late, "SpecialOffer_ManagerAllPack",
       [] { G::uiRoot->ShowPremiumManagerOfferAllPackPopup(0, false, -1, false); }},
      // The tiered offer is sold from its own badge in the lobby, which only the random taps might find.
      {late, "TieredOfferWindow", [] { Detach(G::offerHandler->OpenSpecialOfferPopup(OccasionType::Tiered, false)); }},
      {late, "ScheduledOfferBuyOneGetTwoPopup", [] { G::uiRoot->ShowScheduledOfferBuyOneGetTwoPopup(); }},
      {late, "ScheduledOfferBoosterPackPopup", [] { G::uiRoot->ShowScheduledOfferBoosterPackPopup(); }},
      {late, "ScheduledOfferFlashSalePopup", [] { G::uiRoot->ShowScheduledOfferFlashSalePopup(); }},
      {late, "ScheduledOfferProgressiveSalePopup", [] { G::uiRoot->ShowScheduledOfferProgressiveSalePopup(); }},
      {late, "ScheduledOfferUpSellPopup", [] { G::uiRoot->ShowScheduledOfferUpSellPopup(); }},
      {late, "ScheduledOfferBuyAllPopup", [] { G::uiRoot->ShowScheduledOfferBuyAllPopup(); }},
      {late, "ScheduledOfferPopcornSalePopup", [] { G::uiRoot->ShowScheduledOfferPopcornSalePopup(); }},
      {late, "ScheduledOfferPurchase",
       [] { Detach(G::uiRoot->ShowScheduledOfferPurchasePopup(ScheduledOfferType::FlashSale, {})); }},
      {late, "OutOfHelperWindow", [] { G::uiRoot->OpenOutOfHelperPopup(Helper::Freeze); }},
      {late, "NoInternetWindow", [] { G::uiRoot->OpenNoInternetPopup(NoInternetReason::NoInternet, [] {}); }},
      // The start's own screens have their popups of no connection and of notice.
      {late, "FrameworkNoInternet", [] { G::ui->QueuePopup(PopupState::NoInternet); }},
      {late, "FrameworkNotice", [] { G::ui->QueuePopup(PopupState::General); }},
      {late, "GemsPackSinglePopup", OpenGemsPack},
      {late, "AdBreakPopup", OpenAdBreak},
      {late, "LoadDataPopup", OpenLoadData},
      {late, "HomeDecorGetDecorationPopup",
       [] { Detach(G::uiRoot->ShowHomeDecorGetDecorationPopup(G::homeDecorManager->GetGachaRewards(2), true)); }},
      // The paths and the won level open these two in a whole run; a run of chosen windows opens them here.
      {late, "ShopWindow",
       [] {
         F::OpenShop(ShopTab::Coins, ShopSource::Cart, TrackingShopOpenSource::shop_icon, OpenShopReason::None, {}, {},
                     false, 0, ShopType::PreShop, false);
       }},
      {late, "Victory", [] { G::winConditionManager->OnDebugVictory(true); }, true},
      // A level given up as lost offers to go on, and sells more customers beside that offer.
      {late, "NearMiss", [] { G::winConditionManager->OnDebugVictory(false); }, true},
      {late, "MoreCustomersSpecialOffer", [] { Detach(G::uiRoot->MoreCustomersSpecialOffer.GetWindow()->Show()); },
       true},
      {late, "InviteFriendsWindow", [] { G::inviteFriendsHandler->OpenFriendsInviteUI(); }},
      {late, "ChapterUnlockWindow", [=] { Detach(OpenChapterUnlock(spa(late) - 1)); }},
      {late, "LocationComplete", [] { Detach(OpenLocationComplete(kLateLevel)); }},
      {late, "LevelRewardWindow", OpenLevelReward},
      {late, "PiggyUnlockedPopup", [] { Detach(G::uiRoot->PiggyUnlockedPopup.GetWindow()->Show()); }},
      {late, "WinStreakInfo", [] { Detach(OpenWinStreakInfo()); }},
      {late, "SpaRushWindow", OpenSpecialSpaRush},
      {late, "TimeLimitedSpaOfferPopup", OpenTimeLimitedSpaOfferNote},
      // The managers are sold until the player has them, so an early player meets their offers; the Black Friday
      // looks come last, as the theme stays on for the rest of that game.
      // The piggy bank sells its gems from level 30 on, while it is not bought.
      {managers, "PiggyWindow",
       [] {
         // The data can come back empty, and then nothing opens.
         if (const auto piggy = G::piggyUiHelper->MainPiggyWindowData(false)) PiggyUiHelper::OpenWindow(*piggy, false);
       }},
      {managers, "SpecialOffer_ManagerNonPack", OpenManagerOffer},
      {managers, "SpecialOffer_ManagerPack", OpenManagerPack},
      {managers, "SpecialOffer_ManagerComboPack", OpenManagerComboPack},
      {managers, "SpecialOffer_ManagerPack_BlackFriday", [] { Detach(OpenBlackFriday(OpenManagerPack)); }},
      {managers, "SpecialOffer_ManagerComboPack_BlackFriday", [] { Detach(OpenBlackFriday(OpenManagerComboPack)); }},
      {managers, "SpecialOffer_ManagerAllPack_BlackFriday",
       [] { Detach(OpenBlackFriday([] { G::uiRoot->ShowPremiumManagerOfferAllPackPopup(1, false, -1, false); })); }},
      {early, "MapSpaLocationLocked", [=] { Detach(G::sagaMapHandler->OpenSpaLockedPopup(spa(early) + 1)); }},
      {early, "PreViewNewMapWindow", [=] { G::sagaMapHandler->OpenMapPreViewPopup(nextMap()); }},
      {early, "UnlockNewMapWindow", [=] { G::sagaMapHandler->OpenNewMapUnlockPopup(nextMap()); }},
  };
}
