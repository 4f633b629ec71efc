#include "ui/hub/window_slot.h"

#include "app/g.h"
#include "assets/asset_manager.h"

Task<> IUIWindow::WaitUntilOpenIs(bool open, CancellationToken token) const {
  if (IsOpen() == open) return {};
  return Until([this, open] { return IsOpen() == open; }, std::move(token));
}

void LazyWindowSlot::BuildTemplate() const {
  if (!backing) G::asset->GetOriginalPrefab(AssetPrefabType::Popup, prefabName, bundleName);
}

void LazyWindowSlot::Load(Ref<Component> (*findWindow)(const SceneObject&)) {
  if (backing) return;
  if (const auto clone = G::asset->GetClonePrefab(AssetPrefabType::Popup, prefabName, parent, bundleName)) {
    clone->SetActive(false);
    backing = findWindow(*clone);
  }
  if (!backing) throw std::runtime_error(fmt::format("the bundle {} has no window {}", bundleName, prefabName));
}
