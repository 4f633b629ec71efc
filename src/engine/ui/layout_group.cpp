#include "engine/ui/layout_group.h"

#include "engine/core/not_built.h"

void LayoutGroup::SetGap(float value) { NOT_BUILT(); }

auto LayoutGroup::Padding() const -> Vec4 {
  NOT_BUILT();
  return {};
}

void LayoutGroup::SetPadding(Vec4 value) { NOT_BUILT(); }

void LayoutGroup::SetAlignment(Alignment value) { NOT_BUILT(); }

void LayoutGroup::Arrange(const LayoutLimits& limits) { NOT_BUILT(); }

bool LayoutGroup::IsOutdated() const {
  NOT_BUILT();
  return {};
}

void LayoutGroup::OnEnabled() { NOT_BUILT(); }

void LayoutGroup::OnDisabled() { NOT_BUILT(); }

auto LayoutGroup::CollectItems() const -> std::vector<Item> {
  NOT_BUILT();
  return {};
}

auto LayoutGroup::Fingerprint() const -> size_t {
  NOT_BUILT();
  return {};
}

auto LinearLayout::Flow(std::vector<Item>& items, const LayoutLimits& room) -> Vec2 {
  NOT_BUILT();
  return {};
}

void GridLayout::SetCellSize(Vec2 value) { NOT_BUILT(); }

void GridLayout::SetColumns(int value) { NOT_BUILT(); }

auto GridLayout::Flow(std::vector<Item>& items, const LayoutLimits& room) -> Vec2 {
  NOT_BUILT();
  return {};
}
