#include "ui/lists/scroll_pool_system.h"

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/ui/layout.h"

namespace {

constexpr float kTolerance = 0.5f;

// Pins an object to one point of its parent, at the size that it is given.
void Pin(SceneObject& object, Vec2 point, Vec2 size) {
  object.SetAnchors(point, point);
  object.SetPivot(point);
  object.SetSizeDelta(size);
}

}  // namespace

Task<> ScrollPoolSystem::InitTask() {
  _built = false;
  AnchorContent();
  if (!settings_.PrototypeCell->IsTemplate()) settings_.PrototypeCell->SetActive(false);
  co_await NextFrame(CancellationToken::OnDestroy(settings_.Content));
  if (!IsAlive()) co_return;

  Layout::Rebuild(settings_.Viewport);
  MeasureHeaders();
  MeasureCell();
  ResizePool(0);
  ResizePool(WantedPoolSize());
  _firstItem = 0;
  _previousDataCount = DataSource->GetItemCount();
  _built = true;
  settings_.Content->SetAnchoredPosition(Vec2(0));
  Arrange();
  BindAll();
}

void ScrollPoolSystem::AnchorContent() const {
  SceneObject& content = *settings_.Content;
  const int across = 1 - Axis();
  const bool fillsView = Layout::Stretches(content, across) || content.Size()[across] == 0;
  const Vec2 start = IsVertical() ? Vec2(0.5f, 1) : Vec2(0, settings_.IsGrid ? 1 : 0.5f);
  Pin(content, start, fillsView ? Vec2(0) : content.Size());
  if (fillsView) {
    Vec2 min = start, max = start;
    min[across] = 0;
    max[across] = 1;
    content.SetAnchors(min, max);
  }
  content.SetAnchoredPosition(Vec2(0));
}

void ScrollPoolSystem::MeasureHeaders() {
  if (IsVertical()) _stickyCells = settings_.Viewport->GetComponentsInChildren<ICellSticky>();
  _stickyTopSize = 0;
  for (const auto& header : _stickyCells) _stickyTopSize += header->GetRect()->Size().y;
}

void ScrollPoolSystem::MeasureCell() {
  const Ref<SceneObject>& prototype = settings_.PrototypeCell;
  if (!prototype->IsTemplate()) Layout::Rebuild(prototype);
  _cellSize = settings_.CellSize.value_or(prototype->Size());
  if (Pitch() <= 0) throw std::runtime_error(fmt::format("The list cell {} has no size", prototype->name));
}

int ScrollPoolSystem::WantedPoolSize() const {
  const int lines = CeilToInt(MinPoolCoverage * ViewLength() / Pitch());
  return std::min(std::max(MinPoolSize, lines * settings_.Segments), DataSource->GetItemCount());
}

void ScrollPoolSystem::ResizePool(int size) {
  for (; GetElementCount() > size; _cellPool.pop_back()) ReturnCell(_cellPool.back());
  while (GetElementCount() < size) _cellPool.push_back(AcquireCell());
}

ScrollPoolSystem::PooledCell ScrollPoolSystem::AcquireCell() {
  Ref<SceneObject> rect;
  if (_entryPool.empty()) {
    rect = Clone(settings_.PrototypeCell, settings_.Content);
  } else {
    rect = _entryPool.back().rect;
    _entryPool.pop_back();
    rect->SetParent(settings_.Content, false);
  }
  rect->name = IsVertical() ? "Cell" : fmt::format("Cell_{}", EndItem());
  Pin(*rect, settings_.IsGrid ? Vec2(0, 1) : settings_.Content->Pivot(), _cellSize);
  rect->SetActive(true);
  return {rect, rect->GetComponent<ICell>()};
}

void ScrollPoolSystem::ReturnCell(const PooledCell& spare) {
  spare.rect->SetActive(false);
  if (!settings_.PooledItemStore) return Destroy(spare.rect);
  spare.rect->SetParent(settings_.PooledItemStore, false);
  _entryPool.push_back(spare);
}

float ScrollPoolSystem::StartOf(int item) const {
  return _stickyTopSize + settings_.TopPadding + (LineOf(item) - LineOf(_firstItem)) * Pitch();
}

void ScrollPoolSystem::ScrollBy(float distance) const {
  settings_.Content->SetAnchoredPosition(settings_.Content->AnchoredPosition() - Forward() * distance);
}

Vec2 ScrollPoolSystem::OnValueChangedListener(Vec2 direction) {
  PlaceHeaders();
  if (!_built || _cellPool.empty() || std::exchange(_pooling, true)) return Vec2(0);

  const Vec2 before = settings_.Content->AnchoredPosition();
  const int firstItem = _firstItem;
  const float advance = -glm::dot(direction, Forward());
  Guarded([&] {
    while (advance > 0 && CanRecycleForward()) RecycleForward();
    while (advance < 0 && CanRecycleBackward()) RecycleBackward();
  });
  if (_firstItem != firstItem) Arrange();
  _pooling = false;
  return settings_.Content->AnchoredPosition() - before;
}

