// The shared pools of temporary texts, collections, buffers and stopwatches, and loans that return themselves.
#pragma once

#include <array>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "engine/core/frame.h"
#include "engine/core/text.h"
#include "framework/util/object_pool.h"

// Counts unscaled seconds.
class Stopwatch {
 public:
  // Starting a running stopwatch keeps the earlier start, so no time is lost.
  void Start() { startedAt_ = startedAt_.value_or(Frame::RealTime()); }
  void Stop() {
    // The sum must be taken before the start is cleared, or the running stretch would vanish.
    // Stretches add up: 2 seconds, a stop, then 3 more give 5.
    elapsed_ = Elapsed();
    startedAt_.reset();
  }
  void Reset() { *this = {}; }
  double Elapsed() const { return elapsed_ + (startedAt_ ? Frame::RealTime() - *startedAt_ : 0); }

 private:
  double elapsed_ = 0;
  std::optional<double> startedAt_;
};

namespace SharedPoolExtensions {

// A pool keeps no more room than this many elements need.
inline constexpr size_t Threshold = 512;

// Empties a text or a collection, resets a stopwatch, and leaves anything else as it is.
template <class T>
void Clear(T& object) {
  // The choice goes by what the type offers. A queue has pop but no clear, so it is replaced by a
  // new one. A std::array has neither, so a borrowed buffer still holds what its last user wrote.
  if constexpr (requires { object.clear(); }) {
    object.clear();
  } else if constexpr (requires { object.pop(); } || std::same_as<T, Stopwatch>) {
    object = T();
  }
}

// Clearing on the way out matters because a releaser may return an object uncleared, as the one of
// PooledStringBuilder does.
template <class T>
std::unique_ptr<T> AllocateAndClear(ObjectPool<T>& pool) {
  std::unique_ptr<T> object = pool.Allocate();
  Clear(*object);
  return object;
}

// Takes ownership: the object ends up in the pool or is destroyed.
template <class T>
void ClearAndFree(ObjectPool<T>& pool, std::unique_ptr<T> object) {
  if (!object) return;
  // Maps have both mapped_type and key_type, so their branch must come before that of the sets.
  if constexpr (requires { object->capacity(); }) {
    if (object->capacity() > Threshold) {
      // clear() would keep the large allocation, so the swap gives it up first, and then room for
      // the threshold is reserved.
      T().swap(*object);
      object->reserve(Threshold);
    }
  } else if constexpr (requires { typename T::mapped_type; }) {
    // A map that comes back with more than 512 entries is destroyed here instead of being pooled;
    // a set of that size is replaced by an empty one and kept.
    if (object->size() > Threshold) return;
  } else if constexpr (requires { typename T::key_type; }) {
    if (object->size() > Threshold) *object = T();
  }
  Clear(*object);
  pool.Free(std::move(object));
}

}  // namespace SharedPoolExtensions

// An object on loan from a pool, until Dispose or the end of the scope.
template <class T>
class PooledObject {
 public:
  using Releaser = void (*)(ObjectPool<T>&, std::unique_ptr<T>);

  // The pool is held by reference and must outlive the loan.
  explicit PooledObject(ObjectPool<T>& pool, Releaser releaser = SharedPoolExtensions::ClearAndFree<T>)
      : _pool(pool), _releaser(releaser), object_(SharedPoolExtensions::AllocateAndClear(pool)) {}
  // The moved-from loan is left with a null pointer, so its destructor gives nothing back and the
  // object returns once.
  PooledObject(PooledObject&&) = default;
  ~PooledObject() { Dispose(); }

  T& operator*() const { return *object_; }
  T* operator->() const { return object_.get(); }
  void Dispose() {
    // The move empties object_, so a second Dispose or the destructor does nothing. The loan must
    // not be dereferenced after that.
    if (object_) _releaser(_pool, std::move(object_));
  }

 private:
  ObjectPool<T>& _pool;
  Releaser _releaser;
  std::unique_ptr<T> object_;
};

template <class T>
PooledObject<T> GetPooledObject(ObjectPool<T>& pool) {
  return PooledObject<T>(pool);
}

namespace SharedPools {

inline constexpr size_t ByteBufferSize = 4096, ByteBufferCount = 512, CharBufferCount = 5;

struct IgnoreCase {
  // Keys that differ in case alone count as equal, so "Key" and "KEY" share one entry.
  bool operator()(std::string_view a, std::string_view b) const { return ToLower(a) < ToLower(b); }
};

// One for each type and size, made on first use.
template <class T, size_t Size>
ObjectPool<T>& Sized() {
  // Size is part of the identity: the 20-object pool of a type and its 128-object pool are
  // separate and share nothing.
  static ObjectPool<T> pool(Size);
  return pool;
}

template <class T>
ObjectPool<T>& Default() {
  return Sized<T, 20>();
}
template <class T>
ObjectPool<T>& BigDefault() {
  return Sized<T, 100>();
}
template <class T>
auto& StringIgnoreCaseDictionary() {
  return Default<std::map<std::string, T, IgnoreCase>>();
}
inline auto& StringHashSet() { return Default<std::unordered_set<std::string>>(); }
inline auto& StringIgnoreCaseHashSet() { return Default<std::set<std::string, IgnoreCase>>(); }
inline auto& ByteArray() { return Sized<std::array<uint8_t, ByteBufferSize>, ByteBufferCount>(); }
inline auto& CharArray() { return Sized<std::array<char, ByteBufferSize>, CharBufferCount>(); }

}  // namespace SharedPools

// A loan from the type's own pool.
template <class T>
struct PooledInstance : PooledObject<T> {
  PooledInstance() : PooledObject<T>(SharedPools::Sized<T, 128>()) {}
};

using PooledStopwatch = PooledInstance<Stopwatch>;
template <class T>
using PooledHashSet = PooledInstance<std::unordered_set<T>>;
template <class Key, class Value>
using PooledDictionary = PooledInstance<std::unordered_map<Key, Value>>;

class PooledStringBuilder : public PooledObject<std::string> {
 public:
  PooledStringBuilder() : PooledObject(SharedPools::Sized<std::string, 32>(), FreeUnlessLarge) {}

  std::string ToStringAndFree(size_t startIndex = 0, size_t length = std::string::npos) {
    // The copy must be made before Dispose gives the string away. A start beyond the end throws
    // std::out_of_range, and the destructor then ends the loan.
    std::string text = (*this)->substr(startIndex, length);
    Dispose();
    return text;
  }

 private:
  static constexpr size_t kMaxCapacity = 1024;

  // A builder that has grown past the limit is destroyed, so one long text does not hold its
  // memory in the pool.
  static void FreeUnlessLarge(ObjectPool<std::string>& pool, std::unique_ptr<std::string> builder) {
    if (builder->capacity() <= kMaxCapacity) pool.Free(std::move(builder));
  }
};
