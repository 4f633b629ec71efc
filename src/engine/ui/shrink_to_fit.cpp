/*
 * Works out one uniform scale from the parent's size and the object's own, after telling a row or
 * column layout on the same object where to wrap. Fit does this on every late update, or when
 * called directly. FillingWrapLength only simulates the row's runs, and judges each try with the
 * same ScaleIn that gives the final scale.
 */
#include "engine/ui/shrink_to_fit.h"

#include <ranges>

#include "engine/core/class_registry.h"
#include "engine/ui/layout_group.h"

REGISTER_CLASS(ShrinkToFit, Component);

void ShrinkToFit::OnLateUpdate() { Fit(); }

void ShrinkToFit::Fit() {
  const auto parent = Owner()->Parent();
  if (!parent || parent->Size().x <= 0 || parent->Size().y <= 0) return;
  if (runsToFill) {
    if (const auto row = Owner()->GetComponent<HorizontalLayout>())
      row->SetWrapLength(FillingWrapLength(*row, parent->Size()));
  } else if (minScale > 0) {
    if (const auto column = Owner()->GetComponent<VerticalLayout>()) {
      const Vec4 sides = column->Padding();
      // A run is measured before scaling, hence the division: a parent 600 high with a least scale
      // of 0.5 has room for 1200, less the padding.
      column->SetWrapLength(parent->Size().y / minScale - sides.y - sides.w);
    } else if (const auto row = Owner()->GetComponent<HorizontalLayout>()) {
      const Vec4 sides = row->Padding();
      row->SetWrapLength(parent->Size().x / minScale - sides.x - sides.z);
    }
  }
  const Vec3 scale(ScaleIn(parent->Size(), Owner()->Size()));
  if (Owner()->LocalScale() != scale) Owner()->SetLocalScale(scale);
}

// The runs may stand out beside the parent, but never shrink below the least scale.
float ShrinkToFit::ScaleIn(Vec2 room, Vec2 size) const {
  const Vec2 ratio = room / glm::max(size, 1.0f);
  // The least scale is applied last, so it wins over both the room and maxScale.
  return std::max(std::min({ratio.x, ratio.y, maxScale}), minScale);
}

// Each way of breaking the row is tried, where its first run would end after one of its children, as the row itself
// flows them; of equal scales the fewer runs win.
float ShrinkToFit::FillingWrapLength(const HorizontalLayout& row, Vec2 room) const {
  std::vector<Vec2> sizes;
  for (const auto& child : Owner()->Children()) {
    if (child && LayoutGroup::Governs(*child)) sizes.push_back(child->Size());
  }
  const Vec4 sides = row.Padding();
  const Vec2 margins(sides.x + sides.z, sides.y + sides.w);
  const float gap = row.Gap();
  const auto sizeWhenWrappedAt = [&](float wrapLength) {
    // Starts one run gap short, since each run adds a gap before itself, the first included.
    // Without children the height stays negative until the return raises it to zero.
    Vec2 size(0, -row.RunGap());
    for (size_t first = 0, next = 0; first < sizes.size(); first = next) {
      float length = sizes[first].x, breadth = sizes[first].y;
      for (next = first + 1; next < sizes.size() && (wrapLength <= 0 || length + gap + sizes[next].x <= wrapLength);
           ++next) {
        length += gap + sizes[next].x;
        breadth = std::max(breadth, sizes[next].y);
      }
      size = {std::max(size.x, length), size.y + row.RunGap() + breadth};
    }
    return glm::max(size, 0.0f) + margins;
  };
  std::vector<float> ends;
  for (float end = -gap; const Vec2& size : sizes) ends.push_back(end += gap + size.x);
  float best = 0, bestScale = ScaleIn(room, sizeWhenWrappedAt(0));
  // Goes from the longest wrap length down. Three children of 100 by 100 with both gaps 10,
  // unpadded, in a room of 220 by 220 take about 0.69 as one run, but 1 when wrapped at 210.
  for (const float end : std::views::reverse(ends)) {
    if (const float scale = ScaleIn(room, sizeWhenWrappedAt(end)); scale > bestScale) {
      best = end;
      bestScale = scale;
    }
  }
  return best;
}
