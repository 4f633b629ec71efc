/*
 * Pauses a level at the point of losing it, prices the ways to go on and reports the outcome
 * through NearMissResolved. Setup fills the texts and panels once, while RenderView holds what can
 * change after a visit to the shop and is shared with Reshow. Paying and watching an advert both
 * end in Grant, which lifts the pause; a store purchase, a failure and a refusal report their
 * result with the pause still in place. The win type kept by Setup drives cost, icons and reward,
 * so Setup has to come before the buttons are used.
 */
#include "events/time_limited_spa/time_limited_spa_out_of_time_popup.h"

#include "app/g.h"
#include "app/signals/f.h"
#include "assets/asset_manager.h"
#include "commerce/currency/currency_type.h"
#include "commerce/currency/player_currency_service.h"
#include "commerce/shop/purchase_inventory_ui.h"
#include "commerce/shop/shop_opening.h"
#include "commerce/store/purchase_handler.h"
#include "data/config/game_config.h"
#include "engine/core/class_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/copy/copy_manager.h"
#include "framework/util/number_texts.h"
#include "framework/util/ui_extensions.h"
#include "framework/zoq.h"
#include "services/ads/rewarded_ad_handler.h"
#include "services/ads/rewarded_ad_type.h"
#include "simulation/customers/customer_factory.h"
#include "simulation/level/game_time_manager.h"
#include "simulation/level/level_data_service.h"
#include "simulation/level/level_data_storage.h"
#include "simulation/level/level_progress.h"
#include "simulation/level/time_state.h"
#include "simulation/level/win_service.h"
#include "ui/near_miss/near_miss_service.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(TimeLimitedSpaOutOfTimePopup, LastChancePopup);

namespace {

std::string Copy(std::string_view key) { return Zoq::Copy()->GetCopy(key); }

void WorldSprite(const OptionalRef<Image>& image, const char* name) {
  if (image) ::TrySetSprite(Ref<Image>(image), G::asset->GetWorldSprite(name));
}

// Win types without a text of their own give null, which Setup turns into an empty description.
const char* DescriptionKey(WinType winType) {
  switch (winType) {
    case WinType::Money:
    case WinType::DynamicMoney: return "Popup_Lose_IAP_Offer_Desc";
    case WinType::Happiness: return "Popup_Lose_IAP_Offer_Smileys_Desc";
    case WinType::Customers: return "Popup_Lose_IAP_Offer_Customer_Desc";
    case WinType::Likes: return "Popup_Lose_IAP_Offer_Likes_Desc";
    default: return nullptr;
  }
}

}  // namespace

// Gems and token share one handler, since it passes on the win type and leaves the currency to the
// near miss service.
void TimeLimitedSpaOutOfTimePopup::OnCreated() {
  btnRV->onClick.Add(this, &TimeLimitedSpaOutOfTimePopup::OnBtnRVClicked);
  btnGems->onClick.Add(this, &TimeLimitedSpaOutOfTimePopup::OnBtnPayClicked);
  btnToken->onClick.Add(this, &TimeLimitedSpaOutOfTimePopup::OnBtnPayClicked);
  btnShop->onClick.Add(this, &TimeLimitedSpaOutOfTimePopup::OnBtnShopClicked);
  btnClose->onClick.Add(this, &TimeLimitedSpaOutOfTimePopup::OnBtnCloseClicked);
}

// The balance is read at each enabling, as it may have changed while the popup was hidden.
void TimeLimitedSpaOutOfTimePopup::OnEnabled() {
  txtShopGems->SetText(PrettyString(G::playerCurrencyService->GetCount(CurrencyType::Gems)));
}

