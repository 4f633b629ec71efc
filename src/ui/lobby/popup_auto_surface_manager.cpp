/*
 * Decides which popups open by themselves in the lobby, and in what order. Triggers such as a won
 * level queue up in currentTriggerSource; StartAutoSurface walks them from the newest, tries each
 * slot's candidates through ShowPopup and records those that opened. The records live in the user
 * data, indexed by popup type, while limits and cooldowns come from the config that Init copies,
 * so Init has to run first. The slot pass and the first-unlock pass share autoSurfaceInProgress,
 * so one runs at a time, and CancelAutoSurface stops the running one through a flag polled between
 * steps.
 */
#include "ui/lobby/popup_auto_surface_manager.h"

#include "app/g.h"
#include "app/game_support.h"
#include "app/scenes/scene_loader.h"
#include "app/signals/f.h"
#include "assets/asset_manager.h"
#include "commerce/currency/player_currency_service.h"
#include "data/config/game_config.h"
#include "data/liveevents/live_event_manager.h"
#include "data/save/user_data.h"
#include "events/daily_calendar/daily_calendar_handler.h"
#include "events/dollar_dash/dollar_dash_manager.h"
#include "events/endless_level/endless_level_manager.h"
#include "events/spa_pass/spa_pass_service.h"
#include "events/spa_rush/lo_spa_rush_manager.h"
#include "events/time_limited_spa/time_limited_spa_badge.h"
#include "events/time_limited_spa/time_limited_spa_intro_popup.h"
#include "events/time_limited_spa/time_limited_spa_manager.h"
#include "events/win_streak/lo_win_streak_buff_manager.h"
#include "events/win_streak/lo_win_streak_manager.h"
#include "framework/audio/audio_player.h"
#include "framework/audio/audio_type.h"
#include "framework/time_manager.h"
#include "meta/home_decor/home_decor_manager.h"
#include "meta/saga/saga_map_service.h"
#include "offers/chained_offer/chained_offer_manager.h"
#include "offers/no_ads/ads_offer_view_data.h"
#include "offers/no_ads/ads_offer_window.h"
#include "offers/offer_handler.h"
#include "offers/offer_view_data.h"
#include "offers/piggy_bank/piggy_ui_helper.h"
#include "offers/premium_managers/premium_manager_views.h"
#include "offers/special_offer_service.h"
#include "services/ads/ad_for_reward_window.h"
#include "services/ads/interstitial_ad_handler.h"
#include "services/ads/rewarded_ad_handler.h"
#include "services/tracking/tracking_handler.h"
#include "simulation/tutorials/tutorial_type.h"
#include "ui/hub/popup_handler.h"
#include "ui/hub/touch_blocker_window.h"
#include "ui/hub/ui_root.h"
#include "ui/lobby/lobby_ui.h"

namespace {

constexpr int kPopupTypeCount = static_cast<int>(AutoSurfacingPopupType::Count);

// Hands out the saved vector itself, so callers edit the user data directly and still need a
// G::Save afterwards.
std::vector<PopupAutoSurfaceData>& Records() { return G::userData->popupAutoSurfaceData; }

// The popup type's number is its index, so records must not be reordered. A type past the end
// gives null. The pointer goes stale when the vector grows, as it may in Init.
PopupAutoSurfaceData* RecordOf(AutoSurfacingPopupType popup) {
  const auto index = static_cast<size_t>(popup);
  return index < Records().size() ? &Records()[index] : nullptr;
}

int64_t NowSeconds() { return G::time->NowUnixTimeStamp(); }

// How the analytics tell a popup that the lobby opened by itself.
constexpr const char* kTrigger = "auto_popup";
constexpr const char* kPlacement = "lobby_queue";
constexpr int kManagerPackTier = 2;

}  // namespace

