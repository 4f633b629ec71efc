/*
 * Tweens the target's scale as the pointer handlers ask, and can restore full size when the
 * component is disabled.
 */
#include "ui/widgets/button_press_shrink.h"

#include "engine/core/class_registry.h"
#include "engine/motion/tweens.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"

REGISTER_CLASS(ZoqAssetSerializer_ButtonPressShrink, Component);

void ZoqAssetSerializer_ButtonPressShrink::AnimateScale(Vec3 scale) { Tweens::Scale(rectTransform, scale, speed); }

void ZoqAssetSerializer_ButtonPressShrink::FollowPointer(float scale) {
  if (GetComponent<Button>()->interactable) AnimateScale({scale, scale, 1});
}

void ZoqAssetSerializer_ButtonPressShrink::OnDisabled() {
  if (!autoResetOnDisable || !rectTransform) return;
  // A tween still running would go on writing its own scale over the reset.
  Tweens::Kill(rectTransform);
  rectTransform->SetLocalScale(Vec3(1));
}
