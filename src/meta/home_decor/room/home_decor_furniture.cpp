/*
 * Plays the landing of a furniture piece and removes it cleanly from the tween system.
 * AnimatePlacement starts one of the shared motions, which run by themselves, then waits a
 * matching time before the particles play. The motions are bound to the object, which lets DeSpawn
 * stop them all in one call.
 */
#include "meta/home_decor/room/home_decor_furniture.h"

#include "engine/core/class_registry.h"
#include "engine/motion/particle_system.h"
#include "engine/motion/tweens.h"
#include "meta/home_decor/room/home_decor_furniture_slot.h"

REGISTER_CLASS(HomeDecorFurniture, Component);

namespace PlacementMotion {

void ScaleUp(const Ref<SceneObject>& object, int axis, float d) {
  Vec3 flat(1);
  flat[axis] = 0.1f;
  object->SetLocalScale(flat);
  // Each step reads the scale where the one before left it, so only the named axis moves.
  const auto step = [object, axis](float value, float seconds) {
    return Tweens::To(
        object, [object, axis] { return object->LocalScale()[axis]; },
        [object, axis](float v) {
          Vec3 scale = object->LocalScale();
          scale[axis] = v;
          object->SetLocalScale(scale);
        },
        value, seconds);
  };
  // The three steps add up to d. With d at 0.5, the axis grows from 0.1 to 1 in 0.25 s, dips to
  // 0.9 in 0.125 s and returns in 0.125 s.
  Tweens::NewSequence(object).Append(step(1, 0.5f * d)).Append(step(0.9f, 0.25f * d)).Append(step(1, 0.25f * d));
}

void Drop(const Ref<SceneObject>& object, float restY, float d) {
  object->SetLocalScale({1, 0.1f, 1});
  Vec3 start = object->LocalPosition();
  start.y = restY + kDropHeight;
  object->SetLocalPosition(start);
  // With restY 0 the piece hangs at 0.5, rises to 0.625 and lands at 0.95 d.
  Tweens::NewSequence(object)
      .Append(Tweens::LocalMoveY(object, restY + kDropHeight, 0.25f * d))
      .Append(Tweens::LocalMoveY(object, restY + 1.25f * kDropHeight, 0.3f * d))
      .Append(Tweens::LocalMoveY(object, restY, 0.4f * d));
  // Runs beside the fall: full height is back at 0.55 d, the squeeze to 0.9 ends on landing at
  // 0.95 d, and the last stretch ends at 1.25 d.
  Tweens::NewSequence(object)
      .AppendInterval(0.25f * d)
      .Append(Tweens::ScaleY(object, 1, 0.3f * d))
      .Append(Tweens::ScaleY(object, 1, 0.05f * d))
      .Append(Tweens::ScaleY(object, 0.9f, 0.35f * d))
      .Append(Tweens::ScaleY(object, 1, 0.3f * d));
}

}  // namespace PlacementMotion

std::string HomeDecorFurniture::GetFurnitureId() const { return Owner()->name; }

Task<> HomeDecorFurniture::AnimatePlacement() {
  const Ref<SceneObject> self = Owner();
  const float d = animationDuration;
  float length = d;
  switch (animationType) {
    case HomeDecorPlacementAnimation::ScaleUpY: PlacementMotion::ScaleUp(self, 1, d); break;
    case HomeDecorPlacementAnimation::ScaleUpZ: PlacementMotion::ScaleUp(self, 2, d); break;
    case HomeDecorPlacementAnimation::Drop: PlacementMotion::Drop(self, 0, d); break;
    case HomeDecorPlacementAnimation::ScaleUpAndRotateY:
      PlacementMotion::ScaleUp(self, 1, d);
      // The turn starts after a fixed 0.3 s, so the wait grows by as much: with d at 0.5 the turn
      // ends at 0.65 s and the wait at 0.8 s.
      length += PlacementMotion::kTurnDelay;
      Tweens::NewSequence(self)
          .AppendInterval(PlacementMotion::kTurnDelay)
          .AppendCallback([self] { self->SetLocalEuler({0, -90, 0}); })
          .Append(Tweens::LocalRotate(self, {0, 0, 0}, 0.7f * d));
      break;
  }
  co_await Delay(length, DestroyToken());
  if (placementParticle) {
    placementParticle->Owner()->SetActive(true);
    placementParticle->Play();
  }
}

Task<> HomeDecorFurniture::AnimateSelect() { co_await Tweens::PunchScale(Owner(), Vec3(-0.15f), 0.25f, 1, 1); }

void HomeDecorFurniture::DeSpawn() {
  // Running tweens still write to this object, so they are stopped before it is destroyed.
  Tweens::Kill(Owner());
  Destroy(Owner());
}
