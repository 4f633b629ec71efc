/*
 * Shows the level's loss limit as a number that shrinks towards zero. SetUp picks the icon and
 * shows the full limit, then the Refresh methods read the limit again and subtract the losses
 * tallied in G::levelProgress. Both end in ShowRemaining, which writes the text and drives the
 * animator, so the widget keeps no count of its own.
 */
#include "presentation/hud/level_constraint_progress_ui.h"

#include "app/g.h"
#include "assets/asset_manager.h"
#include "engine/core/class_registry.h"
#include "engine/motion/animator.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "presentation/level_lookups.h"
#include "simulation/level/level_data_service.h"
#include "simulation/level/level_progress.h"
#include "simulation/level/win_service.h"

REGISTER_CLASS(LevelConstraintProgressUI, Component);

namespace {

// Only the level's first constraint is shown.
std::optional<int> ShownLimitOf(WinType winType) {
  const auto constraints = G::levelDataService->CurrentWinConstraints();
  // A refresh for another kind of constraint gets nothing here and leaves the text as it is.
  if (constraints.empty() || constraints.front().winType != winType) return std::nullopt;
  return constraints.front().value;
}

}  // namespace

void LevelConstraintProgressUI::SetUp(const WinConstraints& winConstraint) {
  const WinType type = winConstraint.winType;
  if (type == WinType::ItemDiscard || type == WinType::TimeSpent) return SetInvisible();
  container->SetActive(true);
  ShowSprite(icon, G::asset->GetSprite(WinService::GetIconKey(type)));
  if (type == WinType::CustomersLeft || type == WinType::LostRequest) ShowRemaining(winConstraint.value);
}

void LevelConstraintProgressUI::ShowRemaining(int remaining) {
  simpleProgressText->SetText(std::to_string(remaining));
  // Reaching zero marks the constraint as failed; a number above zero clears the mark again.
  animator->SetBool("Failed", remaining == 0);
}

void LevelConstraintProgressUI::SetRequestsLost(int lostRequestCount, int lost) {
  ShowRemaining(lostRequestCount - lost);
}

void LevelConstraintProgressUI::RefreshRequestsLost() {
  if (const auto limit = ShownLimitOf(WinType::LostRequest))
    SetRequestsLost(*limit, G::levelProgress->LostRequestCount);
}

void LevelConstraintProgressUI::RefreshCustomersLeft() {
  const auto limit = ShownLimitOf(WinType::CustomersLeft);
  if (!limit) return;
  // A customer counts as lost when patience had run out on leaving; those who left with some
  // remaining are skipped.
  const auto lost = std::ranges::count_if(G::levelProgress->ExitedCustomers,
                                          [](const ExitedCustomer& customer) { return customer.patience <= 0; });
  // With a limit of 3 and 4 lost, the floor gives 0 instead of -1, which keeps "Failed" set.
  ShowRemaining(std::max(0, *limit - static_cast<int>(lost)));
}

void LevelConstraintProgressUI::SetInvisible() { container->SetActive(false); }