Task<> TimeLimitedSpaOutOfTimePopup::Setup(LevelInfoData levelInfo, int index, WinType failed) {
  winType = failed;
  levelInfoData = levelInfo;
  levelIndex = index;
  // This pause is lifted by ClosePopup when it is called with unpause set; the other ways out
  // leave it standing.
  G::gameTimeManager->PauseGameAction(true, PauseType::Regular);

  int64_t missing = 0;
  const auto condition = G::levelDataService->GetTLSWinCondition(levelInfo.Level);
  if (condition) {
    const ObjectiveResult result = G::levelProgress->GetObjectiveResultAndGoal(*condition);
    // What is still lacking: a goal of 500 with 420 reached puts 80 into the description.
    missing = result.goalAmount - result.currentAmount;
  }
  const char* description = condition ? DescriptionKey(condition->winType) : nullptr;
  txtDesc->SetText(description ? CopyUtil::Format(Copy(description), "0", missing) : "");

  // What each way on grants is what the configuration grants, advert or not.
  const NearMissService& rules = *G::nearMissService;
  // The level's time limit, not the failed win type, decides whether the texts speak of seconds or
  // customers.
  const bool timed = G::levelDataService->GetLevelTimeLimit(G::levelDataStorage->LevelInfo) > 0;
  const std::string reward =
      Copy(timed ? "Popup_Lose_IAP_Offer_Desc_Reward_Time" : "Popup_Lose_IAP_Offer_Desc_Reward_Customer");
  txtTitle->SetCopyKey(timed ? "Popup_Lose_IAP_Offer_Title_Time" : "Popup_Lose_IAP_Offer_Title_Customer");
  txtGemsDesc->SetText(CopyUtil::Format(reward, "0", timed ? rules.ExtraSeconds(false) : rules.ExtraCustomers(false)));
  txtRvDesc->SetText(CopyUtil::Format(reward, "0", timed ? rules.ExtraSeconds(true) : rules.ExtraCustomers(true)));
  if (txtTimerAmountRootRV) {
    txtTimerAmountRootRV->Owner()->SetActive(timed);
    txtTimerAmountRootRV->SetText(CopyUtil::Format(Copy("Text_More_Time_Duration"), "0", rules.ExtraSeconds(true)));
  }
  if (imgIconRootRV)
    ::TrySetSprite(Ref<Image>(imgIconRootRV), G::asset->GetSprite(WinService::GetFixIconKey(winType, true)));
  if (imgIconRootGems)
    ::TrySetSprite(Ref<Image>(imgIconRootGems), G::asset->GetSprite(WinService::GetFixIconKey(winType, false)));
  if (imgIconButtonToken) {
    ::TrySetSprite(Ref<Image>(imgIconButtonToken), G::asset->GetSprite(WinService::GetFixIconKey(winType, false)));
  }
  // Needs winType to be stored already, and sets the cost panels before the window is shown.
  RenderView(winType);
  WorldSprite(imgOuterBg, "TLS_popup_bg_outer");
  WorldSprite(imgInnerBg, "TLS_popup_bg_inner");
  WorldSprite(imgTitleBg, "TLS_popup_title");
  WorldSprite(imgBgRootGems, "TLS_block_rounded");
  WorldSprite(imgBgRootRV, "TLS_block_rounded");
  // One switch of the configuration governs both the advert and the store's offer; paying with
  // gems or tokens does not depend on it.
  const bool inEvent = G::gameConfig->levelConfig.enableOutOfCustomerIAPAndRVInTLS;
  rootRV->SetActive(inEvent && rules.outOfCustomerConfig.showRVInTLS && rules.ShouldShowRV());
  const bool offer = inEvent && rules.ShouldShowIAP();
  rootOffer->SetActive(offer);
  if (offer) {
    // Formatted in two steps: the amount goes into the gain's text, and that whole text then fills
    // the placeholder of the offer's description.
    const std::string gain =
        CopyUtil::Format(Copy(timed ? "IAP_Popup_Lose_time_title" : "IAP_Popup_Lose_customer_title"), "0",
                         timed ? rules.ExtraSeconds(false) : rules.ExtraCustomers(false));
    txtFreeFromOffer->SetText(CopyUtil::Format(Copy("IAP_Popup_Lose_Desc"), "0", gain));
    if (imgIconFreeFromOffer) {
      ::TrySetSprite(Ref<Image>(imgIconFreeFromOffer), G::asset->GetSprite(WinService::GetFixIconKey(winType, false)));
    }
    SetupStoreOffer(offerContainer);
  }
  // The progress page goes last, after the streak pages, and is added even when there are no
  // streaks to lose.
  SetPages([this] {
    Pages pages = StreakPages(/*withEvents=*/false);
    pages.push_back(ProgressPage());
    return pages;
  }());
  co_return;
}

// Shows one of two price panels by the currency of the cost. For a continue item the number shown
// is how many the player owns, for gems it is the price. Any other currency leaves both cost
// panels as they were.
void TimeLimitedSpaOutOfTimePopup::RenderView(WinType failed) {
  const PlayerCurrency cost = G::nearMissService->GetNearMissCost(failed);
  // Hidden first because the gems branch does not touch it; otherwise it would linger after the
  // last token was spent.
  tokenCountPanel->SetActive(false);
  if (cost.type == CurrencyType::MoreCustomers || cost.type == CurrencyType::MoreTime) {
    costTokensPanel->SetActive(true);
    tokenCountPanel->SetActive(true);
    costGemsPanel->SetActive(false);
    txtTokenAmount->SetText(PrettyString(G::playerCurrencyService->GetCount(cost.type)));
    if (btnToken->txt) btnToken->txt->SetCopyKey("NEAR_MISS_USE");
  } else if (cost.type == CurrencyType::Gems) {
    costTokensPanel->SetActive(false);
    costGemsPanel->SetActive(true);
    txtGemPrice->SetText(PrettyString(cost.count));
    if (btnGems->txt) btnGems->txt->SetCopyKey("NEAR_MISS_PLAY_ON");
  }
  txtShopGems->SetText(PrettyString(G::playerCurrencyService->GetCount(CurrencyType::Gems)));
}

// Repeats just the parts that a purchase can change. Texts, icons and pages stay as Setup left
// them, so Setup must have run before.
Task<> TimeLimitedSpaOutOfTimePopup::Reshow() {
  RenderView(winType);
  // The root's own active flag serves as the memory of Setup's decision to show the store's offer.
  if (rootOffer->ActiveSelf()) SetupStoreOffer(offerContainer);
  co_await Show();
}

