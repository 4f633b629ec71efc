/*
 * Shows what a continue gives and costs, and starts the payment. Setup stores the level and the
 * failed goal, which the buttons need later, and then fills in the texts, the icons and the price.
 * ShowRewards is the one step that the two subclasses supply, in customers or in seconds. A
 * finished payment or video is reported to the NearMissWindow above this component, which carries
 * on from there.
 */
#include "ui/near_miss/near_miss_view.h"

#include "app/g.h"
#include "assets/asset_manager.h"
#include "commerce/currency/currency_type.h"
#include "commerce/currency/player_currency.h"
#include "commerce/currency/player_currency_service.h"
#include "commerce/shop/shop_opening.h"
#include "engine/core/class_registry.h"
#include "engine/core/text.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/copy/copy_manager.h"
#include "framework/util/number_texts.h"
#include "framework/util/ui_extensions.h"
#include "framework/zoq.h"
#include "services/ads/rewarded_ad_handler.h"
#include "services/ads/rewarded_ad_type.h"
#include "simulation/level/level_progress.h"
#include "simulation/level/win_service.h"
#include "ui/near_miss/near_miss_service.h"
#include "ui/near_miss/near_miss_window.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(NearMissView, Component);
REGISTER_CLASS(NearMissConditionView, NearMissView);
REGISTER_CLASS(NearMissConstraintView, NearMissView);

void NearMissView::OnCreated() {
  watchRV->onClick.Add(this, &NearMissView::OnWatchRV);
  buyGems->onClick.Add(this, &NearMissView::OnBuy);
  // Both buttons can share a handler because PurchaseNearMiss works out the price again by itself.
  buyTokens->onClick.Add(this, &NearMissView::OnBuy);
}

void NearMissView::Setup(LevelInfoData levelInfo, WinType failed, bool isTutorial) {
  // These must be stored first, as ShowPrice reads winType from the member.
  levelInfoData = levelInfo;
  winType = failed;

  nearMissText->SetText(WinService::GetDescription(*G::levelProgress));
  TrySetSprite(imgIconRootRV, G::asset->GetSprite(WinService::GetFixIconKey(winType, /*isRV=*/true)));
  TrySetSprite(imgIconRootGems, G::asset->GetSprite(WinService::GetFixIconKey(winType, /*isRV=*/false)));
  ShowRewards();

  const NearMissService& rules = *G::nearMissService;
  // The video side needs the segment's own switch on top of the general rule, and a tutorial hides
  // it in either case.
  rootRV->SetActive(rules.outOfCustomerConfig.showRVInTLS && rules.ShouldShowRV() && !isTutorial);
  ShowPrice();
}

void NearMissView::ShowPrice() {
  const PlayerCurrency price = G::nearMissService->GetNearMissCost(winType);
  const bool inGems = price.type == CurrencyType::Gems;
  costGemsPanel->SetActive(inGems);
  costTokensPanel->SetActive(!inGems);
  tokenCountPanel->SetActive(!inGems);
  if (inGems) {
    costGems->SetText(PrettyString(price.count));
    buyGems->txt->SetCopyKey("NEAR_MISS_PLAY_ON");
  } else {
    // This is the player's stock and not the price: someone holding 4 items sees 4, though the
    // continue takes 1.
    currentCountTokens->SetText(PrettyString(G::playerCurrencyService->GetCount(price.type)));
    buyTokens->txt->SetCopyKey("NEAR_MISS_USE");
  }
}

void NearMissView::OnWatchRV() {
  // The video ends long after the tap, so the callback holds the window itself and checks that it
  // still exists before using it.
  Detach(G::rewardedAdHandler->ShowRewardedVideoWithLoading(RewardedAdType::FreeExtraCustomers, PlayerCurrency::Empty(),
                                                            [window = Window()] {
                                                              if (window) Detach(window->OnFinishWatchRV());
                                                            }));
  // Counted when the video is asked for and not when it finishes, so each tap uses up one of the
  // segment's allowance.
  G::nearMissService->AddWatchRVCount();
}

void NearMissView::OnBuy() {
  // On false the window has already given way to the shop, so there is nothing left to do here.
  if (G::nearMissService->PurchaseNearMiss(levelInfoData, winType, OpenShopReason::NearMiss)) {
    Detach(Window()->OnPurchase());
  }
}

Ref<NearMissWindow> NearMissView::Window() const { return GetComponentInParent<NearMissWindow>(); }

void NearMissConditionView::ShowRewards() {
  // One template serves both sides, filled with the paid amount for gems and the video amount for
  // the other.
  const std::string reward = Zoq::Copy()->GetCopy("Popup_Lose_IAP_Offer_Desc_Reward_Customer");
  textDescRootGems->SetText(Format(reward, G::nearMissService->ExtraCustomers(/*usedRV=*/false)));
  textDescRootRV->SetText(Format(reward, G::nearMissService->ExtraCustomers(/*usedRV=*/true)));
}

void NearMissConstraintView::ShowRewards() {
  const std::string reward = Zoq::Copy()->GetCopy("Popup_Lose_IAP_Offer_Desc_Reward_Time");
  // Kept in a variable because the description and the timer label must name the same number.
  const int videoSeconds = G::nearMissService->ExtraSeconds(/*usedRV=*/true);
  textDescRootGems->SetText(Format(reward, G::nearMissService->ExtraSeconds(/*usedRV=*/false)));
  textDescRootRV->SetText(Format(reward, videoSeconds));
  textTimerAmountRootRV->SetText(Format(Zoq::Copy()->GetCopy("Text_More_Time_Duration"), videoSeconds));
}
