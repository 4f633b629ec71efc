// Carries the saga map's pages side by side, scrolls them by drag with a glide or by the mouse wheel, loads a
// neighbour whenever an end of the strip comes near, and stops drawing pages far outside the view. It moves along x
// only.
#pragma once

#include "engine/input/pointer_event.h"
#include "engine/motion/ease.h"
#include "engine/scene/component.h"
#include "meta/saga/saga_map_location_view.h"
#include "meta/saga/saga_view_data.h"

class Canvas;

class SagaMapScroller : public Component,
                        public IBeginDragHandler,
                        public IDragHandler,
                        public IEndDragHandler,
                        public IScrollHandler {
 public:
  static constexpr int LocationStepDown = 1;
  static constexpr int LocationStepUp = 1;
  // A page this close to the view, before scaling, counts as seen, so that its neighbour loads in time.
  static constexpr float kVisibleMargin = 800;

  MEMBER_ENUM(ItemType, None, Location, ComingSoon);
  struct ItemData {
    OptionalRef<Canvas> canvas;
    Ref<SceneObject> Item;
    ItemType type = ItemType::Location;
    int Location = 0;
  };

  float speedClampFactor = 25;
  float wheelStep = 300;  // Map units for a notch of the wheel.
  float decelerationTime = 0.25f;
  OptionalRef<SceneObject> viewport;
  Ease focusEase = Ease::OutQuad;
  bool Freeze = false;

  std::vector<ItemData> items;
  std::vector<int> loadingLocations;
  std::vector<Ref<SagaMapLocationView>> views;
  Signal<Ref<SagaMapLocationView>> OnNewElementAdded;
  int activeLocation = -1;
  ItemType activeType = ItemType::None;
  bool isDragging = false;
  Vec2 movementDelta{0};
  Vec2 velocity{0};

  Task<> SetOpeningLocation(SagaMapWindowViewData viewData);
  void ResetMapScroller();
  Task<> LoadInitialLocation(int initialLocation);
  Task<> LoadNextLocation(int nextLocation);
  Task<> LoadPreviousLocation(int previousLocation);
  bool CanLoadLocation(int location) const;
  Ref<SagaMapLocationView> LoadLocation(int location);
  void SortLocationView();
  Ref<SagaMapLocationView> GetElementView(int location) const;

  bool Move(Vec2 delta, bool needChecking);
  bool CheckIfCanMove(Vec2 delta) const;
  // How far the strip may still move that way (the sign of `direction`) before an end comes inside the view.
  float RoomTowards(float direction) const;
  float FirstItemBound() const;
  float LastItemBound() const;
  float GetFocusDeltaX(const Ref<SceneObject>& element, float focusOffset, bool allowOutOfBound) const;
  void FocusOnElement(const Ref<SceneObject>& element, float focusOffset, bool allowOutOfBound);
  Task<> FocusOnElement(Ref<SceneObject> element, float timeToFocus, float focusOffset, bool allowOutOfBound);
  bool CheckIfElementVisible(const Ref<SceneObject>& element) const;

  void OnBeginDrag(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnEndDrag(PointerEvent& event) override;
  // Down, or right on a wheel that tilts, goes on along the saga.
  void OnScroll(PointerEvent& event) override;

 protected:
  void OnLateUpdate() override;

 private:
  void TrySetNewLocation();
  void SetActiveElement();
  void TrySetElementActiveState();
  void Append(Ref<SagaMapLocationView> view, int location, bool atFront);
  float ViewportWidth() const;
  float ViewportScale() const;

  std::optional<SagaMapLocationVisual> pageRange;  // The pages of the strip's map, as it first opened.
  float wheelLeft = 0;  // What the notches so far still have to move, taken a share at a time.

  FIELDS(speedClampFactor, wheelStep, decelerationTime, viewport, focusEase)
};
