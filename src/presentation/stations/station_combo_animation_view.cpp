/*
 * Shows a combo text at a size chosen from its value, and leaves the factory's list once it has
 * vanished.
 */
#include "presentation/stations/station_combo_animation_view.h"

#include "app/g.h"
#include "engine/core/class_registry.h"
#include "engine/ui/text.h"
#include "presentation/stations/station_presentation_factory.h"

REGISTER_CLASS(StationComboAnimationView, FloatingPopup);

Task<> StationComboAnimationView::SetUp(ViewData viewData, int val) {
  ResetAnimation();
  txtCombo->SetText(viewData.ComboText);
  Owner()->SetLocalScale(Vec3(GetScale(val)));
  co_await AppearThenVanish();
  std::erase(G::stationPresentationFactory->comboAnimationViews, this);
}

float StationComboAnimationView::GetScale(int val) const {
  // The first step that reaches the value wins, so steps must ascend: with maxima of 2 and 5, a 3
  // takes the second.
  for (const auto& step : comboUIScales) {
    if (step.comboMaxValue >= val) return step.scaleSize;
  }
  return 1;
}
