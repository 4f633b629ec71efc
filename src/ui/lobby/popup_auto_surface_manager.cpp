#include "ui/lobby/popup_auto_surface_manager.h"

#include "app/g.h"
#include "app/scenes/scene_loader.h"
#include "app/signals/f.h"
#include "commerce/currency/player_currency_service.h"
#include "data/config/game_config.h"
#include "data/liveevents/live_event_manager.h"
#include "data/save/user_data.h"
#include "events/daily_calendar/daily_calendar_handler.h"
#include "events/dollar_dash/dollar_dash_manager.h"
#include "events/spa_pass/spa_pass_service.h"
#include "events/spa_rush/lo_spa_rush_manager.h"
#include "events/time_limited_spa/time_limited_spa_badge.h"
#include "events/time_limited_spa/time_limited_spa_intro_popup.h"
#include "events/time_limited_spa/time_limited_spa_manager.h"
#include "events/win_streak/lo_win_streak_buff_manager.h"
#include "framework/audio/audio_player.h"
#include "framework/audio/audio_type.h"
#include "framework/time_manager.h"
#include "meta/home_decor/home_decor_manager.h"
#include "services/ads/ad_for_reward_window.h"
#include "services/ads/rewarded_ad_handler.h"
#include "simulation/tutorials/tutorial_type.h"
#include "ui/hub/popup_handler.h"
#include "ui/hub/ui_root.h"
#include "ui/lobby/lobby_ui.h"

namespace {

constexpr int kPopupTypeCount = static_cast<int>(AutoSurfacingPopupType::Count);

std::vector<PopupAutoSurfaceData>& Records() { return G::userData->popupAutoSurfaceData; }

PopupAutoSurfaceData* RecordOf(AutoSurfacingPopupType popup) {
  const auto index = static_cast<size_t>(popup);
  return index < Records().size() ? &Records()[index] : nullptr;
}

int64_t NowSeconds() { return G::time->NowUnixTimeStamp(); }

}  // namespace

void PopupAutoSurfaceManager::Init() {
  config = G::gameConfig->popupAutoSurfaceConfig;
  currentTriggerSource.clear();
  // Old saves may hold fewer types than the game knows now; each record keeps its place.
  auto& records = Records();
  for (int index = static_cast<int>(records.size()); index < kPopupTypeCount; ++index) {
    records.push_back({.popupType = static_cast<AutoSurfacingPopupType>(index)});
  }
  ResetDailyLimit(true);
}

std::optional<PopupAutoSurfaceSetting> PopupAutoSurfaceManager::GetPopupSetting(AutoSurfacingPopupType popup) const {
  for (const PopupAutoSurfaceSetting& setting : config.popupSettings) {
    if (setting.popup == popup) return setting;
  }
  return std::nullopt;
}

const std::vector<PopupAutoSurfaceLocationConfig>* PopupAutoSurfaceManager::GetLocationConfig(
    AutoSurfaceSource source) const {
  switch (source) {
    case AutoSurfaceSource::SessionStart: return &config.atSessionStart;
    case AutoSurfaceSource::Interstitial: return &config.atInterstitial;
    case AutoSurfaceSource::WinLevel: return &config.atWinLevel;
    case AutoSurfaceSource::LoseLevel: return &config.atLoseLevel;
    case AutoSurfaceSource::WinTLSLevel: return &config.atWinTLSLevel;
    case AutoSurfaceSource::LoseTLSLevel: return &config.atLoseTLSLevel;
    case AutoSurfaceSource::Shop: return &config.atShopClosed;
    case AutoSurfaceSource::BackFromTLS: return &config.atBackFromTLS;
    case AutoSurfaceSource::BackFromHomeDecor: return &config.atBackFromHomeDecor;
    default: return nullptr;
  }
}

void PopupAutoSurfaceManager::ResetDailyLimit(bool forceReset) {
  const DateTime now = G::time->NowDateTime();
  if (!forceReset && lastResetDailyLimit.Day() == now.Day()) return;
  for (PopupAutoSurfaceData& record : Records()) {
    const auto setting = GetPopupSetting(record.popupType);
    if (!setting || setting->limitType != AutoSurfaceLimit::Daily) continue;
    if (DateTime::FromUnixSeconds(record.lastShown).Date() != now.Date()) record.totalShown = 0;
  }
  lastResetDailyLimit = now;
  G::Save(false);
}

void PopupAutoSurfaceManager::ResetSessionLimit() {
  for (PopupAutoSurfaceData& record : Records()) {
    const auto setting = GetPopupSetting(record.popupType);
    if (setting && setting->limitType == AutoSurfaceLimit::Session) record.totalShown = 0;
  }
  G::Save(false);
}

