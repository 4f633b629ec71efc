// The cash that pops up above a customer who pays. It belongs to the customer's widget, and is used again.
#pragma once

#include "presentation/floating_popup.h"

class Image;
class Text;

class CustomerIncomeAnimationView : public FloatingPopup {
 public:
  struct ViewData {
    bool Boosted = false;
    int MoneyEarned = 0;
    int SagaMapId = 0;
    int WinStreakEarned = 0;
    bool AffectedByRichVip = false;
  };

  Task<> SetUp(const ViewData& data);
  void UpdateIconVisuals(int sagaMapId);

 private:
  Ref<Image> icon;
  Ref<Text> moneyEarned, winStreakMoneyEarned;
  Ref<SceneObject> boostedPanel, boostedX2, boostedX4, winStreakPanel;
  FIELDS(icon, moneyEarned, winStreakMoneyEarned, boostedPanel, boostedX2, boostedX4, winStreakPanel)
};
