/*
 * Syncs the player's tournament standing and friends' records, and posts scores. Sync decides from
 * the metadata and the tournament's end whether there is something to load, then hands over to
 * SyncLeaderboard, which sends owed scores before it reads rankings. Results are stored only when
 * the request handle reports success, so a failed step leaves the earlier records in place. The
 * two post methods share one request builder and add a score that fails to the amounts owed in the
 * save.
 */
#include "social/leaderboard_handler.h"

#include "app/g.h"
#include "app/game_support.h"
#include "app/parameter.h"
#include "data/save/user_data.h"
#include "framework/zoq.h"
#include "server/protocol/message_json.h"
#include "server/social_manager.h"
#include "social/fb_handler.h"

namespace {

constexpr int kTournamentPageSize = 100;
constexpr int kFriendsPageSize = 100;
constexpr const char* kTournamentsCollection = "tournaments";
constexpr const char* kTournamentsConfigKey = "config";

// A live reference into the save's data: writing through it changes what is owed.
PlayerLeaderboardData& Pending() { return G::userData->leaderboardData; }

}  // namespace

void LeaderboardHandler::Init(const Ref<Main>& inMain) {
  leaderboardState = LeaderboardState::Unsynced;
  openForJoining = false;
}

// A name that is neither of the two gives LEADERBOARD_TIER_COUNT, which stands for no known tier.
gameServer::LeaderboardTier LeaderboardHandler::GetTierFrom(const std::string& tournamentTier) {
  if (tournamentTier == Parameter::TOURNAMENT_TIER_AMATEUR) return gameServer::AMATEUR;
  if (tournamentTier == Parameter::TOURNAMENT_TIER_VETERAN) return gameServer::VETERAN;
  return gameServer::LEADERBOARD_TIER_COUNT;
}

int32_t LeaderboardHandler::AvatarId() {
  const auto& network = G::gameSupport->fbHandler;
  return network && network->IsLoggedIn() ? Parameter::NAKAMA_PROFILE_PICTURE : 0;
}

gameServer::RequestPostTournamentLeaderboard LeaderboardHandler::Post(const std::string& id, int score,
                                                                      const std::string& userName, bool forceError) {
  gameServer::RequestPostTournamentLeaderboard request;
  request.set_id(id);
  request.set_score(score);
  request.set_username(userName);
  request.set_userid(Zoq::Social()->GetNakamaId());
  request.set_avatarid(AvatarId());
  request.set_forceerror(forceError);
  return request;
}

// Metadata without a tournament id, or a tournament past its end, opens joining and loads nothing
// more. A failed request returns early too, but leaves openForJoining as it was, because it says
// nothing about whether a tournament runs.
Task<> LeaderboardHandler::Sync(int64_t currentTime, gameServer::UserMetadata userMetadata) {
  if (userMetadata.tournamentid().empty()) {
    openForJoining = true;
    co_return;
  }
  const auto handle = RequestHandle::New();
  const std::optional<api::Tournament> tournament =
      co_await Zoq::Social()->TournamentGetTournament(handle, userMetadata.tournamentid());
  if (!handle->Succeeded() || !tournament) co_return;
  currentTournament = tournament;
  if (tournament->endActive < currentTime) {
    openForJoining = true;
    co_return;
  }
  // With endActive at 1000 and currentTime at 400 this gives 600 seconds. At equal times it gives
  // 0, and the tournament still syncs.
  tournamentRemainingTime = static_cast<float>(tournament->endActive - currentTime);
  co_await SyncLeaderboard(std::move(userMetadata));
}