void PopupAutoSurfaceManager::SetTriggerAutoSurface(AutoSurfaceSource source) {
  const auto countWin = [this](int32_t& counter, AutoSurfaceSource lossToDrop, AutoSurfaceSource win) {
    if (++counter < config.atWinLevelWinCountRequirement) return;
    if (const auto loss = std::ranges::find(currentTriggerSource, lossToDrop); loss != currentTriggerSource.end()) {
      currentTriggerSource.erase(loss);
    }
    currentTriggerSource.push_back(win);
    counter = 0;
  };
  switch (source) {
    case AutoSurfaceSource::SessionStart:
      // A session that starts in the event spa's lobby surfaces nothing of the regular one.
      if (G::lobbyUI && G::lobbyUI->currState != LobbyState::Normal) return;
      currentTriggerSource.push_back(source);
      return;
    case AutoSurfaceSource::WinLevel:
      return countWin(normalLevelWinCounter, AutoSurfaceSource::LoseLevel, AutoSurfaceSource::WinLevel);
    case AutoSurfaceSource::WinTLSLevel:
      return countWin(tlsLevelWinCounter, AutoSurfaceSource::LoseTLSLevel, AutoSurfaceSource::WinTLSLevel);
    default: currentTriggerSource.push_back(source);
  }
}

bool PopupAutoSurfaceManager::CanShowPopup(AutoSurfacingPopupType popup) const {
  const PopupAutoSurfaceData* record = RecordOf(popup);
  const auto setting = GetPopupSetting(popup);
  if (!record || !setting) return false;
  if (setting->limitType != AutoSurfaceLimit::None && record->totalShown >= setting->showLimit) return false;
  return NowSeconds() - record->lastShown >= setting->cooldownInSec;
}

void PopupAutoSurfaceManager::SetPopupAsShown(AutoSurfacingPopupType popup) {
  PopupAutoSurfaceData* record = RecordOf(popup);
  if (!record) return;
  ++record->totalShown;
  record->lastShown = NowSeconds();
  record->hasShownOnce = true;
}

void PopupAutoSurfaceManager::ExtendCooldown(AutoSurfacingPopupType popup, int amount) {
  PopupAutoSurfaceData* record = RecordOf(popup);
  const auto setting = GetPopupSetting(popup);
  if (!record) return;
  if (CanShowPopup(popup)) {
    // Showable again exactly `amount` seconds from now.
    record->lastShown = NowSeconds() + (amount - (setting ? setting->cooldownInSec : 0));
  } else {
    record->lastShown += amount;
  }
}

Task<> PopupAutoSurfaceManager::WaitForQuietStage() {
  co_await Until([this] { return !G::sceneLoader->IsLoading || cancelAutoSurface; });
}

Task<> PopupAutoSurfaceManager::StartAutoSurface(CancellationToken token) {
  if (autoSurfaceInProgress) co_return;
  autoSurfaceInProgress = true;
  try {
    co_await WaitForQuietStage();
    bool autoSurfaceTriggered = false;
    // Newest first; the older sources only stand in when the newer ones show nothing.
    for (int i = static_cast<int>(currentTriggerSource.size()) - 1; i >= 0 && !cancelAutoSurface; --i) {
      const AutoSurfaceSource source = currentTriggerSource.at(i);
      const auto* slots = GetLocationConfig(source);
      std::vector<PopupAutoSurfaceLocationConfig> slotList;
      if (slots) slotList = *slots;
      for (const PopupAutoSurfaceLocationConfig& slot : slotList) {
        if (cancelAutoSurface) break;
        for (const AutoSurfacingPopupType candidate : slot.popup) {
          if (cancelAutoSurface) break;
          if (!co_await ShowPopup(candidate, source, token)) continue;
          autoSurfaceTriggered = true;
          SetPopupAsShown(candidate);
          break;
        }
      }
      if (autoSurfaceTriggered) break;
    }
  } catch (...) {
    EndSlotPass();
    throw;
  }
  EndSlotPass();
}

void PopupAutoSurfaceManager::EndSlotPass() {
  currentTriggerSource.clear();
  if (std::exchange(cancelAutoSurface, false)) autoSurfaceCanceled = true;
  autoSurfaceInProgress = false;
  ++passesEnded;
  G::Save(false);
}

Task<> PopupAutoSurfaceManager::StartFirstUnlockedAutoSurface(CancellationToken token) {
  if (autoSurfaceInProgress) co_return;
  autoSurfaceInProgress = true;
  const auto end = [this] {
    autoSurfaceInProgress = false;
    ++passesEnded;
    G::Save(false);
  };
  try {
    co_await WaitForQuietStage();
    const std::vector<PopupAutoSurfaceSetting> settings = config.popupSettings;
    for (const PopupAutoSurfaceSetting& setting : settings) {
      if (cancelAutoSurface) break;
      const PopupAutoSurfaceData* record = RecordOf(setting.popup);
      if (record && record->hasShownOnce) continue;
      if (co_await ShowPopup(setting.popup, AutoSurfaceSource::FirstUnlock, token)) SetPopupAsShown(setting.popup);
    }
  } catch (...) {
    end();
    throw;
  }
  end();
}

