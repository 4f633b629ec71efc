/*
 * Holds the scene's roots and the queues of components waiting to start or update, and runs those
 * queues from frame hooks. Schedule fills them as components become active, and UpdateAll sweeps
 * out those with nothing left to do. Cloning copies a whole tree first, then redirects its
 * references, and only then links, places and activates it, so callbacks meet a finished copy.
 */
#include "engine/scene/scene.h"

#include "engine/core/class_registry.h"
#include "engine/core/log.h"

struct Scene::Lists {
  std::vector<Ref<SceneObject>> roots;
  std::vector<Ref<Component>> starting;
  std::vector<Ref<Component>> updating;

  void StartAll() {
    // OnStart may enable further components, which land in the emptied queue, so this repeats
    // until nothing is added.
    while (!starting.empty()) {
      for (const auto& component : std::exchange(starting, {})) {
        // One disabled before its start is dropped here unstarted, and Schedule queues it again
        // when it is next enabled.
        if (component->running_ && !std::exchange(component->started_, true)) Call(*component, &Component::OnStart);
      }
    }
  }

  // By index, since a callback may add to the list.
  void UpdateAll(void (Component::*callback)(), bool Component::* wanted) {
    // Starts whatever was enabled since the last phase, so that OnStart comes before the first
    // update.
    StartAll();
    for (size_t i = 0; i < updating.size(); ++i) {
      // Refers to the component rather than to its slot in the list, which may move when a
      // callback adds to it.
      Component& component = *updating[i];
      // One added during this loop is reached too, but if it has never started it waits for the
      // next StartAll.
      if (component.running_ && component.started_ && component.*wanted) Call(component, callback);
    }
    // The base OnUpdate and OnLateUpdate clear their flags, so a component that overrides neither
    // leaves after one call of each. Here listed_ must follow the list exactly, or Schedule would
    // add a component twice or not at all.
    std::erase_if(updating, [](const Ref<Component>& component) {
      component->listed_ = component->running_ && (component->updates_ || component->lateUpdates_);
      return !component->listed_;
    });
  }

  // A stopped routine ends quietly and other exceptions are logged, so one failing component does
  // not keep the rest from their turn.
  static void Call(Component& component, void (Component::*callback)()) {
    try {
      (component.*callback)();
    } catch (const Cancelled&) {
    } catch (const std::exception& error) {
      const ClassInfo* info = ClassInfo::Of(typeid(component));
      Log::Error("Unhandled in {} of {}: {}", info ? info->name : "a component", component.Owner()->Path(),
                 error.what());
    }
  }

  FrameHook start{FramePhase::Start, [] { lists_.StartAll(); }};
  FrameHook update{FramePhase::Update, [] { lists_.UpdateAll(&Component::OnUpdate, &Component::updates_); }};
  FrameHook lateUpdate{FramePhase::LateUpdate,
                       [] { lists_.UpdateAll(&Component::OnLateUpdate, &Component::lateUpdates_); }};
  ResetHook reset{Scene::DestroyAll, ResetHook::Stage::Scene};
};

Scene::Lists Scene::lists_;

struct Scene::Cloner {
  // From each original object and component to its copy, for RemapReferences to look up.
  std::unordered_map<Object*, Object*> copies;
  // The copies' fields are listed again when their references are remapped: a page of the saga map has thirty
  // thousand, and a list of them all would be memory filled once and thrown away.
  std::vector<Component*> components;

  Ref<SceneObject> CopyTree(const SceneObject& original, SceneObject* parent) {
    Ref<SceneObject> copy = New<SceneObject>();
    copies[const_cast<SceneObject*>(&original)] = copy.Get();
    copy->name = original.name;
    copy->tag = original.tag;
    copy->layer = original.layer;
    // Only the object's own flag is copied here; isTemplate_ is not carried over.
    copy->activeSelf_ = original.activeSelf_;
    copy->anchoredPosition_ = original.anchoredPosition_;
    copy->rotation_ = original.rotation_;
    copy->scale_ = original.scale_;
    copy->anchorMin_ = original.anchorMin_;
    copy->anchorMax_ = original.anchorMax_;
    copy->pivot_ = original.pivot_;
    copy->sizeDelta_ = original.sizeDelta_;
    for (const auto& component : original.components_) copy->Attach(CopyComponent(*component));
    for (const auto& child : original.children_) CopyTree(*child, copy.Get());
    // The top of the copy has no parent yet: Scene::Clone links it after the references are
    // remapped.
    if (parent) copy->Link(parent);
    return copy;
  }

