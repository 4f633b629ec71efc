/*
 * Fills a popup with a display for the rewards of a purchase and, once it is closed, passes those
 * rewards on to the rest of the game. ShowPurchases stores both reward lists before drawing the
 * first of them, and OnClose reads them again for the manager popup and the flights to the
 * counters, so showing has to come before closing. Closing also consumes the reason the shop was
 * opened for, which decides where the player goes next. The closing flag links the two ends:
 * showing clears it and the first close sets it.
 */
#include "commerce/shop/purchase_success_window.h"

#include "app/g.h"
#include "app/game_support.h"
#include "app/signals/f.h"
#include "assets/asset_manager.h"
#include "commerce/currency/currency_display_data.h"
#include "commerce/currency/currency_display_view.h"
#include "commerce/currency/currency_extensions.h"
#include "commerce/shop/purchase_inventory_ui.h"
#include "commerce/shop/shop_service.h"
#include "engine/core/class_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/card_collection/card_collection_service.h"
#include "framework/audio/audio_player.h"
#include "framework/copy/copy_manager.h"
#include "framework/util/number_texts.h"
#include "framework/util/ui_extensions.h"
#include "framework/zoq.h"
#include "meta/saga/saga_map_service.h"
#include "presentation/hud/hud_presentation_factory.h"
#include "ui/animation/currency_tweens.h"
#include "ui/hub/ui_root.h"
#include "ui/widgets/currency_visual_setter.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(PurchaseSuccessWindow, UIPopup);

namespace {

// Decides both the tall display that SetRewards gives a reward and the manager popup that OnClose
// opens.
bool IsManager(const PlayerCurrency& reward) {
  return reward.type == CurrencyType::PremiumManager || reward.type == CurrencyType::PremiumManagerTLS;
}

// Extra customers are bought as a pack of several, shown as its offer shows it rather than as the one guest of their
// icon elsewhere.
constexpr const char* kCustomersPackSprite = "more_customers_pack";

}  // namespace

void PurchaseSuccessWindow::OnCreated() {
  closeButton->onClick.Add(this, [this] { Detach(OnClose()); });
}

Task<> PurchaseSuccessWindow::ShowPurchases(std::vector<PlayerCurrency> rewards, bool canShowNoAdsTokenIn,
                                            std::vector<PlayerCurrency> extraRewards) {
  // Without this reset a window shown a second time could not be closed, since OnClose returns at
  // once while the flag is set.
  closing = false;
  txtTitle->SetCopyKey("Popup_IAP_Purchase_Success_Title");
  txtDesc->SetCopyKey("Popup_IAP_Purchase_Success_Desc");
  txtButton->SetCopyKey("Popup_IAP_Purchase_Success_Button");
  if (currencyVisualSetter) currencyVisualSetter->UpdateCashVisuals(false);
  rewardsData = std::move(rewards);
  extraRewardsData = std::move(extraRewards);
  canShowNoAdsToken = canShowNoAdsTokenIn;
  rewardContainer->SetActive(false);
  _coinsText->SetText(PrettyString(G::currencyTweens->GetOrCreateDisplayValue(CurrencyType::Coins).Value.Value()));
  _gemsText->SetText(PrettyString(G::currencyTweens->GetOrCreateDisplayValue(CurrencyType::Gems).Value.Value()));
  // The loop walks a copy of the child list, so it holds even if destroying a child changes the
  // container's own list.
  for (const auto& child : std::vector(rewardContainer->Children())) Destroy(child);
  closeButtonObject->SetActive(false);
  SetRewards(rewardsData);
  rewardContainer->SetActive(true);
  closeButtonObject->SetActive(true);
  G::audioPlayer->PlayClip(AudioType::get_reward);
  co_return;
}

void PurchaseSuccessWindow::SetRewards(const std::vector<PlayerCurrency>& rewards) {
  for (const PlayerCurrency& reward : rewards) {
    const bool noAds = reward.type == CurrencyType::NoAdsToken || reward.type == CurrencyType::TemporaryNoAdsToken;
    // A token skipped here is still in rewardsData, so OnClose passes it on with the other
    // rewards.
    if (noAds && !canShowNoAdsToken) continue;
    CurrencyDisplayStyle style{.SagaMapId = G::sagaMapService->sagaMapId, .CurrencyVersion = DefaultCurrencyVersion};
    if (IsManager(reward)) {
      style.displayShape = CurrencyDisplayShape::BelowGlowPremiumManager;
      style.imageSize = Vec2(302, 634);
      style.fontOffset = Vec2(0, 0);
      style.fontRectSize = Vec2(270, 70);
    } else {
      style.displayShape = CurrencyDisplayShape::BelowGlow;
      style.imageSize = Vec2(260, 210);
      style.fontOffset = Vec2(260, 50);
      style.fontRectSize = Vec2(0, 0);
    }
    style.fontSize = 63;
    style.fontColor = Color(1, 1, 1, 1);
    const auto view = LoadDisplay(rewardContainer, CurrencyDisplayData::AsCurrency(reward, style));
    if (view && reward.type == CurrencyType::MoreCustomers)
      TrySetSprite(view->image, G::asset->GetSprite(kCustomersPackSprite));
  }
}

Task<> PurchaseSuccessWindow::OnClose() {
  // The wait for the chest below leaves time for another click on the button; that second call
  // ends here.
  if (closing) co_return;
  closing = true;
  if (G::cardCollectionService->TryClaimChest())
    co_await Until([] { return !G::cardCollectionService->ChestClaimInProgress; });

  // All three values are read before the reset to None below, which would otherwise wipe what
  // ReturnToOpener needs.
  const OpenShopReason reason = G::shopService->GetShopOpenReason();
  const std::any parameter = G::shopService->GetShopOpenParameter();
  const int target = G::shopService->GetShopOpenTarget();
  G::shopService->SetShopOpenReason(OpenShopReason::None, {}, 0);
  // Hiding is detached, so the way back to the opener starts without waiting for it to end.
  Detach(Hide());
  ShopService::ReturnToOpener(reason, parameter, target, "purchase_iap");
  F::LobbyDequeue();

  // One manager among coins and gems counts 1 and opens the single popup, two open the bundle
  // popup, and none opens neither. Both popups receive the whole reward list.
  const auto managers = std::ranges::count_if(rewardsData, IsManager);
  if (managers == 1) G::uiRoot->ShowManagerObtainedPopupSingle(rewardsData);
  if (managers > 1) G::uiRoot->ShowManagerObtainedPopupBundle(rewardsData);

  const auto inventory = PurchaseInventoryUI::OnScreen();
  if (inventory) Detach(inventory->OnAfterPurchase(rewardsData, extraRewardsData, false, -1, false));
  // The rewards fly to the lobby's counters when no level bar exists, or when the bar is not
  // animating right after the call above. Checking IsAnimating keeps the two from flying the same
  // rewards together.
  if (!inventory || !inventory->IsAnimating()) F::AnimateCurrencies(rewardsData, false, false, {});
}
