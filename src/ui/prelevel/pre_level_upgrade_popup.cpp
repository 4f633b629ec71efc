#include "ui/prelevel/pre_level_upgrade_popup.h"

#include <regex>

#include "app/g.h"
#include "app/scenes/scene_loader.h"
#include "app/signals/f.h"
#include "assets/asset_manager.h"
#include "commerce/currency/player_currency_service.h"
#include "commerce/shop/shop_opening.h"
#include "data/config/game_config.h"
#include "data/db/db_service.h"
#include "data/db/db_wrapper.h"
#include "data/db/station_rows.h"
#include "data/save/user_data.h"
#include "engine/core/class_registry.h"
#include "engine/motion/animator.h"
#include "engine/motion/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "events/dollar_dash/dollar_dash_badge.h"
#include "events/dollar_dash/dollar_dash_manager.h"
#include "events/spa_rush/lo_spa_rush_badge.h"
#include "events/spa_rush/lo_spa_rush_manager.h"
#include "events/win_streak/lo_win_streak_badge.h"
#include "events/win_streak/lo_win_streak_buff_badge.h"
#include "events/win_streak/lo_win_streak_buff_manager.h"
#include "events/win_streak/lo_win_streak_manager.h"
#include "framework/audio/audio_player.h"
#include "framework/copy/copy_manager.h"
#include "framework/util/number_texts.h"
#include "framework/zoq.h"
#include "meta/saga/saga_map_handler.h"
#include "meta/saga/saga_map_service.h"
#include "meta/upgrades/opened_from.h"
#include "meta/upgrades/upgrade_entry_address.h"
#include "meta/upgrades/upgrade_service.h"
#include "meta/upgrades/upgrade_view_data_comparer.h"
#include "offers/special_offer_data.h"
#include "offers/special_offer_service.h"
#include "services/ads/interstitial_ad_handler.h"
#include "simulation/level/level_data_service.h"
#include "simulation/level/level_data_storage.h"
#include "simulation/level/win_service.h"
#include "simulation/tutorials/tutorial_service.h"
#include "ui/animation/currency_tweens.h"
#include "ui/hub/common_async_tasks.h"
#include "ui/hub/ui_root.h"
#include "ui/in_level/level_goal_items.h"
#include "ui/prelevel/booster_extensions.h"
#include "ui/prelevel/booster_hint_view.h"
#include "ui/prelevel/booster_info_ui.h"
#include "ui/prelevel/booster_selection_item.h"
#include "ui/prelevel/get_more_boosters_window.h"
#include "ui/prelevel/hex_color.h"
#include "ui/prelevel/pre_level_screens.h"
#include "ui/prelevel/pre_level_star_panel_view.h"
#include "ui/prelevel/pre_level_upgrade_entry_view.h"
#include "ui/prelevel/pre_level_window_adapter.h"
#include "ui/widgets/currency_visual_setter.h"
#include "ui/widgets/custom_button.h"
#include "ui/widgets/simple_currency_item.h"

REGISTER_CLASS(PreLevelUpgradePopup, PreLevelScreen);

namespace {

constexpr const char* kAddress = "ui/pre_level_ui";
// The card's height on the widest screens, for which the template lays out the race badges at the foot between the
// manager and the way in. A taller card has room over the way in for the badges at their full size, where their time
// left reads on the squarest screen too: the cards' list then ends above them.
constexpr float kWideCardHeight = 1025;
constexpr float kRaisedBadgesHeight = 250;
constexpr float kRecommendedPointersDrop = 110;  // How far below the cards their pointers to a card out of sight hang.
constexpr float kRaisedBadgesBottom = 196;       // Just over the way in, whose root ends 190 up.
constexpr float kRaisedBadgesRight = -735;       // Over the middle of the way in's root.
constexpr float kRaisedBadgesScale = 1;
constexpr float kReminderDelay = 0.1f;
constexpr float kSnapSeconds = 1;
constexpr float kUnlockPause = 0.5f;
constexpr float kCascadeStep = 0.04f;
constexpr float kTabLeftEdge = 0.15f;

std::optional<int> ParseInt(const std::string& text) {
  if (text.empty() || text.size() > 9 || !std::ranges::all_of(text, [](char c) { return std::isdigit(c); })) {
    return std::nullopt;
  }
  return std::stoi(text);
}

std::string Copy(std::string_view key) { return Zoq::Copy()->GetCopy(key); }

void Paint(Graphic& graphic, const char* hex) {
  if (const auto colour = ParseHexColor(hex)) graphic.color = *colour;
}

void SetSprite(Image& image, const std::string& name) {
  if (const auto sprite = G::asset->GetSprite(name)) image.sprite = sprite;
}

bool IsSpeed(const UpgradeEntryViewData& data) {
  return data.MaxStatsViewData.empty() || data.MaxStatsViewData.front().StatsType != StatsType::Money;
}

}  // namespace

bool PreLevelUpgradePopup::UpgradeWindowTarget::GetKey(const std::string& address, UpgradeWindowTarget& key) {
  key = {};
  const auto entry = UpgradeEntryAddress::Parse(kAddress, address);
  if (!entry) return false;
  key.Tab = entry->station ? PreLevelUpgradeTab::Station : PreLevelUpgradeTab::Item;
  key.Selection = SelectionType::Defined;
  key.EntityType = entry->EntityType;
  key.Level = entry->Level;
  key.UpgradeType = entry->UpgradeType;
  return true;
}

