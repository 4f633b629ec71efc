// A collection's name on its colours and icon, as the completed window shows it.
#pragma once

#include "engine/scene/component.h"

class Image;
class Text;

class CollectionSimpleBadgeView : public Component {
 public:
  void SetUp(const std::string& key);

 private:
  Ref<Text> titleText;
  Ref<Image> background, icon, ribbonCenter, ribbonLeft, ribbonRight;
  FIELDS(titleText, background, icon, ribbonCenter, ribbonLeft, ribbonRight)
};