void PopupAutoSurfaceManager::Init() {
  config = G::gameConfig->popupAutoSurfaceConfig;
  currentTriggerSource.clear();
  // Old saves may hold fewer types than the game knows now; each record keeps its place.
  auto& records = Records();
  // With 15 saved records and 18 known types, indexes 15 to 17 are appended, each with the type
  // equal to its index. Records already there are left alone.
  for (int index = static_cast<int>(records.size()); index < kPopupTypeCount; ++index) {
    records.push_back({.popupType = static_cast<AutoSurfacingPopupType>(index)});
  }
  // Forcing only skips the early return; each record is still judged by its own lastShown date, so
  // popups shown earlier today keep their counts.
  ResetDailyLimit(true);
}

// The first match wins if the config lists a popup twice. CanShowPopup turns an empty result into
// false, so a popup without a setting does not pass the limits.
std::optional<PopupAutoSurfaceSetting> PopupAutoSurfaceManager::GetPopupSetting(AutoSurfacingPopupType popup) const {
  for (const PopupAutoSurfaceSetting& setting : config.popupSettings) {
    if (setting.popup == popup) return setting;
  }
  return std::nullopt;
}

// The result points into config and dies when Init assigns config again, so a caller that suspends
// has to copy the list first.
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
    // FirstUnlock ends here too: its pass walks popupSettings and has no slots.
    default: return nullptr;
  }
}

void PopupAutoSurfaceManager::ResetDailyLimit(bool forceReset) {
  const DateTime now = G::time->NowDateTime();
  if (!forceReset && lastResetDailyLimit.Day() == now.Day()) return;
  for (PopupAutoSurfaceData& record : Records()) {
    const auto setting = GetPopupSetting(record.popupType);
    if (!setting || setting->limitType != AutoSurfaceLimit::Daily) continue;
    // With a limit of 2 and two showings this morning, a restart in the evening leaves totalShown
    // at 2. Had the last showing been yesterday, the count would go back to 0.
    if (DateTime::FromUnixSeconds(record.lastShown).Date() != now.Date()) record.totalShown = 0;
  }
  lastResetDailyLimit = now;
  G::Save(false);
}

// Clears the counts without looking at any date, so it belongs at the start of a session: a call
// in the middle would hand session-limited popups their showings back.
void PopupAutoSurfaceManager::ResetSessionLimit() {
  for (PopupAutoSurfaceData& record : Records()) {
    const auto setting = GetPopupSetting(record.popupType);
    if (setting && setting->limitType == AutoSurfaceLimit::Session) record.totalShown = 0;
  }
  G::Save(false);
}

