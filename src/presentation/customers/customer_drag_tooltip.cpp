/*
 * Places a bubble or a hand as a hint to drag, and takes it away again. Both kinds share isShow
 * and currentCustomer, so hiding either one clears that state for both, and the calls for a
 * specific customer do nothing unless it is the current one. The bubble fades by an animator
 * trigger before it is deactivated, while the hand goes at once, also by itself when its move
 * ends.
 */
#include "presentation/customers/customer_drag_tooltip.h"

#include "app/g.h"
#include "engine/core/class_registry.h"
#include "engine/motion/animator.h"
#include "engine/motion/tweens.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "presentation/customers/customer_presentation_factory.h"
#include "presentation/customers/customer_ui.h"
#include "presentation/widget_placement.h"
#include "simulation/customers/customer.h"
#include "simulation/stations/customer_station.h"
#include "simulation/stations/station_factory.h"
#include "simulation/stations/station_type.h"

REGISTER_CLASS(CustomerDragTooltip, Component);

namespace {

constexpr float kBubbleFadeSeconds = 1;
constexpr float kHandSeconds = 2;

}  // namespace

void CustomerDragTooltip::Setup() {
  bubbleTransform->SetActive(false);
  handTransform->SetActive(false);
}

void CustomerDragTooltip::HideAll() {
  HideHand();
  Setup();
  SetActive(false);
}

void CustomerDragTooltip::TriggerBubble(std::string trigger) {
  // An animator trigger stays set until a transition uses it, so a leftover "Show" could otherwise
  // fire after the "Hide" that follows it.
  if (!lastBubbleAnimTrigger.empty()) bubbleAnim->ResetTrigger(lastBubbleAnimTrigger);
  bubbleAnim->SetTrigger(trigger);
  lastBubbleAnimTrigger = std::move(trigger);
}

void CustomerDragTooltip::ShowBubble(Ref<Customer> customer) {
  const Ref<CustomerUI> widget = G::customerPresentationFactory->WidgetOf(customer);
  if (!widget) return;
  currentCustomer = customer;
  bubbleTransform->SetPosition(widget->RequestTransform()->Position());
  // The offset is added in local units, after the world position has put the bubble on the
  // request.
  bubbleTransform->SetLocalPosition(bubbleTransform->LocalPosition() + Vec3(bubblePositionOffset, 0));
  SetActive(true);
  bubbleTransform->SetActive(true);
  TriggerBubble("Show");
  isShow = true;
}

Task<> CustomerDragTooltip::HideBubble() {
  if (!std::exchange(isShow, false)) co_return;
  currentCustomer = nullptr;
  TriggerBubble("Hide");
  co_await Delay(kBubbleFadeSeconds, DestroyToken());
  // It may be showing a newer hint by now.
  if (lastBubbleAnimTrigger == "Hide") bubbleTransform->SetActive(false);
}

void CustomerDragTooltip::HideBubbleSpecificCustomer(Ref<Customer> customer) {
  if (customer == currentCustomer) Detach(HideBubble());
}

void CustomerDragTooltip::ShowHand(Ref<Customer> customer, StationType stationType) {
  const Ref<CustomerStation> station = G::stationFactory->GetUnOccupiedCustomerStations(stationType, false);
  if (!station) return;
  currentCustomer = customer;
  isShow = true;
  SetActive(true);
  handTransform->SetActive(true);

  // The move below is in local space, so the station's position is converted to the owner's space,
  // which the hand has to share.
  const Vec3 handEndPos = LocalPointOf(Owner(), station->Owner()->Position()) + Vec3(handToStationOffset, 0);
  // An earlier move is ended first, or it would go on pulling the hand away from its new start.
  Tweens::Kill(handTransform);
  PlaceAbove(handTransform, customer->Owner()->Position(), handToCustomerOffset);
  Tweens::LocalMove(handTransform, handEndPos, kHandSeconds).OnComplete([this] { HideHand(); });
}

void CustomerDragTooltip::HideHand() {
  isShow = false;
  handTransform->SetActive(false);
  Tweens::Kill(handTransform);
  currentCustomer = nullptr;
}

void CustomerDragTooltip::HideHandSpecificCustomer(Ref<Customer> customer) {
  if (customer == currentCustomer) HideHand();
}
