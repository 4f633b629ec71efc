// Finds the interface elements that tutorials point at.
#pragma once

#include "engine/core/task.h"

class SceneObject;

// Knows some addresses, and produces the element at each.
class ITutorialBindingAgent {
 public:
  virtual bool CanMatch(const std::string& address) const = 0;
  // Null when there is none.
  virtual Task<Ref<SceneObject>> GetTarget(std::string address) = 0;

 protected:
  ~ITutorialBindingAgent() = default;
};

class TutorialAgentRegistry {
 public:
  void Register(Ref<Object> agent) { NOT_BUILT(); }
  void Unregister(Ref<Object> agent) { NOT_BUILT(); }
  void Reset() { NOT_BUILT(); }
};
