/*
 * Lays out the children that a group governs. Arrange works out the room inside the padding, Flow
 * measures the items and gives each a corner counted right and down from the content's top left,
 * and Arrange then sizes the group and moves the children. Nested groups are measured through
 * Layout::Arrange, so one call carries down the tree. A fingerprint taken at the end shows later
 * whether sizes or children changed without a setter marking the group dirty.
 */
#include "engine/ui/layout_group.h"

#include <bit>

#include "engine/core/class_registry.h"
#include "engine/ui/layout_element.h"

REGISTER_CLASS(LayoutGroup, Component);
REGISTER_CLASS(LinearLayout, LayoutGroup);
REGISTER_CLASS(HorizontalLayout, LinearLayout);
REGISTER_CLASS(VerticalLayout, LinearLayout);
REGISTER_CLASS(GridLayout, LayoutGroup);

namespace {

// Items are placed right and down from the top left.
Vec2 FractionFromTopLeft(Alignment alignment) { return {FractionOf(alignment).x, 1 - FractionOf(alignment).y}; }

}  // namespace

// The `|=` keeps an earlier mark when the value stays the same.
void LayoutGroup::SetGap(float value) { dirty_ |= std::exchange(gap, value) != value; }
void LayoutGroup::SetAlignment(Alignment value) { dirty_ |= std::exchange(align, value) != value; }

Vec4 LayoutGroup::Padding() const {
  if (padding.empty()) return Vec4(0);
  // The order is left, bottom, right, top, and a short list repeats: {10, 4} gives 10 at the left
  // and right, 4 at the bottom and top.
  const auto side = [this](size_t index) { return padding[index % padding.size()]; };
  return {side(0), side(1), side(2), side(3)};
}

void LayoutGroup::SetPadding(Vec4 value) {
  padding = {value.x, value.y, value.z, value.w};
  Invalidate();
}

bool LayoutGroup::Governs(const SceneObject& child) {
  // A child stretched on both axes follows the group's rectangle by itself and takes no place in
  // the flow.
  if (!child.ActiveSelf() || (Layout::Stretches(child, 0) && Layout::Stretches(child, 1))) return false;
  const auto element = child.GetComponent<LayoutElement>();
  return !element || !element->IgnoreLayout();
}

// Measuring resizes the child for real, so its limits must be set beforehand.
void LayoutGroup::Item::Measure() {
  Layout::Arrange(*object, limits);
  size = object->Size();
}

std::vector<LayoutGroup::Item> LayoutGroup::CollectItems() const {
  std::vector<Item> items;
  for (const auto& child : Owner()->Children()) {
    if (!child || !Governs(*child)) continue;
    Item& item = items.emplace_back(Item{child.Get()});
    if (const auto element = child->GetComponent<LayoutElement>()) {
      item.flexible = element->Flexible();
      if (element->PreferredWidth() >= 0) item.limits.size[0] = element->PreferredWidth();
      if (element->PreferredHeight() >= 0) item.limits.size[1] = element->PreferredHeight();
    }
  }
  if (reverse) std::ranges::reverse(items);
  return items;
}

void LayoutGroup::Arrange(const LayoutLimits& limits) {
  SceneObject& owner = *Owner();
  fit = Layout::Resolve(fit, owner);
  const Vec4 sides = Padding();
  const Vec2 margins(sides.x + sides.z, sides.y + sides.w);

  Vec2 size = limits.SizeOr(owner.Size());
  LayoutLimits room;
  for (const int axis : {0, 1}) {
    // Room is fixed where the parent imposes a size or the group doesn't fit its content;
    // elsewhere it stays empty and the content decides.
    if (limits.size[axis] || !Layout::Fits(fit, axis)) room.size[axis] = size[axis] - margins[axis];
  }
  room.maxWidth = room.size[0].value_or(limits.maxWidth - margins.x);

  std::vector<Item> items = CollectItems();
  const Vec2 content = Flow(items, room);
  preferredSize_ = content + margins;
  for (const int axis : {0, 1}) {
    if (!room.size[axis]) size[axis] = std::max(preferredSize_[axis], minSize[axis]);
  }
  // The group is resized before its rectangle is read and its children are placed, since both
  // follow its size.
  Layout::Resize(owner, size);

  // Alignment shares out the space left over: with 40 spare, centred content moves 20 further in.
  // Content that is too large makes this negative and runs over the edge instead.
  const Vec2 start = Vec2(sides.x, sides.w) + (size - preferredSize_) * FractionFromTopLeft(align);
  const Rect rect = owner.LocalRect();
  for (const Item& item : items) {
    Layout::Resize(*item.object, item.size);  // One with stretching anchors has just changed with the group.
    // Corners count down from the top while y runs up: a top of 50, a start of 10 and a height of
    // 20 put the bottom at 20, and a centred pivot at 30.
    const Vec2 bottomLeft(rect.min.x + start.x + item.corner.x, rect.max.y - start.y - item.corner.y - item.size.y);
    const Vec3 position(bottomLeft + item.size * item.object->Pivot(), item.object->LocalPosition().z);
    if (position != item.object->LocalPosition()) item.object->SetLocalPosition(position);
  }
  // Taken after all the resizing, or the group's own changes would make it look outdated.
  fingerprint_ = Fingerprint();
  dirty_ = false;
}

