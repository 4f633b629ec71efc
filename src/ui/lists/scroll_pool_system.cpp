#include "ui/lists/scroll_pool_system.h"

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/ui/layout.h"

void ScrollPoolSystem::SetUpCells(Ref<SceneObject> prototypeCell, Ref<SceneObject> viewport, Ref<SceneObject> content,
                                  IPooledScrollDataSource* dataSource, bool isGrid, float spacing, bool customSize,
                                  float customWidth, float customHeight) {
  PrototypeCell = std::move(prototypeCell);
  Viewport = std::move(viewport);
  Content = std::move(content);
  DataSource = dataSource;
  IsGrid = isGrid;
  Spacing = spacing;
  CustomSize = customSize;
  CustomWidth = customWidth;
  CustomHeight = customHeight;
}

namespace {

// Edges closer than this count as touching, so that rounding never leaves a gap open for a frame.
constexpr float kTolerance = 0.5f;

}  // namespace

Task<> ScrollPoolSystem::Build(std::function<void()> onInitialized) {
  built_ = false;
  // The prototype stands in the content, and must not show as a cell of its own.
  if (!PrototypeCell->IsTemplate()) PrototypeCell->SetActive(false);
  co_await NextFrame(CancellationToken::OnDestroy(Content));
  if (!IsAlive()) co_return;

  Layout::Rebuild(Viewport);
  SetPoolingBounds();
  _previousDataCount = DataSource->GetItemCount();
  CreateCellPool();
  currentItemCount = GetElementCount();
  firstCellIndex = 0;
  lastCellIndex = GetElementCount() - 1;
  built_ = true;
  FitContent();
  if (onInitialized) onInitialized();
}

void ScrollPoolSystem::SetPoolingBounds() {
  Rect view = Viewport->LocalRect();
  const float threshold = PoolingThreshold * ViewLength();
  view.min[Axis()] -= threshold;
  view.max[Axis()] += threshold;
  _pooledViewBounds = view;
}

PoolSystemDataChange ScrollPoolSystem::GetDataDifference() const {
  if (!built_) return PoolSystemDataChange::Error;
  const int count = DataSource->GetItemCount();
  const int pool = GetElementCount();
  if (count == _previousDataCount) return PoolSystemDataChange::NotChanged;
  if (count < _previousDataCount) {
    return count < pool ? PoolSystemDataChange::DecreaseAndTooManyCells : PoolSystemDataChange::Decrease;
  }
  return pool < count && CanCreateCell() ? PoolSystemDataChange::IncreaseAndOutOfCells : PoolSystemDataChange::Increase;
}

void ScrollPoolSystem::CreateCellPool() {
  for (const auto& cell : std::exchange(_cellPool, {})) ReturnCell(cell);
  _cachedCells.clear();

  if (!PrototypeCell->IsTemplate()) Layout::Rebuild(PrototypeCell);
  const Vec2 size = CustomSize && IsGrid ? Vec2(CustomWidth, CustomHeight) : PrototypeCell->Size();
  _cellWidth = size.x;
  _cellHeight = size.y;
  if (Pitch() <= 0) throw std::runtime_error(fmt::format("The list cell {} has no size", PrototypeCell->name));

  currentItemCount = 0;
  firstCellIndex = 0;
  lastCellIndex = -1;
  while (CanCreateCell()) CreateCell();
}

// Short of the coverage or of the least pool, a pool takes one more cell while there are items for it.
// A line counts once it is whole, so a grid's unfinished last line adds nothing.
bool ScrollPoolSystem::CanCreateCell() const {
  const int count = DataSource->GetItemCount();
  const int cells = GetElementCount();
  const bool short_ = Coverage() < MinPoolCoverage * ViewLength() || cells < std::min(MinPoolSize, count);
  return short_ && cells < count;
}

float ScrollPoolSystem::Coverage() const { return static_cast<float>(GetElementCount() / Segments()) * Pitch(); }

