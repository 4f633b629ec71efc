/*
 * Prepares the next level of the event: goals, boosters, upgrades, a manager offer and an advert
 * for a head start, then loads it. SetUp stores the view data first and the helpers read it from
 * there, so they depend on its order. Booster choices live in selectedBoosters, which the slots
 * change and OnPlay spends; a detour to the upgrade window parks them in cachedSelectedBoosters
 * for the next SetUp. The flag isLoadingScene blocks a second play and a close while a level
 * loads. The window registers itself as a tutorial agent in SetUp and unregisters when it closes
 * or starts the level.
 */
#include "events/time_limited_spa/time_limited_spa_pre_level_popup.h"

#include "app/g.h"
#include "app/game_support.h"
#include "app/signals/f.h"
#include "assets/asset_manager.h"
#include "commerce/currency/player_currency_service.h"
#include "data/config/game_config.h"
#include "data/db/db_service.h"
#include "data/db/tls_db_wrapper.h"
#include "data/save/user_data.h"
#include "engine/core/class_registry.h"
#include "engine/motion/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/time_limited_spa/time_limited_spa_level_progress_view.h"
#include "events/time_limited_spa/time_limited_spa_manager.h"
#include "framework/copy/copy_manager.h"
#include "framework/util/ui_extensions.h"
#include "framework/zoq.h"
#include "meta/saga/saga_map_service.h"
#include "meta/saga/spa_rank_medal.h"
#include "meta/saga/spa_rank_open_source.h"
#include "meta/upgrades/opened_from.h"
#include "meta/upgrades/upgrade_service.h"
#include "meta/upgrades/upgrade_window.h"
#include "offers/special_offer_data.h"
#include "offers/special_offer_service.h"
#include "services/ads/rewarded_ad_handler.h"
#include "services/ads/rewarded_ad_type.h"
#include "services/tracking/tracking_handler.h"
#include "simulation/customers/customer_status_manager.h"
#include "simulation/level/level_data_service.h"
#include "simulation/level/win_service.h"
#include "simulation/tutorials/tutorial_service.h"
#include "simulation/tutorials/tutorial_type.h"
#include "ui/alerts/alert_type.h"
#include "ui/hub/common_async_tasks.h"
#include "ui/hub/ui_root.h"
#include "ui/in_level/level_goal_items.h"
#include "ui/prelevel/booster_service.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(TimeLimitedSpaPreLevelPopup, UIPopup);

namespace {

// Seconds between filling the slots and clicking one on the player's behalf.
constexpr float kSelectionDelay = 0.1f;
constexpr float kAlertSeconds = 3;

std::string Copy(std::string_view key) { return Zoq::Copy()->GetCopy(key); }

void WorldSprite(const OptionalRef<Image>& image, const char* name) {
  if (image) ::TrySetSprite(Ref<Image>(image), G::asset->GetWorldSprite(name));
}

TimeLimitedSpaManager& EventSpa() { return *G::timeLimitedSpaManager; }

bool IsHard(LevelDifficulty difficulty) {
  return difficulty == LevelDifficulty::Hard || difficulty == LevelDifficulty::SuperHard;
}

}  // namespace

void TimeLimitedSpaPreLevelPopup::OnCreated() {
  btnPlay->onClick.Add(this, &TimeLimitedSpaPreLevelPopup::OnPlayPressed);
  btnClose->onClick.Add(this, &TimeLimitedSpaPreLevelPopup::OnClosePressed);
  btnUpgrade->onClick.Add(this, [this] { Detach(OnUpgradeClicked()); });
  btnInfo->onClick.Add(this, [] { G::uiRoot->ShowTLSInfoPopup(); });
  btnRVFreeExtra->onClick.Add(this, &TimeLimitedSpaPreLevelPopup::OnRVFreeExtraClicked);
  // The index is read at the press and not at binding, so the handler follows whatever
  // SetupManagerOffer chose last.
  btnManagerPurchase->onClick.Add(
      this, [this] { G::uiRoot->ShowPremiumManagerOfferAllPackPopup(managerOfferTargetIndex, true, -1, false); });
}

