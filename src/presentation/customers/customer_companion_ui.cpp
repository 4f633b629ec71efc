/*
 * Keeps a set of bubbles above one companion and switches them on and off. Setup has to come
 * first, as OnLateUpdate moves nothing until a companion is set; from then on the bubbles follow
 * it. Some bubbles stay until they are told to go. The others go through ShowBriefly, with a tween
 * for each, so that a repeated showing or DestroySelf can finish the hiding that is still pending.
 */
#include "presentation/customers/customer_companion_ui.h"

#include "engine/core/class_registry.h"
#include "engine/motion/tweens.h"
#include "engine/scene/scene_object.h"
#include "presentation/widget_placement.h"
#include "simulation/customers/customer.h"
#include "simulation/customers/customer_companion.h"

REGISTER_CLASS(CustomerCompanionUI, Component);

namespace {

// A second showing hides a second after itself, not after the first.
void ShowBriefly(const Ref<SceneObject>& bubble, bool flag, Tween& hiding) {
  constexpr float kSecondsShown = 1;
  bubble->SetActive(flag);
  if (!flag) return;
  // Completing the earlier tween runs its callback, which hides the bubble, so the bubble has to
  // be activated again on the next line.
  hiding.Complete();
  bubble->SetActive(true);
  hiding = Tweens::DelayedCall(bubble, kSecondsShown, [bubble] { bubble->SetActive(false); }).SetRealTime();
}

}  // namespace

void CustomerCompanionUI::Setup(Ref<CustomerCompanion> shown) {
  companion = shown;
  positionOffset = shown->UiPositionOffset();
  HideAll();
}

// A child stands at the front of a seat, where a bubble over its own head would cover the face of whoever sits there:
// a sideways offset puts the bubble on the side away from that customer.
void CustomerCompanionUI::OnLateUpdate() {
  if (!companion) return;
  const Vec3 at = companion->Owner()->Position();
  Vec3 offset = positionOffset;
  // The customer that the companion is roaming to comes before the one it belongs to.
  Ref<Customer> beside = companion->RoamerTargetCustomer();
  if (!beside) beside = companion->GetCustomer();
  if (offset.x != 0 && beside) {
    const float ownX = LocalPointOf(bubbleTransform->Parent(), at).x;
    const float theirX = LocalPointOf(bubbleTransform->Parent(), beside->Owner()->Position()).x;
    // Only the size of the configured offset counts here. With 30, a companion at 120 beside a
    // customer at 100 gets +30, and one at 80 gets -30; equal positions take the positive side.
    offset.x = ownX >= theirX ? std::abs(offset.x) : -std::abs(offset.x);
  }
  PlaceAbove(bubbleTransform, at + offset);
}

void CustomerCompanionUI::HideAll() {
  for (const auto& bubble : bubbleTransform->Children()) bubble->SetActive(false);
}

void CustomerCompanionUI::DestroySelf() {
  for (const Tween& hiding : {tweenHideBubblePetHungry, tweenHideBubblePetHeart, tweenHideBubbleToddlerNotice,
                              tweenHideBubbleToddlerSolved, tweenHideBubbleExclamation}) {
    // Finished now, while the bubbles still exist, so that no delayed callback is left to touch a
    // destroyed one.
    hiding.Complete();
  }
  SetActive(false);
  Destroy(Owner());
}

void CustomerCompanionUI::ShowBubbleThinking(bool flag) { rootBubbleThinking->SetActive(flag); }

void CustomerCompanionUI::ShowBubblePetRequest(bool flag) { rootBubblePetRequest->SetActive(flag); }

void CustomerCompanionUI::ShowBubbleToddler(bool flag, bool withExclamation) {
  rootBubbleToddler->SetActive(flag);
  rootBubbleToddlerExclamation->SetActive(withExclamation);
}

void CustomerCompanionUI::ShowBubbleExclamation(bool flag) {
  ShowBriefly(rootBubbleExclamation, flag, tweenHideBubbleExclamation);
}

void CustomerCompanionUI::ShowBubblePetHungry(bool flag) {
  ShowBriefly(rootBubblePetHungry, flag, tweenHideBubblePetHungry);
}

void CustomerCompanionUI::ShowBubblePetHeart(bool flag) {
  ShowBriefly(rootBubblePetHeart, flag, tweenHideBubblePetHeart);
}

void CustomerCompanionUI::ShowBubbleToddlerNotice(bool flag) {
  ShowBriefly(rootBubbleToddlerNotice, flag, tweenHideBubbleToddlerNotice);
}

void CustomerCompanionUI::ShowBubbleToddlerSolved(bool flag) {
  ShowBriefly(rootBubbleToddlerSolved, flag, tweenHideBubbleToddlerSolved);
}
