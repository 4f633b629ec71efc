// Starts tweens: co_await Tweens::Scale(icon, 1.2f, 0.3f).SetEase(Ease::OutBack);
// Each reads its start value when it begins to move. A null or dead target gives an empty handle.
#pragma once

#include "engine/motion/tween.h"
#include "engine/scene/scene_object.h"

class AudioSource;
class CanvasGroup;
class Graphic;
class Image;

namespace Tweens {

// Any value. The target may be null, and then only Kill on the handle ends it early.
Tween Value(Ref<Object> target, float from, float to, float seconds, std::function<void(float)> set);
Tween To(Ref<Object> target, std::function<float()> get, std::function<void(float)> set, float to, float seconds);
Tween To(Ref<Object> target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to, float seconds);
Tween To(Ref<Object> target, std::function<Color()> get, std::function<void(Color)> set, Color to, float seconds);
Tween DelayedCall(Ref<Object> target, float seconds, std::function<void()> callback);
Sequence NewSequence(Ref<Object> target = nullptr);

// These reach the tweens of exactly this target: an object's are not its components'.
void Kill(const Ref<Object>& target, bool complete = false);
void KillAll();
void SetPaused(const Ref<Object>& target, bool paused);
bool IsTweening(const Ref<Object>& target);

Tween Move(Ref<SceneObject> object, Vec3 to, float seconds);
Tween MoveX(Ref<SceneObject> object, float to, float seconds);
Tween MoveY(Ref<SceneObject> object, float to, float seconds);
Tween LocalMove(Ref<SceneObject> object, Vec3 to, float seconds);
Tween LocalMoveX(Ref<SceneObject> object, float to, float seconds);
Tween LocalMoveY(Ref<SceneObject> object, float to, float seconds);
Tween AnchorMove(Ref<SceneObject> object, Vec2 to, float seconds);
Tween AnchorMoveX(Ref<SceneObject> object, float to, float seconds);
Tween AnchorMoveY(Ref<SceneObject> object, float to, float seconds);
Tween SizeDelta(Ref<SceneObject> object, Vec2 to, float seconds);
Tween Scale(Ref<SceneObject> object, Vec3 to, float seconds);
Tween Scale(Ref<SceneObject> object, float to, float seconds);
Tween ScaleX(Ref<SceneObject> object, float to, float seconds);
Tween ScaleY(Ref<SceneObject> object, float to, float seconds);
// Rotate and LocalRotate take the shortest way to the angles; Spin turns by them, full turns included.
Tween Rotate(Ref<SceneObject> object, Vec3 degrees, float seconds);
Tween LocalRotate(Ref<SceneObject> object, Vec3 degrees, float seconds);
Tween Spin(Ref<SceneObject> object, Vec3 degrees, float seconds);
Tween Jump(Ref<SceneObject> object, Vec3 to, float height, int jumps, float seconds);
Tween LocalJump(Ref<SceneObject> object, Vec3 to, float height, int jumps, float seconds);
// Along a smooth line from where it is through the world points.
Tween Path(Ref<SceneObject> object, std::vector<Vec3> points, float seconds);

// These swing about the present value and end on it. Vibrato is swings a second; elasticity is how far back they go.
Tween PunchScale(Ref<SceneObject> object, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchPosition(Ref<SceneObject> object, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(Ref<SceneObject> object, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween ShakePosition(Ref<SceneObject> object, float seconds, Vec3 strength, int vibrato = 10, bool fadeOut = true);
Tween ShakeRotation(Ref<SceneObject> object, float seconds, Vec3 strength, int vibrato = 10, bool fadeOut = true);
Tween ShakeScale(Ref<SceneObject> object, float seconds, Vec3 strength, int vibrato = 10, bool fadeOut = true);

Tween Fade(Ref<CanvasGroup> group, float alpha, float seconds);
Tween Fade(Ref<Graphic> graphic, float alpha, float seconds);
Tween Tint(Ref<Graphic> graphic, Color to, float seconds);
Tween Fill(Ref<Image> image, float amount, float seconds);
Tween Volume(Ref<AudioSource> source, float volume, float seconds);

}  // namespace Tweens
