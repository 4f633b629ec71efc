#include "presentation/customers/customer_drag_state.h"

#include "engine/core/class_registry.h"

REGISTER_CLASS(CustomerDragState, StateBehaviour);

void CustomerDragState::OnStateEnter(Animator& animator) { NOT_BUILT(); }
