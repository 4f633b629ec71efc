/*
 * Fills the window before a level and answers its taps and tutorial lookups. SetUp and FillAhead
 * share Fill, which takes texts, sprites, boosters and panels from viewData; SetUp alone goes on
 * to StartWhatItsOpeningStarts, which counts the hint, plays shows and starts the tutorial. Fill
 * leaves its choice of live event panels in eventPanels, which the opening and the lists of what
 * pops in then read. A choice of boosters outlives a visit to the upgrades through
 * cachedSelectedBoosters. Work that waits runs detached, so ShowEventPanel, AnimateMedal and
 * GetTarget check that the window still lives before they go on.
 */
#include "ui/prelevel/prelevel_window.h"

#include "app/g.h"
#include "app/game_support.h"
#include "app/scenes/scene_loader.h"
#include "app/signals/f.h"
#include "assets/asset_manager.h"
#include "commerce/currency/player_currency_service.h"
#include "data/config/game_config.h"
#include "data/db/db_service.h"
#include "data/db/db_wrapper.h"
#include "data/db/station_rows.h"
#include "data/save/user_data.h"
#include "engine/core/class_registry.h"
#include "engine/motion/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/dollar_dash/dollar_dash_lo.h"
#include "events/dollar_dash/dollar_dash_manager.h"
#include "events/spa_pass/spa_pass_service.h"
#include "events/spa_rush/lo_spa_rush_manager.h"
#include "events/spa_rush/spa_rush_lo.h"
#include "events/spa_rush/special_event_point_view.h"
#include "events/win_streak/lo_win_streak_buff_manager.h"
#include "events/win_streak/lo_win_streak_manager.h"
#include "events/win_streak/win_streak_buff_lo.h"
#include "events/win_streak/win_streak_lo.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"
#include "meta/saga/saga_map_handler.h"
#include "meta/saga/saga_map_service.h"
#include "meta/saga/spa_rank_medal.h"
#include "meta/saga/spa_rank_open_source.h"
#include "meta/upgrades/opened_from.h"
#include "meta/upgrades/upgrade_service.h"
#include "meta/upgrades/upgrade_window.h"
#include "offers/special_offer_data.h"
#include "offers/special_offer_service.h"
#include "services/tracking/tracking_handler.h"
#include "simulation/customers/customer_status_manager.h"
#include "simulation/level/level_data_service.h"
#include "simulation/level/win_service.h"
#include "simulation/tutorials/tutorial_service.h"
#include "simulation/tutorials/tutorial_type.h"
#include "ui/hub/common_async_tasks.h"
#include "ui/hub/ui_root.h"
#include "ui/hub/ui_view.h"
#include "ui/in_level/level_goal_items.h"
#include "ui/prelevel/booster_extensions.h"
#include "ui/prelevel/booster_hint_view.h"
#include "ui/prelevel/booster_info_ui.h"
#include "ui/prelevel/booster_selection_item.h"
#include "ui/prelevel/get_more_boosters_window.h"
#include "ui/prelevel/hex_color.h"
#include "ui/prelevel/pre_level_screens.h"
#include "ui/prelevel/pre_level_star_panel_view.h"
#include "ui/prelevel/pre_level_window_adapter.h"
#include "ui/widgets/custom_button.h"
#include "ui/widgets/figure_portrait.h"
#include "ui/widgets/simple_currency_item.h"

REGISTER_CLASS(PrelevelWindow, PreLevelScreen);

namespace {

constexpr const char* kAddress = "ui/pre_level_ui";

bool IsHard(LevelDifficulty difficulty) {
  return difficulty == LevelDifficulty::Hard || difficulty == LevelDifficulty::SuperHard;
}

// A string that ParseHexColor cannot read leaves the graphic's colour as it was.
void Paint(Graphic& graphic, const char* hex) {
  if (const auto colour = ParseHexColor(hex)) graphic.color = *colour;
}

std::string Copy(std::string_view key) { return Zoq::Copy()->GetCopy(key); }

Ref<Sprite> SpriteOrNull(const std::string& name) { return G::asset->GetSprite(name); }

// Without a sprite of that name the image keeps the one it has, rather than going blank.
void SetSprite(Image& image, const std::string& name) {
  if (const auto sprite = SpriteOrNull(name)) image.sprite = sprite;
}

}  // namespace

