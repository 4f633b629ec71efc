/*
 * Waits a moment, lets a copy of the booster icon play its clip, then fires the play button's
 * boost trigger and, after a hold, its reset trigger. A caller takes a token from
 * SetCancellationToken first, which cancels the previous batch, and passes it to
 * TryAnimateCurrency.
 */
#include "ui/animation/lobby_animation_view.h"

#include "commerce/currency/currency_type.h"
#include "engine/core/class_registry.h"
#include "engine/motion/animation_player.h"
#include "engine/motion/animator.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "framework/util/ui_extensions.h"
#include "ui/animation/booster_reward_flying_view.h"

REGISTER_CLASS(LobbyAnimationView, Component);

namespace {

constexpr float kStartDelaySeconds = 1;
constexpr float kBoostSeconds = 1.4f;
constexpr auto animBoost = "Boost";
constexpr auto animReset = "Reset";

bool IsInfiniteBooster(CurrencyType type) {
  using enum CurrencyType;
  return type == InfiniteAssistantSpeed || type == InfiniteStationSpeed || type == InfiniteCoins ||
         type == InfinitePatienceHelper;
}

}  // namespace

CancellationToken LobbyAnimationView::SetCancellationToken() {
  // The old source is swapped for a fresh one and cancelled, so the token returned below belongs
  // to the new one.
  std::exchange(_cancellationTokenSource, {}).Cancel();
  return _cancellationTokenSource.Token();
}

// A cancelled flight still tidies up: its icon goes, and the button comes to rest.
Task<> LobbyAnimationView::TryAnimateCurrency(PlayerCurrency currency, CancellationToken token) {
  // Nothing has been made yet, so a cancellation here leaves nothing to tidy up.
  co_await Delay(kStartDelaySeconds, token);
  if (!IsInfiniteBooster(currency.type)) co_return;

  const Ref<SceneObject> icon = Clone(boosterObject, Owner());
  icon->SetPosition(boosterTransform->Position());
  icon->GetComponent<BoosterRewardFlyingView>()->SetUp(currency);
  co_await WasCancelled(Delay(icon->GetComponent<AnimationPlayer>()->clip->length, token));
  TryDestroy(icon);
  // Checked after the icon is gone, so a cancelled flight does not start the button's boost.
  token.ThrowIfCancelled();

  TrySetTrigger(playButtonAnimator, animBoost);
  co_await WasCancelled(Delay(kBoostSeconds, token));
  TrySetTrigger(playButtonAnimator, animReset);
  token.ThrowIfCancelled();
}