// Only a pool that shows every item is ever short of cells, so the new one takes the next item at the end.
void ScrollPoolSystem::CreateCell() {
  if (!CanCreateCell()) return;
  StraightenRing();
  const int item = currentItemCount;
  const Ref<SceneObject> cell = AcquireCell();
  cell->name = CellName(item);
  AnchorCell(*cell);
  cell->SetSizeDelta(Vec2(_cellWidth, _cellHeight));
  cell->SetParent(Content, false);
  cell->SetActive(true);
  cell->SetAnchoredPosition(CellPosition(item));
  _cellPool.push_back(cell);
  _cachedCells.push_back(cell->GetComponent<ICell>());
  if (!_cachedCells.back()) throw std::runtime_error(fmt::format("The list cell {} has no ICell", cell->name));
  DataSource->SetCell(_cachedCells.back(), item);
  lastCellIndex = GetElementCount() - 1;
  ++currentItemCount;
}

void ScrollPoolSystem::DestroyLastCell() {
  if (_cellPool.empty()) return;
  StraightenRing();
  ReturnCell(_cellPool.back());
  _cellPool.pop_back();
  _cachedCells.pop_back();
  lastCellIndex = GetElementCount() - 1;
  --currentItemCount;
}

Ref<SceneObject> ScrollPoolSystem::AcquireCell() {
  const Ref<SceneObject> cell = Clone(PrototypeCell, Content);
  cell->SetActive(true);
  return cell;
}

void ScrollPoolSystem::ReturnCell(const Ref<SceneObject>& cell) {
  cell->SetActive(false);
  Destroy(cell);
}

Vec2 ScrollPoolSystem::CellPosition(int item) const {
  const float along = LeadingSpace() + static_cast<float>(LineOf(item) - LineOf(FirstItem())) * Pitch();
  Vec2 position = Forward() * along;
  if (IsGrid) {
    const float across = static_cast<float>(SegmentOf(item));
    position += Axis() == 1 ? Vec2(_cellWidth * across, 0) : Vec2(0, -_cellHeight * across);
  }
  return position;
}

// From local values, because a window that is scaling in has no inverse matrix yet.
ScrollPoolSystem::Span ScrollPoolSystem::SpanOf(const Ref<SceneObject>& object) const {
  Rect rect = object->LocalRect();
  for (auto step = object; step && step != Viewport; step = step->Parent()) {
    const Vec2 offset(step->LocalPosition()), scale(step->LocalScale());
    rect = {offset + rect.min * scale, offset + rect.max * scale};
  }
  return SpanOf(rect);
}

ScrollPoolSystem::Span ScrollPoolSystem::SpanOf(const Rect& rect) const {
  if (Axis() == 1) return {-rect.max.y, -rect.min.y};
  return {rect.min.x, rect.max.x};
}

float ScrollPoolSystem::LineStart(int line) const {
  return SpanOf(_cellPool.at(firstCellIndex)).start + static_cast<float>(line - LineOf(FirstItem())) * Pitch();
}

float ScrollPoolSystem::Scrolled() const { return -glm::dot(Content->AnchoredPosition(), Forward()); }

Vec2 ScrollPoolSystem::OnValueChangedListener(Vec2 direction) {
  MoveStickyCells(direction);
  if (_pooling || _cellPool.empty()) return Vec2(0);
  SetPoolingBounds();
  const float advance = -glm::dot(direction, Forward());
  const Span bounds = SpanOf(_pooledViewBounds);
  if (advance > 0 && SpanOf(_cellPool.at(lastCellIndex)).start < bounds.end) return RecycleForward();
  if (advance < 0 && SpanOf(_cellPool.at(firstCellIndex)).end > bounds.start) return RecycleBackward();
  return Vec2(0);
}

// The first cell goes after the last while it lies wholly before the stretched view. A pool of few long lines cannot
// always afford that margin: once the place of the next item has come into the view itself, a cell goes as soon as
// it has left the view.
Vec2 ScrollPoolSystem::RecycleForward() {
  _pooling = true;
  const int firstItem = FirstItem();
  const float margin = PoolingThreshold * ViewLength();
  const int count = DataSource->GetItemCount();
  while (currentItemCount < count) {
    const Span view = SpanOf(Viewport->LocalRect());
    const bool runsOut = LineStart(LineOf(currentItemCount)) < view.end + kTolerance;
    if (SpanOf(_cellPool.at(firstCellIndex)).end >= view.start - (runsOut ? -kTolerance : margin)) break;
    MoveForwardOnce();
    _cachedCells.at(lastCellIndex)->OnScrollRefresh();
  }
  ShiftBackBy(LineOf(FirstItem()) - LineOf(firstItem));
  _pooling = false;
  return Forward() * (static_cast<float>(LineOf(FirstItem()) - LineOf(firstItem)) * Pitch());
}