Task<bool> PopupAutoSurfaceManager::ShowPopup(AutoSurfacingPopupType popup, AutoSurfaceSource source,
                                              CancellationToken token) {
  const bool afterLoss = source == AutoSurfaceSource::LoseLevel || source == AutoSurfaceSource::LoseTLSLevel;
  // A lost level always offers help with managers, whatever the limits say.
  const bool canShow = CanShowPopup(popup) || (popup == AutoSurfacingPopupType::ManagerPack && afterLoss);
  co_await Until([this] { return !G::popupHandler->HasAnyOpenPopups() || cancelAutoSurface; }, token);
  const bool inLobby = G::sceneLoader->StageType == StageType::Lobby;
  if (!canShow || !inLobby || token.IsCancelled() || cancelAutoSurface) co_return false;

  F::BlockInput(true, false, "ShowPopup");
  bool success = false;
  try {
    success = co_await RunPopupAction(popup, source, token);
  } catch (...) {
    F::BlockInput(false, false, "ShowPopup");
    throw;
  }
  F::BlockInput(false, false, "ShowPopup");
  co_return success;
}

Task<bool> PopupAutoSurfaceManager::RunPopupAction(AutoSurfacingPopupType popup, AutoSurfaceSource source,
                                                   CancellationToken token) {
  using enum AutoSurfacingPopupType;
  UserData& save = *G::userData;
  const bool firstUnlock = source == AutoSurfaceSource::FirstUnlock;
  switch (popup) {
    case SpaPass: {
      const bool introduced = save.Tutorial.HasTutorial(TutorialType::SpaPassIntro, false);
      if (firstUnlock || !introduced || !G::spaPassService->IsSpaPassActive()) co_return false;
      co_await G::uiRoot->OpenSpaPassPopup();
      co_return true;
    }
    case WeeklySales: co_return ShowScheduledOffers();
    case DailyLogin:
      if (!G::dailyCalendarHandler->CanShowInitial()) co_return false;
      co_await G::dailyCalendarHandler->OpenShortDailyCalendar();
      co_return true;
    case HomeDecorReminder: {
      const auto& homeDecor = G::gameConfig->homeDecorConfig;
      const bool teased = save.Tutorial.HasTutorial(TutorialType::HomeDecorTeaser, false);
      const bool short_of_stars = G::playerCurrencyService->GetCount(CurrencyType::Stars) < homeDecor.minStarToUnlock;
      if (save.homeDecorData.unlocked || G::homeDecorManager->IsDownloading() || !teased || !short_of_stars) {
        co_return false;
      }
      G::uiRoot->ShowHomeDecorUnlockPopup();
      co_return true;
    }
    case FreeCashRV:
      if (firstUnlock || !G::rewardedAdHandler->IsAdTypeAvailable(RewardedAdType::LevelReward)) co_return false;
      Detach(G::uiRoot->AdForRewardWindow.GetWindow()->Show());
      co_return true;
    case FreeGemsRV: co_return false;  // It never surfaces by itself.
    case StaticWinStreakBuff: {
      LOWinStreakBuffManager& buff = *G::loWinStreakBuffManager;
      const bool configured = G::gameConfig->abTestConfig.useStaticWinStreakBuff;
      if (G::liveEventManager->IsDownloading() || !configured || !buff.IsLiveOpsAvailable()) co_return false;
      co_await G::uiRoot->ShowLOWinStreakBuffPopup(buff.ShouldShowEventStartPopup(), true);
      save.loWinStreakBuffData.hasShowEventStartPopup = true;
      co_return true;
    }
    case CashFrenzyPreset: {
      DollarDashManager& dash = *G::DollarDashManager;
      if (save.dollarDashData.hasDoneFTUE || !dash.ShouldResurface() || !dash.assetLoaded) co_return false;
      if (dash.lastCheckAutoReason != DollarDashReason::TeaserFTUE) {
        G::uiRoot->ShowDollarDashPopup(dash.lastCheckAutoReason);
        co_return true;
      }
      // The teaser is shown once, and counts as no showing.
      G::audioPlayer->PlayClip(AudioType::dollardash_start_end);
      save.dollarDashData.hasShownTeaserFTUE = true;
      G::uiRoot->ShowDollarDashTeaserPopup();
      co_return false;
    }
    case WeeklyEvents: co_return co_await ShowWeeklyEvents();
    case TLSReminder: co_return ShowTimeLimitedSpaIntro();
    case TLSOffer:
      if (!G::timeLimitedSpaManager->IsTlsOfferActive()) co_return false;
      co_return G::uiRoot->ShowSpecialOfferTimeLimitedSpa();
    default:
      // The packs, the piggy bank, the managers, the chained offer and the live events each sell
      // or announce something that arrives with its own feature.
      NOT_BUILT();
      co_return false;
  }
}

