// Objects outlive their destruction: Destroy marks one dead, and its memory stays until the last Ref lets go.
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class SignalSlot;

class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  bool IsAlive() const { return alive_; }
  // Objects still in memory, dead or alive. For leak tests.
  static int InstanceCount();

 protected:
  Object();
  virtual ~Object();
  // Takes the object apart, while it still counts as alive.
  virtual void Teardown() {}

 private:
  template <class T>
  friend class Ref;
  friend class SignalSlot;
  friend void DestroyNow(Object* object);

  mutable int references_ = 1;  // New adopts this one, so a constructor may hand out Refs.
  bool alive_ = true;
  bool dying_ = false;
  std::vector<std::weak_ptr<SignalSlot>> subscriptions_;
};

[[noreturn]] void ThrowNullRef();

// Tests false, and equals null, when empty or dead. A dead object can still be read; dereferencing an empty Ref throws.
// T may be incomplete where the Ref is declared, and may be an interface that an Object implements.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : Ref(target, AsObject(target)) {}
  Ref(const Ref& other) : Ref(other.target_, other.object_) {}
  Ref(Ref&& other) noexcept
      : target_(std::exchange(other.target_, nullptr)), object_(std::exchange(other.object_, nullptr)) {}
  template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Ref(const Ref<U>& other) : Ref(other.target_, other.object_) {}
  ~Ref() {
    if (object_ && --object_->references_ == 0) delete object_;
  }

  Ref& operator=(Ref other) noexcept {
    std::swap(target_, other.target_);
    std::swap(object_, other.object_);
    return *this;
  }

  explicit operator bool() const { return object_ && object_->alive_; }
  T* operator->() const {
    if (!target_) ThrowNullRef();
    return target_;
  }
  T& operator*() const { return *operator->(); }
  // Null when empty or dead.
  T* Get() const { return *this ? target_ : nullptr; }
  // Which object this is, dead or alive: the key for maps and sets.
  Object* Identity() const { return object_; }
  template <class U>
  Ref<U> As() const {
    return *this ? dynamic_cast<U*>(object_) : nullptr;
  }

  bool operator==(std::nullptr_t) const { return !*this; }
  bool operator==(const T* other) const { return other ? target_ == other : !*this; }
  template <class U>
  bool operator==(const Ref<U>& other) const {
    if (!object_ || !other.object_) return !*this && !other;
    return object_ == other.object_;
  }

  template <class... Args>
  static Ref Create(Args&&... args) {
    Ref created(new T(std::forward<Args>(args)...));
    --created.object_->references_;
    return created;
  }

 private:
  template <class U>
  friend class Ref;

  Ref(T* target, Object* object) : target_(target), object_(object) {
    if (object_) ++object_->references_;
  }
  static Object* AsObject(T* target) { return const_cast<Object*>(dynamic_cast<const Object*>(target)); }

  T* target_ = nullptr;
  Object* object_ = nullptr;
};

// In a field list, a reference that a template may leave unbound: an optional part, or one that code sets later.
template <class T>
class OptionalRef : public Ref<T> {
 public:
  using Ref<T>::Ref;
  OptionalRef(const Ref<T>& other) : Ref<T>(other) {}
};

template <class T>
struct std::hash<Ref<T>> {
  size_t operator()(const Ref<T>& ref) const { return std::hash<Object*>()(ref.Identity()); }
};

template <class T, class... Args>
Ref<T> New(Args&&... args) {
  return Ref<T>::Create(std::forward<Args>(args)...);
}

// Destroys at the end of the frame, after the given scaled time. Null and dead objects are ignored.
void Destroy(Ref<Object> object, float delaySeconds = 0);
void DestroyNow(Object* object);