Vec2 ScrollPoolSystem::RecycleBackward() {
  _pooling = true;
  const int firstItem = FirstItem();
  const float margin = PoolingThreshold * ViewLength();
  while (FirstItem() > 0) {
    const Span view = SpanOf(Viewport->LocalRect());
    const bool runsOut = LineStart(LineOf(FirstItem() - 1)) + Pitch() > view.start - kTolerance;
    if (SpanOf(_cellPool.at(lastCellIndex)).start <= view.end + (runsOut ? -kTolerance : margin)) break;
    MoveBackwardOnce();
    DataSource->SetCell(_cachedCells.at(firstCellIndex), FirstItem());
    _cachedCells.at(firstCellIndex)->OnScrollRefresh();
  }
  ShiftBackBy(LineOf(FirstItem()) - LineOf(firstItem));
  _pooling = false;
  return Forward() * (static_cast<float>(LineOf(FirstItem()) - LineOf(firstItem)) * Pitch());
}

// The cell of the first item shows the next item after the last, right behind it or on a new line. Moving back
// binds nothing: a shrinking list moves its pool back over items that are gone, and the caller binds what is left.
void ScrollPoolSystem::MoveForwardOnce() {
  const int item = currentItemCount;
  const Ref<SceneObject>& moved = _cellPool.at(firstCellIndex);
  const Vec2 last = _cellPool.at(lastCellIndex)->AnchoredPosition();
  moved->SetAnchoredPosition(last + (CellPosition(item) - CellPosition(item - 1)));
  DataSource->SetCell(_cachedCells.at(firstCellIndex), item);
  lastCellIndex = firstCellIndex;
  firstCellIndex = (firstCellIndex + 1) % GetElementCount();
  ++currentItemCount;
}

void ScrollPoolSystem::MoveBackwardOnce() {
  const int item = FirstItem() - 1;
  const Ref<SceneObject>& moved = _cellPool.at(lastCellIndex);
  const Vec2 first = _cellPool.at(firstCellIndex)->AnchoredPosition();
  moved->SetAnchoredPosition(first - (CellPosition(item + 1) - CellPosition(item)));
  --currentItemCount;
  firstCellIndex = lastCellIndex;
  lastCellIndex = (lastCellIndex - 1 + GetElementCount()) % GetElementCount();
}

// Cells and content move opposite ways by whole lines, so that nothing moves on the screen and the first line of
// the pool is back at the start of the content.
void ScrollPoolSystem::ShiftBackBy(int lines) {
  if (lines != 0) {
    const Vec2 shift = Forward() * (static_cast<float>(lines) * Pitch());
    for (const auto& cell : _cellPool) cell->SetAnchoredPosition(cell->AnchoredPosition() - shift);
    Content->SetAnchoredPosition(Content->AnchoredPosition() + shift);
  }
  FitContent();
}

void ScrollPoolSystem::FitContent() const {
  const int lines = _cellPool.empty() ? 0 : LineOf(currentItemCount - 1) - LineOf(FirstItem()) + 1;
  Vec2 size = Content->SizeDelta();
  size[Axis()] = LeadingSpace() + static_cast<float>(lines) * Pitch() + TrailingSpace();
  Content->SetSizeDelta(size);
}

// After the list has lost items, the view may stand past its new end.
void ScrollPoolSystem::ClampToEnd() {
  const float farthest = std::max(Content->Size()[Axis()] - ViewLength(), 0.0f);
  const float past = Scrolled() - farthest;
  if (past <= 0) return;
  const Vec2 move = Forward() * past;
  Content->SetAnchoredPosition(Content->AnchoredPosition() + move);
  MoveStickyCells(move);
}

