// The shop. Its short view shows the best offers and a row of gem packs; the full view scrolls through every section,
// with tabs, the free cash and the free daily gems. Both views live in the one window, which is kept once opened.
#pragma once

#include <map>

#include "commerce/shop/shop_opening.h"
#include "offers/config/shop_priority_config.h"
#include "ui/hub/ui_popup.h"

// These types are named here only inside Ref and OptionalRef, so forward declarations are enough.
// A source file that calls into one of them needs its own header.
class Animator;
class BaseTooltipView;
class CanvasGroup;
class ChestButtonGroup;
class CurrencyVisualSetter;
class CustomButton;
class EventBundlePanel;
class ShopBundlePanel;
class ShopButtonFree;
class ShopButtonGroup;
class ShopScrollView;
class Text;
class TimedClaimView;
// An enum declared ahead of its definition must state its underlying type, and that type has to
// match the definition. With the size known, the enum can be a by-value parameter or member, as
// scheduledOfferType below is.
enum class CurrencyType : int32_t;
enum class ScheduledOfferType : int32_t;

// A banner that competes for a place in the short view, and the product that it sells.
struct ShopPriorityPack {
  OptionalRef<SceneObject> packTransform;  // Cleared once placed, so that it fills one slot only.
  std::string productSkuId;
};

// A place in the short view into which a banner is moved.
class ShopPanelSlot : public Component {
 public:
  Ref<SceneObject> contentContainer;
  FIELDS(contentContainer)
};

// One tab of the full view: the tab it stands for, its button, and one object for each of its two
// looks. The member has the same name as its type, so the type is written with a leading :: to
// keep the two apart.
struct ShopTabButton {
  ::ShopTab ShopTab{};
  Ref<SceneObject> ActivePanel, InActivePanel;
  Ref<CustomButton> Button;
  FIELDS(ShopTab, ActivePanel, InActivePanel, Button)
};

class ShopWindow : public UIPopup {
 public:
  // The hub shows the window itself. `source` and `isRecomended` are accepted for the callers' sake.
  Task<> SetUp(ShopTab shopTab, std::function<void()> afterShopAction, ShopSource source,
               TrackingShopOpenSource shopOpenSource, ShopType openShopType, bool isInGame, bool isRecomended);

  // Signals that reach the open window.
  void OnIapInitialized();
  void OnSpecialOfferUpdated();
  void OnEventBundlePurchase();
  void OnCloseShopSignal();

  // The two registrations differ in what they carry. A banner for the short view comes with the
  // product it sells, while one for the full view is only a scene object. Each goes under a
  // priority.
  void RegisterPreShopPack(ShopPriorityEnum packName, ShopPriorityPack shopPriorityPack);
  void RegisterShopPack(ShopPriorityEnum packName, Ref<SceneObject> packTransform);
  void ShowAlert(Vec3 alertStartPos, const std::string& text);
  void ShowParticle(CurrencyType currencyType);
  // Writing struct in the parameter declares the type at global scope, which spares an include. It
  // is the same type that TimedClaimView calls Data.
  void SetUpFreeDailyGems(const struct TimedClaimViewData& data);
  void OnClaimFreeDailyGems();
  void UpdateSeeMoreNotif();
  void UpdateShopTabState(ShopTab tab);
  Task<> SetShop(ShopType type);

  Ref<SceneObject> CoinCounter() const { return particleTargetCoins; }
  Ref<ShopBundlePanel> BundlePanel() const { return shopBundlePanel; }
  ShopType CurrentShopType() const { return shopType; }
  ShopTab CurrentTab() const { return currentTab; }
  // The window is kept between openings, so these initial values apply only once. A flag that has
  // been set stays set on the next opening unless code resets it.
  bool claimedFreeCash = false;
  // Empty braces give the value zero, whichever enumerator that is, since the enumerators are not
  // visible in this header.
  ScheduledOfferType scheduledOfferType{};
  bool shouldTrackScheduledOffer = false;
  bool scheduledOfferBought = false;

  Ref<SceneObject> bundlePackTempContainer;
  Ref<SceneObject> preShopTempContainer;

 private:
  void OnCreated() override;
  void OnStart() override;
  void OnDisabled() override;

  void UpdateEntryVisuals();
  void SetPreShopEntryVisuals();
  Task<> SetShopBundleOffers();
  Task<> SetPreShopBundleOffers();
  Task<> SetShopEventBundles();
  void ArrangeShopPacks();
  void ArrangePreShopPacks();
  void RebuildAnimatedItems();
  Task<> AnimateShowItems(ShopType type, float addDelayBeforeShow);
  Task<> AnimateHideItems(ShopType type);
  void UpdateTabVisuals(ShopTab tab);
  void OnScrollValueChanged();
  void OnSeeMore();
  void OnClose();

