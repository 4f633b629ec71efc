// One dollar dash tier's reward as a small widget: the currency and its amount, or for several rewards a gift box of
// the tier's theme whose tooltip lists them. It keeps what it shows until the rewards or the map change.
#pragma once

#include "commerce/currency/player_currency.h"
#include "engine/scene/component.h"

class Animator;
class CustomButton;
class DollarDashPopup;
class Image;
class RewardTooltipView;
class Sprite;
class Text;

class DollarDashRewardItem : public Component {
 public:
  void Setup(Ref<DollarDashPopup> inPopup, std::vector<PlayerCurrency> inRewards, int inGiftTheme, bool isClaimed);
  void ShowTooltip();
  void HideTooltip(bool forceHide);
  Ref<Sprite> GetCurrentRewardIcon() const;

  bool isCurrent = false;

 private:
  bool SameRewards(const std::vector<PlayerCurrency>& other) const;

  OptionalRef<Animator> animator;
  Ref<Image> rewardIcon;
  std::vector<Ref<Image>> rewardGiftBoxIcons;
  Ref<Text> rewardAmountTxt;
  Ref<CustomButton> tooltipButton;
  OptionalRef<RewardTooltipView> tooltipView;
  FIELDS(isCurrent, animator, rewardIcon, rewardGiftBoxIcons, rewardAmountTxt, tooltipButton, tooltipView)

  int32_t giftTheme = 0;
  bool canShowTooltip = false;
  std::vector<PlayerCurrency> rewards;
  OptionalRef<DollarDashPopup> popup;
  bool isGiftBox = false;
  int32_t currentMapId = 1;
};