// Positions are left out, so a child may be tweened about until something else changes.
size_t LayoutGroup::Fingerprint() const {
  static constexpr size_t kPrime = 0x100000001B3;
  size_t hash = 1;
  const auto mix = [&hash](const SceneObject& object) {
    // Addresses mixed in order catch children that are added, removed, hidden or reordered, and
    // the bits of their sizes catch resizing.
    hash = (hash ^ reinterpret_cast<size_t>(&object)) * kPrime;
    for (const int axis : {0, 1}) hash = (hash ^ std::bit_cast<uint32_t>(object.Size()[axis])) * kPrime;
    hash ^= hash >> 29;
  };
  const Ref<SceneObject> owner = Owner();
  mix(*owner);
  for (const auto& child : owner->Children()) {
    if (child->ActiveSelf()) mix(*child);
  }
  return hash;
}

bool LayoutGroup::IsOutdated() const { return fingerprint_ != Fingerprint(); }

void LayoutGroup::OnEnabled() {
  // Auto is settled before the first arrangement gives the object a size, which would then pass
  // for one from its template.
  fit = Layout::Resolve(fit, *Owner());
  Invalidate();
  Layout::Register(this);
}

void LayoutGroup::OnDisabled() { Layout::Unregister(this); }

bool LinearLayout::IsStretched(const Item& item) const { return stretch || Layout::Stretches(*item.object, 1 - axis_); }

float LinearLayout::LengthOf(std::span<const Item> items) const {
  // Starts one gap short because each item adds one: three items of 50 with a gap of 10 make -10 +
  // 180 = 170.
  float length = items.empty() ? 0 : -gap;
  for (const Item& item : items) length += item.size[axis_] + gap;
  return length;
}

// Flexible items take up what is left. A row without any that is too long squeezes its widest label or group.
void LinearLayout::ShareLength(std::vector<Item>& items, const LayoutLimits& room) const {
  float shares = 0;
  float spare = room.size[axis_].value_or(axis_ == 0 ? room.maxWidth : 0) - LengthOf(items);
  for (const Item& item : items) {
    shares += item.flexible;
    // Flexible items give back their measured length before the split. In a room of 300 without
    // gaps, a fixed 100 and two flexible items of 20 leave 160 + 40 = 200, which shares of 1 and 3
    // split into 50 and 150.
    if (item.flexible > 0) spare += item.size[axis_];
  }
  if (shares > 0 && room.size[axis_]) {
    for (Item& item : items) {
      if (item.flexible <= 0) continue;
      item.limits.size[axis_] = std::max(spare, 0.0f) * item.flexible / shares;
      item.Measure();
    }
  } else if (axis_ == 0 && spare < 0 && !items.empty()) {
    Item& widest = *std::ranges::max_element(
        items, {}, [](const Item& item) { return item.object->GetComponent<LayoutDriver>() ? item.size.x : 0; });
    // Never squeezed below a third: at 90 wide with 80 too much it gets 30, not 10, and the row
    // still runs over.
    widest.limits.maxWidth = std::max(widest.size.x + spare, widest.size.x / 3);
    widest.Measure();
  }
}

void LinearLayout::SetWrapLength(float value) { dirty_ |= std::exchange(wrapLength, value) != value; }

