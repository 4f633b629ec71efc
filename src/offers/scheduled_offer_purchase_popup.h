// What a bought weekly sale gave: its rewards, merged by kind, and the coin and gem counters as they stood before,
// which count up as the bought coins and gems fly to them on claim.
#pragma once

#include "commerce/currency/player_currency.h"
#include "ui/hub/ui_popup.h"

class CurrencyDisplayView;
class CurrencyVisualSetter;
class CustomButton;
class Text;
enum class ScheduledOfferType : int32_t;
struct CurrencyDisplayData;

class ScheduledOfferPurchasePopup : public UIPopup {
 public:
  static constexpr const char* DEFAULT_THEME = "theme1";  // For a sale that ended before its popup opened.

  Task<> ShowPurchases(ScheduledOfferType scheduledOfferType, std::vector<CurrencyDisplayData> rewards);
  Task<> OnClose();
  Task<> AnimateCoin(int64_t rewardAmount);
  Task<> AnimateGems(int64_t rewardAmount);

  // One entry for each kind and id of reward, in the order they first came.
  static std::vector<CurrencyDisplayData> Merge(const std::vector<CurrencyDisplayData>& rewards);

 private:
  void OnCreated() override;
  Task<> CountUp(Ref<Text> counter, int64_t end, int64_t rewardAmount);

  Ref<Text> txtTitle;
  Ref<Text> txtDesc;
  Ref<Text> txtClaim;
  Ref<Text> txtCoins;
  Ref<Text> txtGems;
  Ref<SceneObject> rootBtnClaim;
  Ref<SceneObject> rtRewardContainer;
  std::vector<Ref<CurrencyDisplayView>> currencyDisplayViews;
  Ref<CustomButton> btnClaim;
  OptionalRef<CurrencyVisualSetter> currencyVisualSetter;
  FIELDS(txtTitle, txtDesc, txtClaim, txtCoins, txtGems, rootBtnClaim, rtRewardContainer, currencyDisplayViews,
         btnClaim, currencyVisualSetter)

  std::vector<PlayerCurrency> rewardsData;  // Everything bought, shown or not, so that every display is released.
  bool isClosing = false;
};
