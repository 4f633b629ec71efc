/*
 * Puts the choice to the player while the level is paused, and reports the outcome through
 * F::NearMissResolved. SetUp stores openingArgs, pauses the game and fills the window before it is
 * shown, and Reshow refills it from the same arguments. Giving up leads through the last-chance
 * pages first. ClosePopup is shared by the ways out, and its flag decides whether the game runs on
 * or stays paused for what follows.
 */
#include "ui/near_miss/near_miss_window.h"

#include "app/g.h"
#include "app/signals/f.h"
#include "assets/asset_manager.h"
#include "commerce/currency/currency_type.h"
#include "commerce/shop/purchase_inventory_ui.h"
#include "commerce/shop/shop_bundle_view.h"
#include "commerce/store/purchase_handler.h"
#include "engine/core/class_registry.h"
#include "engine/core/text.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/copy/copy_manager.h"
#include "framework/util/number_texts.h"
#include "framework/util/ui_extensions.h"
#include "framework/zoq.h"
#include "offers/offer_handler.h"
#include "simulation/level/game_time_manager.h"
#include "simulation/level/time_state.h"
#include "simulation/level/win_service.h"
#include "simulation/tutorials/tutorial_service.h"
#include "ui/animation/currency_tweens.h"
#include "ui/near_miss/near_miss_service.h"
#include "ui/near_miss/near_miss_view.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(NearMissWindow, LastChancePopup);

void NearMissWindow::OnCreated() {
  closeButton->onClick.Add(this, &NearMissWindow::TryClose);
  addGemsButton->onClick.Add(this, [this] { OnShopClicked(ShopTab::Gems); });
}

void NearMissWindow::OnStart() {
  G::currencyTweens->Watch(CurrencyType::Gems, this, [this](int64_t gems) { gemsText->SetText(PrettyString(gems)); });
}

Task<> NearMissWindow::SetUp(LevelInfoData levelInfo, int levelIndex, WinType winType) {
  openingArgs = {levelInfo, levelIndex, winType};
  // Paused before the first wait, so that the level stands still while the tutorial runs.
  G::gameTimeManager->PauseGameAction(true, PauseType::Regular);
  // This has to finish before the rest, because it sets isTutorial, which decides on the video and
  // the store offer below.
  co_await TryShowTutorial();

  RenderView();
  rootOffer->SetActive(!isTutorial);
  if (!isTutorial) {
    DescribeOffer();
    SetupOffer();
  }
  // Also resets the page count, so a new near miss starts again at the first page.
  SetPages(LastTryWindows());
}

// SetPages is not called here, so the pages already seen stay seen: after one of three, the next
// attempt to close opens the second.
Task<> NearMissWindow::Reshow() {
  RenderView();
  SetupOffer();
  co_await Show();
}

Task<> NearMissWindow::TryShowTutorial() {
  const GoalFixType fix = WinService::GetGoalFixData(openingArgs.winType).type;
  const bool due = G::tutorialService->CanShowNearMissTutorial(fix);
  tutorialMarker->SetActive(due);
  if (!due) co_return;

  // Must come before the flag is set, since it clears isTutorial as well as cancelling an earlier
  // tutorial.
  ResetTutorial();
  isTutorial = true;
  co_await G::tutorialService->ShowNearMissTutorial(fix, cancellationTokenSource.Token());
}

void NearMissWindow::ResetTutorial() {
  // A new source is in place before the old one is cancelled, so whatever the cancellation wakes
  // already finds the new one, and the next tutorial gets a live token.
  std::exchange(cancellationTokenSource, {}).Cancel();
  isTutorial = false;
}

void NearMissWindow::RenderView() {
  const WinType winType = openingArgs.winType;
  const bool isObjective = WinService::IsWinCondition(winType);
  nearMissTitle->SetText(WinService::GetFixTitle(winType));
  (isObjective ? conditionView : constraintView)->Setup(openingArgs.levelInfo, winType, isTutorial);
  conditionView->SetActive(isObjective);
  constraintView->SetActive(!isObjective);
}

