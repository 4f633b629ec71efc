// The event's life: teaser, join, reset for a new event, the tick, and the end with its settlement.
#include "events/time_limited_spa/time_limited_spa_manager.h"

#include "app/g.h"
#include "app/game_support.h"
#include "app/scenes/scene_loader.h"
#include "app/signals/f.h"
#include "assets/asset_manager.h"
#include "assets/bundle_download_manager.h"
#include "assets/download_manager.h"
#include "commerce/currency/currency_operation_context.h"
#include "commerce/currency/player_currency_service.h"
#include "data/config/game_config.h"
#include "data/db/db_service.h"
#include "data/db/tls_db_wrapper.h"
#include "data/liveevents/live_event_manager.h"
#include "data/save/save_batch.h"
#include "data/save/user_data.h"
#include "engine/core/log.h"
#include "events/time_limited_spa/time_limited_spa_badge.h"
#include "events/time_limited_spa/time_limited_spa_intro_popup.h"
#include "framework/time_manager.h"
#include "framework/zoq.h"
#include "meta/saga/saga_map_chest_claim.h"
#include "meta/saga/saga_map_service.h"
#include "meta/upgrades/upgrade_service.h"
#include "services/tracking/tracking_data.h"
#include "services/tracking/tracking_handler.h"
#include "simulation/level/level_data_storage.h"
#include "simulation/level/location_sequence_data.h"
#include "ui/animation/currency_tweens.h"
#include "ui/hub/popup_handler.h"
#include "ui/hub/ui_root.h"
#include "ui/lobby/lobby_queue.h"
#include "ui/lobby/lobby_state.h"
#include "ui/lobby/lobby_ui.h"

namespace {

constexpr float kTickSeconds = 1;
constexpr int kNoManager = 99;

int64_t Now() { return G::time->NowUnixTimeStamp(); }

const LiveEventScheduleConfig* ScheduledEvent() { return G::liveEventManager->activeTimeLimitedSpa.get(); }

bool LobbyIsIdle() {
  return !G::sceneLoader->IsLoading && G::sceneLoader->StageType == StageType::Lobby &&
         !G::popupHandler->HasAnyOpenPopups() && !G::lobbyQueue->queueActive;
}

// In the event's lobby, or in one of its levels, which is entered from there and goes back there.
bool PlayerIsInEventSpa() {
  const bool inEventLevel =
      G::sceneLoader->StageType == StageType::Level && G::levelDataStorage && G::levelDataStorage->isTLSSaga;
  return inEventLevel || (G::lobbyUI && G::lobbyUI->currState == LobbyState::TimeLimitedSpa);
}

}  // namespace

TimeLimitedSpaData& TimeLimitedSpaManager::Data() { return G::userData->timeLimitedSpaData; }

TimeLimitedSpaOfferData& TimeLimitedSpaManager::OfferData() { return G::userData->timeLimitedOfferData; }

const TimeLimitedSpaConfig& TimeLimitedSpaManager::Config() { return G::gameConfig->timeLimitedSpaConfig; }

void TimeLimitedSpaManager::OnPlayerDataLoaded() {
  if (Data().isActive) {
    currentEventBundleIdField = Data().bundleId;
    currentEventEndTimeField = Data().endTime;
  }
  // The configuration may not be bound yet at the first load; the check of DoInitialize runs the offer again.
  if (!G::gameConfig) return;
  FindOfferDefinition();
  CheckTlsOffer();
}

void TimeLimitedSpaManager::DoInitialize() {
  tlsStationUpgradeLevel.clear();
  initialized = true;
  offerWaitingToResurface = false;
  // A restart gives the level in progress a fresh start, as leaving it would.
  ResetDataCounter();
  FindOfferDefinition();
  CheckTlsOffer();
  TryDownloadAdditionalBundles();
}

bool TimeLimitedSpaManager::IsDownloading() const {
  const auto& header = Zoq::Download()->headerDataForTLS;
  return header && G::bundleDownloadManager->IsDownloading(header);
}

void TimeLimitedSpaManager::TryDownloadAdditionalBundles() {
  if (!initialized) return;
  if (G::sagaMapService->GetMaxTotalUnlockedLevel() < Config().triggerDownloadBundleLevel) return;
  Detach(DownloadBundles(false));
}