// A pool of few long lines cannot always afford the margin: it gives that up when its other end comes into view.
bool ScrollPoolSystem::CanRecycleForward() const {
  if (EndItem() >= DataSource->GetItemCount()) return false;
  const bool runsOut = StartOf(EndItem()) < Scrolled() + ViewLength() + kTolerance;
  return EndOf(_firstItem) < Scrolled() - (runsOut ? -kTolerance : PoolingThreshold * ViewLength());
}

bool ScrollPoolSystem::CanRecycleBackward() const {
  if (_firstItem == 0) return false;
  const bool runsOut = EndOf(_firstItem - 1) + settings_.Spacing > Scrolled() - kTolerance;
  return StartOf(EndItem() - 1) > Scrolled() + ViewLength() + (runsOut ? -kTolerance : PoolingThreshold * ViewLength());
}

void ScrollPoolSystem::RecycleForward() {
  const PooledCell moved = _cellPool.front();
  _cellPool.pop_front();
  _cellPool.push_back(moved);
  SetFirstItem(_firstItem + 1);
  DataSource->SetCell(moved.cell, EndItem() - 1);
  moved.cell->OnScrollRefresh();
}

void ScrollPoolSystem::RecycleBackward() {
  const PooledCell moved = _cellPool.back();
  _cellPool.pop_back();
  _cellPool.push_front(moved);
  SetFirstItem(_firstItem - 1);
  DataSource->SetCell(moved.cell, _firstItem);
  moved.cell->OnScrollRefresh();
}

void ScrollPoolSystem::SetFirstItem(int item) {
  ScrollBy((LineOf(_firstItem) - LineOf(item)) * Pitch());
  _firstItem = item;
}

void ScrollPoolSystem::RefreshData() {
  if (!_built) return Log::Warning("Cell Pool Is null when it shouldn't be couldn't get data difference");
  FollowItemCount(DataSource->GetItemCount());
  BindAll();
}

void ScrollPoolSystem::FollowItemCount(int count) {
  const int previousCount = std::exchange(_previousDataCount, count);
  if (count == previousCount) return;
  const bool wasAtEnd = EndItem() == previousCount;
  ResizePool(WantedPoolSize());
  SetFirstItem(std::min(_firstItem, count - GetElementCount()));
  // A list that was scrolled to its end has nowhere to scroll to, unless the new items come into the pool now.
  while (wasAtEnd && EndItem() < count && Scrolled() >= EndOf(_firstItem)) SetFirstItem(_firstItem + 1);
  Arrange();

  if (count > previousCount) return;
  const float farthest = std::max(settings_.Content->Size()[Axis()] - ViewLength(), 0.0f);
  ScrollBy(std::min(farthest - Scrolled(), 0.0f));
  PlaceHeaders();
}

Ref<SceneObject> ScrollPoolSystem::Focus(int index) {
  if (!_built) return nullptr;
  const int count = DataSource->GetItemCount();
  FollowItemCount(count);
  if (_cellPool.empty()) return nullptr;

  const int item = std::clamp(index, 0, count - 1);
  // From the start of a line, so that a grid shows no gap before its first cell.
  const int first = LineOf(std::max(item - GetElementCount() / 2 + settings_.Segments / 2, 0)) * settings_.Segments;
  _firstItem = std::min({first, item, count - GetElementCount()});
  const Ref<SceneObject> rect = _cellPool.at(item - _firstItem).rect;
  Arrange();
  BindAll();
  return rect;
}

void ScrollPoolSystem::Discard() {
  ResizePool(0);
  for (const PooledCell& spare : std::exchange(_entryPool, {})) Destroy(spare.rect);
  DestroyNow(this);
}

void ScrollPoolSystem::Arrange() const {
  const Vec2 across = IsVertical() ? Vec2(_cellSize.x, 0) : Vec2(0, -_cellSize.y);
  int item = _firstItem;
  for (const PooledCell& pooled : _cellPool) {
    pooled.rect->SetAnchoredPosition(Forward() * StartOf(item) +
                                     across * static_cast<float>(item % settings_.Segments));
    ++item;
  }

  Vec2 size = settings_.Content->SizeDelta();
  size[Axis()] = (_cellPool.empty() ? StartOf(0) : StartOf(EndItem() - 1) + Pitch()) + settings_.BottomPadding;
  settings_.Content->SetSizeDelta(size);
  PlaceHeaders();
}

void ScrollPoolSystem::PlaceHeaders() const {
  float y = Scrolled() + LineOf(_firstItem) * Pitch();
  for (const auto& header : _stickyCells) {
    const auto rect = header->GetRect();
    rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
    y += rect->Size().y;
  }
}

void ScrollPoolSystem::BindAll() {
  int item = _firstItem;
  for (const auto& cell : GetActiveCells()) DataSource->SetCell(cell, item++);
}

Ref<ICell> ScrollPoolSystem::TryGetCellByIndex(int index) const {
  const auto found = std::ranges::find(_cellPool, index, [](const auto& pooled) { return pooled.cell->GetIndex(); });
  return found == _cellPool.end() ? nullptr : found->cell;
}

std::vector<Ref<ICell>> ScrollPoolSystem::GetActiveCells() const {
  std::vector<Ref<ICell>> cells;
  for (const PooledCell& pooled : _cellPool) cells.push_back(pooled.cell);
  return cells;
}
