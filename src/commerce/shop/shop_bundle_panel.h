// The offer banners of one view of the shop. It builds them and registers each with the shop under its pack name.
#pragma once

#include "commerce/shop/shop_bundle_view.h"
#include "engine/core/not_built.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"

class ShopWindow;
enum class ScheduledOfferType : int32_t;
struct OfferViewData;

class ShopBundlePanel : public Component {
 public:
  enum class ShopBundleArea { Shop, PreShop };

  // Ends within the call.
  Task<> SetUp(Ref<ShopWindow> shopWindowIn, std::vector<ShopBundleView::Data> shopBundles, CancellationToken token,
               bool shortView) {
    NOT_BUILT();
    return {};
  }
  void SetupManager(int index, const OfferViewData& offer) { NOT_BUILT(); }
  void SetupManagerBundle(const OfferViewData& offer) { NOT_BUILT(); }
  void HideOtherManagerPopup(int index, bool includeBundle) { NOT_BUILT(); }
  void HideScheduledOfferBanner(ScheduledOfferType scheduledOfferType) { NOT_BUILT(); }

  // Where its banners are created.
  Ref<SceneObject> entryArea;
  FIELDS(entryArea)
};

// The spa pass bundle, in either view of the shop.
class EventShopBundlePanel : public Component {
 public:
  struct Entry {
    std::string productId;
    std::string type;
  };

  Task<> SetUp(Ref<ShopWindow> shopWindowIn, std::vector<Entry> bundles, CancellationToken token, bool shortView) {
    NOT_BUILT();
    return {};
  }

  Ref<SceneObject> entryArea;
  FIELDS(entryArea)
};
