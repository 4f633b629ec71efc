#include "framework/prefab_manager.h"

#include "engine/core/not_built.h"

void PrefabManager::LoadPrefab(const std::string& path) { NOT_BUILT(); }

auto PrefabManager::GetPrefab(const std::string& path) -> Ref<SceneObject> {
  NOT_BUILT();
  return {};
}

auto PrefabManager::GetClone(const std::string& path, Ref<SceneObject> parent, const std::string& name)
    -> Ref<SceneObject> {
  NOT_BUILT();
  return {};
}
