/*
 * Sells another run of the lost level and hands the player over to whatever comes next. A retry
 * withdraws the gems first, then counts the attempt, opens the pre-level window with one callback
 * for playing and one for closing, and abandons the running level. Both callbacks end in
 * OnContinueFlow, which covers the screen and puts this popup away. The other buttons hide the
 * popup themselves and lead to the out-of-time popup, the gem shop or the loss of the level.
 */
#include "events/time_limited_spa/time_limited_spa_retry_popup.h"

#include "app/g.h"
#include "app/scenes/scene_loader.h"
#include "app/signals/f.h"
#include "assets/asset_manager.h"
#include "commerce/currency/currency_operation_context.h"
#include "commerce/currency/currency_type.h"
#include "commerce/currency/player_currency_service.h"
#include "commerce/shop/shop_opening.h"
#include "engine/core/class_registry.h"
#include "engine/motion/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/time_limited_spa/time_limited_spa_level_progress_view.h"
#include "events/time_limited_spa/time_limited_spa_manager.h"
#include "framework/copy/copy_manager.h"
#include "framework/util/number_texts.h"
#include "framework/util/ui_extensions.h"
#include "framework/zoq.h"
#include "services/ads/interstitial_ad_handler.h"
#include "ui/animation/ui_animation_view.h"
#include "ui/hub/ui_root.h"
#include "ui/prelevel/pre_level_handler.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(TimeLimitedSpaRetryPopup, UIPopup);

namespace {

TimeLimitedSpaManager& EventSpa() { return *G::timeLimitedSpaManager; }
std::string Copy(std::string_view key) { return Zoq::Copy()->GetCopy(key); }

// An unset image is skipped before its sprite is even looked up, so a layout may leave any of
// these backgrounds out.
void WorldSprite(const OptionalRef<Image>& image, const char* name) {
  if (image) ::TrySetSprite(Ref<Image>(image), G::asset->GetWorldSprite(name));
}

// Out of gems, or asking for more, the player goes to the gem shop, whose closing brings this popup back.
void OpenGemShop(TrackingShopOpenSource source) {
  F::OpenShop(ShopTab::Gems, ShopSource::Gem, source, OpenShopReason::TimeLimitedSpaRetry, {}, {},
              /*offersBefore=*/true, /*target=*/0, ShopType::PreShop);
}

}  // namespace

void TimeLimitedSpaRetryPopup::OnCreated() {
  UIPopup::OnCreated();
  btnRetry->onClick.Add(this, &TimeLimitedSpaRetryPopup::OnBtnRetryClicked);
  btnBack->onClick.Add(this, &TimeLimitedSpaRetryPopup::OnBtnBackClicked);
  btnClose->onClick.Add(this, &TimeLimitedSpaRetryPopup::OnBtnCloseClicked);
  btnShop->onClick.Add(this, &TimeLimitedSpaRetryPopup::OnBtnShopClicked);
}

void TimeLimitedSpaRetryPopup::Setup() {
  txtTitle->SetCopyKey("Popup_TLS_Last_Chance_Title");
  txtRetry->SetCopyKey("Popup_TLS_Last_Chance_Retry");
  // This is only the label: TryPurchaseRetry asks for the price again when it withdraws. Whatever
  // changes the price has to be followed by Setup for the two to agree.
  txtPrice->SetText(PrettyString(EventSpa().GetRetryGemPrice()));
  RefreshGems();
  WorldSprite(imgOuterBg, "TLS_popup_bg_outer");
  WorldSprite(imgInnerBg, "TLS_popup_bg_inner");
  WorldSprite(imgTitleBg, "TLS_popup_title");
  WorldSprite(imgProgressBg, "TLS_block_level_progress");
  // The progress view is filled before its start level is read for the description below.
  levelProgressView->Setup(EventSpa().cacheLastLevelProgress, false);
  Detach(levelProgressView->ShowAboutToLoseProgressAnimation());
  txtDesc->SetText(CopyUtil::Format(Copy("Popup_TLS_Last_Chance_Desc"), "0", levelProgressView->GetStartLevel()));
}

