#include "meta/saga/saga_map_scroller.h"

#include "app/g.h"
#include "assets/asset_manager.h"
#include "engine/core/class_registry.h"
#include "engine/core/frame.h"
#include "engine/core/math.h"
#include "engine/motion/tweens.h"
#include "engine/ui/canvas.h"
#include "meta/saga/saga_map_service.h"

REGISTER_CLASS(SagaMapScroller, Component);

namespace {

constexpr float kGlideStopLength = 0.5f;
constexpr float kGlideMaxSpeed = 100;
constexpr float kWheelFollowRate = 12;  // The share of the wheel's move taken each second, as in a scroll list.
constexpr float kShortFocusDistance = 100;
constexpr float kShortestFocus = 0.1f;

float X(const Ref<SceneObject>& item) { return item->AnchoredPosition().x; }
float Width(const Ref<SceneObject>& item) { return item->Size().x; }
float LeftEdge(const Ref<SceneObject>& item) { return X(item) - Width(item) / 2; }
float RightEdge(const Ref<SceneObject>& item) { return X(item) + Width(item) / 2; }

}  // namespace

float SagaMapScroller::ViewportWidth() const { return viewport ? viewport->Size().x : 0; }
float SagaMapScroller::ViewportScale() const { return viewport ? viewport->LocalScale().x : 1; }

Task<> SagaMapScroller::SetOpeningLocation(SagaMapWindowViewData viewData) {
  const int location = viewData.Location;
  activeLocation = -1;
  // The strip keeps the map of its first page until it is emptied: a trip to another map names the new map before
  // the old one has gone, and the pages still to come of the old one are in its own bundle alone.
  if (items.empty()) pageRange = G::sagaMapService->GetCurrentMapLocationVisual();
  co_await LoadInitialLocation(location);
  co_await LoadPreviousLocation(location - LocationStepDown);
  co_await LoadNextLocation(location + LocationStepUp);
}

void SagaMapScroller::ResetMapScroller() {
  for (const auto& view : views) {
    if (view) Destroy(view->Owner());
  }
  views.clear();
  items.clear();
  loadingLocations.clear();
  pageRange.reset();
}

bool SagaMapScroller::CanLoadLocation(int location) const {
  return pageRange && pageRange->Min <= location && location <= pageRange->Max &&
         std::ranges::find(loadingLocations, location) == loadingLocations.end();
}

Ref<SagaMapLocationView> SagaMapScroller::LoadLocation(int location) {
  const std::string name = fmt::format("location_land_{}", location);
  // Marked first, so that a page missing from the bundle is not asked for again and again.
  loadingLocations.push_back(location);
  return G::asset->GetCloneSagaMapPrefab(name, viewport ? Ref<SceneObject>(viewport) : Owner());
}

void SagaMapScroller::Append(Ref<SagaMapLocationView> view, int location, bool atFront) {
  ItemData item{view->Owner()->GetComponent<Canvas>(), view->LocationTransform, ItemType::Location, location};
  if (atFront) {
    views.insert(views.begin(), view);
    items.insert(items.begin(), item);
  } else {
    views.push_back(view);
    items.push_back(item);
  }
  SortLocationView();
  OnNewElementAdded(view);
}

Task<> SagaMapScroller::LoadInitialLocation(int initialLocation) {
  if (!CanLoadLocation(initialLocation)) co_return;
  if (const auto view = LoadLocation(initialLocation)) Append(view, initialLocation, false);
}

Task<> SagaMapScroller::LoadNextLocation(int nextLocation) {
  if (!CanLoadLocation(nextLocation) || items.empty()) co_return;
  const auto view = LoadLocation(nextLocation);
  if (!view) co_return;
  const Ref<SceneObject> last = items.back().Item;
  if (!last) co_return;
  const Ref<SceneObject> page = view->LocationTransform;
  page->SetAnchoredPosition({RightEdge(last) + Width(page) / 2, 0});
  Append(view, nextLocation, false);
}

