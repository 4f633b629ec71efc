/*
 * Clears PickUp on the customer above the animator when the state is entered; without a customer,
 * nothing happens.
 */
#include "presentation/customers/customer_drag_state.h"

#include "engine/core/class_registry.h"
#include "engine/motion/animator.h"
#include "simulation/customers/customer.h"

REGISTER_CLASS(CustomerDragState, StateBehaviour);

void CustomerDragState::OnStateEnter(Animator& animator) {
  if (const auto customer = animator.GetComponentInParent<Customer>()) customer->PickUp = false;
}
