/*
 * Joins a scroll view to a pool of recycled cells. Initialize picks the pool for the direction,
 * and Listen connects it to scrolling once the cells are built. From then on each scroll passes
 * the content's movement to the pool, which may shift the content back by whole lines.
 * _prevAnchoredPos must follow those shifts, or the pool would take them for scrolling.
 */
#include "ui/lists/pooled_scroller.h"

#include "engine/core/class_registry.h"
#include "ui/lists/horizontal_pool_system.h"
#include "ui/lists/vertical_pool_system.h"

REGISTER_CLASS(PooledScroller, ScrollView);

Task<> PooledScroller::Initialize(IPooledScrollDataSource* dataSource) {
  DataSource = dataSource;
  return Initialize();
}

Task<> PooledScroller::Initialize() {
  // Destroys the old pool's cells, which would otherwise stay in the content beside the new ones.
  if (_poolingSystem) _poolingSystem->Discard();
  if (Direction == DirectionType::Vertical) {
    _poolingSystem =
        New<VerticalPoolSystem>(PrototypeCell, viewport, content, DataSource, IsGrid, _segments, Spacing, BottomPadding,
                                TopPadding, CustomSize, CustomWidth, CustomHeight, PooledItemStore);
  } else {
    _poolingSystem = New<HorizontalPoolSystem>(PrototypeCell, viewport, content, DataSource, IsGrid, _segments, Spacing,
                                               CustomSize, CustomWidth, CustomHeight);
  }
  vertical = Direction == DirectionType::Vertical;
  horizontal = !vertical;
  StopMovement();
  _prevAnchoredPos = content->AnchoredPosition();
  // Stays disconnected until the build ends, so that moving the content meanwhile does not reach
  // an unfinished pool.
  listening_.Disconnect();
  return _poolingSystem->InitTask([self = Ref<PooledScroller>(this)] { self->Listen(); });
}

Task<> PooledScroller::ReloadData(IPooledScrollDataSource* dataSource) {
  if (!_poolingSystem) co_return;
  StopMovement();
  listening_.Disconnect();
  _poolingSystem->DataSource = dataSource;
  co_await _poolingSystem->InitTask();
  Listen();
}

void PooledScroller::Listen() {
  listening_.Disconnect();  // Two builds may overlap.
  listening_ = onValueChanged.Add(this, &PooledScroller::OnValueChangedListener);
  _prevAnchoredPos = content->AnchoredPosition();
}

// The pool shifts the content back under the finger, and a drag in progress must not jump.
void PooledScroller::OnValueChangedListener(Vec2 normalizedPos) {
  contentStartPosition += _poolingSystem->OnValueChangedListener(content->AnchoredPosition() - _prevAnchoredPos);
  // Read again after the pool has run, so that the next difference leaves out the pool's own
  // shift.
  _prevAnchoredPos = content->AnchoredPosition();
}

void PooledScroller::RefreshData() {
  if (!_poolingSystem) return;
  StopMovement();
  const Vec2 before = content->AnchoredPosition();
  _poolingSystem->RefreshData();
  const Vec2 shift = content->AnchoredPosition() - before;
  contentStartPosition += shift;
  // Adds the shift instead of reading the position anew, which keeps any scrolling not yet
  // reported in the next difference.
  _prevAnchoredPos += shift;
}

// The pool shows the items around that one, and the view centres its cell. Counting the cells that the pool really
// has keeps the two agreeing when short cells make it hold more than the least pool.
void PooledScroller::Focus(int index) {
  if (!_poolingSystem) return;
  const int count = DataSource->GetItemCount();
  const int elements = std::min(_poolingSystem->GetElementCount(), count);
  const int low = elements / 2, high = elements - low;
  int target = count;
  // The pool takes the index just past its last item. With 100 items and 10 cells, item 50 gives
  // 55 and the pool holds 45 to 54; item 2 gives 10, for 0 to 9; item 97 gives 100, for 90 to 99.
  if (index < count - low) target = index >= low ? index + high : elements;
  _poolingSystem->Focus(target);

  const int element = index - _poolingSystem->FirstItem();
  // Needed because TryGetRectByElementIndex wraps an index out of range round to some other cell
  // instead of returning null.
  if (element < 0 || element >= _poolingSystem->GetElementCount()) return;
  SetNormalizedPosition(CalculateFocusedScrollPosition(_poolingSystem->TryGetRectByElementIndex(element)));
  // Lets the pool recycle for the jump at once. If the scroll event has already done so, the
  // difference is zero and no cell moves.
  OnValueChangedListener(NormalizedPosition());
}

Ref<ICell> PooledScroller::TryGetCellByIndex(int index) const {
  return _poolingSystem ? _poolingSystem->TryGetCellByIndex(index) : nullptr;
}

std::vector<Ref<ICell>> PooledScroller::GetActiveCells() const {
  return _poolingSystem ? _poolingSystem->GetActiveCells() : std::vector<Ref<ICell>>();
}

Vec2 PooledScroller::CalculateFocusedScrollPosition(Vec2 focusPoint) const {
  const Vec2 scale(content->LocalScale());
  const Vec2 view = content->Parent()->Size();
  const Vec2 hidden = content->Size() * scale - view;
  const Vec2 centred = focusPoint * scale - view * 0.5f;
  Vec2 position = NormalizedPosition();
  // An axis with nothing hidden keeps its position, which also avoids dividing by zero. With a
  // view of 400 and content of 1000, 600 is hidden: a point at 500 gives 300 / 600 = 0.5, and one
  // at 100 gives -100, clamped to 0.
  if (horizontal && hidden.x > 0) position.x = Clamp01(centred.x / hidden.x);
  if (vertical && hidden.y > 0) position.y = Clamp01(centred.y / hidden.y);
  return position;
}

Vec2 PooledScroller::CalculateFocusedScrollPosition(const Ref<SceneObject>& item) const {
  // From local values, because a window that is scaling in has no inverse matrix yet.
  Vec2 center = item->LocalRect().Center();
  // Carries the centre up through each parent and stops below the content, whose own scale the
  // other overload applies.
  for (auto object = item; object && object != content; object = object->Parent())
    center = Vec2(object->LocalPosition()) + center * Vec2(object->LocalScale());
  return CalculateFocusedScrollPosition(center - content->LocalRect().min);
}
