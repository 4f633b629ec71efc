// The home's full furniture shop: by shop category, the pieces that fit the room the player is in and are still in
// stock, with their prices, unlock levels and marks for what is new; a card shows the chosen piece and buys it.
#pragma once

#include "commerce/currency/currency_type.h"
#include "ui/hub/ui_popup.h"
#include "ui/hub/ui_view.h"

class Animator;
class CustomButton;
class HomeDecorShopCategoryTabItem;
class HomeDecorShopDecorationUIItem;
class HomeDecorShopRoomTabItem;
class HomeDecorStarCurrencyHUDItem;
class Image;
class Sprite;
class Text;

// One listed piece, shared by its card and the information card, so that a change shows in both.
struct HomeDecorShopDecorationViewData {
  // Key of the piece in the furniture table, used for its texts and for the purchase.
  int furnitureIndex = 0;
  // Counted when the list is built, then lowered by one for each purchase made through the popup.
  int remainingStockCount = 0;
  int totalStockCount = 0;
  int starCost = 0;
  int gemCost = 0;
  Ref<Sprite> furnitureSprite;
  // Only for display on a locked piece. Whether it is locked is decided by isUnlocked.
  int unlockLevel = 0;
  bool isUnlocked = false;
  // Set by SelectFurniture, which first clears it on the piece chosen before.
  bool isHighlighted = false;
  // True at first for a piece found among the recent unlocks. Its entry there is erased in the
  // same pass, so this flag alone carries the mark from then on.
  bool showNotification = false;
  // The slot handed to the purchase: the one selected in the room view's small panel when the list
  // was built, or 0 without such a panel.
  int slotIndex = 0;
  bool isPremium = false;
};

// Holds the widgets bound from the template and the state of the selection. Setup comes first, as
// it wires the buttons and builds the tabs that the Select methods index into.
class HomeDecorShopPopup : public UIPopup {
 public:
  // The name is matched against the shop category list. An empty or unknown one leaves the first
  // tab selected.
  void Setup(std::string targetShopCategory);
  // Gives true only once the popup has really hidden and the room view is back.
  Task<bool> Hide() override;
  void RefreshCurrencies();
  // An index outside the category list is ignored.
  void SelectShopCategory(int index);
  // Stricter than its sibling: the index must belong to an existing tab, since at() throws on any
  // other.
  void SelectRoomCategory(int index);
  // Each listed piece gets a new view data object, so a pointer kept from an earlier listing no
  // longer belongs to a card.
  void RefreshDecorationItems();
  Task<> SelectFirstFurniture();
  void SelectFurniture(std::shared_ptr<HomeDecorShopDecorationViewData> viewData);
  void OnAddGemsButtonPressed();
  void OnButtonClosePressed();
  Task<> OnHighlightButtonPurchasePressed();
  void OnPurchaseHandled();
  // White when the balance covers the price, else the colour of a shortfall.
  static void ColourPrice(const Ref<Text>& text, CurrencyType type, int price);

  Ref<HomeDecorStarCurrencyHUDItem> starCurrencyHUDItem;
  Ref<Text> gemsText;
  Ref<CustomButton> addGemsButton;
  Ref<Text> titleText;
  Ref<SceneObject> rootRoomTabs;
  // In this and the other two lists the first element is the model for clones, so the template
  // must fill it.
  std::vector<Ref<HomeDecorShopRoomTabItem>> homeDecorShopRoomTabItems;
  Ref<SceneObject> rootShopCategoryTabs;
  std::vector<Ref<HomeDecorShopCategoryTabItem>> homeDecorShopCategoryTabItems;
  Ref<Text> shopCategoryNameText;
  Ref<CustomButton> closeButton;
  Ref<SceneObject> rootShopDecorationUiItem;
  std::vector<Ref<HomeDecorShopDecorationUIItem>> shopDecorationUiItems;
  Ref<SceneObject> rootSoldOutText;
  Ref<Text> soldOutText;
  Ref<Animator> rootHighlightedDecorationAnimator;
  Ref<SceneObject> rootUnlocked;
  Ref<Image> imgFurniture;
  Ref<Text> txtFurnitureName, txtFurnitureDesc;
  Ref<SceneObject> rootStarCost;
  Ref<Text> txtPriceStar;
  Ref<SceneObject> rootGemCost;
  Ref<Text> txtPriceGems, textBought;
  Ref<SceneObject> rootLocked;
  Ref<Image> imgFurnitureLocked;
  Ref<Text> txtUnlockLevelDesc, txtUnlockLevel;
  Ref<SceneObject> rootHighlightBtnPurchase;
  Ref<CustomButton> highlightBtnPurchase;
  FIELDS(starCurrencyHUDItem, gemsText, addGemsButton, titleText, rootRoomTabs, homeDecorShopRoomTabItems,
         rootShopCategoryTabs, homeDecorShopCategoryTabItems, shopCategoryNameText, closeButton,
         rootShopDecorationUiItem, shopDecorationUiItems, rootSoldOutText, soldOutText,
         rootHighlightedDecorationAnimator, rootUnlocked, imgFurniture, txtFurnitureName, txtFurnitureDesc,
         rootStarCost, txtPriceStar, rootGemCost, txtPriceGems, textBought, rootLocked, imgFurnitureLocked,
         txtUnlockLevelDesc, txtUnlockLevel, rootHighlightBtnPurchase, highlightBtnPurchase)

