// The slots through which windows are reached, and the waits for one to open or close.
#pragma once

#include "engine/scene/component.h"

class IUIWindow {
 public:
  virtual bool IsOpen() const = 0;
  // Each ends within the call when there is nothing to wait for.
  Task<> WaitForWindowClose(CancellationToken token = {}) const { return WaitUntilOpenIs(false, std::move(token)); }
  Task<> WaitForWindowOpen(CancellationToken token = {}) const { return WaitUntilOpenIs(true, std::move(token)); }

 protected:
  ~IUIWindow() = default;
  static bool IsShown(const Ref<Component>& window) { return window && window->Owner()->ActiveInHierarchy(); }

 private:
  Task<> WaitUntilOpenIs(bool open, CancellationToken token) const;
};

class LazyWindowSlot : public IUIWindow {
 public:
  LazyWindowSlot(const char* prefabName, const Ref<SceneObject>& parent, const char* bundleName = "prefab")
      : prefabName(prefabName), parent(parent), bundleName(bundleName) {}

  bool IsOpen() const override { return IsShown(backing); }
  std::string_view PrefabName() const { return prefabName; }
  // Reads and builds the window's template now, if it is not built yet, so that its first opening only copies it.
  void BuildTemplate() const;
  // Whether the window's bundle is loaded, so that the window can be had at once.
  bool CanLoadNow() const;

 protected:
  // Throws when the template cannot be had.
  void Load(Ref<Component> (*findWindow)(const SceneObject&));

  Ref<Component> backing;

 private:
  const char* prefabName;
  const Ref<SceneObject>& parent;
  const char* bundleName;
};

// Clones its window, hidden, when first asked for it, and keeps it. T need only be complete where a window is fetched.
template <class T>
class AddressableUI final : public LazyWindowSlot {
 public:
  using LazyWindowSlot::LazyWindowSlot;

  // Also brings the window in front of the others.
  Ref<T> GetWindow() {
    const Ref<T> window = GetScript();
    backing->Owner()->SetAsLastSibling();
    return window;
  }
  Ref<T> GetScript() {
    Load([](const SceneObject& clone) -> Ref<Component> { return clone.GetComponent<T>(); });
    return IfLoaded();
  }
  // Copies the window from its template now, hidden, if its bundle is loaded, so that its first opening need not.
  void CloneAhead() {
    if (!backing && CanLoadNow()) GetScript();
  }
  // These two never clone, and are null otherwise.
  Ref<T> IfLoaded() const { return backing.template As<T>(); }
  Ref<T> IfOpen() const { return IsOpen() ? IfLoaded() : nullptr; }
};

// Holds a window that is part of the root scene.
template <class T>
class DirectReferenceUI final : public IUIWindow {
 public:
  Ref<T> window;
  FIELDS(window)

  Ref<T> GetWindow() const { return window; }
  bool IsOpen() const override { return IsShown(Ref<Object>(window.Identity()).template As<Component>()); }
};
