#include "presentation/staff/animator_set_active_object_at_state.h"

#include "engine/core/not_built.h"

void AnimatorSetActiveObjectAtState::OnStateEnter(Animator& animator) { NOT_BUILT(); }