Task<> SagaMapScroller::LoadPreviousLocation(int previousLocation) {
  if (!CanLoadLocation(previousLocation) || views.empty()) co_return;
  const auto view = LoadLocation(previousLocation);
  if (!view) co_return;
  const Ref<SceneObject> first = views.front()->LocationTransform;
  const Ref<SceneObject> page = view->LocationTransform;
  page->SetAnchoredPosition({LeftEdge(first) - Width(page) / 2, 0});
  Append(view, previousLocation, true);
}

// The leftmost page draws last, above its right neighbour, so that what hangs over its right edge stays in view.
void SagaMapScroller::SortLocationView() {
  const int count = static_cast<int>(views.size());
  for (int i = 0; i < count; ++i) {
    if (views[i]) views[i]->Owner()->SetSiblingIndex(count - 1 - i);
  }
}

Ref<SagaMapLocationView> SagaMapScroller::GetElementView(int location) const {
  for (const auto& view : views) {
    if (view && view->LocationIndex == location) return view;
  }
  return nullptr;
}

bool SagaMapScroller::Move(Vec2 delta, bool needChecking) {
  const bool canMove = CheckIfCanMove(delta);
  if (needChecking && !canMove) return false;
  // By index: a page that loads during the move joins the list.
  for (size_t i = 0; i < items.size(); ++i) {
    if (const auto& item = items[i].Item) item->SetAnchoredPosition(item->AnchoredPosition() + Vec2(delta.x, 0));
  }
  TrySetNewLocation();
  SetActiveElement();
  TrySetElementActiveState();
  return true;
}

// A move is allowed whole or refused whole, so the strip never ends with a gap at either edge.
bool SagaMapScroller::CheckIfCanMove(Vec2 delta) const {
  if (items.empty()) return false;
  const float halfWidth = ViewportWidth() / 2;
  if (delta.x > 0) {
    const auto& first = items.front().Item;
    return first && (delta.x + LeftEdge(first)) * ViewportScale() * first->LocalScale().x < -halfWidth;
  }
  const auto& last = items.back().Item;
  return last && (delta.x + RightEdge(last)) * ViewportScale() > halfWidth;
}

float SagaMapScroller::RoomTowards(float direction) const {
  if (items.empty()) return 0;
  const float halfWidth = ViewportWidth() / 2;
  if (direction > 0) {
    const auto& first = items.front().Item;
    const float scale = first ? ViewportScale() * first->LocalScale().x : 0;
    return scale > 0 ? std::max(0.0f, -halfWidth / scale - LeftEdge(first)) : 0;
  }
  const auto& last = items.back().Item;
  return last && ViewportScale() > 0 ? std::max(0.0f, RightEdge(last) - halfWidth / ViewportScale()) : 0;
}

float SagaMapScroller::FirstItemBound() const {
  return items.empty() || !items.front().Item ? 0 : LeftEdge(items.front().Item) + ViewportWidth() / 2;
}

float SagaMapScroller::LastItemBound() const {
  return items.empty() || !items.back().Item ? 0 : RightEdge(items.back().Item) - ViewportWidth() / 2;
}

float SagaMapScroller::GetFocusDeltaX(const Ref<SceneObject>& element, float focusOffset, bool allowOutOfBound) const {
  if (!element || !viewport) return 0;
  float x = viewport->InverseTransformPoint(element->Position()).x;
  if (x == 0) return 0;
  const float first = FirstItemBound();
  const float last = LastItemBound();
  if (first > last) return 0;
  x += focusOffset;
  if (!allowOutOfBound) x = std::clamp(x, first, last);
  return -x;
}

void SagaMapScroller::FocusOnElement(const Ref<SceneObject>& element, float focusOffset, bool allowOutOfBound) {
  if (!element) return;
  Move({GetFocusDeltaX(element, focusOffset, allowOutOfBound), 0}, false);
  movementDelta = velocity = Vec2(0);
}

