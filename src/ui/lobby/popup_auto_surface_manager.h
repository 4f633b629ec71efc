// Decides which promotional popups open by themselves in the lobby: the newest trigger source that yields anything
// fills its configured slots, each popup type within its own show limit and cooldown.
#pragma once

#include "data/config/lobby_config.h"
#include "engine/core/date_time.h"
#include "engine/core/fields.h"
#include "engine/core/task.h"
#include "ui/lobby/auto_surfacing_popup_type.h"

enum class OccasionType : int32_t;

ENUM(AutoSurfaceSource, SessionStart, Interstitial, WinLevel, LoseLevel, WinTLSLevel, LoseTLSLevel, Shop, OutOfGems,
     BackFromTLS, BackFromHomeDecor, Count, FirstUnlock);

class PopupAutoSurfaceManager {
 public:
  void Init();
  void OnPlayerDataLoaded() { Init(); }

  void SetTriggerAutoSurface(AutoSurfaceSource source);
  Task<> StartAutoSurface(CancellationToken token);
  Task<> StartFirstUnlockedAutoSurface(CancellationToken token);
  Task<bool> ShowPopup(AutoSurfacingPopupType popup, AutoSurfaceSource source, CancellationToken token);

  bool CanShowPopup(AutoSurfacingPopupType popup) const;
  std::optional<PopupAutoSurfaceSetting> GetPopupSetting(AutoSurfacingPopupType popup) const;
  const std::vector<PopupAutoSurfaceLocationConfig>* GetLocationConfig(AutoSurfaceSource source) const;
  void SetPopupAsShown(AutoSurfacingPopupType popup);
  void ExtendCooldown(AutoSurfacingPopupType popup, int amount);
  void ResetDailyLimit(bool forceReset);
  void ResetSessionLimit();
  // Ends when the pass that runs has ended; several callers may wait together.
  Task<> CancelAutoSurface(std::string memberName);

  const std::vector<AutoSurfaceSource>& PendingSources() const { return currentTriggerSource; }
  bool IsInProgress() const { return autoSurfaceInProgress; }
  // How many passes, of either kind, have ended since the start.
  int PassesEnded() const { return passesEnded; }

 private:
  // Opens the popup of that type, and answers whether it opened.
  Task<bool> RunPopupAction(AutoSurfacingPopupType popup, AutoSurfaceSource source, CancellationToken token);
  // The running races' windows, one after another: the dollar dash and the win streak after their first events, the
  // spa rush and the buff.
  Task<bool> ShowWeeklyEvents();
  static bool ShowTimeLimitedSpaIntro();
  Task<bool> ShowScheduledOffers();
  Task<bool> ShowSpecialOffer(OccasionType type, std::optional<std::string> theme);
  Task<bool> ShowNoAdsOffer();
  static bool ShowManagerOffers();
  static void Track(const std::string& productId);
  // No popup is open and no flow holds the input.
  static bool IsLobbyQuiet();
  Task<> WaitForQuietStage();
  void EndSlotPass();

  PopupAutoSurfaceConfig config;
  std::vector<AutoSurfaceSource> currentTriggerSource;
  int32_t normalLevelWinCounter = 0;
  int32_t tlsLevelWinCounter = 0;
  bool autoSurfaceInProgress = false;
  bool cancelAutoSurface = false;
  bool autoSurfaceCanceled = false;
  // Each finished pass counts, so that every waiting cancel sees its own pass end, not only the first.
  int passesEnded = 0;
  DateTime lastResetDailyLimit;
};
