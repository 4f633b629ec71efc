/*
 * Shows the offer with a running countdown and hands the product's id to the pass service when the
 * player buys. SetUp stores that id, so it has to run before the purchase button is of use. The
 * purchase button does not close the window: OnPurchaseHandled does so when the reported reason is
 * the spa pass. Closing by button, by purchase or by the pass running out goes through
 * OnCloseButton, which stops the countdown before hiding.
 */
#include "events/spa_pass/spa_pass_confirm_window.h"

#include "app/g.h"
#include "commerce/shop/shop_price_group.h"
#include "commerce/store/iap_source_reason.h"
#include "engine/core/class_registry.h"
#include "engine/ui/text.h"
#include "events/spa_pass/spa_pass_service.h"
#include "framework/time_manager.h"
#include "framework/util/time_texts.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(SpaPassConfirmWindow, UIPopup);

void SpaPassConfirmWindow::OnCreated() {
  closeButton->onClick.Add(this, &SpaPassConfirmWindow::OnCloseButton);
  purchaseButton->onClick.Add(this, &SpaPassConfirmWindow::OnPurchaseButton);
}

Task<> SpaPassConfirmWindow::SetUp(SpaPassConfirmViewData viewData) {
  productId = viewData.ProductId;
  // Stops the countdown of an earlier set-up, so two loops never write the same text in turn.
  ResetTimerUpdate();
  Detach(UpdateTimer(viewData.ExpireTime, timerTokenSource.emplace().Token()));
  titleText->SetCopyKey("Popup_SpaPass_Activate_Title");
  descText->SetCopyKey("Popup_SpaPass_Activate_Desc");
  bonus1Text->SetCopyKey("Popup_SpaPass_Activate_Bonus_1");
  bonus2Text->SetCopyKey("Popup_SpaPass_Activate_Bonus_2");
  bonus3Text->SetCopyKey("Popup_SpaPass_Activate_Bonus_3");
  priceGroup->SetVisuals(viewData.PriceData);
  // Nothing is awaited here; the statement makes this a coroutine, so that it can return a Task
  // like the other windows' SetUp.
  co_return;
}

void SpaPassConfirmWindow::OnPurchaseButton() { G::spaPassService->TryPurchaseSpaPass(productId); }

void SpaPassConfirmWindow::OnPurchaseHandled(const std::string& reasonSource) {
  if (reasonSource == IapSourceReason::SPA_PASS) OnCloseButton();
}

void SpaPassConfirmWindow::OnCloseButton() {
  ResetTimerUpdate();
  Detach(Hide());
}

// Cancels before dropping the source, so the loop holding its token learns of it. A second call
// finds no source and does nothing.
void SpaPassConfirmWindow::ResetTimerUpdate() {
  if (timerTokenSource) timerTokenSource->Cancel();
  timerTokenSource.reset();
}

// The offer goes with the pass: the window closes itself when the pass runs out.
Task<> SpaPassConfirmWindow::UpdateTimer(DateTime endTime, CancellationToken token) {
  const Ref<SpaPassConfirmWindow> self(this);
  const auto left = [endTime] { return endTime - G::time->NowDateTime(); };
  timeLeftText->SetText(ToPrettySimpleTime(left()));
  // A pass already over at set-up has its text written once and the loop never starts.
  if (left() < TimeSpan{}) co_return;
  while (!token.IsCancelled() && self->IsAlive()) {
    // Held at zero, so the last text before closing shows no negative time.
    timeLeftText->SetText(ToPrettySimpleTime(std::max(left(), TimeSpan{})));
    if (left() < TimeSpan{}) {
      OnCloseButton();
      // OnCloseButton has just cancelled this loop's own token; returning ends it without another
      // wait.
      co_return;
    }
    co_await NextFrame(token);
  }
}