// Can run again on the same window, so it sets state anew instead of relying on a fresh object.
// The order matters: view data before the helpers that read it, and the restored booster choice
// before the slots are drawn from it.
Task<> TimeLimitedSpaPreLevelPopup::SetUp(PrelevelViewData data, Action onPlayCallback, Action onCloseCallback) {
  G::tutorialAgentRegistry->Register(Ref<Object>(this));
  viewData = data;
  // A reused window must not keep the flag of an earlier load, or play and close would both be
  // ignored.
  isLoadingScene = false;
  TrySetActive(rootHighlightFTUE, false);
  levelProgressView->Setup(TimeLimitedSpaManager::Data().currentLevel, false);
  OnPlayCallback = std::move(onPlayCallback);
  OnCloseCallback = std::move(onCloseCallback);

  // The same English words in every language, with the level's number counted from 1.
  txtTitle->SetText(Format("Level {0}", viewData.LevelInfoData.Level + 1));
  if (btnPlay->txt) btnPlay->txt->SetCopyKey("Start_Screen_Button_Play");
  if (btnUpgrade->txt) btnUpgrade->txt->SetCopyKey("Start_Screen_Button_Upgrade");
  txtObjectiveTitle->SetCopyKey("Start_Screen_Objective");

  WorldSprite(imgBg, "TLS_prelevel_block");
  if (imgPattern) {
    const auto pattern = G::asset->GetWorldSprite("TLS_prelevel_manager_image_pattern");
    if (pattern) imgPattern->sprite = pattern;
    // A theme without a pattern hides the image altogether rather than showing another theme's.
    imgPattern->Owner()->SetActive(pattern != nullptr);
  }
  WorldSprite(imgObjectiveBg, "TLS_prelevel_manager_image_block_objective");
  WorldSprite(imgBGManager, "TLS_prelevel_manager_image_bg");
  WorldSprite(imgBGStatusManager, "TLS_square_white");
  WorldSprite(imgInnerManager, "TLS_prelevel_manager_image_inner");
  for (const Ref<Image>& star : imgStarsManager) WorldSprite(star, "TLS_prelevel_manager_image_star");

  // Takes back the choices parked by OnUpgradeClicked and empties the cache, so they return once.
  // After an ordinary close the cache is empty and the selection starts blank.
  selectedBoosters = std::exchange(cachedSelectedBoosters, {});
  SetLevelGoals();
  hardLevelButtonRibbon->SetActive(IsHard(G::levelDataService->GetLevelDifficulty_TLS(viewData.LevelInfoData)));
  txtHardLevelRibbon->SetCopyKey("Start_Screen_Ribbon_Hardlevel");
  SetUpgradeButtonData();
  SetBoosterData();
  // Preselects the booster the window was opened for; the click comes after a short delay, when
  // the slots above are filled.
  Detach(OnBoosterSelection(viewData.BoosterType));
  txtRootRVFreeExtraActive->SetCopyKey("Start_Screen_Extra_Button_RV_Desc_Active");
  SetupManagerOffer();

  const auto& rv = G::gameConfig->adsConfig.rv;
  // A level with a time limit is offered extra seconds, others extra customers; amount, text and
  // icon all follow this one choice.
  const bool timed = G::levelDataService->GetLevelTimeLimit(viewData.LevelInfoData) > 0;
  const int amount = timed ? rv.freePreLevelExtraTimeSecAmount : rv.freePreLevelExtraCustomerAmount;
  txtRVFreeExtraAmount->SetText(CopyUtil::Format(
      Copy(timed ? "Start_Screen_Extra_Timer_Button_RV" : "Start_Screen_Extra_Customer_Button_RV"), "0", amount));
  if (imgRVFreeExtraIcon)
    ::TrySetSprite(Ref<Image>(imgRVFreeExtraIcon), G::asset->GetSprite(timed ? "timer-large" : "objective_customer"));

  const bool medal = G::customerStatusManager->IsVipWinStreakUnlocked();
  if (spaRankMedal) {
    spaRankMedal->Owner()->SetActive(medal);
    // The press handler is attached just when the medal is visible, and it tests its reference
    // because the medal may call it after the window has gone.
    if (medal)
      spaRankMedal->Setup([weak = Ref<TimeLimitedSpaPreLevelPopup>(this)] {
        if (weak) weak->OnSpaRankMedalPressed();
      });
  }
  Detach(G::tutorialService->TryStartSpecificTutorial(TutorialType::UpgradeReminder));
  co_return;
}

// SetUp takes its parameters by value, so the members are copied before it overwrites them with
// the same values.
Task<> TimeLimitedSpaPreLevelPopup::ReshowSetup() { co_await SetUp(viewData, OnPlayCallback, OnCloseCallback); }

