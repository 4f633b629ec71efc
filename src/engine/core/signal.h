// A list of listeners that may change, and fire again, while it is firing.
#pragma once

#include "engine/core/object.h"

class SignalSlot {
 public:
  virtual ~SignalSlot() = default;
  virtual void Disconnect() = 0;

 protected:
  static void TieToOwner(const std::shared_ptr<SignalSlot>& slot, Object* owner);
};

// Lets one listener be removed. Dropping the handle leaves the listener in place.
class Connection {
 public:
  Connection() = default;
  explicit Connection(std::weak_ptr<SignalSlot> slot) : slot_(std::move(slot)) {}
  void Disconnect() const {
    if (auto slot = slot_.lock()) slot->Disconnect();
  }

 private:
  std::weak_ptr<SignalSlot> slot_;
};

template <class... Args>
class Signal {
 public:
  using Listener = std::function<void(Args...)>;

  Signal() = default;
  // Listeners belong to one signal: a copy starts with none, and assignment keeps its own.
  Signal(const Signal&) {}
  Signal& operator=(const Signal&) { return *this; }

  // The listener goes when its owner is destroyed, so it may capture `this`.
  Connection Add(Object* owner, Listener listener) {
    std::erase_if(slots_, [](const auto& slot) { return !slot->listener; });
    if (!listener || (owner && !owner->IsAlive())) return {};
    slots_.push_back(std::make_shared<Slot>(owner, std::move(listener)));
    Slot::TieToOwner(slots_.back(), owner);
    return Connection(slots_.back());
  }
  template <class Owner, class Class, class Result, class... Parameters>
  Connection Add(Owner* owner, Result (Class::*method)(Parameters...)) {
    Object* lifetime = nullptr;
    if constexpr (std::derived_from<Owner, Object>) lifetime = owner;
    return Add(lifetime, [owner, method](Args... args) { static_cast<void>((owner->*method)(args...)); });
  }
  // For listeners that last as long as the game, such as services.
  Connection Add(Listener listener) { return Add(static_cast<Object*>(nullptr), std::move(listener)); }

  void Remove(const Object* owner) {
    for (const auto& slot : std::vector(slots_)) {
      if (slot->owner == owner) slot->Disconnect();
    }
  }
  void Clear() {
    for (const auto& slot : std::exchange(slots_, {})) slot->Disconnect();
  }
  bool HasListeners() const {
    for (const auto& slot : slots_) {
      if (slot->listener) return true;
    }
    return false;
  }

  // A listener added meanwhile waits for the next time; one removed meanwhile is skipped.
  void operator()(Args... args) const {
    for (const auto& slot : std::vector(slots_)) {
      if (const auto listener = slot->listener) {
        const Ref<Object> keepOwner = slot->owner;
        (*listener)(args...);
      }
    }
  }

 private:
  struct Slot : SignalSlot {
    Slot(Object* owner, Listener listener) : owner(owner), listener(std::make_shared<Listener>(std::move(listener))) {}
    void Disconnect() override { std::exchange(listener, nullptr); }
    using SignalSlot::TieToOwner;

    Object* owner;
    std::shared_ptr<Listener> listener;
  };

  std::vector<std::shared_ptr<Slot>> slots_;
};
