#include "presentation/floating_popup.h"

#include "engine/core/not_built.h"

void FloatingPopup::ResetAnimation() { NOT_BUILT(); }

Task<> FloatingPopup::Appear(std::string trigger) {
  NOT_BUILT();
  return {};
}

Task<> FloatingPopup::AppearThenVanish() {
  NOT_BUILT();
  return {};
}
