/*
 * Turns each request to animate something into a playback that reads and writes up to four
 * numbers. A maker wraps the member concerned as a Property, and Launch moves its target, getter
 * and setter into a ValuePlayback, adds the end, the duration and an optional interpolation, and
 * hands it to the frame loop. Jumps, paths, punches and shakes get their shape from the
 * interpolation they pass. Kill, SetPaused and IsTweening keep no list of their own: they filter
 * the running playbacks by target, so tweens inside a sequence are reached only through that
 * sequence.
 */
#include "engine/motion/tweens.h"

#include <glm/gtx/spline.hpp>

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/motion/tween_playback.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace {

using Interpolation = ValuePlayback::Interpolation;

// A number, vector or colour of some object, seen as four numbers.
struct Property {
  // The accessors may hold a raw pointer into this object, so they are usable just while it lives.
  Ref<Object> target;
  // An empty getter marks an empty property; Part and Launch test for it.
  std::function<Vec4()> get;
  std::function<void(Vec4)> set;
};

// Places a value does not use are zero in both start and end, so they stay zero on the way.
Vec4 Widen(float value) { return {value, 0, 0, 0}; }
Vec4 Widen(Vec2 value) { return {value, 0, 0}; }
Vec4 Widen(Vec3 value) { return {value, 0}; }
Vec4 Widen(Color value) { return {value.r, value.g, value.b, value.a}; }

// Undoes Widen for the same T. The last branch relies on glm making a shorter vector from the
// leading numbers.
template <class T>
T Narrow(Vec4 value) {
  if constexpr (std::is_same_v<T, float>) {
    return value.x;
  } else if constexpr (std::is_same_v<T, Color>) {
    return {value.x, value.y, value.z, value.w};
  } else {
    return T(value);
  }
}

// Adapts typed accessors to the four-number form, so that the playback need not know T. A null
// target is let through here, which is how Value and To run without one.
template <class T>
Property Through(Ref<Object> target, std::function<T()> get, std::function<void(T)> set) {
  return {std::move(target), [get] { return Widen(get()); }, [set](Vec4 value) { set(Narrow<T>(value)); }};
}

// The remaining makers give an empty property for a missing object.
template <class T>
Property Through(Ref<SceneObject> object, T (SceneObject::*get)() const, void (SceneObject::*set)(T)) {
  if (!object) return {};
  // The bound pointer is raw; the Ref goes along as the target, so that the playback can tell when
  // the object has died.
  return Through<T>(object, std::bind_front(get, object.Get()), std::bind_front(set, object.Get()));
}

template <class Owner, class T>
Property Field(Ref<Owner> owner, T Owner::* field) {
  if (!owner) return {};
  // The member's address within the owner, good for as long as the owner lives. Writes go straight
  // there and call no setter.
  T* place = &(owner.Get()->*field);
  return Through<T>(owner, [place] { return *place; }, [place](T value) { *place = value; });
}

// One of its numbers, leaving the others to whoever else moves them.
Property Part(Property whole, int index) {
  // Emptiness has to be passed on: the lambdas below would make a getter that looks usable but
  // throws when it calls the empty one inside.
  if (!whole.get) return {};
  return Through<float>(
      whole.target, [whole, index] { return whole.get()[index]; },
      [whole, index](float value) {
        // The whole value is read afresh at each write, so MoveX and MoveY can run together on one
        // object. With (3, 7) in place, writing 5 to index 0 gives (5, 7), even if the 7 was set a
        // moment ago.
        Vec4 all = whole.get();
        all[index] = value;
        whole.set(all);
      });
}

// Places within a widened value. Alpha is 3 because Widen puts a colour's a last.
constexpr int kX = 0, kY = 1, kAlpha = 3;

Property PositionOf(Ref<SceneObject> object) {
  return Through(object, &SceneObject::Position, &SceneObject::SetPosition);
}
Property LocalPositionOf(Ref<SceneObject> object) {
  return Through(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition);
}
Property AnchoredPositionOf(Ref<SceneObject> object) {
  return Through(object, &SceneObject::AnchoredPosition, &SceneObject::SetAnchoredPosition);
}
Property ScaleOf(Ref<SceneObject> object) {
  return Through(object, &SceneObject::LocalScale, &SceneObject::SetLocalScale);
}
Property LocalAnglesOf(Ref<SceneObject> object) {
  return Through(object, &SceneObject::LocalEuler, &SceneObject::SetLocalEuler);
}

Tween Launch(std::shared_ptr<ValuePlayback> playback, Property property, Vec4 end, float seconds,
             Interpolation interpolate) {
  // The target goes in first, as HasLostTarget looks at it. A null target with a getter passes the
  // test; a dead target or an empty property gives an empty handle, and the playback is dropped
  // without having started.
  playback->target = std::move(property.target);
  if (!property.get || playback->HasLostTarget()) return {};
  playback->get = std::move(property.get);
  playback->set = std::move(property.set);
  playback->end = end;
  playback->duration = std::max(seconds, 0.0f);
  playback->interpolate = std::move(interpolate);
  // The frame loop holds the playback from here on, so its accessors and end must be set by now.
  // Calls chained on the handle, such as SetEase, come after this.
  TweenPlayback::Launch(playback);
  return Tween(playback);
}

// The end is widened by its own type, which has to match the property's: a float lands in x, which
// is where Part looks for its number.
template <class T>
Tween Start(Property property, T end, float seconds, Interpolation interpolate = nullptr) {
  return Launch(std::make_shared<ValuePlayback>(), std::move(property), Widen(end), seconds, std::move(interpolate));
}

// Takes whole turns out of each angle separately, so that none moves more than 180 degrees. From
// 350 to 10 the turn is -340, which rounds to -1 turn, and -340 + 360 leaves 20: it ends on 370,
// the same direction as 10.
Vec4 ShortestTurn(Vec4 start, Vec4 end, float fraction) {
  const Vec4 turn = end - start;
  return start + (turn - 360.0f * glm::round(turn / 360.0f)) * fraction;
}

Tween StartJump(Property position, Vec3 to, float height, int jumps, float seconds) {
  const auto hop = [=](Vec4 start, Vec4 end, float fraction) {
    // Runs from 0 to 1 once per hop, with at least one hop. With 2 jumps, fraction 0.25 gives
    // phase 0.5, where 4 * height * 0.5 * 0.5 is the full height. At fraction 1 it wraps to 0, so
    // the object lands exactly on the end.
    const float phase = glm::fract(fraction * std::max(jumps, 1));
    return glm::mix(start, end, fraction) + Widen(kUp * (4 * height * phase * (1 - phase)));
  };
  // The default ease would rush the first hops and drag out the last ones; linear time keeps them
  // equally long.
  return Start(std::move(position), to, seconds, hop).SetEase(Ease::Linear);
}

// Which stretch between `count` evenly timed points a fraction falls in, and how far along it.
std::pair<size_t, float> StretchAt(float fraction, size_t count) {
  // Needs a count of at least 2, or count - 2 would wrap round. With 5 points, 0.6 gives place
  // 2.4, so stretch 2 and 0.4 along it; 1 gives place 4, held to stretch 3 and 1 along it.
  // Clamping keeps an overshooting ease inside the points.
  const float place = Clamp01(fraction) * (count - 1);
  const size_t index = std::min(static_cast<size_t>(place), count - 2);
  return {index, place - index};
}

// Visits offsets from the start value, each made from its number and the share of the time that is left, and returns.
Tween StartSwings(Property property, float seconds, int vibrato, const std::function<Vec3(int, float)>& offsetOf) {
  // Ten swings a second for 0.45 seconds make 4 swings and 5 offsets. The first and last stay
  // zero, and the three between are made with 1, 0.75 and 0.5 of the time left. The minimum of 2
  // leaves room for one swing out and one back.
  const int swings = std::max(static_cast<int>(vibrato * seconds), 2);
  std::vector<Vec3> offsets(swings + 1, Vec3(0));
  for (int swing = 0; swing < swings - 1; ++swing) {
    offsets[swing + 1] = offsetOf(swing, 1 - static_cast<float>(swing) / swings);
  }
  // The offsets are worked out beforehand and copied in. So offsetOf, which captures its caller's
  // arguments by reference, is not needed after this returns, and a shake draws its random numbers
  // once rather than at each frame.
  const auto visit = [offsets](Vec4 start, Vec4, float fraction) {
    const auto [index, along] = StretchAt(fraction, offsets.size());
    // Each stretch starts fast and slows towards its offset, like something swinging out to its
    // furthest point.
    return start + Widen(glm::mix(offsets[index], offsets[index + 1], Eased(Ease::OutQuad, along)));
  };
  // The end is ignored by visit, so zero will do. Linear time keeps the swings evenly spaced.
  return Start(std::move(property), Vec3(0), seconds, visit).SetEase(Ease::Linear);
}

// Odd swings go the other way, scaled by elasticity. With 4 swings and an elasticity of 0.5, the
// offsets are 1, -0.375 and 0.5 times the punch.
Tween StartPunch(Property property, Vec3 punch, float seconds, int vibrato, float elasticity) {
  return StartSwings(std::move(property), seconds, vibrato,
                     [&](int swing, float left) { return punch * left * (swing % 2 == 0 ? 1 : -elasticity); });
}

Tween StartShake(Property property, float seconds, Vec3 strength, int vibrato, bool fadeOut) {
  return StartSwings(std::move(property), seconds, vibrato, [&](int swing, float left) {
    // The x side alternates at full strength, so the shake shows even when the draws for y and z
    // come out small.
    const Vec3 direction{swing % 2 == 0 ? 1 : -1, Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)};
    return strength * direction * (fadeOut ? left : 1);
  });
}