Task<> SagaMapScroller::FocusOnElement(Ref<SceneObject> element, float timeToFocus, float focusOffset,
                                       bool allowOutOfBound) {
  if (!element || Freeze) co_return;
  const float distance = GetFocusDeltaX(element, focusOffset, allowOutOfBound);
  // Short hops take a tenth of a second per hundred units, and never less than a tenth.
  float duration = timeToFocus;
  if (std::abs(distance) <= kShortFocusDistance) {
    duration = distance == 0 ? kShortestFocus : std::max(distance / kShortFocusDistance, kShortestFocus);
  }
  Freeze = true;
  auto moved = std::make_shared<float>(0);
  const Tween glide = Tweens::Value(this, 0, distance, duration, [this, moved](float value) {
                        Move({value - *moved, 0}, false);
                        movementDelta = velocity = Vec2(0);
                        *moved = value;
                      }).SetEase(focusEase);
  // A scroller destroyed mid-glide kills the tween; the flag must not outlive it.
  glide.OnKill([this] { Freeze = false; });
  co_await glide;
  Freeze = false;
}

void SagaMapScroller::TrySetNewLocation() {
  if (views.empty()) return;
  const auto first = views.front();
  const auto last = views.back();
  if (first && CheckIfElementVisible(first->LocationTransform)) {
    Detach(LoadPreviousLocation(first->LocationIndex - 1));
  } else if (last && CheckIfElementVisible(last->LocationTransform)) {
    Detach(LoadNextLocation(last->LocationIndex + 1));
  }
}

bool SagaMapScroller::CheckIfElementVisible(const Ref<SceneObject>& element) const {
  if (!element) return false;
  return (std::abs(X(element)) - Width(element) / 2 - kVisibleMargin) * ViewportScale() < ViewportWidth() / 2;
}

void SagaMapScroller::SetActiveElement() {
  activeLocation = -1;
  activeType = ItemType::None;
  float nearest = std::numeric_limits<float>::max();
  for (const auto& item : items) {
    if (!item.Item || std::abs(X(item.Item)) >= nearest) continue;
    nearest = std::abs(X(item.Item));
    activeLocation = item.Location;
    activeType = item.type;
  }
}

void SagaMapScroller::TrySetElementActiveState() {
  for (size_t i = 0; i < items.size(); ++i) {
    const ItemData& item = items[i];
    if (item.canvas && item.Item) item.canvas->SetEnabled(CheckIfElementVisible(item.Item));
  }
}

void SagaMapScroller::OnBeginDrag(PointerEvent&) {
  if (Freeze) return;
  isDragging = true;
  movementDelta = velocity = Vec2(0);
}

void SagaMapScroller::OnDrag(PointerEvent& event) {
  if (Freeze) return;
  // Pixels to the map's own units, so that a drag feels the same on every screen.
  const auto canvas = Canvas::RootOf(Owner());
  const float pixelsPerUnit = canvas && canvas->ScaleFactor() > 0 ? canvas->ScaleFactor() : 1;
  const float step = std::clamp(event.delta.x / pixelsPerUnit, -speedClampFactor, speedClampFactor);
  movementDelta = {step, 0};
  Move(movementDelta, true);
}

void SagaMapScroller::OnEndDrag(PointerEvent&) { isDragging = false; }

void SagaMapScroller::OnScroll(PointerEvent& event) {
  if (Freeze) return;
  movementDelta = velocity = Vec2(0);
  wheelLeft += (event.scrollDelta.y - event.scrollDelta.x) * wheelStep;
}

// The glide after a release: one smoothed step a frame, not scaled by the frame time.
void SagaMapScroller::OnLateUpdate() {
  if (wheelLeft != 0 && !isDragging && !Freeze) {
    // Notches that would carry the strip past its end take it to the end and stop there.
    const float share =
        std::abs(wheelLeft) < 1 ? wheelLeft : wheelLeft * Clamp01(Frame::RealDeltaTime() * kWheelFollowRate);
    const float room = RoomTowards(share);
    const float step = std::copysign(std::min(std::abs(share), room), share);
    if (step != 0) Move({step, 0}, false);
    // At the end, unless the move has loaded a page beyond it.
    wheelLeft = step != share && RoomTowards(share) < 1 ? 0 : wheelLeft - step;
  }
  if (isDragging || glm::length(movementDelta) <= kGlideStopLength) return;
  movementDelta.x = SmoothDamp(movementDelta.x, 0, velocity.x, decelerationTime, Frame::RealDeltaTime());
  movementDelta.x = std::clamp(movementDelta.x, -kGlideMaxSpeed, kGlideMaxSpeed);
  if (!Move(movementDelta, true)) movementDelta = Vec2(0);
}