// The first slot holds the win condition and the rest hold constraints. Also called after the free
// extra's advert, so it has to be repeatable.
void TimeLimitedSpaPreLevelPopup::SetLevelGoals() {
  const int level = viewData.LevelInfoData.Level;
  // Without a condition the first slot keeps its previous state; the list is tested here because
  // slot 0 is accessed directly.
  if (const auto condition = G::levelDataService->GetTLSWinCondition(level); condition && !levelGoalList.empty()) {
    // A dynamic money goal has its target worked out per level by the saga map. Other goals are
    // calculated from the player's gems and difficulty rating.
    const std::string goal =
        condition->winType == WinType::DynamicMoney
            ? fmt::format("{}", G::sagaMapService->GetLevelDynamicTarget(viewData.LevelInfoData))
            : WinService::ShortGoal(
                  condition->winType,
                  WinService::CalculateGoal(*condition, G::playerCurrencyService->GetCount(CurrencyType::Gems),
                                            G::userData->Progress.DifficultyRating));
    levelGoalList[0]->SetUp(WinService::GetIconKey(condition->winType, 1), goal);
    levelGoalList[0]->SetActive(true);
  }
  const auto constraints = G::levelDataService->GetTLSWinConstraints(level);
  // Slot k shows constraint k - 1. With three slots and one constraint, slot 1 shows constraint 0
  // and slot 2 is hidden. Starting at 1 also keeps the unsigned k - 1 from wrapping, and
  // constraints beyond the last slot are not shown.
  for (size_t k = 1; k < levelGoalList.size(); ++k) {
    levelGoalList[k]->SetActive(k - 1 < constraints.size());
    if (k - 1 < constraints.size()) {
      levelGoalList[k]->SetUp(WinService::GetIconKey(constraints[k - 1].winType),
                              WinService::ShortGoal(constraints[k - 1]));
    }
  }
}

void TimeLimitedSpaPreLevelPopup::SetUpgradeButtonData() {
  const UpgradeService& upgrades = *G::upgradeService;
  const LevelInfoData level = viewData.LevelInfoData;
  const bool upgradable = upgrades.HasUpgradableStations(level.Location);
  // The stronger hint needs this to be the advertised level, a station that can be upgraded, and
  // no entry for the level in this session's upgrades.
  TrySetActive(upgradeNowNotif, level == upgrades.forceAdvertiseUpgradeOnLevel && upgradable &&
                                    std::ranges::count(upgrades.currentSessionUpgrade, level) == 0);
  // The ordinary hint depends on whether the player can pay for the recommended upgrade.
  TrySetActive(upgradeNotif, upgradable && upgrades.CanAffordCurrentRecommendedUpgrade(level.Location));
  upgradeButtonObject->SetActive(G::sagaMapService->IsUpgradesUnlocked());
}

void TimeLimitedSpaPreLevelPopup::SetBoosterData() {
  for (const Ref<BoosterSelectionItem>& slot : boosterList) SetUpBooster(*slot);
}

// Draws a slot from the current selection and gives it a click handler that changes that same
// selection. The handler refers to this window directly, so the slots must not outlive it.
void TimeLimitedSpaPreLevelPopup::SetUpBooster(BoosterSelectionItem& slot) {
  BoosterSelectionItem::Data data = BoosterChoice::SlotData(slot.BoosterType, selectedBoosters, viewData.LevelInfoData);
  data.OnClick = [this](Boost boost, BoosterStatus status) {
    // ApplyClick updates the selection itself; its result tells whether the player should be
    // offered more of that booster.
    if (BoosterChoice::ApplyClick(selectedBoosters, boost, status)) Detach(BoosterChoice::OfferMore(boost));
  };
  slot.SetUp(std::move(data));
}

Task<> TimeLimitedSpaPreLevelPopup::OnBoosterSelection(Boost type) {
  co_await CommonAsyncTasks::Delay(kSelectionDelay);
  // The window may have been destroyed during the delay, so it is checked before its slots are
  // used.
  if (IsAlive()) BoosterChoice::ClickSlotsOf(boosterList, type);
}

// The slot is rebuilt before it is clicked, so that the click acts on the state after the
// purchase.
void TimeLimitedSpaPreLevelPopup::OnBoosterPurchased(Boost boost) {
  for (const Ref<BoosterSelectionItem>& slot : boosterList) {
    if (slot->BoosterType == boost) SetUpBooster(*slot);
  }
  Detach(OnBoosterSelection(boost));
}

