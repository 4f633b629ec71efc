// Switches popups on and off, knows which are open, and hides the game's own interface behind them.
#pragma once

#include "engine/core/object.h"

class UIPopup;

class PopupHandler {
 public:
  void OnPopupCommand(bool open, Ref<UIPopup> window);
  bool HasAnyOpenPopups() const { return !currentPopupObjs.empty(); }
  bool HasAnyOpenPopupsExcept(const Ref<UIPopup>& thisOne) const;
  const std::vector<std::string>& GetCurrentOpenPopup() const { return currentPopups; }
  const std::vector<Ref<UIPopup>>& OpenPopups() const { return currentPopupObjs; }
  // Deactivates every open popup, without its hide steps or close listeners.
  void ClearPopups();
  void OnLevelEnded() { forceHide = true; }

 private:
  bool HidesUi(const Ref<UIPopup>& window) const;

  std::vector<std::string> currentPopups;
  const std::vector<std::string> popupsNotHideUi = {"InGameBuffPopup"};
  std::vector<Ref<UIPopup>> currentPopupObjs;
  bool forceHide = false;
};