void PreLevelUpgradePopup::OnCreated() {
  PreLevelScreen::OnCreated();
  closeButton->onClick.Add(this, &PreLevelUpgradePopup::OnCloseClicked);
  addGemsButton->onClick.Add(this, [this] {
    Detach(OnClose(true));
    OnShopClicked(ShopTab::Gems);
  });
  stationTabButton->onClick.Add(this, [this] { OnTabClicked(PreLevelUpgradeTab::Station); });
  itemTabButton->onClick.Add(this, [this] { OnTabClicked(PreLevelUpgradeTab::Item); });
  leftTooltipButton->onClick.Add(this, [this] { OnRecommendedTooltipClicked(recommendedItemLeft.Get()); });
  rightTooltipButton->onClick.Add(this, [this] { OnRecommendedTooltipClicked(recommendedItemRight.Get()); });
  boosterHint->UpgradeButton->onClick.Add(this, [this] { boosterHint->HideHint(); });
  stationEntryTemplate->SetActive(false);
  itemEntryTemplate->SetActive(false);
}

void PreLevelUpgradePopup::OnStart() {
  G::currencyTweens->Watch(CurrencyType::Coins, this, [this](int64_t) { RefreshCurrencyTexts(); });
  G::currencyTweens->Watch(CurrencyType::Gems, this, [this](int64_t) { RefreshCurrencyTexts(); });
  G::currencyTweens->ResetAllValues();
}

void PreLevelUpgradePopup::OnDestroyed() { G::tutorialAgentRegistry->Unregister(Ref<Object>(this)); }

void PreLevelUpgradePopup::OnUpdate() {
  PlaceRaceBadges();
  CheckTabsState();
  CheckRecommendedTooltip();
}

void PreLevelUpgradePopup::RefreshCurrencyTexts() {
  coinsText->SetText(PrettyString(G::currencyTweens->GetOrCreateDisplayValue(CurrencyType::Coins).Value.Value()));
  gemsText->SetText(PrettyString(G::currencyTweens->GetOrCreateDisplayValue(CurrencyType::Gems).Value.Value()));
}

void PreLevelUpgradePopup::ShowCurrencyHUD(bool show) { currencyBar->SetActive(show); }

void PreLevelUpgradePopup::PrepareLocation(int location) {
  if (location != windowLocation) ForgetEntries();
}

// Every card in the lists, also one still being drawn for a fill ahead that gave way.
void PreLevelUpgradePopup::ForgetEntries() {
  preLevelUpgradeEntryViewList.clear();
  for (const Ref<SceneObject>& container : {stationContainer, itemContainer}) {
    for (const auto& view : container->GetComponentsInChildren<PreLevelUpgradeEntryView>(true)) Destroy(view->Owner());
  }
  upgradeEntryDatas.clear();
  firstStationEntryView = nullptr;
  firstItemEntryView = nullptr;
  lastAnimatedUnlockedTargetView = nullptr;
}

void PreLevelUpgradePopup::SetBothTexts() {
  upgradeTitleText->SetText(Copy("Popup_Upgrade_Title"));
  upgradeDescText->SetText(Copy("Popup Upgrade Desc Use Gems"));
  upgradeReminderTooltipText->SetText(Copy("Start_Screen_Button_Upgrade_Reminder"));
  stationTabText->SetText(Copy("Start_Screen_Upgrade_Speed"));
  leftTooltipText->SetText(Copy("Popup Ugrade Tag Recommended"));
  rightTooltipText->SetText(Copy("Popup Ugrade Tag Recommended"));
  itemTabText->SetText(Copy("Start_Screen_Upgrade_Revenue"));
}

Task<> PreLevelUpgradePopup::BuildEntries(CancellationToken token, bool untilDrawn) {
  const bool create = upgradeEntryDatas.empty();
  hasRecommended = UpdateEntries();
  co_await SetEntries(create, std::move(token), untilDrawn);
}

// What the screen shows is filled in first, from what holds as it opens; what its opening does that the player or
// the save can see comes after: the card just unlocked shown, the reminder, the races' badges, the chosen booster, the
// booster hint counted as shown.
Task<> PreLevelUpgradePopup::SetUp(PrelevelViewData data, Ref<PreLevelWindowAdapter> adapter,
                                   LevelDifficulty difficulty, bool isRetryLevel, int location,
                                   PreLevelUpgradeTab upgradeTab, OpenedFrom opened, Action onPlayCallback,
                                   Action onCloseCallback) {
  // The opening fills the screen in from what holds now: a fill ahead that has not drawn its cards yet gives way.
  StopFillingAhead();
  leftByTheLastLevel.reset();
  G::tutorialAgentRegistry->Register(Ref<Object>(this));
  OnPlayCallback = std::move(onPlayCallback);
  OnCloseCallback = std::move(onCloseCallback);
  isLoadingScene = false;
  opening = true;
  // Cards drawn ahead spare the opening its frames of drawing them, but not the frame's start from which a cold
  // opening shows: shown from within the frame of the tap, its cards' ribbons would come in a frame ahead of its
  // growing in, where a cold opening's come in with it.
  if (std::exchange(cardsDrawnAhead, false)) co_await NextFrame();
  if (!IsAlive()) co_return;
  co_await Fill(data, adapter, difficulty, location, upgradeTab, opened, {}, false);
  if (!IsAlive()) co_return;
  opening = false;
  StartWhatItsOpeningStarts();
}

