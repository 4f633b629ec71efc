// The pool of a list that scrolls up and down. Headers above the first row scroll with it, and spare cells may be
// parked in a store, so that rebuilding the list reuses them.
#pragma once

#include "ui/lists/scroll_pool_system.h"

class VerticalPoolSystem : public ScrollPoolSystem {
 public:
  VerticalPoolSystem(Ref<SceneObject> prototypeCell, Ref<SceneObject> viewport, Ref<SceneObject> content,
                     IPooledScrollDataSource* dataSource, bool isGrid, int columns, float spacing, float bottomPadding,
                     float topPadding, bool customSize, float customWidth, float customHeight,
                     Ref<SceneObject> pooledItemStore);

  Task<> InitTask(std::function<void()> onInitialized = {}) override;

  // Pins an object to the middle of its parent's top edge, or to its top left corner, at the size it has.
  static void SetTopAnchor(SceneObject& rect);
  static void SetTopLeftAnchor(SceneObject& rect);

 protected:
  int Segments() const override { return _columns; }
  float LeadingSpace() const override { return _stickyTopSize + TopPadding; }
  float TrailingSpace() const override { return BottomPadding; }
  void AnchorCell(SceneObject& cell) const override;
  std::string CellName(int item) const override { return "Cell"; }
  Ref<SceneObject> AcquireCell() override;
  void ReturnCell(const Ref<SceneObject>& cell) override;
  void MoveStickyCells(Vec2 direction) override;

 private:
  int _columns = 1;
  std::vector<Ref<ICellSticky>> _stickyCells;
  float _stickyTopSize = 0;
  std::vector<Ref<SceneObject>> _entryPool;  // Spare cells, the last parked first reused.
  Ref<SceneObject> _pooledItemStore;
};
