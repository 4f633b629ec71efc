#include "presentation/customers/customer_drag_tooltip.h"

#include "engine/core/not_built.h"

void CustomerDragTooltip::Setup() { NOT_BUILT(); }

void CustomerDragTooltip::HideAll() { NOT_BUILT(); }

void CustomerDragTooltip::ShowBubble(Ref<Customer> customer) { NOT_BUILT(); }

Task<> CustomerDragTooltip::HideBubble() {
  NOT_BUILT();
  return {};
}

void CustomerDragTooltip::HideBubbleSpecificCustomer(Ref<Customer> customer) { NOT_BUILT(); }

void CustomerDragTooltip::ShowHand(Ref<Customer> customer, StationType stationType) { NOT_BUILT(); }

void CustomerDragTooltip::HideHand() { NOT_BUILT(); }

void CustomerDragTooltip::HideHandSpecificCustomer(Ref<Customer> customer) { NOT_BUILT(); }

void CustomerDragTooltip::TriggerBubble(std::string trigger) { NOT_BUILT(); }