bool PreLevelUpgradePopup::FillAhead(PrelevelViewData data, Ref<PreLevelWindowAdapter> adapter,
                                     LevelDifficulty difficulty) {
  const int location = data.LevelInfoData.Location;
  // The lobby does not rest while the screen opens; should it, the opening's cards are never drawn over.
  if (opening || (windowLocation >= 0 && windowLocation != location)) return false;
  StopFillingAhead();
  fillDrawsNewCards = upgradeEntryDatas.empty();
  cardsDrawnAhead = cardsDrawnAhead || fillDrawsNewCards;
  if (!leftByTheLastLevel) {
    leftByTheLastLevel = LeftByALevel{viewData,
                                      hasLevel,
                                      isHardLevel,
                                      selectedBoosters,
                                      closeButtonImage->color,
                                      tutorialDialogue->ActiveSelf(),
                                      tutorialDialogueText->GetText()};
  }
  filling = Fill(data, adapter, difficulty, location, PreLevelUpgradeTab::Station, OpenedFrom::Level,
                 fillingAhead.Token(), true);
  return true;
}

bool PreLevelUpgradePopup::FillingAhead() const { return !filling.IsDone(); }

void PreLevelUpgradePopup::StopFillingAhead() {
  if (!FillingAhead()) return;
  std::exchange(fillingAhead, {}).Cancel();
  filling = {};
  // New cards half drawn are let go, as the screen had none; cards drawn anew are drawn anew again by the opening.
  if (fillDrawsNewCards) {
    ForgetEntries();
    cardsDrawnAhead = false;
  }
}

// Opened for the upgrades alone, the screen shows what the last level that it opened for left on it, and never what a
// fill ahead for the next one did.
void PreLevelUpgradePopup::PutBackWhatTheLastLevelLeft() {
  if (!leftByTheLastLevel) return;
  const LeftByALevel left = *std::exchange(leftByTheLastLevel, std::nullopt);
  viewData = left.viewData;
  hasLevel = left.hasLevel;
  isHardLevel = left.isHardLevel;
  selectedBoosters = left.selectedBoosters;
  closeButtonImage->color = left.closeButtonColour;
  tutorialDialogue->SetActive(left.lessonsNoteShown);
  tutorialDialogueText->SetText(left.lessonsNote);
  for (const Ref<PreLevelUpgradeEntryView>& view : preLevelUpgradeEntryViewList) view->SetDifficultyState(isHardLevel);
}

Task<> PreLevelUpgradePopup::Fill(PrelevelViewData data, Ref<PreLevelWindowAdapter> adapter, LevelDifficulty difficulty,
                                  int location, PreLevelUpgradeTab upgradeTab, OpenedFrom opened,
                                  CancellationToken token, bool ahead) {
  if (coinImage) coinImage->UpdateCashVisuals(false);
  PrepareLocation(location);
  levelTitleBlock->SetActive(true);
  footer->SetActive(true);
  FitBody(true);
  upgradeTitleBlock->SetActive(false);
  upgradeInfoBlock->SetActive(false);

  viewData = data;
  hasLevel = true;
  preLevelWindowAdapter = adapter;
  isHardLevel = difficulty == LevelDifficulty::Hard || difficulty == LevelDifficulty::SuperHard;
  windowLocation = location;
  currentTab = upgradeTab;
  purchaseInProgress = false;
  openedFrom = opened;
  RefreshCurrencyTexts();
  // The manager offer hides the bar and does not always bring it back.
  ShowCurrencyHUD(true);
  scrollView->SetNormalizedPosition(Vec2(0));
  // At the list's start the speed tab leads: a screen filled ahead is laid out before its first frame, which then
  // finds the revenue tab where it stays, and never leads with it.
  UpdateTabsState(PreLevelUpgradeTab::Station);
  recommendedItemLeft = recommendedItemRight = nullptr;
  isShowingLeftRecommendedTooltip = isShowingRightRecommendedTooltip = false;
  glowObject->SetActive(difficulty == LevelDifficulty::SuperHard);

  boosterCaptionText->SetText(Copy("Start_Screen_Booster"));
  playButtonText->SetText(Copy("Start_Screen_Button_Play"));
  objectiveTitleText->SetText(Copy("Start_Screen_Objective"));
  hardLevelRibbonText->SetText(Copy("Start_Screen_Ribbon_Hardlevel"));
  bonusRewardRibbonText->SetText(Copy("Start_Screen_Bonus_Reward_Ribbon"));
  SetBothTexts();
  selectedBoosters.clear();

  // Ahead, the cards are drawn before anything else is made of the screen; an opening has them drawn in its frames.
  co_await BuildEntries(token, ahead);
  if (!IsAlive() || token.IsCancelled()) co_return;
  SetLessonsNote();
  SetRewards();
  ShowGoals();
  starPanel->SetUp(G::sagaMapService->GetPreLevelStarPanelView(viewData.LevelInfoData));
  starPanel->SetBackgroundColor(isHardLevel ? STAR_PANEL_BACKGROUND_COLOR_HARD : STAR_PANEL_BACKGROUND_COLOR_NORMAL);
  for (const Ref<BoosterSelectionItem>& slot : boosterSlots) SetUpBooster(*slot);
  SetupManagerOffer();
  SetDifficultyLook(false);
  // The races' badges keep the points that they first showed, to count up from: their set-up is the opening's, and a
  // fill ahead only dresses them as it will, so that their points and time left are made before Play's frame.
  if (ahead) SetLiveEventBadges(true);
}

