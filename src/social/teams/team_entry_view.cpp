#include "social/teams/team_entry_view.h"

#include "app/g.h"
#include "assets/asset_manager.h"
#include "engine/core/class_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(TeamEntryView, ListCell);

void TeamEntryView::OnEnabled() { JoinButtonLabel->SetCopyKey("Teams_Join"); }

// A team that has no badge keeps the row's own picture.
void TeamEntryView::RenderBadge(const std::string& badgeId) {
  if (!badgeId.empty()) Badge->sprite = G::asset->GetSprite(badgeId);
}
