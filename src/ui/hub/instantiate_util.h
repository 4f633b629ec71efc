// Clones a whole template, given one of its components, and returns that component's like in the clone.
#pragma once

#include "engine/scene/scene.h"

namespace InstantiateUtil {

template <class T>
Ref<T> InstantiateFromComponent(const Ref<T>& componentOnPrefab, Ref<SceneObject> parent = nullptr) {
  return Clone(componentOnPrefab->Owner()->Root(), parent)->template GetComponentInChildren<T>();
}

template <class T>
Ref<T> InstantiateFromComponent(const Ref<T>& componentOnPrefab, Vec3 position, Quat rotation) {
  return Clone(componentOnPrefab->Owner()->Root(), position, rotation)->template GetComponentInChildren<T>();
}

}  // namespace InstantiateUtil
