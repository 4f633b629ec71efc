#include "presentation/customers/customer_status_effect_ui.h"

#include "engine/core/not_built.h"

void CustomerStatusEffectUI::UpdateStatusEffectIcon(Ref<Sprite> sprite) { NOT_BUILT(); }
