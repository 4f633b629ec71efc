/*
 * Settles the numbers of rows and columns first, then derives the cell size from the room left
 * between the gaps, and places the items row by row.
 */
#include "ui/widgets/flexible_grid_layout.h"

#include "engine/core/class_registry.h"
#include "engine/ui/layout.h"

REGISTER_CLASS(ZoqAssetSerializer_FlexibleGridLayout, LayoutGroup);

void ZoqAssetSerializer_FlexibleGridLayout::CountCells(int children) {
  using enum FitType;
  if (fitType != FixedRows && fitType != FixedColumns) {
    fitX = fitY = true;
    rows = columns = static_cast<int>(std::ceil(std::sqrt(children)));
  }
  rows = std::max(rows, 1);
  columns = std::max(columns, 1);
  // Rounds up so that a part-filled row still counts: 7 children in 3 columns make (7 + 2) / 3 = 3
  // rows. The floor of one above prevents a division by zero.
  if (fitType == Width || fitType == FixedColumns) rows = (children + columns - 1) / columns;
  if (fitType == Height || fitType == FixedRows) columns = (children + rows - 1) / rows;
}

Vec2 ZoqAssetSerializer_FlexibleGridLayout::Flow(std::vector<Item>& items, const LayoutLimits& room) {
  if (items.empty()) return {0, 0};
  CountCells(Owner()->ChildCount());

  const Vec4 padding = Padding();
  const Vec2 inside = room.SizeOr(Owner()->Size() - Vec2(padding.x + padding.z, padding.y + padding.w));
  const Vec2 cells(columns, rows);
  // Gaps number one fewer than cells: 320 wide, 3 columns and spacing 10 give (320 - 20) / 3 =
  // 100.
  const Vec2 fitted = (inside - spacing * (cells - 1.0f)) / cells;
  cellSize = {fitX ? fitted.x : cellSize.x, fitY ? fitted.y : cellSize.y};

  for (int index = 0; Item & item : items) {
    item.limits.size = {cellSize.x, cellSize.y};
    item.Measure();
    item.corner = Vec2(index % columns, index / columns) * (cellSize + spacing);
    ++index;
  }
  return inside;
}