void PreLevelUpgradePopup::StartWhatItsOpeningStarts() {
  Detach(TryAnimateUnlock());
  boughtUpgrade = false;
  TryShowUpgradeReminder();
  SetLiveEventBadges(false);
  boosterHint->HideHint();
  Detach(OnBoosterSelection(viewData.BoosterType));
  if (const auto hint = G::boosterService->CanShowBoosterHint(viewData.LevelInfoData)) {
    boosterHint->ShowHint(*hint);
    G::boosterService->BoosterHintShown();
  }
}

// What the last level set up stays: the goals, the boosters and the kept level.
Task<> PreLevelUpgradePopup::SetUp(Ref<PreLevelWindowAdapter> adapter, int location, PreLevelUpgradeTab upgradeTab,
                                   OpenedFrom opened) {
  StopFillingAhead();
  // Opening from here on: a rest at the end of this tap's frame, while the opening waits for the next, fills nothing.
  opening = true;
  if (std::exchange(cardsDrawnAhead, false)) co_await NextFrame();
  if (!IsAlive()) co_return;
  PutBackWhatTheLastLevelLeft();
  ++openedForTheUpgradesAlone;
  if (coinImage) coinImage->UpdateCashVisuals(false);
  PrepareLocation(location);
  upgradeTitleBlock->SetActive(true);
  upgradeInfoBlock->SetActive(true);
  levelTitleBlock->SetActive(false);
  footer->SetActive(false);
  FitBody(false);
  preLevelWindowAdapter = adapter;
  windowLocation = location;
  currentTab = upgradeTab;
  openedFrom = opened;
  purchaseInProgress = false;
  RefreshCurrencyTexts();
  // The manager offer hides the bar and does not always bring it back.
  ShowCurrencyHUD(true);
  scrollView->SetNormalizedPosition(Vec2(0));
  recommendedItemLeft = recommendedItemRight = nullptr;
  isShowingLeftRecommendedTooltip = isShowingRightRecommendedTooltip = false;
  glowObject->SetActive(false);
  SetBothTexts();
  opening = true;
  co_await BuildEntries();
  if (!IsAlive()) co_return;
  opening = false;
  Detach(TryAnimateUnlock());
  boughtUpgrade = false;
  TryShowUpgradeReminder();
  SetDifficultyLook(true);
}

bool PreLevelUpgradePopup::UpdateEntries() {
  UpgradeEntries fresh;
  focusIndex = 0;
  int focus = 0;
  G::upgradeService->FillStationUpgradeEntryViews(fresh, focus, windowLocation, false);
  const auto focused = focus >= 0 && focus < std::ssize(fresh) ? fresh[focus] : nullptr;
  UpgradeViewDataComparer::Instance().Sort(fresh);
  upgradeEntryDatas = std::move(fresh);
  for (int i = 0; i < std::ssize(upgradeEntryDatas); ++i) {
    const auto& entry = upgradeEntryDatas[i];
    if (focused && entry->SortId == focused->SortId && entry->Address.Task == focused->Address.Task &&
        entry->Address.GroupId == focused->Address.GroupId) {
      focusIndex = i;
    }
  }
  return std::ranges::any_of(upgradeEntryDatas, &UpgradeEntryViewData::Recommended);
}

Task<> PreLevelUpgradePopup::SetEntries(bool needsInitialize, CancellationToken token, bool untilDrawn) {
  const Ref<PreLevelUpgradePopup> self = this;
  const auto click = [self](int index, bool recommended, std::function<void(bool)> success) {
    if (self) self->OnUpgradeClicked(index, recommended, std::move(success));
  };
  if (needsInitialize) {
    preLevelUpgradeEntryViewList.clear();
    for (int i = 0; i < std::ssize(upgradeEntryDatas); ++i) {
      const bool speed = IsSpeed(*upgradeEntryDatas[i]);
      const auto view =
          Clone(speed ? stationEntryTemplate : itemEntryTemplate, speed ? stationContainer : itemContainer);
      view->SetActive(true);
      co_await view->SetState(upgradeEntryDatas[i], click, i, false, isHardLevel);
      if (!IsAlive() || token.IsCancelled()) co_return;
      preLevelUpgradeEntryViewList.push_back(view);
      auto& first = speed ? firstStationEntryView : firstItemEntryView;
      if (!first) first = view;
    }
    itemContainer->SetAsLastSibling();
  } else {
    std::vector<AnyTask> drawings;
    for (size_t i = 0; i < preLevelUpgradeEntryViewList.size() && i < upgradeEntryDatas.size(); ++i) {
      drawings.push_back(preLevelUpgradeEntryViewList[i]->Refresh(upgradeEntryDatas[i], isHardLevel));
    }
    // A fill ahead is made once its cards show what they are drawn anew with; an opening shows them meanwhile.
    if (untilDrawn) co_await WhenAll(std::move(drawings));
  }
}

