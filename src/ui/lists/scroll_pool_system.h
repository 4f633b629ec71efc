// Shows a list of any length with a few cells, which move from one end to the other as the player scrolls.
// The content is only as long as the pool: whenever a line is recycled, cells and content shift back by its length.
// A line is a row of a vertical list or a column of a horizontal one, and distances run from the list's start.
#pragma once

#include <deque>

#include "ui/lists/cell.h"

ENUM(DirectionType, Vertical, Horizontal);

struct PoolSettings {
  DirectionType Direction = DirectionType::Vertical;
  Ref<SceneObject> PrototypeCell, Viewport, Content;
  bool IsGrid = false;
  int Segments = 1;              // Cells in a line.
  std::optional<Vec2> CellSize;  // In place of the prototype's.
  float Spacing = 0;             // Between lines.
  float TopPadding = 0, BottomPadding = 0;
  Ref<SceneObject> PooledItemStore;  // Parks spare cells. Without it they are destroyed.
};

class ScrollPoolSystem : public Object {
 public:
  static constexpr int MinPoolSize = 9;
  // Both in viewport lengths: what the cells cover together, and how far outside the view one is recycled.
  static constexpr float MinPoolCoverage = 1.5f;
  static constexpr float PoolingThreshold = 0.2f;

  ScrollPoolSystem(PoolSettings settings, IPooledScrollDataSource* dataSource)
      : DataSource(dataSource), settings_(std::move(settings)) {}

  // Builds the pool afresh from the first item, a frame later, when a newly shown window has been laid out.
  Task<> InitTask();
  // Recycles after the content has moved that way, and returns how far it shifted the content back.
  Vec2 OnValueChangedListener(Vec2 direction);
  // Follows a change of the item count, and binds every cell again.
  void RefreshData();
  // Gives the cells the items around that one, without scrolling, and returns its cell. Null for an empty list.
  Ref<SceneObject> Focus(int index);
  // Lets go of the cells for good, when another pool takes over the content.
  void Discard();

  int GetElementCount() const { return static_cast<int>(_cellPool.size()); }
  // Null unless that item is in the pool.
  Ref<ICell> TryGetCellByIndex(int index) const;
  std::vector<Ref<ICell>> GetActiveCells() const;

  IPooledScrollDataSource* DataSource;

 private:
  struct PooledCell {
    Ref<SceneObject> rect;
    Ref<ICell> cell;
  };

  bool IsVertical() const { return settings_.Direction == DirectionType::Vertical; }
  int Axis() const { return IsVertical() ? 1 : 0; }
  // The way in which later items lie.
  Vec2 Forward() const { return IsVertical() ? Vec2(0, -1) : Vec2(1, 0); }
  float ViewLength() const { return settings_.Viewport->Size()[Axis()]; }
  float Pitch() const { return _cellSize[Axis()] + settings_.Spacing; }
  int EndItem() const { return _firstItem + GetElementCount(); }
  int LineOf(int item) const { return item / settings_.Segments; }
  // From the start of the content, as it is now shifted.
  float StartOf(int item) const;
  float EndOf(int item) const { return StartOf(item) + _cellSize[Axis()]; }
  float Scrolled() const { return -glm::dot(settings_.Content->AnchoredPosition(), Forward()); }
  void ScrollBy(float distance) const;

  void AnchorContent() const;
  void MeasureHeaders();
  void MeasureCell();
  int WantedPoolSize() const;
  void ResizePool(int size);
  PooledCell AcquireCell();
  void ReturnCell(const PooledCell& spare);

  bool CanRecycleForward() const;
  bool CanRecycleBackward() const;
  void RecycleForward();
  void RecycleBackward();
  // Shifts the content so that nothing moves on the screen.
  void SetFirstItem(int item);
  void FollowItemCount(int count);
  void Arrange() const;
  void PlaceHeaders() const;
  void BindAll();

  PoolSettings settings_;
  std::deque<PooledCell> _cellPool;    // In the order of their items.
  std::vector<PooledCell> _entryPool;  // Spare cells.
  std::vector<Ref<ICellSticky>> _stickyCells;
  float _stickyTopSize = 0;
  Vec2 _cellSize{0};
  int _firstItem = 0;
  int _previousDataCount = 0;
  bool _built = false;
  bool _pooling = false;  // A cell that is being bound may move the content.
};
