#include "engine/ui/shrink_to_fit.h"

#include "engine/core/class_registry.h"
#include "engine/ui/layout_group.h"

REGISTER_CLASS(ShrinkToFit, Component);

void ShrinkToFit::OnLateUpdate() {
  const auto parent = Owner()->Parent();
  if (!parent || parent->Size().x <= 0 || parent->Size().y <= 0) return;
  if (minScale > 0) {
    if (const auto column = Owner()->GetComponent<VerticalLayout>()) {
      const Vec4 sides = column->Padding();
      column->SetWrapLength(parent->Size().y / minScale - sides.y - sides.w);
    } else if (const auto row = Owner()->GetComponent<HorizontalLayout>()) {
      const Vec4 sides = row->Padding();
      row->SetWrapLength(parent->Size().x / minScale - sides.x - sides.z);
    }
  }
  const Vec2 ratio = parent->Size() / glm::max(Owner()->Size(), 1.0f);
  // The runs may stand out beside the parent, but never shrink below the least scale.
  const Vec3 scale(std::max(std::min({ratio.x, ratio.y, maxScale}), minScale));
  if (Owner()->LocalScale() != scale) Owner()->SetLocalScale(scale);
}