// Record 0 of the event's managers is never offered; the last record whose range holds the level is.
void TimeLimitedSpaPreLevelPopup::SetupManagerOffer() {
  // Index 0 stands for no offer, which works because that record is never offered.
  managerOfferTargetIndex = 0;
  const auto& database = G::dbService->dbTls;
  if (!database || database->tlsPremiumManagerDBs.empty()) return rootManager->SetActive(false);
  const auto& managers = database->tlsPremiumManagerDBs;
  const int level = TimeLimitedSpaManager::Data().currentLevel;
  for (int i = 0; i < std::ssize(managers); ++i) {
    // Both ends of the range count. If record 1 covers levels 1 to 10 and record 2 covers 8 to 20,
    // level 9 ends up with record 2.
    if (managers[i].unlockLevel <= level && level <= managers[i].endLevel) managerOfferTargetIndex = i;
  }
  rootManager->SetActive(managerOfferTargetIndex > 0);
  if (managerOfferTargetIndex == 0) return;
  const PremiumManagerDB& target = managers[managerOfferTargetIndex];
  // The portrait follows the event's bundle, while the station's picture follows the chosen
  // record.
  const int theme = EventSpa().GetTLSManagerIndexFrom(TimeLimitedSpaManager::Data().bundleId);
  if (imgManager) ::TrySetSprite(Ref<Image>(imgManager), G::asset->GetPremiumManagerSprite(theme, true));
  if (imgManagerStation)
    ::TrySetSprite(Ref<Image>(imgManagerStation), G::asset->GetStationSprite(target.stationName, target.index, true));
  txtManagerTitle->SetText(G::specialOfferService->GetPremiumManagerName(managerOfferTargetIndex, true));
  txtManagerDesc->SetCopyKey("Start_Screen_PremiumManager_Desc");
  if (btnManagerPurchase->txt) btnManagerPurchase->txt->SetCopyKey("Start_Screen_PremiumManager_Button_Get");
  txtManagerActive->SetCopyKey("Start_Screen_PremiumManager_Status_Active");
  RefreshManagerHireState();
}

// The purchase button and the active status exclude each other. Both are hidden when the manager
// is neither hired nor rented and no offer for it is available.
void TimeLimitedSpaPreLevelPopup::RefreshManagerHireState() {
  const bool hired = G::playerCurrencyService->GetCount(CurrencyType::PremiumManagerTLS) >= 1;
  const bool rented = G::userData->AdData.hasWatchedPremiumManagerRentRV;
  SpecialOfferData offer;
  // A hired manager short-circuits the lookup of an offer.
  const bool available =
      !hired && G::specialOfferService->GetAvailableManagerByIndex(managerOfferTargetIndex, true, offer, -1);
  rootBtnManagerPurchase->SetActive(!hired && !rented && available);
  rootManagerHireStatus->SetActive(hired || rented);
}

// The advert's button waits for the window's own animation to finish, since refreshing it fires an
// animator trigger. SetUp fills its text and icon but does not decide whether it is shown.
void TimeLimitedSpaPreLevelPopup::OnFinishAnimate() { RefreshFreeExtraRVState(); }

void TimeLimitedSpaPreLevelPopup::RefreshFreeExtraRVState() {
  const bool watched = G::userData->AdData.hasWatchedPreLevelExtraRV;
  RewardedAdHandler& adverts = *G::rewardedAdHandler;
  const bool atLimit = adverts.LimitReached(adverts.GetAdTypeData(RewardedAdType::FreePreLevelExtra));
  // After the advert has been watched the panel stays even at the limit, because it then shows the
  // extra as active.
  const bool shown = watched || !atLimit;
  rootRVFreeExtra->SetActive(shown);
  if (shown && animatorRVFreeExtra) animatorRVFreeExtra->SetTrigger(watched ? "Show_2" : "Show_1");
}

void TimeLimitedSpaPreLevelPopup::OnRVFreeExtraClicked() {
  // A press on an extra that is already active explains itself with an alert instead of starting
  // another advert.
  if (G::userData->AdData.hasWatchedPreLevelExtraRV) {
    return F::ShowAlert(AlertType::Normal, Copy("Start_Screen_Extra_Button_RV_FloatingText_Active"), kAlertSeconds);
  }
  RewardedAdHandler& adverts = *G::rewardedAdHandler;
  if (adverts.LimitReached(adverts.GetAdTypeData(RewardedAdType::FreePreLevelExtra))) return;
  Detach(adverts.ShowRewardedVideoWithLoading(RewardedAdType::FreePreLevelExtra, {},
                                              [weak = Ref<TimeLimitedSpaPreLevelPopup>(this)] {
                                                if (!weak) return;
                                                weak->RefreshFreeExtraRVState();
                                                // The goals are drawn again after the advert,
                                                // together with the panel's switch to its active
                                                // look.
                                                weak->SetLevelGoals();
                                              }));
}

