// The enabled components of one class, in the order they were enabled, for a system that visits them each frame.
#pragma once

#include "engine/scene/component.h"

// At namespace scope. A component adds itself when enabled, and drops out by itself.
template <class T>
class ActiveList {
 public:
  void Add(T* component) {
    if (std::ranges::find(members_, component, &Ref<T>::Get) == members_.end()) members_.push_back(component);
  }

  // For a member with nothing to do until something wakes it, which adds it again.
  void Remove(T* component) {
    std::erase_if(members_, [&](const Ref<T>& member) { return member.Get() == component; });
  }

  const std::vector<Ref<T>>& Members() {
    std::erase_if(members_, [](const Ref<T>& member) { return !IsActive(member); });
    return members_;
  }

  // The visit may enable, disable and destroy members.
  template <class Visit>
  void ForEach(Visit visit) {
    for (const auto& member : std::vector(Members())) {
      if (IsActive(member)) Guarded([&] { visit(*member); });
    }
  }

 private:
  static bool IsActive(const Ref<T>& member) { return member && member->IsActiveAndEnabled(); }

  std::vector<Ref<T>> members_;
  ResetHook reset_{[this] { members_.clear(); }};
};
