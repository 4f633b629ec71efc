/*
 * Draws the pot from a copy of its data that SetUp stores, and checks it again on each update
 * against the clock. UpdateVisuals sorts the pot into a Progress step and redraws texts, icon and
 * buttons only when that step or the last stretch changes, while the timers are refreshed on each
 * call. Buying is handed to PiggyService, and the window closes when OnPurchaseHandled reports a
 * piggy purchase. SetUp has to run before the window is shown, since the visuals rely on its data.
 */
#include "offers/piggy_bank/piggy_window.h"

#include "app/g.h"
#include "app/signals/f.h"
#include "commerce/store/iap_source_reason.h"
#include "engine/core/class_registry.h"
#include "engine/core/math.h"
#include "engine/motion/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/copy/copy_manager.h"
#include "framework/time_manager.h"
#include "framework/util/time_texts.h"
#include "framework/zoq.h"
#include "offers/piggy_bank/piggy_service.h"
#include "offers/piggy_bank/piggy_ui_helper.h"
#include "ui/alerts/alert_service.h"
#include "ui/alerts/alert_type.h"
#include "ui/hub/ui_root.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(PiggyWindow, UIPopup);

namespace {

constexpr float kInsufficientAlertSeconds = 3;
constexpr float kCollectingSeconds = 3;
constexpr float kFadeBackSeconds = 0.3f;

std::string Copy(std::string_view key) { return Zoq::Copy()->GetCopy(key); }

void SetShown(const Ref<SceneObject>& object, bool shown) {
  // UpdateTimers comes here on each update, so an object already in the wanted state is left
  // alone.
  if (object->ActiveSelf() != shown) object->SetActive(shown);
}

}  // namespace

void PiggyWindow::OnCreated() {
  progress = Progress::None;
  closeButton->onClick.Add(this, &PiggyWindow::OnClose);
  canBuyButton->onClick.Add(this, &PiggyWindow::BuyPiggy);
  fullButton->onClick.Add(this, &PiggyWindow::BuyPiggy);
  canNotBuyButton->onClick.Add(this, &PiggyWindow::BuyPiggyFail);
  buttonInfo->onClick.Add(this, &PiggyWindow::OnButtonInfoPressed);
}

void PiggyWindow::SetUp(ViewData data, bool isLastChance) {
  ResetAnimation();
  viewData = std::move(data);
  lastChancePopup = isLastChance;
  // UpdateVisuals never computes None, so this forces a full redraw even when the new pot is in
  // the same step as the previous one.
  progress = Progress::None;
  UpdateVisuals();
}

void PiggyWindow::OnUpdate() { UpdateVisuals(); }

void PiggyWindow::UpdateVisuals() {
  const ViewData& data = viewData;
  // With a minimum of 100 and a maximum of 500, 99 gems cannot be bought, 100 to 499 can, and 500
  // is full. The minimum is tested first and so wins over the maximum.
  const Progress now = data.CurrentGems < data.MinGems    ? Progress::CanNotBuy
                       : data.CurrentGems >= data.MaxGems ? Progress::Full
                                                          : Progress::CanBuy;
  const TimeSpan remaining = data.EndsAt - G::time->NowDateTime();
  // A window left open past the pot's expiry becomes its last chance, and spends it.
  if (remaining.ticks < 0 && !lastChancePopup) {
    // The flag set next keeps this from being called again on the following updates.
    G::piggyService->SetLastChanceOfferToCurrentOffer();
    lastChancePopup = true;
  }
  const bool inLastStretch = !data.isUnlimited && remaining < data.LastChanceDuration;

  // The gems are not compared because they change only through SetUp, which resets the step.
  // Whatever must change between two steps, such as the time left, has to be drawn outside this
  // block.
  if (now != progress || inLastStretch != lastChance) {
    progress = now;
    lastChance = inLastStretch;
    // The two tips are the same English words in every language.
    minGemTip->SetText(CopyUtil::Format("Collect at least {0} Gems to buy the Piggy Bank!", "0", data.MinGems));
    upToText->SetText(Copy("BADGE_UP_TO"));
    // Rounded because the fraction may fall just short: 0.29 * 100 is 28.999999999999996 in a
    // double, and cutting it off would show 28.
    discountTextField->SetText(CopyUtil::Format(Copy("Badge_Percent"), "0", RoundToInt(data.Discount * 100)));
    offText->SetText(Copy("BADGE_OFF"));
    currentGemsTextField->SetText(std::to_string(data.CurrentGems));

    SetShown(progressBarContainer, progress != Progress::Full);
    // A maximum of zero would make both divisions below meaningless.
    if (progress != Progress::Full && data.MaxGems > 0) {
      // The minimum's place along the bar: 100 of 500 is 0.2, so on a track 600 wide the divider
      // stands at x 120. Its height is kept.
      const double share = static_cast<double>(data.MinGems) / static_cast<double>(data.MaxGems);
      progressBarFill->fillAmount = static_cast<float>(static_cast<double>(data.CurrentGems) / data.MaxGems);
      minGemAmountTextField->SetText(std::to_string(data.MinGems));
      maxGemsProgressAmountTextField->SetText(std::to_string(data.MaxGems));
      maxGemsProgressTipTextField->SetText(CopyUtil::Format("Max: {0} Gems", "0", data.MaxGems));
      const Ref<SceneObject> track = minGemDividerContainer->Parent();
      const float width = track ? track->Size().x : 0;
      const Vec2 position = minGemDividerContainer->AnchoredPosition();
      minGemDividerContainer->SetAnchoredPosition({static_cast<float>(share * width), position.y});
    }
    UpdateSubtitles();
    UpdateIcon();
    UpdateButtons();
  }
  UpdateTimers(ToPrettySimpleTime(remaining));
}

