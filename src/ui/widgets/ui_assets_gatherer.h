// Fills a list of images with sprites looked up by name, for those that a template cannot name itself.
#pragma once

#include "engine/scene/component.h"

class Image;

class UIAssetsGatherer : public Component {
 public:
  MEMBER_ENUM(BundleType, Global, World);
  // How the list was gathered from the sprites when it was written. Only the authoring reads these.
  MEMBER_ENUM(FilterMode, None, Contains, StartWith, EndWith, Exclude);
  struct AssetPair {
    Ref<Image> image;
    std::string spriteName;
    std::string spritePath;
    FIELDS(image, spriteName, spritePath)
  };

  void LoadAssets(BundleType bundleType);

 private:
  FilterMode filterMode = FilterMode::None;
  std::string filterKeyWord;
  std::vector<AssetPair> assetCollections;
  bool setImageTransparentIfSpriteIsNull = false;
  FIELDS(filterMode, filterKeyWord, assetCollections, setImageTransparentIfSpriteIsNull)
};
