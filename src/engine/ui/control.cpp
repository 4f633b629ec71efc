#include "engine/ui/control.h"

#include "engine/core/not_built.h"

bool Control::IsInteractable() const {
  NOT_BUILT();
  return {};
}
