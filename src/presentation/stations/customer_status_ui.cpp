#include "presentation/stations/customer_status_ui.h"

#include "engine/core/not_built.h"

void CustomerStatusUI::Setup(Vec3 worldPosition) { NOT_BUILT(); }

void CustomerStatusUI::TryShowPositiveEffectIcon(const StringHash& tag) { NOT_BUILT(); }

void CustomerStatusUI::HidePositiveEffectIcon(const StringHash& tag) { NOT_BUILT(); }

void CustomerStatusUI::TryShowBoosted(bool show) { NOT_BUILT(); }

void CustomerStatusUI::ShowFloatingText(CustomerStatusEffectType effect, CustomerCompanionType companion) {
  NOT_BUILT();
}

auto CustomerStatusUI::FloatText() -> Routine {
  NOT_BUILT();
  return {};
}