Vec2 LinearLayout::Flow(std::vector<Item>& items, const LayoutLimits& room) {
  const int across = 1 - axis_;
  for (Item& item : items) {
    if (Layout::Stretches(*item.object, axis_) && item.flexible <= 0) item.flexible = 1;
    // A stretched item's present size only echoes the group's, so it is measured from 0 and grows
    // by its share, or across the run to the room or the run's breadth.
    if (Layout::Stretches(*item.object, axis_)) item.limits.size[axis_] = 0;
    if (Layout::Stretches(*item.object, across)) item.limits.size[across] = 0;
    if (IsStretched(item) && room.size[across]) item.limits.size[across] = room.size[across];
    item.limits.maxWidth = room.maxWidth;
    item.Measure();
  }
  ShareLength(items, room);

  // The runs: each starts where the one before would have grown past the wrap length.
  std::vector<std::span<Item>> runs;
  // Each run takes its first item whatever its length, so the loop moves on. With a wrap length of
  // 100 and a gap of 10, three items of 40 reach 40, 90, then 140, and split into two and one.
  for (size_t first = 0, next = 0; first < items.size(); first = next) {
    float length = items[first].size[axis_];
    for (next = first + 1; next < items.size(); ++next) {
      length += gap + items[next].size[axis_];
      if (wrapLength > 0 && length > wrapLength) break;
    }
    runs.emplace_back(items.data() + first, next - first);
  }

  const float between = runGap >= 0 ? runGap : gap;
  std::vector<float> breadths;
  float longest = 0, total = runs.empty() ? 0 : -between;
  for (const std::span<Item> run : runs) {
    float breadth = 0;
    for (const Item& item : run) breadth = std::max(breadth, item.size[across]);
    breadths.push_back(breadth);
    total += breadth + between;
  }
  // Runs after the first go away from the side the object is pinned by.
  const Vec2 pin = Owner()->Pivot();
  // A column with its pivot right of the middle adds runs leftwards, and a row with its pivot
  // below the middle adds them upwards.
  const bool backwards = (across == 0 ? pin.x : 1 - pin.y) > 0.5f;
  float longestRun = 0;
  for (const std::span<Item> run : runs) longestRun = std::max(longestRun, LengthOf(run));
  float offset = 0;
  for (size_t index = 0; index < runs.size(); ++index) {
    const float breadth = breadths[index];
    // Two runs of 30 with 10 between total 70: backwards, the first starts at 40 and the second at
    // 0.
    const float start = backwards ? total - offset - breadth : offset;
    float along = centerRuns ? (longestRun - LengthOf(runs[index])) / 2 : 0;
    for (Item& item : runs[index]) {
      // Without fixed room across, a stretched item can only be measured at its final size now
      // that the run's breadth is known.
      if (IsStretched(item) && !room.size[across]) {
        item.limits.size[across] = breadth;
        item.Measure();
      }
      item.corner[axis_] = along;
      item.corner[across] = start + (breadth - item.size[across]) * FractionFromTopLeft(align)[across];
      along += item.size[axis_] + gap;
    }
    longest = std::max(longest, LengthOf(runs[index]));
    offset += breadth + between;
  }
  total = std::max(total, 0.0f);
  return axis_ == 0 ? Vec2(longest, total) : Vec2(total, longest);
}

void GridLayout::SetCellSize(Vec2 value) { dirty_ |= std::exchange(cellSize, value) != value; }
void GridLayout::SetColumns(int value) { dirty_ |= std::exchange(columns, value) != value; }

Vec2 GridLayout::Flow(std::vector<Item>& items, const LayoutLimits& room) {
  if (items.empty()) return Vec2(0);
  Vec2 cell(0);
  for (Item& item : items) {
    // One side above 0 is enough to impose both, so a side left at 0 makes cells of no size that
    // way. At 0 by 0 the largest item sets the cell.
    if (cellSize != Vec2(0)) item.limits.size = {cellSize.x, cellSize.y};
    item.Measure();
    cell = glm::max(cell, item.size);
  }

  const int count = static_cast<int>(items.size());
  const Vec2 pitch = cell + gap;
  // The last column needs no gap after it, hence the added one: a width of 320 with cells of 100
  // and a gap of 10 gives 330 / 110 = 3.
  const int across = std::clamp(columns > 0 ? columns : FloorToInt((room.maxWidth + gap) / pitch.x), 1, count);
  for (int index = 0; index < count; ++index) {
    const int row = index / across;
    // Seven items in three columns leave the last row two short, which shifts it by one column
    // when centred and by two when aligned right.
    const int missing = across - std::min(across, count - row * across);  // The last row is aligned like the grid.
    const float column = index % across + missing * FractionOf(align).x;
    items[index].corner = Vec2(column, row) * pitch + (cell - items[index].size) / 2.0f;
  }
  // Rows round up, (7 + 2) / 3 = 3 for those seven, and the gap after the last row and column is
  // taken off.
  return Vec2(across, (count + across - 1) / across) * pitch - gap;
}