// Only queues a source; nothing opens until StartAutoSurface runs. Apart from wins, which are
// counted first, a source is pushed on each call, so the same one may stand in the queue twice.
void PopupAutoSurfaceManager::SetTriggerAutoSurface(AutoSurfaceSource source) {
  // With a requirement of 3, the first two wins return early and the third queues the source and
  // restarts the counter. Regular and TLS wins share the requirement but count separately.
  const auto countWin = [this](int32_t& counter, AutoSurfaceSource lossToDrop, AutoSurfaceSource win) {
    if (++counter < config.atWinLevelWinCountRequirement) return;
    // A win that gets queued replaces the first matching loss: LoseLevel, Shop becomes Shop,
    // WinLevel. A win still short of the requirement leaves the loss in the queue.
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

// Both gates must pass. With a limit of 2, a cooldown of 3600 and one showing so far, a popup last
// shown 3599 seconds ago is refused and one shown 3600 seconds ago is allowed.
bool PopupAutoSurfaceManager::CanShowPopup(AutoSurfacingPopupType popup) const {
  const PopupAutoSurfaceData* record = RecordOf(popup);
  const auto setting = GetPopupSetting(popup);
  if (!record || !setting) return false;
  if (setting->limitType != AutoSurfaceLimit::None && record->totalShown >= setting->showLimit) return false;
  // ExtendCooldown can move lastShown into the future; the difference is then negative and stays
  // below any cooldown of 0 or more.
  return NowSeconds() - record->lastShown >= setting->cooldownInSec;
}

// Uses up one showing, restarts the cooldown and sets hasShownOnce, which takes the popup out of
// the first-unlock pass. It does not save; the passes do that when they end.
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
  // With a cooldown of 3600 and an amount of 600, lastShown becomes 3000 seconds ago, which leaves
  // 600 to wait.
  if (CanShowPopup(popup)) {
    // Showable again exactly `amount` seconds from now.
    record->lastShown = NowSeconds() + (amount - (setting ? setting->cooldownInSec : 0));
  } else {
    // A popup still cooling down waits longer by the amount: 1000 seconds left become 1600.
    record->lastShown += amount;
  }
}

// A touch blocker window that is not there counts as inactive, hence the null test before its
// owner is asked.
bool PopupAutoSurfaceManager::IsLobbyQuiet() {
  const auto& blocker = G::uiRoot->TouchBlocker.window;
  return !G::popupHandler->HasAnyOpenPopups() && !(blocker && blocker->Owner()->ActiveSelf());
}

// Waits for the scene load to end and nothing more; open popups and held input are checked later,
// in ShowPopup, before each candidate.
Task<> PopupAutoSurfaceManager::WaitForQuietStage() {
  co_await Until([this] { return !G::sceneLoader->IsLoading || cancelAutoSurface; });
}

// A call during a running pass returns at once without waiting for it. The first candidate that
// opens fills its slot and the pass moves on to the next slot, so one source can open several
// popups, one for each slot.
Task<> PopupAutoSurfaceManager::StartAutoSurface(CancellationToken token) {
  if (autoSurfaceInProgress) co_return;
  autoSurfaceInProgress = true;
  try {
    co_await WaitForQuietStage();
    bool autoSurfaceTriggered = false;
    // Newest first; the older sources only stand in when the newer ones show nothing.
    for (int i = static_cast<int>(currentTriggerSource.size()) - 1; i >= 0 && !cancelAutoSurface; --i) {
      // Sources added while a popup is awaited land above i, so this pass does not reach them. An
      // index also survives the vector moving as it grows, where an iterator would not.
      const AutoSurfaceSource source = currentTriggerSource.at(i);
      const auto* slots = GetLocationConfig(source);
      std::vector<PopupAutoSurfaceLocationConfig> slotList;
      // The copy keeps both loops valid across the awaits below, even if Init replaces config
      // meanwhile. A source without slots gives an empty list, and the next older source gets its
      // turn.
      if (slots) slotList = *slots;
      for (const PopupAutoSurfaceLocationConfig& slot : slotList) {
        if (cancelAutoSurface) break;
        for (const AutoSurfacingPopupType candidate : slot.popup) {
          if (cancelAutoSurface) break;
          // A false hands the slot on: if a slot lists SpaPass and then DailyLogin and the pass is
          // not active, DailyLogin is tried in its place.
          if (!co_await ShowPopup(candidate, source, token)) continue;
          autoSurfaceTriggered = true;
          SetPopupAsShown(candidate);
          break;
        }
      }
      // Tested after the last slot of a source, so a popup in the first slot does not keep the
      // source's other slots from being filled.
      if (autoSurfaceTriggered) break;
    }
  } catch (...) {
    // A throwing popup must end the pass as well. With autoSurfaceInProgress left set, later
    // passes would return at once and CancelAutoSurface would wait without end.
    EndSlotPass();
    throw;
  }
  EndSlotPass();
}

void PopupAutoSurfaceManager::EndSlotPass() {
  currentTriggerSource.clear();
  // Turns the pending request into a finished one and clears it in the same step, so that the next
  // pass does not start out cancelled.
  if (std::exchange(cancelAutoSurface, false)) autoSurfaceCanceled = true;
  autoSurfaceInProgress = false;
  // A count rather than a flag, so CancelAutoSurface notices the end even when another pass has
  // begun before it looks.
  ++passesEnded;
  G::Save(false);
}

// Tries each configured popup that has not been shown yet, in config order, and carries on after a
// success, so several may open in one run. Limits and cooldowns still apply through ShowPopup.
Task<> PopupAutoSurfaceManager::StartFirstUnlockedAutoSurface(CancellationToken token) {
  if (autoSurfaceInProgress) co_return;
  autoSurfaceInProgress = true;
  // Unlike EndSlotPass, this keeps the trigger queue for a following StartAutoSurface and leaves
  // cancelAutoSurface set for CancelAutoSurface to clear.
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
      // SetPopupAsShown looks the record up again after the await; the pointer from above may be
      // stale by then.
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
  // A flow that holds the input, as the map's celebration of a new spa, is let finish first: a popup over it would
  // stop it behind the popup with the input still held.
  co_await Until([this] { return IsLobbyQuiet() || cancelAutoSurface; }, token);
  // Read after the wait, since the player may have left the lobby in the meantime. The limits were
  // worked out before it.
  const bool inLobby = G::sceneLoader->StageType == StageType::Lobby;
  if (!canShow || !inLobby || token.IsCancelled() || cancelAutoSurface) co_return false;

  // Each block needs a release under the same name, on the throwing path too, or the input stays
  // held after the popup has failed. ShowWeeklyEvents also lifts and retakes this block while it
  // waits between races.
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

// Checks the popup's own conditions and opens it. True makes the caller record a showing; false
// leaves count and cooldown alone and passes the slot on. Some openers are awaited and others
// merely called, so true does not mean the popup has closed.
Task<bool> PopupAutoSurfaceManager::RunPopupAction(AutoSurfacingPopupType popup, AutoSurfaceSource source,
                                                   CancellationToken token) {
  using enum AutoSurfacingPopupType;
  UserData& save = *G::userData;
  // SpaPass, FreeCashRV and EndlessLevelTeaser refuse the first-unlock pass by this and so come
  // only through a trigger source.
  const bool firstUnlock = source == AutoSurfaceSource::FirstUnlock;
  switch (popup) {
    case SpaPass: {
      const bool introduced = save.Tutorial.HasTutorial(TutorialType::SpaPassIntro, false);
      if (firstUnlock || !introduced || !G::spaPassService->IsSpaPassActive()) co_return false;
      co_await G::uiRoot->OpenSpaPassPopup();
      co_return true;
    }
    case DailyLogin:
      if (!G::dailyCalendarHandler->CanShowInitial()) co_return false;
      co_await G::dailyCalendarHandler->OpenShortDailyCalendar();
      co_return true;
    case HomeDecorReminder: {
      const auto& homeDecor = G::gameConfig->homeDecorConfig;
      const bool teased = save.Tutorial.HasTutorial(TutorialType::HomeDecorTeaser, false);
      // The reminder is for players who saw the teaser but lack the stars: with a minimum of 20,
      // it may show at 19 and not at 20.
      const bool short_of_stars = G::playerCurrencyService->GetCount(CurrencyType::Stars) < homeDecor.minStarToUnlock;
      if (save.homeDecorData.unlocked || G::homeDecorManager->IsDownloading() || !teased || !short_of_stars) {
        co_return false;
      }
      G::uiRoot->ShowHomeDecorUnlockPopup();
      co_return true;
    }
    case FreeCashRV:
      if (firstUnlock || !G::rewardedAdHandler->IsAdTypeAvailable(RewardedAdType::LevelReward)) co_return false;
      // Show runs on by itself; awaiting it would keep ShowPopup's input block in place until it
      // finished.
      Detach(G::uiRoot->AdForRewardWindow.GetWindow()->Show());
      co_return true;
    case FreeGemsRV: co_return false;  // It never surfaces by itself.
    case StaticWinStreakBuff: {
      LOWinStreakBuffManager& buff = *G::loWinStreakBuffManager;
      const bool configured = G::gameConfig->abTestConfig.useStaticWinStreakBuff;
      if (G::liveEventManager->IsDownloading() || !configured || !buff.IsLiveOpsAvailable()) co_return false;
      co_await G::uiRoot->ShowLOWinStreakBuffPopup(buff.ShouldShowEventStartPopup(), true);
      // Set after the await, so the flag stays as it was if opening throws.
      save.loWinStreakBuffData.hasShowEventStartPopup = true;
      co_return true;
    }
    case CashFrenzyPreset: {
      DollarDashManager& dash = *G::DollarDashManager;
      // Takes the players who have not done the FTUE; ShowWeeklyEvents takes those who have, so
      // the same event does not open from both.
      if (save.dollarDashData.hasDoneFTUE || !dash.ShouldResurface() || !dash.assetLoaded) co_return false;
      if (dash.lastCheckAutoReason != DollarDashReason::TeaserFTUE) {
        G::uiRoot->ShowDollarDashPopup(dash.lastCheckAutoReason);
        co_return true;
      }
      // The teaser is shown once, and counts as no showing.
      G::audioPlayer->PlayClip(AudioType::dollardash_start_end);
      save.dollarDashData.hasShownTeaserFTUE = true;
      G::uiRoot->ShowDollarDashTeaserPopup();
      // The next candidate of the slot is tried after this, and ShowPopup makes it wait until the
      // lobby is quiet again.
      co_return false;
    }
    case WeeklyEvents: co_return co_await ShowWeeklyEvents();
    case TLSReminder: co_return ShowTimeLimitedSpaIntro();
    case NewStarterPack: co_return co_await ShowSpecialOffer(OccasionType::NewStarter, std::nullopt);
    case WellnessPack: co_return co_await ShowSpecialOffer(OccasionType::Starter, "wellness");
    case LuxuryPack: co_return co_await ShowSpecialOffer(OccasionType::Starter, "luxury");
    case NoAdsPack: co_return co_await ShowNoAdsOffer();
    case PiggyBank: {
      const auto data = G::piggyUiHelper->MainPiggyWindowData(false);
      if (!data) co_return false;
      Track(data->ProductId);
      G::piggyUiHelper->OpenWindow(*data, false);
      co_return true;
    }
    case ManagerPack:
      // The exemption after a loss covers limits and cooldown but not this gate: with the setting
      // at 30, a player who has reached level 29 gets no offer even after losing.
      if (G::sagaMapService->GetMaxTotalUnlockedLevel() <
          G::gameConfig->generalConfig.showPremiumManagerTeaserUntilLevel)
        co_return false;
      co_return ShowManagerOffers();
    case ManagerPackTLS: {
      const int level = save.timeLimitedSpaData.currentLevel;
      const bool inEventSpa = G::lobbyUI && G::lobbyUI->currState == LobbyState::TimeLimitedSpa;
      if (!inEventSpa || level < G::timeLimitedSpaManager->GetLevelUnlockPremiumManagerTLS() ||
          G::playerCurrencyService->GetCount(CurrencyType::PremiumManagerTLS) >= 1)
        co_return false;
      G::uiRoot->ShowPremiumManagerOfferAllPackPopup(PremiumManagerViews::TimeLimitedSpaManagerAt(level), true, -1,
                                                     false);
      co_return true;
    }
    case ChainOffer:
      if (!G::ChainedOfferManager->IsChainedOfferActive()) co_return false;
      G::uiRoot->ShowChainedOfferPopup();
      G::gameSupport->trackingHandler->TrackProductViewedChainedOffer(kTrigger, kPlacement);
      co_return true;
    case WeeklySales: co_return co_await ShowScheduledOffers();
    case TLSOffer: {
      const int unlockLevel = G::gameConfig->timeLimitedSpaConfig.offerUnlockLevel;
      if (save.timeLimitedSpaData.currentLevel < unlockLevel || !G::timeLimitedSpaManager->IsTlsOfferActive())
        co_return false;
      co_return G::uiRoot->ShowSpecialOfferTimeLimitedSpa();
    }
    case EndlessLevelTeaser: {
      EndlessLevelManager& endless = *G::EndlessLevelManager;
      EndlessLevelTeaserOpenReason reason = EndlessLevelTeaserOpenReason::None;
      if (firstUnlock || !endless.IsUnlocked() || !save.endlessLevelData.isActive ||
          !endless.CanShowTeaserPopup(reason)) {
        co_return false;
      }
      // The two teasers share one popup but have a flag each; any reason other than EventStart
      // marks the reminder as shown.
      G::uiRoot->ShowEndlessLevelTeaserPopup();
      (reason == EndlessLevelTeaserOpenReason::EventStart ? save.endlessLevelData.hasShownStartTeaserPopup
                                                          : save.endlessLevelData.hasShownReminderTeaserPopup) = true;
      co_return true;
    }
    case WinStreakPreset: {
      LOWinStreakManager& streak = *G::loWinStreakManager;
      // Kept beyond the slot's conditions: the window lives in the event's bundle, and reaching for it before the
      // bundle is in, as a game just started may, throws instead of opening.
      if (streak.HasDoneFTUE() || !streak.IsLiveOpsAvailable() || !streak.assetLoaded) co_return false;
      // The counterpart of the WinStreak race in ShowWeeklyEvents, which requires the FTUE to be
      // done where this case requires the opposite.
      co_await G::uiRoot->ShowLOWinStreakPopup(streak.ShouldShowEventStartPopup());
      co_return true;
    }
    default: co_return false;
  }
}

// Every race of the week that has something to show opens, one after another; together they count as one showing.
Task<bool> PopupAutoSurfaceManager::ShowWeeklyEvents() {
  LiveEventManager& events = *G::liveEventManager;
  if (events.IsDownloading()) co_return false;
  UserData& save = *G::userData;
  bool shown = false;
  for (const LiveOpsType race : events.GetActiveLiveOps()) {
    // Each race waits for the one before it to close, rather than opening over it.
    if (shown) {
      // ShowPopup blocked the input before calling here. The block is lifted so that the player
      // can close the race on screen, then taken again, so ShowPopup's own release still has a
      // block to match, even if the loop ends right after.
      F::BlockInput(false, false, "ShowPopup");
      co_await Until([this] { return IsLobbyQuiet() || cancelAutoSurface; });
      F::BlockInput(true, false, "ShowPopup");
      // This break ends the loop, while those inside the switch only skip to the next race. Races
      // opened so far still count as a showing.
      if (cancelAutoSurface || G::sceneLoader->StageType != StageType::Lobby) break;
    }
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
      case LiveOpsType::WinStreak: {
        LOWinStreakManager& streak = *G::loWinStreakManager;
        if (!streak.HasDoneFTUE() || !streak.assetLoaded || !streak.IsLiveOpsAvailable()) break;
        co_await G::uiRoot->ShowLOWinStreakPopup(streak.ShouldShowEventStartPopup());
        save.loWinStreakData.hasShowEventStartPopup = true;
        shown = true;
        break;
      }
      case LiveOpsType::WinStreakBuff: {
        LOWinStreakBuffManager& buff = *G::loWinStreakBuffManager;
        if (!buff.assetLoaded || !buff.IsLiveOpsAvailable()) break;
        co_await G::uiRoot->ShowLOWinStreakBuffPopup(buff.ShouldShowEventStartPopup(), true);
        save.loWinStreakBuffData.hasShowEventStartPopup = true;
        shown = true;
        break;
      }
      default: break;
    }
  }
  co_return shown;
}

// Once the event spa is open to the player its announcement surfaces within its limits; before that, its teaser
// surfaces once.
bool PopupAutoSurfaceManager::ShowTimeLimitedSpaIntro() {
  TimeLimitedSpaManager& eventSpa = *G::timeLimitedSpaManager;
  TimeLimitedSpaData& saved = TimeLimitedSpaManager::Data();
  if (eventSpa.IsDownloading() || !eventSpa.timeLimitedSpaExists || saved.hasCompleted) return false;
  TimeLimitedSpaIntroState state = TimeLimitedSpaIntroState::Unlocked;
  if (!eventSpa.IsTimeLimitedSpaUnlocked()) {
    // The saved flag is tested for the teaser alone; the unlocked announcement relies on the
    // limits ShowPopup has already checked.
    if (!eventSpa.IsTimeLimitedSpaTeaserUnlocked() || saved.hasShownTeaserHUDAnimation) return false;
    state = TimeLimitedSpaIntroState::Teaser;
  }
  // Set for both states, so a teaser does not follow once the announcement has opened.
  saved.hasShownTeaserHUDAnimation = true;
  // The badge comes with the lobby's next refresh of its badges.
  G::uiRoot->OpenTLSIntroPopup(state);
  return true;
}

// The theme is held by value, so it lives in the coroutine's frame across the awaits. Only the
// chosen overload runs, and a refused offer is not tracked.
Task<bool> PopupAutoSurfaceManager::ShowSpecialOffer(OccasionType type, std::optional<std::string> theme) {
  const bool shown = theme ? co_await G::offerHandler->OpenSpecialOfferPopup(type, *theme, true)
                           : co_await G::offerHandler->OpenSpecialOfferPopup(type, true);
  // The wellness and luxury packs are reported by the product of the starter offer, whatever their theme.
  if (shown) Track(G::specialOfferService->GetSpecialOfferProductID(type, ""));
  co_return shown;
}

Task<bool> PopupAutoSurfaceManager::ShowNoAdsOffer() {
  InterstitialAdHandler& ads = *G::interstitialAdHandler;
  // Any one of three reasons opens the offer, but only this one also hooks into the closing of the
  // window below.
  const bool expiredReminder = ads.ShouldShowTemporaryNoAdsOfferExpired();
  if (!ads.CanShowAdsOffer() && !expiredReminder && !ads.ShouldShowProgressiveOfferRenewalReminder()) co_return false;
  const auto viewData = ads.GetAdsOfferViewData(true);
  // The conditions hold, yet there may be no offer to show: the slot goes to the next candidate.
  if (!viewData) co_return false;
  Track(viewData->ProductId);
  co_await G::uiRoot->OpenAdsOfferPopup(*viewData);
  if (expiredReminder) {
    // The interstitials held back for this reminder play once it is closed.
    G::uiRoot->NoAdsOfferUi.GetWindow()->OnPopupClosed([] {
      // The flag falls when the window closes, not when it opens, and before the interstitial flow
      // starts. The callback captures nothing and goes through G, so it can outlive this
      // coroutine.
      G::userData->AdData.ShouldShowTemporaryNoAdsExpiredReminder = false;
      G::interstitialAdHandler->TryStartInterstitialFlow("TemporaryNoAdsExpiredReminder", [] {});
    });
  }
  co_return true;
}

// The next manager bundle, beside the next single manager when the configuration sells both together; else the
// next single manager's pack.
bool PopupAutoSurfaceManager::ShowManagerOffers() {
  const SpecialOfferService& offers = *G::specialOfferService;
  SpecialOfferData bundle;
  int tier = 0;
  OfferViewData bundleView;
  // The order matters: the first call fills bundle and tier, which the second one needs to build
  // the view.
  if (offers.GetNextManagerBundleToOffer(false, bundle, tier, -1) &&
      G::offerHandler->GetSpecialOfferViewData(bundle, tier, bundleView, false)) {
    if (!offers.IsManagerBundleDoubleOffer()) {
      Track(bundleView.ProductId);
      G::uiRoot->ShowPremiumManagerOfferBundlePopup(bundleView);
      return true;
    }
    SpecialOfferData single;
    OfferViewData singleView;
    // A double offer is all or nothing: without a single manager to set beside the bundle nothing
    // opens, and the slot goes to its next candidate.
    if (!offers.GetNextManagerToOffer(false, single) ||
        !G::offerHandler->GetSpecialOfferViewData(single, kManagerPackTier, singleView, false))
      return false;
    Track(bundleView.ProductId);
    Track(singleView.ProductId);
    G::uiRoot->ShowPremiumManagerOfferBundlePopup(bundleView, singleView);
    return true;
  }
  // Reached when there is no bundle to offer or no view could be built for it.
  SpecialOfferData single;
  OfferViewData singleView;
  if (!offers.GetNextManagerToOffer(false, single) ||
      !G::offerHandler->GetSpecialOfferViewData(single, kManagerPackTier, singleView, true))
    return false;
  Track(singleView.ProductId);
  G::uiRoot->ShowPremiumManagerOfferPackPopup(singleView, false);
  return true;
}

void PopupAutoSurfaceManager::Track(const std::string& productId) {
  G::gameSupport->trackingHandler->TrackProductViewed(productId, kTrigger, kPlacement);
}

// Every scheduled offer on sale opens at once, in kind order, each over the one before; together they count as one
// showing.
Task<bool> PopupAutoSurfaceManager::ShowScheduledOffers() {
  const LiveEventManager& events = *G::liveEventManager;
  if (!events.IsScheduledOfferUnlocked() || events.IsDownloading()) co_return false;
  // The order of the rows is the order of opening, and a new kind of offer surfaces only once it
  // has a row here. Member pointers let one loop make the same checks for all of them.
  const std::pair<ScheduledOfferType, void (UIRoot::*)()> openers[] = {
      {ScheduledOfferType::BuyOneGetTwo, &UIRoot::ShowScheduledOfferBuyOneGetTwoPopup},
      {ScheduledOfferType::BoosterPack, &UIRoot::ShowScheduledOfferBoosterPackPopup},
      {ScheduledOfferType::FlashSale, &UIRoot::ShowScheduledOfferFlashSalePopup},
      {ScheduledOfferType::ProgressiveSale, &UIRoot::ShowScheduledOfferProgressiveSalePopup},
      {ScheduledOfferType::UpSell, &UIRoot::ShowScheduledOfferUpSellPopup},
      {ScheduledOfferType::BuyAll, &UIRoot::ShowScheduledOfferBuyAllPopup},
      {ScheduledOfferType::PopcornSale, &UIRoot::ShowScheduledOfferPopcornSalePopup},
  };
  UIRoot& windows = *G::uiRoot;
  bool opened = false;
  for (const auto& [type, open] : openers) {
    // Kept beyond the offer's availability: a sale whose pictures are still to come, as just after a day's switch,
    // would open blank, so it opens at a later pass.
    const LiveEventManager::Schedule config = events.GetScheduledOfferConfig(type);
    // The schedule is tested before its themeId is read, so keep that order. This local config
    // hides the manager's member of the same name.
    if (!events.IsOfferAvailable(type) || !config ||
        !AssetManager::IsScheduledOfferBundleLoaded(type, config->themeId)) {
      continue;
    }
    (windows.*open)();
    G::gameSupport->trackingHandler->TrackProductViewedScheduledOffer(type, kTrigger, kPlacement);
    opened = true;
  }
  co_return opened;
}

// Asks the running pass to stop and waits until it has. A popup already being opened is not
// closed, so the wait lasts until its opener returns. With no pass running, it returns at once and
// leaves queued sources in place.
Task<> PopupAutoSurfaceManager::CancelAutoSurface(std::string memberName) {
  if (!autoSurfaceInProgress) co_return;
  cancelAutoSurface = true;
  // Taken before the wait: at 4 ended passes, the wait is over once the count reaches 5.
  const int passesBefore = passesEnded;
  co_await Until([this, passesBefore] { return passesEnded > passesBefore; });
  currentTriggerSource.clear();
  // Needed after a first-unlock pass, which leaves the flag set; the next pass would otherwise
  // stop before its first popup.
  cancelAutoSurface = false;
  autoSurfaceCanceled = false;
}
