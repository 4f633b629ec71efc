// Places its object's active children in a column, a row or a grid, and can take the size that they need.
// A child anchored to fill the group is a background, and is left alone.
#pragma once

#include <span>

#include "engine/ui/layout.h"

class LayoutGroup : public Component, public LayoutDriver {
 public:
  float Gap() const { return gap; }
  void SetGap(float value);
  // Left, bottom, right, top.
  Vec4 Padding() const;
  void SetPadding(Vec4 value);
  void SetAlignment(Alignment value);
  // What the children and the padding took up when last laid out.
  Vec2 PreferredSize() const { return preferredSize_; }

  void Arrange(const LayoutLimits& limits) final;
  // Whether the object is one that a group would place.
  static bool Governs(const SceneObject& child);

 protected:
  struct Item {
    void Measure();

    SceneObject* object;
    float flexible = 0;
    LayoutLimits limits;
    Vec2 size;
    Vec2 corner;  // Its top left, measured right and down from the top left of the content.
  };

  // Sizes the items and gives each its corner; returns the size of the content. `room` is inside the padding.
  virtual Vec2 Flow(std::vector<Item>& items, const LayoutLimits& room) = 0;
  bool IsOutdated() const final;
  void OnEnabled() override;
  void OnDisabled() override;

  float gap = 0;
  Alignment align = Alignment::Center;

 private:
  std::vector<Item> CollectItems() const;
  size_t Fingerprint() const;

  std::vector<float> padding;  // One number, two (sides, ends) or all four.
  bool reverse = false;
  Fit fit = Fit::Auto;
  Vec2 minSize{0};
  Vec2 preferredSize_{0};
  size_t fingerprint_ = 0;
  FIELDS(gap, align, padding, reverse, fit, minSize)
};

// A row or a column. Given a wrap length, it flows into further runs beside the first whenever it would grow longer:
// away from the side its object is pinned by, so that a column held at the right edge grows to the left.
class LinearLayout : public LayoutGroup {
 public:
  void SetWrapLength(float value);
  float RunGap() const { return runGap >= 0 ? runGap : gap; }

 protected:
  explicit LinearLayout(int axis) : axis_(axis) {}
  Vec2 Flow(std::vector<Item>& items, const LayoutLimits& room) override;

 private:
  bool IsStretched(const Item& item) const;
  float LengthOf(std::span<const Item> items) const;
  void ShareLength(std::vector<Item>& items, const LayoutLimits& room) const;

  const int axis_;
  bool stretch = false;  // Makes the children as broad as the group.
  float wrapLength = 0;  // Unless set, a single run however long.
  // Between runs, where it differs from the gap between neighbours in a run: what stands in a run may reach past its
  // breadth (a timer wider than its badge), and runs side by side would then touch.
  float runGap = -1;
  bool centerRuns = false;  // A run shorter than the longest stands in its middle rather than at its start.
  FIELDS(stretch, wrapLength, runGap, centerRuns)
};

class HorizontalLayout : public LinearLayout {
 public:
  HorizontalLayout() : LinearLayout(0) {}
};

class VerticalLayout : public LinearLayout {
 public:
  VerticalLayout() : LinearLayout(1) {}
};

// Equal cells, row after row.
class GridLayout : public LayoutGroup {
 public:
  Vec2 CellSize() const { return cellSize; }
  void SetCellSize(Vec2 value);
  void SetColumns(int value);

 protected:
  Vec2 Flow(std::vector<Item>& items, const LayoutLimits& room) override;

 private:
  Vec2 cellSize{0};  // Unless set, that of the largest child.
  int columns = 0;   // Unless set, as many as fit.
  FIELDS(cellSize, columns)
};
