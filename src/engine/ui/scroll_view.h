// A content that the player drags or wheels behind a viewport, with inertia and elastic ends.
#pragma once

#include "engine/input/pointer_event.h"
#include "engine/scene/component.h"

ENUM(ScrollMovement, Elastic, Clamped, Unrestricted);

class ScrollView : public Component,
                   public IPotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  Ref<SceneObject> content;
  Ref<SceneObject> viewport;
  bool horizontal = false;
  bool vertical = true;
  ScrollMovement movementType = ScrollMovement::Elastic;
  float elasticity = 0.1f;  // Seconds to spring back.
  bool inertia = true;
  float decelerationRate = 0.135f;  // The share of the speed left after a second.
  float scrollSensitivity = 140;    // Units for a notch of the wheel.
  Vec2 velocity{0};
  // With the normalized position, late in each frame in which the content moved or changed size.
  Signal<Vec2> onValueChanged;

  // 0 shows the content's left or bottom end, and 1 its right or top end.
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);
  float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
  void SetHorizontalNormalizedPosition(float position) { ScrollAxisTo(0, position); }
  float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
  void SetVerticalNormalizedPosition(float position) { ScrollAxisTo(1, position); }
  // Centres a descendant of the content, as far as the ends allow.
  void ScrollTo(const Ref<SceneObject>& item);
  void StopMovement();
  bool IsDragging() const { return dragging_; }

  void OnPotentialDrag(PointerEvent& event) override;
  void OnBeginDrag(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnEndDrag(PointerEvent& event) override;
  void OnScroll(PointerEvent& event) override;

 protected:
  void OnLateUpdate() override;
  void OnDisabled() override;

  // Where the content was when the drag began. Whoever shifts the content under the finger shifts this too.
  Vec2 contentStartPosition{0};

 private:
  Vec2 Axes() const { return {horizontal, vertical}; }
  Rect ContentBounds() const;
  Vec2 Overshoot(Vec2 move) const;
  void ScrollAxisTo(int axis, float position);
  bool HandOverDrag(PointerEvent& event);
  void MoveContent(Vec2 move);
  void Coast(float seconds);
  void ReportChange();

  bool dragging_ = false;
  Vec2 dragStart_{0};
  Vec2 wheelLeft_{0};
  Vec2 lastPosition_{0};
  Rect lastBounds_;
  FIELDS(content, viewport, horizontal, vertical, movementType, elasticity, inertia, decelerationRate,
         scrollSensitivity)
};
