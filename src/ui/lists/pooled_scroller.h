// The scroll view of a long list or grid, whose cells are recycled. Await Initialize once, before anything else.
#pragma once

#include "engine/ui/scroll_view.h"
#include "ui/lists/scroll_pool_system.h"

class PooledScroller : public ScrollView {
 public:
  bool IsGrid = false;
  bool CustomSize = false;  // For grids: the next two replace the prototype's size.
  float CustomWidth = 0, CustomHeight = 0;
  float Spacing = 0;
  float TopPadding = 0, BottomPadding = 0;  // For vertical lists, like the store.
  Ref<SceneObject> PrototypeCell;           // Carries an ICell.
  OptionalRef<SceneObject> PooledItemStore;
  DirectionType Direction = DirectionType::Vertical;
  // Usually the window that holds the list, which it must outlive.
  IPooledScrollDataSource* DataSource = nullptr;

  // The columns of a vertical grid, or the rows of a horizontal one.
  int Segments() const { return _segments; }
  void SetSegments(int value) { _segments = std::max(value, kLeastSegments); }

  Task<> Initialize(IPooledScrollDataSource* dataSource);
  Task<> Initialize();
  // After the items, or their number, have changed.
  void RefreshData();
  // Starts again from the first item.
  Task<> ReloadData() { return ReloadData(DataSource); }
  Task<> ReloadData(IPooledScrollDataSource* dataSource);
  // Brings an item to the middle of the view, or as near as the ends allow.
  void Focus(int index);

  // Null unless that item is in the pool.
  Ref<ICell> TryGetCellByIndex(int index) const;
  std::vector<Ref<ICell>> GetActiveCells() const;

  // The normalized position that centres a point, measured from the content's bottom left corner, or an object in it.
  Vec2 CalculateFocusedScrollPosition(Vec2 focusPoint) const;
  Vec2 CalculateFocusedScrollPosition(const Ref<SceneObject>& item) const;

 private:
  static constexpr int kLeastSegments = 2;

  void Listen();
  void OnValueChangedListener(Vec2 normalizedPos);

  int _segments = kLeastSegments;
  FIELDS(IsGrid, CustomSize, CustomWidth, CustomHeight, Spacing, TopPadding, BottomPadding, PrototypeCell,
         PooledItemStore, Direction, _segments)

  Ref<ScrollPoolSystem> _poolingSystem;
  Vec2 _prevAnchoredPos{0};
  Connection listening_;
};
