// Shows a list of any length with a few cells, which move from one end to the other as the player scrolls.
// The content is only as long as the pool: whenever a line is recycled, cells and content shift back by its length,
// so the first line of the pool always sits at the start of the content. A line is a row of a vertical list or a
// column of a horizontal one. The cells form a ring: which of them shows the first item moves, the list does not.
#pragma once

#include <functional>

#include "ui/lists/cell.h"

ENUM(DirectionType, Vertical, Horizontal);
// How the item count differs from the one that the pool last followed.
ENUM(PoolSystemDataChange, NotChanged, Increase, Decrease, IncreaseAndOutOfCells, DecreaseAndTooManyCells, Error);

class ScrollPoolSystem : public Object {
 public:
  IPooledScrollDataSource* DataSource = nullptr;
  float BottomPadding = 0;  // Below the last line of a vertical list.
  float CustomHeight = 0;
  bool CustomSize = false;  // For grids: CustomWidth and CustomHeight replace the prototype's size.
  float CustomWidth = 0;
  bool IsGrid = false;
  // In viewport lengths: what the cells cover together, and how far outside the view one is recycled.
  float MinPoolCoverage = 1.5f;
  int MinPoolSize = 9;
  float PoolingThreshold = 0.2f;
  Ref<SceneObject> PrototypeCell;  // Carries an ICell.
  float Spacing = 0;               // Between lines.
  float TopPadding = 0;            // Above the first line of a vertical list.
  Ref<SceneObject> Viewport, Content;

  // Builds the pool afresh from the first item, a frame later, when a newly shown window has been laid out.
  virtual Task<> InitTask(std::function<void()> onInitialized = {}) = 0;
  // Recycles after the content has moved by that much, and returns how far it shifted the content back.
  virtual Vec2 OnValueChangedListener(Vec2 direction);
  // Null unless that item is in the pool.
  virtual Ref<ICell> TryGetCellByIndex(int index) const;
  // Gives the cells the items that end before that one, without scrolling.
  virtual bool Focus(int index);
  // The cells in the pool.
  virtual int GetElementCount() const { return static_cast<int>(_cellPool.size()); }
  // The cell that many places after the one showing the first bound item. Null for an empty pool.
  virtual Ref<SceneObject> TryGetRectByElementIndex(int index) const;
  // Follows a change of the item count, and binds every cell again.
  virtual void RefreshData();
  virtual std::vector<Ref<ICell>> GetActiveCells() const { return _cachedCells; }

  // Lets go of the cells for good, when another pool takes over the content.
  void Discard();
  // The first item that the pool shows.
  int FirstItem() const { return currentItemCount - GetElementCount(); }

 protected:
  // Where along the list an object lies, in the viewport's units from its start: the nearer and the farther edge.
  struct Span {
    float start = 0, end = 0;
  };

  explicit ScrollPoolSystem(DirectionType direction) : direction_(direction) {}
  // What both directions are built from: the cell to copy, where the cells go, and how they are sized and spaced.
  void SetUpCells(Ref<SceneObject> prototypeCell, Ref<SceneObject> viewport, Ref<SceneObject> content,
                  IPooledScrollDataSource* dataSource, bool isGrid, float spacing, bool customSize, float customWidth,
                  float customHeight);

  // What the two directions do differently.
  virtual int Segments() const = 0;
  virtual float LeadingSpace() const { return 0; }  // Before the first line.
  virtual float TrailingSpace() const { return 0; }
  virtual void AnchorCell(SceneObject& cell) const = 0;
  virtual std::string CellName(int item) const = 0;
  virtual Ref<SceneObject> AcquireCell();
  virtual void ReturnCell(const Ref<SceneObject>& cell);
  virtual void MoveStickyCells(Vec2 direction) {}

  // The shared steps.
  Task<> Build(std::function<void()> onInitialized);
  void SetPoolingBounds();
  PoolSystemDataChange GetDataDifference() const;
  void CreateCellPool();
  bool CanCreateCell() const;
  void CreateCell();
  void DestroyLastCell();
  Vec2 RecycleForward();
  Vec2 RecycleBackward();
  void MoveForwardOnce();
  void MoveBackwardOnce();
  void ShrinkTo(int count);

  // Geometry along the list.
  int Axis() const { return direction_ == DirectionType::Vertical ? 1 : 0; }
  // The way in which later items lie.
  Vec2 Forward() const { return direction_ == DirectionType::Vertical ? Vec2(0, -1) : Vec2(1, 0); }
  float CellLength() const { return Axis() == 1 ? _cellHeight : _cellWidth; }
  float Pitch() const { return CellLength() + Spacing; }
  float ViewLength() const { return Viewport->Size()[Axis()]; }
  int LineOf(int item) const { return item / Segments(); }
  int SegmentOf(int item) const { return item % Segments(); }
  Vec2 CellPosition(int item) const;
  Span SpanOf(const Ref<SceneObject>& object) const;
  Span SpanOf(const Rect& rectInViewport) const;
  // Where a line of items starts or would start, in the viewport's units.
  float LineStart(int line) const;
  // How far the content is scrolled from its start.
  float Scrolled() const;
  void ShiftBackBy(int lines);
  void FitContent() const;
  void ClampToEnd();
  void BindAll();
  // Puts the cell that shows the first item at the front of the lists, so that their order is the items' order.
  void StraightenRing();
  float Coverage() const;

  std::vector<Ref<SceneObject>> _cellPool;
  std::vector<Ref<ICell>> _cachedCells;  // The ICell of each pooled cell.
  float _cellHeight = 0, _cellWidth = 0;
  Rect _pooledViewBounds;  // The view, stretched along the list by the threshold, in the viewport's units.
  bool _pooling = false;
  int _previousDataCount = 0;
  // One past the last item shown; the pool shows the items before it.
  int currentItemCount = 0;
  // Where in the pool the cells of the first and the last item are.
  int firstCellIndex = 0, lastCellIndex = -1;
  bool built_ = false;

 private:
  DirectionType direction_;
};
