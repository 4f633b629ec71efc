/*
 * Shows or hides the stall by the unlock and flips it between its claimable and cooldown looks by
 * asking the event manager each frame. Setup does its work just once the income is unlocked;
 * before that it hides the object and returns. RefreshState(true) reads the unlock again and runs
 * a Setup that has not yet gone through, while RefreshState(false) redraws the claim state alone.
 */
#include "events/time_limited_spa/time_limited_spa_daily_income_view.h"

#include "app/g.h"
#include "assets/asset_manager.h"
#include "commerce/currency/currency_type.h"
#include "data/save/live_event_records.h"
#include "engine/core/class_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/time_limited_spa/time_limited_spa_manager.h"
#include "framework/copy/copy_manager.h"
#include "framework/util/time_texts.h"
#include "framework/util/ui_extensions.h"
#include "framework/zoq.h"
#include "ui/alerts/alert_view.h"
#include "ui/hub/ui_root.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(TimeLimitedSpaDailyIncomeView, Component);

void TimeLimitedSpaDailyIncomeView::Setup() {
  const bool unlocked = G::timeLimitedSpaManager->IsDailyIncomeUnlocked();
  Owner()->SetActive(unlocked);
  if (!unlocked) return;
  if (imgRewards) ::TrySetSprite(Ref<Image>(imgRewards), G::asset->GetWorldSprite("ImgHero"));
  if (imgCoin) ::TrySetSprite(Ref<Image>(imgCoin), G::asset->GetWorldSprite("TLS_currency_coins_0_1"));
  txtClaim->SetCopyKey("HUD_TLS_DailyBonus_Claim");
  RefreshTimerText();
  RefreshState(false);
  // Clearing first keeps a repeated Setup from adding a second handler, which would open the popup
  // twice for one tap.
  button->onClick.Clear();
  button->onClick.Add(this, &TimeLimitedSpaDailyIncomeView::OnClick);
  floatingTextView->SetTitle(Zoq::Copy()->GetCopy(
      fmt::format("HUD_TLS_{}_DailyBonus_Claim_Locked_FloatingText", TimeLimitedSpaManager::Data().bundleId)));
  floatingTextView->SetActive(false);
  // Set last, as OnUpdate does nothing until the texts and roots have been filled in.
  initialized = true;
}

void TimeLimitedSpaDailyIncomeView::RefreshState(bool checkUnlock) {
  if (checkUnlock) {
    Owner()->SetActive(G::timeLimitedSpaManager->IsDailyIncomeUnlocked());
    // Setup itself calls RefreshState with false. With true the two would call each other without
    // end, since initialized is still unset at that point.
    if (!initialized) Setup();
  }
  isStateClaimable = G::timeLimitedSpaManager->IsDailyIncomeClaimable();
  rootClaimable->SetActive(isStateClaimable);
  TrySetActive(rootNotif, isStateClaimable);
  TrySetActive(rootGlow, isStateClaimable);
  rootCooldown->SetActive(!isStateClaimable);
  if (!isStateClaimable) RefreshTimerText();
}

void TimeLimitedSpaDailyIncomeView::RefreshTimerText() {
  txtTimer->SetText(ToPrettySimpleTime(G::timeLimitedSpaManager->GetCooldownTimeLeft()));
}

void TimeLimitedSpaDailyIncomeView::OnUpdate() {
  if (!initialized) return;
  if (!isStateClaimable) RefreshTimerText();
  // Catches a cooldown that runs out while the stall is on show. Comparing with the state last
  // drawn means the roots are switched on a change, not each frame.
  if (G::timeLimitedSpaManager->IsDailyIncomeClaimable() != isStateClaimable) RefreshState(false);
}

void TimeLimitedSpaDailyIncomeView::OnClick() {
  if (!G::timeLimitedSpaManager->IsDailyIncomeUnlocked()) return floatingTextView->ShowFloatingText();
  G::uiRoot->ShowTLSDailyIncomePopup([self = Ref<TimeLimitedSpaDailyIncomeView>(this)] {
    if (self) self->RefreshState(false);
  });
}
