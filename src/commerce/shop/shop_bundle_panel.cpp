#include "commerce/shop/shop_bundle_panel.h"

#include "engine/core/class_registry.h"

REGISTER_CLASS(ShopBundlePanel, Component);
REGISTER_CLASS(EventShopBundlePanel, Component);
