// Tells a player who keeps tapping a customer to drag them instead, by a speech bubble or by a moving hand.
#pragma once

#include "engine/scene/component.h"

class Animator;
class Customer;
class Text;
enum class StationType : int32_t;

class CustomerDragTooltip : public Component {
 public:
  bool isShow = false;

  void Setup();
  void HideAll();

  void ShowBubble(Ref<Customer> customer);
  Task<> HideBubble();
  void HideBubbleSpecificCustomer(Ref<Customer> customer);

  // Nothing is shown when no station of the type is free.
  void ShowHand(Ref<Customer> customer, StationType stationType);
  void HideHand();
  void HideHandSpecificCustomer(Ref<Customer> customer);

 private:
  void TriggerBubble(std::string trigger);

  Ref<SceneObject> bubbleTransform, handTransform;
  Ref<Animator> bubbleAnim;
  Ref<Text> bubbleText;
  Vec2 bubblePositionOffset{0}, handToCustomerOffset{0}, handToStationOffset{0};
  OptionalRef<Customer> currentCustomer;
  FIELDS(bubbleTransform, handTransform, bubbleAnim, bubbleText, bubblePositionOffset, handToCustomerOffset,
         handToStationOffset, currentCustomer)

  std::string lastBubbleAnimTrigger;
};