// The handlers are added here and not in Fill, which runs again for the same window: added there,
// they would pile up with each fill.
void PrelevelWindow::OnCreated() {
  PreLevelScreen::OnCreated();
  closeButton->onClick.Add(this, &PrelevelWindow::OnCloseButton);
  upgradeButton->onClick.Add(this, &PrelevelWindow::OnUpgrade);
  boosterHint->UpgradeButton->onClick.Add(this, [this] {
    boosterHint->HideHint();
    Detach(OnUpgrade());
  });
  boosterHint->BoostHintClicked = [this](Boost boost) {
    boosterHint->HideHint();
    ClickSlotsOf(boost);
  };
  // The reminder to upgrade would lie dimmed under the hint's card, which offers the upgrade itself: it comes once
  // the hint has gone.
  boosterHint->HintHidden = [this] { SetUpgradeButtonData(); };
}

// OnClose unregisters too, but a window can be destroyed without being closed, and the registry
// must not keep an agent that is gone.
void PrelevelWindow::OnDestroyed() { G::tutorialAgentRegistry->Unregister(Ref<Object>(this)); }

void PrelevelWindow::BeforeLevelLoads() { G::tutorialAgentRegistry->Unregister(Ref<Object>(this)); }

void PrelevelWindow::OnBuyManagerClicked() {
  G::uiRoot->ShowPremiumManagerOfferAllPackPopup(managerOfferTargetIndex, false, -1, false);
}

// What the window shows is filled in first, from what holds as it opens; what its opening does that the player or
// the save can see comes after: the hint counted as shown, the panels' and the medal's shows, the lesson it tells.
Task<> PrelevelWindow::SetUp(PrelevelViewData data, Ref<PreLevelWindowAdapter> adapter, LevelDifficulty difficulty,
                             bool isRetryLevel, Action onPlayCallback, Action onCloseCallback) {
  // Registered before the opening starts its tutorial, so that a lesson can already find its
  // targets through GetTarget.
  G::tutorialAgentRegistry->Register(Ref<Object>(this));
  isLoadingScene = false;
  OnPlayCallback = std::move(onPlayCallback);
  OnCloseCallback = std::move(onCloseCallback);
  // Takes the choice that OnUpgrade put by and empties the cache, so it returns for one opening
  // only. With nothing put by, the window opens with no booster selected.
  selectedBoosters = std::exchange(cachedSelectedBoosters, {});
  Fill(data, adapter, difficulty, isRetryLevel);
  StartWhatItsOpeningStarts();
  co_return;
}

// The boosters chosen before the upgrades opened stay for the opening to take.
void PrelevelWindow::FillAhead(PrelevelViewData data, Ref<PreLevelWindowAdapter> adapter, LevelDifficulty difficulty) {
  selectedBoosters = cachedSelectedBoosters;
  // The retry flag matters only to the source that OpenUpgradePopup reports, and SetUp's own Fill
  // writes the real value, so false does here.
  Fill(data, adapter, difficulty, false);
  // Has to follow Fill: the portraits are looked up through eventPanels, which Fill has just
  // rebuilt.
  for (const Ref<FigurePortrait>& portrait : PortraitsThatPopIn()) portrait->MakeOwnFigureAhead();
}

