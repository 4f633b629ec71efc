/*
 * Polls a window's open state for the waits, and fetches a lazily cloned window from its prefab
 * once, keeping the clone in backing for later calls.
 */
#include "ui/hub/window_slot.h"

#include "app/g.h"
#include "assets/asset_bundle_manager.h"
#include "assets/asset_manager.h"
#include "framework/zoq.h"

Task<> IUIWindow::WaitUntilOpenIs(bool open, CancellationToken token) const {
  if (IsOpen() == open) return {};
  return Until([this, open] { return IsOpen() == open; }, std::move(token));
}

// A window whose bundle is not loaded yet is left for its own opening, which loads the bundle first.
void LazyWindowSlot::BuildTemplate() const {
  if (!backing && CanLoadNow()) G::asset->GetOriginalPrefab(AssetPrefabType::Popup, prefabName, bundleName);
}

bool LazyWindowSlot::CanLoadNow() const { return Zoq::Asset()->IsAssetLoaded(bundleName); }

void LazyWindowSlot::Load(Ref<Component> (*findWindow)(const SceneObject&)) {
  if (backing) return;
  if (const auto clone = G::asset->GetClonePrefab(AssetPrefabType::Popup, prefabName, parent, bundleName)) {
    // Deactivated at once, so IsOpen stays false until something shows the window.
    clone->SetActive(false);
    backing = findWindow(*clone);
  }
  // A failed load leaves backing null, so the next call tries again.
  if (!backing) throw std::runtime_error(fmt::format("the bundle {} has no window {}", bundleName, prefabName));
}