void PiggyWindow::UpdateSubtitles() {
  canNotBuyTitle->SetText(Copy("EMPTY_TITLE"));
  canNotBuySubtitle->SetText(CopyUtil::Format(Copy("CAN_NOT_BUY_SUBTITLE"), "0", viewData.MinGems));
  SetShown(canNotBuySubtitle->Owner(), progress == Progress::CanNotBuy);
  canBuySubtitle->SetText(Copy("CAN_BUY_SUBTITLE"));
  SetShown(canBuySubtitle->Owner(), progress == Progress::CanBuy && !lastChance);
  canBuyTitle->SetText(Copy(progress == Progress::Full ? "FULL_TITLE" : "EMPTY_TITLE"));
  fullTitle->SetText(Copy("FULL_TITLE"));
  fullSubtitle->SetText(Copy("FULL_SUBTITLE"));
  SetShown(fullSubtitle->Owner(), progress == Progress::Full && !lastChance);
  lastChanceTitle->SetText(Copy("EMPTY_TITLE"));
  lastChanceSubtitle->SetText(Copy("FULL_SUBTITLE"));
  // Within the last stretch this takes the place of the usual subtitle for a pot that can be
  // bought. After expiry it shows even for a pot below its minimum.
  SetShown(lastChanceSubtitle->Owner(), (lastChance && progress != Progress::CanNotBuy) || lastChancePopup);
  lastChanceHint->SetText(Copy("LAST_CHANCE_HINT"));
}

void PiggyWindow::UpdateIcon() {
  piggyIcon->sprite = PiggyUiHelper::GetPiggyIcon(viewData.PiggyIconTierIdx, progress != Progress::CanNotBuy);
}

void PiggyWindow::UpdateButtons() {
  for (const Ref<Text>& price : priceTextFields) price->SetText(viewData.Price);
  SetShown(canNotBuyButtonContainer, progress == Progress::CanNotBuy);
  SetShown(canBuyButtonContainer, progress == Progress::CanBuy);
  SetShown(fullButtonContainer, progress == Progress::Full);
}

void PiggyWindow::UpdateTimers(const std::string& timeRemaining) {
  // No timer is shown for a pot below its minimum, after expiry or without a time limit. Otherwise
  // exactly one of the two shows.
  const bool timed = progress != Progress::CanNotBuy && !lastChancePopup && !viewData.isUnlimited;
  SetShown(lastChanceTimerContainer, timed && lastChance);
  SetShown(regularTimerContainer, timed && !lastChance);
  if (!timed) return;
  (lastChance ? lastChanceTimerTextField : regularTimerTextField)->SetText(timeRemaining);
}

void PiggyWindow::OnIapInitialized(bool isSuccess) {
  if (!isSuccess) return;
  // The price in the stored copy may predate the store's answer. The buttons are redrawn directly
  // because a new price alone does not make UpdateVisuals redraw them.
  viewData.Price = G::piggyService->GetPrice(viewData.ProductId);
  UpdateButtons();
}

void PiggyWindow::OnPurchaseHandled(const std::string& reasonSource) {
  // A purchase made from another source leaves the window open.
  if (reasonSource == IapSourceReason::PIGGY) OnClose();
}

void PiggyWindow::OnClose() {
  // The hiding is not awaited, so the lobby's queue moves on without waiting for it to finish.
  Detach(Hide());
  F::LobbyDequeue();
}

void PiggyWindow::BuyPiggy() { G::piggyService->TryPurchase(); }

void PiggyWindow::BuyPiggyFail() {
  Detach(G::alertService->ShowGameAlert(Copy("Alert_PiggyBank_Insufficient"), AlertType::Normal,
                                        kInsufficientAlertSeconds));
}

void PiggyWindow::OnButtonInfoPressed() { G::uiRoot->ShowPiggyBankInfoPopup(); }

void PiggyWindow::ResetAnimation() {
  if (piggyCollectedAnimator) piggyCollectedAnimator->SetTrigger("Default");
  // The field is emptied before the cancel, so code that runs because of the cancel finds no
  // source left to cancel twice.
  if (animationTokenSource) std::exchange(animationTokenSource, std::nullopt)->Cancel();
}

void PiggyWindow::TryAnimateProgress() {
  // Ends a run still under way, so two runs never drive the same animators together.
  ResetAnimation();
  animationTokenSource.emplace();
  Detach(AnimateProgress(animationTokenSource->Token()));
}

Task<> PiggyWindow::AnimateProgress(CancellationToken token) {
  if (popupAnim) popupAnim->SetTrigger("Fade-Out");
  if (piggyCollectedAnimator) piggyCollectedAnimator->SetBool("Collecting", true);
  co_await Delay(kCollectingSeconds, token);
  if (piggyCollectedAnimator) piggyCollectedAnimator->SetBool("Collecting", false);
  co_await Delay(kFadeBackSeconds, token);
  if (popupAnim) popupAnim->SetTrigger("Fade-In");
}
