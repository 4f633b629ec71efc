#include "ui/lists/pooled_scroller.h"

#include "engine/core/class_registry.h"

REGISTER_CLASS(PooledScroller, ScrollView);

Task<> PooledScroller::Initialize(IPooledScrollDataSource* dataSource) {
  DataSource = dataSource;
  return Initialize();
}

Task<> PooledScroller::Initialize() {
  if (_poolingSystem) _poolingSystem->Discard();
  _poolingSystem = New<ScrollPoolSystem>(Settings(), DataSource);
  vertical = Direction == DirectionType::Vertical;
  horizontal = !vertical;
  return BuildPool();
}

PoolSettings PooledScroller::Settings() const {
  PoolSettings settings{.Direction = Direction,
                        .PrototypeCell = PrototypeCell,
                        .Viewport = viewport,
                        .Content = content,
                        .IsGrid = IsGrid,
                        .Segments = IsGrid ? std::max(_segments, 1) : 1,
                        .Spacing = Spacing};
  if (IsGrid && CustomSize) settings.CellSize = Vec2(CustomWidth, CustomHeight);
  if (Direction == DirectionType::Vertical) {
    settings.TopPadding = TopPadding;
    settings.BottomPadding = BottomPadding;
    settings.PooledItemStore = PooledItemStore;
  }
  return settings;
}

Task<> PooledScroller::ReloadData(IPooledScrollDataSource* dataSource) {
  if (!_poolingSystem) return {};
  _poolingSystem->DataSource = dataSource;
  return BuildPool();
}

Task<> PooledScroller::BuildPool() {
  StopMovement();
  listening_.Disconnect();
  co_await _poolingSystem->InitTask();
  listening_.Disconnect();  // Two builds may overlap.
  listening_ = onValueChanged.Add(this, &PooledScroller::OnValueChangedListener);
  _prevAnchoredPos = content->AnchoredPosition();
}

void PooledScroller::OnValueChangedListener(Vec2 normalizedPos) {
  contentStartPosition += _poolingSystem->OnValueChangedListener(content->AnchoredPosition() - _prevAnchoredPos);
  _prevAnchoredPos = content->AnchoredPosition();
}

void PooledScroller::RefreshData() {
  if (!_poolingSystem) return;
  StopMovement();
  const Vec2 before = content->AnchoredPosition();
  _poolingSystem->RefreshData();
  const Vec2 shift = content->AnchoredPosition() - before;
  contentStartPosition += shift;
  _prevAnchoredPos += shift;
}

void PooledScroller::Focus(int index) {
  const auto cell = _poolingSystem->Focus(index);
  if (!cell) return;
  SetNormalizedPosition(CalculateFocusedScrollPosition(cell));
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
  if (horizontal && hidden.x > 0) position.x = Clamp01(centred.x / hidden.x);
  if (vertical && hidden.y > 0) position.y = Clamp01(centred.y / hidden.y);
  return position;
}

Vec2 PooledScroller::CalculateFocusedScrollPosition(const Ref<SceneObject>& item) const {
  // From local values, because a window that is scaling in has no inverse matrix yet.
  Vec2 center = item->LocalRect().Center();
  for (auto object = item; object && object != content; object = object->Parent())
    center = Vec2(object->LocalPosition()) + center * Vec2(object->LocalScale());
  return CalculateFocusedScrollPosition(center - content->LocalRect().min);
}
