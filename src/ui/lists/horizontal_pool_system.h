// The pool of a list that scrolls sideways. It mirrors the vertical one along x, without headers, paddings or a
// store of spare cells: cells are cloned when wanted and destroyed when not.
#pragma once

#include "ui/lists/scroll_pool_system.h"

class HorizontalPoolSystem : public ScrollPoolSystem {
 public:
  HorizontalPoolSystem(Ref<SceneObject> prototypeCell, Ref<SceneObject> viewport, Ref<SceneObject> content,
                       IPooledScrollDataSource* dataSource, bool isGrid, int rows, float spacing, bool customSize,
                       float customWidth, float customHeight);

  Task<> InitTask(std::function<void()> onInitialized = {}) override;

  // Pins an object to its parent's left edge: at the top for a grid, in the middle for a list.
  void SetLeftAnchor(SceneObject& rect) const;

 protected:
  int Segments() const override { return _rows; }
  void AnchorCell(SceneObject& cell) const override { SetLeftAnchor(cell); }
  std::string CellName(int item) const override { return fmt::format("Cell_{}", item); }

 private:
  int _rows = 1;
};
