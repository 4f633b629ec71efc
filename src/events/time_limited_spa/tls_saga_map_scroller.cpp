/*
 * Moves and scales one map inside a viewport, normally keeping the map's edges out of sight.
 * Player steps go through Move, which refuses what would show an edge, while zooming relies on
 * BoundCheck to pull the map back. Dragging leaves its last step in movementDelta, and
 * OnLateUpdate damps that into a glide. A timed focus sets Freeze, which holds off drags and
 * further timed focuses until it ends. The map exists from LoadInitialLocation until
 * ResetMapScroller; outside that time Content() is null.
 */
#include "events/time_limited_spa/tls_saga_map_scroller.h"

#include "app/g.h"
#include "assets/asset_manager.h"
#include "engine/core/class_registry.h"
#include "engine/core/frame.h"
#include "engine/input/input.h"
#include "engine/motion/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/screen_space.h"
#include "meta/saga/saga_map_location_view.h"
#include "ui/hub/popup_handler.h"

REGISTER_CLASS(TLSSagaMapScroller, Component);

namespace {

constexpr float kGlideStopLength = 0.5f;
constexpr float kGlideMaxSpeed = 100;
constexpr float kShortFocusDistance = 100;
constexpr float kShortestFocus = 0.1f;
constexpr float kLongestShortFocus = 1;
constexpr float kScaleSeconds = 1;  // Every animated rescale, whatever the move's duration.

}  // namespace

Ref<SceneObject> TLSSagaMapScroller::Content() const {
  return locationView ? locationView->LocationTransform : nullptr;
}

Vec2 TLSSagaMapScroller::ViewportSize() const { return viewport->Size(); }

float TLSSagaMapScroller::LowestZoom() const {
  const auto content = Content();
  if (!content) return minZoomScale;
  const Vec2 size = content->SizeDelta(), view = ViewportSize();
  const Vec3 v = viewport->LocalScale();
  const auto filling = [](float shown, float whole) { return whole > 0 ? shown / whole : 0.0f; };
  return std::max({minZoomScale, filling(view.x, size.x * v.x), filling(view.y, size.y * v.y)});
}

void TLSSagaMapScroller::FitToViewport() {
  const auto content = Content();
  if (!content) return;
  // Remembering the size stops OnLateUpdate from fitting again until the view changes.
  fittedViewport = ViewportSize();
  if (zoomScale.x < LowestZoom()) {
    const float zoom = LowestZoom();
    zoomScale = {zoom, zoom, 1};
    content->SetLocalScale(zoomScale);
  }
  BoundCheck();
}

// Gives the map's sides as they would be at that anchored position, measured from the middle of
// the view. With width 2000, pivot 0.25, both scales 1 and position 100, left is -400 and right is
// 1600. The content must exist; callers test for it first.
TLSSagaMapScroller::Edges TLSSagaMapScroller::EdgesAt(Vec2 anchored) const {
  const auto content = Content();
  const Vec2 size = content->SizeDelta(), pivot = content->Pivot();
  const Vec3 k = content->LocalScale(), v = viewport->LocalScale();
  return {(anchored.x - k.x * size.x * pivot.x) * v.x, (anchored.x + k.x * size.x * (1 - pivot.x)) * v.x,
          (anchored.y - k.y * size.y * pivot.y) * v.y, (anchored.y + k.y * size.y * (1 - pivot.y)) * v.y};
}

Task<> TLSSagaMapScroller::SetOpeningLocation() {
  // Loading comes first, because the zoom is applied to the content it creates.
  LoadInitialLocation();
  const float zoom = Bounded(defaultZoomScale);
  zoomScale = {zoom, zoom, 1};
  if (const auto content = Content()) content->SetLocalScale(zoomScale);
  co_return;
}

void TLSSagaMapScroller::LoadInitialLocation() {
  const auto view = G::asset->GetCloneSagaMapPrefab(kLocationTemplate, viewport, true);
  // Without the prefab locationView stays as it was.
  if (!view) return;
  locationView = view;
  fittedViewport = ViewportSize();
  OnNewElementAdded(view);
}

void TLSSagaMapScroller::ResetMapScroller() {
  if (locationView) Destroy(locationView->Owner());
  locationView = nullptr;
  // Otherwise the next map would inherit the glide of this one.
  movementDelta = velocity = Vec2(0);
}

