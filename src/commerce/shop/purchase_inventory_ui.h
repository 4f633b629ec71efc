// Shows what was bought during a level, and flies it to the HUD.
#pragma once

#include "commerce/currency/player_currency.h"
#include "engine/scene/component.h"

class PurchaseInventoryUI : public Component {
 public:
  void RefreshValue() { NOT_BUILT(); }
  bool IsAnimating() const {
    NOT_BUILT();
    return false;
  }
  Task<> ShowPreLevelExtraParticle(bool isLevelWithTimer) {
    NOT_BUILT();
    return {};
  }
  Task<> OnAfterPurchase(std::vector<PlayerCurrency> rewardsData, std::vector<PlayerCurrency> extraRewardsData,
                         bool isRV, float overrideHideDelay, bool unfreezeDisplayAfterParticleSpawned) {
    NOT_BUILT();
    return {};
  }
};
