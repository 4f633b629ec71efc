/*
 * Fetches one team's details and writes them into the panel's texts and badge. Show checks the
 * token and the answer before Fill touches anything, so a cancelled or failed fetch leaves the
 * panel as it was.
 */
#include "social/teams/team_info_view.h"

#include "app/g.h"
#include "assets/asset_manager.h"
#include "data/save/user_data.h"
#include "engine/core/class_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"
#include "social/teams/team_data_store.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(TeamInfoView, Component);

namespace {

// The leader is the first owner listed; the player sees themselves as "You", the same word in every language.
std::string LeaderText(const GetTeamDetailsResponse& details) {
  // The member list may be absent even when the team is there; the leader's name is then left
  // blank, as it is when no member is an owner.
  if (!details.Members) return "";
  for (const TeamMembership& member : *details.Members) {
    if (member.Role != TeamMemberRole::Owner) continue;
    if (member.PlayerId == G::userData->Identity.PlayerId) return "You";
    return member.Stats.Name;
  }
  return "";
}

}  // namespace

Task<> TeamInfoView::Show(int64_t teamId, CancellationToken token) {
  const GetTeamDetailsResponse details = co_await G::teamDataStore->GetTeamDetails({.TeamId = teamId});
  // The token may have been cancelled during the fetch; stopping here keeps a late answer off the
  // panel.
  token.ThrowIfCancelled();
  if (!details.Team) throw std::runtime_error(fmt::format("No details of team {} came", teamId));
  Fill(details);
}

void TeamInfoView::Fill(const GetTeamDetailsResponse& details) {
  const TeamInfo& team = *details.Team;
  teamName->SetText(team.Name);
  teamID->SetText(std::to_string(team.Id));
  description->SetText(team.Description);
  // Twelve members read "12/50"; the 50 is part of the text and limits nothing here.
  memberCount->SetText(fmt::format("{}/50", team.TotalMembers));
  leaderName->SetText(LeaderText(details));
  if (!team.Badge.empty()) teamBadge->sprite = G::asset->GetSprite(team.Badge);
}
