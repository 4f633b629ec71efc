// Moves and zooms the event spa's one map: a drag with a glide, a zoom between two limits (the mouse wheel stands in
// for the pinch), a focus that brings an element to the middle within the map's edges, and a zoom about an element.
// The map always covers its viewport, also after the screen changes its size: on a squarer screen the widest zoom is
// as wide as still fills the view.
#pragma once

#include "engine/core/signal.h"
#include "engine/core/task.h"
#include "engine/input/pointer_event.h"
#include "engine/motion/ease.h"
#include "engine/scene/component.h"

class SagaMapLocationView;

class TLSSagaMapScroller : public Component,
                           public IBeginDragHandler,
                           public IDragHandler,
                           public IEndDragHandler,
                           public IScrollHandler {
 public:
  static constexpr const char* kLocationTemplate = "location_land_tls";
  static constexpr float START_ZOOM_OUT = 0.5f;
  static constexpr Vec2 START_ZOOM_OUT_POS{-85, 150};
  static constexpr float kWheelZoomPerNotch = 0.1f;

  float speedClampFactor = 25;
  float decelerationTime = 0.25f;
  Ref<SceneObject> viewport;
  Ease focusEase = Ease::InOutSine;
  bool Freeze = false;
  bool FreezeZoom = false;
  OptionalRef<SagaMapLocationView> locationView;
  Signal<Ref<SagaMapLocationView>> OnNewElementAdded;
  bool isDragging = false;
  Vec2 movementDelta{0};
  Vec2 velocity{0};
  Vec3 zoomScale{1, 1, 1};
  float maxZoomScale = 1.4f;
  float minZoomScale = 0.5f;
  float defaultZoomScale = 1;
  bool isZooming = false;
  float modZoom = 0.002f;
  FIELDS(speedClampFactor, decelerationTime, viewport, focusEase, maxZoomScale, minZoomScale, defaultZoomScale, modZoom)

  Task<> SetOpeningLocation();
  // Clones the map without a wait, so that whoever listens has the pins at once.
  void LoadInitialLocation();
  void ResetMapScroller();
  bool Move(Vec2 delta, bool needChecking);
  bool CheckIfCanMoveHorizontal(Vec2 delta) const;
  bool CheckIfCanMoveVertical(Vec2 delta) const;
  void BoundCheck();
  void SetZoomScale(float value);
  void SetLocalScale(float value, bool animate);
  // About the pointer, as a pinch's middle would be.
  void SetPivot();
  void SetPivot(Vec2 pivot);
  void ZoomTo(Ref<SceneObject> target, float zoomValue, float duration, bool useAnim);
  void SetToStartZoomOut();
  Vec2 GetFocusDelta(const Ref<SceneObject>& element, float focusOffset, bool allowOutOfBound) const;
  void FocusOnElement(const Ref<SceneObject>& element, float focusOffset, bool allowOutOfBound);
  Task<> FocusOnElement(Ref<SceneObject> element, float timeToFocus, float focusOffset, bool allowOutOfBound);

  void OnBeginDrag(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnEndDrag(PointerEvent& event) override;
  void OnScroll(PointerEvent& event) override;

 protected:
  void OnLateUpdate() override;

 private:
  struct Edges {
    float left, right, bottom, top;
  };
  Ref<SceneObject> Content() const;
  Edges EdgesAt(Vec2 anchored) const;
  Vec2 ViewportSize() const;
  // The lower zoom limit, raised where the map at that zoom would be shorter or narrower than the view.
  float LowestZoom() const;
  float Bounded(float zoom) const { return std::max(std::min(zoom, maxZoomScale), LowestZoom()); }
  // Keeps the map over the view once the view has changed its size.
  void FitToViewport();
  // Where the content, at this scale, would stand at a world position once kept to the edges; it is not moved.
  Vec3 BoundedPosition(Vec3 position, Vec3 scale);

  Vec2 fittedViewport{0};  // The view's size when the map was last kept to its edges.
  Vec2 PivotUnder(Vec2 screenPoint) const;
};
