/*
 * Draws one chest from the event manager's state, which Setup reads afresh on each map update.
 * Setup keeps the display type in viewData, and later taps and animations go by that copy rather
 * than asking the manager again. A tap on a claimable chest goes to the map window's claim
 * sequence, any other permitted tap to the reward tooltip.
 */
#include "events/time_limited_spa/tls_saga_map_chest_view.h"

#include "app/g.h"
#include "assets/asset_manager.h"
#include "commerce/currency/currency_display_data.h"
#include "engine/core/class_registry.h"
#include "engine/core/frame.h"
#include "engine/input/input.h"
#include "engine/motion/animation_player.h"
#include "engine/ui/image.h"
#include "events/time_limited_spa/time_limited_spa_manager.h"
#include "events/time_limited_spa/tls_saga_map_window.h"
#include "framework/util/generic_animations.h"
#include "framework/util/ui_extensions.h"
#include "ui/lobby/lobby_queue.h"
#include "ui/widgets/custom_button.h"
#include "ui/widgets/reward_tooltip_view.h"
#include "ui/widgets/touch_anywhere.h"

REGISTER_CLASS(TLSSagaMapChestView, Component);

void TLSSagaMapChestView::OnCreated() { button->onClick.Add(this, &TLSSagaMapChestView::OnChestClicked); }

void TLSSagaMapChestView::Setup() {
  const TimeLimitedSpaManager& eventSpa = *G::timeLimitedSpaManager;
  viewData = eventSpa.GetSagaChestDisplayType(chestId);
  const ChestDisplayType type = viewData.displayType;
  // In any other display state the whole chest panel is hidden.
  chestPanel->SetActive(type == ChestDisplayType::Active || type == ChestDisplayType::Claimable);
  TrySetActive(claimablePanel, type == ChestDisplayType::Claimable);
  // The type index picks the sprite, so type 2 loads TLS_saga_closed_chest_2. If there is none,
  // the image keeps the sprite it has.
  if (const auto sprite = G::asset->GetWorldSprite(fmt::format("TLS_saga_closed_chest_{}", viewData.chestTypeIndex))) {
    imgChest->sprite = sprite;
  }
  TrySetActive(particle, showParticle);
  chestRewards = eventSpa.GetChestReward(chestId);
  // Only the first reward container is previewed.
  if (tooltipView && !chestRewards.empty()) {
    tooltipView->Setup(chestRewards.front().Items, true, false, CurrencyDisplayShape::Tooltip);
  }
  if (tooltipView) tooltipView->Owner()->SetActive(false);
  Detach(eventSpa.IsChestClaimable(chestId) ? TryPlayFullAnimation() : TryPlayIdleAnimation());
  touchAnywhereRoutine = {};
}

// Chest numbers start at 1, so with a milestone index of 2 the next chest is 3.
bool TLSSagaMapChestView::IsNextChest() const {
  return chestId == G::timeLimitedSpaManager->GetCurrentMilestoneLevelIndex() + 1;
}

void TLSSagaMapChestView::OnChestClicked() {
  if (!G::lobbyQueue->allowClickChest) return;
  if (viewData.displayType == ChestDisplayType::Claimable) {
    Detach(G::tlsSagaMapWindow->AnimateClaimNextChest(chestId));
  } else {
    ShowTooltip();
  }
}

void TLSSagaMapChestView::ShowTooltip() {
  if (!tooltipView) return;
  // The tap that reopens the tooltip could also end the earlier wait, which would then hide the
  // tooltip again a quarter of a second later.
  touchAnywhereRoutine.Stop();
  tooltipView->ShowTooltip();
  touchAnywhereRoutine = TouchAnywhereToHideTooltip();
}

// The first press and release anywhere closes the preview; left alone it closes by itself.
Routine TLSSagaMapChestView::TouchAnywhereToHideTooltip() {
  co_await TouchAnywhere::WaitForTapOrTimeout(kTooltipSeconds);
  co_await Delay(kTooltipLingerSeconds);
  if (tooltipView) tooltipView->HideTooltip(false);
}

Task<> TLSSagaMapChestView::TryPlayFullAnimation() {
  if (viewData.displayType != ChestDisplayType::Claimable) co_return;
  co_await GenericAnimations::PlayAnimation(
      anim, viewData.chestTypeIndex == CHEST_TYPE_GRANDPRIZE ? jumpGrandPrizeAnim : FullAnim);
}

Task<> TLSSagaMapChestView::TryPlayIdleAnimation() {
  const bool grandPrize = viewData.chestTypeIndex == CHEST_TYPE_GRANDPRIZE;
  // The grand prize loops wherever it stands on the map, an ordinary chest only when it is the
  // next one.
  if (!grandPrize && !IsNextChest()) co_return;
  co_await GenericAnimations::PlayAnimation(anim, grandPrize ? idleGrandPrizeAnim : idleNormalAnim);
}

Task<> TLSSagaMapChestView::PlayClaimAnimation() {
  co_await GenericAnimations::PlayAnimation(anim, ReceiveAnim);
  // The chest may have been destroyed while the animation played.
  if (IsAlive()) chestPanel->SetActive(false);
}

Task<> TLSSagaMapChestView::PlayReceiveAnim() {
  co_await GenericAnimations::PlayAnimation(anim, ReceiveAnim);
  // Unlike PlayClaimAnimation, this ends by reading the state again, so the chest may stay visible
  // in its new look.
  if (IsAlive()) Setup();
}
