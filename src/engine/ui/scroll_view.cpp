/*
 * Moves a content object behind a viewport by drag, wheel, inertia or direct request. Drags move
 * the content at once, while the wheel stores a distance that the late update spends over several
 * frames, along with any remaining speed. Nearly every path asks Overshoot how far a move would go
 * past the content's ends, and the movement type decides what becomes of that excess. Each late
 * update ends by reporting changed bounds and noting the position from which the next one measures
 * the drag's speed.
 */
#include "engine/ui/scroll_view.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/class_registry.h"
#include "engine/input/event_system.h"
#include "engine/ui/layout.h"
#include "engine/ui/screen_space.h"

REGISTER_CLASS(ScrollView, Component);

namespace {

constexpr float kRestingSpeed = 1;
constexpr float kNegligible = 0.01f;
constexpr float kRubberStiffness = 0.55f;
// How quickly, per second, the speed follows the finger and the content follows the wheel.
constexpr float kFollowRate = 14;

// How far the content goes when pulled that far past its end: less and less, and never a whole view.
float Rubber(float pull, float viewLength) {
  // With a view of 100, a pull of 100 moves the content by about 35 and a pull of 1000 by about
  // 85. The view length must not be 0.
  return std::copysign((1 - 1 / (std::abs(pull) * kRubberStiffness / viewLength + 1)) * viewLength, pull);
}

}  // namespace

// In the viewport's space. A content smaller than the view counts as filling it, from its pivot.
Rect ScrollView::ContentBounds() const {
  const Rect own = content->LocalRect();
  Mat4 toViewport(1);
  // Multiplied out from local values, because a window that is scaling in has no inverse matrix yet.
  for (auto object = content; object && object != viewport; object = object->Parent()) {
    toViewport =
        glm::translate(Mat4(1), object->LocalPosition()) * glm::scale(Mat4(1), object->LocalScale()) * toViewport;
  }
  const Rect bounds{Vec2(toViewport * Vec4(own.min, 0, 1)), Vec2(toViewport * Vec4(own.max, 0, 1))};
  // A view of 100 and a content of 60 lack 40; with a pivot of 1 all of it is added at the min
  // end, with 0.5 half at each end.
  const Vec2 lacking = glm::max(viewport->Size() - bounds.Size(), 0.0f);
  return {bounds.min - lacking * content->Pivot(), bounds.max + lacking * (1.0f - content->Pivot())};
}

// How far past its ends the content would be after that move.
Vec2 ScrollView::Overshoot(Vec2 move) const {
  if (movementType == ScrollMovement::Unrestricted) return Vec2(0);
  const Rect view = viewport->LocalRect(), bounds = ContentBounds();
  // Positive when a gap opens at the min end, negative at the max end. For a view of 0 to 100 and
  // bounds of 0 to 300, a move of 20 gives 20 and a move of -220 gives -20.
  const Vec2 past = glm::max(bounds.min + move - view.min, 0.0f) + glm::min(bounds.max + move - view.max, 0.0f);
  // Drops axes that do not scroll, and differences too small to matter, so that rounding does not
  // count as being past the end.
  return past * Axes() * Vec2(glm::greaterThan(glm::abs(past), Vec2(kNegligible)));
}

void ScrollView::MoveContent(Vec2 move) {
  if (move != Vec2(0)) content->SetAnchoredPosition(content->AnchoredPosition() + move);
}

Vec2 ScrollView::NormalizedPosition() const {
  const Rect view = viewport->LocalRect(), bounds = ContentBounds();
  Vec2 position = content->Pivot();
  for (const int axis : {0, 1}) {
    const float hidden = bounds.Size()[axis] - view.Size()[axis];
    // 0 shows the min end and 1 the max end: a view of 0 to 100 over bounds of -50 to 250 hides
    // 200 and gives 50 / 200 = 0.25. With nothing hidden, the pivot stands in and no division by 0
    // occurs.
    if (hidden > kNegligible) position[axis] = (view.min[axis] - bounds.min[axis]) / hidden;
  }
  return position;
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  ScrollAxisTo(0, position.x);
  ScrollAxisTo(1, position.y);
}

void ScrollView::ScrollAxisTo(int axis, float position) {
  Layout::Rebuild(viewport);
  const Rect view = viewport->LocalRect(), bounds = ContentBounds();
  Vec2 move(0);
  // The reverse of NormalizedPosition: with those same bounds, a position of 1 gives 0 - 200 + 50
  // = -150, which brings the max end to 100.
  move[axis] = view.min[axis] - position * (bounds.Size()[axis] - view.Size()[axis]) - bounds.min[axis];
  if (std::abs(move[axis]) > kNegligible) MoveContent(move);
  // Leftover speed or wheel distance would carry the content off the position just set.
  velocity[axis] = wheelLeft_[axis] = 0;
}

void ScrollView::ScrollTo(const Ref<SceneObject>& item) {
  Layout::Rebuild(viewport);
  Vec2 center = item->LocalRect().Center();
  for (auto object = item; object && object != viewport; object = object->Parent()) {
    // Carries the centre up one level at a time into the viewport's space, by position and scale
    // without rotation.
    center = Vec2(object->LocalPosition()) + center * Vec2(object->LocalScale());
  }
  const Vec2 move = (viewport->LocalRect().Center() - center) * Axes();
  // An item near an end comes as close to the middle as the content's ends allow.
  MoveContent(move - Overshoot(move));
  StopMovement();
}

