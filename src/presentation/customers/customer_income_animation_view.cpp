/*
 * Fills a reusable popup from one ViewData. The animation is reset before the new values go in,
 * and the task of the appearance is handed back to the caller.
 */
#include "presentation/customers/customer_income_animation_view.h"

#include "engine/core/class_registry.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "presentation/level_lookups.h"

REGISTER_CLASS(CustomerIncomeAnimationView, FloatingPopup);

Task<> CustomerIncomeAnimationView::SetUp(const ViewData& data) {
  ResetAnimation();
  UpdateIconVisuals(data.SagaMapId);
  moneyEarned->SetText(fmt::format("+{}", data.MoneyEarned));
  winStreakMoneyEarned->SetText(fmt::format("+{}", data.WinStreakEarned));
  winStreakPanel->SetActive(data.WinStreakEarned > 0);
  boostedPanel->SetActive(data.Boosted || data.AffectedByRichVip);
  // One boost alone shows boostedX2 and both together show boostedX4; with neither, the panel and
  // both labels are off.
  boostedX2->SetActive(data.Boosted != data.AffectedByRichVip);
  boostedX4->SetActive(data.Boosted && data.AffectedByRichVip);
  return Appear();
}

void CustomerIncomeAnimationView::UpdateIconVisuals(int sagaMapId) { ShowSprite(icon, CoinSprite(sagaMapId)); }
