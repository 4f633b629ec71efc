#include "engine/scene/scene_object.h"

#include "engine/core/text.h"
#include "engine/scene/scene.h"

namespace {

// The tree's version tells the painter when to search the tree again for what it draws. The lobby builds window
// templates while it rests, and a clone is put together before it joins the tree: neither changes what a walk of the
// active objects from the top of the scene finds, which passes by templates, objects not yet linked and whatever is
// inactive, so neither counts as a change. Whatever joins or leaves what such a walk reaches does so through a change
// at its highest object, whose place the walk reaches.
bool IsInRunningTree(const SceneObject& object);

// A parent that is being destroyed still counts, as it is still linked.
bool IsPlacedInRunningTree(const SceneObject& object) {
  if (const auto parent = object.Parent(); parent.Identity()) return IsInRunningTree(*parent);
  return std::ranges::any_of(Scene::Roots(), [&](const auto& root) { return root.Identity() == &object; });
}

bool IsInRunningTree(const SceneObject& object) { return object.ActiveSelf() && IsPlacedInRunningTree(object); }

}  // namespace

Ref<SceneObject> SceneObject::Create(std::string name, Ref<SceneObject> parent) {
  Ref<SceneObject> object = New<SceneObject>();
  object->name = std::move(name);
  if (parent) object->layer = parent->layer;
  object->Link(parent.Get());
  object->RefreshActivity();
  return object;
}

void SceneObject::Teardown() {
  SetActive(false);
  // The whole tree is told before any of it is taken apart.
  for (const auto& component : GetComponentsInChildren<Component>(true)) component->NotifyDestroyed();
  for (const auto& child : std::vector(children_)) DestroyNow(child.Get());
  for (const auto& component : std::vector(components_)) DestroyNow(component.Get());

  // Code that kept this object may still ask where it was.
  const Vec3 position = Position();
  Unlink();
  SetLocalPosition(position);
  for (const auto& latecomer : std::exchange(children_, {})) latecomer->parent_ = nullptr;
  components_.clear();
  ComponentsChanged();
}

void SceneObject::SetActive(bool active) {
  if (!IsAlive() || std::exchange(activeSelf_, active) == active) return;
  NoteChange();
  if (IsPlacedInRunningTree(*this)) ++treeVersion_;
  if (parent_) ++parent_->childrenVersion_;
  RefreshActivity();
}

// All flags change before any callback runs, so that a callback sees the whole tree in its new state.
void SceneObject::RefreshActivity() {
  std::vector<Ref<Component>> affected;
  MarkActivity(affected);
  for (const auto& component : affected) component->RefreshActivity();
}

// Children come first: a component that is created finds its parts ready.
void SceneObject::MarkActivity(std::vector<Ref<Component>>& affected) {
  const bool active = activeSelf_ && !isTemplate_ && (!parent_ || parent_->activeInHierarchy_);
  if (std::exchange(activeInHierarchy_, active) == active) return;
  for (const auto& child : children_) child->MarkActivity(affected);
  affected.insert(affected.end(), components_.begin(), components_.end());
}

void SceneObject::Attach(Ref<Component> component) {
  component->owner_ = this;
  components_.push_back(component);
  ComponentsChanged();
  component->RefreshActivity();
}

void SceneObject::ComponentsChanged() {
  summaries_.clear();
  NoteChange();
  if (IsInRunningTree(*this)) ++treeVersion_;
}

std::vector<Ref<SceneObject>>& SceneObject::Siblings() const {
  return parent_ ? parent_->children_ : Scene::MutableRoots();
}

void SceneObject::Link(SceneObject* parent) {
  parent_ = parent;
  if (parent_ || !isTemplate_) Siblings().push_back(this);
  NoteChange();
  // A branch made or changed elsewhere since the last mark has it already, which would stop the note at its root:
  // its new place has changed all the same, as a copy made whole and then put into a window.
  if (parent_) parent_->NoteChange();
  if (IsInRunningTree(*this)) ++treeVersion_;
  Invalidate();
}

void SceneObject::Unlink() {
  NoteChange();
  if (IsInRunningTree(*this)) ++treeVersion_;
  std::erase(Siblings(), this);
  if (parent_) ++parent_->childrenVersion_;
  parent_ = nullptr;
  Invalidate();
}

void SceneObject::SetParent(Ref<SceneObject> parent, bool keepWorldPosition) {
  if (!IsAlive() || parent.Get() == parent_) return;
  if (parent && parent->IsChildOf(this)) throw std::logic_error(Path() + " cannot go inside itself");

  const Ref<SceneObject> keep = this;
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  const Vec3 scale = WorldScale();
  const Vec2 size = Size();
  Unlink();
  Link(parent.Get());
  if (keepWorldPosition) {
    const Vec3 parentScale = parent_ ? parent_->WorldScale() : Vec3(1);
    for (int axis = 0; axis < 3; ++axis) {
      if (parentScale[axis] != 0) scale_[axis] = scale[axis] / parentScale[axis];
    }
    SetSize(size);
    SetRotation(rotation);
    SetPosition(position);
    Invalidate();
  }
  RefreshActivity();
}

Ref<SceneObject> SceneObject::Root() { return parent_ ? parent_->Root() : this; }