void ScrollView::StopMovement() { velocity = wheelLeft_ = Vec2(0); }

void ScrollView::OnPotentialDrag(PointerEvent& event) { StopMovement(); }

// A drag across this view's axis belongs to the view around it that scrolls that way.
bool ScrollView::HandOverDrag(PointerEvent& event) {
  const Vec2 travel = glm::abs(event.position - event.pressPosition);
  // 1, the vertical axis, if the pointer has travelled further up or down than sideways.
  const int axis = travel.y > travel.x;
  const auto parent = Owner()->Parent();
  const auto outer = parent ? parent->GetComponentInParent<ScrollView>() : nullptr;
  if (Axes()[axis] != 0 || !outer || outer->Axes()[axis] == 0 || event.pointerDrag != Owner()) return false;
  event.pointerDrag = outer->Owner();
  // The outer view begins its drag within this same event. This one leaves dragging_ unset, so its
  // own OnDrag ignores whatever still arrives.
  return EventSystem::Send<IBeginDragHandler>(event.pointerDrag, event);
}

void ScrollView::OnBeginDrag(PointerEvent& event) {
  if (HandOverDrag(event)) return;
  StopMovement();
  dragging_ = true;
  // Taken from where the pointer was before this event's movement, so that the first step of the
  // drag is not lost.
  dragStart_ = ScreenSpace::ToLocal(viewport, event.position - event.delta);
  contentStartPosition = content->AnchoredPosition();
}

void ScrollView::OnDrag(PointerEvent& event) {
  if (!dragging_) return;
  // Measured from the start of the drag, not from the last event, so the resistance past an end
  // does not build up and is undone as the finger returns.
  const Vec2 target = contentStartPosition + ScreenSpace::ToLocal(viewport, event.position) - dragStart_;
  Vec2 move = (target - content->AnchoredPosition()) * Axes();
  const Vec2 past = Overshoot(move);
  // Stops the content exactly at its end; an elastic view then adds back a dampened part of the
  // excess.
  move -= past;
  if (movementType == ScrollMovement::Elastic) {
    for (const int axis : {0, 1}) move[axis] += Rubber(past[axis], std::max(viewport->Size()[axis], 1.0f));
  }
  MoveContent(move);
}

void ScrollView::OnEndDrag(PointerEvent& event) { dragging_ = false; }

void ScrollView::OnScroll(PointerEvent& event) {
  const Vec2 notches = event.scrollDelta;
  // In a view that does not scroll vertically, the ordinary wheel moves the content sideways: a y
  // of -1 becomes an x of -1.
  const Vec2 move = vertical ? -notches : Vec2(notches.y - notches.x, 0);
  velocity = Vec2(0);
  wheelLeft_ += move * Axes() * scrollSensitivity;
}

void ScrollView::OnLateUpdate() {
  const float seconds = Frame::RealDeltaTime();
  // The speed below is divided by this time.
  if (seconds <= 0) return;
  if (!dragging_) {
    Coast(seconds);
  } else if (inertia) {
    const Vec2 speed = (content->AnchoredPosition() - lastPosition_) / seconds;
    // At 60 frames a second each frame contributes about 23%, so the speed at release reflects the
    // last several frames rather than one jerk.
    velocity = glm::mix(velocity, speed, Clamp01(seconds * kFollowRate));
  }
  ReportChange();
}

void ScrollView::Coast(float seconds) {
  if (wheelLeft_ != Vec2(0)) {
    // Takes a share of the rest each frame, and the last unit whole, since shares alone would
    // never use it up.
    const Vec2 step = glm::length(wheelLeft_) < 1 ? wheelLeft_ : wheelLeft_ * Clamp01(seconds * kFollowRate);
    const Vec2 past = Overshoot(step);
    // At an end the remaining distance is discarded, or it would go on pushing against it.
    wheelLeft_ = past == Vec2(0) ? wheelLeft_ - step : Vec2(0);
    MoveContent(step - past);
  }

  // An empty move tells how far past its end the content is already.
  const Vec2 past = Overshoot(Vec2(0));
  Vec2 move(0);
  for (const int axis : {0, 1}) {
    float& speed = velocity[axis];
    if (past[axis] != 0 && movementType == ScrollMovement::Elastic) {
      // Starts from the current speed and updates it, so a fling that runs past the end slows and
      // returns without a jolt.
      move[axis] = SmoothDamp(0, -past[axis], speed, elasticity, seconds);
    } else {
      // The rate is the share of speed left after one second, whatever the frame rate: at 0.25,
      // half remains after half a second.
      speed *= std::pow(decelerationRate, seconds);
      if (!inertia || std::abs(speed) < kRestingSpeed) speed = 0;
      move[axis] = speed * seconds;
    }
  }
  if (movementType == ScrollMovement::Clamped) move -= Overshoot(move);
  MoveContent(move * Axes());
}

void ScrollView::ReportChange() {
  // Compares bounds rather than positions, so a content or viewport that changes size is reported
  // too.
  if (ContentBounds() != lastBounds_) onValueChanged(NormalizedPosition());
  // Read afterwards: a recycling list shifts the content in its listener, and that is no movement.
  lastBounds_ = ContentBounds();
  lastPosition_ = content->AnchoredPosition();
}

void ScrollView::OnDisabled() {
  // A view turned off in the middle of a drag is at rest when it is turned on again.
  dragging_ = false;
  StopMovement();
}
