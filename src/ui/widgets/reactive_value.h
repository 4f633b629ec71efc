// A value that tells its observers when it changes.
#pragma once

#include <exception>

#include "engine/core/object.h"

template <class T>
class IObserver {
 public:
  virtual ~IObserver() = default;
  virtual void OnNext(const T& value) = 0;
  virtual void OnError(std::exception_ptr error) = 0;
  virtual void OnCompleted() = 0;
};

// Forwards each new value to a function.
template <class T>
class CallbackObserver final : public IObserver<T> {
 public:
  explicit CallbackObserver(std::function<void(T)> callback) : _callback(std::move(callback)) {}

  void OnNext(const T& value) override { _callback(value); }
  void OnError(std::exception_ptr) override {}
  void OnCompleted() override {}

 private:
  std::function<void(T)> _callback;
};

template <class T>
class ReactiveValue {
  using Observer = std::shared_ptr<IObserver<T>>;
  struct Subscription {
    bool OwnerIsGone() const { return owner.Identity() && !owner; }

    Observer observer;
    Ref<Object> owner;
  };
  using Subscriptions = std::vector<Subscription>;

 public:
  // Dropping the handle leaves the subscription in place.
  class Unsubscriber {
   public:
    Unsubscriber() = default;
    Unsubscriber(const std::shared_ptr<Subscriptions>& observers, const Observer& observer)
        : _observer(observer), _observers(observers) {}

    void Dispose() const {
      const auto observers = _observers.lock();
      if (!observers) return;
      std::erase_if(*observers, [mine = _observer.lock()](const auto& entry) { return entry.observer == mine; });
    }

   private:
    std::weak_ptr<IObserver<T>> _observer;
    std::weak_ptr<Subscriptions> _observers;
  };

  ReactiveValue() = default;
  ReactiveValue(const ReactiveValue&) = delete;
  ReactiveValue& operator=(const ReactiveValue&) = delete;

  const T& Value() const { return _value; }
  operator T() const { return _value; }

  // Tells those who were subscribed when the call began.
  void Set(T newValue) {
    if (newValue == _value) return;
    _value = newValue;
    const uint64_t change = ++changes_;
    // A snapshot of each announcement's own, so that one announced from inside an observer leaves it whole.
    const Subscriptions observersBackup = *observers;
    for (const Subscription& entry : observersBackup) {
      // An observer that set the value again has already given everyone the newer one.
      if (change != changes_) return;
      if (!entry.OwnerIsGone()) entry.observer->OnNext(newValue);
    }
  }

  // Neither sends the present value. A subscription ends when its owner is destroyed, so it may capture `this`.
  Unsubscriber Subscribe(Observer observer, Object* owner = nullptr) {
    std::erase_if(*observers, std::mem_fn(&Subscription::OwnerIsGone));
    if (std::ranges::count(*observers, observer, &Subscription::observer) == 0) observers->push_back({observer, owner});
    return {observers, observer};
  }
  Unsubscriber Subscribe(Object* owner, std::function<void(T)> callback) {
    return Subscribe(std::make_shared<CallbackObserver<T>>(std::move(callback)), owner);
  }

 private:
  std::shared_ptr<Subscriptions> observers = std::make_shared<Subscriptions>();
  T _value{};
  uint64_t changes_ = 0;
};
