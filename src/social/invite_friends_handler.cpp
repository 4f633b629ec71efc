/*
 * Builds the invite track from the milestone table and the friends cache in the user data, and
 * acts on taps. RefreshClaimable raises the highest claimable id from the server's count of
 * referrals, FillInviteFriendsEntries turns that id and the claimed list into states, and a tap
 * either claims a reward or sends an invite. Entries are listed in the reverse order of the
 * table's rows, which the tap handler has to undo.
 */
#include "social/invite_friends_handler.h"

#include "app/g.h"
#include "app/game_support.h"
#include "app/signals/f.h"
#include "commerce/currency/currency_operation_context.h"
#include "commerce/currency/player_currency_service.h"
#include "data/db/db_service.h"
#include "data/save/user_data.h"
#include "engine/core/log.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"
#include "meta/saga/saga_map_service.h"
#include "server/server_util.h"
#include "social/facebook_manager.h"
#include "social/fb_handler.h"
#include "social/social_handler.h"
#include "ui/alerts/alert_service.h"

namespace {

constexpr float kRewardImageSize = 150;
constexpr float kRewardFontSize = 57;

const std::vector<InviteFriendsDB>& Rows() { return G::dbService->db->inviteFriendsDBs; }

CurrencyDisplayStyle RewardStyle() {
  return {.SagaMapId = G::sagaMapService->GetCurrentMapId(),
          .displayShape = CurrencyDisplayShape::Right,
          .imageSize = Vec2(kRewardImageSize, kRewardImageSize),
          .fontSize = kRewardFontSize,
          .fontColor = Color(1, 1, 1, 1),
          .fontOffset = Vec2(0, 0),
          .fontRectSize = Vec2(100, 40)};
}

}  // namespace

void InviteFriendsHandler::OpenFriendsInviteUI() { F::OpenInviteFriendsUI(); }

bool InviteFriendsHandler::FillInviteFriendsEntries(std::vector<InviteFriendsEntryData>& entries,
                                                    int& focusIndex) const {
  const FriendsCache& cache = G::userData->FriendsCache;
  const int rows = static_cast<int>(Rows().size());
  focusIndex = -1;
  // Row 0 never becomes an entry, so a table of fewer than two rows adds nothing. The list is not
  // cleared here, so entries the caller left in it still count for the result.
  if (rows < 2) {
    focusIndex = std::max(rows - 1, 0);
    return !entries.empty();
  }
  bool currentMet = false;  // Only the first milestone beyond the claimable ones is the next to reach.
  // With ids 1 to 4 in rows 1 to 4, 2 as the highest claimable id and 1 claimed, the states are
  // Claimed, Claimable with TopClaim, Current and Inactive, and row 4 is also Last.
  for (int row = 1; row < rows; ++row) {
    const InviteFriendsDB& milestone = Rows()[row];
    InviteFriendsEntryData entry;
    entry.Number = milestone.id;
    entry.PositionState = row == rows - 1 ? FriendEntryPosition::Last : FriendEntryPosition::Middle;
    // Tested first, because a claimed id normally lies within the claimable range too and would
    // otherwise be offered again.
    if (std::ranges::count(cache.ClaimedFriends, milestone.id)) {
      entry.State = FriendEntryState::Claimed;
      entry.TopClaim = milestone.id == cache.MaxClaimableId;
    } else if (milestone.id > cache.MaxClaimableId) {
      // std::exchange returns the old value while setting the flag, so the first row to get here
      // becomes Current and later ones Inactive.
      entry.State = std::exchange(currentMet, true) ? FriendEntryState::Inactive : FriendEntryState::Current;
    } else {
      entry.State = FriendEntryState::Claimable;
      entry.TopClaim = milestone.id == cache.MaxClaimableId;
    }
    const bool focusable = entry.State == FriendEntryState::Claimable || entry.State == FriendEntryState::Current;
    // The test for -1 keeps the first match, so the focus comes from the lowest row that can be
    // claimed or is next to reach.
    if (focusable && focusIndex == -1) focusIndex = rows - milestone.id;

    for (CurrencyDisplayData& reward : ConvertContainersToDisplay(milestone.rewards, RewardStyle())) {
      if (reward.ContainerType == PlayerCurrencyContainer::ContainerType::Box) {
        // There is room for one box, so if a milestone holds several, the last one stays.
        entry.ContainerReward = reward;
      } else {
        entry.CurrencyRewards.push_back(reward);
      }
    }
    // Inserting at the front puts the last row at the top: of five rows, row 4 ends at index 0 and
    // row 1 at index 3.
    entries.insert(entries.begin(), std::move(entry));
  }
  if (focusIndex == -1) focusIndex = rows - 1;
  return !entries.empty();
}

void InviteFriendsHandler::OnFriendsEntryClicked(FriendEntryState state, int index) {
  const int rows = static_cast<int>(Rows().size());
  if (state == FriendEntryState::Claimable) {
    // Undoes the reversal made while filling: with five rows, index 0 is row 4 and index 3 is row
    // 1. Change the two together. The next line turns away row 0 and any index outside the track.
    const int row = rows - 1 - index;
    if (row < 1 || row > rows - 1) return;
    const InviteFriendsDB& milestone = Rows()[row];
    // Recorded before the deposit, so that a refused deposit cannot be claimed again and again.
    G::userData->FriendsCache.ClaimedFriends.push_back(milestone.id);
    G::playerCurrencyService->TryDeposit(milestone.rewards, CurrencyOperationContext::FriendsRewardClaim());
    // Comes after the claim is recorded, so that a redraw from the cache can show the milestone as
    // claimed.
    F::UpdateInviteFriendsUI();
    return;
  }
  if (state != FriendEntryState::Current) return;
  Log::Info("Send invite");
  Detach(SendInvite());
}

// The next milestone is reached by inviting friends, which the social network does once the player is in. A player
// who logs in for it goes on to the invite, rather than tapping Invite a second time, and hears that it went out.
Task<> InviteFriendsHandler::SendInvite() {
  FBHandler& network = *G::gameSupport->fbHandler;
  if (!network.IsLoggedIn()) co_await network.LoginAsync();
  // LoginAsync returns no result, so the login state is asked again to tell whether the player
  // went through with it.
  if (!network.IsLoggedIn()) co_return;
  const FBInviteResult sent = co_await network.InviteFriendsAsync();
  if (!sent.success) co_return;
  Detach(G::alertService->ShowGameAlert(Zoq::Copy()->GetCopy("Alert_Invite_Friends_Sent"), AlertType::Normal));
}

Task<> InviteFriendsHandler::RefreshClaimable() {
  const std::string playerId = G::gameSupport->socialHandler->GetNakamaId();
  // Without a game-server id there is nobody to ask about, and the saved value stays.
  if (playerId.empty()) co_return;
  const int32_t joined = co_await Util::ServerGetReferrals(playerId);
  int32_t& highest = G::userData->FriendsCache.MaxClaimableId;
  // The value can only rise: with 3 saved, an answer of 0 leaves 3, so milestones already open do
  // not close again. The reference is taken after the await, so it is not held while the request
  // is pending.
  highest = std::max(highest, joined);
}
