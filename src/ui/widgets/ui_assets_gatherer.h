// Fills a list of images with sprites looked up by name.
#pragma once

#include "engine/scene/component.h"

class UIAssetsGatherer : public Component {
 public:
  MEMBER_ENUM(BundleType, Global, World);
  void LoadAssets(BundleType bundleType);
};
