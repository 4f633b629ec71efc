#include "ui/lobby/popup_auto_surface_manager.h"

#include "app/g.h"
#include "app/scenes/scene_loader.h"
#include "app/signals/f.h"
#include "data/config/game_config.h"
#include "data/save/user_data.h"
#include "framework/time_manager.h"
#include "ui/hub/popup_handler.h"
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

// Every one of these popups sells an offer or announces an event; each opens once its feature is in the game.
Task<bool> PopupAutoSurfaceManager::RunPopupAction(AutoSurfacingPopupType popup, AutoSurfaceSource source,
                                                   CancellationToken token) {
  NOT_BUILT();
  co_return false;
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
