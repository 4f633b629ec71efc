// A node of the scene: a name, a place in the tree, a transform with an anchored rectangle, and components.
// A world object is one whose rectangle has no size, so the same class serves the level and the interface.
#pragma once

#include <array>
#include <memory>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/scene/layer.h"

class Component;

class SceneObject final : public Object {
 public:
  // Active, under the parent or at the top of the scene.
  static Ref<SceneObject> Create(std::string name, Ref<SceneObject> parent = nullptr);

  std::string name;
  std::string tag;
  Layer layer = Layer::Default;

  // --- Activity
  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  // Part of a template: never active, only there to be cloned.
  bool IsTemplate() const { return isTemplate_; }

  // --- Tree
  Ref<SceneObject> Parent() const { return parent_; }
  Ref<SceneObject> Root();
  void SetParent(Ref<SceneObject> parent, bool keepWorldPosition = true);
  const std::vector<Ref<SceneObject>>& Children() const { return children_; }
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Ref<SceneObject> Child(int index) const { return children_.at(index); }
  Ref<SceneObject> Find(std::string_view path) const;            // "Panel/Title", from the children down.
  Ref<SceneObject> FindDescendant(std::string_view name) const;  // Depth first.
  bool IsChildOf(const Ref<SceneObject>& ancestor) const;        // True of itself too.
  std::string Path() const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

  // --- Transform
  Vec3 LocalPosition() const;
  void SetLocalPosition(Vec3 position);
  Quat LocalRotation() const { return rotation_; }
  void SetLocalRotation(Quat rotation);
  Vec3 LocalEuler() const { return ToEuler(rotation_); }
  void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
  Vec3 LocalScale() const { return scale_; }
  void SetLocalScale(Vec3 scale);
  Vec3 Position() const { return LocalToWorld()[3]; }
  void SetPosition(Vec3 position);
  Quat Rotation() const;
  void SetRotation(Quat rotation);
  Vec3 WorldScale() const;
  Vec3 Forward() const { return Rotation() * kForward; }
  const Mat4& LocalToWorld() const;
  Mat4 WorldToLocal() const;
  Vec3 TransformPoint(Vec3 local) const { return LocalToWorld() * Vec4(local, 1); }
  Vec3 InverseTransformPoint(Vec3 world) const { return WorldToLocal() * Vec4(world, 1); }

  // --- Rectangle. Anchors are fractions of the parent's rectangle, the pivot of its own; (0, 0) is bottom left.
  Vec2 AnchorMin() const { return anchorMin_; }
  Vec2 AnchorMax() const { return anchorMax_; }
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 Pivot() const { return pivot_; }
  void SetPivot(Vec2 pivot);
  Vec2 AnchoredPosition() const { return anchoredPosition_; }
  void SetAnchoredPosition(Vec2 position);
  Vec2 SizeDelta() const { return sizeDelta_; }  // Size beyond the span of the anchors.
  void SetSizeDelta(Vec2 size);
  Vec2 OffsetMin() const { return AnchoredPosition() - sizeDelta_ * pivot_; }
  Vec2 OffsetMax() const { return OffsetMin() + sizeDelta_; }
  void SetOffsets(Vec2 min, Vec2 max);
  Vec2 Size() const;
  void SetSize(Vec2 size);  // Whatever the anchors are.
  Rect LocalRect() const { return {-Size() * pivot_, Size() * (1.0f - pivot_)}; }
  std::array<Vec3, 4> WorldCorners() const;  // Clockwise from bottom left.

