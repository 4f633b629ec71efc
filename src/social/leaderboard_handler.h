// The player's view of their tournament and of their friends on the global leaderboard, and the posting of scores.
// Scores whose post failed are kept in the save and go with the next sync.
#pragma once

#include "engine/core/task.h"
#include "platform/connection/records.h"
#include "server/protocol/accounts.pb.h"
#include "server/protocol/enums.pb.h"
#include "server/protocol/tournaments.pb.h"
#include "server/request_handle.h"
#include "server/social_records.h"

class Main;

ENUM(LeaderboardState, Unsynced, Synced, Processing);
ENUM(LeaderboardType, Global, Guild, Friend, AroundUser);

class LeaderboardHandler {
 public:
  void Init(const Ref<Main>& inMain);
  // `currentTime` is the server clock's, in Unix seconds.
  Task<> Sync(int64_t currentTime, gameServer::UserMetadata userMetadata);
  Task<> SyncLeaderboard(gameServer::UserMetadata userMetadata);
  // Around the player, or from the top.
  Task<std::optional<EntryRecords>> TournamentGet(RequestHandlePtr handle, std::string tournamentId, int limit,
                                                  bool aroundUser);
  Task<std::optional<gameServer::EntrySnapshot>> TournamentGetEndResult(std::string tournamentId);
  Task<> TournamentJoin(std::string userName);
  Task<> TournamentPost(RequestHandlePtr handle, std::string tournamentId, int score, std::string userName,
                        bool forceError);
  Task<> LeaderboardPost(std::string leaderboardId, int score, std::string userName, bool forceError);
  Task<> LeaderboardGet(LeaderboardType type, std::string id, int limit, std::string cursor) { co_return; }
  // Only the two lowest tiers have names that the game knows.
  static gameServer::LeaderboardTier GetTierFrom(const std::string& tournamentTier);
  void OnTournamentEnd() {}
  void PrintEntries(const EntryRecords&) {}

  LeaderboardState leaderboardState = LeaderboardState::Unsynced;
  bool openForJoining = false;  // No tournament runs for the player.
  EntryRecords currentTournamentRecords;
  EntryRecords currentTournamentFriendRecords;
  gameServer::TournamentConfig currentTournamentConfig;
  gameServer::TournamentTierConfig currentTournamentTierConfig;
  gameServer::LeaderboardTier currentTier = gameServer::LEADERBOARD_TIER_COUNT;
  std::optional<api::Tournament> currentTournament;
  float tournamentRemainingTime = 0;  // Seconds, at the last sync.

 private:
  // The picture that goes with a post: the one stored on the server while the player is logged in to the network.
  static int32_t AvatarId();
  static gameServer::RequestPostTournamentLeaderboard Post(const std::string& id, int score,
                                                           const std::string& userName, bool forceError);
};
