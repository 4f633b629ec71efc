// The count of stars, the currency that furniture is bought with, on the room screen and in the shop, with a button
// that tells the player how to earn more.
#pragma once

#include "engine/core/task.h"
#include "ui/hub/hud_view.h"

class CustomButton;
class Text;

class HomeDecorStarCurrencyHUDItem : public HUDView {
 public:
  void Setup();
  void Refresh();
  // After a purchase: the count follows a moment later, with the sound of coins going in.
  Task<> TryAnimateCurrency();
  void OnAddStarButtonClicked();
  void Show(int64_t stars);

  OptionalRef<CustomButton> addStarButton;
  Ref<Text> starCountText;
  FIELDS(addStarButton, starCountText)

  int64_t lastStars = 0;
};