void ScrollPoolSystem::RefreshData() {
  const int count = DataSource->GetItemCount();
  switch (GetDataDifference()) {
    case PoolSystemDataChange::Error:
      return Log::Warning("Cell Pool Is null when it shouldn't be couldn't get data difference");
    case PoolSystemDataChange::NotChanged: break;
    case PoolSystemDataChange::Increase:
      // A list that stood at its end takes in the new items now; elsewhere they arrive by scrolling.
      if (currentItemCount < count && currentItemCount == _previousDataCount) {
        _pooling = true;
        while (currentItemCount < count && Scrolled() >= Pitch()) {
          const int firstItem = FirstItem();
          MoveForwardOnce();
          ShiftBackBy(LineOf(FirstItem()) - LineOf(firstItem));
        }
        _pooling = false;
      }
      FitContent();
      break;
    case PoolSystemDataChange::Decrease:
      _pooling = true;
      while (count < currentItemCount) {
        const int firstItem = FirstItem();
        MoveBackwardOnce();
        ShiftBackBy(LineOf(FirstItem()) - LineOf(firstItem));
      }
      _pooling = false;
      ClampToEnd();
      break;
    case PoolSystemDataChange::IncreaseAndOutOfCells:
      while (currentItemCount < count && CanCreateCell()) CreateCell();
      FitContent();
      break;
    case PoolSystemDataChange::DecreaseAndTooManyCells: ShrinkTo(count); break;
  }
  BindAll();
  _previousDataCount = count;
}

// The pool goes back to the first item before it gives up cells, wherever the list was scrolled.
void ScrollPoolSystem::ShrinkTo(int count) {
  _pooling = true;
  while (FirstItem() > 0) {
    const int firstItem = FirstItem();
    MoveBackwardOnce();
    ShiftBackBy(LineOf(FirstItem()) - LineOf(firstItem));
  }
  _pooling = false;
  while (GetElementCount() > count) DestroyLastCell();
  FitContent();
  ClampToEnd();
}

bool ScrollPoolSystem::Focus(int index) {
  RefreshData();
  if (!built_ || _cellPool.empty()) return true;
  const int count = DataSource->GetItemCount();
  int first = std::clamp(index - GetElementCount(), 0, count - GetElementCount());
  // A grid fills whole lines around the view, except at the end of the list, where the last item must stay in.
  if (first < count - GetElementCount()) first -= SegmentOf(first);
  StraightenRing();
  currentItemCount = first + GetElementCount();
  // Each cell goes to its item's line and column.
  for (int place = 0; place < GetElementCount(); ++place) {
    _cellPool.at(place)->SetAnchoredPosition(CellPosition(first + place));
  }
  FitContent();
  BindAll();
  return true;
}

void ScrollPoolSystem::StraightenRing() {
  if (firstCellIndex <= 0 || firstCellIndex >= GetElementCount()) return;
  std::rotate(_cellPool.begin(), _cellPool.begin() + firstCellIndex, _cellPool.end());
  std::rotate(_cachedCells.begin(), _cachedCells.begin() + firstCellIndex, _cachedCells.end());
  firstCellIndex = 0;
  lastCellIndex = GetElementCount() - 1;
}

void ScrollPoolSystem::BindAll() {
  const int pool = GetElementCount();
  for (int step = 0; step < pool; ++step) {
    DataSource->SetCell(_cachedCells.at((firstCellIndex + step) % pool), std::max(FirstItem(), 0) + step);
  }
}

Ref<ICell> ScrollPoolSystem::TryGetCellByIndex(int index) const {
  const auto found = std::ranges::find(_cachedCells, index, [](const Ref<ICell>& cell) { return cell->GetIndex(); });
  return found == _cachedCells.end() ? nullptr : *found;
}

Ref<SceneObject> ScrollPoolSystem::TryGetRectByElementIndex(int index) const {
  const int elements = GetElementCount();
  if (elements <= 0) return nullptr;
  const int steps = index < 0 || index > elements ? elements : index;
  return _cellPool.at((firstCellIndex + steps) % elements);
}

void ScrollPoolSystem::Discard() {
  for (const auto& cell : std::exchange(_cellPool, {})) ReturnCell(cell);
  _cachedCells.clear();
  built_ = false;
  DestroyNow(this);
}
