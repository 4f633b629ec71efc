/*
 * Shows a short text for the effect a VIP customer leaves behind, then hides it again. Setup pins
 * the object to a point and switches it off; Show picks the text by effect type, switches the
 * object on and waits before switching it off. Only the tip text is computed from the customer,
 * before the wait begins.
 */
#include "presentation/stations/vip_buff_ui.h"

#include "app/g.h"
#include "engine/core/class_registry.h"
#include "engine/core/text.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "meta/saga/saga_map_service.h"
#include "presentation/level_lookups.h"
#include "presentation/widget_placement.h"
#include "simulation/customers/customer.h"
#include "simulation/customers/customer_status_manager.h"
#include "simulation/customers/customer_status_object.h"

REGISTER_CLASS(VIPBuffUI, Component);

namespace {

constexpr float kSecondsShown = 3;

std::string TipText(const Ref<Customer>& customer) {
  float multiplier = 0;
  // Without this effect the multiplier stays 0, and the text is still built.
  if (const auto status = G::customerStatusManager->IsCustomerContainsStatusEffectType(
          customer->CustomerId, CustomerStatusEffectType::BonusTipsOnExit)) {
    const float maxPatience = customer->CustomerInfo()->MaxPatience();
    // The patience factor scales the effect's amount: a factor of 0.5 and an amount of 4 give 2.
    multiplier = CustomerStatusManager::GetVipCustomerEffectMultiplier(customer->CurrentPatience(), maxPatience) *
                 status->amount;
  }
  // The keys count from zero, so map 1 reads the key ending in 0.
  const std::string cashKey = fmt::format("FloatingText_Gameplay_VIP_Tip_Cash_{}", G::sagaMapService->sagaMapId - 1);
  return CopyText("FloatingText_Gameplay_VIP_Tip") + "\n" + Format(CopyText(cashKey), multiplier);
}

}  // namespace

void VIPBuffUI::Setup(Vec3 worldPosition) {
  WorldPin::Pin(Owner(), worldPosition);
  SetActive(false);
}

Task<> VIPBuffUI::Show(Ref<Customer> customer, CustomerStatusEffectType type) {
  using enum CustomerStatusEffectType;
  rootRich->SetActive(type == BonusTipsOnExit);
  switch (type) {
    case BonusTipsOnExit: text->SetText(TipText(customer)); break;
    case RestoreAllPatienceOnExit: text->SetCopyKey("FloatingText_Gameplay_VIP_BoosterActive"); break;
    case GivePlayerBoostSpeedOnExit: text->SetCopyKey("FloatingText_Gameplay_VIP_BoosterActive_Trainer"); break;
    case GiveFasterStationsServicePercentageOnExit:
      text->SetCopyKey("FloatingText_Gameplay_VIP_BoosterActive_Politician");
      break;
    default: break;
  }
  SetActive(true);
  // The token ties the wait to this component's life.
  co_await Delay(kSecondsShown, DestroyToken());
  SetActive(false);
}
