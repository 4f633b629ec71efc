/*
 * Collects a rating and settles it in one press. A tapped star sets the count, and the rate button
 * either opens the review and closes, or shows a thank-you that closes by a timer. One flag
 * freezes the stars and the button once an answer is in, and Setup clears it for the next showing.
 */
#include "ui/popups/rate_us_window.h"

#include "app/app_config.h"
#include "app/g.h"
#include "app/signals/f.h"
#include "data/save/user_data.h"
#include "engine/core/class_registry.h"
#include "engine/motion/tweens.h"
#include "engine/ui/text.h"
#include "platform/device.h"
#include "platform/sdk/sdks.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(RateUsWindow, UIPopup);

namespace {

constexpr int kLeastStarsForReview = 4;

}  // namespace

void RateUsWindow::OnCreated() {
  titleText->SetCopyKey("Popup_Rate_Game_Title");
  yesText->SetCopyKey("Popup_Rate_Game_Button_Rate");
  noText->SetCopyKey("Popup_Rate_Game_Button_Later");
  _later->onClick.Add(this, &RateUsWindow::OnClose);
  _rate->onClick.Add(this, &RateUsWindow::OnClickRate);
  for (int index = 0; index < std::ssize(btnStars); ++index) {
    btnStars[index]->onClick.Add(this, [this, index] {
      if (!submitted) SetStar(index);
    });
  }
}

void RateUsWindow::Setup() {
  descText->SetCopyKey("Popup_Rate_Game_Desc");
  SetStar(-1);
  submitted = false;
}

void RateUsWindow::SetStar(int index) {
  // The index counts from zero and the rating from one: the fourth star has index 3, gives a
  // rating of 4 and lights stars 0 to 3.
  currentStar = index + 1;
  for (int star = 0; star < std::ssize(stars); ++star) stars[star]->SetActive(star <= index);
}

void RateUsWindow::OnClickRate() {
  if (std::exchange(submitted, true)) return;
  G::userData->Stats.RateUsSubmitted = true;
  if (currentStar >= kLeastStarsForReview) {
    OpenRateNative();
    return OnClose();
  }
  descText->SetCopyKey("Popup_Rate_Game_Feedback");
  closing_ = Tweens::DelayedCall(this, closeAfterThankYouDelay, [this] { OnClose(); }).SetRealTime();
}

void RateUsWindow::OnClose() {
  closing_.Kill();  // Closing by hand during the thanks must not move the lobby on twice.
  Detach(Hide());
  F::LobbyDequeue();
}

Task<> RateUsWindow::ShowStoreReviewAndroid() {
  // The store page is the fallback when the review request reports false.
  if (!co_await InAppReview::Request()) Application::OpenURL(AppConfig::Instance()->GetStoreURL());
}
