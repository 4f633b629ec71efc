/*
 * Keeps a list of agents for each contract and answers a question about an address by walking the
 * matching list in order of registration. Registering goes through AddOnce, which keeps out nulls
 * and duplicates. Lookups by address go through FirstThatKnows, which leaves the match to
 * CanMatch, while IsOpenForAny and Open put the address to the agents directly.
 */
#include "simulation/tutorials/tutorial_agent_registry.h"

#include <algorithm>

namespace {

template <class Agent>
void AddOnce(std::vector<Agent>& agents, const Agent& agent) {
  std::erase(agents, nullptr);
  // An object that lacks a contract comes out of As as null, so it joins just the lists it fits.
  if (agent && !std::ranges::count(agents, agent)) agents.push_back(agent);
}

template <class Contract>
Ref<Contract> FirstThatKnows(const std::vector<Ref<Contract>>& agents, const std::string& address) {
  for (const auto& agent : agents) {
    if (agent && agent->CanMatch(address)) return agent;
  }
  return nullptr;
}

}  // namespace

void TutorialAgentRegistry::Register(Ref<Object> agent) {
  AddOnce(bindingAgents, agent.As<ITutorialBindingAgent>());
  AddOnce(isUiOpenAgents, agent.As<IIsUiOpenAgent>());
}

void TutorialAgentRegistry::Unregister(Ref<Object> agent) {
  std::erase(bindingAgents, agent);
  std::erase(isUiOpenAgents, agent);
}

void TutorialAgentRegistry::Register(IOpenUiAgent* agent) { AddOnce(uiOpenAgents, agent); }

void TutorialAgentRegistry::Unregister(IOpenUiAgent* agent) { std::erase(uiOpenAgents, agent); }

void TutorialAgentRegistry::Reset() { *this = {}; }

Ref<ITutorialBindingAgent> TutorialAgentRegistry::BindingAgentOf(const std::string& address) const {
  return FirstThatKnows(bindingAgents, address);
}

std::optional<bool> TutorialAgentRegistry::IsOpen(const std::string& address) const {
  const auto agent = FirstThatKnows(isUiOpenAgents, address);
  return agent ? std::optional(agent->IsOpen(address)) : std::nullopt;
}

Ref<Object> TutorialAgentRegistry::IsOpenAgentOf(const std::string& address) const {
  return FirstThatKnows(isUiOpenAgents, address).As<Object>();
}

bool TutorialAgentRegistry::IsOpenForAny(const std::string& address) const {
  return std::ranges::any_of(isUiOpenAgents, [&](const auto& agent) { return agent && agent->IsOpen(address); });
}

bool TutorialAgentRegistry::Open(const std::string& address) const {
  // Walks a copy, since opening a window may register or unregister agents and upset the
  // iteration. The first agent to return true ends the search.
  return std::ranges::any_of(std::vector(uiOpenAgents), [&](IOpenUiAgent* agent) { return agent->Open(address); });
}
