// The mark that rises from the heroine when her queued actions are cancelled.
#pragma once

#include "engine/motion/tween.h"
#include "presentation/staff/player_follower.h"

class CanvasGroup;

class AssistantCancelQueueView : public PlayerFollower {
 public:
  void Show();

 private:
  void OnCreated() override;

  Ref<SceneObject> visual;
  Ref<CanvasGroup> canvasGroup;
  Vec3 offset{0};
  FIELDS(visual, canvasGroup, offset)

  Tween tween;
};