  // --- Components. T may be a base class or an interface. Searches start with this object and go depth first.
  const std::vector<Ref<Component>>& Components() const { return components_; }
  void Attach(Ref<Component> component);
  template <class T>
  Ref<T> AddComponent() {
    Ref<T> component = New<T>();
    Attach(component);
    return component;
  }
  template <class T>
  Ref<T> GetComponent() const {
    for (const auto& component : components_) {
      if (auto found = component.template As<T>()) return found;
    }
    return nullptr;
  }
  template <class T>
  Ref<T> GetComponentInParent() const {
    if (auto found = GetComponent<T>()) return found;
    return parent_ ? parent_->GetComponentInParent<T>() : nullptr;
  }
  template <class T>
  Ref<T> GetComponentInChildren(bool includeInactive = false) const {
    if (auto found = GetComponent<T>()) return found;
    for (const auto& child : children_) {
      if (!includeInactive && !child->activeSelf_) continue;
      if (auto found = child->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
  }
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<Ref<T>> all;
    CollectComponents(all, includeInactive);
    return all;
  }
  // What a walker of the tree reads from the components by their kinds every frame, made once as T(object) and made
  // anew once a component is added or removed, so that the walk pays no casts. T may keep plain pointers to them.
  template <class T>
  const T& ComponentSummary() const {
    static const size_t slot = nextSummarySlot_++;
    if (summaries_.size() <= slot) summaries_.resize(slot + 1);
    if (!summaries_[slot]) summaries_[slot] = std::make_shared<const T>(*this);
    return *static_cast<const T*>(summaries_[slot].get());
  }
  // Counts the changes to what a walk of the active objects from the scene's roots reaches: an object that joins or
  // leaves them, moves among its siblings there, is activated or deactivated under a parent they hold, or gains or
  // loses a component while among them. What such a walk found holds while it stays the same. Templates, clones not
  // yet placed and whatever lies under an inactive object change nothing that the walk finds, and do not count.
  static uint64_t TreeVersion() { return treeVersion_; }
  // Counts the changes to its children that one who judged each of them by its place would have to look at again: a
  // child joins or leaves it, moves among its siblings, is activated or deactivated, or is moved, turned, scaled or
  // resized, by a change of its own or of anything above it.
  uint64_t ChildrenVersion() const { return childrenVersion_; }
  // A mark of the scene as it stands, for a reader who keeps what it read off a branch: whatever changes after it is
  // found by ChangedSince, on the object that changed and on every object above it.
  static uint64_t MarkTheScene() { return ++sceneMark_; }
  // Whether it or anything below it, shown or not, has been moved, turned, scaled or resized by a change of its own,
  // activated or deactivated, has joined, left or moved among its siblings, or has gained, lost, turned on or turned
  // off a component, since that mark was taken. A change above it, which moves it too, does not count, nor a name
  // given.
  bool ChangedSince(uint64_t mark) const { return changedAt_ >= mark; }

 private:
  friend class Ref<SceneObject>;
  friend class Component;
  friend class Scene;

  SceneObject() = default;
  void Teardown() override;
  std::vector<Ref<SceneObject>>& Siblings() const;
  void Link(SceneObject* parent);
  void Unlink();
  void RefreshActivity();
  void MarkActivity(std::vector<Ref<Component>>& affected);
  void Invalidate();
  void ComponentsChanged();
  // Notes a change of its own for ChangedSince, here and up the tree: an object above one that changed since the last
  // mark has changed since then too, so the note goes no further than the first that has it.
  void NoteChange();
  template <class T>
  void Change(T& member, const T& value);
  Vec2 AnchorPoint() const;
  Vec2 AnchorSpan() const;
  template <class T>
  void CollectComponents(std::vector<Ref<T>>& all, bool includeInactive) const {
    for (const auto& component : components_) {
      if (auto found = component.template As<T>()) all.push_back(found);
    }
    for (const auto& child : children_) {
      if (includeInactive || child->activeSelf_) child->CollectComponents(all, includeInactive);
    }
  }

  SceneObject* parent_ = nullptr;
  std::vector<Ref<SceneObject>> children_;
  std::vector<Ref<Component>> components_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool isTemplate_ = false;

  Vec3 anchoredPosition_{0};
  Quat rotation_{1, 0, 0, 0};
  Vec3 scale_{1};
  Vec2 anchorMin_{0.5f}, anchorMax_{0.5f}, pivot_{0.5f}, sizeDelta_{0};
  mutable Mat4 localToWorld_{1};
  mutable Vec2 size_{0};
  mutable Quat worldRotation_{1, 0, 0, 0};
  mutable bool matrixStale_ = true;
  mutable bool sizeStale_ = true;
  mutable bool rotationStale_ = true;
  mutable std::vector<std::shared_ptr<const void>> summaries_;
  uint64_t childrenVersion_ = 0;
  static inline size_t nextSummarySlot_ = 0;
  static inline uint64_t treeVersion_ = 0;
  uint64_t changedAt_ = 0;
  static inline uint64_t sceneMark_ = 0;
};
