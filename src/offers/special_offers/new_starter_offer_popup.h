// The starter offer of a new player: one tier of rewards at a discount, with the time left to buy it.
#pragma once

#include "engine/core/date_time.h"
#include "ui/hub/ui_popup.h"

class CurrencyDisplayView;
class CustomButton;
class OfferOldPriceView;
class ShopPriceGroup;
class Text;
struct OfferViewData;

class NewStarterOfferPopup : public UIPopup {
 public:
  void Setup(const OfferViewData& offerViewData);
  void OnClickBuy();
  void OnClickClose();
  void OnPurchaseHandled(const std::string& reasonSource);

 private:
  void OnUpdate() override;
  void UpdateTimers();
  bool HasEnded() const;

  Ref<Text> txtTitle;
  Ref<Text> txtTimer;
  Ref<CustomButton> btnBuy;
  Ref<CustomButton> btnClose;
  Ref<ShopPriceGroup> priceGroup;
  Ref<OfferOldPriceView> oldPriceView;
  std::vector<Ref<CurrencyDisplayView>> displayViews;
  FIELDS(txtTitle, txtTimer, btnBuy, btnClose, priceGroup, oldPriceView, displayViews)

  int64_t offerBundleId = 0;
  int32_t offerBundleTier = 0;
  bool isFree = false;  // Claimed without the store or a payment.
  DateTime expireTime;  // The minimum date shows no countdown.
  int32_t lastSecond = -1;
  bool closingAtEnd = false;
};
