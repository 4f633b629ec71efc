// The global leaderboard, and the weekly tournaments that move players between tiers. Posted scores add up.
#pragma once

#include "local_server/storage.h"
#include "server/protocol/tournaments.pb.h"

namespace local_server {

// Serves the listings through plain router calls, and posting and joining through named
// procedures. Accounts holds which tournament a player is in, and Storage takes the published
// results. The router is given this object's address, so it must stay in place while calls arrive.
class Leaderboards {
 public:
  Leaderboards(Context& context, Accounts& accounts, Storage& storage);

 private:
  using Post = gameServer::RequestPostTournamentLeaderboard;
  using Ranking = std::vector<api::LeaderboardRecord>;

  api::LeaderboardRecordList List(const Caller&, const api::ListRecords& call);
  api::LeaderboardRecordList ListAround(const Caller&, const api::ListRecordsAroundOwner& call);
  api::TournamentList ListTournaments(const Caller&, const api::ListTournaments& call);
  void PostToLeaderboard(const Caller& caller, const Post& post);
  void PostToTournament(const Caller& caller, const Post& post);
  api::Tournament JoinTournament(const Caller& caller, const gameServer::RequestJoinTournament& request);

  // Reads the whole board each time and keeps no copy between calls. Fails for an unknown board.
  Ranking Rank(const std::string& boardId);
  void AddScore(const Caller& caller, const Post& post);
  std::optional<api::Tournament> FindTournament(const std::string& id);
  // The tier must be a valid index into config_.
  api::Tournament OpenTournament(int tier);
  int TierAfter(const api::Tournament& ended, const std::string& userId);
  void PublishWinner(const api::Tournament& ended);

  Context& context_;
  Accounts& accounts_;
  Storage& storage_;
  // Parsed once, in the constructor. With no tiers in it, joining fails as not found.
  gameServer::TournamentConfig config_;
};

}  // namespace local_server