// The order matters. The members come first because the steps below read them. HideHint and
// SetRewards come before SetUpgradeButtonData, which asks whether the hint is shown and whether
// the rewards container is active to place its reminder. ShowGoals comes before
// SetLevelDifficulty, which colours the texts of the goals.
void PrelevelWindow::Fill(PrelevelViewData data, Ref<PreLevelWindowAdapter> adapter, LevelDifficulty difficulty,
                          bool isRetryLevel) {
  viewData = data;
  container = adapter;
  // Needs this-> because the parameter hides the member of the same name; without it the parameter
  // would be assigned to itself.
  this->isRetryLevel = isRetryLevel;
  this->difficulty = difficulty;
  SetDifficultyLook();
  SetCopy();
  boosterHint->HideHint();
  SetLessonsNote();
  SetRewards();
  ShowGoals();
  SetStars();
  SetUpgradeButtonData();
  SetUpBoosters();
  SetUpLiveEventPanels();
  SetSpaPassPoints();
  SetupManagerOffer();
  SetLevelDifficulty();
  SetMedal();
}

void PrelevelWindow::StartWhatItsOpeningStarts() {
  ShowLiveEventPanels();
  Detach(OnBoosterSelection(viewData.BoosterType));
  ShowBoosterHintIfDue();
  // ActiveSelf gives what SetMedal chose, even while the window around the medal is still hidden.
  if (spaRankMedal->Owner()->ActiveSelf()) Detach(AnimateMedal());
  Detach(G::tutorialService->TryStartSpecificTutorial(TutorialType::UpgradeReminder));
}

// The suffix picks the sprite: Hard asks for "prelevel-title-background-hard", SuperHard for the
// name ending in "-superhard", and any other difficulty for the plain name.
void PrelevelWindow::SetDifficultyLook() {
  std::string look;
  if (difficulty == LevelDifficulty::Hard) look = "-hard";
  if (difficulty == LevelDifficulty::SuperHard) look = "-superhard";
  SetSprite(*backgroundImage, "prelevel-background" + look);
  SetSprite(*titleBackgroundImage, "prelevel-title-background" + look);
  glowObject->SetActive(difficulty == LevelDifficulty::SuperHard);
}

void PrelevelWindow::SetCopy() {
  boosterTitleText->SetText(Copy("Start_Screen_Booster"));
  playButtonText->SetText(Copy("Start_Screen_Button_Play"));
  upgradeButtonText->SetText(Copy("Start_Screen_Button_Upgrade"));
  objectiveTitleText->SetText(Copy("Start_Screen_Objective"));
  hardLevelRibbonText->SetText(Copy("Start_Screen_Ribbon_Hardlevel"));
  bonusRewardRibbonText->SetText(Copy("Start_Screen_Bonus_Reward_Ribbon"));
  upgradeTooltipText->SetText(Copy("Start_Screen_Button_Upgrade_Reminder"));
  upgradeTooltipTextLow->SetText(Copy("Start_Screen_Button_Upgrade_Reminder"));
}

void PrelevelWindow::SetStars() {
  starPanel->SetActive(!G::gameConfig->abTestConfig.removeSubLevels);
  if (!G::gameConfig->abTestConfig.removeSubLevels) {
    starPanel->SetUp(G::sagaMapService->GetPreLevelStarPanelView(viewData.LevelInfoData));
  }
}

void PrelevelWindow::SetMedal() {
  const bool medal = G::customerStatusManager->IsVipWinStreakUnlocked();
  spaRankMedal->SetActive(medal);
  if (medal) {
    // The medal is the spa rating's own, with its rank, ring and fill; a tap on it opens the rating.
    spaRankMedal->Setup([weak = Ref<PrelevelWindow>(this)] {
      // The medal holds on to this callback, so it goes through a Ref that is tested first: a tap
      // after the window has gone does nothing.
      if (weak) weak->OnSpaRankMedal();
    });
  }
}

// Counted as shown once it is: the card offers the upgrade itself, so the reminder beside the button gives way.
void PrelevelWindow::ShowBoosterHintIfDue() {
  if (const auto hint = G::boosterService->CanShowBoosterHint(viewData.LevelInfoData)) {
    boosterHint->ShowHint(*hint);
    // Fill ran SetUpgradeButtonData while the hint was still hidden, so a reminder may already be
    // on. Both are put out by hand here, and the HintHidden callback works them out again later.
    upgradeNowBadge->SetActive(false);
    upgradeNowBadgeLow->SetActive(false);
    G::boosterService->BoosterHintShown();
  }
}

