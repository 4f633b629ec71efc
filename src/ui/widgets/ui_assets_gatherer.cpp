/*
 * Gives each listed image the sprite of its name, from the global or the world lookup as the
 * caller chooses.
 */
#include "ui/widgets/ui_assets_gatherer.h"

#include "app/g.h"
#include "assets/asset_manager.h"
#include "engine/core/class_registry.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/image.h"

REGISTER_CLASS(UIAssetsGatherer, Component);

void UIAssetsGatherer::LoadAssets(BundleType bundleType) {
  for (const AssetPair& pair : assetCollections) {
    const Ref<Image>& image = pair.image;
    image->sprite = bundleType == BundleType::Global ? G::asset->GetSprite(pair.spriteName)
                                                     : G::asset->GetWorldSprite(pair.spriteName);
    // Only the alpha is cleared, so the image stays active and keeps its tint.
    if (!image->sprite && setImageTransparentIfSpriteIsNull) image->color.a = 0;
  }
}
