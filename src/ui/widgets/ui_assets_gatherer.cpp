#include "ui/widgets/ui_assets_gatherer.h"

#include "engine/core/not_built.h"

#include "engine/core/class_registry.h"

REGISTER_CLASS(UIAssetsGatherer, Component);

void UIAssetsGatherer::LoadAssets(BundleType bundleType) { NOT_BUILT(); }
