/*
 * Finds the enabled driver that lays out an object, and runs it from the outermost group that
 * depends on that object. UpdateAll sweeps the registered drivers for those that need arranging,
 * while Rebuild walks one object's tree at once. Both repeat until a round arranges nothing or the
 * rounds run out.
 */
#include "engine/ui/layout.h"

#include "engine/ui/layout_group.h"

// Relies on the enum running in rows of three from the top: Right is 5, so x is 2 * 0.5 = 1 and y
// is 1 - 1 * 0.5 = 0.5.
Vec2 FractionOf(Alignment alignment) { return {ToInt(alignment) % 3 * 0.5f, 1 - ToInt(alignment) / 3 * 0.5f}; }

namespace Layout {
namespace {

// Arranging one group can resize another that is only anchored to it, which the next round catches.
constexpr int kMaxRounds = 8;

struct Listed {
  Component* component;
  LayoutDriver* driver;
};
std::vector<Listed> drivers;

LayoutDriver* DriverOf(const SceneObject& object) {
  for (const auto& component : object.Components()) {
    if (!component || !component->Enabled()) continue;
    if (auto* driver = dynamic_cast<LayoutDriver*>(component.Get())) return driver;
  }
  return nullptr;
}

// The outermost group whose layout depends on the object.
Ref<SceneObject> RootOf(Ref<SceneObject> object) {
  // Stops below a parent without a group, or at an object its group doesn't govern; with no group
  // above, the object itself comes back.
  for (auto parent = object->Parent(); parent; parent = parent->Parent()) {
    if (!dynamic_cast<LayoutGroup*>(DriverOf(*parent)) || !LayoutGroup::Governs(*object)) break;
    object = parent;
  }
  return object;
}

bool ArrangeOutdatedBelow(const Ref<SceneObject>& object) {
  const LayoutDriver* driver = DriverOf(*object);
  bool arranged = driver && driver->NeedsArranging();
  if (arranged) Arrange(*RootOf(object), {});
  for (const auto& child : object->Children()) {
    if (child->ActiveSelf()) arranged |= ArrangeOutdatedBelow(child);
  }
  return arranged;
}

bool ArrangeOutdated() {
  bool arranged = false;
  // Arranging must not register or unregister a driver, which would invalidate this loop's
  // iterators.
  for (const auto& [component, driver] : drivers) {
    if (!driver->NeedsArranging()) continue;
    Arrange(*RootOf(component->Owner()), {});
    arranged = true;
  }
  return arranged;
}

}  // namespace

void Rebuild(const Ref<SceneObject>& object) {
  if (!object) return;
  Arrange(*RootOf(object), {});
  for (int round = 0; round < kMaxRounds && ArrangeOutdatedBelow(object); ++round) {
  }
}

void MarkDirty(const Ref<SceneObject>& object) {
  // Marking the root is enough, as arranging it measures the groups inside it.
  if (LayoutDriver* driver = object ? DriverOf(*RootOf(object)) : nullptr) driver->Invalidate();
}

void UpdateAll() {
  for (int round = 0; round < kMaxRounds && ArrangeOutdated(); ++round) {
  }
}

void Register(Component* driver) { drivers.push_back({driver, dynamic_cast<LayoutDriver*>(driver)}); }

void Unregister(Component* driver) {
  std::erase_if(drivers, [driver](const Listed& listed) { return listed.component == driver; });
}

void Arrange(SceneObject& object, const LayoutLimits& limits) {
  if (LayoutDriver* driver = DriverOf(object)) return driver->Arrange(limits);
  Resize(object, limits.SizeOr(object.Size()));
}

void Resize(SceneObject& object, Vec2 size) {
  if (size != object.Size()) object.SetSize(size);
}

bool Stretches(const SceneObject& object, int axis) { return object.AnchorMin()[axis] != object.AnchorMax()[axis]; }

Fit Resolve(Fit fit, const SceneObject& object) {
  if (fit != Fit::Auto) return fit;
  // A width of 300 and a height of 0, without stretching anchors, resolve to Height.
  const auto isOpen = [&](int axis) { return object.SizeDelta()[axis] == 0 && !Stretches(object, axis); };
  if (isOpen(0)) return isOpen(1) ? Fit::Both : Fit::Width;
  return isOpen(1) ? Fit::Height : Fit::None;
}

// Auto fits neither axis here, so it has to be resolved first.
bool Fits(Fit fit, int axis) { return fit == Fit::Both || fit == (axis == 0 ? Fit::Width : Fit::Height); }

}  // namespace Layout