void TimeLimitedSpaOutOfTimePopup::OnBtnPayClicked() {
  // A purchase that does not go through leaves the popup open and the level paused.
  if (!G::nearMissService->PurchaseNearMiss(levelInfoData, winType, OpenShopReason::TimeLimitedSpaOutOfTime)) return;
  txtShopGems->SetText(PrettyString(G::playerCurrencyService->GetCount(CurrencyType::Gems)));
  // Done before Grant, which unpauses the level, so that customers do not resume from the old
  // index.
  G::customerFactory->ResetSpawnCustomerIndex();
  Detach(Grant(/*usedRV=*/false));
}

// The kind of advert follows the fix that the failed goal calls for: extra customers if it returns
// customers, extra time for the rest.
void TimeLimitedSpaOutOfTimePopup::OnBtnRVClicked() {
  const RewardedAdType type = WinService::GetGoalFixData(winType).type == GoalFixType::ReturnAdditionalCustomers
                                  ? RewardedAdType::FreeExtraCustomers
                                  : RewardedAdType::FreeExtraTime;
  Detach(G::rewardedAdHandler->ShowRewardedVideoWithLoading(type, PlayerCurrency::Empty(),
                                                            [self = Ref<TimeLimitedSpaOutOfTimePopup>(this)] {
                                                              // The reward arrives after the advert, when the
                                                              // popup may be gone, so the reference is tested
                                                              // before use.
                                                              if (self) Detach(self->Grant(/*usedRV=*/true));
                                                            }));
  G::nearMissService->AddWatchRVCount();
}

// The level goes on; the gain shows on the bar of purchases once it is free.
Task<> TimeLimitedSpaOutOfTimePopup::Grant(bool usedRV) {
  ClosePopup(/*unpause=*/true);
  // Sent before the wait below, so the level's continuation does not hang on an animation of the
  // bar.
  F::NearMissResolved(/*purchased=*/!usedRV, usedRV);
  const Ref<PurchaseInventoryUI> bar = PurchaseInventoryUI::OnScreen();
  // The bar can disappear during the wait. The condition ends the wait in that case, and the bar
  // is tested once more before use.
  if (bar) co_await Until([bar] { return !bar || !bar->IsAnimating(); });
  if (bar) {
    co_await bar->OnAfterPurchase({ShownReward(usedRV)}, {}, usedRV, /*overrideHideDelay=*/0,
                                  /*unfreezeDisplayAfterParticleSpawned=*/false);
  }
}

// Turns the failed win type into the currency to display, with the amount taken from the same
// service as the popup's texts. The advert and the paid way can differ in amount, hence the flag.
PlayerCurrency TimeLimitedSpaOutOfTimePopup::ShownReward(bool usedRV) const {
  if (WinService::IsWinCondition(winType))
    return {CurrencyType::ExtraCustomers, G::nearMissService->ExtraCustomers(usedRV)};
  return {CurrencyType::ExtraTime, G::nearMissService->ExtraSeconds(usedRV)};
}

// The store's offer carries the continue with it, so this reports a purchase without going through
// Grant. The gain is handed to the purchase handler's extra rewards instead of being shown on the
// bar from here.
void TimeLimitedSpaOutOfTimePopup::OnPurchaseSuccess() {
  ClosePopup(/*unpause=*/false);
  F::NearMissResolved(/*purchased=*/true, /*usedRV=*/false);
  G::purchaseHandler->FillExtraRewardList(ShownReward(/*usedRV=*/false));
}

// Reports neither a purchase nor an advert, the same signal as a final refusal.
void TimeLimitedSpaOutOfTimePopup::OnPurchaseFailed() {
  ClosePopup(/*unpause=*/false);
  F::NearMissResolved(false, false);
}

void TimeLimitedSpaOutOfTimePopup::OnBtnShopClicked() {
  // No result is reported here, because the choice is still open: Reshow can bring the popup back
  // after the shop.
  ClosePopup(/*unpause=*/false);
  F::OpenShop(ShopTab::Gems, ShopSource::Gem, TrackingShopOpenSource::revive_top_bar,
              OpenShopReason::TimeLimitedSpaOutOfTime, {}, {}, /*offersBefore=*/true, /*target=*/0, ShopType::PreShop);
}

void TimeLimitedSpaOutOfTimePopup::OnBtnCloseClicked() {
  // Each press first moves on to the next page of what would be lost. Once none is left, the press
  // counts as the refusal.
  if (TryOpenNextLastTryWindow()) return;
  ClosePopup(/*unpause=*/false);
  F::NearMissResolved(/*purchased=*/false, /*usedRV=*/false);
}

// Hiding is started but not awaited, so callers send their signals while the window may still be
// closing.
void TimeLimitedSpaOutOfTimePopup::ClosePopup(bool unpause) {
  HideCurrentPage();
  Detach(Hide());
  if (unpause) G::gameTimeManager->PauseGameAction(false, PauseType::Regular);
}
