/*
 * Runs the tweens: in each motion phase the hook advances those that stand alone, Advance turns
 * the clock into a position, Seek turns that into a loop and a fraction, and Render shows it. A
 * sequence's Render seeks its items in turn, so their own clocks stand still. Callbacks may kill
 * tweens midway, which is why IsActive is asked again after them. Scale tweens of one object in a
 * sequence can share a route, from which RestingScale learns the size they grow to.
 */
#include "engine/motion/tween_playback.h"

#include "engine/core/frame.h"
#include "engine/scene/resting_scale.h"

namespace {

// Sums of floats fall short by this much, which must not keep the last tween of a sequence from its end.
constexpr float kTimeTolerance = 1e-5f;
// A growth may swell past where it rests by as much as an ease's own overshoot, a tenth, and still be drawn at the size
// it rests at on the way, with a hair for rounding: a pop that grows on to another size, or comes back smaller than it
// showed, may not.
constexpr float kMostSwell = 1.1001f;

std::vector<std::shared_ptr<TweenPlayback>> playbacks;

const ResetHook kReset([] { playbacks.clear(); });
const FrameHook kHook(FramePhase::Motion, [] {
  // Running returns a copy, because a callback may launch tweens and so reallocate the list; those
  // take their first step in the next phase.
  for (const auto& playback : TweenPlayback::Running()) Guarded([&] { playback->Advance(); });
  std::erase_if(playbacks, [](const auto& playback) { return playback->inSequence || playback->finished.IsDone(); });
});

}  // namespace

void TweenPlayback::Launch(std::shared_ptr<TweenPlayback> playback) { playbacks.push_back(std::move(playback)); }

std::vector<std::shared_ptr<TweenPlayback>> TweenPlayback::Running() {
  auto running = playbacks;
  std::erase_if(running, [](const auto& playback) { return playback->inSequence || playback->ended_; });
  return running;
}

float TweenPlayback::TotalDuration() const {
  return loops < 0 ? std::numeric_limits<float>::infinity() : duration * loops;
}

void TweenPlayback::Advance() {
  if (ended_ || inSequence) return;
  // Checked before the pause, so that a paused tween still ends with its target or its token.
  if (HasLostTarget() || token.IsCancelled()) return End();
  if (paused_) return;
  clock_ += (realTime ? Frame::RealDeltaTime() : Frame::DeltaTime()) * speed;
  if (clock_ < delay) return;
  try {
    Seek(clock_ - delay);
  } catch (...) {
    End();  // It would only throw again each frame.
    throw;
  }
}

void TweenPlayback::Seek(float position) {
  const bool reachesEnd = position + kTimeTolerance >= TotalDuration();
  // A sequence keeps seeking items that it has passed; `atEnd_` stops these from reporting their
  // end again until they are sought earlier or rewound.
  if (!IsActive() || (reachesEnd && atEnd_)) return;
  atEnd_ = reachesEnd;
  position_ = std::clamp(position, 0.0f, TotalDuration());
  if (!std::exchange(begun_, true)) {
    Call(onStart);
    if (IsActive()) Begin();
  }

  // With 3 loops of 2 seconds, position 5 is loop 2 at fraction 0.5. At 6 the division would give
  // 3, one past the last, hence `loops - 1`.
  const int loop = reachesEnd ? loops - 1 : duration > 0 ? FloorToInt(position_ / duration) : 0;
  // A long frame can pass whole loops; each is still shown at its end and reported. Seeking
  // backwards reports none.
  while (loop_ < loop && IsActive()) {
    RenderLoop(1);
    ++loop_;
    Call(onStepComplete);
    if (loopType != LoopType::Yoyo && IsActive()) OnLoopRestart();
  }
  loop_ = loop;
  RenderLoop(reachesEnd || duration <= 0 ? 1 : position_ / duration - loop);
  Call(onUpdate);
  if (!reachesEnd) return;

  Call(onStepComplete);
  if (!IsActive()) return;
  // A sequence may play it again. Otherwise it has ended by the time its callback looks.
  if (inSequence) return Call(onComplete);
  ended_ = true;
  if (const Callback callback = onComplete) Guarded(callback);
  End();
}