  Ref<Component> CopyComponent(Component& original) {
    const ClassInfo* info = ClassInfo::Of(typeid(original));
    // Looks up the actual class, so an unregistered subclass throws instead of being copied as its
    // base.
    if (!info || !info->create) throw std::logic_error(fmt::format("{} lacks REGISTER_CLASS", typeid(original).name()));
    const Ref<Component> copy = info->create().As<Component>();
    copies[&original] = copy.Get();
    const auto from = FieldsOf(original);
    const auto to = FieldsOf(*copy);
    // Both lists come from the same class, so equal indices are the same field. Undeclared state,
    // such as running_, starts afresh in the copy, and references still point at the original's
    // targets for now.
    for (size_t i = 0; i < to.size(); ++i) to[i].type->Copy(to[i].value, from[i].value);
    components.push_back(copy.Get());
    return copy;
  }

  void RemapReferences() const {
    const std::function remap = [this](const FieldSlot& reference) {
      const auto copy = copies.find(reference.type->Target(reference.value));
      // A reference to a child of the original moves to that child's copy; one to something
      // outside the tree is not in the map and stays shared.
      if (copy != copies.end()) reference.type->Bind(reference.value, copy->second);
    };
    for (Component* component : components) {
      for (const FieldSlot& field : FieldsOf(*component)) ForEachReference(field, remap);
    }
  }
};

Ref<SceneObject> Scene::Clone(const SceneObject& original, Ref<SceneObject> parent, std::optional<Placement> world) {
  Cloner cloner;
  const Ref<SceneObject> copy = cloner.CopyTree(original, nullptr);
  // Waits for the whole tree, since a field may refer to a sibling that is copied later.
  cloner.RemapReferences();
  copy->Link(parent.Get());
  // A nested live object cloned to the top level would lose its parent's offset. At local x 1
  // under a plain parent at 10 it stands at 11, and its copy is put at 11 rather than 1.
  if (!parent && original.parent_ && !original.isTemplate_) copy->SetPosition(original.Position());
  if (world) {
    copy->SetPosition(world->position);
    copy->SetRotation(world->rotation);
  }
  // Comes last, because it may run OnCreated and OnEnabled, which may read the fields, parent and
  // position.
  copy->RefreshActivity();
  return copy;
}

Ref<SceneObject> Scene::CreateTemplateNode(Ref<SceneObject> parent) {
  Ref<SceneObject> node = New<SceneObject>();
  node->isTemplate_ = true;
  if (parent) node->layer = parent->layer;
  node->Link(parent.Get());
  return node;
}

const std::vector<Ref<SceneObject>>& Scene::Roots() { return lists_.roots; }
std::vector<Ref<SceneObject>>& Scene::MutableRoots() { return lists_.roots; }

Ref<SceneObject> Scene::Find(std::string_view path) {
  const size_t slash = path.find('/');
  const std::function<Ref<SceneObject>(const std::vector<Ref<SceneObject>>&)> search = [&](const auto& objects) {
    for (const Ref<SceneObject>& object : objects) {
      // Skips the whole branch, since nothing below an inactive object is active.
      if (!object->ActiveInHierarchy()) continue;
      if (object->name == path.substr(0, slash)) {
        // For "A/B" this finds an A at any depth and asks it for "B". If that fails, the search
        // goes on below this A and then among its siblings.
        auto found = slash == path.npos ? object : object->Find(path.substr(slash + 1));
        if (found && found->ActiveInHierarchy()) return found;
      }
      if (auto found = search(object->Children())) return found;
    }
    return Ref<SceneObject>();
  };
  return search(Roots());
}

void Scene::Schedule(Component* component) {
  // Enabling twice before the start queues it twice, which is harmless as StartAll checks
  // started_.
  if (!component->started_) lists_.starting.push_back(component);
  if ((component->updates_ || component->lateUpdates_) && !std::exchange(component->listed_, true)) {
    lists_.updating.push_back(component);
  }
}

void Scene::Pause(bool paused) {
  // FindAll returns its own list, so a callback may change the scene during the loop.
  for (const auto& component : FindAll<Component>()) Guarded([&] { component->OnApplicationPause(paused); });
}

void Scene::Quit() {
  for (const auto& component : FindAll<Component>()) Guarded([&] { component->OnApplicationQuit(); });
}

// Everything hears of the end while all of the scene is still there to be called.
void Scene::DestroyAll() {
  // Walks a copy, as callbacks on deactivation may change the roots.
  for (const auto& root : std::vector(lists_.roots)) root->SetActive(false);
  // Includes inactive objects, whose components may have been created earlier. The flags it clears
  // keep the destruction below from notifying them again.
  for (const auto& component : FindAll<Component>(true)) component->NotifyDestroyed();
  while (!lists_.roots.empty()) DestroyNow(lists_.roots.back().Get());
  lists_.starting.clear();
  lists_.updating.clear();
}
