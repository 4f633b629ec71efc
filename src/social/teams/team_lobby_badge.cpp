/*
 * Switches the parts of the lobby's button from the four values handed in, asking no service
 * itself.
 */
#include "social/teams/team_lobby_badge.h"

#include "engine/core/class_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/copy/copy_manager.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(TeamLobbyBadge, Component);

void TeamLobbyBadge::SetUp(bool hasTeam, bool bingoNotif, bool locked, int unlocksAt) {
  teamObject->SetActive(!hasTeam);
  bingoObject->SetActive(hasTeam);
  unlockObject->SetActive(locked);
  // A notification without a team stays hidden, while the lock above follows its own flag whatever
  // the team.
  bingoNotification->SetActive(hasTeam && bingoNotif);
  // The same English words in every language.
  unlockText->SetText(CopyUtil::Format("Unlocks at<br>level {0}", "0", unlocksAt));
}
