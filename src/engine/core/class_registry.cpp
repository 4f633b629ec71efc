/*
 * Keeps the registered classes, found by C++ type or by name, and lists the fields of an object by
 * going through its class and registered bases. The first object of a class has its fields listed
 * in full; their offsets are then kept for later objects of that class. A mutex guards these
 * layouts but not the registry, so registration must be over before threads read it.
 */
#include "engine/core/class_registry.h"

#include <mutex>
#include <typeindex>

namespace {

struct Registry {
  std::unordered_map<std::type_index, ClassInfo> byType;
  // Points into byType, whose elements stay where they are when the map grows.
  std::map<std::string, const ClassInfo*, std::less<>> byName;
};

Registry& Classes() {
  // Created on first use, because classes register during static initialisation, whose order
  // across source files isn't fixed.
  static Registry registry;
  return registry;
}

void AppendFields(const ClassInfo* info, Object& object, std::vector<FieldSlot>& slots) {
  // The climb ends at the first base that isn't registered.
  if (!info) return;
  AppendFields(ClassInfo::Of(*info->baseType), object, slots);
  if (info->ownFields) std::ranges::copy(info->ownFields().Fields(info->cast(&object)), std::back_inserter(slots));
}

// Every object of one class keeps its fields at the same places, so each class's list is read once. Templates ask
// for it at every attribute, and clones for every component.
struct Layouts {
  std::mutex mutex;
  std::unordered_map<const std::type_info*, field_types::FieldOffsets> byType;
};

Layouts& CachedLayouts() {
  static Layouts layouts;
  return layouts;
}

}  // namespace

bool ClassInfo::Register(ClassInfo info) {
  const ClassInfo& stored = Classes().byType.emplace(*info.type, info).first->second;
  // False when the name is already taken; the earlier entry stays.
  return Classes().byName.emplace(stored.name, &stored).second;
}

const ClassInfo* ClassInfo::Named(std::string_view name) {
  const auto found = Classes().byName.find(name);
  return found == Classes().byName.end() ? nullptr : found->second;
}

const ClassInfo* ClassInfo::Of(const std::type_info& type) {
  const auto found = Classes().byType.find(type);
  return found == Classes().byType.end() ? nullptr : &found->second;
}

bool ClassInfo::IsA(const std::type_info& ancestor) const {
  // The base is compared directly as well, so it is recognised even if it isn't registered.
  if (*type == ancestor || *baseType == ancestor) return true;
  const ClassInfo* base = Of(*baseType);
  return base && base->IsA(ancestor);
}

std::vector<FieldSlot> FieldsOf(Object& object) {
  const std::type_info& type = typeid(object);
  // The start of the complete object, from which the offsets are counted.
  void* const start = dynamic_cast<void*>(&object);
  Layouts& layouts = CachedLayouts();
  std::unique_lock lock(layouts.mutex);
  if (const auto found = layouts.byType.find(&type); found != layouts.byType.end() && found->second.IsValid()) {
    return found->second.At(start);
  }
  // The list is built without the lock. Two threads may both do so, and try_emplace keeps the
  // first result.
  lock.unlock();

  std::vector<FieldSlot> slots;
  const ClassInfo* info = ClassInfo::Of(type);
  AppendFields(info, object, slots);
  lock.lock();
  layouts.byType.try_emplace(&type, field_types::FieldOffsets::Of(slots, start, info ? info->size : 0));
  return slots;
}

FieldSlot FieldOf(Object& object, std::string_view name) {
  {
    Layouts& layouts = CachedLayouts();
    const std::lock_guard lock(layouts.mutex);
    // The lock must end with this block: FieldsOf takes the same mutex, which can't be locked
    // twice by one thread.
    if (const auto found = layouts.byType.find(&typeid(object));
        found != layouts.byType.end() && found->second.IsValid())
      return found->second.Find(dynamic_cast<void*>(&object), name);
  }
  const auto fields = FieldsOf(object);
  const auto found =
      std::find_if(fields.rbegin(), fields.rend(), [&](const FieldSlot& field) { return field.name == name; });
  return found == fields.rend() ? FieldSlot{} : *found;
}
