#include "ui/widgets/base_tooltip_view.h"

#include <algorithm>

#include "app/g.h"
#include "engine/core/class_registry.h"
#include "engine/core/frame.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "engine/motion/animator.h"
#include "engine/motion/tweens.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/screen_space.h"
#include "framework/util/ui_extensions.h"
#include "ui/lobby/lobby_ui.h"

REGISTER_CLASS(BaseTooltipView, Component);

namespace {

constexpr float kSeconds = 0.2f;
constexpr float kFadeInSeconds = 0.01f;
constexpr float kSettleSeconds = 0.05f;
constexpr float kSmallScale = 0.5f;
constexpr float kOvershootScale = 1.1f;
constexpr float kUntouchedSeconds = 3;
constexpr float kLingerAfterTouch = 0.25f;
constexpr float kScreenMarginPixels = 8;

// The window's paper that a bubble stands on, if it stands in a window: the nearest frame holding one.
Ref<SceneObject> PaperAround(const Ref<SceneObject>& bubble) {
  for (Ref<SceneObject> frame = bubble->Parent(); frame; frame = frame->Parent()) {
    for (const Ref<SceneObject>& child : frame->Children()) {
      if (child->name == "Paper" && child->ActiveInHierarchy()) return child;
    }
  }
  return nullptr;
}

}  // namespace

void BaseTooltipView::Init() {
  if (defaultScale.x == 0) defaultScale = Owner()->LocalScale();
}

void BaseTooltipView::ShowTooltip(const Callback& callback) {
  if (!Owner()->ActiveSelf() && !tooltipAnimating) PopIn(callback, [] {});
}

void BaseTooltipView::ShowTooltipWithAnimator(const Callback& callback) {
  if (isShowing || tooltipAnimating) return;
  PopIn(callback, [this] { isShowing = true; });
  TrySetTrigger(animator, "Show");
}

void BaseTooltipView::HideTooltip(bool forceHide) {
  if (Owner()->ActiveSelf()) FadeOut(forceHide, [this] { SetActive(false); });
}

void BaseTooltipView::HideTooltipWithAnimator(bool forceHide) {
  if (!isShowing) return;
  FadeOut(forceHide, [this] {
    TrySetTrigger(animator, "Hide");
    isShowing = false;
  });
}

void BaseTooltipView::HideTooltipImmediately() {
  StopAnimating();
  SetActive(false);
}

// The jump is completed, so that the bubble does not stay in mid-air.
void BaseTooltipView::StopAnimating() {
  motion_.Kill();
  jump_.Complete();
  tooltipAnimating = false;
}

void BaseTooltipView::PopIn(const Callback& callback, std::function<void()> onShown) {
  Init();
  tooltipAnimating = true;
  tooltipCG->alpha = 0;
  if (callback) callback(this);

  const Ref<SceneObject> bubble = tooltipCG->Owner();
  SetActive(true);
  KeepOnScreen(bubble);
  bubble->SetLocalScale(defaultScale * kSmallScale);
  jump_ = Tweens::LocalJump(bubble, bubble->LocalPosition(), bounceHeight, /*jumps=*/1, kSeconds);
  motion_ = Tweens::NewSequence(this)
                .Append(Tweens::Scale(bubble, defaultScale * kOvershootScale, kSeconds - kSettleSeconds))
                .Join(Tweens::Fade(tooltipCG, 1, kFadeInSeconds))
                .Append(Tweens::Scale(bubble, defaultScale, kSettleSeconds))
                .OnComplete([this, onShown] {
                  tooltipAnimating = false;
                  onShown();
                });
}

void BaseTooltipView::OnLateUpdate() {
  const Vec2 screen(Screen::Width(), Screen::Height());
  if (screen == placedOn_ || tooltipAnimating || !tooltipCG || defaultScale.x == 0) return;
  // One put away by its animator stays active, at no size.
  const Ref<SceneObject> bubble = tooltipCG->Owner();
  if (bubble->ActiveInHierarchy() && bubble->LocalScale() == defaultScale) KeepOnScreen(bubble);
}

