/*
 * Shows a set of rewards with an optional gift box and, once tapped away, runs what those rewards
 * set off. SetUp stores the rewards and rebuilds their displays; OnClose reads the stored list to
 * release the frozen currency counters, show completed item parts and then try the card chest.
 * SetUp must therefore come before the player can close the window.
 */
#include "events/spa_rush/spa_rush_reward_claim_window.h"

#include "app/g.h"
#include "assets/asset_manager.h"
#include "commerce/currency/currency_display_data.h"
#include "commerce/currency/currency_display_view.h"
#include "commerce/currency/currency_extensions.h"
#include "engine/core/class_registry.h"
#include "engine/motion/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "events/card_collection/card_collection_service.h"
#include "framework/audio/audio_player.h"
#include "framework/audio/audio_type.h"
#include "framework/util/ui_extensions.h"
#include "meta/saga/item_part_service.h"
#include "meta/saga/saga_map_handler.h"
#include "meta/saga/saga_map_service.h"
#include "ui/animation/currency_tweens.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(SpaRushRewardClaimWindow, UIPopup);

namespace {

// Built on each call, because the saga map id can change between windows.
CurrencyDisplayStyle ClaimStyle() {
  return {.SagaMapId = G::sagaMapService->sagaMapId,
          .CurrencyVersion = DefaultCurrencyVersion,
          .displayShape = CurrencyDisplayShape::Overlay,
          .imageSize = Vec2(200, 180),
          .fontSize = 50,
          .fontColor = Color{1, 1, 1, 1},
          .fontOffset = Vec2(0, 0),
          .fontRectSize = Vec2(200, 50)};
}

}  // namespace

void SpaRushRewardClaimWindow::OnCreated() {
  // Added once on creation rather than in SetUp, so a repeated SetUp does not make one tap close
  // twice.
  claimButton->onClick.Add([this] { Detach(OnClose()); });
}

Task<> SpaRushRewardClaimWindow::SetUp(int tierIndex, std::vector<PlayerCurrency> rewards, bool showBox) {
  rewardsContainers = std::move(rewards);
  // Hidden while its contents are replaced, and shown again only when there is something to
  // display.
  rewardContainer->SetActive(false);
  txtTitle->SetCopyKey("Popup_CashFrenzy_RewardPreview_Ribbon");
  txtSubtitle->SetCopyKey("Popup_CashFrenzy_RewardPreview_Title");
  txtDescription->SetCopyKey("Popup_CashFrenzy_RewardPreview_Desc");
  txtTapToContinue->SetCopyKey("Popup_CashFrenzy_RewardPreview_Button_TaptoCont");
  // Loops over a copy of the children, since destroying a view changes the list it came from.
  for (const auto& view : std::vector(rewardContainer->Children())) DestroyNow(view.Get());
  const std::vector<CurrencyDisplayData> displays = ConvertCurrencyToDisplay(rewardsContainers, ClaimStyle());
  // With nothing to display, the container stays hidden and no sound plays.
  if (displays.empty()) co_return;
  for (const CurrencyDisplayData& display : displays) LoadDisplay(rewardContainer, display);
  // Tier 2 takes "spa_rush_gift_2". Without a box the picture is left alone and the gift is
  // switched off below.
  if (gift && showBox) TrySetSprite(gift.Get(), G::asset->GetSprite(fmt::format("spa_rush_gift_{}", tierIndex)));
  rewardContainer->SetActive(true);
  Layout::Rebuild(rewardContainer);
  if (gift) gift->Owner()->SetActive(showBox);
  if (!showBox && animator) animator->SetTrigger("NoBox");
  G::audioPlayer->PlayClip(AudioType::get_reward);
}

Task<> SpaRushRewardClaimWindow::OnClose() {
  // A local copy, because the rewards are still read after Hide has started.
  const std::vector<PlayerCurrency> rewards = rewardsContainers;
  for (const PlayerCurrency& reward : rewards) G::currencyTweens->FreezeDisplayValue(reward.type, false);
  Detach(Hide());
  std::vector<ItemPartData> itemParts;
  if (G::itemPartService->CheckForItemParts(rewards, itemParts, true)) {
    // Awaited, so the card chest comes only after the completed item parts have been shown.
    co_await G::sagaMapHandler->TryShowItemPartsCompleted(itemParts, ItemPartSource());
  }
  G::cardCollectionService->TryClaimChest();
}
