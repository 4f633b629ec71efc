// Offers a fixed amount of coins for a rewarded video. It leaves with a livelier animation once the video paid.
#pragma once

#include "ui/hub/ui_popup.h"

class CurrencyVisualSetter;
class CustomButton;
class Text;
struct PlayerCurrency;

class AdForRewardWindow : public UIPopup {
 public:
  static constexpr const char* kWatchedTrigger = "Watched";

  Task<bool> Show() override;
  Task<bool> Hide() override;
  void WatchAd();
  void ClosePopup();
  void PlaySFXWatchedAnimation();

 private:
  void OnCreated() override;
  Task<> OnFinishedWatchRV(PlayerCurrency reward);

  Ref<CustomButton> watchAd, close;
  Ref<Text> txtTitle, txtDesc, txtAmount;
  // The picture's coins and the amount's coin, both of the map being played.
  OptionalRef<CurrencyVisualSetter> coinsVisualSetter, amountCoinsVisualSetter;
  FIELDS(watchAd, close, txtTitle, txtDesc, txtAmount, coinsVisualSetter, amountCoinsVisualSetter)

  bool watchedRV = false;
};
