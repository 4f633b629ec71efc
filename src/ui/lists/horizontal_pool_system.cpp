/*
 * Sets up a pool that runs along x, with a single row unless it is a grid. InitTask pins the
 * content to the left edge and returns it to zero before the base class builds the cells from
 * there.
 */
#include "ui/lists/horizontal_pool_system.h"

HorizontalPoolSystem::HorizontalPoolSystem(Ref<SceneObject> prototypeCell, Ref<SceneObject> viewport,
                                           Ref<SceneObject> content, IPooledScrollDataSource* dataSource, bool isGrid,
                                           int rows, float spacing, bool customSize, float customWidth,
                                           float customHeight)
    : ScrollPoolSystem(DirectionType::Horizontal), _rows(isGrid ? std::max(rows, 1) : 1) {
  SetUpCells(std::move(prototypeCell), std::move(viewport), std::move(content), dataSource, isGrid, spacing, customSize,
             customWidth, customHeight);
}

Task<> HorizontalPoolSystem::InitTask(std::function<void()> onInitialized) {
  SetLeftAnchor(*Content);
  Content->SetAnchoredPosition(Vec2(0));
  co_await Build(std::move(onInitialized));
}

void HorizontalPoolSystem::SetLeftAnchor(SceneObject& rect) const {
  // Read before the anchors move and written back afterwards, so that pinning does not resize the
  // object.
  const Vec2 size = rect.Size();
  const Vec2 point(0, IsGrid ? 1 : 0.5f);
  rect.SetAnchors(point, point);
  rect.SetPivot(point);
  rect.SetSizeDelta(size);
}
