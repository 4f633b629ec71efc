/*
 * Joins a control's own switch with those of the groups, walked afresh on each call.
 */
#include "engine/ui/control.h"

#include "engine/core/class_registry.h"
#include "engine/ui/canvas_group.h"

REGISTER_CLASS(Control, Component);

bool Control::IsInteractable() const { return interactable && GroupEffect::At(Owner()).interactable; }
