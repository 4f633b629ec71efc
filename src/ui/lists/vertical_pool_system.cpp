/*
 * Supplies the vertical half of a recycling list: it measures the headers, pins content and cells
 * to the top edge, and keeps spare cells for reuse. InitTask finds the headers and sums their
 * height before the shared Build runs, since LeadingSpace reads that sum. Cells given up through
 * ReturnCell wait in the store until AcquireCell takes them out again.
 */
#include "ui/lists/vertical_pool_system.h"

#include "engine/scene/scene.h"

VerticalPoolSystem::VerticalPoolSystem(Ref<SceneObject> prototypeCell, Ref<SceneObject> viewport,
                                       Ref<SceneObject> content, IPooledScrollDataSource* dataSource, bool isGrid,
                                       int columns, float spacing, float bottomPadding, float topPadding,
                                       bool customSize, float customWidth, float customHeight,
                                       Ref<SceneObject> pooledItemStore)
    : ScrollPoolSystem(DirectionType::Vertical),
      _columns(isGrid ? std::max(columns, 1) : 1),
      _pooledItemStore(std::move(pooledItemStore)) {
  SetUpCells(std::move(prototypeCell), std::move(viewport), std::move(content), dataSource, isGrid, spacing, customSize,
             customWidth, customHeight);
  BottomPadding = bottomPadding;
  TopPadding = topPadding;
}

// The headers stack from the top of the viewport, and the first row starts below them.
Task<> VerticalPoolSystem::InitTask(std::function<void()> onInitialized) {
  // Starts from zero so that a second InitTask does not add the headers' heights twice.
  _stickyTopSize = 0;
  _stickyCells = Viewport->GetComponentsInChildren<ICellSticky>();
  for (const auto& sticky : _stickyCells) {
    // Other headers take no room here, but stay in the list that MoveStickyCells moves.
    if (sticky->Sticky != StickyPosition::Top) continue;
    const auto rect = sticky->GetRect();
    rect->SetAnchoredPosition({rect->AnchoredPosition().x, _stickyTopSize});
    _stickyTopSize += rect->Size().y;
  }
  SetTopAnchor(*Content);
  Content->SetAnchoredPosition(Vec2(0));
  co_await Build(std::move(onInitialized));
}

void VerticalPoolSystem::SetTopAnchor(SceneObject& rect) {
  // Read before the anchors move, as a size delta is relative to them; once both anchors meet in
  // one point, it equals the size itself.
  const Vec2 size = rect.Size();
  rect.SetAnchors(Vec2(0.5f, 1), Vec2(0.5f, 1));
  rect.SetPivot(Vec2(0.5f, 1));
  rect.SetSizeDelta(size);
}

void VerticalPoolSystem::SetTopLeftAnchor(SceneObject& rect) {
  const Vec2 size = rect.Size();
  rect.SetAnchors(Vec2(0, 1), Vec2(0, 1));
  rect.SetPivot(Vec2(0, 1));
  rect.SetSizeDelta(size);
}

void VerticalPoolSystem::AnchorCell(SceneObject& cell) const {
  if (IsGrid) {
    SetTopLeftAnchor(cell);
  } else {
    SetTopAnchor(cell);
  }
}

Ref<SceneObject> VerticalPoolSystem::AcquireCell() {
  if (!_pooledItemStore || _entryPool.empty()) return ScrollPoolSystem::AcquireCell();
  // Comes out as ReturnCell left it, inactive and still under the store.
  const Ref<SceneObject> cell = _entryPool.back();
  _entryPool.pop_back();
  return cell;
}

void VerticalPoolSystem::ReturnCell(const Ref<SceneObject>& cell) {
  // Without a store nothing is ever parked, so AcquireCell also falls back to the base.
  if (!_pooledItemStore) return ScrollPoolSystem::ReturnCell(cell);
  cell->SetActive(false);
  cell->SetParent(_pooledItemStore, true);
  _entryPool.push_back(cell);
}

// The headers stand outside the content, so they follow it by hand.
void VerticalPoolSystem::MoveStickyCells(Vec2 direction) {
  for (const auto& sticky : _stickyCells) {
    const auto rect = sticky->GetRect();
    rect->SetAnchoredPosition(rect->AnchoredPosition() + Vec2(0, direction.y));
  }
}
