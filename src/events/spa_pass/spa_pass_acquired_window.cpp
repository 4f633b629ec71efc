/*
 * Shows the texts of a bought pass and a countdown in the header, and passes the purchase on when
 * the window closes. The timer reads the pass's end once, when it starts, and then rewrites its
 * text every second from that stored time. Both close buttons lead to the same Close, which looks
 * at where the pass was last offered to decide whether another popup has to hear of the purchase.
 */
#include "events/spa_pass/spa_pass_acquired_window.h"

#include "app/g.h"
#include "commerce/shop/purchase_inventory_ui.h"
#include "commerce/store/purchase_handler.h"
#include "engine/core/class_registry.h"
#include "engine/ui/text.h"
#include "events/spa_pass/spa_pass_service.h"
#include "events/time_limited_spa/time_limited_spa_out_of_time_popup.h"
#include "framework/time_manager.h"
#include "framework/util/time_texts.h"
#include "ui/hub/ui_root.h"
#include "ui/near_miss/near_miss_window.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(SpaPassHeaderTimer, Component);
REGISTER_CLASS(SpaPassAcquiredWindow, UIPopup);

void SpaPassHeaderTimer::OnStart() {
  expireTime = G::spaPassService->GetSpaPassEndTime();
  SetTime(*expireTime);
  Detach(StartTimer());
}

void SpaPassHeaderTimer::SetTime(DateTime endTime) {
  const TimeSpan left = endTime - G::time->NowDateTime();
  // With no time left the text is not touched, so the last positive time stays on show.
  if (left > TimeSpan{}) timeLeftText->SetText(ToPrettySimpleTime(left));
}

// Stops for good the first time it finds its window hidden; a later showing keeps the last text.
Task<> SpaPassHeaderTimer::StartTimer() {
  const Ref<SpaPassHeaderTimer> self(this);
  // IsAlive comes first, so after each delay the members are read only if the timer still exists.
  while (self->IsAlive() && Owner()->ActiveInHierarchy() && expireTime) {
    SetTime(*expireTime);
    co_await Delay(1);
  }
}

void SpaPassAcquiredWindow::OnCreated() {
  closeButtonOk->onClick.Add(this, &SpaPassAcquiredWindow::Close);
  closeButtonX->onClick.Add(this, &SpaPassAcquiredWindow::Close);
}

void SpaPassAcquiredWindow::Setup() {
  txtTitle->SetCopyKey("Popup_Spa_Pass_Acquired_Title");
  txtHeader->SetCopyKey("Popup_Spa_Pass_Acquired_Header");
  txtDesc->SetCopyKey("Popup_Spa_Pass_Acquired_Desc");
  if (closeButtonOk->txt) closeButtonOk->txt->SetCopyKey("Popup_Spa_Pass_Acquired_Button");
}

// Bought from the near-miss window, the pass resolves that window as bought and shows the level's purchase bar.
void SpaPassAcquiredWindow::Close() {
  Detach(Hide());
  // An offer made anywhere else needs no follow-up, and closing ends here.
  if (G::spaPassService->GetLastOfferedSource() != SpaPassService::OfferedSource::NearMissPopup) return;
  UIRoot& ui = *G::uiRoot;
  // The near-miss window takes precedence; the out-of-time popup is told only when that one is not
  // open.
  if (const auto nearMiss = ui.NearMiss.IfOpen()) {
    nearMiss->OnPurchaseOfferSuccess();
  } else if (const auto outOfTime = ui.timeLimitedSpaOutOfTimePopup.IfOpen()) {
    outOfTime->OnPurchaseSuccess();
  }
  // Does not depend on either popup being open, only on a bar being on screen.
  if (const Ref<PurchaseInventoryUI> bar = PurchaseInventoryUI::OnScreen()) {
    Detach(bar->OnAfterPurchase({}, G::purchaseHandler->GetExtraRewardList(), false, 0, true));
  }
}
