/*
 * Takes destroyed objects through their last steps and counts those in memory. Destroy queues an
 * object with the time it is due, and the hook on the Destroy frame phase hands the due ones to
 * DestroyNow. That tears the object down, marks it dead, cuts its subscriptions and empties its
 * reference fields, while the memory goes with the last Ref.
 */
#include "engine/core/object.h"

#include "engine/core/class_registry.h"
#include "engine/core/frame.h"
#include "engine/core/signal.h"

namespace {

struct Doomed {
  Ref<Object> object;
  double time;
};

int instanceCount = 0;
std::vector<Doomed> doomed;

// Destroying one object may doom others; they go in the same frame.
void DestroyDue() {
  const auto isDue = [](const Doomed& entry) { return entry.time <= Frame::Time(); };
  while (std::ranges::any_of(doomed, isDue)) {
    // Walks a list taken out of doomed, because Teardown may call Destroy and grow doomed
    // meanwhile.
    for (Doomed& entry : std::exchange(doomed, {})) {
      if (isDue(entry)) {
        DestroyNow(entry.object.Get());
      } else if (entry.object) {
        doomed.push_back(std::move(entry));
      }
    }
  }
}

void Unsubscribe(std::vector<std::weak_ptr<SignalSlot>> subscriptions) {
  for (const auto& subscription : subscriptions) {
    if (const auto slot = subscription.lock()) slot->Disconnect();
  }
}

const FrameHook destroyHook(FramePhase::Destroy, DestroyDue);
const ResetHook reset([] { doomed.clear(); });

}  // namespace

Object::Object() { ++instanceCount; }

Object::~Object() {
  Unsubscribe(std::move(subscriptions_));
  --instanceCount;
}

int Object::InstanceCount() { return instanceCount; }

void ThrowNullRef() { throw std::logic_error("an empty Ref was dereferenced"); }

void Destroy(Ref<Object> object, float delaySeconds) {
  if (object) doomed.push_back({std::move(object), Frame::Time() + delaySeconds});
}

void DestroyNow(Object* object) {
  // dying_ is set before Teardown, so a nested call for the same object returns here.
  if (!object || std::exchange(object->dying_, true)) return;
  // Clearing the fields below may drop the last other Ref, so this one holds the memory until the
  // end.
  const Ref<Object> keep = object;
  object->Teardown();
  object->alive_ = false;
  Unsubscribe(std::move(object->subscriptions_));
  // Objects that refer to each other would otherwise keep each other in memory.
  for (const FieldSlot& field : FieldsOf(*object)) {
    ForEachReference(field, [](const FieldSlot& reference) { reference.type->Clear(reference.value); });
  }
}

void SignalSlot::TieToOwner(const std::shared_ptr<SignalSlot>& slot, Object* owner) {
  if (!owner) return;
  std::erase_if(owner->subscriptions_, [](const auto& subscription) { return subscription.expired(); });
  owner->subscriptions_.push_back(slot);
}