void TweenPlayback::RenderLoop(float fraction) {
  if (!IsActive()) return;
  // Flipped before easing, so that the way back retraces the same curve: 0.25 in an odd loop is
  // drawn as 0.75.
  if (loopType == LoopType::Yoyo && loop_ % 2 == 1) fraction = 1 - fraction;
  Render(curve ? curve->Evaluate(fraction) : Eased(ease, fraction, overshoot), loop_);
}

void TweenPlayback::Rewind() {
  // `begun_` stays set, so a replay neither runs onStart again nor calls Begin from Seek.
  if (begun_ && IsActive()) RenderStart();
  position_ = 0;
  loop_ = 0;
  atEnd_ = false;
}

void TweenPlayback::Restart() {
  Rewind();
  clock_ = 0;
  paused_ = false;
}

void TweenPlayback::SetPaused(bool pause) {
  if (std::exchange(paused_, pause) != pause && pause) ForgetWhereItRests();
}

void TweenPlayback::Kill(bool complete) {
  if (complete && loops >= 0) Seek(TotalDuration());
  // Seek has already ended a tween that stands alone, but one in a sequence only completes there.
  if (!ended_) End();
}

// The callback is passed by value, so one that replaces itself through its handle does not destroy
// the function being run.
void TweenPlayback::Call(Callback callback) const {
  if (callback && IsActive()) Guarded(callback);
}

void TweenPlayback::End() {
  ended_ = true;
  const Callback lastWord = std::exchange(onKill, nullptr);
  if (lastWord && !HasLostTarget()) Guarded(lastWord);
  OnEnded();
  if (token.IsCancelled()) {
    finished.Cancel();
  } else {
    finished.Set();
  }
}

// At 2 with an end of 5, it jumps to 5 and runs back to 2; were the 5 an offset, it would start at
// 7. Begin then leaves this start alone.
void ValuePlayback::Reverse() {
  const Vec4 present = get();
  start_ = relative ? present + end : end;
  end = present;
  set(*start_);
}

void ValuePlayback::Begin() {
  if (start_) return;
  start_ = get();
  if (relative) end += *start_;
}

void ValuePlayback::Render(float fraction, int loop) {
  if (!start_) Begin();
  Vec4 value = interpolate ? interpolate(*start_, end, fraction) : glm::mix(*start_, end, fraction);
  // From 0 to 10, half way through loop 2 gives 5 + 20 = 25.
  if (loopType == LoopType::Incremental) value += (end - *start_) * static_cast<float>(loop);
  set(value);
}

ScalePlayback::ScalePlayback(Ref<SceneObject> object)
    : route_(std::make_shared<Route>(Route{.object = std::move(object), .legs = {this}, .last = this})) {}

ScalePlayback::~ScalePlayback() { LetGo(); }

// A leg with an earlier one moves onto that one's route. `last` is the leg that ends latest, the
// newcomer on a tie: when one ending at 2 joins one ending at 3, the latter stays last, and its
// `end` is where the route rests.
void ScalePlayback::JoinSequence(const TweenPlayback& sequence, ScalePlayback* earlier, float endsAt) {
  route_->sequence = &sequence;
  if (!earlier) {
    route_->lastEndsAt = endsAt;
    return;
  }
  // What it said while it played on its own was said under a route that it leaves.
  LetGo();
  route_ = earlier->route_;
  route_->legs.push_back(this);
  if (endsAt < route_->lastEndsAt) return;
  route_->last = this;
  route_->lastEndsAt = endsAt;
}

void ScalePlayback::Begin() {
  ValuePlayback::Begin();
  if (!route_->from) route_->from = Vec3(get());
}

void ScalePlayback::Render(float fraction, int loop) {
  ValuePlayback::Render(fraction, loop);
  NoteWhereItRests();
}