// Returns false when nothing was moved, which OnLateUpdate takes as the end of a glide. If just
// one axis is refused, the map slides along that edge. Focus moves skip the check, having done
// their own bounding.
bool TLSSagaMapScroller::Move(Vec2 delta, bool needChecking) {
  const auto content = Content();
  if (!content) return false;
  if (needChecking) {
    const bool horizontal = CheckIfCanMoveHorizontal(delta), vertical = CheckIfCanMoveVertical(delta);
    if (!horizontal && !vertical) return false;
    if (!horizontal) delta.x = 0;
    if (!vertical) delta.y = 0;
  }
  content->SetAnchoredPosition(content->AnchoredPosition() + delta);
  return true;
}

// A move is refused on an axis whose leading edge would come into the view; there is no partial move up to the edge.
bool TLSSagaMapScroller::CheckIfCanMoveHorizontal(Vec2 delta) const {
  if (!Content()) return false;
  const Edges edges = EdgesAt(Content()->AnchoredPosition() + Vec2(delta.x, 0));
  const float half = ViewportSize().x / 2;
  // In a view 1000 wide, a left edge at -520 allows a step of 15, ending at -505, but refuses one
  // of 30, which would end at -490.
  return delta.x > 0 ? edges.left < -half : edges.right > half;
}

bool TLSSagaMapScroller::CheckIfCanMoveVertical(Vec2 delta) const {
  if (!Content()) return false;
  const Edges edges = EdgesAt(Content()->AnchoredPosition() + Vec2(0, delta.y));
  const float half = ViewportSize().y / 2;
  return delta.y > 0 ? edges.bottom < -half : edges.top > half;
}

// A map smaller than the view keeps to its left and bottom sides.
void TLSSagaMapScroller::BoundCheck() {
  const auto content = Content();
  if (!content) return;
  const Vec2 half = ViewportSize() / 2.0f;
  Vec2 position = content->AnchoredPosition();
  Edges edges = EdgesAt(position);
  if (edges.left > -half.x) {
    // At viewport scale 1, with half the view 500 and the left edge at -450, the map shifts by -50
    // and the edge lands on the border.
    position.x -= edges.left + half.x;
  } else if (edges.right < half.x) {
    position.x -= edges.right - half.x;
  }
  if (edges.bottom > -half.y) {
    position.y -= edges.bottom + half.y;
  } else if (edges.top < half.y) {
    position.y -= edges.top - half.y;
  }
  content->SetAnchoredPosition(position);
}

// A zoom chosen by the player becomes the zoom of later openings and focuses.
void TLSSagaMapScroller::SetZoomScale(float value) {
  const float zoom = Bounded(zoomScale.x + value);
  zoomScale = {zoom, zoom, 1};
  if (const auto content = Content()) content->SetLocalScale(zoomScale);
  defaultZoomScale = zoomScale.x;
}

void TLSSagaMapScroller::SetLocalScale(float value, bool animate) {
  const auto content = Content();
  const float zoom = Bounded(value);
  // The final zoom is stored at once, even while the content is still being animated towards it;
  // ZoomTo relies on this.
  zoomScale = {zoom, zoom, 1};
  if (!content) return;
  if (animate) {
    Tweens::Scale(content, zoomScale, kScaleSeconds).SetEase(focusEase);
  } else {
    content->SetLocalScale(zoomScale);
  }
}

// Gives the screen point as a fraction of the content's rectangle. On a rectangle starting at -500
// and 2000 wide, local 0 becomes 0.25. Points outside are clamped to the nearest side, and an
// empty span gives 0.
Vec2 TLSSagaMapScroller::PivotUnder(Vec2 screenPoint) const {
  const auto content = Content();
  const Vec2 local = ScreenSpace::ToLocal(content, screenPoint);
  const Rect rect = content->LocalRect();
  const auto fraction = [](float at, float from, float span) {
    return span == 0 ? 0 : std::clamp((at - from) / span, 0.0f, 1.0f);
  };
  return {fraction(local.x, rect.min.x, rect.Width()), fraction(local.y, rect.min.y, rect.Height())};
}

void TLSSagaMapScroller::SetPivot() {
  if (Content()) SetPivot(PivotUnder(Input::PointerPosition()));
}