void PreLevelUpgradePopup::OnUpgradeClicked(int index, bool isRecommended, std::function<void(bool)> purchaseSuccess) {
  if (index < 0 || index >= std::ssize(upgradeEntryDatas)) return;
  const auto entry = upgradeEntryDatas[index];
  if (purchaseInProgress || entry->Locked || !G::sagaMapService->IsUpgradesUnlocked() ||
      entry->UpgradeType != UpgradeType::IncreaseLevel) {
    return;
  }
  const StationUpgradeAddress& address = entry->Address;
  G::upgradeService->TryUpgradeStation(address.Location, isRecommended, address.Type, address.Task, address.GroupId,
                                       std::move(purchaseSuccess), openedFrom, false, false);
}

void PreLevelUpgradePopup::TryFinalizePurchase(int location, StationType station, StationTaskType task, int groupId,
                                               std::function<void(bool)> purchaseSuccess) {
  purchaseInProgress = true;
  const GroupData* group = G::upgradeService->GetStationGroupUpgrade(location, station, task, groupId, false);
  const bool max =
      !group || !G::dbService->GetStationUpgradeConfigFrom(location, station, task, groupId, group->Level + 1);
  if (purchaseSuccess) purchaseSuccess(max);
  G::sagaMapService->UpdateLastLocationUpgradeIndex(location);
  UpdateEntries();
  RefreshCurrencyTexts();
  for (size_t i = 0; i < preLevelUpgradeEntryViewList.size() && i < upgradeEntryDatas.size(); ++i) {
    Detach(preLevelUpgradeEntryViewList[i]->SetUp(upgradeEntryDatas[i]));
  }
  purchaseInProgress = false;
  boughtUpgrade = true;
}

void PreLevelUpgradePopup::SetRewards() {
  rewardDataList = G::levelDataService->GetLevelExtraRewards(viewData.LevelInfoData);
  for (size_t i = 0; i < rewardItems.size(); ++i) {
    rewardItems[i]->SetActive(i < rewardDataList.size());
    if (i < rewardDataList.size()) rewardItems[i]->SetUp(rewardDataList[i], false);
  }
  // The ribbon says nothing without rewards beside it.
  bonusRewardRibbonText->SetActive(!rewardDataList.empty());
}

void PreLevelUpgradePopup::DecorateBoosterSlot(BoosterSelectionItem& slot) {
  slot.SetBackgroundColor(isHardLevel ? BOOSTER_BACKGROUND_COLOR_HARD : BOOSTER_BACKGROUND_COLOR_NORMAL);
}

void PreLevelUpgradePopup::SetLiveEventBadges(bool ahead) {
  const AssetManager& assets = *G::asset;
  const bool progressing = G::sagaMapHandler->IsLevelProgressingWinStreakLO(viewData.LevelInfoData);
  // Each badge then decides for itself whether its race has anything to show.
  const auto show = [ahead](const OptionalRef<SceneObject>& root, LiveOpBadge* badge, bool shown) {
    if (root) root->SetActive(shown);
    if (!shown || !badge) return;
    if (ahead) {
      badge->SetupAhead();
    } else {
      badge->Setup(/*isLobbyHUD=*/false);
    }
  };
  show(winStreakBadge, winStreakLOBadge.Get(),
       G::loWinStreakManager->IsLiveOpsAvailable() && progressing &&
           assets.IsLiveOpsBundleLoaded(LiveOpsType::WinStreak));
  show(spaRushBadge, spaRushLOBadge.Get(),
       G::loSpaRushManager->IsLiveOpsAvailable() && assets.IsLiveOpsBundleLoaded(LiveOpsType::CustomerFrenzy));
  show(dollarDashBadge, dollarDashLOBadge.Get(),
       G::DollarDashManager->IsLiveOpsAvailable() && G::DollarDashManager->isEventAvailable &&
           assets.IsLiveOpsBundleLoaded(LiveOpsType::CashFrenzy));
  show(winStreakBuffBadge, winStreakBuffLOBadge.Get(),
       G::loWinStreakBuffManager->IsLiveOpsAvailable() && progressing &&
           assets.IsLiveOpsBundleLoaded(LiveOpsType::WinStreakBuff));
}

void PreLevelUpgradePopup::OnBoosterHintClicked(Boost type) {
  boosterHint->HideHint();
  ClickSlotsOf(type);
}

void PreLevelUpgradePopup::OnBoosterPurchased(Boost boost) {
  PreLevelScreen::OnBoosterPurchased(boost);
  RefreshCurrencyTexts();
}

