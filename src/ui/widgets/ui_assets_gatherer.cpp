#include "ui/widgets/ui_assets_gatherer.h"

#include "app/g.h"
#include "assets/asset_manager.h"
#include "engine/core/class_registry.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/image.h"

REGISTER_CLASS(UIAssetsGatherer, Component);

void UIAssetsGatherer::LoadAssets(BundleType bundleType) {
  for (const auto& [image, spriteName] : assetCollections) {
    image->sprite =
        bundleType == BundleType::Global ? G::asset->GetSprite(spriteName) : G::asset->GetWorldSprite(spriteName);
    if (!image->sprite && setImageTransparentIfSpriteIsNull) image->color.a = 0;
  }
}
