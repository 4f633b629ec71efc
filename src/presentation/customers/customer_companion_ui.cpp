#include "presentation/customers/customer_companion_ui.h"

#include "engine/core/not_built.h"

void CustomerCompanionUI::Setup(Ref<CustomerCompanion> shown) { NOT_BUILT(); }

void CustomerCompanionUI::HideAll() { NOT_BUILT(); }

void CustomerCompanionUI::DestroySelf() { NOT_BUILT(); }

void CustomerCompanionUI::ShowBubbleThinking(bool flag) { NOT_BUILT(); }

void CustomerCompanionUI::ShowBubblePetRequest(bool flag) { NOT_BUILT(); }

void CustomerCompanionUI::ShowBubbleToddler(bool flag, bool withExclamation) { NOT_BUILT(); }

void CustomerCompanionUI::ShowBubbleExclamation(bool flag) { NOT_BUILT(); }

void CustomerCompanionUI::ShowBubblePetHungry(bool flag) { NOT_BUILT(); }

void CustomerCompanionUI::ShowBubblePetHeart(bool flag) { NOT_BUILT(); }

void CustomerCompanionUI::ShowBubbleToddlerNotice(bool flag) { NOT_BUILT(); }

void CustomerCompanionUI::ShowBubbleToddlerSolved(bool flag) { NOT_BUILT(); }

void CustomerCompanionUI::OnLateUpdate() { NOT_BUILT(); }
