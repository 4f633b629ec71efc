// Offers one pack of a booster of which none is left, for gems, and leads to the shop when they are short.
#pragma once

#include "commerce/currency/player_currency.h"
#include "ui/hub/ui_popup.h"
#include "ui/prelevel/boost.h"

enum class TrackingShopOpenSource : int32_t;
class CustomButton;
class Image;
class SimpleCurrencyItem;
class Text;

class GetMoreBoostersWindow : public UIPopup {
 public:
  struct Data {
    PlayerCurrency Cost;
    Boost Type = Boost::None;
    int64_t BoosterCount = 0;
  };

  Task<> SetUp(Data data);
  void RenderGems(int64_t gems);

 private:
  void OnCreated() override;
  void OnStart() override;
  void OnConfirm();
  void GoToShop(TrackingShopOpenSource source);

  Ref<Text> titleText, descriptionText, amountText, gemsText;
  Ref<Image> boosterImage;
  Ref<SimpleCurrencyItem> priceItem;
  Ref<CustomButton> closeButton, confirmButton, addGemsButton;
  FIELDS(titleText, descriptionText, amountText, gemsText, boosterImage, priceItem, closeButton, confirmButton,
         addGemsButton)

  Data viewData;
};