void TimeLimitedSpaRetryPopup::RefreshGems() {
  txtShopGems->SetText(PrettyString(G::playerCurrencyService->GetCount(CurrencyType::Gems)));
}

// True means the gems are gone from the balance. On false the player is already on the way to the
// gem shop, so the caller must stop there, with no attempt counted and the level not abandoned.
bool TimeLimitedSpaRetryPopup::TryPurchaseRetry() {
  const PlayerCurrency price{CurrencyType::Gems, EventSpa().GetRetryGemPrice()};
  if (G::playerCurrencyService->TryWithdraw(CurrencyOperationContext::RetryTlsLevel(), {price})) return true;
  F::ShowTimeLimitedSpaRetryPopup(false);
  OpenGemShop(TrackingShopOpenSource::out_of_gems_tls_retry);
  return false;
}

// The retried level is played from the event's pre-level window; this popup waits behind it until that is played or
// closed. The level that ran is abandoned rather than lost: a loss would open its result over the pre-level window.
void TimeLimitedSpaRetryPopup::OnBtnRetryClicked() {
  if (!TryPurchaseRetry()) return;
  RefreshGems();
  // Counted only after the withdrawal: the price rises with each retry, so counting first would
  // charge the next price instead of the one shown.
  EventSpa().IncrementLevelAttempt();
  EventSpa().OnRetryLevel();
  // The callbacks run later, when the popup may no longer exist, so they hold this reference and
  // test it rather than using a bare this.
  const Ref<TimeLimitedSpaRetryPopup> self = this;
  F::OpenTLSPreLevel(
      [self] {
        // Only playing marks a restart; closing the window leads to the lobby instead.
        G::preLevelHandler->SetLevelRestart();
        F::HideUI(false);
        if (self) Detach(self->OnContinueFlow(/*toLobby=*/false));
        G::interstitialAdHandler->OnLevelEnded(false);
      },
      [self] {
        F::HideUI(false);
        if (self) Detach(self->OnContinueFlow(/*toLobby=*/true));
      });
  // This runs as soon as the window has been asked for, without waiting for the player to choose.
  F::LevelAbandoned();
}

Task<> TimeLimitedSpaRetryPopup::OnContinueFlow(bool toLobby) {
  // The loading screen goes up first, which is why the lobby load started below is told not to
  // show its own.
  G::sceneLoader->ShowLoading(/*showLogo=*/false, /*useTLSTheme=*/true, /*fadeIn=*/false);
  LoadNextSceneTLS(toLobby);
  co_return;
}

// With toLobby false no scene load starts here; the call then only puts the popup away.
void TimeLimitedSpaRetryPopup::LoadNextSceneTLS(bool toLobby) {
  SetTriggerPopupAnim("Hide");
  if (toLobby) Detach(G::sceneLoader->GoToLobbyTLS(/*showLoadingScreen=*/false, /*showFadeScreen=*/true));
  G::uiRoot->UIAnimationView.GetWindow()->StopAnimation();
  Owner()->SetActive(false);
}

void TimeLimitedSpaRetryPopup::OnBtnBackClicked() {
  Detach(Hide());
  F::ShowTimeLimitedSpaOutOfTimePopup(true);
}

// Giving up loses the level where it stands: the saved level does not move.
void TimeLimitedSpaRetryPopup::OnBtnCloseClicked() {
  // The reset comes before the near miss is reported, so code reacting to the report runs after
  // it.
  EventSpa().OnResetTlsLevel();
  Detach(Hide());
  F::NearMissResolved(/*purchased=*/false, /*usedRV=*/false);
}

void TimeLimitedSpaRetryPopup::OnBtnShopClicked() {
  Detach(Hide());
  OpenGemShop(TrackingShopOpenSource::revive_top_bar);
}