Task<> TimeLimitedSpaManager::DownloadBundles(bool forceDownload) {
  if (IsDownloading() && !forceDownload) co_return;
  const auto header = Zoq::Download()->headerDataForTLS;
  if (!header) co_return;
  if (!co_await G::bundleDownloadManager->DownloadBundles(header, kDownloadGroup, forceDownload)) co_return;
  co_await Until([] { return G::sceneLoader->StageType == StageType::Lobby && !G::sceneLoader->IsLoading; });
  Detach(CheckTimeLimitedSpaEvent());
}

bool TimeLimitedSpaManager::IsTimeLimitedSpaTeaserUnlocked() const {
  return G::sagaMapService->GetMaxTotalUnlockedLevel() >= Config().teaserUnlockLevel;
}

bool TimeLimitedSpaManager::IsTimeLimitedSpaUnlocked() const {
  return G::sagaMapService->GetMaxTotalUnlockedLevel() >= Config().unlockLevel;
}

std::string TimeLimitedSpaManager::currentEventBundleId() const {
  return Data().isActive ? Data().bundleId : currentEventBundleIdField;
}

int64_t TimeLimitedSpaManager::currentEventEndTime() const {
  return Data().isActive ? Data().endTime : currentEventEndTimeField;
}

DateTime TimeLimitedSpaManager::GetExpireTime() const {
  const int64_t end = currentEventEndTime();
  return end < 1 ? DateTime{} : DateTime::FromUnixSeconds(end);
}

TimeSpan TimeLimitedSpaManager::GetTimeRemaining() const { return GetExpireTime() - G::time->NowDateTime(); }

Task<bool> TimeLimitedSpaManager::LoadEventContent(std::string bundleId) {
  if (!co_await G::asset->TryLoadTLSBundleAsync(bundleId)) co_return false;
  if (!G::dbService->LoadTLSDB(bundleId)) co_return false;
  const auto layout = G::asset->GetTLSLocationLevelData(bundleId);
  if (!layout) co_return false;
  locationLevelData = layout;
  totalLevel = static_cast<int32_t>(layout->UpperLevels.size());
  tlsLevelMilestones = G::dbService->GetLevelMilestones_TLS();
  tlsStationTypes = GetTlsStationTypes();
  co_return true;
}

bool TimeLimitedSpaManager::IsSameEventAsSaved(const std::string& bundleId, int64_t scheduledStart) const {
  const TimeLimitedSpaData& saved = Data();
  return saved.isActive && saved.bundleId == bundleId && saved.endTime >= scheduledStart;
}

Task<> TimeLimitedSpaManager::CheckTimeLimitedSpaEvent() {
  const LiveEventScheduleConfig* scheduled = ScheduledEvent();
  if (!IsTimeLimitedSpaTeaserUnlocked() || !scheduled || IsDownloading()) {
    timeLimitedSpaExists = false;
    co_return RefreshLobbyBadge();
  }
  const std::string bundleId = scheduled->themeId;
  const int64_t start = scheduled->startTimeInSec, end = scheduled->endTimeInSec;
  const int64_t now = Now();
  if (now > end - Config().minDurationToJoinInSec && !Data().isActive) {
    // Too late to join: a teaser seen earlier in this event goes too, or its badge would lead into no event.
    timeLimitedSpaExists = false;
    co_return RefreshLobbyBadge();
  }

  const bool joinsNewEvent =
      IsTimeLimitedSpaUnlocked() && now >= start && now <= end && !IsSameEventAsSaved(bundleId, start);
  // The next event waits while the player is inside the one they joined: its level goes on with its own room, rules
  // and rewards, and the player sees it end in its lobby. The lobby's schedule check joins the next one afterwards.
  if (joinsNewEvent && Data().isActive && PlayerIsInEventSpa()) co_return;
  // An event that the player joined and that ended while they were away still owes its chest and its coins, which
  // its own design data says: settle it before the new event's data replaces them.
  if (joinsNewEvent && Data().isActive && !Data().hasShowEventEndPopup) {
    SettleEndedEvent(co_await LoadEventContent(Data().bundleId));
    ShowSettledBalances();
  }
  if (!co_await LoadEventContent(bundleId)) co_return;
  G::upgradeService->ValidateStationUpgrade_TLS(tlsStationTypes);
  currentEventBundleIdField = bundleId;
  currentEventEndTimeField = end;
  timeLimitedSpaExists = true;
  // A second check may have run meanwhile and joined already.
  if (joinsNewEvent && !IsSameEventAsSaved(bundleId, start)) ResetForNewEvent(bundleId, start, end);
  CheckTlsOffer();
  RefreshLobbyBadge();
}

