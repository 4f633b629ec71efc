// The full shop's strip, which scrolls sideways to the section of a tab.
#pragma once

#include "commerce/shop/shop_opening.h"
#include "engine/scene/component.h"

class ScrollView;

class ShopScrollView : public Component {
 public:
  // The content's x that brings the tab's section to the middle; 0 for a missing or hidden one.
  float GetPosition(ShopTab tab) const;
  void Focus(ShopTab tab);

  Ref<ScrollView> Scroll;
  Ref<SceneObject> Content;
  bool waitUntilDragToTarget = false;  // Until the player has scrolled to the free cash.

 private:
  void OnUpdate() override;
  Ref<SceneObject> Anchor(ShopTab tab) const;

  Ref<SceneObject> _rectTransform;
  OptionalRef<SceneObject> _group1, _group2, _group3, _group4, _group5;
  float scrollNormalizedPos = 0;
  FIELDS(Scroll, Content, _rectTransform, _group1, _group2, _group3, _group4, _group5)
};