// Every race of the week that has something to show opens, one after another; together they count as one showing.
Task<bool> PopupAutoSurfaceManager::ShowWeeklyEvents() {
  LiveEventManager& events = *G::liveEventManager;
  if (events.IsDownloading()) co_return false;
  UserData& save = *G::userData;
  bool shown = false;
  for (const LiveOpsType race : events.GetActiveLiveOps()) {
    switch (race) {
      case LiveOpsType::CashFrenzy: {
        DollarDashManager& dash = *G::DollarDashManager;
        if (!save.dollarDashData.hasDoneFTUE || !dash.ShouldResurface() || !dash.assetLoaded) break;
        G::uiRoot->ShowDollarDashPopup(dash.lastCheckAutoReason);
        shown = true;
        break;
      }
      case LiveOpsType::CustomerFrenzy: {
        LOSpaRushManager& rush = *G::loSpaRushManager;
        if (!rush.assetLoaded || !rush.IsLiveOpsAvailable()) break;
        co_await G::uiRoot->ShowLOSpaRushPopup(rush.ShouldShowEventStartPopup());
        save.loSpaRushData.hasShowEventStartPopup = true;
        shown = true;
        break;
      }
      default:
        // The win streaks open here with their own popups.
        NOT_BUILT();
        break;
    }
  }
  co_return shown;
}

// The teaser surfaces once; once the event opens, its announcement surfaces within its limits while it runs.
bool PopupAutoSurfaceManager::ShowTimeLimitedSpaIntro() {
  TimeLimitedSpaManager& eventSpa = *G::timeLimitedSpaManager;
  TimeLimitedSpaData& saved = TimeLimitedSpaManager::Data();
  if (!eventSpa.timeLimitedSpaExists) return false;
  const bool unlocked = eventSpa.IsTimeLimitedSpaUnlocked();
  if (unlocked ? !saved.isActive || saved.hasCompleted : saved.hasShownTeaserHUDAnimation) return false;
  G::uiRoot->OpenTLSIntroPopup(unlocked ? TimeLimitedSpaIntroState::Unlocked : TimeLimitedSpaIntroState::Teaser);
  saved.hasShownTeaserHUDAnimation = true;
  if (G::lobbyUI && G::lobbyUI->timeLimitedSpaBadge) G::lobbyUI->timeLimitedSpaBadge->Setup();
  return true;
}

// Every scheduled offer on sale opens, one after another, and together they count as one showing.
bool PopupAutoSurfaceManager::ShowScheduledOffers() {
  const LiveEventManager& events = *G::liveEventManager;
  if (!events.IsScheduledOfferUnlocked() || events.IsDownloading()) return false;
  UIRoot& windows = *G::uiRoot;
  const std::pair<ScheduledOfferType, void (UIRoot::*)()> openers[] = {
      {ScheduledOfferType::BuyOneGetTwo, &UIRoot::ShowScheduledOfferBuyOneGetTwoPopup},
      {ScheduledOfferType::BoosterPack, &UIRoot::ShowScheduledOfferBoosterPackPopup},
      {ScheduledOfferType::FlashSale, &UIRoot::ShowScheduledOfferFlashSalePopup},
      {ScheduledOfferType::ProgressiveSale, &UIRoot::ShowScheduledOfferProgressiveSalePopup},
      {ScheduledOfferType::UpSell, &UIRoot::ShowScheduledOfferUpSellPopup},
      {ScheduledOfferType::BuyAll, &UIRoot::ShowScheduledOfferBuyAllPopup},
      {ScheduledOfferType::PopcornSale, &UIRoot::ShowScheduledOfferPopcornSalePopup},
  };
  bool opened = false;
  for (const auto& [type, open] : openers) {
    if (!events.IsOfferAvailable(type)) continue;
    (windows.*open)();
    opened = true;
  }
  return opened;
}

Task<> PopupAutoSurfaceManager::CancelAutoSurface(std::string memberName) {
  if (!autoSurfaceInProgress) co_return;
  cancelAutoSurface = true;
  const int passesBefore = passesEnded;
  co_await Until([this, passesBefore] { return passesEnded > passesBefore; });
  currentTriggerSource.clear();
  cancelAutoSurface = false;
  autoSurfaceCanceled = false;
}