// Whoever buys the offer gets the continue with it.
void NearMissWindow::DescribeOffer() {
  const auto copy = [](std::string_view key) { return Zoq::Copy()->GetCopy(key); };
  const bool isObjective = WinService::IsWinCondition(openingArgs.winType);
  // Formatted twice: the amount goes into the title text, and that finished text goes into the
  // description below. The paid amount is used, as no video is involved.
  const std::string gain = Format(copy(isObjective ? "IAP_Popup_Lose_customer_title" : "IAP_Popup_Lose_time_title"),
                                  ShownReward(/*usedRV=*/false).count);
  textFreeFromOffer->SetText(copy("IAP_Banner_Free_Ribbon_title"));
  textFreeFromOfferDesc->SetText(Format(copy("IAP_Popup_Lose_Desc"), gain));
  TrySetSprite(imgIconFreeFromOffer,
               G::asset->GetSprite(WinService::GetFixIconKey(openingArgs.winType, /*isRV=*/false)));
}

void NearMissWindow::SetupOffer() { SetupStoreOffer(offerContainer); }

LastChancePopup::Pages NearMissWindow::LastTryWindows() {
  Pages pages = StreakPages(/*withEvents=*/true);
  // The list has at least one page and at most four. With two streak pages the currencies page may
  // follow if it can show, while with all three the progress page comes straight after.
  pages.push_back(pages.size() < kStreakPageKinds ? CurrenciesOrProgressPage() : ProgressPage());
  return pages;
}

void NearMissWindow::TryClose() {
  // With four pages, the first four taps each open one and the fifth gives up the level.
  if (TryOpenNextLastTryWindow()) return;
  ClosePopup(/*unpause=*/true);
  F::NearMissResolved(/*purchased=*/false, /*usedRV=*/false);
}

void NearMissWindow::ClosePopup(bool unpause) {
  // The open page would otherwise still be up when the window is shown again.
  HideCurrentPage();
  Detach(Hide());
  if (unpause) G::gameTimeManager->PauseGameAction(false, PauseType::Regular);
  ResetTutorial();
}

// The level goes on whether or not the bar can show the gain: a bar still busy with the flight of a purchase is
// waited for, and without one nothing is shown.
Task<> NearMissWindow::Grant(bool usedRV) {
  ClosePopup(/*unpause=*/true);
  const Ref<PurchaseInventoryUI> bar = PurchaseInventoryUI::OnScreen();
  // The bar can be destroyed during the wait, so the condition also ends on a lost bar, and the
  // bar is tested again before it is used.
  if (bar) co_await Until([bar] { return !bar || !bar->IsAnimating(); });
  if (bar) {
    co_await bar->OnAfterPurchase({ShownReward(usedRV)}, {}, usedRV, /*overrideHideDelay=*/0,
                                  /*unfreezeDisplayAfterParticleSpawned=*/false);
  }
  // Reported after the bar has finished, so the handler applies the continue once the gain has
  // been shown.
  F::NearMissResolved(/*purchased=*/!usedRV, usedRV);
}

void NearMissWindow::OnPurchaseOfferSuccess() {
  // The game stays paused here, and the gain joins the purchase's own rewards instead of going
  // through the inventory bar.
  ClosePopup(/*unpause=*/false);
  F::NearMissResolved(/*purchased=*/true, /*usedRV=*/false);
  G::purchaseHandler->FillExtraRewardList(ShownReward(/*usedRV=*/false));
}

void NearMissWindow::OnShopClicked(ShopTab shopTab) {
  // No outcome is reported, so the near miss stays open while the player shops; openingArgs go
  // along to the shop.
  ClosePopup(/*unpause=*/false);
  F::OpenShop(shopTab, ShopSource::Gem, TrackingShopOpenSource::revive_top_bar, OpenShopReason::NearMiss, {},
              openingArgs, /*offersBefore=*/true, /*target=*/0, ShopType::PreShop);
}

// Names the gain for display. Its currency types differ from MoreCustomers and MoreTime, the items
// that GetNearMissCost takes as payment.
PlayerCurrency NearMissWindow::ShownReward(bool usedRV) const {
  if (WinService::IsWinCondition(openingArgs.winType)) {
    return {CurrencyType::ExtraCustomers, G::nearMissService->ExtraCustomers(usedRV)};
  }
  return {CurrencyType::ExtraTime, G::nearMissService->ExtraSeconds(usedRV)};
}
