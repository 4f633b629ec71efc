/*
 * Writes one member into a row; every part is set on each call, so a row can be filled again for
 * another member.
 */
#include "social/teams/team_player_entry.h"

#include "app/g.h"
#include "assets/asset_manager.h"
#include "engine/core/class_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "social/teams/team_records.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(TeamPlayerEntry, ListCell);

void TeamPlayerEntry::Fill(const TeamMembership& member) {
  const bool owner = member.Role == TeamMemberRole::Owner;
  playerName->SetText(member.Stats.Name);
  // The role's own name, "Owner" or "Member", in every language.
  role->SetText(std::string(EnumName(member.Role)));
  // Set both ways, or a row that last showed the owner would keep the icon.
  leaderIcon->SetActive(owner);
  chipsCalled->SetText(std::to_string(member.Stats.TotalChipsCalled));
  setsCompleted->SetText(std::to_string(member.Stats.CollectionsCompleted));
  const std::string& picture = member.Stats.Picture;
  // A member without a picture gets the first profile picture, so the sprite asked for never has
  // an empty name.
  profileImage->sprite = G::asset->GetSprite(picture.empty() ? "profile_picture_0" : picture);
}
