// A grid that shares its own size out among its children.
#pragma once

#include "engine/ui/layout_group.h"

class ZoqAssetSerializer_FlexibleGridLayout : public LayoutGroup {
 public:
  MEMBER_ENUM(FitType, Uniform, Width, Height, FixedRows, FixedColumns);

  FitType fitType = FitType::Uniform;
  int rows = 1;
  int columns = 1;
  Vec2 spacing{0};
  bool fitX = false;  // The cells fill the width; else they keep that of cellSize.
  bool fitY = false;
  Vec2 cellSize{0};
  FIELDS(fitType, rows, columns, spacing, fitX, fitY, cellSize)

 private:
  Vec2 Flow(std::vector<Item>& items, const LayoutLimits& room) override;
  void CountCells(int children);
};
