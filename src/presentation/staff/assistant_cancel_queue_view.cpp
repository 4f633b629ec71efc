/*
 * Plays a mark that climbs 50 units in half a second, holds for a quarter, then climbs 50 more
 * while fading out, 1.25 seconds in all.
 */
#include "presentation/staff/assistant_cancel_queue_view.h"

#include "engine/core/class_registry.h"
#include "engine/motion/tweens.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"

REGISTER_CLASS(AssistantCancelQueueView, PlayerFollower);

void AssistantCancelQueueView::OnCreated() { visual->SetActive(false); }

void AssistantCancelQueueView::Show() {
  constexpr Vec3 kRise(0, 50, 0);
  constexpr float kRiseSeconds = 0.5f, kHold = 0.25f;
  // Finishing the last run comes first, because its completion callback hides the visual and would
  // otherwise undo the activation below.
  tween.Complete();
  visual->SetActive(true);
  visual->SetLocalPosition(offset);
  canvasGroup->alpha = 1;
  tween = Tweens::NewSequence(this)
              .Append(Tweens::LocalMove(visual, offset + kRise, kRiseSeconds))
              .AppendInterval(kHold)
              .Append(Tweens::LocalMove(visual, offset + 2.0f * kRise, kRiseSeconds))
              .Join(Tweens::Fade(canvasGroup, 0, kRiseSeconds))
              .OnComplete([this] { visual->SetActive(false); });
}
