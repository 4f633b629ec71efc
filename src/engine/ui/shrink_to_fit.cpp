#include "engine/ui/shrink_to_fit.h"

#include "engine/core/class_registry.h"

REGISTER_CLASS(ShrinkToFit, Component);

void ShrinkToFit::OnLateUpdate() {
  const auto parent = Owner()->Parent();
  if (!parent || parent->Size().x <= 0 || parent->Size().y <= 0) return;
  const Vec2 ratio = parent->Size() / glm::max(Owner()->Size(), 1.0f);
  const Vec3 scale(std::min({ratio.x, ratio.y, maxScale}));
  if (Owner()->LocalScale() != scale) Owner()->SetLocalScale(scale);
}
