// The invite milestones of the friends button: which are claimed, which may be claimed, which is next, and the claim
// itself. A milestone opens as the friends whom the player invited start playing.
#pragma once

#include "commerce/currency/currency_display_data.h"
#include "engine/core/task.h"

ENUM(FriendEntryState, Inactive, Current, Claimable, Claimed);
ENUM(FriendEntryPosition, First, Middle, Last);

// What one milestone of the track shows.
struct InviteFriendsEntryData {
  CurrencyDisplayData ContainerReward;  // A box, or nothing.
  std::vector<CurrencyDisplayData> CurrencyRewards;
  int32_t Number = 0;
  FriendEntryPosition PositionState = FriendEntryPosition::Middle;
  FriendEntryState State = FriendEntryState::Inactive;
  bool TopClaim = false;  // This is the milestone at the highest that may be claimed.
};

class InviteFriendsHandler {
 public:
  void OpenFriendsInviteUI();
  // Top of the track first. The first row of the table is no milestone. True when there is at least one entry.
  bool FillInviteFriendsEntries(std::vector<InviteFriendsEntryData>& entries, int& focusIndex) const;
  void OnFriendsEntryClicked(FriendEntryState state, int index);
  // Each friend who plays on the player's invitation opens one more milestone.
  Task<> RefreshClaimable();

 private:
  Task<> SendInvite();
};