  std::shared_ptr<HomeDecorShopDecorationViewData> highlightedShopDecorationViewData;
  // The room tab drawn as active. The listing itself goes by the room that is open in the manager.
  int selectedRoomIndex = 0;
  // Position in the shop category list and, equally, in the list of category tabs.
  int selectedShopCategoryUiIndex = 0;
  // Whether the information card was last told to show. It keeps SelectFirstFurniture from sending
  // Hide to a card that is already closed.
  bool infoCardShow = false;

 private:
  void RefreshShownCards();
};

// A furniture card of the shop.
class HomeDecorShopDecorationUIItem : public Component {
 public:
  // Cards are reused from one listing to the next, so this may be called many times on the same
  // card.
  void Setup(std::shared_ptr<HomeDecorShopDecorationViewData> viewData);
  void Refresh();
  void OnButtonSelectClicked();

  Ref<Image> imgFurniture;
  Ref<SceneObject> rootHighlighted, rootStock;
  Ref<Text> txtStock;
  Ref<SceneObject> rootStarCost;
  Ref<Text> txtPriceStar;
  Ref<SceneObject> rootGemCost;
  Ref<Text> txtPriceGems;
  Ref<SceneObject> rootLocked;
  Ref<Image> imgFurnitureLocked;
  Ref<Text> txtUnlockLevel;
  Ref<CustomButton> btnSelect;
  // Shown and hidden through tasks that the card detaches, so it does not wait for them.
  Ref<UIView> notifNew;
  Ref<SceneObject> premiumBadge;
  FIELDS(imgFurniture, rootHighlighted, rootStock, txtStock, rootStarCost, txtPriceStar, rootGemCost, txtPriceGems,
         rootLocked, imgFurnitureLocked, txtUnlockLevel, btnSelect, notifNew, premiumBadge)

  std::shared_ptr<HomeDecorShopDecorationViewData> cachedViewData;
};

// A tab of shop categories.
class HomeDecorShopCategoryTabItem : public Component {
 public:
  // Passing isSelected also lists the tab's furniture, so only one tab of a set should get it.
  void Setup(int inIndex, std::string inShopCategory, bool isSelected, bool showNotif);
  void Refresh(bool isSelected);
  void OnTabButtonPressed();

  Ref<SceneObject> rootActive;
  Ref<Image> activeCategoryImage;
  Ref<SceneObject> rootInactive;
  Ref<Image> inactiveCategoryImage;
  Ref<CustomButton> tabButton;
  Ref<Text> categoryNameText;
  Ref<SceneObject> newFurnitureNotif;
  FIELDS(rootActive, activeCategoryImage, rootInactive, inactiveCategoryImage, tabButton, categoryNameText,
         newFurnitureNotif)

  int index = 0;
  std::string shopCategory;
};

// A tab of room categories.
class HomeDecorShopRoomTabItem : public Component {
 public:
  // Only draws the tab as selected. Unlike a category tab, it does not call the popup.
  void Setup(int inIndex, std::string inRoomCategory, bool isSelected);
  void Refresh(bool isSelected);
  void OnTabButtonPressed();

  Ref<SceneObject> rootActive;
  Ref<Text> activeRoomText;
  Ref<SceneObject> rootInactive;
  Ref<Text> inactiveRoomText;
  Ref<CustomButton> tabButton;
  FIELDS(rootActive, activeRoomText, rootInactive, inactiveRoomText, tabButton)

  int index = 0;
  std::string roomCategory;
};