void PreLevelUpgradePopup::TryShowUpgradeReminder() {
  const UpgradeService& upgrades = *G::upgradeService;
  const LevelInfoData level = viewData.LevelInfoData;
  // Opened for upgrades before any level, there is no level to remind of.
  if (!hasLevel) return;
  if (upgrades.HasUpgradableStations(level.Location) && level == upgrades.forceAdvertiseUpgradeOnLevel &&
      std::ranges::count(upgrades.currentSessionUpgrade, level) == 0) {
    Detach(ShowUpgradeReminder());
  }
}

Task<> PreLevelUpgradePopup::ShowUpgradeReminder() {
  co_await CommonAsyncTasks::Delay(kReminderDelay);
  if (!IsAlive()) co_return;
  if (reminderAnimator->Owner()->ActiveInHierarchy()) reminderAnimator->SetTrigger("Show");
  if (G::audioPlayer) G::audioPlayer->PlayClip(AudioType::prelevel_upgrade_reminder);
}

void PreLevelUpgradePopup::SetDifficultyLook(bool normalLookOnly) {
  const bool hard = !normalLookOnly && isHardLevel;
  const std::string suffix = hard ? "-hard" : "";
  SetSprite(*backgroundImage, "ui_prelevel_image_bg" + suffix);
  SetSprite(*innerContainerBackground, "ui_prelevel_image_container_bg" + suffix);
  SetSprite(*stationTabImage, "ui_prelevel_image_tab" + suffix);
  SetSprite(*itemTabImage, "ui_prelevel_image_tab" + suffix);
  if (normalLookOnly) return;
  titleText->SetText(G::levelDataService->GetLevelTitle(viewData.LevelInfoData));
  hardLevelRibbon->SetActive(isHardLevel);
  SetSprite(*missionPanelBackground, "ui_prelevel_image_mission_bg" + suffix);
  Paint(*closeButtonImage, hard ? CLOSE_BUTTON_COLOR_HARD : CLOSE_BUTTON_COLOR_NORMAL);
}

void PreLevelUpgradePopup::OnCloseClicked() {
  Detach(OnClose(true));
  if (OnCloseCallback) OnCloseCallback();
}

Task<> PreLevelUpgradePopup::OnClose(bool dequeueLobby) {
  if (boughtUpgrade) G::interstitialAdHandler->TryStartInterstitialFlow("CloseUpgradeMenu", [] {});
  if (isLoadingScene || !preLevelWindowAdapter) co_return;
  co_await preLevelWindowAdapter->CloseAnimation();
  if (!IsAlive() || !preLevelWindowAdapter) co_return;
  if (dequeueLobby) F::LobbyDequeue();
  Detach(preLevelWindowAdapter->Hide());
}

void PreLevelUpgradePopup::OnShopClicked(ShopTab shopTab) {
  F::OpenShop(shopTab, ShopSource::Gem, TrackingShopOpenSource::prelevel_top_bar, OpenShopReason::Upgrade, {},
              openedFrom, false, windowLocation, ShopType::PreShop, hasRecommended);
}

// --- Navigation

Ref<SceneObject> PreLevelUpgradePopup::ContainerOf(PreLevelUpgradeTab tab) const {
  return tab == PreLevelUpgradeTab::Item ? itemContainer : stationContainer;
}

void PreLevelUpgradePopup::UpdateTabsState(PreLevelUpgradeTab upgradeTab) {
  currentUpgradeTab = upgradeTab;
  stationTabActive->SetActive(upgradeTab == PreLevelUpgradeTab::Station);
  itemTabActive->SetActive(upgradeTab == PreLevelUpgradeTab::Item);
}

void PreLevelUpgradePopup::OnTabClicked(PreLevelUpgradeTab upgradeTab) {
  UpdateTabsState(upgradeTab);
  const auto& first = upgradeTab == PreLevelUpgradeTab::Item ? firstItemEntryView : firstStationEntryView;
  if (first) Detach(SnapTo(first->Owner(), true, false));
}

// Beside a level's goals the cards keep to the right; on their own they take the whole card, with even margins.
void PreLevelUpgradePopup::FitBody(bool besideLevel) {
  const Vec2 min = screenBody->OffsetMin();
  const Vec2 max = screenBody->OffsetMax();
  if (!bodyLeftBesideLevel) bodyLeftBesideLevel = min.x;  // As the template placed it, before the first fit.
  screenBody->SetOffsets({besideLevel ? *bodyLeftBesideLevel : -max.x, min.y}, max);
}

void PreLevelUpgradePopup::PlaceRaceBadges() {
  const Ref<SceneObject> row = footer->FindDescendant("RaceBadges");
  const Ref<SceneObject> card = screenBody->Parent();
  if (!row || !card) return;
  // Without a level there is no way in to stand over, and the cards reach down to the foot.
  const bool raised =
      footer->ActiveSelf() && card->Size().y - kWideCardHeight >= kRaisedBadgesHeight + kRecommendedPointersDrop;
  if (badgesRaised == raised) return;
  badgesRaised = raised;
  if (!badgesAtFoot) {
    badgesAtFoot = Placement{row->AnchorMin(),        row->AnchorMax(),  row->Pivot(),
                             row->AnchoredPosition(), row->LocalScale(), screenBody->OffsetMin().y};
  }
  const Vec2 bodyMax = screenBody->OffsetMax();
  if (!raised) {
    row->SetAnchors(badgesAtFoot->anchorMin, badgesAtFoot->anchorMax);
    row->SetPivot(badgesAtFoot->pivot);
    row->SetAnchoredPosition(badgesAtFoot->position);
    row->SetLocalScale(badgesAtFoot->scale);
    screenBody->SetOffsets({screenBody->OffsetMin().x, badgesAtFoot->bodyFoot}, bodyMax);
    return;
  }
  row->SetAnchors({1, 0}, {1, 0});
  row->SetPivot({0.5f, 0});
  row->SetAnchoredPosition({kRaisedBadgesRight, kRaisedBadgesBottom});
  row->SetLocalScale({kRaisedBadgesScale, kRaisedBadgesScale, 1});
  screenBody->SetOffsets(
      {screenBody->OffsetMin().x, kRaisedBadgesBottom + kRaisedBadgesHeight + kRecommendedPointersDrop}, bodyMax);
}

