// One piece in the room's furniture strip: its picture, price, spare copies, stock and lock.
#pragma once

#include "meta/home_decor/ui/home_decor_shop_small_panel.h"
#include "ui/hub/ui_view.h"

class Text;

// One of a pool that the panel reuses. Its view data is shared with the panel, which changes the
// preview and notification flags in place and then calls Refresh, so the item must draw from
// cachedViewData and keep no copies of its own.
class HomeDecorShopSmallFurnitureUIItem : public Component {
 public:
  void Setup(std::shared_ptr<HomeDecorShopSmallFurnitureViewData> viewData);
  void Refresh();
  // The panel's Show also calls this for the piece already in the slot, so it has to work without
  // a real tap.
  void OnButtonSelectClicked();
  void OnDeselected();
  void AnimateShow();

  Ref<SceneObject> rootUnlocked;
  Ref<Image> imgFurniture;
  Ref<SceneObject> rootAvailable;
  Ref<Text> txtAvailableCount;
  Ref<SceneObject> rootInfo, rootStarCost;
  Ref<Text> txtPriceStar;
  Ref<SceneObject> rootGemCost;
  Ref<Text> txtPriceGems;
  Ref<SceneObject> rootLocked;
  Ref<Image> imgFurnitureLocked;
  Ref<SceneObject> premiumBadge, rootUnavailable;
  Ref<Text> txtUnavailable;
  Ref<UIView> rootNew, rootTooltip;
  Ref<Text> txtUnlockLevel;
  Ref<UIView> rootFurnitureName;
  Ref<Text> textFurnitureName;
  Ref<CustomButton> btnSelect;
  Ref<SceneObject> rootPreviewed, rootPreviewedCheck;
  FIELDS(rootUnlocked, imgFurniture, rootAvailable, txtAvailableCount, rootInfo, rootStarCost, txtPriceStar,
         rootGemCost, txtPriceGems, rootLocked, imgFurnitureLocked, premiumBadge, rootUnavailable, txtUnavailable,
         rootNew, rootTooltip, txtUnlockLevel, rootFurnitureName, textFurnitureName, btnSelect, rootPreviewed,
         rootPreviewedCheck)

  std::shared_ptr<HomeDecorShopSmallFurnitureViewData> cachedViewData;
  // Set by the panel just before it calls Setup.
  OptionalRef<HomeDecorShopSmallPanel> panel;
};
