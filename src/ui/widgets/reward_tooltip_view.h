// A tooltip with a row of reward icons.
#pragma once

#include "ui/widgets/base_tooltip_view.h"

class CurrencyDisplayView;
struct PlayerCurrency;
enum class CurrencyDisplayShape : int32_t;

class RewardTooltipView : public BaseTooltipView {
 public:
  void Setup(const std::vector<PlayerCurrency>& rewards, bool useFurnitureNewText, bool hideAmountWhenCountIsOne,
             CurrencyDisplayShape currencyDisplayShape);

 private:
  // It closes with its window, so that it can be shown again when that reopens.
  void OnDisabled() override { HideTooltipImmediately(); }

  Ref<SceneObject> rewardContainer;
  FIELDS(rewardContainer)

  std::vector<Ref<CurrencyDisplayView>> imagePool;
};
