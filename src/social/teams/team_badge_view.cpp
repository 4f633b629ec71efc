#include "social/teams/team_badge_view.h"

#include "app/g.h"
#include "assets/asset_manager.h"
#include "engine/core/class_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(TeamBadgeView, Component);

Task<> TeamBadgeView::Setup(int badgeId) {
  id = badgeId;
  // Hidden while its sprite changes, so that the old one never shows under the new number.
  badgeIcon->Owner()->SetActive(false);
  badgeIcon->sprite = G::asset->GetSprite(fmt::format("badge_{}", badgeId));
  badgeIcon->Owner()->SetActive(true);
  selectedPanel->SetActive(false);
  co_return;
}

void TeamBadgeView::SetSelected(int selectedBadgeId) { selectedPanel->SetActive(selectedBadgeId == id); }
