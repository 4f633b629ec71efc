// Counts down, on the HUD, a timed buff that a VIP gave on leaving.
#pragma once

#include "ui/hub/ui_view.h"

class Image;
enum class CustomerStatusEffectType : int32_t;

class CustomerStatusBuffTimerUI : public UIView {
 public:
  Task<> Setup(CustomerStatusEffectType buff, float duration);
  void Reset();
  // After the buff has flown here from the VIP's stage.
  Task<bool> Show() override;

 private:
  void OnUpdate() override;
  void FlyFromStage();

  Ref<Image> fill, imageBuff;
  FIELDS(fill, imageBuff)

  CustomerStatusEffectType buffType{};
  float timeRemaining = 0;
  float totalDuration = 0;
  bool isActive = false;
  CancellationSource arrival;
};
