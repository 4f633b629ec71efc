/*
 * Spends a helper on a click and keeps the button's panels in line with the owned count, an
 * infinite period or a running effect. Show reads the infinite state and starts its countdown; a
 * successful click starts the timed effect, if the helper has one. OnUpdate then follows the
 * level's own timer and frees the button when that runs out.
 */
#include "presentation/hud/helper_button.h"

#include "app/g.h"
#include "app/signals/f.h"
#include "commerce/currency/currency_type.h"
#include "commerce/currency/player_currency.h"
#include "commerce/currency/player_currency_service.h"
#include "data/config/game_config.h"
#include "data/config/level_config.h"
#include "engine/core/class_registry.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/time_manager.h"
#include "framework/util/time_texts.h"
#include "simulation/level/game_state.h"
#include "simulation/level/level_data_storage.h"
#include "ui/hub/ui_view.h"
#include "ui/in_level/helper.h"
#include "ui/in_level/helper_service.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(HelperButton, UIElement);

namespace {

constexpr float kCountdownStep = 0.2f;

}  // namespace

void HelperButton::OnCreated() { button->onClick.Add(this, &HelperButton::OnClick); }

Task<bool> HelperButton::Show() {
  if (!co_await UIView::Show()) co_return false;
  isReworkHelperRestorePatience = G::gameConfig->abTestConfig.showReworkHelperRestorePatience;
  infinite = G::helperService->HasInfiniteHelper(HelperType);
  UpdateVisualState();
  // Swaps in a fresh source before cancelling the old one, so the countdown of an earlier Show
  // stops and the one started below isn't cancelled with it.
  std::exchange(infiniteTimerCancellationToken, {}).Cancel();
  if (infinite) Detach(CountDownInfinite(G::helperService->GetInfiniteHelperEnd(HelperType)));
  co_return true;
}

// Both arguments are ignored: the base class is always given false and true.
Task<bool> HelperButton::Hide(bool, bool) { return UIView::Hide(false, true); }

Task<> HelperButton::CountDownInfinite(DateTime endTime) {
  // Ties the wait to the source that Show cancels and to the button's destruction. The token is
  // taken once, so a later swap of the source doesn't detach this countdown from its own.
  const auto token = CancellationToken::Either(infiniteTimerCancellationToken.Token(), DestroyToken());
  while (endTime > G::time->NowDateTime()) {
    infiniteTimerText->SetText(ToPrettySimpleTime(endTime - G::time->NowDateTime()));
    co_await Delay(kCountdownStep, token);
  }
  // The infinite period is over, so the panels go back to following the owned count.
  infinite = false;
  UpdateVisualState();
}

void HelperButton::UpdateVisualState() {
  const int64_t owned = G::playerCurrencyService->GetCount(ToCurrency(HelperType));
  count->SetText(std::to_string(owned));
  activatedCount->SetText(std::to_string(owned));
  // For a count of 0 or more, exactly one of these three panels is on. The activated panel is left
  // to SetEffectRunning.
  infinitePanel->SetActive(infinite);
  activePanel->SetActive(!infinite && owned > 0);
  inactivePanel->SetActive(!infinite && owned == 0);
}

void HelperButton::OnCurrencyChanged(const PlayerCurrency& afterOperation) {
  if (afterOperation.type == ToCurrency(HelperType)) UpdateVisualState();
}

bool HelperButton::HasTimedEffect() const { return HelperType == Helper::Freeze || isReworkHelperRestorePatience; }

void HelperButton::OnClick() {
  // Ignores calls while the effect runs, which the disabled button alone can't ensure, as OnClick
  // can also be called directly.
  if (updateFreezeTimer) return;
  const HelperResult result = G::helperService->TryUseHelper(HelperType);
  if (result == HelperResult::NotEnough) OpenOutOfHelperPopup();
  if (result != HelperResult::Success) return;

  UpdateVisualState();
  if (!HasTimedEffect()) return;
  const BoosterConfig& config = G::gameConfig->boosterConfig;
  freezeDuration = HelperType == Helper::Freeze ? static_cast<float>(config.freezeHelperDuration)
                                                : config.rewarkRestorePatienceHelperDecayBlockDurationSec;
  // The bar starts empty and gets its real fill in the next OnUpdate.
  activatedBar->fillAmount = 0;
  SetEffectRunning(true);
}

void HelperButton::OpenOutOfHelperPopup() { F::OpenOutOfHelper(HelperType); }

void HelperButton::SetEffectRunning(bool running) {
  updateFreezeTimer = running;
  button->SetEnable(!running);
  activatedPanel->SetActive(running);
}

void HelperButton::OnUpdate() {
  if (!updateFreezeTimer) return;
  const float remaining = HelperType == Helper::Freeze ? G::gameState->TimeState.LevelFreezeTime
                                                       : G::levelDataStorage->patienceDecayBlockTimer;
  // With a duration of 10 and 4 left the bar is 0.4 full.
  activatedBar->fillAmount = InverseLerp(0, freezeDuration, remaining);
  if (remaining <= 0) SetEffectRunning(false);
}