void PreLevelUpgradePopup::CheckTabsState() {
  // The revenue section leads once its start has passed the middle of the screen.
  const float start = itemContainer->WorldCorners()[0].x;
  const auto wanted = start < 0 ? PreLevelUpgradeTab::Item : PreLevelUpgradeTab::Station;
  if (wanted != currentUpgradeTab) UpdateTabsState(wanted);
}

void PreLevelUpgradePopup::CheckRecommendedTooltip() {
  bool left = false, right = false;
  const float body = screenBody->Position().x;
  for (const Ref<PreLevelUpgradeEntryView>& view : preLevelUpgradeEntryViewList) {
    if (!view || !view->IsRecommended()) continue;
    const Vec3 point = view->Owner()->Position();
    const bool inView = ScreenSpace::Contains(scrollView->viewport, ScreenSpace::ToScreen(view->Owner(), point));
    left = left || (!inView && point.x < body);
    if (left && !inView && point.x < body) recommendedItemLeft = view;
    right = right || (!inView && point.x > body);
    if (right && !inView && point.x > body) recommendedItemRight = view;
  }
  const auto follow = [](bool wanted, bool& showing, Animator& animator,
                         OptionalRef<PreLevelUpgradeEntryView>& target) {
    if (wanted == showing) return;
    showing = wanted;
    if (animator.Owner()->ActiveInHierarchy()) animator.SetTrigger(wanted ? "Show" : "Hide");
    if (!wanted) target = nullptr;
  };
  follow(left, isShowingLeftRecommendedTooltip, *leftTooltipAnimator, recommendedItemLeft);
  follow(right, isShowingRightRecommendedTooltip, *rightTooltipAnimator, recommendedItemRight);
}

void PreLevelUpgradePopup::OnRecommendedTooltipClicked(Ref<PreLevelUpgradeEntryView> targetView) {
  if (targetView) Detach(SnapToRecommended(targetView));
}

void PreLevelUpgradePopup::OnBuyManagerClicked() {
  G::uiRoot->ShowPremiumManagerOfferAllPackPopup(managerOfferTargetIndex, false, -1, false);
  ShowCurrencyHUD(false);
}

Task<> PreLevelUpgradePopup::SnapToRecommended(Ref<PreLevelUpgradeEntryView> targetView) {
  co_await SnapTo(targetView->Owner(), true, true);
  if (targetView) targetView->ShowRecommendedAnimation();
}

Task<> PreLevelUpgradePopup::SnapTo(Ref<SceneObject> target, bool animate, bool toCenter) {
  Layout::Rebuild(scrollView->Owner());
  if (animate) {
    const Vec2 from = scrollView->NormalizedPosition();
    const Vec2 to = CalculateFocusedScrollPosition(target, toCenter);
    const Ref<ScrollView> view = scrollView;
    co_await Tweens::Value(this, 0, 1, kSnapSeconds, [view, from, to](float t) {
      if (view) view->SetNormalizedPosition(from + (to - from) * t);
    }).SetEase(Ease::OutExpo);
    co_return;
  }
  const Ref<PreLevelUpgradePopup> self = this;
  co_await Until([self] { return !self || self->Owner()->ActiveInHierarchy(); });
  if (IsAlive() && target) scrollView->SetNormalizedPosition(CalculateFocusedScrollPosition(target, toCenter));
}

Vec2 PreLevelUpgradePopup::CalculateFocusedScrollPosition(const Ref<SceneObject>& item, bool toCenter) const {
  const SceneObject& content = *scrollView->content;
  const Vec2 centre = item->LocalRect().Center();
  const Vec3 world = item->TransformPoint(Vec3(centre, 0));
  const Vec3 local = content.InverseTransformPoint(world);
  const Vec2 size = content.Size();
  return CalculateFocusedScrollPosition(Vec2(local) + size * content.Pivot(), toCenter);
}

Vec2 PreLevelUpgradePopup::CalculateFocusedScrollPosition(Vec2 focusPoint, bool toCenter) const {
  const SceneObject& content = *scrollView->content;
  const Vec3 scale = content.LocalScale();
  const Vec2 contentSize = content.Size() * Vec2(scale);
  const Vec2 viewport = content.Parent()->Size();
  Vec2 position = scrollView->NormalizedPosition();
  if (contentSize.x > viewport.x && scrollView->horizontal) {
    const float k = toCenter ? 0.5f : kTabLeftEdge;
    position.x = std::clamp((focusPoint.x * scale.x - k * viewport.x) / (contentSize.x - viewport.x), 0.0f, 1.0f);
  }
  if (contentSize.y > viewport.y && scrollView->vertical) {
    position.y = std::clamp((focusPoint.y * scale.y - 0.5f * viewport.y) / (contentSize.y - viewport.y), 0.0f, 1.0f);
  }
  return position;
}

