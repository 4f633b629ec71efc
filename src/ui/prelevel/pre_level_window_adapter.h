// The popup in which both pre-level screens live. It chooses the classic window or the upgrade screen by the A/B flag,
// sets them up, and carries the animation that both use to open and close.
#pragma once

#include "engine/ui/branch_ahead.h"
#include "ui/hub/ui_popup.h"
#include "ui/prelevel/prelevel_view_data.h"

class Animator;
class PrelevelWindow;
class PreLevelUpgradePopup;
enum class OpenedFrom : int32_t;
enum class PreLevelUpgradeTab : int32_t;

class PreLevelWindowAdapter : public UIPopup {
 public:
  using Action = std::function<void()>;

  static constexpr const char* WINDOW_OPEN = "PreLevel_Popup-Open";
  static constexpr const char* WINDOW_CLOSE = "PreLevel_Popup-Close";
  static constexpr const char* WINDOW_OPEN_DEFAULT = "PreLevel_Popup-Done";

  Task<> SetUp(PrelevelViewData viewData, bool isRetryLevel, Action onPlayCallback, Action onCloseCallback);
  Task<> SetupUpgradePopup(int location, PreLevelUpgradeTab upgradeTab, OpenedFrom opened);
  // Fills the screen that SetUp would show in, hidden, for that level, and does nothing else that SetUp does: false
  // where there is nothing to fill, as for a level without design data, or the upgrade list while it opens or holds
  // another spa's cards.
  bool FillAhead(PrelevelViewData viewData);
  // Whether the screen filled ahead is still drawing: the upgrade list draws its cards over a few frames.
  bool FillingAhead() const;
  // How the screen filled ahead comes into sight from the way it stands now: grown in from a little smaller, and on the
  // classic screen with its races' panels popping in.
  BranchAhead::Opening HowItOpens() const;
  Task<> CloseAnimation();
  void SetDefaultAnim();
  bool IsWindowAnimating() const;

  Ref<PrelevelWindow> preLevelWindow;
  Ref<PreLevelUpgradePopup> preLevelUpgradePopup;

 private:
  Ref<Animator> windowAnimation;
  FIELDS(windowAnimation, preLevelWindow, preLevelUpgradePopup)
};