Ref<SceneObject> SceneObject::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  for (const auto& child : children_) {
    if (child->name != path.substr(0, slash)) continue;
    if (auto found = slash == path.npos ? child : child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

Ref<SceneObject> SceneObject::FindDescendant(std::string_view wanted) const {
  for (const auto& child : children_) {
    if (auto found = child->name == wanted ? child : child->FindDescendant(wanted)) return found;
  }
  return nullptr;
}

bool SceneObject::IsChildOf(const Ref<SceneObject>& ancestor) const {
  return ancestor == this || (parent_ && parent_->IsChildOf(ancestor));
}

std::string SceneObject::Path() const { return parent_ ? parent_->Path() + "/" + name : name; }

int SceneObject::SiblingIndex() const {
  return static_cast<int>(std::find(Siblings().begin(), Siblings().end(), this) - Siblings().begin());
}

void SceneObject::SetSiblingIndex(int index) {
  const Ref<SceneObject> keep = this;
  auto& siblings = Siblings();
  const auto was = std::ranges::find_if(siblings, [this](const auto& sibling) { return sibling.Identity() == this; });
  if (was == siblings.end()) return;
  const auto at = static_cast<size_t>(was - siblings.begin());
  siblings.erase(was);
  const auto now = static_cast<size_t>(std::clamp<int>(index, 0, static_cast<int>(siblings.size())));
  siblings.insert(siblings.begin() + now, keep);
  if (now == at) return;
  NoteChange();
  if (IsInRunningTree(*this)) ++treeVersion_;
  if (parent_) ++parent_->childrenVersion_;
}

// Computing any cache of a child first computes its parent's, so a wholly stale object has only stale descendants.
void SceneObject::Invalidate() {
  if (parent_) ++parent_->childrenVersion_;
  if (matrixStale_ && sizeStale_ && rotationStale_) return;
  matrixStale_ = sizeStale_ = rotationStale_ = true;
  for (const auto& child : children_) child->Invalidate();
}

template <class T>
void SceneObject::Change(T& member, const T& value) {
  if (std::exchange(member, value) == value) return;
  NoteChange();
  Invalidate();
}

void SceneObject::NoteChange() {
  for (SceneObject* at = this; at && at->changedAt_ != sceneMark_; at = at->parent_) at->changedAt_ = sceneMark_;
}

Vec2 SceneObject::AnchorPoint() const {
  if (!parent_) return {};
  return parent_->Size() * (glm::mix(anchorMin_, anchorMax_, pivot_) - parent_->pivot_);
}

Vec3 SceneObject::LocalPosition() const { return anchoredPosition_ + Vec3(AnchorPoint(), 0); }
void SceneObject::SetLocalPosition(Vec3 position) { Change(anchoredPosition_, position - Vec3(AnchorPoint(), 0)); }
void SceneObject::SetLocalRotation(Quat rotation) { Change(rotation_, rotation); }
void SceneObject::SetLocalScale(Vec3 scale) { Change(scale_, scale); }
void SceneObject::SetPosition(Vec3 position) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}
// Kept as the matrix is: a camera asks for its own at every point that it projects, down all of its parents.
Quat SceneObject::Rotation() const {
  if (std::exchange(rotationStale_, false)) worldRotation_ = parent_ ? parent_->Rotation() * rotation_ : rotation_;
  return worldRotation_;
}
Vec3 SceneObject::WorldScale() const { return parent_ ? parent_->WorldScale() * scale_ : scale_; }

void SceneObject::SetRotation(Quat rotation) {
  SetLocalRotation(parent_ ? glm::conjugate(parent_->Rotation()) * rotation : rotation);
}

const Mat4& SceneObject::LocalToWorld() const {
  if (std::exchange(matrixStale_, false)) {
    Mat4 local = glm::mat4_cast(rotation_);
    for (int axis = 0; axis < 3; ++axis) local[axis] *= scale_[axis];
    local[3] = Vec4(LocalPosition(), 1);
    localToWorld_ = parent_ ? parent_->LocalToWorld() * local : local;
  }
  return localToWorld_;
}

// An object scaled to nothing has no inverse; it then only undoes its position, which keeps NaN out of the scene.
Mat4 SceneObject::WorldToLocal() const {
  if (std::isnormal(glm::determinant(LocalToWorld()))) return glm::inverse(LocalToWorld());
  Mat4 shift(1);
  shift[3] = Vec4(-Position(), 1);
  return shift;
}

void SceneObject::SetAnchors(Vec2 min, Vec2 max) {
  Change(anchorMin_, min);
  Change(anchorMax_, max);
}

void SceneObject::SetPivot(Vec2 pivot) { Change(pivot_, pivot); }
void SceneObject::SetAnchoredPosition(Vec2 position) { Change(anchoredPosition_, Vec3(position, anchoredPosition_.z)); }
void SceneObject::SetSizeDelta(Vec2 size) { Change(sizeDelta_, size); }

void SceneObject::SetOffsets(Vec2 min, Vec2 max) {
  SetSizeDelta(max - min);
  SetAnchoredPosition(min + sizeDelta_ * pivot_);
}

Vec2 SceneObject::Size() const {
  if (std::exchange(sizeStale_, false)) size_ = sizeDelta_ + AnchorSpan();
  return size_;
}

Vec2 SceneObject::AnchorSpan() const { return parent_ ? parent_->Size() * (anchorMax_ - anchorMin_) : Vec2(0); }
void SceneObject::SetSize(Vec2 size) { SetSizeDelta(size - AnchorSpan()); }

std::array<Vec3, 4> SceneObject::WorldCorners() const {
  const auto [min, max] = LocalRect();
  return {TransformPoint({min, 0}), TransformPoint({min.x, max.y, 0}), TransformPoint({max, 0}),
          TransformPoint({max.x, min.y, 0})};
}
