// The strip of choices that opens over the room when a slot is tapped: the pieces of its category that the player
// owns, can buy or will soon unlock. A tap previews a piece in the room; confirming places it, from a spare copy or
// bought; any other way out puts the slot back as it was.
#pragma once

#include "data/save/home_decor_data.h"
#include "simulation/tutorials/tutorial_agent_registry.h"
#include "ui/hub/ui_view.h"

class CustomButton;
class HomeDecorShopSmallFurnitureUIItem;
class Image;
class ScrollView;
class Sprite;

struct HomeDecorShopSmallFurnitureViewData {
  int furnitureIndex = 0;
  int ownedCount = 0;
  int availableCount = 0;
  int stockCount = 0;
  int starCost = 0;
  int gemCost = 0;
  Ref<Sprite> furnitureSprite;
  int unlockLevel = 0;
  bool isUnlocked = false;
  int slotIndex = 0;
  bool isPaint = false;
  bool isPreviewed = false;
  bool showNotification = false;
  bool currentlyUsed = false;
  bool isPremium = false;

  // Already in the slot, or sold out with no spare copy.
  bool IsUnavailable() const { return currentlyUsed || (isUnlocked && stockCount == 0 && availableCount == 0); }
};

class HomeDecorShopSmallPanel : public UIView, public ITutorialBindingAgent, public IIsUiOpenAgent {
 public:
  static constexpr int kNeverUnlocks = 999999;

  void Init();
  void Setup(int slotIndex, std::string slotCategory, bool isPaint);
  Task<bool> Show() override;
  Task<bool> Hide(bool forceHide = false, bool animate = true) override;
  void SelectFurniture(Ref<HomeDecorShopSmallFurnitureUIItem> selectedItemUI,
                       std::shared_ptr<HomeDecorShopSmallFurnitureViewData> viewData,
                       AppliedDecorationData decorationData);
  void OnButtonConfirmPressed();
  void CloseShopSmall();
  void CancelAndClose();
  void RefreshItems();
  int GetSelectedSlotIndex() const { return selectedSlotIndex; }
  bool IsOpen(const std::string& address) const override;
  bool CanMatch(const std::string& address) const override;
  Task<Ref<SceneObject>> GetTarget(std::string address) override;
  // Once its close has begun, the panel takes no more taps: a second confirm would buy twice.
  bool IsClosing() const { return isClosing; }

  Ref<CustomButton> btnClose, btnConfirm;
  Ref<Image> imageConfirm;
  Ref<ScrollView> scrollRect;
  Ref<SceneObject> rootShopSmallFurnitureUIItem;
  Ref<SceneObject> rootDivider;
  std::vector<Ref<HomeDecorShopSmallFurnitureUIItem>> shopSmallFurnitureUIItems;
  FIELDS(btnClose, btnConfirm, imageConfirm, scrollRect, rootShopSmallFurnitureUIItem, rootDivider,
         shopSmallFurnitureUIItems)

  int selectedSlotIndex = 0;
  bool selectedSlotIsPaint = false;
  std::shared_ptr<HomeDecorShopSmallFurnitureViewData> previewedFurnitureViewData;
  OptionalRef<HomeDecorShopSmallFurnitureUIItem> previewedFurnitureViewUI;
  std::optional<AppliedDecorationData> previewedDecorationData;
  std::optional<AppliedDecorationData> originalDecorationData;
  std::string currentShopCategory;
  int dataCount = 0;

 private:
  bool registered = false;
  bool isClosing = false;
};
