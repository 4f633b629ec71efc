// The shop's tab of card chests, where both collection windows send a player who wants more cards.
#pragma once

#include "app/signals/f.h"
#include "commerce/shop/shop_opening.h"

inline void OpenCardChestShop() {
  F::OpenShop(ShopTab::Chests, ShopSource::Cart, TrackingShopOpenSource::others, OpenShopReason::None, {}, {}, false, 0,
              ShopType::Shop, false);
}
