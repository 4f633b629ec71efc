/*
 * On entering the state, finds the named child and sets its activity; leaving the state does not
 * undo it.
 */
#include "presentation/staff/animator_set_active_object_at_state.h"

#include "engine/core/class_registry.h"
#include "engine/motion/animator.h"
#include "framework/util/ui_extensions.h"

REGISTER_CLASS(AnimatorSetActiveObjectAtState, StateBehaviour);

void AnimatorSetActiveObjectAtState::OnStateEnter(Animator& animator) {
  TrySetActive(animator.Owner()->Find(objectName), active);
}
