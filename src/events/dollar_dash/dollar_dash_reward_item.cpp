/*
 * Shows a tier's reward as an icon with an amount, or as a gift box from two rewards on. Setup
 * refreshes the button, popup and tooltip state on each call but redraws only when the rewards or
 * the map differ. ShowTooltip relies on that state and hands the tooltip to the popup when there
 * is one.
 */
#include "events/dollar_dash/dollar_dash_reward_item.h"

#include "app/g.h"
#include "assets/asset_manager.h"
#include "commerce/currency/currency_display_data.h"
#include "commerce/currency/currency_extensions.h"
#include "engine/core/class_registry.h"
#include "engine/motion/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/dollar_dash/dollar_dash_popup.h"
#include "framework/util/formatted_amount.h"
#include "framework/util/ui_extensions.h"
#include "meta/saga/saga_map_service.h"
#include "ui/widgets/custom_button.h"
#include "ui/widgets/reward_tooltip_view.h"

REGISTER_CLASS(DollarDashRewardItem, Component);

// Order counts: the same two rewards swapped are a difference and cause a redraw.
bool DollarDashRewardItem::SameRewards(const std::vector<PlayerCurrency>& other) const {
  return std::ranges::equal(rewards, other, [](const PlayerCurrency& a, const PlayerCurrency& b) {
    return a.type == b.type && a.count == b.count;
  });
}

void DollarDashRewardItem::Setup(Ref<DollarDashPopup> inPopup, std::vector<PlayerCurrency> inRewards, int inGiftTheme,
                                 bool isClaimed) {
  tooltipButton->onClick.Clear();
  tooltipButton->onClick.Add(this, &DollarDashRewardItem::ShowTooltip);
  popup = inPopup;
  giftTheme = inGiftTheme;
  // Set before the early return below, so a tier that has just been claimed loses its tooltip even
  // though its rewards are unchanged.
  canShowTooltip = inRewards.size() >= 2 && !isClaimed;
  const int32_t mapId = G::sagaMapService->sagaMapId;
  if (mapId == currentMapId && SameRewards(inRewards)) return;
  currentMapId = mapId;
  rewards = std::move(inRewards);
  isGiftBox = rewards.size() >= 2;
  // Only the icon at the theme's index is shown; a theme outside the list shows none.
  for (size_t i = 0; i < rewardGiftBoxIcons.size(); ++i) {
    rewardGiftBoxIcons[i]->Owner()->SetActive(isGiftBox && static_cast<int>(i) == giftTheme);
  }
  rewardIcon->Owner()->SetActive(!isGiftBox && !rewards.empty());
  rewardAmountTxt->Owner()->SetActive(!isGiftBox && !rewards.empty());
  if (isGiftBox) {
    if (tooltipView) tooltipView->Setup(rewards, false, false, CurrencyDisplayShape::Tooltip);
    return;
  }
  if (rewards.empty()) return;
  const PlayerCurrency& reward = rewards.front();
  TrySetSprite(rewardIcon, G::asset->GetCurrencySprite(reward.type, currentMapId, reward.id, DefaultCurrencyVersion));
  rewardAmountTxt->SetText(FormattedAmount(reward));
}

void DollarDashRewardItem::ShowTooltip() {
  if (!canShowTooltip || !tooltipView) return;
  if (popup) {
    popup->ShowTooltip(Ref<BaseTooltipView>(tooltipView.Get()));
  } else {
    tooltipView->ShowTooltip();
  }
}

void DollarDashRewardItem::HideTooltip(bool forceHide) {
  if (tooltipView) tooltipView->HideTooltip(forceHide);
}

// A theme outside the list falls back to the plain icon's sprite, so the index is never out of
// range.
Ref<Sprite> DollarDashRewardItem::GetCurrentRewardIcon() const {
  if (isGiftBox && giftTheme >= 0 && static_cast<size_t>(giftTheme) < rewardGiftBoxIcons.size())
    return rewardGiftBoxIcons[static_cast<size_t>(giftTheme)]->sprite;
  return rewardIcon->sprite;
}
