#include "commerce/shop/shop_scroll_view.h"

#include "app/g.h"
#include "commerce/shop/shop_handler.h"
#include "engine/core/class_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"

REGISTER_CLASS(ShopScrollView, Component);

Ref<SceneObject> ShopScrollView::Anchor(ShopTab tab) const {
  switch (tab) {
    case ShopTab::Coins: return _group1;
    case ShopTab::Gems: return _group2;
    case ShopTab::Chests: return _group3;
    case ShopTab::GoldenCurrency: return _group4;
    case ShopTab::BingoToken: return _group5;
  }
  return nullptr;
}

float ShopScrollView::GetPosition(ShopTab tab) const {
  const Ref<SceneObject> anchor = Anchor(tab);
  if (!anchor || !anchor->ActiveInHierarchy()) return 0;
  // The anchor's place along the strip, whatever group it sits in.
  const float along = Content->InverseTransformPoint(anchor->Position()).x;
  const float x = _rectTransform->Size().x * 0.5f - along;
  return std::clamp(x, -Content->Size().x, 0.0f);
}

void ShopScrollView::Focus(ShopTab tab) {
  Scroll->StopMovement();
  Content->SetAnchoredPosition({GetPosition(tab), Content->AnchoredPosition().y});
}

// Once the player has scrolled as far as the free cash, the badge that points there is not shown again.
void ShopScrollView::OnUpdate() {
  if (!waitUntilDragToTarget || G::shopHandler->hideSeeMorePopup || Content->Size().x <= 0) return;
  scrollNormalizedPos = Scroll->HorizontalNormalizedPosition();
  if (scrollNormalizedPos >= std::abs(GetPosition(ShopTab::Coins)) / Content->Size().x) {
    G::shopHandler->hideSeeMorePopup = true;
    waitUntilDragToTarget = false;
  }
}
