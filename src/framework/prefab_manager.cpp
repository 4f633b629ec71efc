/*
 * Keeps found templates in a map by path, which LoadPrefab fills on first use and the getters
 * read, so a repeated request skips the content lookup.
 */
#include "framework/prefab_manager.h"

#include "engine/content/bundle.h"
#include "engine/scene/scene.h"

void PrefabManager::LoadPrefab(const std::string& path) {
  if (prefabList.contains(path)) return;
  // A failed lookup is not stored, so a missing path is searched for again at the next request.
  if (const auto prefab = Content::Find<SceneObject>("Prefab/" + path)) prefabList[path] = prefab;
}

Ref<SceneObject> PrefabManager::GetPrefab(const std::string& path) {
  LoadPrefab(path);
  const auto found = prefabList.find(path);
  return found == prefabList.end() ? nullptr : found->second;
}

Ref<SceneObject> PrefabManager::GetClone(const std::string& path, Ref<SceneObject> parent, const std::string& name) {
  const Ref<SceneObject> prefab = GetPrefab(path);
  if (!prefab) return nullptr;
  const Ref<SceneObject> clone = Clone(prefab, parent);
  // An empty name leaves the clone with the name that Clone gave it.
  if (!name.empty()) clone->name = name;
  return clone;
}
