// The offer banners of one view of the shop: the offers on sale, the piggy bank, the chained offer, the week's sale
// and the premium managers. It builds them and registers each with the shop window under its pack name, so that the
// window places them by the priority configuration.
#pragma once

#include <map>

#include "commerce/shop/shop_bundle_view.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"

class OfferManagerBundleItem;
class OfferManagerPackItem;
class ShopWindow;
enum class ScheduledOfferType : int32_t;
enum class ShopPriorityEnum : int32_t;
struct OfferViewData;

class ShopBundlePanel : public Component {
 public:
  enum class ShopBundleArea { Shop, PreShop };

  static ShopPriorityEnum GetPreShopPackName(std::string_view theme);
  static ShopPriorityEnum GetShopPackName(std::string_view theme);
  static ShopBundleView::Data ToOfferData(const OfferViewData& offerViewData);

  // Ends within the call.
  Task<> SetUp(Ref<ShopWindow> shopWindowIn, std::vector<ShopBundleView::Data> shopBundles, CancellationToken token,
               bool shortView);
  void InstantiatePiggyBankShopBanner(bool shortView);
  void SetupManager(int index, const OfferViewData& offer);
  void SetupManagerBundle(const OfferViewData& offer);
  void HideOtherManagerPopup(int index, bool includeBundle);
  OptionalRef<ShopBundleView> TryGetOfferById(int64_t offerId) const;
  void HideScheduledOfferBanner(ScheduledOfferType scheduledOfferType);

  // Where its banners are created.
  Ref<SceneObject> entryArea;

 private:
  void Register(const Ref<ShopBundleView>& banner, const ShopBundleView::Data& record);
  void SetUpChainedOfferBanner();
  void SetUpScheduledOfferBanner();
  Ref<SceneObject> HoldingContainer() const;
  std::vector<Ref<OfferManagerPackItem>>& ManagerPacks();
  Ref<OfferManagerBundleItem> ManagerBundle() const;

  std::vector<Ref<OfferManagerPackItem>> managerOffer;
  OptionalRef<OfferManagerBundleItem> managerBundleOffer;
  std::vector<Ref<OfferManagerPackItem>> managerOfferBlackFriday;
  OptionalRef<OfferManagerBundleItem> managerBundleOfferBlackFriday;
  FIELDS(entryArea, managerOffer, managerBundleOffer, managerOfferBlackFriday, managerBundleOfferBlackFriday)

  std::vector<Ref<ShopBundleView>> offerDatas;
  Ref<ShopWindow> shopWindow;
  std::map<ScheduledOfferType, OptionalRef<ShopBundleView>> scheduledOfferBundleViewDict;
  OptionalRef<ShopBundleView> piggyBundleView;
  OptionalRef<ShopBundleView> chainedOfferBundleView;
  bool shortView = false;
};

// The banner of a bundle that a live event sells in the shop; the spa pass is the only one.
class EventShopBundleView : public Component {
 public:
  enum class EventBundleType { None, SpaPass };
  struct ViewData {
    std::string ProductId;
    EventBundleType Type = EventBundleType::None;
  };

  Task<> SetUp(ViewData data, CancellationToken token);
  void OnClick();
  EventBundleType Type() const { return viewData.Type; }

 private:
  void OnCreated() override;

  OptionalRef<Text> title;
  Ref<CustomButton> button;
  OptionalRef<Text> buttonText;
  FIELDS(title, button, buttonText)

  ViewData viewData;
};

// The event bundles, in either view of the shop.
class EventBundlePanel : public Component {
 public:
  Task<> SetUp(Ref<ShopWindow> shopWindowIn, std::vector<EventShopBundleView::ViewData> shopEventBundles,
               CancellationToken token, bool shortView);
  OptionalRef<EventShopBundleView> TryGetBundleByType(EventShopBundleView::EventBundleType type) const;

  Ref<SceneObject> entryArea;
  FIELDS(entryArea)

 private:
  std::vector<Ref<EventShopBundleView>> bundleDatas;
  Ref<ShopWindow> shopWindow;
};