void TimeLimitedSpaManager::ResetForNewEvent(const std::string& bundleId, int64_t start, int64_t end) {
  // The new event and the manager given back reach the disk in one write, so a kill cannot take the manager away.
  const SaveBatch batch;
  TimeLimitedSpaData& data = Data();
  const bool firstEvent = data.bundleId.empty();
  data.startTime = start;
  data.endTime = end;
  data.currentLevel = data.maxReachedLevel = data.lastCheckpoint = 1;
  data.hasShownFTUEIntro = data.hasShowEventEndPopup = false;
  data.isActive = true;
  data.bundleId = bundleId;
  data.levelAttempts.assign(totalLevel, 0);
  data.hasCompleted = data.hasShownCompletedRootEndingAnimation = false;
  data.chestClaimedId = 0;
  data.lastAutoIntroPopupTimeStamp = 0;
  data.levelFtueCompleted.clear();
  data.playOnUsed = data.retryCount = data.consecutiveLevelFail = 0;
  data.dailyIncomeLastClaimTimestamp = data.dailyIncomeNextClaimTimestamp = 0;

  const auto context = CurrencyOperationContext::ResetPremiumManagerTLS();
  const PlayerCurrency manager(CurrencyType::PremiumManagerTLS, 1);
  // A manager that came before the player joined any event, whose order named no event, is the first event's.
  if (firstEvent && G::userData->Currencies.PremiumManagerTLS > 0)
    G::playerCurrencyService->KeepEventManagerFor(bundleId);
  if (G::playerCurrencyService->CanWithdraw(manager)) G::playerCurrencyService->Withdraw({context, manager});
  G::gameSupport->trackingHandler->trackingData->PremiumManagerTLSBuyWithGems = false;
  // A manager bought in an earlier event of this theme works again.
  const auto& bought = G::userData->Currencies.TLSManagerPurchasedIndexList;
  if (std::ranges::find(bought, GetTLSManagerIndexFrom(bundleId)) != bought.end()) {
    G::playerCurrencyService->TryDeposit(manager, context);
  }
  G::userData->Currencies.CoinsTLS = 0;
  ResetTlsOfferData();
  G::upgradeService->ResetTLSStationUpgradeLevel();
  G::Save(true);
}

// The last chest, the coins' conversion and the end of the event reach the disk in one write, so a kill pays each
// exactly once.
void TimeLimitedSpaManager::SettleEndedEvent(bool contentLoaded) {
  const SaveBatch batch;
  TimeLimitedSpaData& data = Data();
  if (contentLoaded && IsCurrentChestClaimable()) ClaimChest(data.chestClaimedId + 1);
  ClaimConversionRewards();
  EndTlsOffer();
  data.isActive = false;
  data.hasShowEventEndPopup = true;
  G::Save(true);
}

void TimeLimitedSpaManager::ShowSettledBalances() {
  for (const CurrencyType type : {CurrencyType::Coins, CurrencyType::Gems})
    G::currencyTweens->FreezeDisplayValue(type, false);
  G::lobbyQueue->spawnCoinParticle = G::lobbyQueue->spawnGemParticle = false;
  G::currencyTweens->ResetAllValues();
}

void TimeLimitedSpaManager::DoUpdate(float dtSec) {
  updateBuffer += dtSec;
  if (updateBuffer < kTickSeconds) return;
  updateBuffer -= kTickSeconds;
  if (!endFlowRunning && LobbyIsIdle() && ShouldShowEventEndPopup()) Detach(OnEventEnded());
  DoUpdateTlsOffer();
}

bool TimeLimitedSpaManager::ShouldShowEventEndPopup() const {
  const TimeLimitedSpaData& data = Data();
  return data.endTime >= 1 && data.endTime < Now() && !data.hasShowEventEndPopup;
}

