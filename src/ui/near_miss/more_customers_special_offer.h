// Sells a pack of extra customers for money when a level is about to be lost. Closing it, or a purchase that does not
// go through, brings the near-miss window back, so that the paused level always gets its decision.
#pragma once

#include "engine/core/date_time.h"
#include "ui/hub/ui_popup.h"

class CustomButton;
class OfferOldPriceView;
class Text;
struct OutOfCustomers;

class MoreCustomersSpecialOffer : public UIPopup {
 public:
  // False, showing nothing, while there is no such offer. The pack, price and end are read at every showing.
  Task<bool> Show() override;
  void OnPurchaseHandled(const std::string& productId);

 private:
  void OnCreated() override;
  void SetUpOffer();
  void OnBuy();
  void OnClose();
  Task<> BuyAndReturn(int64_t customersBefore);
  Task<> Tick(CancellationToken token);

  Ref<Text> titleText, descriptionText, timeLeftText, packCountText, priceText;
  OptionalRef<OfferOldPriceView> oldPriceView;
  Ref<CustomButton> buyButton, closeButton;
  FIELDS(titleText, descriptionText, timeLeftText, packCountText, priceText, oldPriceView, buyButton, closeButton)

  DateTime expireTime;
  std::shared_ptr<const OutOfCustomers> offer;
  std::optional<CancellationSource> ticker;
};
