// Loads and clones the templates that are built in, named "Prefab/<path>". Reached as Zoq::Prefab().
#pragma once

#include <map>

#include "engine/scene/scene_object.h"

class PrefabManager {
 public:
  void LoadPrefab(const std::string& path);
  // These two are null for a path without a template.
  Ref<SceneObject> GetPrefab(const std::string& path);
  Ref<SceneObject> GetClone(const std::string& path, Ref<SceneObject> parent = nullptr, const std::string& name = {});
  // False when it was not loaded.
  bool RemovePrefab(const std::string& link) { return prefabList.erase(link) > 0; }
  void RemoveAll() { prefabList.clear(); }

 private:
  std::map<std::string, Ref<SceneObject>> prefabList;
};
