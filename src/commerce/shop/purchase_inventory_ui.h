// Shows what was bought during a level, and flies it to the HUD.
#pragma once

#include "engine/scene/component.h"

class PurchaseInventoryUI : public Component {
 public:
  Task<> ShowPreLevelExtraParticle(bool isLevelWithTimer) {
    NOT_BUILT();
    return {};
  }
};
