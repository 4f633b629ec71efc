// Decides which promotional popups open by themselves.
#pragma once

#include "engine/core/fields.h"
#include "engine/core/task.h"
#include "ui/lobby/auto_surfacing_popup_type.h"

ENUM(AutoSurfaceSource, SessionStart, Interstitial, WinLevel, LoseLevel, WinTLSLevel, LoseTLSLevel, Shop, OutOfGems,
     BackFromTLS, BackFromHomeDecor, Count, FirstUnlock);

class PopupAutoSurfaceManager {
 public:
  void ResetSessionLimit();
  void SetTriggerAutoSurface(AutoSurfaceSource source);
  void Init() { NOT_BUILT(); }
  Task<> CancelAutoSurface(std::string caller) {
    NOT_BUILT();
    return {};
  }
  void OnPlayerDataLoaded() { NOT_BUILT(); }
  void ExtendCooldown(AutoSurfacingPopupType popup, int amount) { NOT_BUILT(); }
};