// Everything the end pays is paid and saved in one step, before the first window: a kill later loses nothing, and
// the next start does not pay it again.
Task<> TimeLimitedSpaManager::OnEventEnded() {
  if (std::exchange(endFlowRunning, true)) co_return;
  const bool wasActive = Data().isActive;
  timeLimitedSpaExists = false;
  const std::string bundleId = Data().bundleId;
  try {
    if (!wasActive) {
      Data().hasShowEventEndPopup = true;
    } else if (Data().endTime + Config().maxDurationToShowPopupEnd >= Now()) {
      co_await Until([this] { return !IsDownloading(); });
      const bool loaded = co_await LoadEventContent(bundleId);
      const int pendingChest = loaded && IsCurrentChestClaimable() ? Data().chestClaimedId + 1 : 0;
      std::vector<PlayerCurrencyContainer> chestRewards;
      if (pendingChest) chestRewards = GetChestReward(pendingChest);
      SettleEndedEvent(loaded);
      RefreshLobbyBadge();
      if (loaded && pendingChest) {
        const auto window = G::uiRoot->MapChestClaim.GetWindow();
        const auto items = chestRewards.empty() ? std::vector<PlayerCurrency>{} : chestRewards.front().Items;
        co_await window->SetUp(GetRewardDisplayData(items), true);
        Detach(window->Show());
        co_await G::uiRoot->MapChestClaim.WaitForWindowClose();
      }
      if (loaded)
        G::uiRoot->OpenTLSIntroPopup(TimeLimitedSpaIntroPopup::State::Ended);
      else
        ShowSettledBalances();
    } else {
      G::asset->TryToUnloadTLSBundle(bundleId);
      SettleEndedEvent(false);
      ShowSettledBalances();
    }
  } catch (...) {
    endFlowRunning = false;
    throw;
  }
  endFlowRunning = false;
  RefreshLobbyBadge();
}

Task<> TimeLimitedSpaManager::ExitFromTimeLimitedSpaEvent() {
  const std::string bundleId = Data().bundleId;
  if (G::lobbyUI && G::lobbyUI->currState == LobbyState::TimeLimitedSpa)
    co_await G::sceneLoader->ExitFromTimeLimitedSpa();
  G::asset->TryToUnloadTLSBundle(bundleId);
}

int32_t TimeLimitedSpaManager::GetTLSManagerIndexFrom(const std::string& bundleId) const {
  const auto& list = Config().premiumManagerConfigList;
  const auto found = std::ranges::find(list, bundleId, &TimeLimitedSpaPremiumManagerConfig::bundleId);
  return found == list.end() ? -1 : static_cast<int32_t>(found - list.begin());
}

int TimeLimitedSpaManager::GetLevelUnlockPremiumManagerTLS() const {
  if (!G::dbService->dbTls) return kNoManager;
  for (const TLSManagerDB& row : G::dbService->dbTls->tlsManagerDB) {
    if (row.managerType.find("PremiumManagerTLS") != std::string::npos) return row.unlockLevel;
  }
  return kNoManager;
}

bool TimeLimitedSpaManager::IsTLSPremiumManagerUnlocked() const {
  if (!G::dbService->dbTls) return false;
  const auto& managers = G::dbService->dbTls->tlsPremiumManagerDBs;
  const int level = Data().currentLevel;
  int index = 0;
  for (int i = 0; i < std::ssize(managers); ++i) {
    if (managers[i].unlockLevel <= level && level <= managers[i].endLevel) index = i;
  }
  return index > 0;
}

std::vector<StationType> TimeLimitedSpaManager::GetTlsStationTypes() const {
  std::vector<StationType> types;
  for (const StationUpgradeConfig& row : G::dbService->GetStationUpgradeConfigTLS()) {
    if (std::ranges::find(types, row.stationType) == types.end()) types.push_back(row.stationType);
  }
  return types;
}

void TimeLimitedSpaManager::DEBUGStartTLS(std::string theme, int64_t durationSec) {
  if (timeLimitedSpaExists) {
    TimeLimitedSpaData& data = Data();
    data.isActive = timeLimitedSpaExists = data.hasShowEventEndPopup = false;
    data.hasCompleted = data.hasShownCompletedRootEndingAnimation = false;
    RefreshLobbyBadge();
  }
  const int64_t now = Now();
  G::liveEventManager->activeTimeLimitedSpa = std::make_shared<LiveEventScheduleConfig>(
      LiveEventScheduleConfig{.liveEventType = std::string(LiveEventManager::LIVE_EVENT_TLS),
                              .type = std::string(LiveEventManager::LIVE_EVENT_TLS),
                              .themeId = std::move(theme),
                              .startTimeInSec = now,
                              .endTimeInSec = now + durationSec});
  Detach(CheckTimeLimitedSpaEvent());
}

void TimeLimitedSpaManager::RefreshLobbyBadge() const {
  if (G::lobbyUI && G::lobbyUI->timeLimitedSpaBadge) G::lobbyUI->timeLimitedSpaBadge->Setup();
}
