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

// Opens the windows at some addresses.
class IOpenUiAgent {
 public:
  // False for an address that it does not know.
  virtual bool Open(const std::string& address) = 0;

 protected:
  ~IOpenUiAgent() = default;
};

// Knows some addresses, and tells whether the window at each is open.
class IIsUiOpenAgent {
 public:
  virtual bool IsOpen(const std::string& address) const = 0;
  virtual bool CanMatch(const std::string& address) const = 0;

 protected:
  ~IIsUiOpenAgent() = default;
};

class TutorialAgentRegistry {
 public:
  // For a service, which outlives the registry's use.
  void Register(IOpenUiAgent* agent) { NOT_BUILT(); }
  void Register(Ref<Object> agent) { NOT_BUILT(); }
  void Unregister(Ref<Object> agent) { NOT_BUILT(); }
  void Reset() { NOT_BUILT(); }
};
