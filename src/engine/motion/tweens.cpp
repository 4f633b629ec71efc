#include "engine/motion/tweens.h"

#include "engine/core/not_built.h"

auto Tweens::Value(Ref<Object> target, float from, float to, float seconds, std::function<void(float)> set) -> Tween {
  NOT_BUILT();
  return {};
}

auto Tweens::To(Ref<Object> target, std::function<float()> get, std::function<void(float)> set, float to, float seconds)
    -> Tween {
  NOT_BUILT();
  return {};
}

auto Tweens::To(Ref<Object> target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to, float seconds)
    -> Tween {
  NOT_BUILT();
  return {};
}

auto Tweens::To(Ref<Object> target, std::function<Color()> get, std::function<void(Color)> set, Color to, float seconds)
    -> Tween {
  NOT_BUILT();
  return {};
}

auto Tweens::DelayedCall(Ref<Object> target, float seconds, std::function<void()> callback) -> Tween {
  NOT_BUILT();
  return {};
}

auto Tweens::NewSequence(Ref<Object> target) -> Sequence {
  NOT_BUILT();
  return {};
}

void Tweens::Kill(const Ref<Object>& target, bool complete) { NOT_BUILT(); }

void Tweens::KillAll() { NOT_BUILT(); }

void Tweens::SetPaused(const Ref<Object>& target, bool paused) { NOT_BUILT(); }

bool Tweens::IsTweening(const Ref<Object>& target) {
  NOT_BUILT();
  return {};
}

auto Tweens::Move(Ref<SceneObject> object, Vec3 to, float seconds) -> Tween {
  NOT_BUILT();
  return {};
}

auto Tweens::MoveX(Ref<SceneObject> object, float to, float seconds) -> Tween {
  NOT_BUILT();
  return {};
}

auto Tweens::MoveY(Ref<SceneObject> object, float to, float seconds) -> Tween {
  NOT_BUILT();
  return {};
}

auto Tweens::LocalMove(Ref<SceneObject> object, Vec3 to, float seconds) -> Tween {
  NOT_BUILT();
  return {};
}

auto Tweens::LocalMoveX(Ref<SceneObject> object, float to, float seconds) -> Tween {
  NOT_BUILT();
  return {};
}

auto Tweens::LocalMoveY(Ref<SceneObject> object, float to, float seconds) -> Tween {
  NOT_BUILT();
  return {};
}

auto Tweens::AnchorMove(Ref<SceneObject> object, Vec2 to, float seconds) -> Tween {
  NOT_BUILT();
  return {};
}

auto Tweens::AnchorMoveX(Ref<SceneObject> object, float to, float seconds) -> Tween {
  NOT_BUILT();
  return {};
}

auto Tweens::AnchorMoveY(Ref<SceneObject> object, float to, float seconds) -> Tween {
  NOT_BUILT();
  return {};
}

auto Tweens::SizeDelta(Ref<SceneObject> object, Vec2 to, float seconds) -> Tween {
  NOT_BUILT();
  return {};
}

auto Tweens::Scale(Ref<SceneObject> object, Vec3 to, float seconds) -> Tween {
  NOT_BUILT();
  return {};
}

auto Tweens::Scale(Ref<SceneObject> object, float to, float seconds) -> Tween {
  NOT_BUILT();
  return {};
}

auto Tweens::ScaleX(Ref<SceneObject> object, float to, float seconds) -> Tween {
  NOT_BUILT();
  return {};
}

auto Tweens::ScaleY(Ref<SceneObject> object, float to, float seconds) -> Tween {
  NOT_BUILT();
  return {};
}

auto Tweens::Rotate(Ref<SceneObject> object, Vec3 degrees, float seconds) -> Tween {
  NOT_BUILT();
  return {};
}

auto Tweens::LocalRotate(Ref<SceneObject> object, Vec3 degrees, float seconds) -> Tween {
  NOT_BUILT();
  return {};
}

auto Tweens::Spin(Ref<SceneObject> object, Vec3 degrees, float seconds) -> Tween {
  NOT_BUILT();
  return {};
}

auto Tweens::Jump(Ref<SceneObject> object, Vec3 to, float height, int jumps, float seconds) -> Tween {
  NOT_BUILT();
  return {};
}

auto Tweens::LocalJump(Ref<SceneObject> object, Vec3 to, float height, int jumps, float seconds) -> Tween {
  NOT_BUILT();
  return {};
}

auto Tweens::Path(Ref<SceneObject> object, std::vector<Vec3> points, float seconds) -> Tween {
  NOT_BUILT();
  return {};
}

auto Tweens::PunchScale(Ref<SceneObject> object, Vec3 punch, float seconds, int vibrato, float elasticity) -> Tween {
  NOT_BUILT();
  return {};
}

auto Tweens::PunchPosition(Ref<SceneObject> object, Vec3 punch, float seconds, int vibrato, float elasticity) -> Tween {
  NOT_BUILT();
  return {};
}

auto Tweens::PunchRotation(Ref<SceneObject> object, Vec3 punch, float seconds, int vibrato, float elasticity) -> Tween {
  NOT_BUILT();
  return {};
}

auto Tweens::ShakePosition(Ref<SceneObject> object, float seconds, Vec3 strength, int vibrato, bool fadeOut) -> Tween {
  NOT_BUILT();
  return {};
}

auto Tweens::ShakeRotation(Ref<SceneObject> object, float seconds, Vec3 strength, int vibrato, bool fadeOut) -> Tween {
  NOT_BUILT();
  return {};
}

auto Tweens::ShakeScale(Ref<SceneObject> object, float seconds, Vec3 strength, int vibrato, bool fadeOut) -> Tween {
  NOT_BUILT();
  return {};
}

auto Tweens::Fade(Ref<CanvasGroup> group, float alpha, float seconds) -> Tween {
  NOT_BUILT();
  return {};
}

auto Tweens::Fade(Ref<Graphic> graphic, float alpha, float seconds) -> Tween {
  NOT_BUILT();
  return {};
}

auto Tweens::Tint(Ref<Graphic> graphic, Color to, float seconds) -> Tween {
  NOT_BUILT();
  return {};
}

auto Tweens::Fill(Ref<Image> image, float amount, float seconds) -> Tween {
  NOT_BUILT();
  return {};
}

auto Tweens::Volume(Ref<AudioSource> source, float volume, float seconds) -> Tween {
  NOT_BUILT();
  return {};
}
