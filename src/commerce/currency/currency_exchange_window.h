// Offers to cover a shortfall of cash with gems, and makes the swap when the player agrees.
#pragma once

#include "commerce/currency/player_currency.h"
#include "commerce/shop/shop_opening.h"
#include "ui/hub/ui_popup.h"

class CustomButton;
class Image;
class SimpleCurrencyItem;
class Text;
enum class OpenedFrom : int32_t;

class CurrencyExchangeWindow : public UIPopup {
 public:
  using AfterExchange = std::function<void(PlayerCurrency)>;
  using ExchangeAction = std::function<void(PlayerCurrency, PlayerCurrency, AfterExchange, TrackingShopOpenSource,
                                            OpenShopReason, OpenedFrom, int)>;

  void SetUp(PlayerCurrency currencyIn, PlayerCurrency currencyOut, ExchangeAction action, OpenedFrom openedFrom,
             AfterExchange afterExchange, TrackingShopOpenSource shopOpenSource, OpenShopReason shopOpenReason,
             int target);
  static std::string GetTitleString(CurrencyType type);
  static std::string GetSubtitleString(CurrencyType type);

 private:
  void OnCreated() override;
  void OnConfirm();
  void OnClose();

  Ref<Text> _title, _subtitle;
  Ref<CustomButton> _closeButton, _confirmButton;
  Ref<SimpleCurrencyItem> _currencyItemIn, _currencyItemOut;
  OptionalRef<Image> _currencyOutImage;  // A heap of the cash to get: the coins of the map being played.
  FIELDS(_title, _subtitle, _closeButton, _confirmButton, _currencyItemIn, _currencyItemOut, _currencyOutImage)

  ExchangeAction _action;
  AfterExchange _afterExchange;
  PlayerCurrency _currencyIn, _currencyOut;
  TrackingShopOpenSource _shopOpenSource{};
  OpenShopReason _shopOpenReason{};
  OpenedFrom _openedFrom{};
  int openTarget = 0;
};
