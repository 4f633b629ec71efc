/*
 * Keeps the enabled box colliders and answers ray casts by testing them one by one. In the physics
 * phase it also finds which walkers overlap which triggers, compares the result with the contacts
 * it kept from the time before, and tells the listeners on both sides what ended and what began.
 */
#include "engine/physics/physics.h"

#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/active_list.h"

namespace {

struct Contact {
  Ref<BoxCollider> trigger, walker;
  bool operator==(const Contact&) const = default;
};

ActiveList<BoxCollider> colliders;
std::vector<Contact> contacts;

// In the trigger's own space, so that a doorway set at an angle is as thin as it looks.
bool Touches(const BoxCollider& trigger, const BoxCollider& walker) {
  const Bounds volume = trigger.LocalBounds();
  const Bounds body =
      walker.LocalBounds().Transformed(trigger.Owner()->WorldToLocal() * walker.Owner()->LocalToWorld());
  // Boxes overlap only if they do on all three axes, and touching faces count: 0 to 1 meets 1 to
  // 2.
  return glm::all(glm::lessThanEqual(volume.min, body.max)) && glm::all(glm::lessThanEqual(body.min, volume.max));
}

std::vector<Contact> FindContacts() {
  const auto& all = colliders.Members();
  std::vector<Contact> found;
  for (const auto& trigger : all) {
    if (!trigger->isTrigger) continue;
    for (const auto& other : all) {
      const bool walks = other != trigger && (other->isWalker || other->GetComponent<NavMeshAgent>());
      // Pairs are ordered, so two triggers that both walk give two contacts, one for each as the
      // trigger.
      if (walks && Touches(*trigger, *other)) found.push_back({trigger, other});
    }
  }
  return found;
}

void Announce(const Contact& contact, void (ITriggerListener::*news)(Ref<BoxCollider>)) {
  // The trigger's side hears first, with the walker as the other, then the walker's side with the
  // roles swapped.
  for (const auto& [self, other] : {contact, Contact{contact.walker, contact.trigger}}) {
    // A side destroyed since the contact was recorded has nobody to tell, but the remaining side
    // still hears of the exit.
    if (!self) continue;
    // Walks a copy, since a listener may add or remove components beside it.
    for (const auto& component : std::vector(self->Owner()->Components())) {
      if (const auto listener = component.As<ITriggerListener>()) Guarded([&] { (listener.Get()->*news)(other); });
    }
  }
}

void UpdateContacts() {
  // A collider that was disabled or destroyed is absent from the new contacts, so its old ones end
  // here as well. Exits are announced before enters.
  const std::vector<Contact> before = std::exchange(contacts, FindContacts());
  for (const Contact& contact : before) {
    if (std::ranges::count(contacts, contact) == 0) Announce(contact, &ITriggerListener::OnTriggerExit);
  }
  for (const Contact& contact : contacts) {
    if (std::ranges::count(before, contact) == 0) Announce(contact, &ITriggerListener::OnTriggerEnter);
  }
}

const FrameHook kHook(FramePhase::Physics, UpdateContacts);
const ResetHook kReset([] { contacts.clear(); });

}  // namespace

namespace Physics {

std::optional<RaycastHit> Raycast(const Ray& ray, LayerMask layers, float maxDistance) {
  const std::vector<RaycastHit> hits = RaycastAll(ray, layers, maxDistance);
  return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RaycastHit> RaycastAll(const Ray& ray, LayerMask layers, float maxDistance) {
  std::vector<RaycastHit> hits;
  for (const auto& collider : colliders.Members()) {
    // Only the layers and the distance filter hits; triggers are hit like other colliders.
    if ((layers & MaskOf(collider->Owner()->layer)) == 0) continue;
    const std::optional<float> distance = collider->Intersect(ray);
    if (distance && *distance <= maxDistance) hits.push_back({collider, ray.At(*distance), *distance});
  }
  // Stable, so hits at equal distances keep the order of the collider list.
  std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
  return hits;
}

void Add(BoxCollider* collider) { colliders.Add(collider); }

}  // namespace Physics