std::vector<std::shared_ptr<TweenPlayback>> TweensOf(const Ref<Object>& target) {
  // Without this, a null target could match the tweens that were started with none.
  if (!target) return {};
  // This is the caller's own list of shared pointers, so tweens can be killed while going through
  // it.
  auto tweens = TweenPlayback::Running();
  std::erase_if(tweens, [&](const auto& tween) { return tween->target.Identity() != target.Identity(); });
  return tweens;
}

}  // namespace

namespace Tweens {

// The getter gives back the fixed start, so nothing is read from the target, which serves only to
// tie the tween to its life.
Tween Value(Ref<Object> target, float from, float to, float seconds, std::function<void(float)> set) {
  return To(target, [from] { return from; }, std::move(set), to, seconds);
}

Tween To(Ref<Object> target, std::function<float()> get, std::function<void(float)> set, float to, float seconds) {
  return Start(Through(target, get, set), to, seconds);
}

Tween To(Ref<Object> target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to, float seconds) {
  return Start(Through(target, get, set), to, seconds);
}

Tween To(Ref<Object> target, std::function<Color()> get, std::function<void(Color)> set, Color to, float seconds) {
  return Start(Through(target, get, set), to, seconds);
}

// A sequence holding nothing but an interval. It carries the target, so Kill and SetPaused on that
// target reach the waiting call too.
Tween DelayedCall(Ref<Object> target, float seconds, std::function<void()> callback) {
  return NewSequence(target).AppendInterval(seconds).OnComplete(std::move(callback));
}

Sequence NewSequence(Ref<Object> target) {
  auto playback = std::make_shared<SequencePlayback>();
  playback->target = std::move(target);
  // With the default ease, time inside the sequence would run unevenly and distort all the tweens
  // in it.
  playback->ease = Ease::Linear;
  TweenPlayback::Launch(playback);
  return Sequence(playback);
}

void Kill(const Ref<Object>& target, bool complete) {
  for (const auto& tween : TweensOf(target)) tween->Kill(complete);
}

// This reaches tweens without a target too, and completes none of them.
void KillAll() {
  for (const auto& tween : TweenPlayback::Running()) tween->Kill(false);
}

void SetPaused(const Ref<Object>& target, bool paused) {
  for (const auto& tween : TweensOf(target)) tween->SetPaused(paused);
}

bool IsTweening(const Ref<Object>& target) { return !TweensOf(target).empty(); }

Tween Move(Ref<SceneObject> object, Vec3 to, float seconds) { return Start(PositionOf(object), to, seconds); }

Tween MoveX(Ref<SceneObject> object, float to, float seconds) {
  return Start(Part(PositionOf(object), kX), to, seconds);
}

Tween MoveY(Ref<SceneObject> object, float to, float seconds) {
  return Start(Part(PositionOf(object), kY), to, seconds);
}

Tween LocalMove(Ref<SceneObject> object, Vec3 to, float seconds) { return Start(LocalPositionOf(object), to, seconds); }

Tween LocalMoveX(Ref<SceneObject> object, float to, float seconds) {
  return Start(Part(LocalPositionOf(object), kX), to, seconds);
}

Tween LocalMoveY(Ref<SceneObject> object, float to, float seconds) {
  return Start(Part(LocalPositionOf(object), kY), to, seconds);
}

Tween AnchorMove(Ref<SceneObject> object, Vec2 to, float seconds) {
  return Start(AnchoredPositionOf(object), to, seconds);
}

Tween AnchorMoveX(Ref<SceneObject> object, float to, float seconds) {
  return Start(Part(AnchoredPositionOf(object), kX), to, seconds);
}

Tween AnchorMoveY(Ref<SceneObject> object, float to, float seconds) {
  return Start(Part(AnchoredPositionOf(object), kY), to, seconds);
}

Tween Scale(Ref<SceneObject> object, Vec3 to, float seconds) {
  // A ScalePlayback also tells where the object will rest; ScaleX, ScaleY and PunchScale run as
  // plain value playbacks and do not. It is built before Launch turns a null object away, so its
  // constructor has to accept one.
  return Launch(std::make_shared<ScalePlayback>(object), ScaleOf(object), Widen(to), seconds, nullptr);
}

Tween ScaleX(Ref<SceneObject> object, float to, float seconds) { return Start(Part(ScaleOf(object), kX), to, seconds); }

Tween ScaleY(Ref<SceneObject> object, float to, float seconds) { return Start(Part(ScaleOf(object), kY), to, seconds); }

Tween Scale(Ref<SceneObject> object, float to, float seconds) { return Scale(object, Vec3(to), seconds); }

Tween SizeDelta(Ref<SceneObject> object, Vec2 to, float seconds) {
  return Start(Through(object, &SceneObject::SizeDelta, &SceneObject::SetSizeDelta), to, seconds);
}

Tween Rotate(Ref<SceneObject> object, Vec3 degrees, float seconds) {
  // The Through that takes functions accepts a null target, so the check has to be made here,
  // before the lambdas use the object.
  if (!object) return {};
  const auto get = [object] { return ToEuler(object->Rotation()); };
  const auto set = [object](Vec3 angles) { object->SetRotation(FromEuler(angles)); };
  return Start(Through<Vec3>(object, get, set), degrees, seconds, ShortestTurn);
}

Tween LocalRotate(Ref<SceneObject> object, Vec3 degrees, float seconds) {
  return Start(LocalAnglesOf(object), degrees, seconds, ShortestTurn);
}

Tween Spin(Ref<SceneObject> object, Vec3 degrees, float seconds) {
  // ShortestTurn would reduce a spin of 360 to no movement at all, so the angles are followed in a
  // straight line.
  return Start(LocalAnglesOf(object), degrees, seconds).SetRelative();
}

Tween Jump(Ref<SceneObject> object, Vec3 to, float height, int jumps, float seconds) {
  return StartJump(PositionOf(object), to, height, jumps, seconds);
}

Tween LocalJump(Ref<SceneObject> object, Vec3 to, float height, int jumps, float seconds) {
  return StartJump(LocalPositionOf(object), to, height, jumps, seconds);
}

Tween Path(Ref<SceneObject> object, std::vector<Vec3> points, float seconds) {
  // The last point is given as the end below, so there has to be one.
  if (points.empty()) return {};
  const auto follow = [points](Vec4 start, Vec4, float fraction) {
    // Point 0 is the start, point n is points[n - 1], and indices beyond either end repeat the end
    // one, which gives the curve the outer neighbours it needs on its first and last stretch.
    const auto point = [&](int index) {
      return index <= 0 ? start : Widen(points[std::min<size_t>(index, points.size()) - 1]);
    };
    const auto [stretch, along] = StretchAt(fraction, points.size() + 1);
    // Signed, because from - 1 is -1 on the first stretch. With two points, fraction 0.75 gives
    // stretch 1 and 0.5 along it: halfway between points[0] and points[1].
    const int from = static_cast<int>(stretch);
    return glm::catmullRom(point(from - 1), point(from), point(from + 1), point(from + 2), along);
  };
  return Start(PositionOf(object), points.back(), seconds, follow);
}

Tween PunchScale(Ref<SceneObject> object, Vec3 punch, float seconds, int vibrato, float elasticity) {
  return StartPunch(ScaleOf(object), punch, seconds, vibrato, elasticity);
}

Tween PunchPosition(Ref<SceneObject> object, Vec3 punch, float seconds, int vibrato, float elasticity) {
  // Local, so that the swing goes along with a parent that moves meanwhile.
  return StartPunch(LocalPositionOf(object), punch, seconds, vibrato, elasticity);
}

Tween PunchRotation(Ref<SceneObject> object, Vec3 punch, float seconds, int vibrato, float elasticity) {
  return StartPunch(LocalAnglesOf(object), punch, seconds, vibrato, elasticity);
}

Tween ShakeScale(Ref<SceneObject> object, float seconds, Vec3 strength, int vibrato, bool fadeOut) {
  return StartShake(ScaleOf(object), seconds, strength, vibrato, fadeOut);
}

Tween ShakePosition(Ref<SceneObject> object, float seconds, Vec3 strength, int vibrato, bool fadeOut) {
  return StartShake(LocalPositionOf(object), seconds, strength, vibrato, fadeOut);
}

Tween ShakeRotation(Ref<SceneObject> object, float seconds, Vec3 strength, int vibrato, bool fadeOut) {
  return StartShake(LocalAnglesOf(object), seconds, strength, vibrato, fadeOut);
}

Tween Fade(Ref<CanvasGroup> group, float alpha, float seconds) {
  return Start(Field(group, &CanvasGroup::alpha), alpha, seconds);
}

Tween Fade(Ref<Graphic> graphic, float alpha, float seconds) {
  return Start(Part(Field(graphic, &Graphic::color), kAlpha), alpha, seconds);
}

// This sets alpha along with the rest, so a Fade running on the same graphic writes the same
// number.
Tween Tint(Ref<Graphic> graphic, Color to, float seconds) {
  return Start(Field(graphic, &Graphic::color), to, seconds);
}

Tween Fill(Ref<Image> image, float amount, float seconds) {
  return Start(Field(image, &Image::fillAmount), amount, seconds);
}

Tween Volume(Ref<AudioSource> source, float volume, float seconds) {
  return Start(Field(source, &AudioSource::volume), volume, seconds);
}

}  // namespace Tweens