// A bubble beside the screen's side, or beside the side of the window it stands in, moves in until it is whole, its
// tail staying over what it tells of. Measured at its full size, before it pops in from half of it.
void BaseTooltipView::KeepOnScreen(const Ref<SceneObject>& bubble) {
  placedOn_ = Vec2(Screen::Width(), Screen::Height());
  const Ref<SceneObject> tail = bubble->FindDescendant("Tail");
  // A bubble whose tail points sideways already stands beside what it tells of.
  if (tail && tail->AnchorMin().x != 0.5f) return;
  const auto moveBy = [&](float units) {
    bubble->SetLocalPosition(bubble->LocalPosition() + Vec3(units, 0, 0));
    if (tail) tail->SetLocalPosition(tail->LocalPosition() - Vec3(units / defaultScale.x, 0, 0));
  };
  if (shiftedBy_ != 0) {
    moveBy(-shiftedBy_);
    // Its owner has placed it anew since: only the tail goes back.
    if (bubble->LocalPosition().x != shiftedTo_ - shiftedBy_)
      bubble->SetLocalPosition(bubble->LocalPosition() + Vec3(shiftedBy_, 0, 0));
    shiftedBy_ = 0;
  }
  bubble->SetLocalScale(defaultScale);
  // On a screen just resized the canvases are placed only at the end of the frame.
  Canvas::ForceUpdateAll();
  KeepUnderTheLobbysTopRow(bubble);

  const Rect rect = ScreenSpace::RectOf(bubble);
  const float width = bubble->Size().x * defaultScale.x;
  if (rect.Width() <= 0 || width <= 0) return;
  float left = 0, right = static_cast<float>(Screen::Width());
  if (const Ref<SceneObject> paper = PaperAround(bubble)) {
    // The paper's picture spreads its shadow past the window; the window's edge is that of what holds it.
    const Rect window = ScreenSpace::RectOf(paper->Parent() ? paper->Parent() : paper);
    left = std::max(left, window.min.x);
    right = std::min(right, window.max.x);
  }
  // The bubble's picture may reach a little past the box that holds its contents.
  const Ref<SceneObject> picture = bubble->FindDescendant("Bubble");
  const Rect seen = picture ? ScreenSpace::RectOf(picture) : rect;
  const float pastLeft = left + kScreenMarginPixels - std::min(rect.min.x, seen.min.x);
  const float pastRight = std::max(rect.max.x, seen.max.x) - (right - kScreenMarginPixels);
  const float pixels = pastLeft > 0 ? pastLeft : pastRight > 0 ? -pastRight : 0;
  if (pixels == 0) return;
  shiftedBy_ = pixels * width / rect.Width();
  moveBy(shiftedBy_);
  shiftedTo_ = bubble->LocalPosition().x;
}

void BaseTooltipView::FadeOut(bool forceHide, std::function<void()> onHidden) {
  if (tooltipAnimating && !forceHide) return;
  Init();
  StopAnimating();
  tooltipAnimating = true;
  motion_ = Tweens::NewSequence(this)
                .Append(Tweens::Scale(tooltipCG->Owner(), defaultScale * kSmallScale, kSeconds))
                .Join(Tweens::Fade(tooltipCG, 0, kSeconds))
                .OnComplete([this, onHidden] {
                  tooltipAnimating = false;
                  onHidden();
                });
}

Task<> BaseTooltipView::UntilTouchedAnywhere(CancellationToken token) {
  float timer = kUntouchedSeconds;
  while (timer > 0 && !Input::PointerPressed()) {
    co_await NextFrame(token);
    timer -= Frame::DeltaTime();
  }
  while (timer > 0 && Input::PointerHeld()) {
    co_await NextFrame(token);
    timer -= Frame::DeltaTime();
  }
  co_await Delay(kLingerAfterTouch, token);
}

// A bubble on a map is drawn behind the lobby's interface, whose top row would hide what it says: one that would reach
// under that row hangs under what it tells of instead.
void BaseTooltipView::KeepUnderTheLobbysTopRow(const Ref<SceneObject>& bubble) {
  HangUnder(bubble, false);
  const Ref<Canvas> canvas = Canvas::RootOf(bubble);
  if (!canvas || canvas->renderMode != RenderMode::Camera || !G::lobbyUI) return;
  const auto foot = G::lobbyUI->TopRowFoot();
  if (!foot || ScreenSpace::RectOf(bubble).max.y <= *foot) return;
  HangUnder(bubble, true);
  Canvas::ForceUpdateAll();
}

void BaseTooltipView::HangUnder(const Ref<SceneObject>& bubble, bool under) {
  if (under == hungUnder_) return;
  hungUnder_ = under;
  const Vec3 place = bubble->LocalPosition();
  bubble->SetPivot({bubble->Pivot().x, 1 - bubble->Pivot().y});
  bubble->SetLocalPosition({place.x, -place.y, place.z});
  if (const Ref<SceneObject> tail = bubble->FindDescendant("Tail")) {
    tail->SetAnchors({tail->AnchorMin().x, 1 - tail->AnchorMin().y}, {tail->AnchorMax().x, 1 - tail->AnchorMax().y});
    tail->SetLocalEuler(tail->LocalEuler() + Vec3(0, 0, 180));
  }
}
