// One offer in the special offer window: its name, rewards, price, old price, purchases left and time left. Its
// button buys the offer's tier; its template is chosen by the offer's theme.
#pragma once

#include "engine/scene/component.h"
#include "offers/offer_countdown.h"

class CurrencyDisplayView;
class CustomButton;
class OfferOldPriceView;
class ShopPriceGroup;
class Text;
struct CurrencyDisplayData;
struct OfferViewData;

class SpecialOfferItem : public Component {
 public:
  void SetUp(const OfferViewData& viewData, bool showAmount, bool hasCloseButton, int offerIndex);
  // Changes the list: a player who owns no-ads loses one no-ads reward, and temporary no-ads come first.
  Task<> SetUpCurrencies(std::vector<CurrencyDisplayData>& currencyDisplayDatas);
  void UpdateTimer() { countdown.Update(timeLeft); }

  OptionalRef<CustomButton> CloseButton;
  std::function<void(int64_t offerId, int tierIndex, int offerIndex)> OnPurchase;

 private:
  void OnCreated() override;
  void OnUpdate() override { UpdateTimer(); }
  void OnBadgeClicked();

  Ref<CustomButton> button;
  Ref<Text> title, timeLeft, amount;
  Ref<SceneObject> amountPanel, timerPanel;
  Ref<ShopPriceGroup> priceGroup;
  OptionalRef<OfferOldPriceView> oldPriceView;
  std::vector<Ref<CurrencyDisplayView>> displayViews;
  Ref<SceneObject> row1, row2;
  Ref<SceneObject> closeBtnObject;
  FIELDS(button, title, timeLeft, amount, amountPanel, timerPanel, priceGroup, oldPriceView, displayViews, row1, row2,
         closeBtnObject, CloseButton)

  OfferCountdown countdown;
  int64_t offerId = 0;
  int32_t tierIndex = 0;
  int32_t offerIndex = 0;
};