// The content keeps its place on the screen while its pivot moves.
void TLSSagaMapScroller::SetPivot(Vec2 pivot) {
  const auto content = Content();
  if (!content) return;
  const Vec2 size = content->Size(), old = content->Pivot();
  const Vec3 before = content->Position();
  // The offset is how far the pivot point travels over the content, turned into world units so
  // that scale is included. It has to be worked out before SetPivot changes what the local
  // coordinates refer to.
  const Vec3 offset = content->TransformPoint(Vec3(size.x * (pivot.x - old.x), size.y * (pivot.y - old.y), 0)) -
                      content->TransformPoint(Vec3(0));
  content->SetPivot(pivot);
  content->SetPosition(before + offset);
}

// With the pivot on the target, scaling about it and moving it to the origin brings it to the middle of the view.
void TLSSagaMapScroller::ZoomTo(Ref<SceneObject> target, float zoomValue, float duration, bool useAnim) {
  const auto content = Content();
  if (!content || !target) return;
  SetPivot(PivotUnder(ScreenSpace::ToScreen(target, target->Position())));
  SetLocalScale(zoomValue, useAnim);
  const Vec3 centre = viewport->TransformPoint(Vec3(0, 0, 0));
  // Close to an edge the target stops short of the middle: the map never shows what lies beyond it, neither on its
  // way there nor by a jump back at the end.
  const Vec3 to = BoundedPosition({centre.x, centre.y, content->Position().z}, zoomScale);
  if (useAnim) {
    Tweens::Move(content, to, duration).SetEase(focusEase).OnKill([self = Ref<TLSSagaMapScroller>(this)] {
      if (self) self->BoundCheck();
    });
  } else {
    content->SetPosition(to);
    BoundCheck();
  }
}

// A trial run: it applies the scale and position, lets BoundCheck correct them, reads the result
// and puts both back. ZoomTo passes the final zoom, since an animated content still has its old
// scale at that moment.
Vec3 TLSSagaMapScroller::BoundedPosition(Vec3 position, Vec3 scale) {
  const auto content = Content();
  const Vec3 wasPosition = content->Position(), wasScale = content->LocalScale();
  content->SetLocalScale(scale);
  content->SetPosition(position);
  BoundCheck();
  const Vec3 bounded = content->Position();
  content->SetLocalScale(wasScale);
  content->SetPosition(wasPosition);
  return bounded;
}

void TLSSagaMapScroller::SetToStartZoomOut() {
  const auto content = Content();
  if (!content) return;
  // The pivot is centred first because the anchored position below places the pivot.
  content->SetPivot({0.5f, 0.5f});
  const float zoom = std::max(START_ZOOM_OUT, LowestZoom());
  zoomScale = {zoom, zoom, 1};
  content->SetLocalScale(zoomScale);
  content->SetAnchoredPosition(START_ZOOM_OUT_POS);
  BoundCheck();
}

// The result is negated because the map moves against the element's offset. An element at x 300
// gives -300; but if the right edge is at 700 and half the view is 500, only 200 is left to
// travel, so the delta is -200 and the edge stops on the border.
Vec2 TLSSagaMapScroller::GetFocusDelta(const Ref<SceneObject>& element, float focusOffset, bool allowOutOfBound) const {
  const auto content = Content();
  if (!element || !content) return Vec2(0);
  const Vec3 at = viewport->InverseTransformPoint(element->Position());
  float x = at.x + focusOffset, y = at.y;
  if (!allowOutOfBound) {
    const Edges edges = EdgesAt(content->AnchoredPosition());
    const Vec2 half = ViewportSize() / 2.0f;
    const float leftBound = edges.left + half.x, rightBound = edges.right - half.x;
    const float bottomBound = edges.bottom + half.y, topBound = edges.top - half.y;
    x = x > rightBound ? rightBound : (x < leftBound ? leftBound : x);
    y = y > topBound ? topBound : (y < bottomBound ? bottomBound : y);
  }
  return {-x, -y};
}

void TLSSagaMapScroller::FocusOnElement(const Ref<SceneObject>& element, float focusOffset, bool allowOutOfBound) {
  if (!element) return;
  Move(GetFocusDelta(element, focusOffset, allowOutOfBound), false);
  // Cleared so that a glide already under way does not carry the map off the element.
  movementDelta = velocity = Vec2(0);
}