void PrelevelWindow::SetRewards() {
  _rewardsData = G::levelDataService->GetLevelExtraRewards(viewData.LevelInfoData);
  // Walks the items, not the rewards, so that items left on by an earlier fill are switched off:
  // with two rewards and three items, items 0 and 1 are set up and item 2 is hidden.
  for (size_t i = 0; i < rewardItems.size(); ++i) {
    rewardItems[i]->SetActive(i < _rewardsData.size());
    if (i < _rewardsData.size()) rewardItems[i]->SetUp(_rewardsData[i], false);
  }
  rewardsContainer->SetActive(!_rewardsData.empty());
}

void PrelevelWindow::SetUpgradeButtonData() {
  const UpgradeService& upgrades = *G::upgradeService;
  const LevelInfoData level = viewData.LevelInfoData;
  const bool unlocked = G::sagaMapService->IsUpgradesUnlocked();
  // A lost level is marked for the prompt even before upgrades open, and the prompt would point at a button that
  // is not there.
  const bool upgradable = unlocked && upgrades.HasUpgradableStations(level.Location);
  // The reminder needs all of these at once: something to upgrade at this location, this very
  // level marked in forceAdvertiseUpgradeOnLevel, no entry for it in currentSessionUpgrade, and no
  // hint on show.
  const bool remind = upgradable && level == upgrades.forceAdvertiseUpgradeOnLevel &&
                      std::ranges::count(upgrades.currentSessionUpgrade, level) == 0 && !boosterHint->IsShown();
  const bool besideRewards = rewardsContainer->ActiveSelf();
  // The two conditions exclude each other on besideRewards, so at most one of the two reminders is
  // on.
  upgradeNowBadge->SetActive(remind && !besideRewards);
  upgradeNowBadgeLow->SetActive(remind && besideRewards);
  bool badge = false;
  if (upgradable) {
    // The test variant decides by what the player can afford. Otherwise the badge shows while the
    // location's index lies below the level's target: index 2 against target 3 shows it, 3 against
    // 3 does not. A level without a row counts as target 0, which no index from 0 up lies below.
    if (G::gameConfig->abTestConfig.activateUpgradeNowShowConditionImprovement) {
      badge = upgrades.CanAffordCurrentRecommendedUpgrade(level.Location);
    } else {
      const auto row = G::sagaMapService->GetLevelData(level);
      badge = G::sagaMapService->lastLocationOpenUpgradeIndex < (row ? row->upgradeTarget : 0);
    }
  }
  upgradeBadge->SetActive(badge);
  upgradeButton->SetActive(unlocked);
}

void PrelevelWindow::SetUpBoosters() {
  for (const Ref<BoosterSelectionItem>& slot : boosterSlots) SetUpBooster(*slot);
}

void PrelevelWindow::SetLevelDifficulty() {
  titleText->SetText(G::levelDataService->GetLevelTitle(viewData.LevelInfoData));
  // Asks the level data rather than the difficulty member. A level without a known difficulty
  // counts as Easy; Hard and SuperHard share the hard colours.
  const bool hard =
      IsHard(G::levelDataService->GetLevelDifficulty(viewData.LevelInfoData).value_or(LevelDifficulty::Easy));
  hardLevelRibbon->SetActive(hard);
  SetSprite(*backgroundImage, hard ? "prelevel-background-hard" : "prelevel-background");
  SetSprite(*innerBackgroundImage, hard ? "ui_prelevel_background_hardlevel" : "prelevel-backround-lighter");
  Paint(*objectiveTitleText, hard ? OBJECTIVE_TITLE_COLOR_HARD : OBJECTIVE_TITLE_COLOR_NORMAL);
  Paint(*boosterTitleText, hard ? BOOSTER_TITLE_COLOR_HARD : BOOSTER_TITLE_COLOR_NORMAL);
  for (const Ref<LevelGoalMinimalisticItem>& goal : goalItems) {
    // A goal item without a Text among its children is passed over.
    if (const auto amount = goal->GetComponentInChildren<Text>()) {
      Paint(*amount, hard ? OBJECTIVE_CONTENT_COLOR_HARD : OBJECTIVE_CONTENT_COLOR_NORMAL);
    }
  }
  Paint(*objectivePanelBackground, hard ? OBJECTIVE_BACKGROUND_COLOR_HARD : OBJECTIVE_BACKGROUND_COLOR_NORMAL);
}

