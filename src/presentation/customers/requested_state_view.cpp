/*
 * Switches the parts of the request bubble and builds its blink effects. The outline belongs to
 * the patience view, which picks the image for the current look. The endless blinks are handed to
 * the caller and not kept here, so the caller has to stop the old tween before asking for a reset
 * or a new one.
 */
#include "presentation/customers/requested_state_view.h"

#include "app/g.h"
#include "assets/asset_manager.h"
#include "engine/core/class_registry.h"
#include "engine/core/text.h"
#include "engine/graphics/sprite.h"
#include "engine/motion/ease.h"
#include "engine/motion/tweens.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "presentation/customers/patience_animation_view.h"
#include "presentation/level_lookups.h"

REGISTER_CLASS(RequestedStateView, Component);

void RequestedStateView::UpdateRequestedIcon(Ref<Sprite> sprite) { ShowSprite(requestedIcon, sprite); }

void RequestedStateView::UpdateEffectIcon(Ref<Sprite> sprite) { ShowSprite(effectIcon, sprite); }

void RequestedStateView::SetHappinessActive(bool active) { happinessObject->SetActive(active); }

void RequestedStateView::ToggleDistractedByToddler(bool flag) {
  rootDistractedByToddler->SetActive(flag);
  rootRequestedIcon->SetActive(!flag);
}

void RequestedStateView::SetOutlineColor(Color color) { patienceAnimationView->Outline()->color = color; }

Tween RequestedStateView::SetBlinkRed(bool flag, float duration, std::optional<Color> color) {
  constexpr Color kRed{1, 0, 0, 1};
  SetOutlineColor(Color());
  if (!flag) return {};
  return Tweens::Tint(patienceAnimationView->Outline(), color.value_or(kRed), duration)
      .SetLoops(Tween::kForever, LoopType::Yoyo);
}

Tween RequestedStateView::SetBlink(bool flag) {
  // Full opacity is restored first, so switching off leaves the bubble visible. InQuart keeps it
  // near opaque for most of each fade: halfway, at 0.25 s, alpha is still 1 - 0.5^4 = 0.94.
  canvasGroup->alpha = 1;
  if (!flag) return {};
  return Tweens::Fade(canvasGroup, 0, 0.5f).SetEase(Ease::InQuart).SetLoops(Tween::kForever, LoopType::Yoyo);
}

void RequestedStateView::AnimateEffectIconBlink(const std::string& statusName) {
  constexpr float kFade = 0.15f, kHold = 0.35f;
  if (!Owner()->ActiveInHierarchy()) return;
  UpdateEffectIcon(G::asset->GetSprite("icon_" + ToLower(statusName)));
  // Made transparent before it is activated, or it would flash over the request before its
  // fade-in.
  effectIcon->color = Color().WithAlpha(0);
  effectIcon->SetActive(true);
  // The steps run one after another, 4 * 0.15 + 0.35 = 0.95 s in all, and the last brings the
  // request back.
  Tweens::NewSequence(this)
      .Append(Tweens::Fade(requestedIcon, 0, kFade))
      .Append(Tweens::Fade(effectIcon, 1, kFade))
      .AppendInterval(kHold)
      .Append(Tweens::Fade(effectIcon, 0, kFade))
      .Append(Tweens::Fade(requestedIcon, 1, kFade))
      .OnComplete([this] { effectIcon->SetActive(false); });
}