Task<> PreLevelUpgradePopup::TryAnimateUnlock() {
  Ref<PreLevelUpgradeEntryView> target;
  for (const auto& view : preLevelUpgradeEntryViewList) {
    if (view && view->isRecentlyUnlocked) {
      target = view;
      break;
    }
  }
  if (!target || target == lastAnimatedUnlockedTargetView.Get()) co_return;
  lastAnimatedUnlockedTargetView = target;
  unlocking_ = true;
  target->SetLocked(true);
  co_await CommonAsyncTasks::Delay(kUnlockPause);
  if (!target || !IsAlive()) {
    unlocking_ = false;
    co_return;
  }
  co_await SnapTo(target->Owner(), true, true);
  unlocking_ = false;
  if (!target) co_return;
  target->SetLocked(false);
  target->PlayAppearAnimation();
}

Task<> PreLevelUpgradePopup::TryAnimateUpgradeEntries(CancellationToken token) {
  co_await CommonAsyncTasks::Delay(kCascadeStep, token);
  std::vector<Ref<PreLevelUpgradeEntryView>> views;
  for (const auto& container : {stationContainer, itemContainer}) {
    for (const auto& view : container->GetComponentsInChildren<PreLevelUpgradeEntryView>()) views.push_back(view);
  }
  std::ranges::stable_sort(views, {}, [](const Ref<PreLevelUpgradeEntryView>& view) { return view->GetIndex(); });
  for (const Ref<PreLevelUpgradeEntryView>& view : views) {
    if (view) view->PlayAppearAnimation();
    co_await CommonAsyncTasks::Delay(kCascadeStep, token);
  }
}

// --- Tutorials

// Before level 8, the scroll to the station just unlocked takes the first card out of the list's view, the massage
// bed's, which the lesson of the upgrades names and points at: its cut-out and finger stood over the goals and the
// boosters' "i" where the card had gone. Brought back into view once that scroll is over, it is pointed at where it
// shows.
Task<> PreLevelUpgradePopup::BringIntoSight(Ref<SceneObject> target) {
  const Ref<PreLevelUpgradePopup> self = this;
  co_await Until([self] { return !self || !self->unlocking_; });
  if (!self || !target || !target->IsChildOf(scrollView->content)) co_return;
  const Rect view = ScreenSpace::RectOf(scrollView->viewport), card = ScreenSpace::RectOf(target);
  constexpr float kRounding = 1;
  if (glm::all(glm::greaterThanEqual(card.min, view.min - kRounding)) &&
      glm::all(glm::lessThanEqual(card.max, view.max + kRounding)))
    co_return;
  co_await SnapTo(target, true, true);
}

bool PreLevelUpgradePopup::CanMatch(const std::string& address) const { return address.starts_with(kAddress); }

bool PreLevelUpgradePopup::IsOpen(const std::string& address) const {
  return address == kAddress && Owner()->ActiveInHierarchy();
}

Task<Ref<SceneObject>> PreLevelUpgradePopup::GetTarget(std::string address) {
  const std::string root(kAddress);
  // A target asked for while the window opens is given where the window comes to rest.
  const auto settle = [this] {
    if (preLevelWindowAdapter && preLevelWindowAdapter->IsWindowAnimating()) preLevelWindowAdapter->SetDefaultAnim();
  };
  if (address == root + "/play") {
    settle();
    co_return playButton->Owner()->Parent();
  }
  if (address.starts_with(root + "/star/")) {
    settle();
    const auto star = ParseInt(address.substr(root.size() + 6));
    co_return star ? starPanel->GetStarSceneObject(*star - 1) : nullptr;
  }
  if (address == root + "/root_manager") {
    settle();
    co_return managerSpotlight;
  }
  if (address == root + "/close") co_return closeButton->Owner()->Parent();
  if (address == root + "/station/focus") {
    for (const auto& view : ContainerOf(currentTab)->GetComponentsInChildren<PreLevelUpgradeEntryView>()) {
      if (view->GetIndex() == focusIndex) co_return view->TutorialHighlight();
    }
    co_return nullptr;
  }
  UpgradeWindowTarget target;
  if (UpgradeWindowTarget::GetKey(address, target)) {
    for (const auto& view : ContainerOf(target.Tab)->GetComponentsInChildren<PreLevelUpgradeEntryView>()) {
      if (view->IsTarget(target.UpgradeType, target.Level, target.EntityType)) co_return view->TutorialHighlight();
    }
  }
  Boost boost = Boost::None;
  if (GetTutorialBoostType(address, boost)) {
    settle();
    for (const Ref<BoosterSelectionItem>& slot : boosterSlots) {
      if (slot->BoosterType == boost) co_return slot->TutorialHighlight();
    }
  }
  co_return nullptr;
}
