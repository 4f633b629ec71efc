#include "engine/ui/scroll_view.h"

#include "engine/core/not_built.h"

auto ScrollView::NormalizedPosition() const -> Vec2 {
  NOT_BUILT();
  return {};
}

void ScrollView::SetNormalizedPosition(Vec2 position) { NOT_BUILT(); }

void ScrollView::ScrollTo(const Ref<SceneObject>& item) { NOT_BUILT(); }

void ScrollView::StopMovement() { NOT_BUILT(); }

void ScrollView::OnPotentialDrag(PointerEvent& event) { NOT_BUILT(); }

void ScrollView::OnBeginDrag(PointerEvent& event) { NOT_BUILT(); }

void ScrollView::OnDrag(PointerEvent& event) { NOT_BUILT(); }

void ScrollView::OnEndDrag(PointerEvent& event) { NOT_BUILT(); }

void ScrollView::OnScroll(PointerEvent& event) { NOT_BUILT(); }

void ScrollView::OnLateUpdate() { NOT_BUILT(); }

void ScrollView::OnDisabled() { NOT_BUILT(); }

auto ScrollView::ContentBounds() const -> Rect {
  NOT_BUILT();
  return {};
}

auto ScrollView::Overshoot(Vec2 move) const -> Vec2 {
  NOT_BUILT();
  return {};
}

void ScrollView::ScrollAxisTo(int axis, float position) { NOT_BUILT(); }

void ScrollView::Coast(float seconds) { NOT_BUILT(); }

void ScrollView::ReportChange() { NOT_BUILT(); }
