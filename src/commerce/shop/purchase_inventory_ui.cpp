#include "commerce/shop/purchase_inventory_ui.h"

#include "engine/core/class_registry.h"

REGISTER_CLASS(PurchaseInventoryUI, Component);
