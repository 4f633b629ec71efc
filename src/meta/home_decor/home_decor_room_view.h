// The room screen of home decoration.
#pragma once

#include "engine/core/object.h"
#include "meta/home_decor/home_decor_star_currency_hud_item.h"
#include "ui/hub/ui_view.h"

class HomeDecorRoomView : public UIView {
 public:
  void OnHideUi(bool hideUi) { NOT_BUILT(); }
  // Sends that many stars flying to the room's star counter.
  void ShowStarsParticle(int amount) { NOT_BUILT(); }

  Ref<HomeDecorStarCurrencyHUDItem> starCurrencyHUDItem;
};
