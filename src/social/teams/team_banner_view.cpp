/*
 * Puts a team's badge and name on the banner, or hides the banner when there is no team to show.
 */
#include "social/teams/team_banner_view.h"

#include "app/g.h"
#include "assets/asset_manager.h"
#include "engine/core/class_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "social/teams/team_records.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(TeamBannerView, Component);

void TeamBannerView::Show(bool state, const TeamInfo* teamInfo) {
  const bool shown = state && teamInfo;
  Owner()->SetActive(shown);
  if (!shown) return;
  // A team without a badge name leaves the banner's sprite as it was.
  if (!teamInfo->Badge.empty()) banner->sprite = G::asset->GetSprite(teamInfo->Badge);
  teamName->SetText(teamInfo->Name);
}
