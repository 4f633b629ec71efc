/*
 * Answers the hub's requests that concern the whole screen: blocking touches, the connection
 * popup, alerts and the flight of currencies. Each takes its window from a slot and hands it the
 * work. Touches are blocked through two separate windows, one for general use and one for popups,
 * so lifting one block leaves the other.
 */
#include "ui/hub/ui_root.h"

#include "ui/animation/ui_animation_view.h"

#include "engine/core/class_registry.h"
#include "engine/ui/canvas.h"
#include "framework/zoq.h"
#include "presentation/hud/pause_menu_button.h"
#include "ui/alerts/alert_ui.h"
#include "ui/animation/lobby_animation_view.h"
#include "ui/animation/ui_animation_view.h"
#include "ui/hub/common_async_tasks.h"
#include "ui/hub/touch_blocker_window.h"
#include "ui/popups/force_update_popup.h"
#include "ui/popups/location_loader_window.h"
#include "ui/popups/no_internet_window.h"

REGISTER_CLASS(UIRoot, Component);

namespace {

constexpr float kRetryDelaySeconds = 1;

}  // namespace

UIRoot::UIRoot() = default;

void UIRoot::Init() { Zoq::BeginTiming("UIRoot Init"); }

void UIRoot::OnBlockInput(bool block, bool showLoader) {
  CommonAsyncTasks::BlockInput(TouchBlocker, block, showLoader);
}

void UIRoot::OnBlockInputPopup(bool block) { CommonAsyncTasks::BlockInput(TouchBlockerPopup, block); }

void UIRoot::OpenNoInternetPopup(NoInternetReason reason, Action customAction) {
  const auto window = NoInternetUI.GetWindow();
  window->Setup(reason, std::move(customAction), kRetryDelaySeconds);
  // The caller doesn't wait for the window; what follows is up to the action it handed over.
  Detach(window->Show());
}

// Passes on the alert's own task, so awaiting this awaits that.
Task<> UIRoot::OnShowAlert(AlertType type, std::string title, float showTime) {
  return AlertUi.GetWindow()->CreateAlert(std::move(title), type, showTime);
}

void UIRoot::AnimateCurrencies(const std::vector<PlayerCurrency>& currencies, bool showBoosterParticle,
                               bool forceUseCurrenciesAmount, Action onFinishCallback) {
  constexpr float kSpeed = ::UIAnimationView::kDefaultSpeed;
  constexpr float kGemsUnfreezeSeconds = 1;
  using enum CurrencyType;
  const auto view = UIAnimationView.GetWindow();
  // One token serves all the animations started by this call.
  const CancellationToken token = view->SetCancellationToken();

  bool bounce = false;  // Once raised, it holds for the rest of the list.
  for (const auto& [type, count, id] : currencies) {
    const bool isBooster = type == BoostAssistantSpeed || type == BoostStationSpeed || type == BoostCoins ||
                           type == MoreTime || type == MoreCustomers;
    float speed = kSpeed;
    int amount = 0;
    // Infinite energy and coins are left out: they match neither branch, so they keep amount 0 and
    // the usual speed.
    if (forceUseCurrenciesAmount && type != InfiniteEnergy && type != Coins) {
      amount = static_cast<int>(count);
      // The speed falls with the square of the amount: 5 gives 100 / 25, four times the usual
      // speed, 10 the usual and 20 a quarter of it. The floor of 1 avoids dividing by zero when
      // the amount is 0.
      speed = 100 / std::max(static_cast<float>(amount) * amount, 1.0f) * kSpeed;
    } else if (type == Stars || (isBooster && showBoosterParticle)) {
      amount = static_cast<int>(count);
      // So the order of the list counts: in stars, gems the gems bounce too, in gems, stars they
      // don't.
      bounce = true;
    }
    const float unfreezeDelay = type == Gems ? kGemsUnfreezeSeconds : -1;
    // Started side by side without waiting. Each animation is given the same finish callback, so
    // it isn't one call for the whole list, and an empty list never passes it on.
    Detach(view->TryAnimateCurrency(type, token, nullptr, nullptr, speed, unfreezeDelay, amount, bounce,
                                    onFinishCallback));
  }
}