  Ref<Text> txtCoinsSection, txtGemsSection;
  Ref<SceneObject> coinsObject, gemsObject, chestsObject;
  // Golden currency and bingo tokens are optional throughout: their objects here, and their groups
  // and panels below. Test each reference before using it, because one being present does not
  // prove that the others are.
  OptionalRef<SceneObject> bingoTokenObject, goldenCurrencyObject;
  Ref<ShopButtonFree> freeCashButton;
  Ref<ShopButtonGroup> _coinsGroup, _gemsGroup;
  Ref<Text> coinsGroupTitle, gemsGroupTitle;
  Ref<ChestButtonGroup> _chestsGroup;
  OptionalRef<ShopButtonGroup> _goldenCurrencyGroup, bingoTokenGroup;
  std::vector<ShopTabButton> shopTabButtons;
  Ref<CustomButton> closeButton;
  Ref<ShopScrollView> _shopScrollView;
  Ref<TimedClaimView> _freeDailyGemsView;
  Ref<ShopBundlePanel> shopBundlePanel;
  Ref<EventBundlePanel> eventShopBundlePanel;
  Ref<Text> textBannerDoubleGemFirstPurchase, textMoreOffers;
  Ref<Text> _gemsText, _coinsText;
  Ref<SceneObject> shop, preShop;
  Ref<ShopBundlePanel> preShopBundlePanel;
  Ref<EventBundlePanel> eventPreShopBundlePanel;
  Ref<ShopButtonGroup> preShopGemsGroup;
  Ref<CustomButton> seeMore;
  Ref<SceneObject> seeMoreNotif;
  OptionalRef<CurrencyVisualSetter> currencyVisualSetter;
  Ref<ShopPanelSlot> preShopPanelSlot1, preShopPanelSlot2, preShopPanelSlot3, preShopPanelSlotGem;
  Ref<SceneObject> bundlePanelRoot;
  Ref<SceneObject> eventBundlesPanel, shopBundlesPanel, gemShopPanel, coinShopPanel, chestShopPanel;
  OptionalRef<SceneObject> goldenCurrencyPanel, bingoTokenShopPanel;
  Ref<SceneObject> rtAlert;
  OptionalRef<Animator> animAlert;
  Ref<Text> textAlert;
  Ref<BaseTooltipView> alertBubble;
  Ref<SceneObject> particleTargetCoins;
  Ref<CanvasGroup> preShopCanvasGroup, fullShopCanvasGroup;
  float showDurationInSec = 0.3f;
  float showPerItemDelayInSec = 0.05f;
  float hideDurationInSec = 0.2f;
  float itemsScaleUpValue = 1.025f;
  // The single scene references above are listed here along with the four animation numbers, and a
  // new reference belongs here too. State that changes while the shop runs is left out: the flags,
  // the two maps, the item lists, the callback, the current tab and the view type.
  FIELDS(txtCoinsSection, txtGemsSection, coinsObject, gemsObject, chestsObject, bingoTokenObject, goldenCurrencyObject,
         freeCashButton, _coinsGroup, _gemsGroup, coinsGroupTitle, gemsGroupTitle, _chestsGroup, _goldenCurrencyGroup,
         bingoTokenGroup, shopTabButtons, closeButton, _shopScrollView, _freeDailyGemsView, shopBundlePanel,
         eventShopBundlePanel, textBannerDoubleGemFirstPurchase, textMoreOffers, _gemsText, _coinsText, shop, preShop,
         preShopBundlePanel, eventPreShopBundlePanel, preShopGemsGroup, seeMore, seeMoreNotif, currencyVisualSetter,
         preShopPanelSlot1, preShopPanelSlot2, preShopPanelSlot3, preShopPanelSlotGem, bundlePackTempContainer,
         preShopTempContainer, bundlePanelRoot, eventBundlesPanel, shopBundlesPanel, gemShopPanel, coinShopPanel,
         chestShopPanel, goldenCurrencyPanel, bingoTokenShopPanel, rtAlert, animAlert, textAlert, alertBubble,
         particleTargetCoins, preShopCanvasGroup, fullShopCanvasGroup, showDurationInSec, showPerItemDelayInSec,
         hideDurationInSec, itemsScaleUpValue)

  std::map<ShopPriorityEnum, ShopPriorityPack> preShopPackDictionary;
  // Both maps hold one entry per priority and iterate in ascending enum order, so the numeric
  // order of ShopPriorityEnum matters to a loop over them. Indexing with an absent priority
  // inserts an empty entry; use find for a mere check.
  std::map<ShopPriorityEnum, OptionalRef<SceneObject>> shopPackDictionary;
  std::vector<Ref<SceneObject>> preShopBundleItemTransforms, fullShopBundleItemTransforms;
  // A std::function may be empty, and calling an empty one throws, so test it before the call.
  std::function<void()> afterShop;
  // Until these are assigned, CurrentTab() reports Coins and CurrentShopType() the short view.
  ShopTab currentTab = ShopTab::Coins;
  ShopType shopType = ShopType::PreShop;
  bool inGame = false;
};