void TimeLimitedSpaPreLevelPopup::OnPlayPressed() {
  // The window is passed as a parameter and not captured: the lambda is a temporary, and a
  // coroutine that outlives it could no longer reach its captures, whereas parameters live in the
  // coroutine's own frame.
  Detach([](Ref<TimeLimitedSpaPreLevelPopup> self) -> Task<> {
    self->btnPlay->interactable = false;
    co_await self->OnPlay();
    // Loading the level can destroy the window, so the button is given back just if the window
    // still exists.
    if (self) self->btnPlay->interactable = true;
  }(Ref<TimeLimitedSpaPreLevelPopup>(this)));
  // Called once the play task has been detached, without waiting for the level to load.
  if (OnPlayCallback) OnPlayCallback();
}

// An event that ended while the window was open costs nothing: no booster is spent and the player goes back to the
// lobby of the saga.
Task<> TimeLimitedSpaPreLevelPopup::OnPlay() {
  // A second press during a load would otherwise spend boosters again.
  if (isLoadingScene) co_return;
  if (!EventSpa().timeLimitedSpaExists) {
    G::tutorialAgentRegistry->Unregister(Ref<Object>(this));
    co_await Hide();
    co_return co_await EventSpa().ExitFromTimeLimitedSpaEvent();
  }
  // Raised before boosters are activated and the load is awaited, so that a close or another play
  // arriving meanwhile returns at once.
  isLoadingScene = true;
  G::tutorialAgentRegistry->Unregister(Ref<Object>(this));
  G::boosterService->TryActivateBoosters(selectedBoosters);
  co_await EventSpa().LoadLevel(TimeLimitedSpaManager::Data().currentLevel);
  // If the window outlived the load, it becomes usable again.
  if (IsAlive()) isLoadingScene = false;
}

// The callback follows directly after the close is started, not after the hiding has finished.
void TimeLimitedSpaPreLevelPopup::OnClosePressed() {
  Detach(OnClose(false));
  if (OnCloseCallback) OnCloseCallback();
}

// Ignored while a level loads, since OnPlay has by then unregistered the agent and is in charge of
// the window.
Task<> TimeLimitedSpaPreLevelPopup::OnClose(bool) {
  if (isLoadingScene) co_return;
  if (G::tutorialAgentRegistry) G::tutorialAgentRegistry->Unregister(Ref<Object>(this));
  co_await Hide();
}

Task<> TimeLimitedSpaPreLevelPopup::OnUpgradeClicked() {
  // Parked before the window closes, so that the SetUp on return can restore the player's choice.
  cachedSelectedBoosters.insert(cachedSelectedBoosters.end(), selectedBoosters.begin(), selectedBoosters.end());
  const auto window = G::uiRoot->UpgradeUi.GetWindow();
  co_await window->SetUp(viewData.LevelInfoData.Location, UpgradeTab::Stations, OpenedFrom::LevelTLS);
  Detach(window->Show());
  G::gameSupport->trackingHandler->TrackOpenUpgradePopup("pre_level_upgrade", "pre_level_popup");
  // Calls OnClose and not OnClosePressed, so OnCloseCallback is not run for a detour to the
  // upgrades.
  co_await OnClose(false);
}

// Closes in the same way as the detour to the upgrades, without running OnCloseCallback, and opens
// the rank popup without waiting for the hiding to end.
void TimeLimitedSpaPreLevelPopup::OnSpaRankMedalPressed() {
  Detach(OnClose(false));
  G::uiRoot->ShowSpaRankPopup(SpaRankOpenSource::TimeLimitedSpa);
}

// A prefix is enough here, so addresses of parts inside the window match too; IsOpen wants the
// window's exact address and also that it is visible.
bool TimeLimitedSpaPreLevelPopup::CanMatch(const std::string& address) const {
  return address.starts_with(windowAddress);
}

bool TimeLimitedSpaPreLevelPopup::IsOpen(const std::string& address) const {
  return address == windowAddress && Owner()->ActiveInHierarchy();
}

Task<Ref<SceneObject>> TimeLimitedSpaPreLevelPopup::GetTarget(std::string address) {
  // Waits for the window to stop moving before handing out a target. The wait also ends if the
  // window is destroyed, which the next check turns into null.
  co_await Until([self = Ref<TimeLimitedSpaPreLevelPopup>(this)] { return !self || !self->isAnimating; });
  if (!IsAlive()) co_return nullptr;
  const std::string prefix = windowAddress;
  // For play the target is the button's parent, not the button itself. An address with no match,
  // or the rank medal when the window has none, falls through to null.
  if (address == prefix + "/play") co_return btnPlay->Owner()->Parent();
  if (address == prefix + "/upgrade") co_return btnUpgrade->Owner();
  if (address == prefix + "/spa_rank" && spaRankMedal) co_return spaRankMedal->Owner();
  co_return nullptr;
}
