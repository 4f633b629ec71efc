#include "engine/ui/toggle.h"

#include "engine/core/not_built.h"

void Toggle::SetIsOn(bool value) { NOT_BUILT(); }

void Toggle::SetIsOnWithoutNotify(bool value) { NOT_BUILT(); }

void Toggle::OnPointerClick(PointerEvent& event) { NOT_BUILT(); }

void Toggle::OnCreated() { NOT_BUILT(); }

void Toggle::Set(bool value, bool notify) { NOT_BUILT(); }

void Toggle::ShowState() { NOT_BUILT(); }