// At most one of the first three shows: each claims the slot before its first wait. Each panel that shows is filled
// in here; it shows, or hides, as the window opens.
void PrelevelWindow::SetUpLiveEventPanels() {
  // Each fill decides afresh: a slot still claimed from the last one would keep out every panel
  // that wants it, and old entries would show their panels twice.
  loContainerActive = false;
  eventPanels.clear();
  const LevelInfoData level = viewData.LevelInfoData;
  const AssetManager& assets = *G::asset;
  const bool progressing = G::sagaMapHandler->IsLevelProgressingWinStreakLO(level);
  // A panel missing from the window is skipped, but one that will not show is still recorded,
  // because ShowLiveEventPanels has to hide it.
  const auto decide = [&]<class Panel>(const OptionalRef<Panel>& panel, bool show, bool claimsSlot) {
    if (!panel) return;
    const bool shows = show && (!claimsSlot || !loContainerActive);
    if (shows && claimsSlot) loContainerActive = true;
    if (shows) panel->SetUpPreLevel();
    eventPanels.push_back({panel.Get(), shows, claimsSlot});
  };
  // The order of these calls is the order of priority. If the win streak and the spa rush both
  // qualify, the win streak claims the slot and the spa rush is recorded with shows false.
  decide(winStreakLO,
         G::loWinStreakManager->IsLiveOpsAvailable() && progressing &&
             assets.IsLiveOpsBundleLoaded(LiveOpsType::WinStreak),
         true);
  decide(spaRushLO,
         G::loSpaRushManager->IsLiveOpsAvailable() && assets.IsLiveOpsBundleLoaded(LiveOpsType::CustomerFrenzy), true);
  decide(dollarDashLO,
         G::DollarDashManager->IsLiveOpsAvailable() && G::DollarDashManager->isEventAvailable &&
             assets.IsLiveOpsBundleLoaded(LiveOpsType::CashFrenzy),
         true);
  // Claims no slot, so it can show beside whichever of the three above has it.
  decide(winStreakBuffLO,
         G::loWinStreakBuffManager->IsLiveOpsAvailable() && progressing &&
             assets.IsLiveOpsBundleLoaded(LiveOpsType::WinStreakBuff),
         false);
}

// Means something only after a Fill, and is empty before the first. The view is tested as well,
// since a panel may have gone since it was recorded.
std::vector<Ref<SceneObject>> PrelevelWindow::PanelsThatPopIn() const {
  std::vector<Ref<SceneObject>> panels;
  for (const EventPanel& panel : eventPanels) {
    if (panel.view && panel.shows) panels.push_back(panel.view->Owner());
  }
  return panels;
}

std::vector<Ref<SceneObject>> PrelevelWindow::FiguresThatPopIn() const {
  std::vector<Ref<SceneObject>> figures;
  for (const Ref<FigurePortrait>& portrait : PortraitsThatPopIn()) {
    // Only portraits whose figure was made ahead have one to give; the rest are left out.
    if (const Ref<SceneObject> figure = portrait->FigureAhead()) figures.push_back(figure);
  }
  return figures;
}

