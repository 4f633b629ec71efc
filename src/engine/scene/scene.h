// The one scene: its top-level objects, cloning, and the calls that reach every component.
#pragma once

#include "engine/scene/component.h"

class Scene {
 public:
  static const std::vector<Ref<SceneObject>>& Roots();
  // An active object by name or path.
  static Ref<SceneObject> Find(std::string_view path);
  template <class T>
  static std::vector<Ref<T>> FindAll(bool includeInactive = false) {
    std::vector<Ref<T>> all;
    for (const auto& root : Roots()) {
      if (includeInactive || root->ActiveSelf()) root->CollectComponents(all, includeInactive);
    }
    return all;
  }
  template <class T>
  static Ref<T> FindFirst(bool includeInactive = false) {
    const auto all = FindAll<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
  }

  struct Placement {
    Vec3 position;
    Quat rotation;
  };
  static Ref<SceneObject> Clone(const SceneObject& original, Ref<SceneObject> parent, std::optional<Placement> world);
  // An object outside the scene, which never becomes active.
  static Ref<SceneObject> CreateTemplateNode(Ref<SceneObject> parent);

  static void Pause(bool paused);
  static void Quit();

 private:
  friend class Component;
  friend class Frame;
  friend class SceneObject;
  struct Cloner;
  struct Lists;

  static std::vector<Ref<SceneObject>>& MutableRoots();
  static void Schedule(Component* component);
  static void DestroyAll();
  static Lists lists_;
};

// Copies a template or a live object with its descendants and their declared fields; references that point into the
// original point into the copy. The copy keeps the name and the local placement.
inline Ref<SceneObject> Clone(const Ref<SceneObject>& original, Ref<SceneObject> parent = nullptr) {
  return Scene::Clone(*original, parent, std::nullopt);
}
inline Ref<SceneObject> Clone(const Ref<SceneObject>& original, Vec3 position, Quat rotation,
                              Ref<SceneObject> parent = nullptr) {
  return Scene::Clone(*original, parent, Scene::Placement{position, rotation});
}
// Clones the component's object, and returns the component's copy.
template <std::derived_from<Component> T>
Ref<T> Clone(const Ref<T>& original, Ref<SceneObject> parent = nullptr) {
  return Clone(original->Owner(), parent)->template GetComponent<T>();
}