bool ScalePlayback::GrowsToRest() const {
  const auto largest = [](Vec4 scale) { return std::max(std::abs(scale.x), std::abs(scale.y)); };
  if (!route_->from || !route_->object || (route_->sequence && route_->sequence->loops != 1)) return false;
  // Where one that loops or moves by an offset leaves the object is known only as it gets there.
  const auto unknown = [](const ScalePlayback* leg) { return leg->loops != 1 || leg->relative; };
  if (std::ranges::any_of(route_->legs, unknown)) return false;
  const Vec4 rest = route_->last->end;
  const auto swellsTooFar = [&](const ScalePlayback* leg) { return largest(leg->end) > largest(rest) * kMostSwell; };
  // Growing from 0 by way of 1.1 to 1 passes, as 1.1 is within 1.1001; by way of 1.2 it does not,
  // nor does shrinking from 1 to 0. On arrival at the rest scale the note is withdrawn too.
  return largest(Vec4(*route_->from, 0)) < largest(rest) && !std::ranges::any_of(route_->legs, swellsTooFar) &&
         route_->object->LocalScale() != Vec3(rest);
}

void ScalePlayback::NoteWhereItRests() const {
  if (!GrowsToRest()) return LetGo();
  RestingScale::Note(route_->object, Vec2(route_->last->end), route_.get());
}

void ScalePlayback::LetGo() const { RestingScale::Forget(route_->object.Identity(), route_.get()); }

bool SequencePlayback::HasLostTarget() const {
  return TweenPlayback::HasLostTarget() ||
         std::ranges::any_of(items_, [](const Item& item) { return item.tween->HasLostTarget(); });
}

void SequencePlayback::Insert(float time, std::shared_ptr<TweenPlayback> tween) {
  tween->inSequence = true;
  // Endless tweens play once here, or the line's own duration would become infinite below.
  tween->loops = std::max(tween->loops, 1);
  time += tween->delay;
  if (auto* scale = dynamic_cast<ScalePlayback*>(tween.get())) FollowEarlierScales(*scale, time);
  duration = std::max(duration, time + tween->TotalDuration());
  items_.insert(std::ranges::upper_bound(items_, time, {}, &Item::time), {time, std::move(tween)});
}

void SequencePlayback::FollowEarlierScales(ScalePlayback& scale, float time) {
  const auto earlier = std::ranges::find_if(items_, [&](const Item& item) {
    const auto* each = dynamic_cast<const ScalePlayback*>(item.tween.get());
    return each && each->Scaled() == scale.Scaled() && item.time <= time;
  });
  scale.JoinSequence(*this, earlier == items_.end() ? nullptr : static_cast<ScalePlayback*>(earlier->tween.get()),
                     time + scale.TotalDuration());
}

void SequencePlayback::Shift(float seconds) {
  for (Item& item : items_) item.time += seconds;
  duration += seconds;
  lastAppendTime += seconds;
}

void SequencePlayback::Render(float fraction, int) {
  const float time = fraction * duration;
  // Going back, items are walked from the last, so that where two drive the same value the earlier
  // one sets it last.
  const bool backwards = time < std::exchange(shownTime_, time);
  // By index, since a callback may add to the sequence.
  for (size_t step = 0; step < items_.size() && IsActive(); ++step) {
    Item& item = items_[backwards ? items_.size() - 1 - step : step];
    // Keeps the tween alive on its own, because a callback in Seek may insert items and leave
    // `item` dangling.
    const auto tween = item.tween;
    const bool reached = time + kTimeTolerance >= item.time;
    const bool wasReached = std::exchange(item.reached, reached);
    if (reached) {
      tween->Seek(fraction == 1 ? tween->TotalDuration() : time - item.time);
    } else if (wasReached) {
      tween->Rewind();
    }
  }
}

void SequencePlayback::RenderStart() {
  shownTime_ = 0;
  // Undone from the last, so that the earliest tween has the final say on a shared value.
  for (auto item = items_.rbegin(); item != items_.rend(); ++item) {
    if (std::exchange(item->reached, false)) item->tween->Rewind();
  }
}

void SequencePlayback::ForgetWhereItRests() {
  for (const Item& item : items_) item.tween->ForgetWhereItRests();
}

void SequencePlayback::OnEnded() {
  // Items that completed inside the sequence were not ended by it, so their onKill runs, and those
  // awaiting them are released, only here.
  for (const Item& item : std::vector(items_)) item.tween->Kill(false);
}
