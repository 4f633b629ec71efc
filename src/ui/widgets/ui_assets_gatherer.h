// Fills a list of images with sprites looked up by name, for those that a template cannot name itself.
#pragma once

#include "engine/scene/component.h"

class Image;

class UIAssetsGatherer : public Component {
 public:
  MEMBER_ENUM(BundleType, Global, World);
  struct AssetPair {
    Ref<Image> image;
    std::string spriteName;
    FIELDS(image, spriteName)
  };

  void LoadAssets(BundleType bundleType);

 private:
  std::vector<AssetPair> assetCollections;
  bool setImageTransparentIfSpriteIsNull = false;
  FIELDS(assetCollections, setImageTransparentIfSpriteIsNull)
};
