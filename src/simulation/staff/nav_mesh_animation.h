// Tells a walker's animator how fast it is going.
#pragma once

#include "engine/scene/component.h"

class Animator;
class NavMeshAgent;

class NavMeshAnimation : public Component {
 public:
  Ref<NavMeshAgent> navMeshAgent;
  std::string speedParameterName = "Speed";
  FIELDS(navMeshAgent, speedParameterName)

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  Ref<Animator> animator;
};