// The heroine on the cash race's panel is first shown as the panel pops in.
std::vector<Ref<FigurePortrait>> PrelevelWindow::PortraitsThatPopIn() const {
  std::vector<Ref<FigurePortrait>> portraits;
  for (const EventPanel& panel : eventPanels) {
    if (!panel.view || !panel.shows) continue;
    // A portrait that is already showing is left out, so a repeated fill makes no further figure
    // for it.
    for (const Ref<FigurePortrait>& portrait : panel.view->Owner()->GetComponentsInChildren<FigurePortrait>(true))
      if (!portrait->IsShowing()) portraits.push_back(portrait);
  }
  return portraits;
}

void PrelevelWindow::ShowLiveEventPanels() {
  for (const EventPanel& panel : eventPanels) {
    if (!panel.view) continue;
    if (panel.shows) {
      Detach(ShowEventPanel(panel.view, panel.claimsSlot));
    } else {
      Detach(panel.view->Hide(true, true));
    }
  }
}

Task<> PrelevelWindow::ShowEventPanel(Ref<UIView> panel, bool claimsSlot) {
  // SetUp runs before the window need be visible, so the show waits until it is. The wait also
  // ends when the window is gone, or it would poll for ever.
  co_await Until([self = Ref<PrelevelWindow>(this)] { return !self || self->Owner()->ActiveInHierarchy(); });
  if (!IsAlive() || !panel) co_return;
  // Hidden first so that Show starts from the hidden state whatever an earlier opening left.
  // Nothing of the window is used after this wait, so testing the panel alone is enough.
  co_await panel->Hide(true, true);
  if (panel) co_await panel->Show();
}

Task<> PrelevelWindow::AnimateMedal() {
  CustomerStatusManager& status = *G::customerStatusManager;
  // Plays once per milestone shown. The flag is set only after the animation has been started, so
  // a window that dies during the wait below leaves it for the next opening.
  if (status.hasShownMedalAnimationInPreLevelWindow || !status.justReachedWinStreakMilestone) co_return;
  co_await EndOfFrame();
  if (!IsAlive()) co_return;
  spaRankMedal->SetAnimation("Show");
  status.hasShownMedalAnimationInPreLevelWindow = true;
}

void PrelevelWindow::OnCloseButton() {
  Detach(OnClose(true));
  if (OnCloseCallback) OnCloseCallback();
}

// Only the close button passes true. The paths that bring up another screen pass false, so they
// send no LobbyDequeue while that screen takes over.
Task<> PrelevelWindow::OnClose(bool dequeueLobby) {
  // Once a level is loading, or before a fill has given the window its adapter, there is nothing
  // to close.
  if (isLoadingScene || !container) co_return;
  if (dequeueLobby) F::LobbyDequeue();
  G::tutorialAgentRegistry->Unregister(Ref<Object>(this));
  Detach(container->Hide());
}

Task<> PrelevelWindow::OnUpgrade() {
  // Put by before the upgrades open; the next SetUp takes the choice back.
  cachedSelectedBoosters.insert(cachedSelectedBoosters.end(), selectedBoosters.begin(), selectedBoosters.end());
  co_await OpenUpgradePopup();
  // OpenUpgradePopup returns once the upgrade window is filled and its Show has started, so this
  // window begins to hide only after the other has begun to appear.
  co_await OnClose(false);
}

Task<> PrelevelWindow::OpenUpgradePopup() {
  const auto window = G::uiRoot->UpgradeUi.GetWindow();
  co_await window->SetUp(viewData.LevelInfoData.Location, UpgradeTab::Stations,
                         isRetryLevel ? OpenedFrom::LevelRetry : OpenedFrom::Level);
  Detach(window->Show());
  G::gameSupport->trackingHandler->TrackOpenUpgradePopup("pre_level_upgrade", "pre_level_popup");
}

void PrelevelWindow::OnSpaRankMedal() {
  Detach(OnClose(false));
  G::uiRoot->ShowSpaRankPopup(SpaRankOpenSource::PreLevel);
}

