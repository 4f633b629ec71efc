// Uses one of the in-level helpers, and shows how many are left and how long its effect lasts.
#pragma once

#include "engine/core/date_time.h"
#include "presentation/hud/ui_element.h"

class CustomButton;
class Image;
class Text;
struct PlayerCurrency;
enum class Helper : int32_t;

class HelperButton : public UIElement {
 public:
  Task<bool> Show() override;
  Task<bool> Hide(bool forceHide = false, bool animate = true) override;
  void OnClick() override;
  void UpdateVisualState();
  void OnCurrencyChanged(const PlayerCurrency& afterOperation);
  void OpenOutOfHelperPopup();

  // Decides which currency is counted, how long the effect lasts and which level timer the bar
  // follows.
  Helper HelperType{};
  Ref<CustomButton> button;
  Ref<Text> count, infiniteTimerText, activatedCount;
  Ref<SceneObject> activePanel, inactivePanel, infinitePanel, activatedPanel;
  Ref<Image> activatedBar;
  FIELDS(HelperType, button, count, infiniteTimerText, activatedCount, activePanel, inactivePanel, infinitePanel,
         activatedPanel, activatedBar)

 private:
  void OnCreated() override;
  void OnUpdate() override;
  bool HasTimedEffect() const;
  void SetEffectRunning(bool running);
  Task<> CountDownInfinite(DateTime endTime);

  bool updateFreezeTimer = false;  // The timed effect is running.
  // Full length of the latest timed effect; the bar shows the time left as a share of it.
  float freezeDuration = 0;
  // Read in Show and cleared when the countdown ends.
  bool infinite = false;
  // Taken from the config in Show, so a change there counts from the next Show.
  bool isReworkHelperRestorePatience = false;
  // Replaced on each Show, so its token belongs to the latest countdown.
  CancellationSource infiniteTimerCancellationToken;
};