Task<> TLSSagaMapScroller::FocusOnElement(Ref<SceneObject> element, float timeToFocus, float focusOffset,
                                          bool allowOutOfBound) {
  // A second timed focus is dropped, not queued, while one is running.
  if (!element || Freeze) co_return;
  const Vec2 delta = GetFocusDelta(element, focusOffset, allowOutOfBound);
  // Short hops take a tenth of a second per ten units, between a tenth and a whole second.
  float duration = timeToFocus;
  // Only the horizontal distance makes a hop short, but the full length sets its time: (30, 40)
  // takes half a second, (90, 400) is capped at one. The requested time is then ignored.
  if (std::abs(delta.x) <= kShortFocusDistance) {
    duration = std::clamp(glm::length(delta) / kShortFocusDistance, kShortestFocus, kLongestShortFocus);
  }
  Freeze = true;
  // Each tick moves the map by the difference from the last one: for a delta of 100, shares 0.2
  // and 0.5 move it by 20 and then 30. The running total is shared so that it survives copies of
  // the callback.
  auto moved = std::make_shared<Vec2>(0);
  const Tween glide = Tweens::Value(this, 0, 1, duration, [this, moved, delta](float share) {
                        const Vec2 now = delta * share;
                        Move(now - *moved, false);
                        movementDelta = velocity = Vec2(0);
                        *moved = now;
                      }).SetEase(focusEase);
  // If the glide is cut short, this still gives the player control back.
  glide.OnKill([this] { Freeze = false; });
  co_await glide;
  Freeze = false;
}

void TLSSagaMapScroller::OnBeginDrag(PointerEvent&) {
  if (Freeze) return;
  isDragging = true;
  // Touching the map stops a glide at once.
  movementDelta = velocity = Vec2(0);
}

void TLSSagaMapScroller::OnDrag(PointerEvent& event) {
  if (Freeze) return;
  const auto canvas = Canvas::RootOf(Owner());
  // Pointer movement comes in pixels and the map moves in canvas units, so at scale factor 2 a
  // drag of 40 pixels moves it by 20.
  const float pixelsPerUnit = canvas && canvas->ScaleFactor() > 0 ? canvas->ScaleFactor() : 1;
  const Vec2 step = glm::clamp(event.delta / pixelsPerUnit, Vec2(-speedClampFactor), Vec2(speedClampFactor));
  // The last step kept here is what the glide starts from when the drag ends.
  movementDelta = step;
  Move(step, true);
}

// Freeze is not tested here, so a drag during which a focus began still ends properly.
void TLSSagaMapScroller::OnEndDrag(PointerEvent&) { isDragging = false; }

// The wheel stands in for the pinch: each notch away from the player zooms in about the pointer.
void TLSSagaMapScroller::OnScroll(PointerEvent& event) {
  if (FreezeZoom || G::popupHandler->HasAnyOpenPopups() || !Content()) return;
  // The pivot goes under the pointer before the zoom changes, so that the point there holds still;
  // zooming out may then uncover an edge, which BoundCheck closes.
  SetPivot(PivotUnder(event.position));
  SetZoomScale(event.scrollDelta.y * kWheelZoomPerNotch);
  BoundCheck();
}

void TLSSagaMapScroller::OnLateUpdate() {
  // A glide or a zoom under way ends within the edges by itself; the view's new size is seen to once it has.
  if (!Freeze && !isDragging && ViewportSize() != fittedViewport) FitToViewport();
  if (isDragging || glm::length(movementDelta) <= kGlideStopLength) return;
  const float dt = Frame::RealDeltaTime();
  // SmoothDamp keeps its own state in velocity between frames, which is why each reset of
  // movementDelta in a drag or focus clears both.
  movementDelta.x = SmoothDamp(movementDelta.x, 0, velocity.x, decelerationTime, dt);
  movementDelta.y = SmoothDamp(movementDelta.y, 0, velocity.y, decelerationTime, dt);
  movementDelta = glm::clamp(movementDelta, Vec2(-kGlideMaxSpeed), Vec2(kGlideMaxSpeed));
  // When both axes are refused the glide ends instead of pushing on against the corner.
  if (!Move(movementDelta, true)) movementDelta = Vec2(0);
}