// While the pass runs, the window tells what the level is worth towards it, and a tap on that opens the pass. The spa
// rush's own panel already stands on the window while it runs, so its points badge is left to its look.
void PrelevelWindow::SetSpaPassPoints() {
  // The badge is made the first time there are points and kept from then on; at 0 points it is
  // only switched off. If its template gave nothing, the pointer stays null and the next call
  // tries again.
  const int points = G::spaPassService->GetSpaPassPointsForLevel(viewData.LevelInfoData);
  if (points > 0) {
    if (!spaPassEventPointView) {
      spaPassEventPointView = MakePointsBadge("spa_pass_points_badge", [this] {
        F::OpenSpaPass();
        Detach(OnClose(false));
      });
    }
    if (spaPassEventPointView) spaPassEventPointView->SetUp(fmt::format("{}", points), true);
  } else if (spaPassEventPointView) {
    spaPassEventPointView->SetUp("", false);
  }
}

void PrelevelWindow::SetSpaRushPoints() {
  // Works like the pass's badge, but with an empty text: it marks that the event runs, not what
  // the level is worth.
  if (G::loSpaRushManager->IsLiveOpsAvailable()) {
    if (!spaRushEventPointView) {
      spaRushEventPointView = MakePointsBadge("spa_rush_points_badge", [this] {
        Detach(G::uiRoot->ShowLOSpaRushPopup(false));
        Detach(OnClose(false));
      });
    }
    if (spaRushEventPointView) spaRushEventPointView->SetUp("", true);
  } else if (spaRushEventPointView) {
    spaRushEventPointView->SetUp("", false);
  }
}

Ref<SpecialEventPointView> PrelevelWindow::MakePointsBadge(const std::string& templateName,
                                                           std::function<void()> onTap) {
  const auto badge =
      G::asset->GetClonePrefab<SpecialEventPointView>(AssetPrefabType::PopupItem, templateName, eventPanel, "prefab");
  if (badge) badge->button->onClick.Add(this, std::move(onTap));
  return badge;
}

// Matches by prefix, so that the window also answers for its parts: "ui/pre_level_ui/play" passes
// here, while IsOpen takes the bare address alone.
bool PrelevelWindow::CanMatch(const std::string& address) const { return address.starts_with(kAddress); }

bool PrelevelWindow::IsOpen(const std::string& address) const {
  return address == kAddress && Owner()->ActiveInHierarchy();
}

Task<Ref<SceneObject>> PrelevelWindow::GetTarget(std::string address) {
  // A target must not be handed out while the window still moves, so the animation is set to its
  // default and waited for. The wait also ends if the window or its adapter goes.
  if (container && container->IsWindowAnimating()) {
    container->SetDefaultAnim();
    co_await Until([self = Ref<PrelevelWindow>(this)] {
      return !self || !self->container || !self->container->IsWindowAnimating();
    });
  }
  if (!IsAlive()) co_return nullptr;
  const std::string star = std::string(kAddress) + "/star/";
  if (address == std::string(kAddress) + "/play") co_return playButton->Owner()->Parent();
  if (address.starts_with(star)) {
    const std::string rest = address.substr(star.size());
    // The empty test is needed because all_of is true for an empty range. Six digits at most, up
    // to 999999, keep stoi from overflowing and throwing.
    if (rest.empty() || !std::ranges::all_of(rest, [](char c) { return std::isdigit(c); }) || rest.size() > 6) {
      co_return nullptr;
    }
    // Addresses count stars from 1 and the panel from 0: "/star/2" asks for index 1.
    co_return starPanel->GetStarSceneObject(std::stoi(rest) - 1);
  }
  if (address == std::string(kAddress) + "/upgrade") co_return upgradeHighlight;
  if (address == std::string(kAddress) + "/root_manager") co_return managerSpotlight;
  if (address == std::string(kAddress) + "/spa_rank") co_return spaRankMedal->Owner();
  Boost boost = Boost::None;
  // A booster that no slot offers falls through to null, as an unknown address does.
  if (GetTutorialBoostType(address, boost)) {
    for (const Ref<BoosterSelectionItem>& slot : boosterSlots) {
      if (slot->BoosterType == boost) co_return slot->TutorialHighlight();
    }
  }
  co_return nullptr;
}