Task<> LeaderboardHandler::SyncLeaderboard(gameServer::UserMetadata userMetadata) {
  // Two syncs running at once could both post the same owed score, so a call that arrives during
  // another returns without waiting for it.
  if (leaderboardState == LeaderboardState::Processing) co_return;
  leaderboardState = LeaderboardState::Processing;
  try {
    const auto handle = RequestHandle::New();
    const std::string& tournamentId = userMetadata.tournamentid();
    // What failed to reach the server before goes now, as one score.
    if (const int64_t pending = Pending().pendingTournamentScore; pending != 0) {
      // TournamentPost adds a failed score to what is owed, and here that score is the owed amount
      // itself: 30 owed would become 60, so the line after puts 30 back.
      co_await TournamentPost(handle, tournamentId, static_cast<int>(pending), "", false);
      // Failing again, the same scores stay owed, not twice.
      if (!handle->Succeeded()) Pending().pendingTournamentScore = pending;
    }
    // Without records the tier and its config keep their earlier values. The friends' part below
    // is tried either way.
    if (const auto records = co_await TournamentGet(handle, tournamentId, kTournamentPageSize, false)) {
      currentTournamentRecords = *records;
      currentTier = GetTierFrom(userMetadata.tournamenttier());
      const auto config =
          co_await Zoq::Social()->StorageReadObject(handle, kTournamentsCollection, kTournamentsConfigKey);
      if (handle->Succeeded() && config) {
        const auto parsed = MessageFromJson<gameServer::TournamentConfig>(config->value());
        // Tiers are matched by the server's name, not by currentTier, so a tier that GetTierFrom
        // does not know can still find its config. When none matches, the earlier config stays.
        for (const auto& tier : parsed.tiersconfig()) {
          if (tier.tier() != userMetadata.tournamenttier()) continue;
          currentTournamentTierConfig = tier;
          break;
        }
      }
    }
    const auto& network = G::gameSupport->fbHandler;
    if (network && network->IsLoggedIn()) {
      std::vector<std::string> networkIds = co_await network->GetFriends();
      if (!networkIds.empty()) {
        // The player's own network id joins the list so that they are ranked among their friends.
        // With no friends the search is skipped.
        networkIds.push_back(network->profile.userID);
        const std::vector<AccountUserData> accounts = co_await Zoq::Social()->AccountFBSearch(handle, networkIds);
        if (handle->Succeeded()) {
          std::vector<std::string> userIds;
          for (const AccountUserData& account : accounts) {
            // An account without an nk part has no id to filter the leaderboard by, so it is left
            // out.
            if (account.nk) userIds.push_back(account.nk->id);
          }
          const auto page = co_await Zoq::Social()->LeaderboardGetFiltered(handle, Parameter::GLOBAL_LEADERBOARD,
                                                                           userIds, kFriendsPageSize, "");
          if (handle->Succeeded() && page) currentTournamentFriendRecords = *page;
        }
      }
    }
  } catch (...) {
    // Also reached when the config's JSON cannot be read. Left at Processing, the state would turn
    // away each later sync. Synced therefore means that no sync is running, not that the last one
    // succeeded.
    leaderboardState = LeaderboardState::Synced;
    throw;
  }
  leaderboardState = LeaderboardState::Synced;
}

Task<std::optional<EntryRecords>> LeaderboardHandler::TournamentGet(RequestHandlePtr handle, std::string tournamentId,
                                                                    int limit, bool aroundUser) {
  if (aroundUser) {
    EntryRecords records = co_await Zoq::Social()->TournamentGetAroundUser(handle, tournamentId, limit);
    co_return handle->Succeeded() ? std::optional(std::move(records)) : std::nullopt;
  }
  const auto page = co_await Zoq::Social()->TournamentGet(handle, tournamentId, limit, "");
  co_return handle->Succeeded() ? page : std::nullopt;
}

// The result is stored under the tournament's id with TOURNAMENT_ADMIN_ID as owner. A failed read
// and an unreadable text both give nullopt, so the caller cannot tell them apart.
Task<std::optional<gameServer::EntrySnapshot>> LeaderboardHandler::TournamentGetEndResult(std::string tournamentId) {
  const auto handle = RequestHandle::New();
  const std::string text = co_await Zoq::Social()->StorageReadObject(handle, kTournamentsCollection, tournamentId,
                                                                     Parameter::TOURNAMENT_ADMIN_ID);
  if (!handle->Succeeded()) co_return std::nullopt;
  try {
    co_return MessageFromJson<gameServer::EntrySnapshot>(text);
  } catch (const MessageError&) {
    co_return std::nullopt;
  }
}

Task<> LeaderboardHandler::TournamentJoin(std::string userName) {
  gameServer::RequestJoinTournament request;
  request.set_username(userName);
  request.set_userid(Zoq::Social()->GetNakamaId());
  co_await Zoq::Social()->TournamentJoin(RequestHandle::New(), MessageToJson(request));
}

Task<> LeaderboardHandler::TournamentPost(RequestHandlePtr handle, std::string tournamentId, int score,
                                          std::string userName, bool forceError) {
  co_await Zoq::Social()->TournamentPost(handle, MessageToJson(Post(tournamentId, score, userName, forceError)));
  // Taken after the await, so that a failed score is added to the amount owed now, which another
  // post may have changed meanwhile: with 30 owed, a failed 5 makes 35.
  int64_t& pending = Pending().pendingTournamentScore;
  pending = handle->Succeeded() ? 0 : pending + score;
}

// Works as TournamentPost does, but makes its own handle, so the caller does not learn of a
// failure, and it counts in a separate owed amount.
Task<> LeaderboardHandler::LeaderboardPost(std::string leaderboardId, int score, std::string userName,
                                           bool forceError) {
  const auto handle = RequestHandle::New();
  co_await Zoq::Social()->LeaderboardPost(handle, MessageToJson(Post(leaderboardId, score, userName, forceError)));
  int64_t& pending = Pending().pendingLeaderboardScore;
  pending = handle->Succeeded() ? 0 : pending + score;
}
