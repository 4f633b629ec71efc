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
  // Readies a target for a lesson's finger, as its list scrolls it into view; at once where it needs nothing.
  virtual Task<> BringIntoSight(Ref<SceneObject> target) { return {}; }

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

// The agent that registered first answers for an address. A destroyed one is passed over.
class TutorialAgentRegistry {
 public:
  // Lists a window under each contract that it implements, once.
  void Register(Ref<Object> agent);
  void Unregister(Ref<Object> agent);
  // Windows are opened by services, which outlive the registry's use.
  void Register(IOpenUiAgent* agent);
  void Unregister(IOpenUiAgent* agent);
  void Reset();

  Ref<ITutorialBindingAgent> BindingAgentOf(const std::string& address) const;
  // None when no agent knows the address.
  std::optional<bool> IsOpen(const std::string& address) const;
  // The agent that tells whether the window at the address is open, which is most often a part of that window.
  Ref<Object> IsOpenAgentOf(const std::string& address) const;
  // Asks every agent, whether or not it knows the address.
  bool IsOpenForAny(const std::string& address) const;
  bool Open(const std::string& address) const;

 private:
  std::vector<Ref<ITutorialBindingAgent>> bindingAgents;
  std::vector<Ref<IIsUiOpenAgent>> isUiOpenAgents;
  std::vector<IOpenUiAgent*> uiOpenAgents;
};
