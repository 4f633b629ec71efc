/*
 * Fills an income popup with its coin, text and boosted panel, then waits while it appears and
 * vanishes.
 */
#include "presentation/stations/income_animation_view.h"

#include "app/g.h"
#include "engine/core/class_registry.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "presentation/level_lookups.h"
#include "presentation/stations/earnings_ui_vfx.h"
#include "presentation/stations/station_presentation_factory.h"

REGISTER_CLASS(IncomeAnimationView, FloatingPopup);

Task<> IncomeAnimationView::SetUp(ViewData viewData) {
  ResetAnimation();
  ShowSprite(icon, CoinSprite(viewData.SagaMapId));
  earningTitle->SetText(viewData.IncomeText);
  if (txtTip) txtTip->SetCopyKey("FloatingText_Gameplay_Tip");
  boostedPanel->SetActive(viewData.Boosted);
  co_await AppearThenVanish();
  // The view stays in the factory's list until its animation is over, and takes itself out as the
  // last step.
  std::erase(G::stationPresentationFactory->incomeAnimationViews, this);
}
