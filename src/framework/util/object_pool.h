// Keeps a few objects for reuse. It makes one when it has none, and drops what it has no room for. Main thread only.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

template <class T>
class ObjectPool {
 public:
  using Factory = std::function<std::unique_ptr<T>()>;

  explicit ObjectPool(Factory factory, size_t size = DefaultSize()) : _factory(std::move(factory)), size_(size) {}
  explicit ObjectPool(size_t size = DefaultSize()) : ObjectPool([] { return std::make_unique<T>(); }, size) {}

  std::unique_ptr<T> CreateInstance() const { return _factory(); }

  std::unique_ptr<T> Allocate() {
    if (_items.empty()) return CreateInstance();
    std::unique_ptr<T> object = std::move(_items.back());
    _items.pop_back();
    return object;
  }

  void Free(std::unique_ptr<T> object) {
    if (object && _items.size() < size_) _items.push_back(std::move(object));
  }

 private:
  static size_t DefaultSize() { return 2 * std::max(1u, std::thread::hardware_concurrency()); }

  Factory _factory;
  size_t size_;
  std::vector<std::unique_ptr<T>> _items;
};
