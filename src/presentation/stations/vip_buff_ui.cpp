#include "presentation/stations/vip_buff_ui.h"

#include "engine/core/not_built.h"

void VIPBuffUI::Setup(Vec3 worldPosition) { NOT_BUILT(); }

Task<> VIPBuffUI::Show(Ref<Customer> customer, CustomerStatusEffectType type) {
  NOT_BUILT();
  return {};
}
