#include "engine/ui/button.h"

#include "engine/core/not_built.h"

void Button::OnPointerClick(PointerEvent& event) { NOT_BUILT(); }
