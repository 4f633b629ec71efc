/*
 * Names the two animator states that screens share, lets a flow wait for either of them, and
 * collects a screen's labels for its copy.
 */
#include "ui/states/zoq_ui.h"

#include "app/parameter.h"
#include "engine/core/class_registry.h"
#include "engine/motion/animator.h"
#include "engine/ui/text.h"

REGISTER_CLASS(ZoqUI, Component);

void ZoqUI::DefaultAnimState() {
  STATE_ACTIVE = Parameter::STATE_ACTIVE;
  STATE_INACTIVE = Parameter::STATE_INACTIVE;
}

bool ZoqUI::IsAnimatorState(const std::string& name) const {
  // The names start out empty, so they must be filled before a wait.
  if (name != STATE_ACTIVE && name != STATE_INACTIVE) throw std::invalid_argument("Unknown animator state " + name);
  return anim->CurrentState().IsName(name);
}

Task<> ZoqUI::WaitUntilState(std::string state) {
  while (!IsAnimatorState(state)) co_await NextFrame(DestroyToken());
  co_await EndOfFrame();
}

void ZoqUI::GatherTextMeshPro() {
  // An earlier list is dropped, and with it any copyEnum set on its entries.
  copyList.clear();
  for (const auto& label : Owner()->GetComponentsInChildren<Text>(true)) copyList.push_back({label});
}
